/*
 * Works out where the companion finds its print database and which requests wait for it in the
 * shared folder. carica() fills the paths once from the configuration file, with defaults for what
 * is missing; the other methods build on those paths and look at the disk anew at each call.
 * Requests are plain files, so their presence is the whole state. An empty shared folder means no
 * requests and no start ticket.
 */
#include "companion/Ambiente.h"

#include "companion/Letture.h"

#include "core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>
#include <vector>

namespace vm::companion {

Ambiente Ambiente::carica(const QString &cartellaCondivisa, const QString &percorsoProgramma)
{
    Ambiente a;
    a.CartellaCondivisa = cartellaCondivisa;
    a.PercorsoProgramma = percorsoProgramma;
    // Joined even when the shared folder is empty, but trovato is then false and the file is not
    // read.
    const QString ini = core::Paths::join(cartellaCondivisa, QString::fromLatin1(FileConfigurazioneDB));
    const bool trovato = !cartellaCondivisa.isEmpty() && QFileInfo(ini).isFile();
    a.NomeDBStampe = trovato ? LeggiIni(ini, QStringLiteral("Config"), QStringLiteral("NomeDB")) : QString();
    // Each value falls back by itself: a file that gives the folder but no name still gets the
    // default name in that folder.
    if (a.NomeDBStampe.isEmpty())
        a.NomeDBStampe = QString::fromLatin1(NomeDBPredefinito);
    a.CartellaDBStampe = trovato ? LeggiIni(ini, QStringLiteral("Config"), QStringLiteral("PercorsoDB")) : QString();
    if (a.CartellaDBStampe.isEmpty())
        a.CartellaDBStampe = percorsoProgramma;
    // Velmora writes the folder with its separator at the end: the join names the same file.
    a.PercorsoDBStampe = core::Paths::join(a.CartellaDBStampe, a.NomeDBStampe);
    return a;
}

Ambiente::Richiesta Ambiente::richiestaInAttesa() const
{
    if (CartellaCondivisa.isEmpty())
        return Richiesta::Nessuna;
    // Print requests come before configuration: with both waiting, Stampa is returned.
    if (!richiesteStampa().isEmpty())
        return Richiesta::Stampa;
    if (QFileInfo(fileRichiestaConfigurazione()).isFile())
        return Richiesta::Configurazione;
    return Richiesta::Nessuna;
}

QString Ambiente::fileRichiestaStampa() const
{
    return core::Paths::join(CartellaCondivisa, QString::fromLatin1(RichiestaStampa));
}

// Lists the single request file first, then the numbered queue in ascending order.
QStringList Ambiente::richiesteStampa() const
{
    if (CartellaCondivisa.isEmpty())
        return {};
    const QDir dir(CartellaCondivisa);
    QStringList richieste;
    if (QFileInfo(fileRichiestaStampa()).isFile())
        richieste << fileRichiestaStampa();
    const QString prefisso = QString::fromLatin1(PrefissoCodaStampa);
    std::vector<std::pair<qlonglong, QString>> coda;
    for (const QString &nome : dir.entryList({prefisso + QStringLiteral("*.ini")}, QDir::Files)) {
        bool numero = false;
        // Takes what stands between the prefix and the four characters of ".ini". A name whose
        // middle part is not a whole number above zero is left out.
        const qlonglong n = nome.mid(prefisso.size(), nome.size() - prefisso.size() - 4).toLongLong(&numero);
        if (numero && n > 0)
            coda.emplace_back(n, dir.filePath(nome));
    }
    // Sorted by number, not by name, so 9 comes before 10; equal numbers, such as 7 and 07, fall
    // back on the path.
    std::sort(coda.begin(), coda.end());
    for (const auto &[n, file] : coda)
        richieste << file;
    return richieste;
}

// Takes one ticket by deleting it and returns true. If a removal fails, the next ticket is tried;
// false means none could be taken.
bool Ambiente::prendiBigliettoAvvio() const
{
    if (CartellaCondivisa.isEmpty())
        return false;
    const QDir dir(CartellaCondivisa);
    // Each ticket goes to one start only: the one whose removal succeeds.
    for (const QString &nome : dir.entryList({QString::fromLatin1(PrefissoBigliettoAvvio) + u'*'}, QDir::Files | QDir::Hidden)) {
        if (QFile::remove(dir.filePath(nome)))
            return true;
    }
    return false;
}

QString Ambiente::fileTurnoStampe() const
{
    return core::Paths::join(CartellaCondivisa, QStringLiteral("QLStampa.lock"));
}

QString Ambiente::fileRichiestaConfigurazione() const
{
    return core::Paths::join(CartellaCondivisa, QString::fromLatin1(RichiestaConfigurazione));
}

QString Ambiente::fileProgramma(const QString &nome) const
{
    return core::Paths::join(PercorsoProgramma, nome);
}

} // namespace vm::companion
