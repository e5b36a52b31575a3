/*
 * Turns the text lines received from the switchboard into rows of TabellaMovimentiCentralino, on
 * the database the caller has opened. A line is skipped, reported as unread, recognised as already
 * imported, or added as a call not yet charged. The returned Esito lets the caller remember the
 * identities for later imports and keep the unread lines.
 */
#include "switchboard/ImportazioneChiamate.h"

#include "switchboard/CorrispondenzeCamere.h"

#include "db/Database.h"

namespace vm::switchboard {

// The values are matched by position, so their order must follow the fields of Impostazioni.
ImportazioneChiamate::Impostazioni ImportazioneChiamate::Impostazioni::da(const vm::shared::StatoGlobale::Configurazione &c)
{
    return {c.CostoAlMinutoCentralino, c.UtilizzaTabelladiCorrispondenzaCamere, c.Centralino};
}

// The number alone does not identify a call, the day must match too: number 57 of 4 May is new
// even if a 57 of 3 May is stored.
bool ImportazioneChiamate::MovimentoGiaImportato(const vm::db::Database &db, const RecordChiamata &chiamata)
{
    return !db.scalar(QStringLiteral("SELECT Indice FROM TabellaMovimentiCentralino WHERE IndiceMovimentoCentralino = ?"
                                     " AND Data = ?") + vm::db::firstRowsClause(1),
                      {chiamata.IndiceMovimentoCentralino, chiamata.Data})
                .isNull();
}

ImportazioneChiamate::Esito ImportazioneChiamate::aggiungi(const vm::db::Database &db, const QStringList &righe,
                                                           const Impostazioni &impostazioni, const QSet<QString> &importate)
{
    // Opened only to add rows; nothing is read from it.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiCentralino WHERE Indice = -1"));
    Esito esito;
    for (const QString &riga : righe) {
        if (RecordChiamata::daSaltare(riga))
            continue;
        const std::optional<RecordChiamata> chiamata = RecordChiamata::leggi(riga);
        if (!chiamata) {
            esito.nonLette << riga;
            continue;
        }
        const QString identita = chiamata->identita();
        // `importate` also covers calls deleted from the table since. It does not grow during the
        // loop, so a call repeated within the same text is left to the query.
        if (importate.contains(identita) || MovimentoGiaImportato(db, *chiamata)) {
            // Reported although not added, so that a call found only in the table also enters the
            // caller's record.
            esito.chiamate << identita;
            continue;
        }
        // A call whose amount is no number is never stored at another one.
        const std::optional<double> importo = chiamata->importo(impostazioni.costoAlMinuto);
        if (!importo) {
            esito.nonLette << riga;
            continue;
        }
        // Noted only once the amount is known; a call without one must not be remembered as
        // imported.
        esito.chiamate << identita;
        // A code with no pairing gives an empty room, and the call is stored all the same.
        const QString camera = impostazioni.usaCorrispondenze
                                   ? CorrispondenzeCamere::TrovaCorrispondenzaCamera(db, chiamata->Interno)
                                   : chiamata->Interno;
        rs.addNew();
        rs.setValue(QStringLiteral("IndiceMovimentoCentralino"), chiamata->IndiceMovimentoCentralino);
        rs.setValue(QStringLiteral("NroCamera"), camera);
        rs.setValue(QStringLiteral("Tipo"), QString());
        rs.setValue(QStringLiteral("Linea"), chiamata->Linea);
        rs.setValue(QStringLiteral("NumeroTelefono"), chiamata->NumeroTelefono);
        rs.setValue(QStringLiteral("Data"), chiamata->Data);
        rs.setValue(QStringLiteral("Ora"), chiamata->Ora);
        rs.setValue(QStringLiteral("Durata"), chiamata->Durata);
        rs.setValue(QStringLiteral("Scatti"), chiamata->Scatti);
        rs.setValue(QStringLiteral("Importo"), *importo);
        rs.setValue(QStringLiteral("AddebitatoA"), QString());
        rs.setValue(QStringLiteral("Centralino"), impostazioni.centralino);
        rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), 0);
        // Left empty to mean that no charge has been tried yet.
        rs.setValue(QStringLiteral("Stato"), QString());
        rs.update();
        ++esito.aggiunte;
    }
    return esito;
}

} // namespace vm::switchboard
