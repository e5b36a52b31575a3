#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace vm::core {

// Windows-1252, the 8-bit code page of the files we exchange with outside parties (INI files,
// police and regional exports, switchboard copies).
class Cp1252
{
public:
    // A character outside Windows-1252 becomes its unaccented letter ("Ł" -> "L", "ź" -> "z"),
    // else "?"; one "?" per character, also for characters beyond the 16-bit range.
    static QByteArray encode(QStringView text);
    static QString decode(QByteArrayView bytes);

    // The byte that stands for the code point, when Windows-1252 has one.
    static std::optional<char> byteOf(char32_t codePoint);
    static char32_t codePointOf(unsigned char byte);
};

} // namespace vm::core
