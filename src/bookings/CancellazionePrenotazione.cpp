/*
 * Deletes a booking and frees the meals, calls and beach bookings that had been charged to it, so
 * that they can be charged again. The cancella overloads end in one shared deletion, which
 * receives sciogliAddebiti as a callback. That method first frees what names the booking itself,
 * then passes the keys of the booking's lines to the methods that work line by line. Calls and
 * beach bookings are recognised there by the text of their charge lines, so those lines must still
 * be stored when these methods run.
 */
#include "bookings/CancellazionePrenotazione.h"

#include "bookings/RecordPrenotazione.h"

#include "shared/CancellazioneRecord.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QList>

#include <utility>

namespace vm::bookings {

CancellazionePrenotazione::CancellazionePrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// An archive that cannot be opened also answers false, so false alone does not prove that the
// booking is gone.
bool CancellazionePrenotazione::esiste(std::int32_t indice) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    return db && m_errori.test([&] {
        return db->scalar(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE Indice = ?"), {indice}).toLong() > 0;
    });
}

bool CancellazionePrenotazione::cancella(std::int32_t indice)
{
    // A caller that loaded nothing deletes what is stored.
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    // The conflict goes into a local and is dropped, so this caller learns only whether the
    // deletion succeeded.
    return cancella(indice, {}, {}, conflitto);
}

bool CancellazionePrenotazione::cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                         std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    // The key comes from the loaded record itself, so the record compared and the record deleted
    // cannot be two different ones.
    return cancella(std::int32_t(caricata.chiave()), caricata, mostrata, conflitto);
}

bool CancellazionePrenotazione::cancella(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                                         std::optional<shared::AltraPostazione::Conflitto> &conflitto)
{
    // The callback has to run while the booking's lines are stored, because sciogliAddebiti
    // collects their keys from TabellaMovimenti. It gets the database handle of the deletion
    // rather than opening its own.
    return shared::CancellaRecordCaricato(m_errori, m_stato.programma.PercorsoArchivio,
                                          QStringLiteral("Attenzione, la prenotazione non è stata cancellata."), RecordPrenotazione::dichiarato(),
                                          indice, caricata, mostrata, QStringLiteral("la prenotazione N° "),
                                          QStringLiteral("NumeroPrenotazione"), conflitto,
                                          [](const vm::db::Database &db, std::int64_t chiave) { sciogliAddebiti(db, std::int32_t(chiave)); });
}

// Works from the booking down to its lines. The first two updates need only the booking's key and
// also reach meals and calls whose charge line can no longer be matched; the pass over the lines
// is what frees beach bookings, which are found only through a line's text.
void CancellazionePrenotazione::sciogliAddebiti(const vm::db::Database &db, std::int32_t indice)
{
    // A meal charged to the booking, whatever line its charge is.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = 0, NroCameraDaAddebitare = '',"
                              " IndiceMovimentoCreato = 0 WHERE IndicePrenotazioneDaAddebitare = ?"),
               {indice});
    // A call charged to the booking: back to a call not charged yet, as imported.
    db.execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET Stato = '', AddebitatoA = '', IndicePrenotazioneAssociata = 0"
                              " WHERE IndicePrenotazioneAssociata = ? AND Stato = ?"),
               {indice, QStringLiteral("Addebitato")});
    QList<std::int64_t> righe;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"),
                                                 {indice});
         !rs.eof(); rs.moveNext())
        righe << rs.value(0).toLong();
    // The calls of this booking are already back to not charged, so for them this pass finds
    // nothing more; it matters for the beach bookings.
    sciogliAddebitiDelleRighe(db, righe);
}

// Each line searches afresh after the update made for the line before. With two lines both reading
// "Ora 10:15:00 - Durata: 00:03:00", the first frees the call with the lower Indice; that call is
// then no longer 'Addebitato', so the second line finds the other one.
void CancellazionePrenotazione::sciogliChiamateDelleRighe(const vm::db::Database &db, const QList<std::int64_t> &righe)
{
    // A call's charge line names the booking, the room and the call's day, and describes the call
    // by its time and length ("Ora 10:15:00 - Durata: 00:03:00"): the first call so charged is the
    // line's, and goes back to a call not charged yet, as imported. One call a line, so that two
    // alike calls on two lines are both cleared only when both lines go.
    for (const std::int64_t riga : righe) {
        vm::db::Recordset linea = db.openRecordset(QStringLiteral("SELECT IndicePrenotazioneAssociata, NroCamera, Data, Descrizione"
                                                                  " FROM TabellaMovimenti WHERE Indice = ? AND Tipo = 'Accessori'"
                                                                  " AND TipoAccessorio = 'Telefono'"),
                                                   {riga});
        // Lines of other kinds, and keys no longer stored, find no row here, so callers may pass
        // all their lines without sorting them.
        if (linea.eof())
            continue;
        // Both sides are cut to the day, because a time stored with either date would make equal
        // days differ.
        const vm::DateTime giorno = linea.value(2).toDate().dateOnly();
        const QString descrizione = linea.value(3).toString().trimmed();
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, Data, Ora, Durata FROM TabellaMovimentiCentralino"
                                                                    " WHERE IndicePrenotazioneAssociata = ? AND NroCamera = ? AND Stato = ?"
                                                                    " ORDER BY Indice"),
                                                     {linea.value(0), linea.value(1), QStringLiteral("Addebitato")});
             !rs.eof(); rs.moveNext()) {
            // Rebuilds the description a charge line carries for this call. The wording, the
            // spaces and the time format must stay equal to those of the stored lines, or no call
            // would be recognised and each would stay charged.
            const QString chiamata =
                QStringLiteral("Ora ") + rs.value(2).toDate().toTimeText() + QStringLiteral(" - Durata: ") + rs.value(3).toDate().toTimeText();
            if (rs.value(1).toDate().dateOnly() == giorno && chiamata.compare(descrizione, Qt::CaseInsensitive) == 0) {
                db.execute(QStringLiteral("UPDATE TabellaMovimentiCentralino SET Stato = '', AddebitatoA = '', IndicePrenotazioneAssociata = 0"
                                          " WHERE Indice = ?"),
                           {rs.value(0)});
                // Without this stop one line would free every alike call, including those whose
                // own lines remain on the bill.
                break;
            }
        }
    }
}

// Can be used for single lines as well as for a whole booking. Meals are matched by the line's key
// alone, but calls and beach bookings need the line's text, so call it before the lines are
// deleted.
void CancellazionePrenotazione::sciogliAddebitiDelleRighe(const vm::db::Database &db, const QList<std::int64_t> &righe)
{
    if (righe.isEmpty())
        return;
    // A meal whose charge is one of the lines.
    for (const std::int64_t riga : righe)
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndicePrenotazioneDaAddebitare = 0, NroCameraDaAddebitare = '',"
                                  " IndiceMovimentoCreato = 0 WHERE IndiceMovimentoCreato = ?"),
                   {riga});
    sciogliChiamateDelleRighe(db, righe);
    // A beach booking charged to a room: its reference names the room, and the charge's line
    // names the beach booking by its number and day ("Prenotazione N° 4 del 02/08/2025").
    QList<std::pair<QString, QString>> linee;
    // Keeps the description and the room of each beach charge, trimmed because both are compared
    // as text below; lines of other kinds add nothing.
    for (const std::int64_t riga : righe)
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Descrizione, NroCamera FROM TabellaMovimenti"
                                                                    " WHERE Indice = ? AND Tipo = 'Accessori' AND TipoAccessorio = 'Spiaggia'"),
                                                     {riga});
             !rs.eof(); rs.moveNext())
            linee.append({rs.value(0).toString().trimmed(), rs.value(1).toString().trimmed()});
    // Without a beach charge among the lines there is no need to read through the beach bookings.
    if (linee.isEmpty())
        return;
    // Keys are gathered first and the updates made after the loop, so the table is not changed
    // while it is being read. A booking matched by two lines is listed twice, and the second
    // update only writes the same empty text.
    QList<std::int32_t> addebitate;
    // LIKE only narrows the rows to those charged to some room; which room and which charge is
    // decided in the loop.
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, NumeroPrenotazione, DataPrenotazione, Riferimento"
                                                                " FROM TabellaPrenotazioniSpiaggia WHERE Riferimento LIKE ?"),
                                                 {QStringLiteral("Addebitato a Camera N° %")});
         !rs.eof(); rs.moveNext()) {
        const QString linea = QStringLiteral("Prenotazione N° ") + QString::number(rs.value(1).toLong()) + QStringLiteral(" del ")
                              + rs.value(2).toDate().toDateText();
        const QString riferimento = rs.value(3).toString();
        // Both texts must agree. The two spaces and "Dal " after the room close its number:
        // without them room 1 would also match a reference that begins "Addebitato a Camera N°
        // 12".
        for (const auto &[descrizione, camera] : linee)
            if (descrizione.compare(linea, Qt::CaseInsensitive) == 0
                && riferimento.startsWith(QStringLiteral("Addebitato a Camera N° ") + camera + QStringLiteral("  Dal "), Qt::CaseInsensitive))
                addebitate << std::int32_t(rs.value(0).toLong());
    }
    for (const std::int32_t spiaggia : addebitate)
        db.execute(QStringLiteral("UPDATE TabellaPrenotazioniSpiaggia SET Riferimento = '' WHERE Indice = ?"), {spiaggia});
}

} // namespace vm::bookings
