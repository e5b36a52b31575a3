#pragma once

#include "bookings/ServiziSky.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::paytv {

// The rooms with pay-TV and the check-in and check-out notices queued for the pay-TV client
// program, with the two flags of the bookings' room lines that record what was queued
// (CheckInSky, set by the booking save, and CheckOutSky). A room gets at most one waiting notice
// of each kind from these operations; rooms are compared as the archive compares texts. Each write
// is one transaction; a failure is told to the operator and leaves nothing of it.
class CodeSky : public bookings::ServiziSky
{
public:
    CodeSky(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Whether TabellaCamereSky lists the room.
    bool CameraConSky(const QString &nroCamera) const override;
    // A check-in notice for the room, unless one is waiting or the room is among the room states
    // the client reports (TabellaStatoCamereSky).
    void AccodaCheckInSky(const QString &nroCamera) override;
    // A check-out notice for the room, unless one is waiting. False when it could not be written.
    bool AccodaCheckOutSky(const QString &nroCamera);
    // The room among the rooms with pay-TV, unless it is listed.
    bool AggiungiCameraSky(const QString &nroCamera);
    // Every room of the room plan (of every company) among the rooms with pay-TV, in one
    // transaction: rooms listed already keep their notes. False when nothing was written.
    bool InserisciTutteLeCamere();

    // The check-out of every announced stay that has ended (CheckInSky = 1, CheckOutSky = 0): the
    // departure day is before today, or is today and the check-out time is strictly earlier than
    // now. A line is marked checked out only once its room's notice is queued or found waiting,
    // so a notice that could not be queued is tried again at the next run.
    void CheckOutAutomaticoSky() override;

private:
    static bool accodaSeAssente(const vm::db::Database &db, const QString &tabella, const QString &camera);
    bool scriviSky(const QString &seNonEseguita, const std::function<void(const vm::db::Database &)> &corpo) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::paytv
