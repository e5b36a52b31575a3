#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

#include <compare>
#include <cstdint>
#include <optional>

namespace vm {

// The program's one date type: a day and a time of day, counted like the archives count them,
// from 30/12/1899 (day 0). A time of day alone lies on day 0. Day and second are kept as whole
// numbers, so day arithmetic and comparisons are exact.
class DateTime
{
public:
    DateTime() = default; // 30/12/1899 00:00:00

    static DateTime fromDate(int year, int month, int day);
    static DateTime fromDateTime(int year, int month, int day, int hour, int minute, int second = 0);
    static DateTime fromTime(int hour, int minute, int second = 0);
    static DateTime fromDays(std::int64_t dayNumber, int secondsOfDay = 0);
    static DateTime fromQDate(const QDate &date);
    static DateTime fromQDateTime(const QDateTime &dateTime);
    // The stored form: days since 30/12/1899, the time of day as a fraction, rounded to the second.
    static DateTime fromSerial(double serial);

    // Reads "dd/mm/yyyy", "d/m/yy", "dd-mm-yyyy", "dd.mm.yyyy", optionally followed by a time
    // "hh:mm[:ss]", or a time alone. Two-digit years read as 1930-2029. Nothing else is a date.
    static std::optional<DateTime> parse(QStringView text);

    static bool isValidDate(int year, int month, int day);

    std::int64_t dayNumber() const { return m_days; }
    int secondsOfDay() const { return m_seconds; }
    double serial() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const { return m_seconds / 3600; }
    int minute() const { return (m_seconds / 60) % 60; }
    int second() const { return m_seconds % 60; }
    int dayOfWeek() const; // 1 = Monday ... 7 = Sunday

    bool hasTime() const { return m_seconds != 0; }
    bool isTimeOnly() const { return m_days == 0; }

    QDate toQDate() const;
    QTime toQTime() const;
    QDateTime toQDateTime() const;

    DateTime dateOnly() const { return fromDays(m_days); }
    DateTime timeOnly() const { return fromDays(0, m_seconds); }
    DateTime addDays(std::int64_t days) const { return fromDays(m_days + days, m_seconds); }
    DateTime addSeconds(std::int64_t seconds) const;
    std::int64_t daysTo(const DateTime &other) const { return other.m_days - m_days; }

    QString toDateText() const; // "dd/mm/yyyy"
    QString toTimeText(bool withSeconds = true) const; // "hh:mm:ss" / "hh:mm"
    // As the old run time wrote a date as text: the date alone, the time alone on day 0, or both.
    QString toText() const;

    auto operator<=>(const DateTime &) const = default;
    bool operator==(const DateTime &) const = default;

private:
    std::int64_t m_days = 0;
    int m_seconds = 0;
};

} // namespace vm
