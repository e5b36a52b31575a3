/*
 * Reads or changes one value in an INI file held as bytes. Both ways cut the content into lines,
 * find the section's span and then look for the key inside that span; the calls that take a path
 * wrap those that take bytes. A change edits the list of lines, and joined() rebuilds the file
 * from each line's text and its own line end, so untouched lines are never decoded and encoded
 * again.
 */
#include "core/IniFile.h"

#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QFileInfo>

#include <optional>
#include <vector>

namespace vm::core {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

// One line of the file: its bytes without the line end, and the line end as found ("" on a
// last line without one).
struct Line
{
    QByteArray text;
    QByteArray end;
};

// Loses no byte: joining the lines gives the content back. A line end at the close of the file
// adds no empty line after it, and empty content gives no lines.
std::vector<Line> splitLines(const QByteArray &content)
{
    std::vector<Line> lines;
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype lf = content.indexOf('\n', start);
        if (lf < 0) {
            lines.push_back({content.mid(start), {}});
            break;
        }
        // The first test keeps the look back inside this line: for an empty line at the start of
        // the file, lf - 1 would be -1.
        const bool cr = lf > start && content.at(lf - 1) == '\r';
        const qsizetype textEnd = cr ? lf - 1 : lf;
        // For "a=1\r\n", lf is 4 and textEnd 3, so the text is "a=1" and the end is both bytes
        // "\r\n".
        lines.push_back({content.mid(start, textEnd - start), content.mid(textEnd, lf + 1 - textEnd)});
        start = lf + 1;
    }
    return lines;
}

bool sameName(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The name of a section header line "[name]", if the line is one.
std::optional<QString> sectionName(const QByteArray &bytes)
{
    const QString text = Cp1252::decode(bytes).trimmed();
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    // Blanks inside the brackets and text after them do not count: "[ Main ] x" gives "Main".
    return text.mid(1, close - 1).trimmed();
}

struct KeyLine
{
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QByteArray &bytes)
{
    const QString text = Cp1252::decode(bytes);
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return std::nullopt;
    // Only the first "=" divides the line: "a = b=c" gives the key "a" and the value " b=c", whose
    // blanks are left for unquoted() to trim.
    return KeyLine{text.left(eq).trimmed(), text.mid(eq + 1)};
}

// Where a section lies: its header line and the first line after it (the next header or the end).
struct SectionSpan
{
    std::size_t header;
    std::size_t end;
};

std::optional<SectionSpan> findSection(const std::vector<Line> &lines, QStringView section)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i].text);
        if (!name || !sameName(*name, section))
            continue;
        std::size_t end = i + 1;
        while (end < lines.size() && !sectionName(lines[end].text))
            ++end;
        return SectionSpan{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> findKey(const std::vector<Line> &lines, const SectionSpan &span, QStringView key)
{
    for (std::size_t i = span.header + 1; i < span.end; ++i) {
        const auto line = keyLine(lines[i].text);
        if (line && sameName(line->key, key))
            return i;
    }
    return std::nullopt;
}

QString unquoted(const QString &raw)
{
    QString value = raw.trimmed();
    // Two characters at least, so a lone quote is not taken for a pair. Blanks inside the quotes
    // stay, since the trimming came before.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

QByteArray joined(const std::vector<Line> &lines)
{
    QByteArray out;
    for (const Line &line : lines) {
        out += line.text;
        out += line.end;
    }
    return out;
}

// Refuses names that would read back differently: a "]" ends a section name early, a "=" ends a
// key early, a key starting with "[" can pass for a header, and a line break would start another
// line.
bool usableNames(QStringView section, QStringView key)
{
    const auto hasBreak = [](QStringView s) { return s.contains(u'\r') || s.contains(u'\n'); };
    return !section.trimmed().isEmpty() && !key.trimmed().isEmpty() && !hasBreak(section)
        && !hasBreak(key) && !section.contains(u']') && !key.contains(u'=')
        && !key.trimmed().startsWith(u'[');
}

QString singleLine(QStringView value)
{
    QString text = value.toString();
    // CR and LF are replaced one by one, so a CR LF pair becomes two blanks.
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

} // namespace

QByteArray IniFile::withString(const QByteArray &content, QStringView section, QStringView key,
                               QStringView value)
{
    // The content comes back unchanged here, which a caller cannot tell from success; writeString
    // makes the same test first so that it can return false.
    if (!usableNames(section, key))
        return content;
    std::vector<Line> lines = splitLines(content);
    const QString cleanValue = singleLine(value);
    const auto span = findSection(lines, section);

    if (!span) {
        // A new section goes at the end, after a blank line when the file has text.
        if (!lines.empty() && lines.back().end.isEmpty())
            lines.back().end = kCrLf;
        // The last line has its line end by now; without it the new header would run on from that
        // line's text.
        if (!lines.empty() && !lines.back().text.trimmed().isEmpty())
            lines.push_back({{}, kCrLf});
        lines.push_back({Cp1252::encode(QString(u'[' + section.trimmed().toString() + u']')), kCrLf});
        lines.push_back({Cp1252::encode(QString(key.trimmed().toString() + u'=' + cleanValue)), kCrLf});
        return joined(lines);
    }

    if (const auto at = findKey(lines, *span, key)) {
        // The key keeps the spelling it has in the file; only its value changes.
        const QString fileKey = keyLine(lines[*at].text)->key;
        lines[*at] = {Cp1252::encode(QString(fileKey + u'=' + cleanValue)), kCrLf};
        return joined(lines);
    }

    // A new key follows the last non-blank line of its section, before any blank separator.
    std::size_t last = span->header;
    for (std::size_t i = span->header + 1; i < span->end; ++i) {
        if (!lines[i].text.trimmed().isEmpty())
            last = i;
    }
    if (lines[last].end.isEmpty())
        lines[last].end = kCrLf;
    lines.insert(lines.begin() + std::ptrdiff_t(last + 1),
                 Line{Cp1252::encode(QString(key.trimmed().toString() + u'=' + cleanValue)), kCrLf});
    return joined(lines);
}

QString IniFile::stringIn(const QByteArray &content, QStringView section, QStringView key,
                          const QString &defaultValue)
{
    const std::vector<Line> lines = splitLines(content);
    const auto span = findSection(lines, section);
    if (!span)
        return defaultValue;
    const auto at = findKey(lines, *span, key);
    if (!at)
        return defaultValue;
    // findKey returns only lines that hold a "=", so keyLine has a value here.
    return unquoted(keyLine(lines[*at].text)->value);
}

bool IniFile::writeString(const QString &path, QStringView section, QStringView key, QStringView value)
{
    if (!usableNames(section, key))
        return false;
    QByteArray content;
    // A missing file counts as empty and is created. One that exists but cannot be read stops the
    // write, which would otherwise replace all its content with this one key.
    if (QFileInfo::exists(path)) {
        const auto bytes = TextFile::readBytes(path);
        if (!bytes)
            return false;
        content = *bytes;
    }
    return TextFile::writeBytes(path, withString(content, section, key, value));
}

QString IniFile::readString(const QString &path, QStringView section, QStringView key,
                            const QString &defaultValue)
{
    const auto bytes = TextFile::readBytes(path);
    if (!bytes)
        return defaultValue;
    return stringIn(*bytes, section, key, defaultValue);
}

} // namespace vm::core
