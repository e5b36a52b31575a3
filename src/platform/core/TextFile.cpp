/*
 * Reads and writes whole files as bytes, text or lines, in UTF-8 or Windows-1252. The line
 * functions build on the text functions, and these on the byte functions, so a failed open travels
 * up as false or nullopt. Full writes replace the file, while append extends it in place.
 */
#include "core/TextFile.h"

#include "core/Cp1252.h"

#include <QFile>
#include <QSaveFile>

namespace vm::core {

namespace {

QByteArray encoded(const QString &text, TextFile::Encoding encoding)
{
    return encoding == TextFile::Encoding::Utf8 ? text.toUtf8() : Cp1252::encode(text);
}

QString decoded(const QByteArray &bytes, TextFile::Encoding encoding)
{
    if (encoding == TextFile::Encoding::Windows1252)
        return Cp1252::decode(bytes);
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) // a byte order mark written by another editor
        text.remove(0, 1);
    return text;
}

} // namespace

bool TextFile::writeBytes(const QString &path, const QByteArray &bytes)
{
    // The data goes to a temporary file that takes the target's place only in commit, so a failed
    // write leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<QByteArray> TextFile::readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // An empty file gives an empty array, which differs from the nullopt of a failed open.
    return file.readAll();
}

bool TextFile::write(const QString &path, const QString &text, Encoding encoding)
{
    return writeBytes(path, encoded(text, encoding));
}

bool TextFile::writeLines(const QString &path, const QStringList &lines, Encoding encoding, LineEnd end)
{
    return write(path, joinLines(lines, end), encoding);
}

bool TextFile::append(const QString &path, const QString &text, Encoding encoding)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray bytes = encoded(text, encoding);
    // Flushing here brings a late write error into the result instead of losing it when the file
    // closes.
    return file.write(bytes) == bytes.size() && file.flush();
}

std::optional<QString> TextFile::read(const QString &path, Encoding encoding)
{
    const auto bytes = readBytes(path);
    if (!bytes)
        return std::nullopt;
    return decoded(*bytes, encoding);
}

std::optional<QStringList> TextFile::readLines(const QString &path, Encoding encoding)
{
    const auto text = read(path, encoding);
    if (!text)
        return std::nullopt;
    return splitLines(*text);
}

// The last line gets an ending too: "a" and "b" give "a\nb\n", and an empty list gives empty text.
QString TextFile::joinLines(const QStringList &lines, LineEnd end)
{
    const QString eol = end == LineEnd::CrLf ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += eol;
    }
    return text;
}

QStringList TextFile::splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR followed by LF is one ending, so "a\r\nb\rc" gives a, b, c.
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    // Only text after the last ending adds a line: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty one.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

} // namespace vm::core
