#pragma once

#include "bookings/RigaStampa2.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <functional>

namespace vm::db {
class Database;
}

namespace vm::roomservice {

// The day's cleaning and maintenance sheet: one row per active room of the roster (of one group,
// or of all), in the order of the number its room number begins with, telling what happens in the
// room on the day. A room's state reads every room line that covers the day, closed bookings
// included; the type and the days shown are those of the covering line that began first.
//
// Des1 floor, Des2 room, Des3 type code (or the free-room text), Des4 "(" type name ") / ",
// Des5 "dd/MM" arrival, Des6 "- dd/MM /" departure, Des7 "ARRIVO", "PARTENZA" or "FERMATA",
// Des8 " + ARRIVO " and the arriving line's type when two lines cover the day, Des9 the group.
// A cell left unset stays without a value in the table.
class PianoCamere
{
public:
    static constexpr const char *CameraLibera = "          ----    Camera Libera    ----";
    static constexpr const char *Arrivo = "ARRIVO";
    static constexpr const char *Partenza = "PARTENZA";
    static constexpr const char *Fermata = "FERMATA";

    // The rows for `giorno` and the group `gruppo` (empty: every group); `nomeTipologia` gives a
    // room type's name ("" when it has none). Throws the archive's errors.
    static QList<bookings::RigaStampa2> righe(const vm::db::Database &archivio, const vm::DateTime &giorno, const QString &gruppo,
                                              const std::function<QString(const QString &)> &nomeTipologia);
};

} // namespace vm::roomservice
