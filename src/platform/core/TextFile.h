#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vm::core {

// Whole-file text reading and writing: Windows-1252 for files that leave the program, UTF-8 for
// the program's own files. A write replaces the file in one step (never half written).
class TextFile
{
public:
    enum class Encoding { Windows1252, Utf8 };
    enum class LineEnd { CrLf, Lf };

    static bool write(const QString &path, const QString &text, Encoding encoding = Encoding::Windows1252);
    // Each line is followed by its line end, the last one included.
    static bool writeLines(const QString &path, const QStringList &lines,
                           Encoding encoding = Encoding::Windows1252, LineEnd end = LineEnd::CrLf);
    static bool append(const QString &path, const QString &text, Encoding encoding = Encoding::Windows1252);

    // Nothing when the file is missing or unreadable.
    static std::optional<QString> read(const QString &path, Encoding encoding = Encoding::Windows1252);
    // Lines split at CR LF, LF or CR; a final line end gives no empty last line.
    static std::optional<QStringList> readLines(const QString &path, Encoding encoding = Encoding::Windows1252);

    static QString joinLines(const QStringList &lines, LineEnd end);
    static QStringList splitLines(const QString &text);

    static bool writeBytes(const QString &path, const QByteArray &bytes);
    static std::optional<QByteArray> readBytes(const QString &path);
};

} // namespace vm::core
