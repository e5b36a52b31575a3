/*
 * Decides which archive file the program opens at start-up and whether it can be opened.
 * LetturaPath makes the decision in one pass and returns it as a value: it fills in the default
 * paths, lets a path file in the program folder replace them, has the archive checked, and derives
 * the folders last. The other functions only build paths and texts from their arguments, so they
 * can be called on their own, in any order and without touching the disk.
 */
#include "frontdesk/StartUpLocation.h"

#include "frontdesk/StartUpFiles.h"

#include "core/Paths.h"
#include "shared/GestoreErrori.h"

#include <QDir>
#include <QFileInfo>

namespace vm::frontdesk {

using core::Paths;

QString StartUpLocation::defaultFolder(const QString &documentsFolder)
{
    // Without a Documents folder the path starts at the root, as the program always did.
    return Paths::join(documentsFolder.isEmpty() ? QStringLiteral("/") : documentsFolder,
                       QString::fromUtf8(CartellaArchivi));
}

QString StartUpLocation::defaultArchive(const QString &documentsFolder)
{
    return Paths::join(defaultFolder(documentsFolder), QString::fromUtf8(NomeArchivio));
}

QString StartUpLocation::defaultPayTvArchive(const QString &documentsFolder)
{
    return Paths::join(defaultFolder(documentsFolder), QString::fromUtf8(NomeArchivioSky));
}

QString StartUpLocation::payTvArchiveBeside(const QString &archive)
{
    return Paths::join(Paths::folderOf(archive), QString::fromUtf8(NomeArchivioSky));
}

// Gives callers a folder to which a name can be appended directly: "/dati" becomes "/dati/", while
// a folder already ending in a slash, such as the root, gets no second one.
std::optional<QString> StartUpLocation::archiveFolder(const QString &archive)
{
    const QString folder = Paths::folderOf(archive);
    if (folder.isEmpty())
        return std::nullopt;
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString StartUpLocation::accessErrorText(bool fromPercorsoFile, const QString &message)
{
    const QString head = fromPercorsoFile ? QStringLiteral("ATTENZIONE!!!  ") : QStringLiteral("ATTENZIONE!!!    ");
    return head
           + QStringLiteral("PROBLEMI DI ACCESSO AI DATI (Controllare il percorso dell'archivio e verificare che sia "
                            "raggiungibile) ")
           + QStringLiteral("\r\n\r\n") + QStringLiteral("ERRORE: ") + message;
}

StartUpLocation StartUpLocation::LetturaPath(const QString &programFolder, const QString &documentsFolder)
{
    StartUpLocation where;
    // Done before the path file is looked for, so the default folder is created even when another
    // archive is then named.
    QDir().mkpath(defaultFolder(documentsFolder)); // an existing folder stays as it is

    where.PercorsoArchivio = defaultArchive(documentsFolder);
    where.PercorsoArchivioSky = defaultPayTvArchive(documentsFolder);

    const QString percorsoFile = StartUpFiles::percorsoFile(programFolder);
    if (QFileInfo::exists(percorsoFile)) {
        // A blank or unreadable file keeps the default archive and checks nothing: the
        // activation's own check then speaks.
        const QString named = StartUpFiles::readLine(percorsoFile).value_or(QString());
        // Trimming serves only this test for blankness; the path is used below exactly as it was
        // read.
        if (!named.trimmed().isEmpty()) {
            where.daPercorsoTxt = true;
            where.PercorsoArchivio = named;
            where.PercorsoArchivioSky = payTvArchiveBeside(named);
            const QString message = shared::GestoreErrori::ControllaArchivio(named);
            if (!message.isEmpty()) {
                where.ErroreAvvio = accessErrorText(true, message);
                // An early return leaves both folders unset but keeps the paths, so the caller
                // still knows which archive failed.
                return where;
            }
        }
    } else {
        const QString message = shared::GestoreErrori::ControllaArchivio(where.PercorsoArchivio);
        if (!message.isEmpty()) {
            where.ErroreAvvio = accessErrorText(false, message);
            return where;
        }
    }

    where.CartellaArchivio = archiveFolder(where.PercorsoArchivio);
    // An archive given as a bare name has no folder: both folders then stay unset although there
    // is no error.
    if (where.CartellaArchivio)
        where.CartellaImmaginiSpiaggia = *where.CartellaArchivio + QString::fromUtf8(CartellaSpiaggia) + u'/';
    return where;
}

} // namespace vm::frontdesk
