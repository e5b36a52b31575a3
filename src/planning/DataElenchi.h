#pragma once

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::planning {

// A date typed in the date boxes of the booking history and of the arrivals form: a date as every
// date box reads it ("15/07/2025", "15/07/25"), and also a day and a month without the year
// ("1/1", "15/07"), which these boxes take as that day of the current year. Nothing for any other
// text.
std::optional<vm::DateTime> LeggiDataElenchi(const QString &testo);

} // namespace vm::planning
