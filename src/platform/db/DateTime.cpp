/*
 * Holds a moment as a whole day number, counted from the archives' day 0, plus the seconds since
 * that day's midnight, and converts it to and from Qt dates, archive serial numbers and day-first
 * text. The factories and addSeconds end in fromDays, which brings the seconds into 0 to 86399,
 * and the rest of the code counts on that range. A time with no date is kept on day 0, so parse
 * and toText both treat that day specially. Calendar parts are worked out by QDate at each call;
 * nothing is cached.
 */
#include "db/DateTime.h"

#include <cmath>

namespace vm {

namespace {
// Julian day of 30/12/1899, the archives' day 0.
constexpr std::int64_t kEpochJulianDay = 2415019;

// 29 gives 2029 and 30 gives 1930.
int twoDigitYear(int yy) { return yy < 30 ? 2000 + yy : 1900 + yy; }

// Reads a run of digits from text at pos; returns -1 when none.
int readNumber(QStringView text, qsizetype &pos, int maxDigits)
{
    // Stops after maxDigits even when more digits follow; the caller notices the leftover digit
    // because it is not the separator or end it expects.
    int value = 0;
    int digits = 0;
    while (pos < text.size() && text[pos].isDigit() && digits < maxDigits) {
        value = value * 10 + text[pos].digitValue();
        ++pos;
        ++digits;
    }
    return digits == 0 ? -1 : value;
}

// Takes h:mm, h.mm or h:mm:ss from pos on. Text left after the time is not refused here, so
// callers compare pos with the length. `seconds` is set only on success, while pos may have moved
// on a failure.
bool readTime(QStringView text, qsizetype &pos, int &seconds)
{
    const int h = readNumber(text, pos, 2);
    if (h < 0 || pos >= text.size() || (text[pos] != u':' && text[pos] != u'.'))
        return false;
    ++pos;
    const int m = readNumber(text, pos, 2);
    if (m < 0)
        return false;
    int s = 0;
    if (pos < text.size() && text[pos] == u':') {
        ++pos;
        s = readNumber(text, pos, 2);
        if (s < 0)
            return false;
    }
    if (h > 23 || m > 59 || s > 59)
        return false;
    seconds = h * 3600 + m * 60 + s;
    return true;
}
} // namespace

// Seconds outside one day carry into the day number. C++ division truncates toward zero, so a
// negative rest needs the extra step: day 5 with -1 seconds becomes day 4, 86399.
DateTime DateTime::fromDays(std::int64_t dayNumber, int secondsOfDay)
{
    DateTime d;
    d.m_days = dayNumber + secondsOfDay / 86400;
    d.m_seconds = secondsOfDay % 86400;
    if (d.m_seconds < 0) {
        d.m_seconds += 86400;
        --d.m_days;
    }
    return d;
}

bool DateTime::isValidDate(int year, int month, int day) { return QDate::isValid(year, month, day); }

// The parts must form a real date; parse asks isValidDate before coming here.
DateTime DateTime::fromDate(int year, int month, int day)
{
    return fromDays(QDate(year, month, day).toJulianDay() - kEpochJulianDay);
}

DateTime DateTime::fromDateTime(int year, int month, int day, int hour, int minute, int second)
{
    return fromDays(QDate(year, month, day).toJulianDay() - kEpochJulianDay, hour * 3600 + minute * 60 + second);
}

DateTime DateTime::fromTime(int hour, int minute, int second) { return fromDays(0, hour * 3600 + minute * 60 + second); }

DateTime DateTime::fromQDate(const QDate &date) { return fromDays(date.toJulianDay() - kEpochJulianDay); }

DateTime DateTime::fromQDateTime(const QDateTime &dateTime)
{
    const QTime t = dateTime.time();
    return fromDays(dateTime.date().toJulianDay() - kEpochJulianDay, t.hour() * 3600 + t.minute() * 60 + t.second());
}

DateTime DateTime::fromSerial(double serial)
{
    // The integer part is the day (toward zero), the fraction's size the time of day.
    double whole = std::trunc(serial);
    auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(serial - whole) * 86400.0));
    // Rounding can reach a full day: 1.999999 rounds to 86400 seconds and becomes day 2 at
    // midnight, -1.999999 day -2.
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += serial < 0 ? -1 : 1;
    }
    return fromDays(static_cast<std::int64_t>(whole), int(seconds));
}

// Before day 0 the fraction is subtracted, mirroring fromSerial: day -1 at 06:00 is -1.25, not
// -0.75.
double DateTime::serial() const
{
    const double fraction = m_seconds / 86400.0;
    return m_days >= 0 ? double(m_days) + fraction : double(m_days) - fraction;
}

std::optional<DateTime> DateTime::parse(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    qsizetype pos = 0;
    const int first = readNumber(t, pos, 4);
    if (first < 0)
        return std::nullopt;
    if (pos < t.size() && t[pos] == u':') {
        // Starts again from the first digit, since up to four were taken as a possible day while
        // readTime allows two for the hour: "123:00" is refused.
        pos = 0;
        int seconds = 0;
        if (!readTime(t, pos, seconds) || pos != t.size())
            return std::nullopt;
        return fromDays(0, seconds);
    }
    if (pos >= t.size())
        return std::nullopt;
    const QChar sep = t[pos];
    if (sep != u'/' && sep != u'-' && sep != u'.')
        return std::nullopt;
    ++pos;
    const int month = readNumber(t, pos, 2);
    // Both separators must match, so "1/2-2024" is refused.
    if (month < 0 || pos >= t.size() || t[pos] != sep)
        return std::nullopt;
    ++pos;
    const qsizetype yearStart = pos;
    int year = readNumber(t, pos, 4);
    if (year < 0)
        return std::nullopt;
    // The count of digits typed decides, not the value: "24" means 2024, but "0024" stays year 24.
    const qsizetype yearDigits = pos - yearStart;
    if (yearDigits <= 2)
        year = twoDigitYear(year);
    else if (yearDigits == 3)
        return std::nullopt;
    if (!isValidDate(year, month, first))
        return std::nullopt;
    DateTime result = fromDate(year, month, first);
    if (pos == t.size())
        return result;
    if (!t[pos].isSpace())
        return std::nullopt;
    while (pos < t.size() && t[pos].isSpace())
        ++pos;
    int seconds = 0;
    if (!readTime(t, pos, seconds) || pos != t.size())
        return std::nullopt;
    return fromDays(result.m_days, seconds);
}

int DateTime::year() const { return toQDate().year(); }
int DateTime::month() const { return toQDate().month(); }
int DateTime::day() const { return toQDate().day(); }
int DateTime::dayOfWeek() const { return toQDate().dayOfWeek(); }

QDate DateTime::toQDate() const { return QDate::fromJulianDay(m_days + kEpochJulianDay); }
QTime DateTime::toQTime() const { return QTime(hour(), minute(), second()); }
QDateTime DateTime::toQDateTime() const { return QDateTime(toQDate(), toQTime()); }

DateTime DateTime::addSeconds(std::int64_t seconds) const
{
    const std::int64_t total = m_days * 86400 + m_seconds + seconds;
    std::int64_t days = total / 86400;
    std::int64_t rest = total % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    return fromDays(days, int(rest));
}

QString DateTime::toDateText() const
{
    const QDate d = toQDate();
    if (d.year() >= 0 && d.year() <= 9999) {
        // Lists write thousands of these: the digits straight into the text.
        QString text(10, Qt::Uninitialized);
        QChar *c = text.data();
        const auto two = [&c](int n) {
            *c++ = QChar(u'0' + n / 10);
            *c++ = QChar(u'0' + n % 10);
        };
        two(d.day());
        *c++ = u'/';
        two(d.month());
        *c++ = u'/';
        // Two digits at a time, 2024 as 20 and 24, filling exactly the ten characters; the year
        // check above keeps each half below 100.
        two(d.year() / 100);
        two(d.year() % 100);
        return text;
    }
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString DateTime::toTimeText(bool withSeconds) const
{
    QString s = QStringLiteral("%1:%2").arg(hour(), 2, 10, QLatin1Char('0')).arg(minute(), 2, 10, QLatin1Char('0'));
    if (withSeconds)
        s += QStringLiteral(":%1").arg(second(), 2, 10, QLatin1Char('0'));
    return s;
}

QString DateTime::toText() const
{
    // Day 0 at midnight falls through to the next test and is written as the date 30/12/1899.
    if (m_days == 0 && m_seconds != 0)
        return toTimeText();
    if (m_seconds == 0)
        return toDateText();
    return toDateText() + QLatin1Char(' ') + toTimeText();
}

} // namespace vm
