#include "frontdesk/StartUpArchive.h"

#include "frontdesk/LetturaAvvio.h"
#include "frontdesk/VersionNumber.h"

#include "archive/ArchiveBuilder.h"
#include "archive/StandardServices.h"
#include "db/ArchiveFile.h"
#include "db/Database.h"
#include "shared/GestoreErrori.h"
#include "shared/OperazioniAperte.h"

#include <optional>

namespace vm::frontdesk {

using db::Database;
using db::Recordset;

namespace {

const QString kVersionRows = QStringLiteral("SELECT * FROM TabellaVersione ORDER BY Indice");

} // namespace

bool StartUpArchive::ControllaCorrettezzaArchivio(const QString &percorsoArchivio, QString *illeggibile)
{
    try {
        const Database db = Database::open(percorsoArchivio);
        const Recordset rs =
            db.openRecordset(QStringLiteral("SELECT * FROM TabellaStrutturaCamere WHERE Indice > ?"), {0});
        if (!rs.eof() && rs.value(QStringLiteral("NroCamera")).isNull())
            return false;
        return true;
    } catch (const db::DbError &e) {
        // A room table that is not there, or no archive of ours, is an archive that is not
        // correct; one whose pages do not read (a damaged disk, a lock that outlasted the engine's
        // wait) is an archive that cannot be read, and is told as such.
        const int numero = e.number();
        const bool strutturale = numero == db::err::NoSuchTable || numero == db::err::UnknownField || numero == db::err::ItemNotFound
                                 || numero == db::err::NotADatabase || numero == db::err::FileNotFound || numero == db::err::BadPath;
        if (illeggibile && !strutturale)
            *illeggibile = QString::number(numero) + u' ' + e.description();
        return false;
    } catch (...) {
        return false;
    }
}

StartUpArchive::Versione StartUpArchive::ControllaVersione(const QString &percorsoArchivio,
                                                           const QString &versioneProgramma, const Upgrade &upgrade,
                                                           shared::GestoreErrori &errori)
{
    Versione risultato;
    bool riga = false;
    // Closed before the upgrade, which opens the archive on its own. A version that cannot be
    // read is no "no version": the archive is neither upgraded nor written into.
    risultato.errore = LetturaAvvio(errori, [&] {
        riga = false;
        risultato.versioneArchivio.clear();
        const Database db = Database::open(percorsoArchivio);
        // An archive of the oldest versions has no version table: it counts as one without a
        // row, and the upgrade creates it.
        if (!db.tableExists(QStringLiteral("TabellaVersione")))
            return;
        const Recordset rs = db.openRecordset(kVersionRows);
        riga = !rs.eof();
        if (riga)
            risultato.versioneArchivio = rs.value(QStringLiteral("Versione")).toString();
    });
    if (!risultato.errore.isEmpty()) {
        risultato.esito = Esito::Illeggibile;
        return risultato;
    }

    if (riga) {
        const int confronto = VersionNumber::compare(versioneProgramma, risultato.versioneArchivio);
        if (confronto == 0)
            return risultato;
        if (confronto < 0) {
            risultato.esito = Esito::PiuRecente;
            return risultato;
        }
    }

    // The upgrade writes into tables the reads above never touched: a damaged page anywhere is
    // told before anything is written.
    risultato.errore = LetturaAvvio(errori, [&] { db::ArchiveFile::checkSound(percorsoArchivio); });
    if (!risultato.errore.isEmpty()) {
        risultato.esito = Esito::Illeggibile;
        return risultato;
    }
    risultato.aggiornamento = upgrade();
    if (risultato.aggiornamento.stopped()) {
        // What a stopped run missed is unknown: nothing stamped, the next start tries again.
        risultato.esito = Esito::NonAggiornata;
        return risultato;
    }
    // The first row read is the one stamped; without one a row is added: the archive's version is
    // the program's own stamp, loaded by no form.
    const bool stamped = errori.write(
        percorsoArchivio, QStringLiteral("Attenzione, la versione dell'archivio non è stata registrata."),
        [&](const Database &db) {
            Recordset rs = db.openRecordset(kVersionRows);
            if (rs.eof())
                rs.addNew();
            else
                rs.edit();
            rs.setValue(QStringLiteral("Versione"), versioneProgramma);
            rs.update();
        });
    if (!stamped)
        // With changes missing as well, an archive that takes no stamp is one that cannot be
        // written: the upgrade did not happen.
        risultato.esito = risultato.aggiornamento.failures.empty() ? Esito::NonRegistrata : Esito::NonAggiornata;
    else
        risultato.esito = riga ? Esito::Aggiornata : Esito::Registrata;
    return risultato;
}

QString StartUpArchive::LeggiConfigurazioni(const QString &percorsoArchivio, shared::GestoreErrori &errori)
{
    return LetturaAvvio(errori, [&] {
        const Database db = Database::open(percorsoArchivio);
        // Without the table the main window makes it again as it loads.
        if (!db.tableExists(QStringLiteral("Configurazioni")))
            return;
        // The table's own pages, every one, as the settings' loader reads them.
        db.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
    });
}

archive::ArchiveBuildResult StartUpArchive::CreaDB(const archive::ArchivePaths &paths, shared::GestoreErrori &errori)
{
    archive::ArchiveServices services = archive::standardServices(paths.programFolder);
    services.busy = [&errori](int attempt) {
        errori.GestioneErrore(db::err::Locked, QStringLiteral("Archivio occupato"), attempt);
    };
    // The run writes in transactions of its own: while it waits on a lock, the operator's input
    // is held back and no other save joins them.
    const shared::OperazioniAperte::Operazione inCorso(paths.mainArchive);
    return archive::ArchiveBuilder(paths, services).run();
}

namespace {

QString failureDetails(const archive::ArchiveBuildResult &result)
{
    QString text;
    if (result.stopError == db::err::BadPath)
        text += QStringLiteral("\r\nLa cartella dell'archivio non esiste: ") + result.archivePath;
    else if (result.stopError == db::err::Locked)
        text += QStringLiteral("\r\nL'archivio è occupato da un'altra postazione; riprovare più tardi.");
    constexpr std::size_t shown = 10;
    for (std::size_t i = 0; i < result.failures.size() && i < shown; ++i) {
        const auto &f = result.failures[i];
        text += QStringLiteral("\r\n- ") + f.step + (f.item.isEmpty() ? QString() : u' ' + f.item) + QStringLiteral(": ")
                + f.description;
    }
    if (result.failures.size() > shown)
        text += QStringLiteral("\r\n... (altri ") + QString::number(result.failures.size() - shown) + u')';
    return text;
}

} // namespace

QString StartUpArchive::upgradeFailureText(const archive::ArchiveBuildResult &result, const QString &versione)
{
    return QStringLiteral("Attenzione, l'aggiornamento dell'archivio alla versione ") + versione
           + QStringLiteral(" non è stato completato: l'accesso non è consentito.") + failureDetails(result);
}

QString StartUpArchive::upgradeMissingText(const archive::ArchiveBuildResult &result, const QString &versione)
{
    return QStringLiteral("Attenzione, l'archivio è stato aggiornato alla versione ") + versione
           + QStringLiteral(", ma queste modifiche non sono state apportate:") + failureDetails(result)
           + QStringLiteral("\r\nDopo aver corretto i dati, ripetere \"Creazione Archivio\" dalla configurazione.");
}

QString StartUpArchive::creationFailureText(const archive::ArchiveBuildResult &result)
{
    return QStringLiteral("Attenzione, la creazione dell'archivio non è stata completata.") + failureDetails(result);
}

QString StartUpArchive::newerArchiveText()
{
    return QStringLiteral("Attenzione, la versione del database è più aggiornata rispetto a quella del programma!")
           + QStringLiteral("\r\n") + QStringLiteral("Eseguire l'aggiornamento del programma");
}

QString StartUpArchive::unreadableText(const QString &errore)
{
    return QStringLiteral("Errore lettura Archivio (") + errore + u')';
}

QString StartUpArchive::notCorrectText()
{
    return QStringLiteral("Attenzione l'archivio selezionato non è corretto!");
}

} // namespace vm::frontdesk
