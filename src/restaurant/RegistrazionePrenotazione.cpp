#include "restaurant/RegistrazionePrenotazione.h"

#include "db/Database.h"

namespace vm::restaurant {

bool RegistrazionePrenotazione::esiste(const vm::db::Database &db, std::int32_t indice)
{
    return indice > 0
           && !db.scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}).isNull();
}

std::int32_t RegistrazionePrenotazione::registra(const vm::db::Database &db, std::int32_t indice, const DatiPrenotazione &d)
{
    vm::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice > 0 ? indice : -1});
    if (rs.eof())
        rs.addNew();
    else
        rs.edit();
    const auto salvata = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
    rs.setValue(QStringLiteral("Data"), d.data.dateOnly());
    rs.setValue(QStringLiteral("IndiceCliente"), d.indiceCliente);
    rs.setValue(QStringLiteral("CodiceAnagrafica"), d.codiceAnagrafica);
    rs.setValue(QStringLiteral("RagSociale"), d.ragSociale);
    rs.setValue(QStringLiteral("NroPersone"), d.nroPersone);
    rs.setValue(QStringLiteral("Ora"), d.ora ? vm::db::Value(d.ora->timeOnly()) : vm::db::Value());
    rs.setValue(QStringLiteral("Tipo"), d.tipo);
    rs.setValue(QStringLiteral("TipoPrenotazione"), d.tipoPrenotazione);
    rs.setValue(QStringLiteral("Stato"), d.stato);
    rs.setValue(QStringLiteral("NroCamera"), d.nroCamera);
    rs.setValue(QStringLiteral("Prezzo"), d.prezzo);
    rs.update();
    return salvata;
}

} // namespace vm::restaurant
