// Reading templates and finding them: the program folder first, then the installed resources.
#include "ReportFixture.h"

#include "reports/TemplateLocator.h"
#include "reports/TemplateReader.h"

#include "support/CaseNames.h"

#include <QFile>

#include <ostream>

using namespace vm::reports;

namespace {

// One broken template and the line its error must name. The text is a complete template with "\n"
// line ends, so a row needs no file on disk.
struct BadTemplate {
    const char *name;
    const char *text;
    int line; // the line the message names
};

const BadTemplate badTemplates[] = {
    {"ReportSectionNotFirst", "[detail]\nheight = 5\n", 1},
    {"UnknownKey", "[report]\nsource = Stampa\ncolour = red\n", 3},
    {"UnknownPage", "[report]\npage = A6\n", 2},
    {"ThreeMargins", "[report]\nmargins = 1 2 3\n", 2},
    {"UnknownBand", "[report]\n[intestazione]\n", 2},
    {"BandTwice", "[report]\n[detail]\n[detail]\n", 3},
    {"UnknownElement", "[report]\n[detail]\nlabel x=1\n", 3},
    {"UnknownAttribute", "[report]\n[detail]\ntext x=1 colour=red\n", 3},
    {"NotANumber", "[report]\n[detail]\ntext x=abc\n", 3},
    {"NegativePosition", "[report]\n[detail]\ntext x=-2\n", 3},
    {"ValueNotClosed", "[report]\n[detail]\ntext value=\"not closed\n", 3},
    {"AttributeTwice", "[report]\n[detail]\ntext x=1 x=2\n", 3},
    {"UnknownPlaceholder", "[report]\n[detail]\ntext value=\"{#pagina}\"\n", 3},
    {"PlaceholderNotClosed", "[report]\n[detail]\ntext value=\"{Stampa.Descrizione\"\n", 3},
    {"UnknownFormat", "[report]\n[detail]\ntext value=\"{Stampa.Indice|euro}\"\n", 3},
    {"FieldWithoutItsTable", "[report]\n[detail]\ntext value=\"{Stampa}\"\n", 3},
    {"ShrinkOnAProportionalText", "[report]\n[detail]\ntext fit=shrink\n", 3},
    {"PictureWithoutItsField", "[report]\n[detail]\npicture x=0\n", 3},
    {"UnknownColour", "[report]\n[detail]\nbox fill=nocolour\n", 3},
    {"UnknownAlignment", "[report]\n[detail]\ntext align=middle\n", 3},
    {"UnknownWrap", "[report]\n[detail]\ntext wrap=maybe\n", 3},
    {"JoinWithoutOn", "[report]\njoin = Testate Righe.NroDoc = Testate.NroDoc\n", 2},
    {"KeyWithoutItsBand", "[report]\n\n# comment\nsource = Stampa\n\nheight = 5\n", 6},
    {"NoReportSection", "source = Stampa\n", 1},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadTemplate. Line ends become "|" to keep the description of a case on one line.
void PrintTo(const BadTemplate &c, std::ostream *os)
{
    *os << "line " << c.line << " of \"" << QString::fromUtf8(c.text).replace(u'\n', u'|').toStdString() << '"';
}

class TemplateRefused : public ::testing::TestWithParam<BadTemplate>
{
};

TEST_P(TemplateRefused, NamingTheLine)
{
    const BadTemplate c = GetParam();
    try {
        TemplateReader::read(QString::fromUtf8(c.text), QStringLiteral("Prova.rpt"));
        // Reached only when the reader accepts the text. Without it a template read with no error
        // would pass, since the expectations sit in the handler.
        ADD_FAILURE() << "read: " << c.text;
    } catch (const ReportError &e) {
        EXPECT_EQ(e.number(), ReportError::TemplateError);
        EXPECT_TRUE(e.description().contains(QStringLiteral("Prova.rpt, riga %1:").arg(c.line)))
            << e.description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TemplateRefused, ::testing::ValuesIn(badTemplates), vm::test::NamedCase());

TEST(TemplateReader, ReadsWhatTheFormatSays)
{
    // The raw string starts right at "[report]", which makes the section the template's first
    // line. Its line breaks are part of the format: each band, key and element takes a line of its
    // own.
    const ReportTemplate t = TemplateReader::read(QStringLiteral(R"([report]
source = Righe
join = Testate on Righe.NroDoc = Testate.NroDoc and Righe.DataDoc = Testate.DataDoc
order = Indice desc, Testate.DataDoc
page = A5
orientation = landscape
margins = 5, 6, 7, 8
fixedFont = Courier, 7
[detail]
fixed x=2 y=1 w=* value="a ""b"" {{c} {Righe.Importo|money}" fit=shrink
text x=10 w=20 h=4 font="11, bold" align=right wrap=yes unless=?Nascondi
line y=4
[pageFooter]
box w=10 h=3 pen=0 fill=#dddddd
)"),
                                                  QStringLiteral("Prova.rpt"));
    // The sizes are asserted, not just expected, before an element is taken by index: a shorter
    // list then ends the test instead of being read past its end.
    ASSERT_EQ(t.source.joins.size(), 1u);
    EXPECT_EQ(t.source.joins[0].table, QStringLiteral("Testate"));
    EXPECT_EQ(t.source.joins[0].on.size(), 2u);
    ASSERT_EQ(t.source.order.size(), 2u);
    // "Indice" is written without a table and takes the source table, Righe. "Testate.DataDoc"
    // names its own.
    EXPECT_EQ(t.source.order[0].field, (FieldRef{QStringLiteral("Righe"), QStringLiteral("Indice")}));
    EXPECT_TRUE(t.source.order[0].descending);
    EXPECT_FALSE(t.source.order[1].descending);
    EXPECT_NEAR(t.paperMm().width(), 210, 0.5); // A5 landscape
    EXPECT_NEAR(t.contentMm().left(), 5, 1e-9);
    // The fourth margin is the bottom one: 148 mm of height less 8 leaves the content ending at
    // 140. The half millimetre allows for a paper size that is not held in whole millimetres.
    EXPECT_NEAR(t.contentMm().bottom(), 148 - 8, 0.5);

    ASSERT_EQ(t.detail.elements.size(), 3u);
    const TemplateElement &fixed = t.detail.elements[0];
    EXPECT_EQ(fixed.kind, TemplateElement::Kind::Fixed);
    EXPECT_EQ(fixed.font.family, QStringLiteral("Courier"));
    EXPECT_TRUE(fixed.font.fixedPitch && fixed.shrink);
    // The "*" width is held as a negative number, so code that uses w has to test its sign before
    // taking it as a length.
    EXPECT_LT(fixed.w, 0) << "* reaches the right margin";
    ASSERT_EQ(fixed.text.segments().size(), 2u);
    // Inside a quoted value a doubled quote stands for one quote and "{{" for one literal brace,
    // while a single "}" outside a placeholder stays as it is. The space before the field belongs
    // to this literal, and the field with its format is the second segment.
    EXPECT_EQ(fixed.text.segments()[0].text, QStringLiteral("a \"b\" {c} "));
    EXPECT_EQ(fixed.text.segments()[1].format, QStringLiteral("money"));
    const TemplateElement &text = t.detail.elements[1];
    EXPECT_EQ(text.font.size, 11);
    EXPECT_TRUE(text.font.bold);
    // The font attribute gives only a size and a weight, so the family comes from the default. The
    // fixedFont key of the report applies to "fixed" elements and must not reach this one.
    EXPECT_EQ(text.font.family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(text.align, Qt::AlignRight | Qt::AlignTop);
    // The element has an "unless" and no "when", and the absent condition must stay empty instead
    // of becoming one that holds.
    EXPECT_TRUE(text.unless && !text.when);
    EXPECT_EQ(t.detail.height, 4) << "no height: as tall as the elements reach";
    EXPECT_EQ(t.detail.elements[2].h, 0) << "a line is horizontal unless told";
    EXPECT_FALSE(t.pageFooter.elements[0].fill != QColor(0xdd, 0xdd, 0xdd));
}

class TemplateLookup : public ReportFixture
{
protected:
    QString installed() const { return QDir(resourcesFolder()).filePath(QStringLiteral("StampaGenerica.rpt")); }
};

TEST_F(TemplateLookup, ProgramFolderWinsThenInstalledResourcesThenError20507)
{
    // One locator serves all the lookups. The installed file is asked for before the program
    // folder has its own copy, and the later answer must change without building a new locator.
    const TemplateLocator locator(programFolder(), resourcesFolder());
    EXPECT_EQ(locator.locate(QStringLiteral("StampaGenerica.rpt")), installed());
    EXPECT_EQ(locator.locate(QStringLiteral("stampagenerica.RPT")), installed()) << "names ignore case";

    writeTemplate(QStringLiteral("StampaGenerica.rpt"), QStringLiteral("[report]\n"));
    EXPECT_EQ(locator.locate(QStringLiteral("StampaGenerica.rpt")),
              QDir(programFolder()).filePath(QStringLiteral("StampaGenerica.rpt")));

    // An unknown name, an empty one and names that carry a path, relative with either slash or
    // absolute, all end in the same error. A template is asked for by its bare file name.
    for (const char *missing : {"GenericaFatt-E-QOR.rpt", "", "../reports/StampaGenerica.rpt",
                                "..\\StampaGenerica.rpt", "/etc/passwd"})
        EXPECT_EQ(errorOf([&] { locator.locate(QString::fromUtf8(missing)); }), ReportError::TemplateNotFound) << missing;
}

TEST_F(TemplateLookup, MissingCustomisedTemplateFallsBackToTheStandardOne)
{
    // The document print's pattern: try the customised template, on 20507 print the standard one.
    createStampa();
    fillStampa({QStringLiteral("riga")});
    ReportRequest request;
    request.database = db;
    request.templateName = QStringLiteral("GenericaFatt-E-QOR.rpt");
    std::vector<ReportPage> pages;
    try {
        pages = engine().layout(request);
    } catch (const ReportError &e) {
        // Only a missing template leads to the standard one. Any other error number ends the test
        // here, before the second layout can hide it.
        ASSERT_EQ(e.number(), ReportError::TemplateNotFound);
        request.templateName = QStringLiteral("StampaGenerica.rpt");
        pages = engine().layout(request);
    }
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].texts().contains(QStringLiteral("riga")));
}

TEST(ReportParameters, TakeTheOldParameterTextsAndPairs)
{
    struct Case {
        const char *text;
        const char *name;
        const char *value;
    };
    // The name ends at the first semicolon and a last ";TRUE", in any case, is dropped. What lies
    // between is the value, semicolons included: "Riepilogo;a;b;TRUE" gives "a;b". A plain pair
    // such as "Referente;Rossi" has no flag to drop.
    const Case cases[] = {
        {"SiglaFatt;Fattura N.ro 12/2024 del 31/12/2024;TRUE", "SiglaFatt", "Fattura N.ro 12/2024 del 31/12/2024"},
        {"StatoPagamento;;TRUE", "StatoPagamento", ""},
        {"LunCodArt;0;true", "LunCodArt", "0"},
        {"Riepilogo;a;b;TRUE", "Riepilogo", "a;b"},
        {"Referente;Rossi", "Referente", "Rossi"},
    };
    for (const Case &c : cases) {
        ReportParameters p;
        p.setField(QString::fromUtf8(c.text));
        EXPECT_EQ(p.value(QString::fromUtf8(c.name)).value_or(QStringLiteral("<none>")), QString::fromUtf8(c.value))
            << c.text;
    }
    ReportParameters p;
    p.setField(QString()); // an unused slot
    EXPECT_TRUE(p.isEmpty());
    p.setField(QStringLiteral("Anno;2024;TRUE"));
    // Names ignore case, so setting "ANNO" replaces the value of "Anno" and the count stays at
    // one.
    p.set(QStringLiteral("ANNO"), QStringLiteral("2025"));
    EXPECT_EQ(p.value(QStringLiteral("anno")), QStringLiteral("2025"));
    EXPECT_EQ(p.values().size(), 1);
    // A text with no semicolon, an empty name and a name of blanks only are each refused.
    for (const char *bad : {"senza separatore", ";2024;TRUE", " ;x"})
        EXPECT_EQ(errorOf([&] { p.setField(QString::fromUtf8(bad)); }), ReportError::ParameterError) << bad;
}

} // namespace
