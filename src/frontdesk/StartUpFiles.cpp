/*
 * Reads and writes the one-line start-up files through TextFile. Reading tries UTF-8, falls back
 * to the Windows code page, then strips the first line to its bare text.
 */
#include "frontdesk/StartUpFiles.h"

#include "core/Cp1252.h"
#include "core/Paths.h"
#include "core/TextFile.h"

#include <QStringDecoder>

namespace vm::frontdesk {

std::optional<QString> StartUpFiles::readLine(const QString &path)
{
    const std::optional<QByteArray> bytes = core::TextFile::readBytes(path);
    if (!bytes)
        return std::nullopt;
    // Stateless makes a sequence broken off at the end of the data an error too, so an old file
    // ending in an accented letter still reaches the fallback.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(*bytes);
    if (utf8.hasError())
        text = core::Cp1252::decode(*bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QString line = core::TextFile::splitLines(text).value(0);
    qsizetype start = 0;
    while (start < line.size() && (line.at(start) == u' ' || line.at(start) == u'\t'))
        ++start;
    line = line.mid(start);
    // The length test leaves a lone quote mark as it is, since that one character would match at
    // both ends.
    if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"'))
        line = line.mid(1, line.size() - 2);
    return line;
}

bool StartUpFiles::writeLine(const QString &path, const QString &text)
{
    return core::TextFile::writeLines(path, {text}, core::TextFile::Encoding::Utf8, core::TextFile::LineEnd::CrLf);
}

QString StartUpFiles::percorsoFile(const QString &programFolder)
{
    return core::Paths::join(programFolder, QString::fromLatin1(Percorso));
}

QString StartUpFiles::utenteFile(const QString &programFolder)
{
    return core::Paths::join(programFolder, QString::fromLatin1(Utente));
}

} // namespace vm::frontdesk
