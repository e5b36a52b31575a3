// Groups of rows and sums: a band before and after each run of rows with one value of a field, the
// sum and the count of a field over the group's rows and over the report, the rows ordered by
// their groups first.
#include "ReportFixture.h"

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

// The documents of a day under its heading, the day's total after them, the period's at the end.
const char *const takingsTemplate = R"rpt([report]
source = Testate
group = Testate.DataDoc
margins = 10
[groupHeader Testate.DataDoc]
height = 6
text value="Giorno {Testate.DataDoc|date}"
[detail]
height = 5
text value="{Testate.TipoDoc} {Testate.NroDoc|int} {Testate.Totale|money} ({#count} nel giorno)"
[groupFooter Testate.DataDoc]
height = 6
text value="Totale del {Testate.DataDoc|date}: {#sum Testate.Totale|money} su {#count}"
[reportFooter]
height = 6
text value="Totale del periodo: {#sum Testate.Totale|money} su {#count}"
)rpt";

// One row of the Testate table as these tests need it. documenti and the archive test both put
// giorno into a date of March 2024, so it must be a day that month has; two entries with the same
// giorno fall into one group.
struct Documento {
    int giorno; // of March 2024
    const char *tipo;
    int numero;
    double totale;
};

// Builds the rows in memory, with no archive and no query, so nothing between here and the layout
// sorts them. The callers list their documents day by day, because a group is a run of
// neighbouring rows.
ReportRows documenti(const std::vector<Documento> &righe)
{
    // The column names carry their table, as the placeholders in the templates do. The values
    // appended below follow this order, so a column added here needs its value at the same place
    // there.
    ReportRows rows({QStringLiteral("Testate.DataDoc"), QStringLiteral("Testate.TipoDoc"), QStringLiteral("Testate.NroDoc"),
                     QStringLiteral("Testate.Totale")});
    for (const Documento &d : righe)
        rows.append({db::Value(DateTime::fromDate(2024, 3, d.giorno)), db::Value(QString::fromUtf8(d.tipo)),
                     db::Value(d.numero), db::Value(d.totale)});
    return rows;
}

// Takes template text the whole way through the reader and the layout, with no printer involved.
// Parameters and settings are empty and the print time is fixed, so the result depends on the
// template and the rows alone. The name Prova.rpt serves for messages; no file of that name is
// opened for the text.
std::vector<ReportPage> layOutGroups(const QString &templateText, const ReportRows &rows)
{
    const ReportTemplate tpl = TemplateReader::read(templateText, QStringLiteral("Prova.rpt"));
    const TextMetrics metrics;
    return ReportLayout(tpl, rows, ReportParameters(), SettingsRow(), QDateTime(QDate(2024, 12, 31), QTime(9, 5)), metrics)
        .pages();
}

// Joins the texts of the pages in page order. Page breaks are lost in the result, so a test that
// cares where a page ends has to look at the pages themselves.
QStringList allTexts(const std::vector<ReportPage> &pages)
{
    QStringList texts;
    for (const ReportPage &p : pages)
        texts += p.texts();
    return texts;
}

// The reach of {#sum} and {#count} depends on the band that holds them: the day in a detail or a
// group footer, the whole report in the report footer. Day 1 gives 110 + 20,50 = 130,50, day 2
// gives 244 + 1000,25 = 1244,25, and the period 1374,75 over 4 rows.
TEST(ReportGroups, EachDayItsHeadingAndItsTotalAndThePeriodItsOwnCreditNotesCountedAsStored)
{
    // Two days, three documents and a credit note: the credit note counts with the amount its
    // header stores, as the sales statistics count it.
    const ReportRows rows = documenti({{1, "Fattura", 1, 110.0},
                                       {1, "Nota Credito", 1, 20.5},
                                       {2, "Fattura", 2, 244.0},
                                       {2, "Ricevuta Fiscale", 7, 1000.25}});
    // The first row of a day already prints "2 nel giorno", so a group's count must be known
    // before its rows are laid out and cannot be a running counter.
    EXPECT_EQ(allTexts(layOutGroups(QString::fromUtf8(takingsTemplate), rows)),
              (QStringList{"Giorno 01/03/2024", "Fattura 1 110,00 (2 nel giorno)", "Nota Credito 1 20,50 (2 nel giorno)",
                           "Totale del 01/03/2024: 130,50 su 2", "Giorno 02/03/2024", "Fattura 2 244,00 (2 nel giorno)",
                           "Ricevuta Fiscale 7 1.000,25 (2 nel giorno)", "Totale del 02/03/2024: 1.244,25 su 2",
                           "Totale del periodo: 1.374,75 su 4"}));
}

TEST(ReportGroups, WithoutRowsThereIsNoGroupAndThePeriodSumsToNothing)
{
    // With no rows neither heading nor day total appears, yet the report footer still prints. Its
    // sum comes out as 0,00 and not as a blank, unlike a plain field, which has no row to read
    // from.
    EXPECT_EQ(allTexts(layOutGroups(QString::fromUtf8(takingsTemplate), documenti({}))),
              QStringList{"Totale del periodo: 0,00 su 0"});
}

// Headers open from the outer group to the inner one and footers close the other way round. The
// brackets in the texts make the nesting visible: "[" and "]" belong to the day, "(" and ")" to
// the type.
TEST(ReportGroups, AnInnerGroupEndsWhereAnOuterOneDoes)
{
    // Days, and within a day the document types. The second day starts with the type that closed
    // the first: a new group of both levels all the same.
    const char *const nested = R"rpt([report]
source = Testate
group = Testate.DataDoc
group = Testate.TipoDoc
[groupHeader Testate.DataDoc]
height = 5
text value="[{Testate.DataDoc|date}"
[groupHeader Testate.TipoDoc]
height = 5
text value="({Testate.TipoDoc}"
[detail]
height = 5
text value="{Testate.NroDoc|int}: {#sum Testate.Totale|int}"
[groupFooter Testate.TipoDoc]
height = 5
text value="{Testate.TipoDoc} {#sum Testate.Totale|int})"
[groupFooter Testate.DataDoc]
height = 5
text value="{Testate.DataDoc|date} {#sum Testate.Totale|int}]"
)rpt";
    // Day 1 holds Fattura 10 + 20 = 30 and Ricevuta 5, together 35; day 2 holds 7 + 1 = 8. The
    // last row writes its type as "ricevuta " on purpose: case and a trailing blank do not start a
    // new group.
    const ReportRows rows =
        documenti({{1, "Fattura", 1, 10}, {1, "Fattura", 2, 20}, {1, "Ricevuta", 1, 5}, {2, "Ricevuta", 2, 7}, {2, "ricevuta ", 3, 1}});
    // In the detail band the sum is that of the innermost group, so both invoices of day 1 show
    // 30. A group footer prints the fields of the group's last row, hence "ricevuta  8)" with two
    // blanks, one from the value and one from the template.
    EXPECT_EQ(allTexts(layOutGroups(QString::fromUtf8(nested), rows)),
              (QStringList{"[01/03/2024", "(Fattura", "1: 30", "2: 30", "Fattura 30)", "(Ricevuta", "1: 5", "Ricevuta 5)",
                           "01/03/2024 35]", "[02/03/2024", "(Ricevuta", "2: 8", "3: 8", "ricevuta  8)", "02/03/2024 8]"}));
}

TEST(ReportGroups, AGroupHeadingNeverStaysAloneAtTheFootOfAPage)
{
    // A4 with 10 mm margins: 277 mm, which the first day's heading (6 mm), its 53 rows (5 mm each)
    // and its total (6 mm) fill. The second day's heading and its first row go to page 2 together.
    std::vector<Documento> righe;
    for (int i = 1; i <= 53; ++i)
        righe.push_back({1, "Fattura", i, 1});
    // One more document on another day starts a second group, which needs at least a heading and a
    // row beyond what page 1 can hold.
    righe.push_back({2, "Fattura", 54, 1});
    const std::vector<ReportPage> pages = layOutGroups(QString::fromUtf8(takingsTemplate), documenti(righe));
    ASSERT_EQ(pages.size(), 2u);
    // The first day takes 6 + 53 × 5 + 6 = 277 mm, exactly the height between the margins. A band
    // that ends right on the bottom margin must still count as fitting, or this total would move
    // to page 2.
    EXPECT_EQ(pages[0].texts().last(), "Totale del 01/03/2024: 53,00 su 53");
    EXPECT_EQ(pages[1].texts().first(), "Giorno 02/03/2024");
    // The period's sum runs on across the page break: 53 rows of 1 from the first page and one
    // from the second make 54.
    EXPECT_EQ(pages[1].texts().last(), "Totale del periodo: 54,00 su 54");
}

// Group fields go to the front of the order in the sequence of the group lines. A group field that
// the order line also names keeps the direction given there and is not repeated, so DataDoc moves
// ahead of NroDoc and stays descending.
TEST(ReportGroups, TheGroupsOrderTheRowsFirstInTheDirectionTheOrderGivesThem)
{
    // Names without a table, such as NroDoc and the second group's DataDoc, are taken from the
    // source table. That lets the plain DataDoc of the group match Testate.DataDoc in the order
    // line.
    const ReportTemplate tpl = TemplateReader::read(QStringLiteral("[report]\nsource = Testate\n"
                                                                   "order = NroDoc, Testate.DataDoc desc\n"
                                                                   "group = Testate.TipoDoc\ngroup = DataDoc\n"),
                                                    QStringLiteral("Prova.rpt"));
    QStringList order;
    for (const DataSource::Order &o : tpl.source.order)
        order << o.field.table + u'.' + o.field.field + (o.descending ? QStringLiteral(" desc") : QString());
    EXPECT_EQ(order, (QStringList{"Testate.TipoDoc", "Testate.DataDoc desc", "Testate.NroDoc"}));
    // The template has no group bands at all. Both groups must exist all the same, since they
    // still decide the order of the rows, with their headers marked as not present.
    ASSERT_EQ(tpl.groups.size(), 2u);
    EXPECT_FALSE(tpl.groups[0].header.present);
    // The group's field is read with the rows even when no band shows it.
    bool read = false;
    for (const FieldRef &f : tpl.fields())
        read = read || (f.table == u"Testate" && f.field == u"TipoDoc");
    EXPECT_TRUE(read);
}

TEST(ReportGroups, TemplatesThatMisuseThemAreRefusedNamingTheLine)
{
    // Each text breaks one rule, and line counts from 1 to the place where the reader must notice
    // it. For a repeated group or band that is the second occurrence. The repeated group is
    // written in lower case, so field names are compared without regard to case.
    const struct {
        const char *text;
        int line;
    } cases[] = {
        {"[report]\nsource = Testate\n[groupFooter Testate.DataDoc]\n", 3},              // no such group
        {"[report]\ngroup = Testate.DataDoc\ngroup = testate.datadoc\n", 3},             // twice
        {"[report]\ngroup = Testate.DataDoc\n[groupHeader Testate.DataDoc]\n[groupHeader Testate.DataDoc]\n", 4},
        {"[report]\n[detail]\ntext value=\"{#sum ?Dal}\"\n", 3},                         // a parameter is no field
        {"[report]\n[detail]\ntext value=\"{#sum Testate.Totale|date}\"\n", 3},          // sums print as numbers
        {"[report]\n[groupHeader]\n", 2},                                                   // which group?
    };
    for (const auto &c : cases) {
        try {
            TemplateReader::read(QString::fromUtf8(c.text), QStringLiteral("Prova.rpt"));
            // Reached when the reader accepts a text it has to refuse. The failure is not fatal,
            // so the remaining cases still run.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const ReportError &e) {
            // The colon belongs to the searched text: without it "riga 3" would also be found in
            // "riga 30".
            EXPECT_TRUE(e.description().contains(QStringLiteral("Prova.rpt, riga %1:").arg(c.line)))
                << e.description().toStdString();
        }
    }
}

// Adds nothing to the fixture; it gives the tests that go through a real archive and a PDF a suite
// name of their own.
class ReportGroupsPrinted : public ReportFixture
{
};

TEST_F(ReportGroupsPrinted, TheArchivesRowsComeByGroupWhateverTheirOrderOfEntry)
{
    using namespace vm::db;
    db.createTable(QStringLiteral("Testate"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    db.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("DataDoc"), FieldType::Date, 0, true, false});
    db.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("TipoDoc"), FieldType::Text, 50, true, false});
    db.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("NroDoc"), FieldType::Long, 0, true, false});
    db.appendField(QStringLiteral("Testate"), FieldDef{QStringLiteral("Totale"), FieldType::Double, 0, true, false});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Testate"));
    // The entries mix the days and put invoice 3 before invoice 2, so neither the grouping nor the
    // order inside a day can come out right by the order of entry.
    for (const Documento &d : {Documento{2, "Fattura", 3, 50}, Documento{1, "Fattura", 1, 100}, Documento{2, "Fattura", 2, 25},
                               Documento{1, "Nota Credito", 1, 10}}) {
        rs.addNew();
        rs.setValue(QStringLiteral("DataDoc"), DateTime::fromDate(2024, 3, d.giorno));
        rs.setValue(QStringLiteral("TipoDoc"), QString::fromUtf8(d.tipo));
        rs.setValue(QStringLiteral("NroDoc"), d.numero);
        rs.setValue(QStringLiteral("Totale"), d.totale);
        rs.update();
    }
    // Adds an order line under the group line. The rows then come by DataDoc, TipoDoc and NroDoc.
    // The searched text must stay equal to the line in takingsTemplate, because a replacement that
    // finds nothing leaves the template unchanged without a word.
    writeTemplate(QStringLiteral("Giorni.rpt"), QString::fromUtf8(takingsTemplate).replace(
                                                     QStringLiteral("group = Testate.DataDoc\n"),
                                                     QStringLiteral("group = Testate.DataDoc\norder = TipoDoc, NroDoc\n")));
    ReportRequest r;
    r.templateName = QStringLiteral("Giorni.rpt");
    r.archivePath = path(QStringLiteral("Archivio.mdb"));
    r.destination = ReportRequest::Destination::PdfFile;
    r.pdfPath = path(QStringLiteral("giorni.pdf"));
    engine().print(r);
    const QString text = pdfText(r.pdfPath);
    // The detail lines leave out their "(2 nel giorno)" tail, as the check below looks for parts
    // of the text. The sums are 100 + 10 = 110, 25 + 50 = 75, and 185 for the period.
    const QStringList expected = {"Giorno 01/03/2024", "Fattura 1 100,00", "Nota Credito 1 10,00", "Totale del 01/03/2024: 110,00 su 2",
                                  "Giorno 02/03/2024", "Fattura 2 25,00", "Fattura 3 50,00", "Totale del 02/03/2024: 75,00 su 2",
                                  "Totale del periodo: 185,00 su 4"};
    qsizetype at = 0;
    for (const QString &line : expected) {
        // Each search starts where the last match ended, which checks the order as well as the
        // presence. When a line is missing, the position stays put and the later lines are still
        // looked for.
        const qsizetype found = text.indexOf(line, at);
        EXPECT_GE(found, 0) << line.toStdString() << " after character " << at << " of\n" << text.toStdString();
        if (found >= 0)
            at = found + line.size();
    }
}

} // namespace
