/*
 * Charges a beach booking's bill to an open room booking. It lists the rooms that can take the
 * charge on a day, words the question about differing VAT rates, and writes the charge as an extra
 * on the room with a reference on the beach booking. No index links the two: they are matched by
 * text, namely the booking's description on the line and the room number inside the reference. The
 * wording made here is therefore also what the searches depend on.
 */
#include "beach/AddebitoPrenotazioneSpiaggia.h"

#include "beach/PrenotazioneSpiaggia.h"
#include "beach/RecordPrenotazioneSpiaggia.h"
#include "beach/RiferimentoPrenotazioneSpiaggia.h"
#include "bookings/AddebitoCamera.h"
#include "bookings/CampiScheda.h"

#include "shared/GestoreErrori.h"
#include "shared/RegistrazioneRecord.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/TextRules.h"

#include <QStringList>

#include <algorithm>

namespace vm::beach {

AddebitoPrenotazioneSpiaggia::AddebitoPrenotazioneSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// Gives the room bookings not closed that cover the day, each with the guests who have arrived.
QList<AddebitoPrenotazioneSpiaggia::Camera> AddebitoPrenotazioneSpiaggia::camere(const vm::db::Database &db, const vm::DateTime &data)
{
    const vm::DateTime giorno = data.dateOnly();
    QList<Camera> out;
    // The start is compared with the day's last second and the end with its midnight. For the
    // 10th, a stay from the 10th at 15:00 is found, and so is one ending on the 10th at 00:00.
    // Sorting by the number's value puts room 9 before room 10; the text and the index settle
    // ties.
    vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera, Dal, Al FROM TabellaMovimenti"
                       " WHERE Tipo = 'PrenotazioneCamera' AND Dal <= ? AND Al >= ? AND PrenotazioneChiusa = 0"
                       " ORDER BY CAST(NroCamera AS REAL), NroCamera, Indice"),
        {vm::DateTime(giorno.addDays(1).addSeconds(-1)), giorno});
    for (; !rs.eof(); rs.moveNext()) {
        Camera c;
        c.prenotazione = std::int32_t(rs.value(0).toLong());
        c.nroCamera = rs.value(1).toString();
        // The " N° " before the number and the two spaces before "Dal" are the marks
        // cameraDelRiferimento searches for in a reference.
        c.testo = QStringLiteral("Camera N° ") + c.nroCamera + QStringLiteral("  Dal ") + rs.value(2).toDate().toDateText()
                  + QStringLiteral(" al ") + rs.value(3).toDate().toDateText();
        out.append(c);
    }
    // Guests are matched on both the booking and the room number, so those in another room of the
    // same booking are left out.
    for (Camera &c : out)
        c.ospiti = db.columnTexts(QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni"
                                                 " WHERE IndicePrenotazioneAssociata = ? AND NroCameraCliente = ?"
                                                 " AND Arrivato = 1 ORDER BY Indice"),
                                  {c.prenotazione, c.nroCamera});
    return out;
}

// This text is also the description of the charge's line, by which the line is found again;
// another wording would no longer match lines already stored.
QString AddebitoPrenotazioneSpiaggia::descrizione(const QString &numero, const QString &data)
{
    return QStringLiteral("Prenotazione N° ") + numero + QStringLiteral(" del ") + data;
}

namespace {

// The room a charge's reference names ("Addebitato a Camera N° 101  Dal ..."); empty for another text.
QString cameraDelRiferimento(const QString &riferimento)
{
    const qsizetype inizio = riferimento.indexOf(u" N° ");
    const qsizetype fine = riferimento.indexOf(u"  Dal ");
    // A missing second mark gives -1, which is below any valid start, so this covers it too.
    if (inizio < 0 || fine < inizio)
        return {};
    // The first mark is 4 characters long. In "Addebitato a Camera N° 101  Dal ..." the marks are
    // at 19 and 26, so 3 characters are taken from 23: "101".
    return riferimento.mid(inizio + 4, fine - inizio - 4);
}

} // namespace

// Empty only when the booking does not exist, since the description has fixed words in it. The
// callers use this as their test.
QString AddebitoPrenotazioneSpiaggia::lineaAddebito(const vm::db::Database &db, std::int32_t spiaggia)
{
    vm::db::Recordset b = db.openRecordset(
        QStringLiteral("SELECT NumeroPrenotazione, DataPrenotazione FROM TabellaPrenotazioniSpiaggia WHERE Indice = ?"), {spiaggia});
    if (b.eof())
        return {};
    return descrizione(QString::number(b.value(0).toLong()), b.value(1).toDate().toDateText());
}

// Gives the reference that forbids a new charge, or an empty text when the way is free. A charge's
// reference blocks only while its line is still on the room: once that line is gone, the booking
// can be charged again.
QString AddebitoPrenotazioneSpiaggia::riferimentoBloccante(const vm::db::Database &db, std::int32_t spiaggia)
{
    const QString riferimento = RiferimentoPrenotazioneSpiaggia::letto(db, spiaggia);
    if (!RiferimentoPrenotazioneSpiaggia::addebitata(riferimento))
        return riferimento; // none, or a document's
    // The charge's own line: the extra "Spiaggia" that names this booking, on the room the
    // reference names.
    const QString camera = cameraDelRiferimento(riferimento);
    const QString linea = lineaAddebito(db, spiaggia);
    if (camera.isEmpty() || linea.isEmpty())
        return riferimento; // a reference not written by a charge: it stands
    const bool sta = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori' AND TipoAccessorio = 'Spiaggia'"
                                              " AND Descrizione = ? AND NroCamera = ?"),
                               {linea, camera})
                         .toLong()
                     > 0;
    return sta ? riferimento : QString();
}

// `prima` is the description before the change. The new one is read from the database, so the
// booking must already have been saved with its new number or date.
void AddebitoPrenotazioneSpiaggia::rinominaLinea(const vm::db::Database &db, std::int32_t spiaggia, const QString &prima)
{
    const QString riferimento = RiferimentoPrenotazioneSpiaggia::letto(db, spiaggia);
    const QString camera = cameraDelRiferimento(riferimento);
    const QString ora = lineaAddebito(db, spiaggia);
    // Nothing is touched unless the reference is a charge's, names a room, and the description has
    // really changed.
    if (!RiferimentoPrenotazioneSpiaggia::addebitata(riferimento) || camera.isEmpty() || ora.isEmpty() || ora == prima)
        return;
    db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Descrizione = ? WHERE Tipo = 'Accessori' AND TipoAccessorio = 'Spiaggia'"
                              " AND Descrizione = ? AND NroCamera = ?"),
               {ora, prima, camera});
}

// Each differing rate is given once, in rising order. With 22 configured, lines at 10, 22, 10 and
// 4 give 4 and 10.
QList<double> AddebitoPrenotazioneSpiaggia::aliquoteDiverse(const QList<RigaSpiaggia> &righe, double configurata)
{
    QList<double> diverse;
    for (const RigaSpiaggia &r : righe) {
        // A row counts as a line if it has either a description or an amount.
        if (r[RigaSpiaggia::Descrizione].trimmed().isEmpty() && r[RigaSpiaggia::Avere].trimmed().isEmpty())
            continue; // no line
        const double aliquota = bookings::CampiScheda::importo(r[RigaSpiaggia::Iva]);
        if (aliquota != configurata && !diverse.contains(aliquota))
            diverse << aliquota;
    }
    std::sort(diverse.begin(), diverse.end());
    return diverse;
}

// With 22 configured and 4 and 10 on the lines, the question shows (22 %) and then (4 %, 10 %).
QString AddebitoPrenotazioneSpiaggia::domandaAliquota(double configurata, const QList<double> &righe)
{
    const auto percento = [](double aliquota) { return vm::db::TextRules::textOfNumber(aliquota) + QStringLiteral(" %"); };
    QStringList testi;
    for (double aliquota : righe)
        testi << percento(aliquota);
    return QStringLiteral("Attenzione, l'aliquota Iva Spiaggia della configurazione (") + percento(configurata)
           + QStringLiteral(") è diversa da quella delle righe della prenotazione (") + testi.join(QStringLiteral(", "))
           + QStringLiteral("): addebitare il conto alla camera con l'aliquota della configurazione?");
}

AddebitoPrenotazioneSpiaggia::Risultato AddebitoPrenotazioneSpiaggia::addebitaLetta(const Addebito &a, const vm::DateTime &oggi)
{
    Risultato r;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, il conto non è stato addebitato."), [&](const vm::db::Database &db) {
            // Starts the result afresh, so nothing is left over should the block run more than
            // once.
            r = {};
            // What the form showed is what is charged: changed or deleted since, nothing is; nor
            // is a booking of which nothing, or another booking, was read.
            r.altraPostazione = a.letto.letto() && a.letto.chiave() != a.spiaggia
                                    ? shared::AltraPostazione::Stato::Modificata
                                    : shared::RegistrazioneRecord::confronta(db, RecordPrenotazioneSpiaggia::dichiarato(), a.letto);
            if (r.altraPostazione)
                return;
            const QString linea = lineaAddebito(db, a.spiaggia);
            // Here and below the outcome is set before its test, so an early return already
            // carries the right reason.
            r.esito = Esito::PrenotazioneAssente;
            if (linea.isEmpty())
                return;
            if (const QString gia = riferimentoBloccante(db, a.spiaggia); !gia.isEmpty()) {
                r.esito = Esito::GiaRiferita;
                r.riferimento = gia;
                return;
            }
            r.esito = Esito::CameraNonAperta;
            if (!bookings::AddebitoCamera::aperta(db, a.camera.prenotazione))
                return;
            // Stands as the outcome if the room refuses the line.
            r.esito = Esito::NonEseguito;
            // The whole amount goes on one line at the configured beach rate, whatever rates the
            // booking's own lines have.
            const bookings::AddebitoCamera::Esito e = bookings::AddebitoCamera::aggiungi(
                db,
                {a.camera.prenotazione, oggi, QStringLiteral("Spiaggia"), linea, a.importo, m_stato.configurazione.IvaSpiaggia,
                 a.camera.nroCamera, std::nullopt},
                a.seFatturata);
            // Row 0 means no line was added. The booking number that came back is passed on, and
            // no reference is recorded.
            if (e.riga == 0) {
                r.fatturata = e.numeroPrenotazione;
                return;
            }
            // Comes after the line, so a reference is never recorded for a charge that was
            // refused.
            RiferimentoPrenotazioneSpiaggia::registra(db, a.spiaggia, AddebitoPrenotazioneSpiaggia::riferimento(a.camera), a.saldata);
            r.esito = Esito::Addebitato;
        });
    // If the write fails as a whole, what the block noted is dropped, even an outcome of
    // Addebitato, and an empty result is returned.
    return scritto ? r : Risultato{};
}

} // namespace vm::beach
