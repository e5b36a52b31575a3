/*
 * Parses a template's text line by line into a ReportTemplate, and throws ReportError at the first
 * thing it cannot accept. read() drives it: a bracketed line picks the target, then
 * readReportKey() takes the key lines and readBandLine() turns band lines into elements through
 * attributes() and element(). One reader object holds the template being built and the line count
 * that fail() puts in its messages. [report] must come first, since elements copy its fonts and
 * group sections look up its groups. After the last line the row order is completed and missing
 * band heights are worked out.
 */
#include "reports/TemplateReader.h"

#include "reports/ReportError.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace vm::reports {

namespace {

// The keys are lower case and the page value is lowered before the lookup, so A4 and a4 are the
// same.
const QHash<QString, QPageSize::PageSizeId> &paperNames()
{
    static const QHash<QString, QPageSize::PageSizeId> names = {
        {QStringLiteral("a3"), QPageSize::A3},       {QStringLiteral("a4"), QPageSize::A4},
        {QStringLiteral("a5"), QPageSize::A5},       {QStringLiteral("letter"), QPageSize::Letter},
        {QStringLiteral("legal"), QPageSize::Legal},
    };
    return names;
}

} // namespace

ReportTemplate TemplateReader::readFile(const QString &path)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(ReportError::TemplateError,
                          QStringLiteral("Impossibile leggere il modello di stampa %1.").arg(path));
    // The bare file name, without its folder, becomes the template's name and the one shown in
    // parse errors.
    return read(QString::fromUtf8(file.readAll()), name);
}

ReportTemplate TemplateReader::read(const QString &text, const QString &name)
{
    TemplateReader r(name);
    r.m_template.name = name;
    bool sawReport = false;
    bool inReport = false;
    TemplateBand *band = nullptr;
    const QStringList lines = text.split(u'\n');
    for (const QString &raw : lines) {
        // Counted before blank and comment lines are skipped, so that they too count in the number
        // an error gives.
        ++r.m_line;
        // Trimming also removes the carriage return that CR LF line ends leave behind.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                r.fail(QStringLiteral("sezione non chiusa"));
            // Lowered for matching the section words. A group section's field is cut again from
            // the line itself further down, so that a message shows it as it was written.
            const QString section = line.mid(1, line.size() - 2).trimmed().toLower();
            inReport = section == u"report";
            // Cleared at each section: band may point into the groups, and a group key in a
            // reopened [report] can move that vector's storage.
            band = nullptr;
            if (inReport) {
                sawReport = true;
                continue;
            }
            if (!sawReport)
                r.fail(QStringLiteral("la sezione [report] deve venire per prima"));
            // The first blank parts a group section's word from its field: in "groupheader A.b" it
            // is at 11, and the field starts at 12. The other sections must have no blank.
            const int blank = section.indexOf(u' ');
            const QString word = blank < 0 ? section : section.left(blank);
            if (word == u"reportheader" && blank < 0)
                band = &r.m_template.reportHeader;
            else if (word == u"pageheader" && blank < 0)
                band = &r.m_template.pageHeader;
            else if (word == u"detail" && blank < 0)
                band = &r.m_template.detail;
            else if (word == u"pagefooter" && blank < 0)
                band = &r.m_template.pageFooter;
            else if (word == u"reportfooter" && blank < 0)
                band = &r.m_template.reportFooter;
            else if ((word == u"groupheader" || word == u"groupfooter") && blank > 0)
                band = r.groupBand(line.mid(1, line.size() - 2).trimmed().mid(blank + 1).trimmed(), word == u"groupheader");
            else
                r.fail(QStringLiteral("sezione sconosciuta [%1]").arg(section));
            // A second section for the same band is refused, not merged. The flag is set on
            // opening, so a section without lines still makes its band present.
            if (band->present)
                r.fail(QStringLiteral("sezione ripetuta [%1]").arg(section));
            band->present = true;
            continue;
        }
        if (inReport) {
            // The first equals sign splits the line, so the value may hold more of them, as the
            // conditions of a join do. At 0 the key would be empty.
            const int eq = line.indexOf(u'=');
            if (eq <= 0)
                r.fail(QStringLiteral("attesa una riga chiave = valore"));
            r.readReportKey(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
        } else if (band) {
            r.readBandLine(*band, line);
        } else {
            r.fail(QStringLiteral("riga fuori da ogni sezione"));
        }
    }
    if (!sawReport)
        r.fail(QStringLiteral("manca la sezione [report]"));
    ReportTemplate &t = r.m_template;
    // Bare order names get their table after the last line, so order may be written before source.
    for (DataSource::Order &o : t.source.order) {
        if (o.field.table.isEmpty())
            o.field.table = t.source.table;
    }
    // Must follow the loop above: a group is matched to an order by table and field, and a bare
    // name would not match yet.
    r.orderByGroups();
    for (TemplateBand *b : {&t.reportHeader, &t.pageHeader, &t.detail, &t.pageFooter, &t.reportFooter})
        r.finishBand(*b);
    for (TemplateGroup &g : t.groups) {
        r.finishBand(g.header);
        r.finishBand(g.footer);
    }
    return t;
}

void TemplateReader::fail(const QString &what) const
{
    throw ReportError(ReportError::TemplateError,
                      QStringLiteral("Modello di stampa %1, riga %2: %3").arg(m_name).arg(m_line).arg(what));
}

// Stores one [report] line; the key arrives in lower case and the value trimmed. Repeated join,
// order and group lines add to their lists, and a repeated font or fixedfont line changes the font
// set so far. For the other keys the last line wins.
void TemplateReader::readReportKey(const QString &key, const QString &value)
{
    ReportTemplate &t = m_template;
    if (key == u"source") {
        t.source.table = value;
    } else if (key == u"join") {
        // join = Testate on Righe.NroDoc = Testate.NroDoc and Righe.DataDoc = Testate.DataDoc
        static const QRegularExpression on(QStringLiteral("\\s+on\\s+"), QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression andWord(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption);
        // Both words need blanks around them to split the text, so a name that merely contains the
        // letters, such as Condizioni, stays whole.
        const QStringList parts = value.split(on);
        if (parts.size() != 2)
            fail(QStringLiteral("join nella forma \"Tabella on A.Campo = B.Campo and ...\""));
        DataSource::Join join;
        join.table = parts[0].trimmed();
        // A condition has exactly one equals sign. field() trims each side and demands a table, so
        // a bare name is refused here, unlike in order and group.
        for (const QString &pair : parts[1].split(andWord)) {
            const QStringList sides = pair.split(u'=');
            if (sides.size() != 2)
                fail(QStringLiteral("condizione di join non valida \"%1\"").arg(pair));
            join.on.emplace_back(field(sides[0]), field(sides[1]));
        }
        t.source.joins.push_back(join);
    } else if (key == u"order") {
        for (const QString &item : value.split(u',', Qt::SkipEmptyParts)) {
            // Runs of blanks shrink to one first, so "A.b   desc" gives the words A.b and desc. A
            // second word that is neither asc nor desc stays in the list and fails the size test
            // below.
            QStringList words = item.simplified().split(u' ');
            DataSource::Order o;
            if (words.size() == 2 && (words[1].compare(u"desc", Qt::CaseInsensitive) == 0
                                      || words[1].compare(u"asc", Qt::CaseInsensitive) == 0)) {
                o.descending = words[1].compare(u"desc", Qt::CaseInsensitive) == 0;
                words.removeLast();
            }
            if (words.size() != 1)
                fail(QStringLiteral("ordine non valido \"%1\"").arg(item));
            // A bare name keeps an empty table until read() has gone through the lines.
            o.field = words[0].contains(u'.') ? field(words[0]) : FieldRef{QString(), words[0]};
            t.source.order.push_back(o);
        }
    } else if (key == u"group") {
        // group = Tabella.Campo, once per group, the outermost first
        const FieldRef f = value.contains(u'.') ? field(value) : FieldRef{t.source.table, value.trimmed()};
        // A bare group name needs source on an earlier line, because the group sections look
        // groups up while the text is still being read. The blank test refuses a direction after
        // the name: order is the place for it.
        if (f.table.isEmpty() || f.field.isEmpty() || f.field.contains(u' '))
            fail(QStringLiteral("gruppo nella forma \"Tabella.Campo\" invece di \"%1\"").arg(value));
        // Two groups on one field could not be told apart by groupBand(), which finds a group by
        // its field.
        for (const TemplateGroup &g : t.groups) {
            if (sameField(g.field, f))
                fail(QStringLiteral("gruppo ripetuto %1.%2").arg(f.table, f.field));
        }
        t.groups.push_back({f, {}, {}});
    } else if (key == u"page") {
        const auto it = paperNames().constFind(value.toLower());
        if (it == paperNames().constEnd())
            fail(QStringLiteral("formato di pagina sconosciuto \"%1\"").arg(value));
        t.pageSize = QPageSize(it.value());
    } else if (key == u"orientation") {
        if (value.compare(u"portrait", Qt::CaseInsensitive) == 0)
            t.orientation = QPageLayout::Portrait;
        else if (value.compare(u"landscape", Qt::CaseInsensitive) == 0)
            t.orientation = QPageLayout::Landscape;
        else
            fail(QStringLiteral("orientamento sconosciuto \"%1\"").arg(value));
    } else if (key == u"margins") {
        // Blanks and commas both separate: "10, 15, 10, 20" gives left 10, top 15, right 10,
        // bottom 20, and a single number serves all four sides.
        const QStringList v = value.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
        if (v.size() == 1)
            t.margins = QMarginsF(number(v[0]), number(v[0]), number(v[0]), number(v[0]));
        else if (v.size() == 4)
            t.margins = QMarginsF(number(v[0]), number(v[1]), number(v[2]), number(v[3]));
        else
            fail(QStringLiteral("margini: uno o quattro numeri (sinistro, alto, destro, basso)"));
    } else if (key == u"font") {
        // The current font is the base, so a line naming just a size keeps the family.
        t.font = font(value, t.font);
    } else if (key == u"fixedfont") {
        t.fixedFont = font(value, t.fixedFont);
        t.fixedFont.fixedPitch = true;
    } else if (key == u"title") {
        t.title = value;
    } else {
        fail(QStringLiteral("chiave sconosciuta \"%1\"").arg(key));
    }
}

void TemplateReader::readBandLine(TemplateBand &band, const QString &line)
{
    static const QRegularExpression heightLine(QStringLiteral("^height\\s*=\\s*(\\S+)$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = heightLine.match(line);
    // Tested before the line is read as an element, since height is no element kind and would be
    // refused there.
    if (m.hasMatch()) {
        band.height = number(m.captured(1));
        return;
    }
    const int space = line.indexOf(u' ');
    const QString kind = (space < 0 ? line : line.left(space)).toLower();
    // A kind alone on its line gives an empty map, and element() then works from its defaults.
    band.elements.push_back(element(kind, attributes(space < 0 ? QString() : line.mid(space + 1))));
}

// Goes through the text once with i as the cursor: each round takes a name up to the equals sign,
// then a quoted or a bare value. The text x=5 value="a b" gives 5 for x and a b for value; an
// empty text gives an empty map.
QHash<QString, QString> TemplateReader::attributes(const QString &text) const
{
    QHash<QString, QString> result;
    int i = 0;
    const int n = text.size();
    while (true) {
        while (i < n && text[i].isSpace())
            ++i;
        if (i >= n)
            return result;
        const int eq = text.indexOf(u'=', i);
        if (eq < 0)
            fail(QStringLiteral("atteso nome=valore in \"%1\"").arg(text.mid(i)));
        const QString name = text.mid(i, eq - i).trimmed().toLower();
        // A blank within the name betrays a word without its own equals sign: in "wrap x=5" the
        // name read is "wrap x".
        if (name.isEmpty() || name.contains(u' '))
            fail(QStringLiteral("attributo non valido \"%1\"").arg(text.mid(i, eq - i)));
        i = eq + 1;
        QString value;
        if (i < n && text[i] == u'"') {
            // Quoted: a doubled quote stands for one quote.
            ++i;
            while (true) {
                if (i >= n)
                    fail(QStringLiteral("testo non chiuso nell'attributo %1").arg(name));
                if (text[i] == u'"') {
                    // Looks one character ahead to tell a doubled quote from the closing one: "a
                    // ""b""" reads as a "b".
                    if (i + 1 < n && text[i + 1] == u'"') {
                        value += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += text[i++];
            }
        } else {
            // A bare value ends at the next blank, so one that holds blanks must be quoted.
            while (i < n && !text[i].isSpace())
                value += text[i++];
        }
        if (result.contains(name))
            fail(QStringLiteral("attributo ripetuto %1").arg(name));
        result.insert(name, value);
    }
}

// Works in stages: the kind sets the defaults and the attributes it accepts, other names are
// refused, then the given values replace the defaults. The attributes come from a map, so their
// order on the line has no effect.
TemplateElement TemplateReader::element(const QString &kind, const QHash<QString, QString> &a) const
{
    TemplateElement e;
    QStringList allowed = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("w"), QStringLiteral("h"),
                           QStringLiteral("when"), QStringLiteral("unless")};
    const QStringList textKeys = {QStringLiteral("value"), QStringLiteral("font"), QStringLiteral("align"),
                                  QStringLiteral("valign"), QStringLiteral("wrap"), QStringLiteral("grow"),
                                  QStringLiteral("fit")};
    if (kind == u"text" || kind == u"fixed") {
        e.kind = kind == u"text" ? TemplateElement::Kind::Text : TemplateElement::Kind::Fixed;
        // The font is copied at this moment, so a font key in a reopened [report] does not reach
        // elements already read.
        e.font = e.kind == TemplateElement::Kind::Text ? m_template.font : m_template.fixedFont;
        allowed += textKeys;
    } else if (kind == u"line") {
        e.kind = TemplateElement::Kind::Line;
        // Without h a line is horizontal, so the general default of -1, down to the band's bottom,
        // is replaced.
        e.h = 0;
        allowed += QStringLiteral("pen");
    } else if (kind == u"box") {
        e.kind = TemplateElement::Kind::Box;
        allowed += {QStringLiteral("pen"), QStringLiteral("fill")};
    } else if (kind == u"picture") {
        e.kind = TemplateElement::Kind::Picture;
        e.align = Qt::AlignLeft | Qt::AlignTop;
        allowed += {QStringLiteral("field"), QStringLiteral("align"), QStringLiteral("valign")};
    } else {
        fail(QStringLiteral("elemento sconosciuto \"%1\"").arg(kind));
    }
    // A misspelt or misplaced attribute stops the reading instead of being ignored: fill on a
    // line, for instance.
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!allowed.contains(it.key()))
            fail(QStringLiteral("l'elemento %1 non ha l'attributo %2").arg(kind, it.key()));
    }
    e.x = number(a.value(QStringLiteral("x"), QStringLiteral("0")));
    e.y = number(a.value(QStringLiteral("y"), QStringLiteral("0")));
    // Both a missing w and w=* leave the -1 that means up to the right margin. number() refuses
    // negatives, so a template cannot write that mark as a number.
    if (a.contains(QStringLiteral("w")) && a.value(QStringLiteral("w")) != u"*")
        e.w = number(a.value(QStringLiteral("w")));
    if (a.contains(QStringLiteral("h")))
        e.h = number(a.value(QStringLiteral("h")));
    std::optional<TextPattern::Segment> picture;
    // The pattern parser is given just the value, so its errors are raised again through fail(),
    // which adds the template's name and the line.
    try {
        if (a.contains(QStringLiteral("value")))
            e.text = TextPattern::parse(a.value(QStringLiteral("value")));
        if (a.contains(QStringLiteral("when")))
            e.when = TextPattern::parseReference(a.value(QStringLiteral("when")));
        if (a.contains(QStringLiteral("unless")))
            e.unless = TextPattern::parseReference(a.value(QStringLiteral("unless")));
        if (e.kind == TemplateElement::Kind::Picture)
            picture = TextPattern::parseReference(a.value(QStringLiteral("field")));
    } catch (const ReportError &err) {
        fail(err.description());
    }
    if (picture) {
        // A reference may be of another kind than a field, but an image is read from a field.
        if (picture->kind != TextPattern::Segment::Kind::Field)
            fail(QStringLiteral("l'immagine vuole field=Tabella.Campo"));
        e.picture = picture->field;
    }
    if (a.contains(QStringLiteral("font")))
        e.font = font(a.value(QStringLiteral("font")), e.font);
    // The pitch follows the element's kind, whatever font it names.
    e.font.fixedPitch = e.kind == TemplateElement::Kind::Fixed;
    e.wrap = flag(a.value(QStringLiteral("wrap")));
    e.grow = flag(a.value(QStringLiteral("grow")));
    // Turns wrap on even beside wrap=no, and has to come before the vertical alignment below,
    // which depends on wrap.
    if (e.grow)
        e.wrap = true;
    const QString fit = a.value(QStringLiteral("fit"), QStringLiteral("none")).toLower();
    if (fit != u"none" && fit != u"shrink")
        fail(QStringLiteral("fit vale shrink o none"));
    e.shrink = fit == u"shrink";
    // Checked after the value itself, so fit=none is accepted on plain text too.
    if (e.shrink && e.kind != TemplateElement::Kind::Fixed)
        fail(QStringLiteral("fit=shrink vale solo per il testo a passo fisso"));

    // The two directions are settled apart and put together at the end, so that giving one keeps
    // the default of the other.
    Qt::Alignment h = e.align & Qt::AlignHorizontal_Mask;
    // Wrapped text starts at the top. Without wrap the kind's default stays: middle for text, top
    // for a picture. An explicit valign overrides either.
    Qt::Alignment v = e.wrap ? Qt::AlignTop : (e.align & Qt::AlignVertical_Mask);
    const QString align = a.value(QStringLiteral("align")).toLower();
    if (align == u"left")
        h = Qt::AlignLeft;
    else if (align == u"center")
        h = Qt::AlignHCenter;
    else if (align == u"right")
        h = Qt::AlignRight;
    else if (align == u"justify")
        h = Qt::AlignJustify;
    else if (!align.isEmpty())
        fail(QStringLiteral("allineamento sconosciuto \"%1\"").arg(align));
    const QString valign = a.value(QStringLiteral("valign")).toLower();
    if (valign == u"top")
        v = Qt::AlignTop;
    else if (valign == u"middle")
        v = Qt::AlignVCenter;
    else if (valign == u"bottom")
        v = Qt::AlignBottom;
    else if (!valign.isEmpty())
        fail(QStringLiteral("allineamento verticale sconosciuto \"%1\"").arg(valign));
    e.align = h | v;

    if (a.contains(QStringLiteral("pen")))
        e.pen = number(a.value(QStringLiteral("pen")));
    if (a.contains(QStringLiteral("fill"))) {
        e.fill = QColor::fromString(a.value(QStringLiteral("fill")));
        // An unreadable colour must stop here, because an invalid fill means a box with no fill.
        if (!e.fill.isValid())
            fail(QStringLiteral("colore non valido \"%1\"").arg(a.value(QStringLiteral("fill"))));
    }
    return e;
}

// The base comes by value and is changed part by part: DejaVu Sans Mono at 9 with the text "8,
// bold" becomes DejaVu Sans Mono at 8, bold. Parts are told apart by what they look like, so their
// order is free, and of two families the last one stays. No word switches bold or italic off, so
// an element inherits them from its base.
FontSpec TemplateReader::font(const QString &text, FontSpec base) const
{
    // "Famiglia, corpo, bold, italic": parts left out keep the base font's.
    for (const QString &raw : text.split(u',', Qt::SkipEmptyParts)) {
        const QString part = raw.trimmed();
        bool isNumber = false;
        const double size = part.toDouble(&isNumber);
        if (isNumber) {
            if (size <= 0)
                fail(QStringLiteral("corpo del carattere non valido"));
            base.size = size;
        } else if (part.compare(u"bold", Qt::CaseInsensitive) == 0) {
            base.bold = true;
        } else if (part.compare(u"italic", Qt::CaseInsensitive) == 0) {
            base.italic = true;
        } else if (!part.isEmpty()) {
            base.family = part;
        }
    }
    return base;
}

// Splits at the first dot and wants text on both sides of it: A.b.c gives table A and field b.c,
// while .b and A. are refused.
FieldRef TemplateReader::field(const QString &text) const
{
    const QString t = text.trimmed();
    const int dot = t.indexOf(u'.');
    if (dot <= 0 || dot == t.size() - 1)
        fail(QStringLiteral("atteso Tabella.Campo invece di \"%1\"").arg(t));
    return {t.left(dot), t.mid(dot + 1)};
}

double TemplateReader::number(const QString &text) const
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || v < 0)
        fail(QStringLiteral("numero non valido \"%1\"").arg(text));
    return v;
}

// An attribute that was not given arrives as an empty text and so means no. Words outside the two
// lists are an error, not a silent no.
bool TemplateReader::flag(const QString &text) const
{
    const QString t = text.trimmed().toLower();
    if (t.isEmpty() || t == u"no" || t == u"false" || t == u"0")
        return false;
    if (t == u"yes" || t == u"si" || t == u"true" || t == u"1")
        return true;
    fail(QStringLiteral("atteso yes o no invece di \"%1\"").arg(text));
}

bool TemplateReader::sameField(const FieldRef &a, const FieldRef &b)
{
    return a.table.compare(b.table, Qt::CaseInsensitive) == 0 && a.field.compare(b.field, Qt::CaseInsensitive) == 0;
}

// Finds the band a group section fills. A bare name takes the source table, just as in the group
// key, so Tabella.Campo and Campo find the same group when Tabella is the source. The pointer
// leads into m_template.groups and holds until a group is added.
TemplateBand *TemplateReader::groupBand(const QString &fieldText, bool header)
{
    const FieldRef f = fieldText.contains(u'.') ? field(fieldText) : FieldRef{m_template.source.table, fieldText};
    for (TemplateGroup &g : m_template.groups) {
        if (sameField(g.field, f))
            return header ? &g.header : &g.footer;
    }
    fail(QStringLiteral("nessun gruppo %1 in [report] (group = %1)").arg(fieldText));
}

void TemplateReader::orderByGroups()
{
    // The rows of one group follow one another: the groups order the rows first, each in the
    // direction that the order names for it, if it does; the order given follows.
    std::vector<DataSource::Order> &order = m_template.source.order;
    std::vector<DataSource::Order> result;
    for (const TemplateGroup &g : m_template.groups) {
        DataSource::Order o{g.field, false};
        // The matching order moves to the front instead of being copied: group A.x with order A.y,
        // A.x desc gives A.x desc, A.y. A group that the order does not name sorts ascending.
        const auto named = std::find_if(order.begin(), order.end(), [&](const DataSource::Order &x) { return sameField(x.field, g.field); });
        if (named != order.end()) {
            o = *named;
            order.erase(named);
        }
        result.push_back(o);
    }
    result.insert(result.end(), order.begin(), order.end());
    order = result;
}

void TemplateReader::finishBand(TemplateBand &band) const
{
    // A written height of 0 counts as not given. In the sum below, an element whose h is open
    // counts up to its y, as the bottom it would reach is not known yet: y 4 with h 5 and y 12
    // with no h give 12.
    if (!band.present || band.height > 0)
        return;
    // No height given: the band is as tall as its elements reach.
    for (const TemplateElement &e : band.elements)
        band.height = std::max(band.height, e.y + std::max(e.h, 0.0));
}

} // namespace vm::reports
