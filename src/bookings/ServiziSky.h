#pragma once

#include <QString>

namespace vm::bookings {

// What the booking save and the booking form ask of the hotel pay-TV link: whether a room has
// pay-TV, queuing a room's check-in, and the automatic check-out of past stays. This default is
// the program without the link: no room has pay-TV and nothing is queued.
class ServiziSky
{
public:
    virtual ~ServiziSky() = default;

    virtual bool CameraConSky(const QString & /*nroCamera*/) const { return false; }
    // Queues the room's check-in, unless it is already queued or listed among the room states.
    virtual void AccodaCheckInSky(const QString & /*nroCamera*/) {}
    virtual void CheckOutAutomaticoSky() {}
};

} // namespace vm::bookings
