#pragma once

#include <QString>

#include <functional>

class QIODevice;

namespace vm::frontdesk {

// What the backup asked for before an update did, as the update commands tell the operator.
struct EsitoBackup {
    enum class Stato {
        Eseguito,    // the day's backup was made
        GiaPresente, // the day's backup was there already: none was made
        NonEseguito, // no backup could be made
    };
    Stato stato = Stato::NonEseguito;
    QString dettaglio; // the backup file; or why none was made

    // The words for the operator; `eseguito` is the command's own for a backup made.
    QString messaggio(const QString &eseguito) const
    {
        switch (stato) {
        case Stato::Eseguito: return eseguito;
        case Stato::GiaPresente:
            return QStringLiteral("Il backup di oggi è già presente (") + dettaglio + QStringLiteral("): non ne è stato fatto un altro.");
        case Stato::NonEseguito: break;
        }
        return QStringLiteral("Attenzione, il backup non è stato effettuato: ") + dettaglio;
    }
};

// What the main window borrows from areas that come with their own forms: backups, the pay-TV
// link, the switchboard import, the VAT table, the administrator prompt. Each is optional: one
// not given does nothing, and the commands that need it stay disabled.
struct MainWindowServices {
    // Configuration and backup.
    std::function<void()> ControllaSalvataggioAutomatico; // at load: the daily backup when due
    std::function<EsitoBackup()> BackupAutomatico;        // before an update, when asked
    std::function<void()> Backup_Click;                   // "Backup Archivio"
    std::function<void()> Command3_Click;                 // "Ottimizzazione Archivio" (compaction)
    // "Cencallazione Dati": the purge of old data; true when rows were deleted.
    std::function<bool()> mOttimizzazioneDatabase_Click;
    // The administrator password prompt: true when verified (no stored password, or the right
    // one). A wrong password or "Annulla" ends the program inside it; false after a busy archive
    // that the operator gave up waiting for ends nothing.
    std::function<bool()> VerificaPasswordAmministratore;

    // Documents: the nine-slot VAT table, loaded once by the window's load.
    std::function<void()> CaricaAliquoteIva;
    // Authorities: the table of the provinces, filled once by the window's load.
    std::function<void()> CaricaTabellaProvince;

    // Pay-TV link.
    std::function<void()> CheckOutAutomaticoSky;
    // One exchange; returns when it has ended (pending events keep running meanwhile).
    std::function<void(const QString &operazione, const QString &chiamante)> EseguiOperazioneSky;

    // Switchboard: one import cycle reading what the line has received; without a line (it could
    // not be opened) nothing is read and the calls waiting are still charged.
    std::function<void(QIODevice *linea)> ImportaDaComEsegui;
};

} // namespace vm::frontdesk
