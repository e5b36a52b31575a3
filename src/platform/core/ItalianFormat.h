#pragma once

#include "db/DateTime.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace vm::core {

// Numbers, amounts, dates, month and weekday names as the program shows and reads them
// ("," decimals, "." thousands, dd/mm/yyyy), whatever the system locale says.
class ItalianFormat
{
public:
    // The value with exactly `decimals` decimals, rounded half away from zero on the value as
    // its shortest decimal form reads (2.675 -> "2,68"), "." between thousands when asked.
    // A value that rounds to zero has no sign. Empty for NaN and infinities.
    static QString formatNumber(double value, int decimals, bool thousands = true);
    // "###.###.##0,00": 1234567.5 -> "1.234.567,50", -3.456 -> "-3,46".
    static QString formatMoney(double value);
    // "1.234,56", "1234,56", "-0,5", "+3", ",5": blanks around are allowed; a "." is a thousands
    // separator and never a decimal point ("12.5" reads 125). Nothing for anything else.
    static std::optional<double> parseNumber(QStringView text);

    static QString formatDate(const vm::DateTime &date); // "dd/mm/yyyy"
    // "dd/mm/yyyy" (day and month may have one digit); nothing for another form or no such day.
    static std::optional<vm::DateTime> parseDate(QStringView text);

    static QString monthName(int month);       // 1 -> "Gennaio"; empty outside 1..12
    static int monthNumber(QStringView name);  // any case, no blanks; 0 when no month
    static QString weekdayName(int dayOfWeek); // 1 = "Lunedì" ... 7 = "Domenica"; empty otherwise
    static QString weekdayName(const vm::DateTime &date);
};

} // namespace vm::core
