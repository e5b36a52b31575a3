/*
 * Writes and reads numbers and dates in Italian form, and turns month and weekday numbers into
 * names. Numbers are rounded on their decimal digits, with a direct path for amounts in exact
 * cents. The parsers take the whole text or nothing: anything left over or out of place gives an
 * empty optional, and never a partial value.
 */
#include "core/ItalianFormat.h"

#include "db/TextRules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace vm::core {

namespace {

const std::array<QString, 12> &monthNames()
{
    static const std::array<QString, 12> names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"),  QStringLiteral("Maggio"),   QStringLiteral("Giugno"),
        QStringLiteral("Luglio"),  QStringLiteral("Agosto"),   QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre"),
    };
    return names;
}

const std::array<QString, 7> &weekdayNames()
{
    static const std::array<QString, 7> names = {
        QStringLiteral("Lunedì"),  QStringLiteral("Martedì"), QStringLiteral("Mercoledì"),
        QStringLiteral("Giovedì"), QStringLiteral("Venerdì"), QStringLiteral("Sabato"),
        QStringLiteral("Domenica"),
    };
    return names;
}

// Adds one unit in the last place of a digit string; "999" becomes "1000".
void incrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Takes digits only, without a sign. A dot goes in wherever the digits still to come are a
// multiple of three: in "1234567" before the 2 and the 5, giving "1.234.567".
std::string grouped(const std::string &digits)
{
    std::string out;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += '.';
        out += digits[i];
    }
    return out;
}

bool isDigit(QChar c)
{
    // Only the ASCII digits: QChar::isDigit also accepts those of other scripts, which the
    // subtraction of '0' in takeNumber would turn into wrong values.
    return c >= u'0' && c <= u'9';
}

// A run of minDigits to maxDigits digits and no more; advances `pos` past it.
std::optional<int> takeNumber(QStringView text, qsizetype &pos, int minDigits, int maxDigits)
{
    int value = 0;
    int count = 0;
    while (pos < text.size() && isDigit(text[pos]) && count < maxDigits) {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++count;
    }
    // One digit too many refuses the run instead of splitting it: with at most two digits, "123"
    // gives nothing.
    if (count < minDigits || (pos < text.size() && isDigit(text[pos])))
        return std::nullopt;
    return value;
}

} // namespace

QString ItalianFormat::formatNumber(double value, int decimals, bool thousands)
{
    // Infinities and NaN have no digits to show and give a null text.
    if (!std::isfinite(value))
        return {};
    decimals = std::max(decimals, 0);

    // The shortest decimal form that reads back as the same double: rounding works on the
    // digits the user would see, not on the binary fraction behind them.
    // Whole numbers and amounts in cents, the most common, give their digits directly.
    std::string whole, fraction;
    const double magnitude = std::fabs(value);
    const std::optional<long long> cents = db::TextRules::exactCents(magnitude);
    if (cents && decimals == 2) {
        // An amount in cents, shown in cents: its characters written from the last on, the
        // thousands grouped, a sign only before an amount that is not zero.
        char16_t text[40];
        // `p` starts one past the end and moves back before each write. For 123450 cents it writes
        // "0", "5", the comma, then 4, 3, 2, a dot and 1: "1.234,50". The longest amount a long
        // long of cents can hold takes 26 characters, so 40 are enough.
        char16_t *p = text + 40;
        *--p = char16_t(u'0' + *cents % 10);
        *--p = char16_t(u'0' + *cents % 100 / 10);
        *--p = u',';
        long long units = *cents / 100;
        int digits = 0;
        // The body runs once even for zero units, so 5 cents give "0,05".
        do {
            if (thousands && digits > 0 && digits % 3 == 0)
                *--p = u'.';
            *--p = char16_t(u'0' + units % 10);
            units /= 10;
            ++digits;
        } while (units > 0);
        if (value < 0 && *cents != 0)
            *--p = u'-';
        return QString(reinterpret_cast<const QChar *>(p), qsizetype(text + 40 - p));
    }
    if (cents) {
        whole = std::to_string(*cents / 100);
        fraction = {char('0' + *cents % 100 / 10), char('0' + *cents % 10)};
    } else {
        // Room for any finite double in fixed form: the largest has 309 digits, and the smallest
        // take some 326 characters.
        char buffer[512];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed);
        const std::string text(buffer, result.ptr);
        const std::size_t point = text.find('.');
        whole = text.substr(0, point);
        fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    }

    const auto kept = std::size_t(decimals);
    if (fraction.size() > kept) {
        // The first digit dropped decides alone, and a half goes away from zero because the sign
        // is set aside. For 2.675 to two decimals, the fraction "675" drops its 5 and "267"
        // becomes "268", shown as "2,68".
        const bool up = fraction[kept] >= '5';
        fraction.resize(kept);
        if (up) {
            std::string digits = whole + fraction;
            incrementDigits(digits);
            // Counted from the right, since the carry may add a digit: 9.996 to two decimals makes
            // "999" into "1000", split into "10" and "00".
            whole = digits.substr(0, digits.size() - kept);
            fraction = digits.substr(digits.size() - kept);
        }
    }
    fraction.resize(kept, '0');

    // Tested after rounding, so that -0.004 to two decimals shows as "0,00" without a minus.
    const bool zero = (whole + fraction).find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !zero) ? "-" : "";
    out += thousands ? grouped(whole) : whole;
    if (kept > 0)
        out += ',' + fraction;
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

QString ItalianFormat::formatMoney(double value)
{
    return formatNumber(value, 2, true);
}

// Rewrites the text with a decimal point and no separators, then lets from_chars convert it. A dot
// counts as a thousands separator whatever the size of the groups: "1.234,5" gives 1234.5 and
// "1.5" gives 15.
std::optional<double> ItalianFormat::parseNumber(QStringView text)
{
    text = text.trimmed();
    std::string plain;
    qsizetype pos = 0;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        // A plus sign is passed over but not copied, because from_chars does not accept one.
        if (text[pos] == u'-')
            plain += '-';
        ++pos;
    }
    bool anyDigit = false;
    bool inFraction = false;
    bool lastWasDigit = false;
    bool lastWasDot = false;
    for (; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        lastWasDot = false;
        if (isDigit(c)) {
            plain += char(c.unicode());
            anyDigit = true;
            lastWasDigit = true;
        } else if (c == u'.' && !inFraction && lastWasDigit) {
            lastWasDigit = false; // a thousands separator: dropped
            lastWasDot = true;
        } else if (c == u',' && !inFraction && (lastWasDigit || !anyDigit)) {
            // Reached also before any digit, so ",5" gives 0.5. A second comma, or a dot after
            // this one, refuses the text.
            plain += '.';
            inFraction = true;
            lastWasDigit = false;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a text without digits, such as "-" or ",", and one that ends in a separator, such as
    // "1.".
    if (!anyDigit || lastWasDot)
        return std::nullopt;
    double value = 0;
    // from_chars does not depend on the locale. A number too large for a double sets the error and
    // gives nothing.
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size())
        return std::nullopt;
    return value;
}

QString ItalianFormat::formatDate(const vm::DateTime &date)
{
    return date.toDateText();
}

std::optional<vm::DateTime> ItalianFormat::parseDate(QStringView text)
{
    text = text.trimmed();
    qsizetype pos = 0;
    const auto day = takeNumber(text, pos, 1, 2);
    // The length is tested before the character is read, and the same expression steps over the
    // slash.
    if (!day || pos >= text.size() || text[pos++] != u'/')
        return std::nullopt;
    const auto month = takeNumber(text, pos, 1, 2);
    if (!month || pos >= text.size() || text[pos++] != u'/')
        return std::nullopt;
    const auto year = takeNumber(text, pos, 4, 4);
    // The year needs exactly four digits and must end the text: "5/3/2024" passes, while
    // "05/03/24" or a time after the date does not. The date is checked before it is built.
    if (!year || pos != text.size() || !vm::DateTime::isValidDate(*year, *month, *day))
        return std::nullopt;
    return vm::DateTime::fromDate(*year, *month, *day);
}

QString ItalianFormat::monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return monthNames()[std::size_t(month - 1)];
}

// Needs the full name in any letter case, without blanks around it; 0 means no match.
int ItalianFormat::monthNumber(QStringView name)
{
    for (std::size_t i = 0; i < monthNames().size(); ++i) {
        if (name.compare(monthNames()[i], Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    }
    return 0;
}

// 1 is Monday and 7 Sunday; other numbers give a null text.
QString ItalianFormat::weekdayName(int dayOfWeek)
{
    if (dayOfWeek < 1 || dayOfWeek > 7)
        return {};
    return weekdayNames()[std::size_t(dayOfWeek - 1)];
}

QString ItalianFormat::weekdayName(const vm::DateTime &date)
{
    return weekdayName(date.dayOfWeek());
}

} // namespace vm::core
