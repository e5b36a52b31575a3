/*
 * Saves the entry of the restaurant form and declares the columns of a booking that saves and
 * deletes compare. A save first reads the booking's charge line and decides whether the new values
 * alter it, then passes the row to the shared save with two hooks. The first hook can stop the
 * write when the charge is already invoiced, the second brings the line up to date after the
 * write. The result carries a clash, the saved key or the number of the invoiced room booking.
 */
#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RegistrazioneRiga.h"

#include "db/Database.h"

namespace vm::restaurant {

using vm::shared::TipoValore;

// Built on the first call and shared by reference afterwards. The columns under `proprie` are the
// same ones that registra fills with `imposta`, so a field added to the entry belongs in both
// places.
const vm::shared::TabellaRecord &RegistrazionePrenotazione::dichiarata()
{
    static const vm::shared::TabellaRecord t = vm::shared::TabellaRecord(QString::fromLatin1(PrenotazioneRistorante::Tabella))
                                                   .proprie(TipoValore::Data, {"Data", "Ora"})
                                                   .proprie(TipoValore::Intero, {"IndiceCliente"})
                                                   .proprie(TipoValore::Testo, {"CodiceAnagrafica", "RagSociale", "Tipo", "TipoPrenotazione",
                                                                                "Stato", "NroCamera"})
                                                   .proprie(TipoValore::Numero, {"NroPersone", "Prezzo"})
                                                   // The charge to a room: the entry never writes it; what a
                                                   // charge, its undoing and a delete compare.
                                                   .colonne(vm::shared::RuoloColonna::DalForm, TipoValore::Intero,
                                                            {"IndicePrenotazioneDaAddebitare", "IndiceMovimentoCreato"})
                                                   .colonne(vm::shared::RuoloColonna::DalForm, TipoValore::Testo,
                                                            {"NroCameraDaAddebitare"});
    return t;
}

const vm::shared::RecordDichiarato &RegistrazionePrenotazione::dichiarato()
{
    static const vm::shared::RecordDichiarato record(dichiarata(), {});
    return record;
}

// The test on the index comes first, so an entry not yet saved, with index 0, costs no query.
bool RegistrazionePrenotazione::esiste(const vm::db::Database &db, std::int32_t indice)
{
    return indice > 0
           && !db.scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice}).isNull();
}

vm::shared::AltraPostazione::Record RegistrazionePrenotazione::record(const vm::shared::RigheCaricate &caricate, std::int32_t indice)
{
    const vm::db::Value giorno = caricate.valore(indice, QStringLiteral("Data"));
    // The kind is checked before the conversion, so a row without a day gives an empty text. The
    // first five characters are day and month, as in 12/08.
    const QString data = giorno.kind() == vm::db::Value::Kind::Date ? giorno.toDate().toDateText().left(5) : QString();
    return {QStringLiteral("la prenotazione del ristorante di ") + caricate.valore(indice, QStringLiteral("RagSociale")).toString()
                + QStringLiteral(" del ") + data,
            true};
}

RegistrazionePrenotazione::Esito RegistrazionePrenotazione::registra(const vm::db::Database &db, const vm::shared::RigheCaricate &caricate,
                                                                     std::int32_t indice, const DatiPrenotazione &d,
                                                                     AddebitoRistorante::SeFatturata seFatturata)
{
    // The charge line as the save finds it: what it billed of the booking stored before.
    const std::optional<AddebitoRistorante::LineaAddebitata> addebitata =
        indice > 0 ? AddebitoRistorante::lineaAddebitata(db, indice) : std::nullopt;
    // False for a new booking, for one without a charge and when the save leaves the line as it
    // is; both hooks below then do nothing to it.
    const bool cambiaLinea = addebitata && AddebitoRistorante::cambiaLinea(*addebitata, d);
    QString fatturata;
    vm::shared::RegistrazioneRiga::Opzioni opzioni;
    // A number in `fatturata` makes the check fail and stops the save. The variable is captured by
    // reference, so it has to outlive the call to the shared save, which runs the hook.
    opzioni.controlli = [&](const vm::db::Database &scrittura) {
        if (cambiaLinea)
            fatturata = AddebitoRistorante::fatturataASaldo(scrittura, addebitata->linea, seFatturata);
        return fatturata.isEmpty();
    };
    // Works from the line as read before the save, since by now the booking row holds the new
    // values.
    opzioni.dopo = [&](const vm::db::Database &scrittura, std::int64_t) {
        if (cambiaLinea)
            AddebitoRistorante::allineaLinea(scrittura, *addebitata, d);
    };
    vm::shared::RigaRecord valori(dichiarata(), indice > 0 ? indice : 0);
    // The day goes in without its time and the hour without its date, the same split the automatic
    // bookings use. The day must be bare because searches compare it with bare dates. An entry
    // with no hour stores a null, not midnight.
    valori.imposta(QStringLiteral("Data"), d.data.dateOnly())
        .imposta(QStringLiteral("IndiceCliente"), static_cast<long long>(d.indiceCliente))
        .imposta(QStringLiteral("CodiceAnagrafica"), d.codiceAnagrafica)
        .imposta(QStringLiteral("RagSociale"), d.ragSociale)
        .imposta(QStringLiteral("NroPersone"), d.nroPersone)
        .imposta(QStringLiteral("Ora"), d.ora ? vm::db::Value(d.ora->timeOnly()) : vm::db::Value())
        .imposta(QStringLiteral("Tipo"), d.tipo)
        .imposta(QStringLiteral("TipoPrenotazione"), d.tipoPrenotazione)
        .imposta(QStringLiteral("Stato"), d.stato)
        .imposta(QStringLiteral("NroCamera"), d.nroCamera)
        .imposta(QStringLiteral("Prezzo"), d.prezzo);
    // Any index not above 0 is passed as 0, here and in the row's values, and means a new booking.
    const auto esito = vm::shared::RegistrazioneRiga::registra(db, dichiarata(), caricate, {indice > 0 ? indice : 0, valori, {}},
                                                               record(caricate, indice), opzioni);
    // The room booking's number is handed out only when the check stopped the save, so the caller
    // can tell that case from a clash.
    return {esito.scontro, esito.chiave, esito.fermata ? fatturata : QString()};
}

} // namespace vm::restaurant
