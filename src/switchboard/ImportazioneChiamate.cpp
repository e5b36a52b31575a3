#include "switchboard/ImportazioneChiamate.h"

#include "switchboard/CorrispondenzeCamere.h"

#include "db/Database.h"

namespace vm::switchboard {

ImportazioneChiamate::Impostazioni ImportazioneChiamate::Impostazioni::da(const vm::shared::StatoGlobale::Configurazione &c)
{
    return {c.CostoAlMinutoCentralino, c.UtilizzaTabelladiCorrispondenzaCamere, c.Centralino};
}

bool ImportazioneChiamate::MovimentoGiaImportato(const vm::db::Database &db, const RecordChiamata &chiamata)
{
    return !db.scalar(QStringLiteral("SELECT Indice FROM TabellaMovimentiCentralino WHERE IndiceMovimentoCentralino = ?"
                                     " AND Data = ?") + vm::db::firstRowsClause(1),
                      {chiamata.IndiceMovimentoCentralino, chiamata.Data})
                .isNull();
}

int ImportazioneChiamate::aggiungi(const vm::db::Database &db, const QStringList &righe, const Impostazioni &impostazioni)
{
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimentiCentralino WHERE Indice = -1"));
    int aggiunte = 0;
    for (const QString &riga : righe) {
        if (RecordChiamata::daSaltare(riga))
            continue;
        const std::optional<RecordChiamata> chiamata = RecordChiamata::leggi(riga);
        if (!chiamata)
            continue;
        const std::optional<double> importo = chiamata->importo(impostazioni.costoAlMinuto);
        if (!importo || MovimentoGiaImportato(db, *chiamata))
            continue; // a call whose amount is no number is never stored at another one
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
        rs.setValue(QStringLiteral("Stato"), QString());
        rs.update();
        ++aggiunte;
    }
    return aggiunte;
}

} // namespace vm::switchboard
