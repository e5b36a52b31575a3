#include "restaurant/RegistrazionePrenotazione.h"

#include "db/Database.h"

namespace vm::restaurant {

bool RegistrazionePrenotazione::esiste(const vm::db::Database &db, std::int32_t indice)
{
    return indice > 0
           && !db.scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}).isNull();
}

const QStringList &RegistrazionePrenotazione::campiScritti()
{
    static const QStringList campi{QStringLiteral("Data"),      QStringLiteral("IndiceCliente"),    QStringLiteral("CodiceAnagrafica"),
                                   QStringLiteral("RagSociale"), QStringLiteral("NroPersone"),       QStringLiteral("Ora"),
                                   QStringLiteral("Tipo"),       QStringLiteral("TipoPrenotazione"), QStringLiteral("Stato"),
                                   QStringLiteral("NroCamera"),  QStringLiteral("Prezzo")};
    return campi;
}

vm::shared::AltraPostazione::Record RegistrazionePrenotazione::record(const vm::shared::RigheCaricate &caricate, std::int32_t indice)
{
    const vm::db::Value giorno = caricate.valore(indice, QStringLiteral("Data"));
    const QString data = giorno.kind() == vm::db::Value::Kind::Date ? giorno.toDate().toDateText().left(5) : QString();
    return {QStringLiteral("la prenotazione del ristorante di ") + caricate.valore(indice, QStringLiteral("RagSociale")).toString()
                + QStringLiteral(" del ") + data,
            true};
}

vm::shared::RigaDiElenco::Esito RegistrazionePrenotazione::registra(const vm::db::Database &db,
                                                                    const vm::shared::RigheCaricate &caricate, std::int32_t indice,
                                                                    const DatiPrenotazione &d)
{
    vm::shared::RigaDiElenco::Riga riga;
    riga.tabella = QString::fromLatin1(PrenotazioneRistorante::Tabella);
    riga.chiave = indice > 0 ? indice : 0;
    riga.record = record(caricate, indice);
    // The links to the guest, the arrival and the charge are other windows' fields.
    riga.confrontate = campiScritti();
    riga.valori = [&](vm::db::Recordset &rs) {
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
    };
    return vm::shared::RigaDiElenco::scrivi(db, caricate, riga);
}

} // namespace vm::restaurant
