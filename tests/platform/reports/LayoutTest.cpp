// Laying pages out from rows, before any printer: page breaks, page numbers, bands, placeholders.
#include "ReportFixture.h"

#include "reports/Letterhead.h"
#include "reports/ReportLayout.h"
#include "reports/ReportParameters.h"
#include "reports/ReportRows.h"
#include "reports/SettingsRow.h"
#include "reports/TemplateReader.h"
#include "reports/TextMetrics.h"

#include "db/DateTime.h"

#include <gtest/gtest.h>

using namespace vm;
using namespace vm::reports;

namespace {

// A4, 10 mm margins: 277 mm of height; page header 17 and footer 10 leave 250 mm, 25 rows of 10 mm.
const char *const numberedTemplate = R"([report]
source = T
margins = 10
[pageHeader]
height = 17
text value="Primo: {T.N}"
[detail]
height = 10
text value="{T.N}"
[pageFooter]
height = 10
text value="Pagina {#page} di {#pages} ultimo {T.N}"
)";

// Each row holds its own position, counted from 1, so the texts of a page tell which rows landed
// on it. A count of 0 gives rows that have the column but no data.
ReportRows numbers(int count)
{
    ReportRows rows({QStringLiteral("T.N")});
    for (int i = 1; i <= count; ++i)
        rows.append({db::Value(i)});
    return rows;
}

// Lays out template text with a fixed print time, 31/12/2024 09:05, so that {#date} and {#time}
// print the same on any day. Parameters and settings stay empty unless a test gives them.
std::vector<ReportPage> layOut(const QString &templateText, const ReportRows &rows,
                               const ReportParameters &parameters = {}, const SettingsRow &settings = {})
{
    const ReportTemplate tpl = TemplateReader::read(templateText, QStringLiteral("Prova.rpt"));
    const TextMetrics metrics;
    return ReportLayout(tpl, rows, parameters, settings, QDateTime(QDate(2024, 12, 31), QTime(9, 5)), metrics).pages();
}

// Both ends are included. When to is below from the list is empty, which the case without rows
// relies on: there the bounds are 1 and 0.
QStringList range(int from, int to)
{
    QStringList r;
    for (int i = from; i <= to; ++i)
        r.append(QString::number(i));
    return r;
}

TEST(ReportLayout, FillsPagesUpToTheFooterAndNumbersThem)
{
    struct Case {
        int rows;
        int pages;
    };
    // The counts lie on both sides of the page limits: 25 rows still fit on one page and the 26th
    // opens a second, and likewise 75 and 76. No rows at all still give one page.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{25, 1}, Case{26, 2}, Case{60, 3}, Case{75, 3}, Case{76, 4}}) {
        const std::vector<ReportPage> pages = layOut(QString::fromUtf8(numberedTemplate), numbers(c.rows));
        ASSERT_EQ(int(pages.size()), c.pages) << c.rows << " rows";
        for (int p = 0; p < c.pages; ++p) {
            // For 60 rows the third page has p = 2, so first is 51 and last is the smaller of 60
            // and 75, that is 60.
            const int first = p * 25 + 1;
            const int last = std::min(c.rows, first + 24);
            // A field in the page header reads the first row of its page and one in the page
            // footer the last row. Without rows both print as blanks and the fixed words around
            // them remain.
            QStringList expected = {QStringLiteral("Primo: ") + (c.rows ? QString::number(first) : QString())};
            expected += range(first, last);
            // Page 1 already prints the final page count, so {#pages} can be filled in only after
            // the last row has found its place.
            expected += QStringLiteral("Pagina %1 di %2 ultimo %3")
                            .arg(p + 1)
                            .arg(c.pages)
                            .arg(c.rows ? QString::number(last) : QString());
            EXPECT_EQ(pages[size_t(p)].texts(), expected) << c.rows << " rows, page " << p + 1;
            // The bottom margin lies at 297 - 10 = 287 mm. The tiny allowance takes up rounding in
            // the added heights.
            for (const PageItem &item : pages[size_t(p)].items)
                EXPECT_LE(item.rect.bottom(), 287 + 1e-9) << "inside the bottom margin";
        }
    }
}

TEST(ReportLayout, ReportHeaderOpensAndReportFooterClosesTheReport)
{
    // The two bands are appended after the others in the template, yet the title prints first: the
    // kind of a band decides its place on the page, not its position in the text.
    const QString tpl = QString::fromUtf8(numberedTemplate)
                        + QStringLiteral("[reportHeader]\nheight = 20\ntext value=\"Titolo\"\n"
                                         "[reportFooter]\nheight = 30\ntext value=\"Totale righe {T.N}\"\n");
    // Page 1 holds 23 rows under the 20 mm report header; 20 rows leave room for the report footer.
    std::vector<ReportPage> pages = layOut(tpl, numbers(20));
    // The bands fill the page to the last millimetre: 20 + 17 + 200 for the rows + 30 + 10 = 277.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].texts().mid(0, 3), (QStringList{QStringLiteral("Titolo"), QStringLiteral("Primo: 1"), QStringLiteral("1")}));
    // Index 22 skips the title, the page header and the 20 rows; what is left is the report footer
    // and, after it, the page footer.
    EXPECT_EQ(pages[0].texts().mid(22), (QStringList{QStringLiteral("Totale righe 20"), QStringLiteral("Pagina 1 di 1 ultimo 20")}));

    pages = layOut(tpl, numbers(23)); // page 1 full: the report footer goes on a page of its own
    ASSERT_EQ(pages.size(), 2u);
    // Title, page header, 23 rows and page footer. The rows alone take 230 mm, so nothing remains
    // for the 30 mm report footer.
    EXPECT_EQ(pages[0].texts().size(), 1 + 1 + 23 + 1);
    // The second page has no row of its own, so its header, report footer and page footer all read
    // the last row of the report.
    EXPECT_EQ(pages[1].texts(), (QStringList{QStringLiteral("Primo: 23"), QStringLiteral("Totale righe 23"),
                                             QStringLiteral("Pagina 2 di 2 ultimo 23")}));
}

TEST(ReportLayout, ShrinkGivesEveryRowOnePitchThatFitsTheLongest)
{
    const QString tpl = QStringLiteral("[report]\nsource = T\nfixedFont = DejaVu Sans Mono, 9\n"
                                       "[detail]\nheight = 4\nfixed value=\"{T.Testo}\" fit=shrink\n");
    const TextMetrics metrics;
    // Collects one size for each item in page order; the template has a single item in its detail
    // band, so the list runs parallel to the rows.
    const auto fontsOf = [](const std::vector<ReportPage> &pages) {
        QList<double> sizes;
        for (const ReportPage &p : pages)
            for (const PageItem &i : p.items)
                sizes.append(i.font.size);
        return sizes;
    };
    ReportRows rows({QStringLiteral("T.Testo")});
    rows.append({QStringLiteral("Mese         |       2024|")});
    EXPECT_EQ(fontsOf(layOut(tpl, rows)), QList<double>{9.0}) << "a short listing keeps its size";

    const QString rule(141, u'-');
    // The size is settled over the whole report: one line that is too long shrinks the short line
    // before it as well. Sizing row by row would pull the column marks apart.
    rows.append({rule});
    const std::vector<ReportPage> pages = layOut(tpl, rows);
    const QList<double> sizes = fontsOf(pages);
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[0], sizes[1]) << "one pitch keeps the columns aligned";
    EXPECT_LT(sizes[0], 9.0);
    EXPECT_GT(sizes[0], 5.0);
    const PageItem &ruleItem = pages[0].items[1];
    // Measures with TextMetrics, the same class the layout was given, so the check does not depend
    // on how a printer draws the font.
    EXPECT_LE(metrics.widthMm(ruleItem.font, rule), ruleItem.rect.width());
    // The template sets neither margins nor a width for the item: 210 - 2 × 10 = 190 mm is the
    // full width between the default margins.
    EXPECT_NEAR(ruleItem.rect.width(), 190, 1e-9);
}

TEST(ReportLayout, GrowingTextPushesTheNextRowDown)
{
    const QString tpl = QStringLiteral("[report]\nsource = T\n[detail]\nheight = 5\n"
                                       "text x=0 w=40 value=\"{T.Testo}\" grow=yes\n");
    ReportRows rows({QStringLiteral("T.Testo")});
    rows.append({QStringLiteral("breve")});
    rows.append({QStringLiteral("una descrizione lunga che va a capo più volte nella larghezza della colonna")});
    rows.append({QStringLiteral("fine")});
    const std::vector<ReportPage> pages = layOut(tpl, rows);
    ASSERT_EQ(pages.size(), 1u);
    const auto &items = pages[0].items;
    // The checks below index three items, so another count has to stop the test here.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(items[1].rect.top() - items[0].rect.top(), 5, 1e-9) << "a short text keeps the band height";
    EXPECT_GT(items[1].rect.height(), 10);
    // The row after the long text starts at the bottom of the grown rectangle and not 5 mm below
    // the long row's top, where it would print over the text.
    EXPECT_NEAR(items[2].rect.top(), items[1].rect.bottom(), 1e-9);
    EXPECT_TRUE(items[1].wrap);
}

TEST(ReportLayout, LetterheadParametersAndConditions)
{
    // when shows a line if its value holds, and unless hides it if its value does. A parameter
    // that was not given does not hold, so the second line prints at first. "{{" stands for a
    // plain brace, which turns "{{pagina}" into "{pagina}".
    const QString tpl = QStringLiteral(R"([report]
[reportHeader]
text value="{Configurazioni.RagSociale}" when=Configurazioni.VisualizzaIntestazione
text value="{?SiglaFatt}" unless=?Nascondi
text value="{?RiepilogoIve}"
text value="Stampato il {#date} alle {#time}, {{pagina} {#page}"
)");
    SettingsRow settings;
    settings.set(QStringLiteral("RagSociale"), QStringLiteral("Albergo Centrale"));
    settings.set(QStringLiteral("VisualizzaIntestazione"), 1);
    ReportParameters parameters;
    parameters.setField(QStringLiteral("SiglaFatt;Fattura N.ro 12/2024 del 31/12/2024;TRUE"));
    // setField takes name, value and a closing word, parted by semicolons. Each "\n\r" in the
    // value reaches the page as a single "\n", and the blanks inside the text are kept.
    parameters.setField(QStringLiteral("RiepilogoIve;\n\rIva 22%:     18,04\n\r;TRUE"));
    const QStringList dated = {QStringLiteral("Stampato il 31/12/2024 alle 09:05, {pagina} 1")};

    EXPECT_EQ(layOut(tpl, {}, parameters, settings)[0].texts(),
              QStringList({QStringLiteral("Albergo Centrale"), QStringLiteral("Fattura N.ro 12/2024 del 31/12/2024"),
                           QStringLiteral("\nIva 22%:     18,04\n")})
                  + dated);

    // A company's letterhead laid over the settings row for one print.
    Letterhead company;
    company.set(QStringLiteral("RagSociale"), QStringLiteral("Hotel Mare"));
    company.set(QStringLiteral("Password"), QStringLiteral("not a letterhead field"));
    // The letterhead goes over a copy, because the last check of this test still needs the
    // settings as they were.
    SettingsRow companySettings = settings;
    companySettings.overlay(company);
    EXPECT_EQ(layOut(tpl, {}, parameters, companySettings)[0].texts().first(), QStringLiteral("Hotel Mare"));
    // The overlay takes over letterhead fields only. A name outside them does not get into the
    // settings, even though the caller set it.
    EXPECT_TRUE(companySettings.value(QStringLiteral("Password")).isNull());

    // The number 0 switches the first line off, and the text "1" counts as true for unless and
    // hides the second. The two lines without a condition stay.
    settings.set(QStringLiteral("VisualizzaIntestazione"), 0);
    parameters.set(QStringLiteral("Nascondi"), QStringLiteral("1"));
    EXPECT_EQ(layOut(tpl, {}, parameters, settings)[0].texts(),
              QStringList({QStringLiteral("\nIva 22%:     18,04\n")}) + dated);
}

TEST(ReportLayout, WhenAndUnlessTogetherBothHold)
{
    // The blank at the end of the middle literal parts the two conditions; without it the literals
    // would join into one word.
    const QString tpl = QStringLiteral("[report]\n[reportHeader]\n"
                                       "text value=\"Tel. {Configurazioni.Tel}\" when=Configurazioni.Tel "
                                       "unless=Configurazioni.NascondiIntestazioneInStampaDocumenti\n");
    struct Case {
        const char *tel;
        int nascondi;
        bool shown;
    };
    // An empty text counts as false for when, so a missing phone number hides the line whatever
    // the other flag says.
    for (const Case c : {Case{"0541 1234", 0, true}, Case{"0541 1234", 1, false}, Case{"", 0, false}, Case{"", 1, false}}) {
        SettingsRow settings;
        settings.set(QStringLiteral("Tel"), QString::fromLatin1(c.tel));
        settings.set(QStringLiteral("NascondiIntestazioneInStampaDocumenti"), c.nascondi);
        EXPECT_EQ(layOut(tpl, {}, {}, settings)[0].texts().size(), c.shown ? 1 : 0) << c.tel << " " << c.nascondi;
    }
}

TEST(ReportLayout, FieldValuesPrintTheItalianWay)
{
    const QString tpl = QStringLiteral("[report]\nsource = T\n[detail]\nheight = 5\n"
                                       "text value=\"{T.V}|{T.V|money}|{T.V|int}|{T.D}|{T.D|date}|{T.D|time}\"\n");
    ReportRows rows({QStringLiteral("T.V"), QStringLiteral("T.D")});
    // A double without a format prints with two decimals, while int rounds 1234,5 to 1235 instead
    // of cutting it.
    rows.append({db::Value(1234.5), db::Value(DateTime::fromDateTime(2024, 12, 31, 14, 5))});
    // An integer prints without decimals until money asks for them. A date at midnight prints no
    // time by itself, but the time format still gives 00:00.
    rows.append({db::Value(7), db::Value(DateTime::fromDate(2025, 1, 2))});
    // An empty value prints as nothing under every format, so a missing amount does not look like
    // zero.
    rows.append({db::Value(), db::Value()});
    // Text that is no number becomes 0 under the number formats. A time alone prints as a time,
    // and the date format shows the day it is counted from, 30/12/1899.
    rows.append({db::Value(QStringLiteral("testo")), db::Value(DateTime::fromTime(8, 30))});
    QStringList texts;
    for (const ReportPage &p : layOut(tpl, rows))
        texts += p.texts();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("1.234,50|1.234,50|1235|31/12/2024 14:05:00|31/12/2024|14:05"),
                                  QStringLiteral("7|7,00|7|02/01/2025|02/01/2025|00:00"),
                                  QStringLiteral("|||||"),
                                  QStringLiteral("testo|0,00|0|08:30:00|30/12/1899|08:30")}));
}

} // namespace
