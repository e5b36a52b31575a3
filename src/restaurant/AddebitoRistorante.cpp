/*
 * Puts restaurant bookings on a room's bill as lines of TabellaMovimenti, and later changes or
 * removes those lines. The booking points at its line through IndiceMovimentoCreato, but that
 * number is believed only while the line is still a restaurant charge. Charging and taking back
 * first compare the booking with what the caller had read, and stop on a difference before
 * writing. For a save, lineaAddebitata has to run before the booking is overwritten, because
 * cambiaLinea and allineaLinea compare its old values with the new ones. Line, link and room total
 * are separate writes, so they hold together only inside the caller's transaction.
 */
#include "restaurant/AddebitoRistorante.h"

#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/Conversioni.h"
#include "shared/RegistrazioneRecord.h"

#include "db/Database.h"

#include <algorithm>

namespace vm::restaurant {

namespace {

// A charge line of the restaurant, not any other line that came to hold the Indice.
const QString kLineaRistorante = QStringLiteral(
    " FROM TabellaMovimenti WHERE Indice = ? AND Tipo = 'Accessori' AND TipoAccessorio = 'Ristorante'");

// Whether the booking `indice` stands as `letta` read it. No reading, or one of another booking,
// stands for nothing: it bills nothing.
std::optional<shared::AltraPostazione::Stato> cambiataDallaLettura(const vm::db::Database &db, std::int32_t indice,
                                                                   const shared::RecordLetto &letta)
{
    // confronta is not told `indice`, so a reading of another booking has to be caught here: asked
    // for 12 with a reading of 9, the answer is Modificata with no query made.
    if (letta.letto() && letta.chiave() != indice)
        return shared::AltraPostazione::Stato::Modificata;
    return shared::RegistrazioneRecord::confronta(db, RegistrazionePrenotazione::dichiarato(), letta);
}

} // namespace

// r.esito is set to the next refusal ahead of each check, so a plain return gives the right
// reason. Keep each assignment directly before its check when adding or moving one.
AddebitoRistorante::Risultato AddebitoRistorante::addebitaLetta(const vm::db::Database &db, std::int32_t indice, const Addebito &a)
{
    Risultato r;
    // What the list showed is what is charged: changed or deleted since, nothing is.
    r.altraPostazione = cambiataDallaLettura(db, indice, a.letta);
    if (r.altraPostazione)
        return r;
    vm::db::Recordset prenotazione =
        db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice});
    if (prenotazione.eof())
        return r; // NonTrovata
    r.esito = Esito::GiaAddebitata;
    // A link to a line that no longer exists does not count, so such a booking can be charged
    // again.
    if (movimentoAddebitato(db, indice))
        return r;
    r.esito = Esito::CameraNonAperta;
    if (!bookings::AddebitoCamera::aperta(db, a.prenotazioneCamera))
        return r;
    Addebito addebito = a;
    if (a.comeRegistrata) {
        const vm::db::Value giorno = prenotazione.value(QStringLiteral("Data"));
        addebito.data = giorno.isNull() ? std::nullopt : std::optional<vm::DateTime>(giorno.toDate());
        addebito.tipo = prenotazione.value(QStringLiteral("Tipo")).toString();
        // A typed amount wins over the stored price: with Prezzo 40 and 35 typed, 35 is charged,
        // while day and meal still come from the booking.
        if (!a.importoDigitato)
            addebito.importo = shared::ConvertiInNumero(prenotazione.value(QStringLiteral("Prezzo")));
        // Zero is refused only on this path; an amount of 0 given without comeRegistrata goes on
        // to the room booking.
        r.esito = Esito::PrezzoZero;
        if (addebito.importo == 0)
            return r;
    }

    r.camera = bookings::AddebitoCamera::aggiungi(db,
                                                  {addebito.prenotazioneCamera, addebito.data, QStringLiteral("Ristorante"),
                                                   descrizione(addebito.tipo), addebito.importo, addebito.iva, addebito.nroCamera,
                                                   std::nullopt},
                                                  a.seFatturata);
    // Riga 0 means no line was added. r.esito still holds CameraNonAperta or PrezzoZero from the
    // checks above, so a caller must look at fatturata before esito.
    if (r.camera.riga == 0) {
        r.fatturata = r.camera.numeroPrenotazione;
        return r;
    }
    // The link comes last because it needs the Indice of the line just created.
    prenotazione.edit();
    prenotazione.setValue(QStringLiteral("IndicePrenotazioneDaAddebitare"), addebito.prenotazioneCamera);
    prenotazione.setValue(QStringLiteral("NroCameraDaAddebitare"), addebito.nroCamera);
    prenotazione.setValue(QStringLiteral("IndiceMovimentoCreato"), r.camera.riga);
    prenotazione.update();
    r.esito = Esito::Addebitata;
    return r;
}

std::optional<std::int32_t> AddebitoRistorante::movimentoAddebitato(const vm::db::Database &db, std::int32_t indice)
{
    const std::int64_t linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice})
            .toLong();
    if (linea <= 0 || db.scalar(QStringLiteral("SELECT Indice") + kLineaRistorante, {linea}).isNull())
        return std::nullopt;
    return std::int32_t(linea);
}

QString AddebitoRistorante::domandaTogliere(const QString &numeroPrenotazione)
{
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroPrenotazione
           + QStringLiteral(" è già stata fatturata a saldo: togliere comunque l'addebito?");
}

QString AddebitoRistorante::domandaModificare(const QString &numeroPrenotazione)
{
    return QStringLiteral("Attenzione, la prenotazione N° ") + numeroPrenotazione
           + QStringLiteral(" è già stata fatturata a saldo: modificare comunque l'addebito?");
}

// Only a refusal gives a text back. An empty answer lets the caller go on, and with Addebita the
// settled flag may already have been cleared by then.
QString AddebitoRistorante::fatturataASaldo(const vm::db::Database &db, std::int64_t linea, SeFatturata seFatturata)
{
    const vm::db::Value camera = db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata") + kLineaRistorante, {linea});
    if (camera.isNull())
        return {};
    // Settled with no document made (paid at the desk) is billed in full as much as invoiced.
    const bool saldata =
        db.scalar(QStringLiteral("SELECT COALESCE(Saldato, 0) FROM TabellaPrenotazioni WHERE Indice = ?"), {camera}).toLong() != 0;
    // Either sign is enough: the settled flag, or a closing document, which is looked up only when
    // the flag is 0.
    if (!saldata && !bookings::AddebitoCamera::documentoDiChiusura(db, std::int32_t(camera.toLong())))
        return {};
    if (seFatturata == SeFatturata::Rifiuta)
        return QString::number(
            db.scalar(QStringLiteral("SELECT NumeroPrenotazione FROM TabellaPrenotazioni WHERE Indice = ?"), {camera}).toLong());
    // What the document billed changes: the booking is to be billed again.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 0 WHERE Indice = ? AND Saldato <> 0"), {camera});
    return {};
}

// An empty result covers three cases: charge taken back, no charge to take back, and refusal
// because the room is billed. Only the number in `fatturata` tells the last one apart, so a caller
// using Rifiuta should pass it.
std::optional<shared::AltraPostazione::Stato> AddebitoRistorante::cancellaAddebitoLetta(const vm::db::Database &db, std::int32_t indice,
                                                                                         const shared::RecordLetto &letta,
                                                                                         SeFatturata seFatturata, QString *fatturata)
{
    // The charge the entry showed is the one taken back, never one made or moved elsewhere since.
    if (const auto stato = cambiataDallaLettura(db, indice, letta))
        return stato;
    const std::int64_t linea =
        db.scalar(QStringLiteral("SELECT IndiceMovimentoCreato FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice})
            .toLong();
    if (linea <= 0)
        return std::nullopt;
    // Has to precede the deletion, since the room booking is found through the line itself.
    if (const QString numero = fatturataASaldo(db, linea, seFatturata); !numero.isEmpty()) {
        if (fatturata)
            *fatturata = numero;
        return std::nullopt;
    }
    // The booking is unlinked even if its line has already gone; the number kept in `linea` still
    // lets togliLinea look for it.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = 0,"
                              " NroCameraDaAddebitare = '', IndiceMovimentoCreato = 0 WHERE Indice = ?"),
               {indice});
    togliLinea(db, linea);
    return std::nullopt;
}

void AddebitoRistorante::togliLinea(const vm::db::Database &db, std::int64_t linea)
{
    // Read before the DELETE, because afterwards nothing here tells which room booking needs its
    // total redone. For a line of another kind this is null, the DELETE matches no row and no
    // total is touched.
    const vm::db::Value camera = db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata") + kLineaRistorante, {linea});
    db.execute(QStringLiteral("DELETE") + kLineaRistorante, {linea});
    if (!camera.isNull())
        bookings::AddebitoCamera::allineaTotale(db, std::int32_t(camera.toLong()));
}

std::optional<AddebitoRistorante::LineaAddebitata> AddebitoRistorante::lineaAddebitata(const vm::db::Database &db, std::int32_t indice)
{
    const std::optional<std::int32_t> linea = movimentoAddebitato(db, indice);
    if (!linea)
        return std::nullopt;
    // No check for an empty result is needed: movimentoAddebitato has just found the link in this
    // same row.
    vm::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT Data, Tipo, Prezzo FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {indice});
    return LineaAddebitata{*linea, rs.value(0), rs.value(1).toString(), shared::ConvertiInNumero(rs.value(2))};
}

namespace {

// Compares whole days, so 20:30 and midnight of one date are the same day. A stored value that is
// not a date, null included, counts as different.
bool altroGiorno(const vm::db::Value &prima, const vm::DateTime &dopo)
{
    return prima.kind() != vm::db::Value::Kind::Date || prima.toDate().dayNumber() != dopo.dayNumber();
}

} // namespace

bool AddebitoRistorante::cambiaLinea(const LineaAddebitata &prima, const DatiPrenotazione &dati)
{
    return altroGiorno(prima.data, dati.data) || prima.tipo != dati.tipo || prima.prezzo != dati.prezzo;
}

// Each field is written only if the save changed it. With 35 typed over a price of 40, the line
// stays at 35 while the price is still 40, and becomes 45 when the price is saved as 45.
void AddebitoRistorante::allineaLinea(const vm::db::Database &db, const LineaAddebitata &prima, const DatiPrenotazione &dati)
{
    // These updates go by Indice alone and rely on lineaAddebitata having checked that the line is
    // a restaurant charge.
    if (altroGiorno(prima.data, dati.data))
        db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Data = ? WHERE Indice = ?"), {dati.data.dateOnly(), prima.linea});
    if (prima.tipo != dati.tipo)
        db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Descrizione = ? WHERE Indice = ?"), {descrizione(dati.tipo), prima.linea});
    if (prima.prezzo != dati.prezzo)
        db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Avere = ? WHERE Indice = ?"), {dati.prezzo, prima.linea});
    const vm::db::Value camera = db.scalar(QStringLiteral("SELECT IndicePrenotazioneAssociata") + kLineaRistorante, {prima.linea});
    if (!camera.isNull())
        bookings::AddebitoCamera::allineaTotale(db, std::int32_t(camera.toLong()));
}

QList<AddebitoRistorante::CameraInCasa> AddebitoRistorante::camereInCasa(const vm::db::Database &db, const vm::DateTime &giorno)
{
    // The time is dropped so that 18:00 on the 12th does not fall after a stay ending on the 12th
    // at midnight.
    const vm::DateTime d = giorno.dateOnly();
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera FROM TabellaMovimenti WHERE Dal <= ? AND Al >= ?"
                       " AND Tipo = 'PrenotazioneCamera' AND PrenotazioneChiusa = 0 ORDER BY Indice"),
        {d, d});
    QList<CameraInCasa> camere;
    for (; !rs.eof(); rs.moveNext())
        camere << CameraInCasa{std::int32_t(rs.value(0).toLong()), rs.value(1).toString(), {}};
    // Room "9" comes before "10", which plain text order would reverse; "09" and "9" have equal
    // value and are then ordered as text. Lines with the same room number keep their Indice order
    // from the query.
    std::stable_sort(camere.begin(), camere.end(), [](const CameraInCasa &a, const CameraInCasa &b) {
        const double va = shared::ConvertiInNumero(a.nroCamera), vb = shared::ConvertiInNumero(b.nroCamera);
        return va != vb ? va < vb : a.nroCamera < b.nroCamera;
    });
    // One query per room, matched on booking and room number together, as a booking may hold
    // several rooms. A room with no arrived guest stays in the list with no names.
    for (CameraInCasa &c : camere)
        c.ospiti = db.columnTexts(
            QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"
                           " AND NroCameraCliente = ? AND Arrivato = 1 ORDER BY Indice"),
            {c.prenotazione, c.nroCamera});
    return camere;
}

} // namespace vm::restaurant
