#include "core/Cp1252.h"

#include <QChar>
#include <QList>

#include <array>
#include <utility>

namespace vm::core {

namespace {

// 0x80..0x9F. The five bytes that Windows-1252 leaves unassigned map to the C1 control of the
// same number, as Windows converts them, so that they survive a round trip.
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Letters and signs that have no Unicode decomposition but an obvious plain form.
constexpr std::array<std::pair<char32_t, char>, 15> kPlainForms = {{
    {0x0110, 'D'}, {0x0111, 'd'}, {0x0126, 'H'}, {0x0127, 'h'}, {0x0131, 'i'},
    {0x0141, 'L'}, {0x0142, 'l'}, {0x0166, 'T'}, {0x0167, 't'}, {0x0180, 'b'},
    {0x2010, '-'}, {0x2011, '-'}, {0x2012, '-'}, {0x2212, '-'}, {0x2044, '/'},
}};

std::optional<char> plainForm(char32_t cp)
{
    for (const auto &[from, to] : kPlainForms) {
        if (from == cp)
            return to;
    }
    return std::nullopt;
}

std::optional<char> byteOrPlain(char32_t cp)
{
    if (const auto b = Cp1252::byteOf(cp))
        return b;
    return plainForm(cp);
}

// The compatibility decomposition without its combining marks ("ź" -> "z", "ﬁ" -> "fi");
// "?" when nothing, or something still outside the code page, remains.
QByteArray fallback(char32_t cp)
{
    if (const auto plain = plainForm(cp))
        return QByteArray(1, *plain);
    const QString decomposed = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
    QByteArray out;
    for (const char32_t part : decomposed.toUcs4()) {
        if (QChar::isMark(part))
            continue;
        const auto b = byteOrPlain(part);
        if (!b || part == cp)
            return QByteArrayLiteral("?");
        out.append(*b);
    }
    return out.isEmpty() ? QByteArrayLiteral("?") : out;
}

} // namespace

std::optional<char> Cp1252::byteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return char(codePoint);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] == codePoint)
            return char(0x80 + i);
    }
    return std::nullopt;
}

char32_t Cp1252::codePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighTable[byte - 0x80];
    return byte;
}

QByteArray Cp1252::encode(QStringView text)
{
    // Composed first, so that "e" followed by a combining acute is the one letter "é".
    const QString composed = text.toString().normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(composed.size());
    for (const char32_t cp : composed.toUcs4()) {
        if (const auto b = byteOf(cp))
            out.append(*b);
        else
            out.append(fallback(cp));
    }
    return out;
}

QString Cp1252::decode(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char c : bytes)
        out.append(QChar(char16_t(codePointOf(static_cast<unsigned char>(c)))));
    return out;
}

} // namespace vm::core
