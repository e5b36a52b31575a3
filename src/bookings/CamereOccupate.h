#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::bookings {

// Which of a booking's room lines another booking holds: a line is taken when an open room line
// of another booking (or of none) shares a night with it in its room, as
// shared::Availability::CameraOccupata tells for one line. The lines are asked in one statement.
class CamereOccupate
{
public:
    struct Richiesta {
        QString camera;
        vm::DateTime dal;
        vm::DateTime al;
    };

    // For each of `richieste`, whether it is taken; `escludi` is the booking being saved (0: none).
    static std::vector<bool> occupate(const vm::db::Database &db, std::int32_t escludi, const std::vector<Richiesta> &richieste);

private:
    // The statement asking `righe` lines whose nights near their period follow `regola`: the
    // rule's values bound once after the lines' when they share their days (`stessiGiorni`),
    // read from each line's row otherwise.
    static QString testo(const QString &regola, size_t righe, bool stessiGiorni);
};

} // namespace vm::bookings
