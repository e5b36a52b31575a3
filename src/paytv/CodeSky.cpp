/*
 * Keeps the pay-TV archive's list of rooms and its queues of check-in and check-out notices, and
 * queues the check-outs of stays that have ended. Every write here to that archive goes through
 * scriviSky, and every row is added by accodaSeAssente, which looks for the room first and so can
 * be repeated without doubling a row. CheckOutAutomaticoSky works across two archives: it reads
 * the ended stays from the bookings, queues their notices in the pay-TV archive, then goes back to
 * mark the booking lines. That order matters, because the two archives are written in separate
 * operations.
 */
#include "paytv/CodeSky.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Clock.h"
#include "db/Database.h"

#include <QList>

#include <utility>

namespace vm::paytv {

namespace {

using vm::db::Params;

// The queue tables, named by the code alone.
const QString kCheckIn = QStringLiteral("TabellaCheckInSky");
const QString kCheckOut = QStringLiteral("TabellaCheckOutSky");
const QString kCamere = QStringLiteral("TabellaCamereSky");

// The table name is joined into the SQL text, so it must come from the code; the room is bound as
// a parameter and may hold any text.
bool contiene(const vm::db::Database &db, const QString &tabella, const QString &camera)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM ") + tabella + QStringLiteral(" WHERE camera = ?"), {camera}).toLong()
           > 0;
}

} // namespace

CodeSky::CodeSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori) {}

bool CodeSky::scriviSky(const QString &seNonEseguita, const std::function<void(const vm::db::Database &)> &corpo) const
{
    return m_errori.write(m_stato.programma.PercorsoArchivioSky, seNonEseguita, corpo);
}

// Must run inside a write operation, on the Database that operation hands over, so that the search
// and the insert belong to the same transaction. False means the room was there already, which is
// no failure.
bool CodeSky::accodaSeAssente(const vm::db::Database &db, const QString &tabella, const QString &camera)
{
    if (contiene(db, tabella, camera))
        return false;
    // The condition is there to open the table for its columns without loading the rows it holds;
    // addNew then starts the new one.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE Indice = -1"));
    rs.addNew();
    rs.setValue(QStringLiteral("camera"), camera);
    rs.update();
    return true;
}

// False also when the pay-TV archive could not be opened, so a false answer does not prove that
// the room is missing from the list.
bool CodeSky::CameraConSky(const QString &nroCamera) const
{
    const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivioSky);
    return db && m_errori.test([&] { return contiene(*db, kCamere, nroCamera); });
}

void CodeSky::AccodaCheckInSky(const QString &nroCamera)
{
    scriviSky(QStringLiteral("Attenzione, il check in Sky della camera ") + nroCamera + QStringLiteral(" non è stato accodato."),
              [&](const vm::db::Database &db) {
                  // A room whose state the pay-TV service reports is known to it already.
                  if (!contiene(db, QStringLiteral("TabellaStatoCamereSky"), nroCamera))
                      accodaSeAssente(db, kCheckIn, nroCamera);
              });
}

// True also when a notice was already waiting: the answer of accodaSeAssente is dropped, and only
// the outcome of the write counts.
bool CodeSky::AccodaCheckOutSky(const QString &nroCamera)
{
    return scriviSky(QStringLiteral("Attenzione, il check out Sky della camera ") + nroCamera
                         + QStringLiteral(" non è stato accodato."),
                     [&](const vm::db::Database &db) { accodaSeAssente(db, kCheckOut, nroCamera); });
}

bool CodeSky::AggiungiCameraSky(const QString &nroCamera)
{
    return scriviSky(QStringLiteral("Attenzione, la camera ") + nroCamera + QStringLiteral(" non è stata inserita."),
                     [&](const vm::db::Database &db) { accodaSeAssente(db, kCamere, nroCamera); });
}

bool CodeSky::InserisciTutteLeCamere()
{
    // The room plan is read inside the operation, so that a failure to read it is told as well.
    return scriviSky(QStringLiteral("Attenzione, le camere non sono state inserite."), [&](const vm::db::Database &db) {
        const vm::db::Database archivio = vm::db::Database::open(m_stato.programma.PercorsoArchivio);
        // A room without a number cannot be listed.
        for (const QString &nroCamera : archivio.columnTexts(QStringLiteral(
                 "SELECT NroCamera FROM TabellaStrutturaCamere WHERE Indice > 0 AND NroCamera IS NOT NULL ORDER BY Indice")))
            accodaSeAssente(db, kCamere, nroCamera);
    });
}

void CodeSky::CheckOutAutomaticoSky()
{
    // The clock is read once, so that the day and the time compared below belong to the same
    // moment even around midnight.
    const vm::DateTime adesso = core::Clock::now();
    const vm::DateTime oggi = adesso.dateOnly();
    QString sql = QStringLiteral("SELECT Indice, NroCamera FROM TabellaMovimenti WHERE Tipo = ? AND CheckInSky = 1"
                                 " AND CheckOutSky = 0 AND (datevalue(Al) < ?");
    Params params{QStringLiteral("PrenotazioneCamera"), oggi};
    // Today's departures once the check-out time has passed.
    if (m_stato.configurazione.CheckOut.timeOnly() < adesso.timeOnly()) {
        sql += QStringLiteral(" OR datevalue(Al) = ?");
        params.push_back(oggi);
    }
    sql += QStringLiteral(") ORDER BY Indice");

    // The key and room of each line are copied out so that the bookings archive can be closed, at
    // the end of the block, before the writes begin.
    QList<std::pair<std::int32_t, QString>> righe;
    {
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        if (!db || !m_errori.step([&] {
                righe.clear();
                vm::db::Recordset rs = db->openRecordset(sql, params);
                for (; !rs.eof(); rs.moveNext())
                    righe.append({std::int32_t(rs.value(0).toLong()), rs.value(1).toString()});
            }))
            return;
    }
    if (righe.isEmpty())
        return;
    // The notices first: a line is marked only once its notice waits.
    const bool accodati = scriviSky(QStringLiteral("Attenzione, i check out Sky non sono stati accodati."),
                                    [&](const vm::db::Database &db) {
                                        // Two ended lines of the same room share one notice, and
                                        // both are marked below.
                                        for (const auto &riga : std::as_const(righe))
                                            accodaSeAssente(db, kCheckOut, riga.second);
                                    });
    if (!accodati)
        return;
    // If this write fails the notices stay queued and the lines unmarked. The next run picks the
    // same lines again, adds no second notice while the first still waits, and tries the marking
    // once more.
    m_errori.write(m_stato.programma.PercorsoArchivio,
                   QStringLiteral("Attenzione, i check out Sky accodati non sono stati segnati nelle prenotazioni."),
                   [&](const vm::db::Database &db) {
                       // The flags are tested again because the lines were read in an earlier
                       // operation: one whose flags have changed since is left as it is.
                       for (const auto &riga : std::as_const(righe))
                           db.execute(QStringLiteral("UPDATE TabellaMovimenti SET CheckOutSky = 1 WHERE Indice = ?"
                                                     " AND CheckInSky = 1 AND CheckOutSky = 0"),
                                      {riga.first});
                   });
}

} // namespace vm::paytv
