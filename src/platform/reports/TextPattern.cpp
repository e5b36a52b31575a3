/*
 * Splits a template text into literal and placeholder segments, and turns database values into the
 * text that stands in for them. parse() scans the text once and hands what lies between braces to
 * placeholder(), which handles the "#" forms itself and leaves fields and parameters to
 * parseReference(). Faults in a placeholder throw while parsing, so formatValue() does not check
 * the format's name again.
 */
#include "reports/TextPattern.h"

#include "reports/ReportError.h"

#include <QLocale>

#include <cmath>

namespace vm::reports {

namespace {

[[noreturn]] void failPattern(const QString &what)
{
    throw ReportError(ReportError::TemplateError, what);
}

const QLocale &italian()
{
    // A fixed locale, built on first use, keeps the separators the same whatever the machine's
    // regional settings.
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    return locale;
}

} // namespace

TextPattern TextPattern::parse(const QString &text)
{
    TextPattern p;
    QString literal;
    int i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // Tested before the single brace, which would otherwise open a placeholder. The brace
        // joins the running literal: "a{{b}" gives one segment, "a{b}", because a "}" outside a
        // placeholder is ordinary text.
        if (c == u'{' && i + 1 < text.size() && text[i + 1] == u'{') {
            literal += u'{';
            i += 2;
            continue;
        }
        if (c != u'{') {
            literal += c;
            ++i;
            continue;
        }
        const int close = text.indexOf(u'}', i + 1);
        if (close < 0)
            failPattern(QStringLiteral("Segnaposto non chiuso in \"%1\"").arg(text));
        // The pending literal goes in first, so that segments keep the order of the text; an empty
        // one is not stored.
        if (!literal.isEmpty()) {
            p.m_segments.push_back({Segment::Kind::Literal, literal, {}, {}});
            literal.clear();
        }
        p.m_segments.push_back(placeholder(text.mid(i + 1, close - i - 1).trimmed()));
        i = close + 1;
    }
    if (!literal.isEmpty())
        p.m_segments.push_back({Segment::Kind::Literal, literal, {}, {}});
    return p;
}

TextPattern::Segment TextPattern::placeholder(const QString &inner)
{
    Segment s;
    if (inner.startsWith(u'#')) {
        QString name = inner.mid(1).trimmed();
        const int blank = name.indexOf(u' ');
        // The sum is recognised before the name is lowercased below, so its field keeps the case
        // it was written in. Without a blank after it, "#sum" ends as an unknown placeholder.
        if (blank > 0 && name.left(blank).compare(u"sum", Qt::CaseInsensitive) == 0) {
            // {#sum Tabella.Campo|format}
            const QString rest = name.mid(blank + 1).trimmed();
            const int bar = rest.indexOf(u'|');
            s = parseReference(bar < 0 ? rest : rest.left(bar).trimmed());
            if (s.kind != Segment::Kind::Field)
                failPattern(QStringLiteral("Si somma un campo: {#sum Tabella.Campo} invece di {%1}").arg(inner));
            // parseReference() fills in the field; only the kind changes, so fields() can read
            // both alike.
            s.kind = Segment::Kind::Sum;
            if (bar >= 0) {
                s.format = rest.mid(bar + 1).trimmed().toLower();
                if (s.format != u"money" && s.format != u"int")
                    failPattern(QStringLiteral("Formato sconosciuto in {%1}").arg(inner));
            }
            return s;
        }
        name = name.toLower();
        if (name == u"page")
            s.kind = Segment::Kind::PageNumber;
        else if (name == u"pages")
            s.kind = Segment::Kind::PageCount;
        else if (name == u"date")
            s.kind = Segment::Kind::PrintDate;
        else if (name == u"time")
            s.kind = Segment::Kind::PrintTime;
        else if (name == u"count")
            s.kind = Segment::Kind::Count;
        else
            failPattern(QStringLiteral("Segnaposto sconosciuto {%1}").arg(inner));
        return s;
    }
    const int bar = inner.indexOf(u'|');
    const QString ref = bar < 0 ? inner : inner.left(bar).trimmed();
    s = parseReference(ref);
    if (bar >= 0) {
        s.format = inner.mid(bar + 1).trimmed().toLower();
        static const QStringList formats = {QStringLiteral("money"), QStringLiteral("int"),
                                            QStringLiteral("date"), QStringLiteral("time")};
        // A parameter takes no format, and a bar with nothing after it is a fault too, as the
        // empty name is not in the list.
        if (s.kind != Segment::Kind::Field || !formats.contains(s.format))
            failPattern(QStringLiteral("Formato sconosciuto in {%1}").arg(inner));
    }
    return s;
}

TextPattern::Segment TextPattern::parseReference(const QString &text)
{
    Segment s;
    const QString ref = text.trimmed();
    if (ref.startsWith(u'?') && ref.size() > 1) {
        s.kind = Segment::Kind::Parameter;
        s.text = ref.mid(1).trimmed();
        return s;
    }
    // The first dot divides the reference, so "A.B.C" gives "A" and "B.C". A dot at either end is
    // refused, and so is a lone "?", which has no dot.
    const int dot = ref.indexOf(u'.');
    if (dot <= 0 || dot == ref.size() - 1)
        failPattern(QStringLiteral("Riferimento non valido \"%1\": atteso Tabella.Campo o ?Parametro").arg(text));
    s.kind = Segment::Kind::Field;
    s.field = {ref.left(dot).trimmed(), ref.mid(dot + 1).trimmed()};
    return s;
}

QString TextPattern::formatValue(const db::Value &value, const QString &format)
{
    using K = db::Value::Kind;
    // Null comes first, so it prints as nothing under every format instead of as a zero or a date.
    if (value.isNull())
        return QString();
    if (format == u"money")
        return italian().toString(value.toDouble(), 'f', 2);
    // Rounds halves away from zero and puts in no thousands separator: 12345.5 gives "12346",
    // where "money" gives "12.345,50".
    if (format == u"int")
        return QString::number(std::llround(value.toDouble()));
    if (format == u"date")
        return value.toDate().toDateText();
    if (format == u"time")
        return value.toDate().toTimeText(false);
    // Reached with an empty format, or with a name not matched above; the comparisons are
    // case-sensitive, so names must come in lowercase, as placeholder() stores them.
    switch (value.kind()) {
    case K::Integer: return QString::number(value.toLong());
    case K::Double: return italian().toString(value.toDouble(), 'f', 2);
    case K::Date: return value.toDate().toText();
    case K::Binary: return QString();
    default: return value.toString();
    }
}

// Keeps the order of the text and repeats a field that is used twice.
QList<FieldRef> TextPattern::fields() const
{
    QList<FieldRef> result;
    for (const Segment &s : m_segments) {
        if (s.kind == Segment::Kind::Field || s.kind == Segment::Kind::Sum)
            result.append(s.field);
    }
    return result;
}

// Also true for a pattern without segments.
bool TextPattern::isLiteral() const
{
    for (const Segment &s : m_segments) {
        if (s.kind != Segment::Kind::Literal)
            return false;
    }
    return true;
}

} // namespace vm::reports
