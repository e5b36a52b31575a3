// Every printed text keeps the whole of itself: an amount too wide for its column is filled with
// "#", any other text takes a smaller type or the next line, whatever the template's widths.
#include "ReportFixture.h"

#include "reports/ReportLayout.h"
#include "reports/ReportParameters.h"
#include "reports/ReportRows.h"
#include "reports/SettingsRow.h"
#include "reports/TemplateReader.h"
#include "reports/TextFit.h"
#include "reports/TextMetrics.h"

#include "support/CaseNames.h"
#include "support/PdfStampe.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

using namespace vm;
using namespace vm::reports;

namespace {

// Reads the template from its text and lays the rows out in memory, with no archive and no
// printer. The print moment is fixed, so a layout does not change with the day the test runs.
std::vector<ReportPage> fitLayOut(const QString &templateText, const ReportRows &rows, const ReportParameters &parameters = {})
{
    const ReportTemplate tpl = TemplateReader::read(templateText, QStringLiteral("Prova.rpt"));
    const TextMetrics metrics;
    return ReportLayout(tpl, rows, parameters, {}, QDateTime(QDate(2026, 1, 18), QTime(9, 5)), metrics).pages();
}

// The one text item of a one-row layout.
PageItem fitOnlyText(const QString &element, const db::Value &value)
{
    // The column is named as the elements under test write it, {T.V}, with the table and the field
    // joined by a dot.
    ReportRows rows({QStringLiteral("T.V")});
    rows.append({value});
    // The element's line is appended last, so it falls under [detail]; with one row appended, the
    // band prints once and gives the one item expected below.
    const std::vector<ReportPage> pages =
        fitLayOut(QStringLiteral("[report]\nsource = T\n[detail]\nheight = 5\n") + element + u'\n', rows);
    EXPECT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].items.size(), 1u);
    return pages[0].items.at(0);
}

// The width of an item's text in its own font, the widest of its lines.
double fitTextWidth(const PageItem &item)
{
    return TextMetrics().widthMm(item.font, item.text);
}

struct AmountCase {
    const char *name;
    const char *element;
    double value;
    // An empty string here also selects the other half of the test, the one that expects hashes.
    const char *whole; // the amount as it prints when it fits; "" where its column is too narrow
};

// The first two rows stand on either side of the limit of one column: in 25 mm of bold 9 points,
// 9.999.999,99 still fits and 10.119.419,75 does not. The signs written around the field, "€ " and
// "- ", belong to the amount: they print with it or are filled over with it.
const AmountCase amountCases[] = {
    // The daily takings' total column: 25 mm in bold.
    {"TenMillionInTheTotalColumn", R"(text x=161 w=25 font="9, bold" align=right value="{T.V|money}")", 10119419.75, ""},
    {"WhatFitsPrintsWhole", R"(text x=161 w=25 font="9, bold" align=right value="{T.V|money}")", 9999999.99, "9.999.999,99"},
    {"NegativeAmount", R"(text w=16 align=right value="{T.V|money}")", -1234567.5, ""},
    {"WholeNumber", R"(text w=12 align=right value="{T.V|int}")", -2147483648.0, ""},
    {"WithTheEuroSign", R"(text w=28 font="12, bold" align=right value="€ {T.V|money}")", 123456789.01, ""},
    {"ADiscountSign", R"(text w=30 align=right value="- {T.V|money}")", 12.5, "- 12,50"},
    {"NumberWithoutFormat", R"(text w=10 align=right value="{T.V}")", 123456.0, ""},
};

class AmountInItsColumn : public ::testing::TestWithParam<AmountCase>
{
};

TEST_P(AmountInItsColumn, PrintsWholeOrIsFilledWithHashesNeverCut)
{
    const AmountCase &c = GetParam();
    const PageItem item = fitOnlyText(QString::fromUtf8(c.element), db::Value(c.value));
    // Holds for both outcomes: neither a whole amount nor a row of hashes may pass the edge of its
    // column.
    EXPECT_LE(fitTextWidth(item), item.rect.width()) << item.text.toStdString();
    if (*c.whole) {
        EXPECT_EQ(item.text, QString::fromUtf8(c.whole));
        return;
    }
    // Filled across the column: one more "#" would not fit.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^#+$")).match(item.text).hasMatch()) << item.text.toStdString();
    // The hundredth taken off the width leaves room for rounding in the measure; without it, a row
    // of hashes that ends just at the edge could fail.
    EXPECT_GT(TextMetrics().widthMm(item.font, item.text + u'#'), item.rect.width() * 0.99);
    // The same element laid out with the value 1, which is short enough to fit, tells the size the
    // template gives. An amount that was shrunk first and filled afterwards would differ from it.
    EXPECT_EQ(item.font.size, fitOnlyText(QString::fromUtf8(c.element), db::Value(1)).font.size) << "a filled cell keeps its type";
}

INSTANTIATE_TEST_SUITE_P(Cases, AmountInItsColumn, ::testing::ValuesIn(amountCases), vm::test::NamedCase());

// A number a column of text holds as it is names something (a document, a room): set right, it is
// fitted as a text, whole in a smaller type; one written as an amount, and every number the
// archive holds as a number, keeps the "#" rule.
TEST(TextInItsBox, ANumberThatNamesSomethingIsATextAndAnAmountIsFilledWithHashes)
{
    struct Case {
        const char *element;
        db::Value value;
        bool hashes;
    };
    // In 6 mm the outcome turns on how the value is held and written. Bare digits in a text, alone
    // or after "N. ", count as a name; a separator, as in 1.234,50 or 123.456, makes the text an
    // amount. A value held as a number, a format such as |int, or a second field beside it brings
    // the hashes even for the same 12345.
    const Case cases[] = {
        {R"(text w=6 align=right value="{T.V}")", db::Value(QStringLiteral("12345")), false},
        {R"(text w=6 align=right value="N. {T.V}")", db::Value(QStringLiteral("12345")), false},
        {R"(text w=6 align=right value="{T.V}")", db::Value(QStringLiteral("1.234,50")), true},
        {R"(text w=6 align=right value="{T.V}")", db::Value(QStringLiteral("12345,5")), true},
        {R"(text w=6 align=right value="{T.V}")", db::Value(QStringLiteral("123.456")), true},
        {R"(text w=6 align=right value="{T.V}")", db::Value(qint64(12345)), true},
        {R"(text w=6 align=right value="{T.V|int}")", db::Value(QStringLiteral("12345")), true},
        {R"(text w=6 align=right value="{#count} {T.V}")", db::Value(QStringLiteral("12345")), true},
    };
    for (const Case &c : cases) {
        const PageItem item = fitOnlyText(QString::fromUtf8(c.element), c.value);
        // An empty text has no hashes and no characters, so the two counts would agree at 0; the
        // first condition keeps it from passing as filled.
        const bool filled = !item.text.isEmpty() && item.text.count(u'#') == item.text.size();
        EXPECT_EQ(filled, c.hashes) << c.element << " " << c.value.toString().toStdString() << ": " << item.text.toStdString();
        if (!c.hashes) {
            // Only the end is compared, because one of the cases prints "N. " before the number.
            EXPECT_TRUE(item.text.endsWith(QStringLiteral("12345"))) << item.text.toStdString();
            EXPECT_LT(item.font.size, 9) << "a smaller type";
            // The measure takes the text as unbroken lines, so for an item that wraps it may
            // exceed the box though each printed line fits.
            if (!item.wrap) {
                EXPECT_LE(fitTextWidth(item), item.rect.width());
            }
        }
    }
}

TEST(TextInItsBox, ATitleTooLongForItsLineTakesASmallerTypeAndKeepsEveryCharacter)
{
    // The document's heading beside the customer's box: 96 mm, one line of 13 points.
    const QString title = QStringLiteral("Ricevuta Fiscale N.ro 1/2026 del 18/01/2026");
    ReportParameters parameters;
    parameters.set(QStringLiteral("SiglaFatt"), title);
    // The heading comes from a parameter in the report's header, so the layout needs neither a
    // source nor rows.
    const std::vector<ReportPage> pages =
        fitLayOut(QStringLiteral("[report]\n[reportHeader]\nheight = 10\n"
                              "text x=0 y=0 w=96 h=8 font=\"13, bold\" value=\"{?SiglaFatt}\"\n"),
               {}, parameters);
    const PageItem &item = pages.at(0).items.at(0);
    EXPECT_EQ(item.text, title);
    EXPECT_FALSE(item.wrap) << "two lines of it do not fit 8 mm";
    EXPECT_LT(item.font.size, 13);
    // The lower bound catches a fit that shrinks far more than the 96 mm ask for.
    EXPECT_GT(item.font.size, 9);
    EXPECT_LE(fitTextWidth(item), item.rect.width());
    // Tries the title a fifth of a point larger: that must already reach the box's width, less a
    // hundredth for rounding. Together with the check above, this pins the chosen size from both
    // sides.
    EXPECT_GT(TextMetrics().widthMm(FontSpec{item.font.family, item.font.size + 0.2, true}, title), item.rect.width() * 0.99)
        << "the largest type that fits";
}

TEST(TextInItsBox, ATextGoesOnToTheNextLineWhereTheBoxHasRoomAndShrinksOnlyWhenItHasNot)
{
    const QString name = QStringLiteral("Società Cooperativa Alberghiera della Riviera Romagnola a responsabilità limitata");
    // wrap is what the laid out item must say, not what the element asks: the first two cases wrap
    // without wrap=yes. smaller means below 9 points, the size of an element that names no font.
    struct Case {
        const char *element;
        bool wrap;
        bool smaller;
    };
    const Case cases[] = {
        {"text w=60 h=12 value=\"{T.V}\"", true, false},            // room for three lines
        {"text w=60 h=4.5 value=\"{T.V}\"", true, true},            // one line high: two of a smaller type
        {"text w=60 h=8 wrap=yes value=\"{T.V}\"", true, true},     // wrapped, more lines than room
        {"fixed w=60 h=12 value=\"{T.V}\"", false, true},           // a listing never breaks its lines
        {"text w=200 h=4.5 value=\"{T.V}\"", false, false},         // it fits: as it was
    };
    for (const Case &c : cases) {
        const PageItem item = fitOnlyText(QString::fromLatin1(c.element), db::Value(name));
        // Lines are broken by the item's wrap flag and not by characters put into the text, so the
        // text must come back exactly as given even where it takes several lines.
        EXPECT_EQ(item.text, name) << c.element;
        EXPECT_EQ(item.wrap, c.wrap) << c.element;
        EXPECT_EQ(item.font.size < 9, c.smaller) << c.element;
        const double height = TextMetrics().heightMm(item.font, item.rect.width(), item.text, item.wrap);
        // A box may be lower than a single line of its type, so the height allowed is the box's or
        // one line's, whichever is greater. The width of 1000 only keeps the "X" on one line.
        EXPECT_LE(height, std::max(item.rect.height(), TextMetrics().heightMm(item.font, 1000, QStringLiteral("X"), false)))
            << c.element;
        // A wrapped text can break between words but not inside one, so its longest word decides
        // whether it fits the width; an unwrapped one must fit as a whole.
        const double widest = item.wrap ? TextMetrics().widthMm(item.font, QStringLiteral("responsabilità")) : fitTextWidth(item);
        EXPECT_LE(widest, item.rect.width()) << c.element;
    }
}

TEST(TextInItsBox, LinesOfAListingShrinkUntilTheLastFitsUnderTheOthers)
{
    // The VAT summary of a document: one line per rate, in a box 22 mm high.
    QString summary;
    for (int rate = 1; rate <= 9; ++rate)
        summary += QStringLiteral("Imp.%1%:%2\n").arg(rate).arg(QStringLiteral("-99.999.999.999,99"), 16);
    const PageItem item = fitOnlyText(QStringLiteral("fixed w=44 h=22 valign=top value=\"{T.V}\""), db::Value(summary));
    EXPECT_EQ(item.text, summary);
    EXPECT_FALSE(item.wrap);
    EXPECT_LE(fitTextWidth(item), item.rect.width());
    EXPECT_LE(TextMetrics().heightMm(item.font, item.rect.width(), item.text, false), item.rect.height());
}

TEST(TextInItsBox, AWordWiderThanAGrowingColumnShrinksItAndTheRowGrowsForTheLines)
{
    // Forty letters without a space cannot be broken over lines, so growing downwards is no help
    // for them and only a smaller type makes them fit.
    const QString description = QStringLiteral("Soggiorno %1 camera doppia").arg(QString(40, u'W'));
    ReportRows rows({QStringLiteral("T.V")});
    rows.append({db::Value(description)});
    rows.append({db::Value(QStringLiteral("fine"))});
    const std::vector<ReportPage> pages =
        fitLayOut(QStringLiteral("[report]\nsource = T\n[detail]\nheight = 5\ntext x=0 w=50 grow=yes value=\"{T.V}\"\n"), rows);
    const auto &items = pages.at(0).items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, description);
    EXPECT_LT(items[0].font.size, 9);
    // Measures the long word alone: the words around it are free to go on to other lines.
    EXPECT_LE(TextMetrics().widthMm(items[0].font, QString(40, u'W')), items[0].rect.width());
    // The box must have grown to hold all the wrapped lines at the size chosen; the small
    // tolerance absorbs rounding in the sums.
    EXPECT_GE(items[0].rect.height(), TextMetrics().heightMm(items[0].font, items[0].rect.width(), description, true) - 1e-6);
    // The second row starts where the grown first one ends. Had it been placed by the band's 5 mm,
    // it would print over the first row's lines.
    EXPECT_NEAR(items[1].rect.top(), items[0].rect.bottom(), 1e-9);
}

TEST(TextFitChartCell, ACellOfTheChartKeepsItsNameOrNumberWholeInASmallerType)
{
    // Nothing is drawn on the image: it lends its resolution to the measures, and the cell below
    // is in its dots. At 23622 dots per metre, 70 dots are 2.96 mm.
    QImage page(10, 10, QImage::Format_RGB32);
    page.setDotsPerMeterX(23622); // 600 dpi
    page.setDotsPerMeterY(23622);
    const QRectF cell(0, 0, 70, 100); // 3 mm wide, 4.2 mm high
    struct Case {
        const char *text;
        int flags;
        bool smaller;
    };
    for (const Case c : {Case{"Suite 1204", Qt::AlignLeft | Qt::AlignVCenter, true},
                         Case{"-2147483648", Qt::AlignRight | Qt::AlignVCenter, true}, // a floor is no amount
                         Case{"A", Qt::AlignHCenter | Qt::AlignBottom, false}}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(8);
        QString text = QString::fromUtf8(c.text);
        int flags = c.flags;
        // font, text and flags are variables because the checks read them again after the call. No
        // case starts with Qt::TextWordWrap, so where it is found below, the fit has set it.
        TextFit::fitChartCell(font, text, flags, cell, page);
        EXPECT_EQ(text, QString::fromUtf8(c.text));
        EXPECT_EQ(font.pointSizeF() < 8, c.smaller) << c.text;
        // Measured on the same device as the fit; at another resolution the font would take a
        // different number of dots and the comparison with the cell would mean nothing.
        const QRectF drawn = QFontMetricsF(font, &page).boundingRect(cell, flags, text);
        EXPECT_LE(drawn.width(), cell.width()) << c.text;
        // The height is checked where the name was broken over lines, since each added line takes
        // more of the cell's 100 dots.
        if (flags & Qt::TextWordWrap) {
            EXPECT_LE(drawn.height(), cell.height()) << c.text;
        }
    }
}

// Adds nothing to the fixture; it gives the printed cases a suite name of their own.
class FitPrinted : public ReportFixture
{
};

// The daily takings of a period above ten millions: the documents' amounts print whole, the
// day's and the period's totals, too wide for their column, are filled with "#".
TEST_F(FitPrinted, DailyTakingsNeverPrintATotalWithoutItsFirstDigits)
{
    using namespace vm::db;
    const QString t = QStringLiteral("Testate");
    db.createTable(t, FieldDef{QStringLiteral("DataDoc"), FieldType::Date, 0, true, false});
    for (const char *f : {"TipoDoc", "RagSociale"})
        db.appendField(t, FieldDef{QString::fromLatin1(f), FieldType::Text, 255, true, false});
    db.appendField(t, FieldDef{QStringLiteral("NroDoc"), FieldType::Long, 0, true, false});
    for (const char *f : {"Imponibile", "Totale"})
        db.appendField(t, FieldDef{QString::fromLatin1(f), FieldType::Double, 0, true, false});
    {
        Transaction tx(db);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Testate"));
        for (int n = 1; n <= 2; ++n) {
            rs.addNew();
            rs.setValue(QStringLiteral("DataDoc"), DateTime::fromDate(2026, 1, 18));
            rs.setValue(QStringLiteral("TipoDoc"), QStringLiteral("Fattura"));
            rs.setValue(QStringLiteral("NroDoc"), n);
            rs.setValue(QStringLiteral("RagSociale"), QStringLiteral("Congressi Riviera Srl"));
            rs.setValue(QStringLiteral("Imponibile"), 4147303.18);
            // The two add up to 10.119.419,75, the amount that does not fit 25 mm in the first of
            // the amount cases, while each alone is short enough to print. The taxable amounts add
            // up to 8.294.606,36, still below ten millions.
            rs.setValue(QStringLiteral("Totale"), n == 1 ? 5059709.87 : 5059709.88);
            rs.update();
        }
        tx.commit();
    }
    ReportRequest request;
    request.templateName = QStringLiteral("StampaIncassi.rpt");
    request.archivePath = path(QStringLiteral("Archivio.mdb"));
    request.destination = ReportRequest::Destination::PdfFile;
    request.pdfPath = path(QStringLiteral("incassi.pdf"));
    // The period is a single day, so the day's total and the period's are the same figure, and
    // each total is looked for twice below.
    request.parameters.set(QStringLiteral("Dal"), QStringLiteral("18/01/2026"));
    request.parameters.set(QStringLiteral("Al"), QStringLiteral("18/01/2026"));
    engine().print(request);
    vm::test::pdfPicture(request.pdfPath, QStringLiteral("incassi-totali-oltre-dieci-milioni"));

    const QString text = pdfText(request.pdfPath);
    EXPECT_TRUE(text.contains(QStringLiteral("5.059.709,87")) && text.contains(QStringLiteral("5.059.709,88")))
        << text.toStdString();
    // Once for each of the two documents.
    EXPECT_EQ(text.count(QStringLiteral("4.147.303,18")), 2);
    EXPECT_EQ(text.count(QStringLiteral("8.294.606,36")), 2) << "the taxable totals fit";
    // The text sought lacks the leading 1, so it is found both in a total cut at its left and in
    // one printed whole; either way the column's rule was not kept.
    EXPECT_FALSE(text.contains(QStringLiteral("0.119.419,75"))) << "never a total without its first digit";
    // Counts unbroken runs of eight hashes or more, one for the day's total and one for the
    // period's. The conditions on either side make a run count as a whole, whatever its length.
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("(?<![#])#{8,}(?![#])"))), 2) << text.toStdString();
}

} // namespace
