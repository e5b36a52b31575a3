#include "shared/FileECartelle.h"

#include "core/IniFile.h"
#include "core/Paths.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vm::shared {

using vm::core::Paths;

namespace {

QString withoutTrailingSeparator(QString cartella)
{
    while (cartella.size() > 1 && cartella.endsWith(u'/'))
        cartella.chop(1);
    return cartella;
}

} // namespace

void ScriviIni(const QString &percorso, const QString &sezione, const QString &chiave, const QString &valore)
{
    vm::core::IniFile::writeString(percorso, sezione, chiave, valore);
}

void ScriviProgrammaInf(const StatoGlobale &stato, const QString &versione)
{
    // Before the main window has set it, the shared folder is still the one place of the file.
    const QString cartella =
        stato.programma.CartellaCondivisa.isEmpty() ? Paths::sharedFolder() : stato.programma.CartellaCondivisa;
    if (cartella.isEmpty())
        return;
    const QString percorso = Paths::join(cartella, QStringLiteral("Programma.inf"));
    QFile::remove(percorso); // a missing file is no failure
    const QString sezione = QStringLiteral("Programma");
    ScriviIni(percorso, sezione, QStringLiteral("Programma"), QStringLiteral("Velmora"));
    ScriviIni(percorso, sezione, QStringLiteral("Versione"), versione);
    ScriviIni(percorso, sezione, QStringLiteral("Percorso"), stato.programma.PercorsoProgramma);
}

QString CartellaSpeciale(const QString &nome)
{
    if (nome == u"CartellaDocumenti")
        return withoutTrailingSeparator(Paths::documentsFolder());
    if (nome == u"Desktop")
        return withoutTrailingSeparator(Paths::desktopFolder());
    if (nome == u"CartellaProgrammi") {
        const QString programma = QCoreApplication::applicationDirPath();
        return programma.isEmpty() ? QString() : withoutTrailingSeparator(Paths::folderOf(programma));
    }
    return QString();
}

bool FileEsiste(const QString &percorso)
{
    return !percorso.isEmpty() && QFileInfo::exists(percorso);
}

int StatoFile(const QString &percorso)
{
    if (!FileEsiste(percorso))
        return -999;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    file.close();
    // Reading is never refused to a file that another program has open: ask whether a program of
    // any workstation has the archive open, or a process of this computer the file.
    return vm::db::Database::isFileInUseByOtherProcess(percorso) ? -1 : 0;
}

bool FileInUso(const QString &percorso)
{
    return StatoFile(percorso) == -1;
}

} // namespace vm::shared
