#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vm::core {

// INI files as the Windows profile functions treat them: Windows-1252 text, CR LF line ends,
// section and key names matched without regard to case. Writing one key touches only that
// key's line; every other byte of the file stays as it was.
class IniFile
{
public:
    // Replaces the key's value, or adds the key at the end of its section, or adds the section
    // at the end of the file, or creates the file. Line breaks in the value become blanks, so a
    // value can never add keys or sections. False when the section or key name is unusable, the
    // folder is missing or the file cannot be written.
    static bool writeString(const QString &path, QStringView section, QStringView key, QStringView value);

    // The value after the first "=", without surrounding blanks and one pair of enclosing quotes;
    // the default when the file, the section or the key is missing.
    static QString readString(const QString &path, QStringView section, QStringView key,
                              const QString &defaultValue = {});

    // The same two operations on the file's bytes, for callers that hold the file themselves.
    static QByteArray withString(const QByteArray &content, QStringView section, QStringView key,
                                 QStringView value);
    static QString stringIn(const QByteArray &content, QStringView section, QStringView key,
                            const QString &defaultValue = {});
};

} // namespace vm::core
