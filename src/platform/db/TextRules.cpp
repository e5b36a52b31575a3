#include "db/TextRules.h"

#include <QChar>
#include <QVarLengthArray>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace vm::db::TextRules {

namespace {

char32_t folded(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    return QChar::toCaseFolded(c);
}

// The letter under its accents: "à" -> "a", "Ç" -> "c" (after folding).
char32_t baseLetter(char32_t c)
{
    if (c < 0xC0)
        return c;
    const QString decomposition = QChar::decomposition(c);
    if (decomposition.isEmpty() || QChar::decompositionTag(c) != QChar::Canonical)
        return c;
    return baseLetter(decomposition.at(0).unicode());
}

using Codes = QVarLengthArray<char32_t, 64>;

void decode(const char *s, int n, Codes &out)
{
    const QString text = QString::fromUtf8(s, n);
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t c = it->unicode();
        if (it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate()) {
            c = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        out.append(folded(c));
    }
}

int compareSlow(const char *a, int na, const char *b, int nb)
{
    Codes ca;
    Codes cb;
    decode(a, na, ca);
    decode(b, nb, cb);
    const qsizetype n = std::min(ca.size(), cb.size());
    // First the letters without accents, then the accents decide.
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t x = baseLetter(ca[i]);
        const char32_t y = baseLetter(cb[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (ca.size() != cb.size())
        return ca.size() < cb.size() ? -1 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        if (ca[i] != cb[i])
            return ca[i] < cb[i] ? -1 : 1;
    }
    return 0;
}

// Two texts compared unit by unit while both hold ASCII alone, trailing blanks aside (`C` a byte of
// UTF-8 or a unit of UTF-16: below 0x80 both are the letter itself); `slow`, given the lengths
// without the trailing blanks, orders any pair that holds another letter.
template <typename C, typename Slow>
int compareAscii(const C *a, qsizetype na, const C *b, qsizetype nb, Slow &&slow)
{
    const auto unit = [](C c) { return std::uint32_t(static_cast<std::make_unsigned_t<C>>(c)); };
    while (na > 0 && a[na - 1] == C(' '))
        --na;
    while (nb > 0 && b[nb - 1] == C(' '))
        --nb;
    const qsizetype n = std::min(na, nb);
    for (qsizetype i = 0; i < n; ++i) {
        const std::uint32_t x = unit(a[i]);
        const std::uint32_t y = unit(b[i]);
        if ((x | y) >= 0x80)
            return slow(na, nb);
        // ASCII letters fold by themselves, whatever the locale the program runs in: the order
        // of the archive's indexes must not follow it.
        const std::uint32_t fx = x >= 'A' && x <= 'Z' ? x + ('a' - 'A') : x;
        const std::uint32_t fy = y >= 'A' && y <= 'Z' ? y + ('a' - 'A') : y;
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    if (na == nb)
        return 0;
    // The longer one may still hold letters outside ASCII, which only the slow path orders.
    const C *rest = na > nb ? a + n : b + n;
    for (qsizetype i = 0; i < std::abs(na - nb); ++i)
        if (unit(rest[i]) >= 0x80)
            return slow(na, nb);
    return na < nb ? -1 : 1;
}

} // namespace

int compare(const char *a, int na, const char *b, int nb)
{
    return compareAscii(a, na, b, nb, [&](qsizetype ta, qsizetype tb) { return compareSlow(a, int(ta), b, int(tb)); });
}

QString key(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        const char32_t f = folded(c);
        if (QChar::requiresSurrogates(f)) {
            out.append(QChar(QChar::highSurrogate(f)));
            out.append(QChar(QChar::lowSurrogate(f)));
        } else {
            out.append(QChar(char16_t(f)));
        }
    }
    return out;
}

int compare(const QString &a, const QString &b)
{
    // Texts of ASCII letters compared as they stand, as their UTF-8 would be byte for byte; any
    // other letter sends both to the comparison of their UTF-8.
    return compareAscii(reinterpret_cast<const char16_t *>(a.constData()), a.size(), reinterpret_cast<const char16_t *>(b.constData()),
                        b.size(), [&](qsizetype, qsizetype) {
                            const QByteArray x = a.toUtf8();
                            const QByteArray y = b.toUtf8();
                            return compare(x.constData(), int(x.size()), y.constData(), int(y.size()));
                        });
}

namespace {

// A character as the matcher compares it: letter case aside. ASCII folds by itself.
char16_t folded(char16_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
    return QChar(c).toCaseFolded().unicode();
}

// Iterative matcher with backtracking to the last %, over characters of any width.
template <typename Char>
bool likeOf(const Char *pattern, qsizetype patternSize, const Char *text, qsizetype textSize, std::optional<char16_t> escape)
{
    qsizetype p = 0;
    qsizetype t = 0;
    qsizetype starP = -1;
    qsizetype starT = 0;
    const auto same = [](Char x, Char y) { return x == y || folded(char16_t(x)) == folded(char16_t(y)); };
    while (t < textSize) {
        if (p < patternSize) {
            const char16_t pc = char16_t(pattern[p]);
            if (escape && pc == *escape && p + 1 < patternSize) {
                if (same(pattern[p + 1], text[t])) {
                    p += 2;
                    ++t;
                    continue;
                }
            } else if (pc == u'%') {
                starP = p++;
                starT = t;
                continue;
            } else if (pc == u'_' || same(pattern[p], text[t])) {
                ++p;
                ++t;
                continue;
            }
        }
        if (starP < 0)
            return false;
        p = starP + 1;
        t = ++starT;
    }
    while (p < patternSize && char16_t(pattern[p]) == u'%')
        ++p;
    return p == patternSize;
}

bool isAscii(const char *bytes, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

bool likeMatch(const QString &pattern, const QString &text, QChar escape)
{
    return likeOf(pattern.utf16(), pattern.size(), text.utf16(), text.size(),
                  escape.isNull() ? std::nullopt : std::optional<char16_t>(escape.unicode()));
}

bool likeMatchUtf8(const char *pattern, qsizetype patternBytes, const char *text, qsizetype textBytes, QChar escape)
{
    // Texts of ASCII alone, the most of an archive's, are matched as they are: a byte a character.
    if (isAscii(pattern, patternBytes) && isAscii(text, textBytes) && escape.unicode() < 0x80)
        return likeOf(pattern, patternBytes, text, textBytes, escape.isNull() ? std::nullopt : std::optional<char16_t>(escape.unicode()));
    return likeMatch(QString::fromUtf8(pattern, patternBytes), QString::fromUtf8(text, textBytes), escape);
}

double val(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            compact.append(c);
    }
    qsizetype i = 0;
    QString number;
    if (i < compact.size() && (compact[i] == u'-' || compact[i] == u'+'))
        number.append(compact[i++]);
    bool digits = false;
    while (i < compact.size() && compact[i].isDigit() && compact[i].unicode() < 128) {
        number.append(compact[i++]);
        digits = true;
    }
    if (i < compact.size() && compact[i] == u'.') {
        number.append(compact[i++]);
        while (i < compact.size() && compact[i].isDigit() && compact[i].unicode() < 128) {
            number.append(compact[i++]);
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < compact.size() && (compact[i] == u'e' || compact[i] == u'E' || compact[i] == u'd' || compact[i] == u'D')) {
        QString exponent = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < compact.size() && (compact[j] == u'-' || compact[j] == u'+'))
            exponent.append(compact[j++]);
        bool expDigits = false;
        while (j < compact.size() && compact[j].isDigit() && compact[j].unicode() < 128) {
            exponent.append(compact[j++]);
            expDigits = true;
        }
        if (expDigits)
            number.append(exponent);
    }
    return number.toDouble();
}

double numberOfText(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    while (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        negative = negative != (t[i] == u'-');
        ++i;
    }
    QString digits;
    bool comma = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
        else if (c == u'.' && !comma)
            continue; // thousands
        else if (c == u',' && !comma) {
            comma = true;
            digits.append(u'.');
        } else
            break;
    }
    const double v = digits.toDouble();
    return negative ? -v : v;
}

std::optional<long long> exactCents(double value)
{
    if (!(std::abs(value) < 1e13))
        return std::nullopt;
    const long long cents = std::llround(value * 100);
    if (double(cents) / 100 != value)
        return std::nullopt;
    return cents;
}

QString textOfNumber(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // Whole numbers and amounts in cents, the most common, written from their digits: the same
    // text as the fifteen significant digits below give them.
    if (const auto cents = exactCents(value)) {
        QString s = QString::number(*cents / 100);
        if (*cents < 0 && *cents > -100)
            s.prepend(u'-');
        if (const long long part = std::llabs(*cents % 100)) {
            s.append(u',');
            s.append(QChar(char16_t(u'0' + part / 10)));
            if (part % 10)
                s.append(QChar(char16_t(u'0' + part % 10)));
        }
        return s;
    }
    QString s = QString::number(value, 'g', 15);
    if (s.contains(u'e')) {
        // 1e+20 -> 1E+20, as the old run time wrote large numbers.
        s.replace(u'e', u'E');
    }
    s.replace(u'.', u',');
    return s;
}

bool boolOfText(const QString &text)
{
    const QString t = text.trimmed().toUpper();
    if (t == u"VERO" || t == u"TRUE" || t == u"SI" || t == u"-1")
        return true;
    return numberOfText(t) != 0;
}

} // namespace vm::db::TextRules
