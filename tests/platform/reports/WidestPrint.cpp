/*
 * Works out the widest data a template can print, writes it to an archive and lists the words and
 * figures the print must then show. The constructor does the planning: it records how the bands
 * use each field and parameter, chooses a value for each from that use, and derives the expected
 * output from the values. fill() later stores the same values, so the archive and the expectations
 * cannot drift apart. Fields are keyed by lower-case "table.field" throughout. An empty value is
 * as deliberate as a wide one, since it lets elements with an "unless" condition print.
 */
#include "WidestPrint.h"

#include "archive/TableCatalogue.h"

#include "reports/ReportLayout.h"

#include "db/DateTime.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace vm;
using namespace vm::reports;

namespace {

constexpr int MemoCharacters = 1000; // a memo holds any length: a long note, a big group's names
// The same amount is given as text for parameters and as a number for Double fields; change the
// two together. It has eleven digits before the comma and takes 18 characters.
const QString WidestAmount = QStringLiteral("-99.999.999.999,99");
constexpr double WidestDouble = -99999999999.99;
const QString WidestDate = QStringLiteral("28/12/2028");
const QString WidestLong = QStringLiteral("2147483647");

// Templates and the catalogue may differ in case, so each lookup goes through this key. The
// constructor splits it again at the dot.
QString widestKey(const QString &table, const QString &field)
{
    return (table + u'.' + field).toLower();
}

// `length` characters of capitals in words of seven, each word its own, so that a word printed
// in part or left out is told.
QString widestCapitals(int length)
{
    // The fixed seed gives the same letters on each run that makes the same calls. Being static,
    // the generator goes on from call to call, so two fields do not start with the same word.
    static std::minstd_rand random(98);
    QString text;
    // The spaces count towards the length: 10 gives seven letters, a space and two letters. A
    // length of 8 gives one word and a space at its end, and 0 gives an empty text.
    while (text.size() < length) {
        if (!text.isEmpty())
            text += u' ';
        for (int i = 0; i < 7 && text.size() < length; ++i)
            text += QChar(u'A' + int(random() % 26));
    }
    return text;
}

// The widest amount a Text field of `length` characters holds.
QString widestAmountText(int length)
{
    // Tries the longest amount first and drops a digit until it fits. For a length of 10, five
    // digits give "-99.999,99", which fits exactly. Below 5 characters not even "-9,99" fits, and
    // the field gets nines alone.
    for (int digits = 11; digits > 0; --digits) {
        QString whole;
        // Builds the number from the right: each digit goes in front, with a dot after it when
        // three digits, or a multiple of three, already stand behind it.
        for (int i = 0; i < digits; ++i)
            whole = (i > 0 && i % 3 == 0 ? QStringLiteral("9.") : QStringLiteral("9")) + whole;
        const QString amount = u'-' + whole + QStringLiteral(",99");
        if (amount.size() <= length)
            return amount;
    }
    return QString(length, u'9');
}

QByteArray widestLogo()
{
    QImage image(600, 150, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the ground is painted before the block on it.
    image.fill(QColor(20, 60, 120));
    QPainter p(&image);
    p.fillRect(20, 20, 560, 110, QColor(240, 200, 60));
    // Painting has to end before the image is saved, while the painter is still in scope.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Each parameter as long as the program makes it.
QString widestParameter(const QString &name)
{
    const QString line = QStringLiteral("\n\r");
    QString lines;
    // The constructor passes lower-case names, and the comparisons below are written in lower
    // case.
    const QString n = name.toLower();
    if (n == u"siglafatt")
        return widestCapitals(50) + QStringLiteral(" N.ro ") + WidestLong + u'/' + QStringLiteral("2028 del ") + WidestDate;
    if (n == u"riepilogoimp") {
        for (int slot = 0; slot < 9; ++slot)
            lines += QStringLiteral("Imp.100%:") + WidestAmount + line;
        return lines;
    }
    if (n == u"riepilogoive") {
        // Starts with an empty line where the first slot would be, then has eight rates, so it
        // takes nine line ends like the summary above.
        lines = line;
        for (int slot = 1; slot < 9; ++slot)
            lines += QStringLiteral("IVA 100%:") + WidestAmount + line;
        return lines;
    }
    if (n == u"scadenze") {
        // rightJustified(14) pads shorter amounts and does not cut longer ones. The widest has 18
        // characters, so it follows the date with no space and the two are expected as one word.
        for (int i = 0; i < 12; ++i)
            lines += WidestDate + WidestAmount.rightJustified(14) + line;
        return lines;
    }
    if (n == u"statopagamento")
        return QStringLiteral("CORRISPETTIVO NON PAGATO");
    if (n == u"arrivi")
        return QStringLiteral("N° presenze del giorno:  ") + WidestLong + QStringLiteral("   -   N° presenze del mese al ")
               + WidestDate + QStringLiteral(":  ") + WidestLong;
    if (n == u"mese")
        return QStringLiteral("Settembre");
    if (n == u"anno")
        return QStringLiteral("2028");
    if (n == u"giorno")
        return QStringLiteral("28");
    for (const char *count : {"progressivo", "presentinotteprecedente", "arrivati", "totale", "partiti", "presentinellanotte",
                              "numerocamereoccupate"})
        if (n == QLatin1String(count))
            return WidestLong;
    if (n == u"referente" || n == u"telefono" || n == u"gruppo")
        return widestCapitals(50);
    if (n == u"messaggiosumodulo")
        return widestCapitals(255);
    if (n == u"arrividelgiorno" || n == u"data" || n == u"dal" || n == u"al")
        return WidestDate;
    if (n == u"dicitura")
        return QStringLiteral("Elenco Fatture / Ricevute Fiscali");
    if (n == u"riferimento")
        return QStringLiteral("Periodo di riferimento dal: ") + WidestDate + QStringLiteral("  al: ") + WidestDate
               + QStringLiteral("  -  ( Imponibile minimo selezionato euro : ") + WidestAmount + QStringLiteral(" )");
    // A template with a new parameter fails here until its widest value is added above, instead of
    // printing it empty unnoticed.
    ADD_FAILURE() << "no widest value for the parameter " << name.toStdString();
    return QString();
}

// Returns a pointer into the catalogue's layout, or null when either the table or the field is
// unknown. Callers check it and report the failure themselves.
const db::FieldDef *widestFieldDef(const QString &table, const QString &field)
{
    const archive::TableLayout *layout = archive::TableCatalogue::find(table);
    if (!layout)
        return nullptr;
    for (const db::FieldDef &d : layout->fields)
        if (d.name.compare(field, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

QList<const TemplateBand *> widestBands(const ReportTemplate &tpl)
{
    // The pointers lead into the template, which must outlive the list and keep its groups
    // unchanged meanwhile.
    QList<const TemplateBand *> all{&tpl.reportHeader, &tpl.pageHeader, &tpl.detail, &tpl.pageFooter, &tpl.reportFooter};
    for (const TemplateGroup &g : tpl.groups)
        all << &g.header << &g.footer;
    return all;
}

// A value alone in a right-aligned element, with a sign or a "€" at most: a figure, whatever
// its field's type.
bool widestFigureCell(const TemplateElement &e)
{
    // "€ {Righe.Importo|money}", aligned right, is a figure: one value and no letter beside it.
    // "Tot. {Righe.Importo|money}" is not, because of its letters, and neither is an element with
    // two values.
    int values = 0;
    bool lettered = false;
    for (const TextPattern::Segment &s : e.text.segments()) {
        if (s.kind == TextPattern::Segment::Kind::Literal)
            lettered |= std::any_of(s.text.cbegin(), s.text.cend(), [](QChar c) { return c.isLetter(); });
        else
            ++values;
    }
    return (e.align & Qt::AlignRight) && values == 1 && !lettered;
}

} // namespace

// The steps depend on their order. All bands are collected first because one field's value depends
// on its uses in the whole template; values and parameters come next; expect() runs last because
// it reads both. The template is held by reference and must outlive this object.
WidestPrint::WidestPrint(const ReportTemplate &tpl, int variant) : m_tpl(tpl), m_variant(variant)
{
    for (const TemplateBand *band : widestBands(tpl))
        collect(*band);
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        const QStringList parts = it.key().split(u'.');
        m_values.insert(it.key(), widest(parts[0], parts[1]));
    }
    // A joined row's fields equal its partner's: the narrower of the two fields holds the value.
    for (const DataSource::Join &join : tpl.source.joins)
        for (const auto &[a, b] : join.on) {
            const db::FieldDef *left = widestFieldDef(a.table, a.field);
            const db::FieldDef *right = widestFieldDef(b.table, b.field);
            if (!left || !right) {
                ADD_FAILURE() << "no such field in the archive: " << a.field.toStdString() << " = " << b.field.toStdString();
                continue;
            }
            // Size decides only between two Text fields: one of 50 joined to one of 20 gives both
            // the same 20 characters. In other cases the left field's type chooses the value.
            const bool texts = left->type == db::FieldType::Text && right->type == db::FieldType::Text;
            const db::FieldDef &narrower = texts && right->size < left->size ? *right : *left;
            db::Value v;
            switch (narrower.type) {
            case db::FieldType::Text: v = db::Value(widestCapitals(narrower.size)); break;
            case db::FieldType::Date: v = db::Value(DateTime::fromDate(2028, 12, 28)); break;
            default: v = db::Value(WidestLong.toLongLong()); break;
            }
            // Both sides take one value, replacing what the loop above gave them, even an empty
            // one. If they differed, the rows would not join and the print would lose them.
            m_values.insert(widestKey(a.table, a.field), v);
            m_values.insert(widestKey(b.table, b.field), v);
        }
    for (auto it = m_parameterUses.cbegin(); it != m_parameterUses.cend(); ++it)
        if (truthy(it.value()))
            m_parameters.set(it.key(), widestParameter(it.key()));
    for (const TemplateBand *band : widestBands(tpl))
        expect(*band);
}

// Called with one flag set for a condition and with none for a printed value. Looking up the entry
// also creates it, so a field used only in a condition still gets a value. Literals and other
// segments without a field or parameter are ignored.
void WidestPrint::note(const TextPattern::Segment &s, bool when, bool unless)
{
    using K = TextPattern::Segment::Kind;
    Use *use = nullptr;
    if (s.kind == K::Field || s.kind == K::Sum)
        use = &m_fields[widestKey(s.field.table, s.field.field)];
    else if (s.kind == K::Parameter)
        use = &m_parameterUses[s.text.toLower()];
    if (!use)
        return;
    use->when |= when;
    use->unless |= unless;
    if (!when && !unless)
        use->printed = true;
}

void WidestPrint::collect(const TemplateBand &band)
{
    using K = TextPattern::Segment::Kind;
    for (const TemplateElement &e : band.elements) {
        if (e.when)
            note(*e.when, true, false);
        if (e.unless)
            note(*e.unless, false, true);
        if (e.kind == TemplateElement::Kind::Picture) {
            // A picture's field counts as printed, so it is filled unless a condition needs it
            // empty.
            m_fields[widestKey(e.picture.table, e.picture.field)].printed = true;
            continue;
        }
        for (const TextPattern::Segment &s : e.text.segments())
            note(s, false, false);
        // The mark belongs to the field, not to this element: one figure cell is enough for a Text
        // field to hold an amount wherever it appears. Sums need no mark because expect() counts
        // them as figures anyway.
        if (widestFigureCell(e))
            for (const TextPattern::Segment &s : e.text.segments()) {
                if (s.kind == K::Field)
                    m_fields[widestKey(s.field.table, s.field.field)].figure = true;
                else if (s.kind == K::Parameter)
                    m_parameterUses[s.text.toLower()].figure = true;
            }
    }
    // Runs after each band over all the uses so far. Flags are only ever set, so the pass after
    // the last band sees a field shown in one band and hiding elements in another.
    for (const Use &u : std::as_const(m_fields))
        m_secondVariant |= u.unless && (u.printed || u.when);
    for (const Use &u : std::as_const(m_parameterUses))
        m_secondVariant |= u.unless && (u.printed || u.when);
}

// A field that hides nothing is filled in both prints. One that only hides is empty in both. One
// that does both is filled in variant 0 and empty in the other.
bool WidestPrint::truthy(const Use &use) const
{
    if (use.unless && (use.printed || use.when))
        return m_variant == 0;
    return !use.unless;
}

// The fields the program fills in a fixed shape, at their widest: the ISTAT C/59 G entries are
// 51 characters, a name of 14 (blank for the countries, whose names the form prints) and four
// counts in 10, 7, 7 and 9.
std::optional<QString> widestShaped(const QString &table, const QString &field)
{
    if (table.compare(u"StampaIstatC59G", Qt::CaseInsensitive) != 0 || !field.startsWith(u'R', Qt::CaseInsensitive))
        return std::nullopt;
    // "R60" gives entry 60 and so a name. A rest that is not a number gives 0 and takes the blank
    // name.
    const int entry = field.mid(1).toInt();
    const QString name = entry >= 59 && entry <= 78 ? widestCapitals(14) : QString(14, u' ');
    // The lengths add up with their spaces: 14 + 11 + 8 + 8 + 10 = 51.
    return name + QStringLiteral(" 2147483647 9999999 9999999 999999999");
}

db::Value WidestPrint::widest(const QString &table, const QString &field) const
{
    const Use use = m_fields.value(widestKey(table, field));
    const db::FieldDef *d = widestFieldDef(table, field);
    if (!d) {
        ADD_FAILURE() << "no such field in the archive: " << table.toStdString() << '.' << field.toStdString();
        return db::Value();
    }
    // Null means that fill() leaves the field unset.
    if (!truthy(use))
        return db::Value();
    // Comes before the choice by type, which would fill these Text fields with plain capitals.
    if (const auto shaped = widestShaped(table, field))
        return db::Value(*shaped);
    switch (d->type) {
    // The negative limit is one character longer than the positive one because of its sign.
    case db::FieldType::Long: return db::Value(qint64(-2147483648LL));
    case db::FieldType::Integer: return db::Value(qint64(-32768));
    case db::FieldType::Double: return db::Value(WidestDouble);
    case db::FieldType::Date: return db::Value(DateTime::fromDate(2028, 12, 28));
    case db::FieldType::Boolean: return db::Value(true);
    case db::FieldType::LongBinary: return db::Value(widestLogo());
    case db::FieldType::Memo: return db::Value(widestCapitals(MemoCharacters));
    case db::FieldType::Text: return db::Value(use.figure ? widestAmountText(d->size) : widestCapitals(d->size));
    }
    return db::Value();
}

void WidestPrint::fill(const db::Database &database) const
{
    QStringList tables = m_tpl.source.tables();
    // A template may read the settings without joining them, and then they are not among the
    // source's tables. The name is added once, however many settings fields are used.
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it)
        if (it.key().startsWith(u"configurazioni.") && !tables.contains(QStringLiteral("Configurazioni")))
            tables << QStringLiteral("Configurazioni");
    for (const QString &table : std::as_const(tables)) {
        const archive::TableLayout *layout = archive::TableCatalogue::find(table);
        // A fatal assertion only returns from this function, so the caller goes on with the tables
        // made so far.
        ASSERT_TRUE(layout) << table.toStdString();
        // Every field as the archive has it, none numbered by the database, so that rows may repeat.
        for (size_t i = 0; i < layout->fields.size(); ++i) {
            db::FieldDef d = layout->fields[i];
            d.autoNumber = false;
            d.allowZeroLength = true;
            // The table is created with its first field and the others are appended, which keeps
            // the layout's order.
            if (i == 0)
                database.createTable(layout->name, d);
            else
                database.appendField(layout->name, d);
        }
        db::Transaction tx(database);
        db::Recordset rs = database.openRecordset(QStringLiteral("SELECT * FROM ") + layout->name);
        // The joined tables get a single row, so each source row finds one partner and the join
        // gives exactly Rows rows. The sums in shownValue() count on that.
        const int rows = table.compare(m_tpl.source.table, Qt::CaseInsensitive) == 0 ? Rows : 1;
        for (int r = 0; r < rows; ++r) {
            rs.addNew();
            for (const db::FieldDef &d : layout->fields) {
                const db::Value v = m_values.value(widestKey(layout->name, d.name));
                if (!v.isNull())
                    rs.setValue(d.name, v);
            }
            rs.update();
        }
        tx.commit();
    }
}

// Repeats the choice the layout makes for an element, using the layout's own isSet() for fields. A
// field with no stored value counts as unset, as does a parameter made of blanks.
bool WidestPrint::shown(const TemplateElement &e) const
{
    const auto holds = [this](const TextPattern::Segment &s) {
        if (s.kind == TextPattern::Segment::Kind::Parameter)
            return !m_parameters.value(s.text).value_or(QString()).trimmed().isEmpty();
        return ReportLayout::isSet(m_values.value(widestKey(s.field.table, s.field.field)));
    };
    return (!e.when || holds(*e.when)) && (!e.unless || !holds(*e.unless));
}

QString WidestPrint::shownValue(const TextPattern::Segment &s, bool sum) const
{
    const db::Value v = m_values.value(widestKey(s.field.table, s.field.field));
    // All source rows hold the same value, so a sum over them is the value times Rows: two rows of
    // -99999999999.99 give -199999999999.98.
    if (sum)
        return TextPattern::formatValue(db::Value(v.toDouble() * Rows), s.format);
    return TextPattern::formatValue(v, s.format);
}

void WidestPrint::expect(const TemplateBand &band)
{
    using K = TextPattern::Segment::Kind;
    // Splitting at white space lets a text be found even when the print breaks it over several
    // lines.
    const auto words = [this](const QString &text) { m_words += text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); };
    for (const TemplateElement &e : band.elements) {
        if (e.kind != TemplateElement::Kind::Text && e.kind != TemplateElement::Kind::Fixed)
            continue;
        if (!shown(e))
            continue;
        const bool figureCell = widestFigureCell(e);
        for (const TextPattern::Segment &s : e.text.segments()) {
            switch (s.kind) {
            case K::Literal:
                if (!figureCell) // a sign or a "€" goes with its figure
                    words(s.text);
                break;
            case K::Field: {
                const Use use = m_fields.value(widestKey(s.field.table, s.field.field));
                const db::Value v = m_values.value(widestKey(s.field.table, s.field.field));
                // A number counts as a figure even in an element with other text, because its
                // column may be filled with "#" instead of showing it.
                const bool number = v.kind() == db::Value::Kind::Integer || v.kind() == db::Value::Kind::Double;
                if (use.figure || number)
                    m_figures.insert(shownValue(s, false));
                else
                    words(shownValue(s, false));
                break;
            }
            case K::Sum: m_figures.insert(shownValue(s, true)); break;
            case K::Parameter: {
                const QString v = m_parameters.value(s.text).value_or(QString());
                if (m_parameterUses.value(s.text.toLower()).figure)
                    m_figures.insert(v);
                else
                    words(v);
                break;
            }
            default: break;
            }
        }
    }
    // Unset fields and parameters can leave an empty text here, which a reader of the print could
    // not find among its words.
    m_figures.remove(QString());
}
