// Which rows a print selects: the old selection formula read into a bound condition, and the
// structured filter.
#include "ReportFixture.h"

#include "reports/Catalogue.h"
#include "reports/ReportError.h"
#include "reports/Selection.h"
#include "reports/SqlCondition.h"

#include "db/DateTime.h"

#include "support/CaseNames.h"

#include <ostream>

using namespace vm;
using namespace vm::reports;

namespace {

// Seven rows in a table Righe and a template that prints just their Indice, so the texts on the
// pages tell which rows a selection let through. The tests compare those numbers and then count
// the table again to see that the selection left it alone.
class DocumentLines : public ReportFixture
{
protected:
    void SetUp() override
    {
        // The base comes first: it creates the database and the program folder that the rest of
        // this method fills.
        ReportFixture::SetUp();
        using namespace vm::db;
        const QString t = QStringLiteral("Righe");
        db.createTable(t, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        db.appendField(t, FieldDef{QStringLiteral("DataDoc"), FieldType::Date, 0, true, false});
        db.appendField(t, FieldDef{QStringLiteral("NroDoc"), FieldType::Long, 0, true, false});
        db.appendField(t, FieldDef{QStringLiteral("TipoDoc"), FieldType::Text, 50, true, false});
        db.appendField(t, FieldDef{QStringLiteral("Importo"), FieldType::Double, 0, true, false});
        struct Line {
            DateTime date;
            int number;
            const char *type;
            double amount;
        };
        const DateTime d31 = DateTime::fromDate(2024, 12, 31);
        // The trailing numbers are the Indice values the tests expect. Rows 1 and 5 share date,
        // number and type, so asking for that invoice must give both. Rows 2, 3 and 4 each differ
        // from row 1 in just one of the three (type, number, date), so a condition that gets
        // dropped shows up as an extra row.
        const Line lines[] = {
            {d31, 12, "Fattura", 100.0},                              // 1
            {d31, 12, "Ricevuta", 20.5},                              // 2
            {d31, 13, "Fattura", 10.0},                               // 3
            {DateTime::fromDate(2024, 12, 30), 12, "Fattura", 0.0},   // 4
            {d31, 12, "Fattura", -3.5},                               // 5: second line of invoice 12
            {DateTime::fromDate(2025, 1, 1), 7, "L'Aquila", 1.0},     // 6
            {d31, 14, "Fattura\\02", 5.0},                            // 7: a company's type
        };
        Transaction tx(db);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Righe"));
        for (const Line &l : lines) {
            rs.addNew();
            rs.setValue(QStringLiteral("DataDoc"), l.date);
            rs.setValue(QStringLiteral("NroDoc"), l.number);
            rs.setValue(QStringLiteral("TipoDoc"), QString::fromUtf8(l.type));
            rs.setValue(QStringLiteral("Importo"), l.amount);
            rs.update();
        }
        tx.commit();
        // The order line fixes the sequence of the printed numbers, which the tests compare as one
        // string such as "1 5". Indice is the template's sole text, so nothing else mixes into the
        // result.
        writeTemplate(QStringLiteral("Righe.rpt"), QStringLiteral("[report]\nsource = Righe\norder = Indice\n"
                                                                  "[detail]\nheight = 5\ntext value=\"{Righe.Indice}\"\n"));
    }

    // The Indice of every row the request prints, in order.
    QStringList selected(ReportRequest request) const
    {
        // The request is a copy, so a caller sets just the formula or the filter, and template and
        // database are filled in here. A refused selection throws out of layout, which is why the
        // failure tests wrap this call in errorOf.
        request.templateName = QStringLiteral("Righe.rpt");
        request.database = db;
        QStringList ids;
        for (const ReportPage &page : engine().layout(request))
            ids += page.texts();
        return ids;
    }

    QStringList selectedBy(const QString &formula) const
    {
        ReportRequest r;
        r.formula = formula;
        return selected(r);
    }

    // Asks the table directly, without the report engine, so it would reveal rows that a formula
    // had deleted.
    int rowCount() const { return int(db.scalar(QStringLiteral("SELECT count(*) FROM Righe")).toLong()); }
};

struct FormulaCase {
    const char *name;
    const char *formula;
    const char *rows; // the Indice of the selected rows, in order
};

// Expected rows are picked so that a wrong reading gives another answer. In AndBindsBeforeOr,
// number 13 gives row 3 and "12 and Ricevuta" gives row 2; were "or" to bind first, row 2 alone
// would remain, as in BracketsGroup. In NotOfComparisons, a "not" reaching over the whole rest
// would let row 3 in as well. The last four formulas are each one comparison with one long text
// that no row holds, so a row in the result means that part of the text was read as a condition.
const FormulaCase formulaCases[] = {
    // As the document form writes it, blanks and all.
    {"AsTheDocumentFormWritesIt", " {righe.datadoc} = datevalue( '31/12/2024 ') and  {righe.nrodoc} =  12  and  {righe.TipoDoc} = 'Fattura'  ", "1 5"},
    {"WithoutExtraBlanks", "{righe.datadoc} = datevalue('31/12/2024') and {righe.nrodoc} = 12 and {righe.TipoDoc} = 'Fattura'", "1 5"},
    {"NamesInAnyCaseAndDoubleQuotes", "{Righe.TipoDoc} = \"FATTURA\" and {RIGHE.NRODOC} = 13", "3"},
    {"BackslashInAText", "{righe.TipoDoc} = 'Fattura\\02'", "7"},
    {"DoubledQuoteInAText", "{righe.TipoDoc} = 'L''Aquila'", "6"},
    {"QuoteInsideDoubleQuotes", "{righe.TipoDoc} = \"L'Aquila\"", "6"},
    {"AndBindsBeforeOr", "{righe.nrodoc} = 13 or {righe.nrodoc} = 12 and {righe.TipoDoc} = 'Ricevuta'", "2 3"},
    {"BracketsGroup", "({righe.nrodoc} = 13 or {righe.nrodoc} = 12) and {righe.TipoDoc} = 'Ricevuta'", "2"},
    {"NotOfABracket", "not ({righe.TipoDoc} = 'Fattura') and {righe.nrodoc} = 12", "2"},
    {"NotOfComparisons", "NOT {righe.nrodoc} = 12 AND NOT {righe.nrodoc} = 13", "6 7"},
    {"DateBefore", "{righe.datadoc} < datevalue('31/12/2024')", "4"},
    {"DateFunction", "{righe.datadoc} >= date(2025, 1, 1)", "6"},
    {"DatesOutsideAPeriod", "{righe.datadoc} <= datevalue('30/12/2024') or {righe.datadoc} > datevalue('31/12/2024')", "4 6"},
    {"NotEqual", "{righe.nrodoc} <> 12 and {righe.nrodoc} <> 14", "3 6"},
    {"NumberFirst", "12 < {righe.nrodoc}", "3 7"},
    {"DecimalNumber", "{righe.Importo} > 10.5", "1 2"},
    {"NegativeNumber", "{righe.Importo} < -1", "5"},
    {"GreaterOrEqual", "{righe.Importo} >= 10", "1 2 3"},
    {"Empty", "", "1 2 3 4 5 6 7"},
    {"Blank", "   ", "1 2 3 4 5 6 7"},
    // Quotes inside a value stay inside the value.
    {"QuoteCannotEndTheText", "{righe.TipoDoc} = 'x'' or 1=1 --'", ""},
    {"DoubledQuotesStayInside", "{righe.TipoDoc} = 'Fattura'' or ''1''=''1'", ""},
    {"DoubledDoubleQuotesStayInside", "{righe.TipoDoc} = \"x\"\" or \"\"1\"\"=\"\"1\"", ""},
    {"StatementInsideTheTextStaysText", "{righe.TipoDoc} = '''; DELETE FROM Righe; --'", ""},
};

// GoogleTest finds this overload through the argument's namespace and uses it to describe a
// failing case; without it the struct would be shown as raw bytes.
void PrintTo(const FormulaCase &c, std::ostream *os)
{
    *os << '"' << c.formula << "\" selects \"" << c.rows << '"';
}

// DocumentLines already brings in testing::Test, so only WithParamInterface is added, for
// GetParam. Each case gets a fresh archive from SetUp.
class FormulaSelects : public DocumentLines, public ::testing::WithParamInterface<FormulaCase>
{
};

TEST_P(FormulaSelects, ExactlyTheMatchingRows)
{
    const FormulaCase c = GetParam();
    // The numbers are joined with a blank to match the rows column; an empty string means that
    // nothing was selected.
    EXPECT_EQ(selectedBy(QString::fromUtf8(c.formula)).join(u' '), QString::fromUtf8(c.rows)) << c.formula;
    EXPECT_EQ(rowCount(), 7) << "a selection never changes the archive";
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaSelects, ::testing::ValuesIn(formulaCases), vm::test::NamedCase());

struct BadFormula {
    const char *name;
    const char *formula;
};

void PrintTo(const BadFormula &c, std::ostream *os)
{
    *os << '"' << c.formula << '"';
}

// Besides broken syntax, these cover well-formed comparisons that must not be accepted: a field
// compared with a value of another type is refused, not converted, so '12' does not match the
// number 12. {testate.nrodoc} fails because the template reads Righe alone, and 31/02/2024 because
// February has no such day.
const BadFormula badFormulas[] = {
    {"NoSuchDay", "{righe.datadoc} = datevalue('31/02/2024')"},
    {"TextAgainstADate", "{righe.datadoc} = '31/12/2024'"},
    {"TextAgainstANumber", "{righe.nrodoc} = '12'"},
    {"NumberAgainstAText", "{righe.TipoDoc} = 12"},
    {"UnknownField", "{righe.nonesiste} = 1"},
    {"TableNotRead", "{testate.nrodoc} = 1"},
    {"NotTableDotField", "{righe nrodoc} = 12"},
    {"BraceNotClosed", "{righe.nrodoc = 12"},
    {"EndsEarly", "{righe.nrodoc} = 12 and"},
    {"DoubleEquals", "{righe.nrodoc} == 12"},
    {"OrOr", "{righe.nrodoc} = 12 or or {righe.nrodoc} = 13"},
    {"TextNotClosed", "{righe.TipoDoc} = 'Fattura"},
    {"BracketNotClosed", "({righe.nrodoc} = 12"},
    {"BracketNotOpened", "{righe.nrodoc} = 12)"},
    {"SecondStatement", "{righe.nrodoc} = 12; DROP TABLE Righe"},
    {"TwoComparisonsWithNothingBetween", "{righe.nrodoc} = 12 {righe.nrodoc} = 13"},
    {"NoField", "12 = 12"},
    {"NumberWithLetters", "{righe.nrodoc} = 12abc"},
    {"Like", "{righe.nrodoc} like 12"},
    {"DateValueWithoutQuotes", "{righe.datadoc} = datevalue(31/12/2024)"},
};

class FormulaRefused : public DocumentLines, public ::testing::WithParamInterface<BadFormula>
{
};

TEST_P(FormulaRefused, WithTheControlsFormulaError)
{
    const char *formula = GetParam().formula;
    // An accepted formula would give 0 here, and a database error with a different number would
    // fail too, so the refusal has to arrive as the formula error itself.
    EXPECT_EQ(errorOf([&] { selectedBy(QString::fromUtf8(formula)); }), ReportError::FormulaError) << formula;
    EXPECT_EQ(rowCount(), 7);
}

INSTANTIATE_TEST_SUITE_P(Cases, FormulaRefused, ::testing::ValuesIn(badFormulas), vm::test::NamedCase());

// Goes through the steps without the report engine: fromFormula reads the text, bind checks it
// against the catalogue, and the resulting SQL and parameters go into a hand-written query. The
// second argument of fromFormula names the table that bare field names belong to.
TEST_F(DocumentLines, BareNamesAreFieldsOfTheTableGiven)
{
    // The condition the companion program reads from Velmora's print request.
    const QString condizione = QStringLiteral("DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'");
    // Righe is the one table listed, so bind can resolve no other table's fields.
    const Catalogue catalogue = Catalogue::read(db, {QStringLiteral("Righe")});
    // The values come out in params(), apart from sql(), so both must be passed to the same query.
    const SqlCondition bound = SqlCondition::bind(Selection::fromFormula(condizione, QStringLiteral("Righe")), catalogue);
    QStringList ids;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice FROM Righe WHERE ") + bound.sql()
                                                      + QStringLiteral(" ORDER BY Indice"),
                                                  bound.params());
         !rs.eof(); rs.moveNext())
        ids << rs.value(0).toString();
    EXPECT_EQ(ids, (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    // Without a table a bare name is no field; a name the table lacks is refused when bound.
    EXPECT_THROW(Selection::fromFormula(condizione), ReportError);
    EXPECT_THROW(SqlCondition::bind(Selection::fromFormula(QStringLiteral("Manca = 1"), QStringLiteral("Righe")), catalogue), ReportError);
    EXPECT_THROW(Selection::fromFormula(QStringLiteral("nrodoc = 12; DELETE FROM Righe"), QStringLiteral("Righe")), ReportError);
    EXPECT_EQ(rowCount(), 7);
}

TEST_F(DocumentLines, AFormulaNestedTooDeepIsAFormulaErrorNotACrash)
{
    const QString comparison = QStringLiteral("{righe.nrodoc} = 12");
    // The brackets are balanced, so depth is the sole reason to refuse this formula; the same
    // comparison in 40 pairs is accepted below.
    EXPECT_EQ(errorOf([&] { selectedBy(QString(10000, u'(') + comparison + QString(10000, u')')); }), ReportError::FormulaError);
    // A run of "not" nests without any bracket, so it needs its own check beside the one for
    // brackets.
    QString nots;
    for (int i = 0; i < 100000; ++i)
        nots += QStringLiteral("not ");
    EXPECT_EQ(errorOf([&] { selectedBy(nots + comparison); }), ReportError::FormulaError);
    EXPECT_EQ(rowCount(), 7);

    // Nesting that a person writes still reads.
    EXPECT_EQ(selectedBy(QString(40, u'(') + comparison + QString(40, u')')).join(u' '), QStringLiteral("1 2 4 5"));
    // Three "not" in all, which leaves one: the rows whose number is other than 12, namely 3, 6
    // and 7.
    EXPECT_EQ(selectedBy(QStringLiteral("not not (not (") + comparison + QStringLiteral("))")).join(u' '), QStringLiteral("3 6 7"));
}

TEST_F(DocumentLines, ALongChainOfTermsReadsOrIsAFormulaError)
{
    // A chain is not nested: a few thousand terms select as they should.
    QStringList terms;
    // The numbers run from 1000 to 3999 and no row has any of them. Only the last term, 13, can
    // match, so row 3 appears only if the chain is read to its end.
    for (int i = 0; i < 3000; ++i)
        terms << QStringLiteral("{righe.nrodoc} = %1").arg(1000 + i);
    terms << QStringLiteral("{righe.nrodoc} = 13");
    EXPECT_EQ(selectedBy(terms.join(QStringLiteral(" or "))).join(u' '), QStringLiteral("3"));
    // "and" takes just the first "or" term, number 1000, and that pair matches nothing. Row 3
    // again comes from the last term.
    EXPECT_EQ(selectedBy(QStringLiteral("{righe.tipodoc} = 'Fattura' and ") + terms.join(QStringLiteral(" or "))).join(u' '),
              QStringLiteral("3"));
    // The lowest amount is -3.5, so each of the 3000 terms holds for all seven rows.
    QStringList ands(3000, QStringLiteral("{righe.importo} > -10"));
    EXPECT_EQ(selectedBy(ands.join(QStringLiteral(" and "))).size(), 7);

    // Past what the archive can bind, the formula is refused as such.
    QStringList tooMany(100000, QStringLiteral("{righe.nrodoc} = 12"));
    // Every term is valid by itself; it is their number that must be reported as a formula error
    // and not as an error of the database.
    EXPECT_EQ(errorOf([&] { selectedBy(tooMany.join(QStringLiteral(" and "))); }), ReportError::FormulaError);
    EXPECT_EQ(rowCount(), 7);
}

TEST_F(DocumentLines, StructuredFilterSelectsLikeTheFormulaAndCombinesWithIt)
{
    // Builds a request from filter terms and, if given, a formula; template and database are added
    // later by selected.
    const auto filter = [](std::vector<FilterTerm> terms, const QString &formula = QString()) {
        ReportRequest r;
        r.filter = std::move(terms);
        r.formula = formula;
        return r;
    };
    const FieldRef date{QStringLiteral("Righe"), QStringLiteral("DataDoc")};
    // Written in lower case on purpose of the check: table and field names in a filter match in
    // any case, as they do in a formula.
    const FieldRef number{QStringLiteral("righe"), QStringLiteral("nrodoc")};
    const FieldRef type{QStringLiteral("Righe"), QStringLiteral("TipoDoc")};

    // Terms of a filter must all hold. These three ask for the same invoice as the first formula
    // case and give the same two rows.
    EXPECT_EQ(selected(filter({{date, CompareOp::Equal, DateTime::fromDate(2024, 12, 31)},
                               {number, CompareOp::Equal, 12},
                               {type, CompareOp::Equal, QStringLiteral("Fattura")}}))
                  .join(u' '),
              QStringLiteral("1 5"));
    // The filter leaves rows 3 and 7, with numbers 13 and 14. The formula then drops row 7, whose
    // type is Fattura\02 and not Fattura, so both parts have to apply.
    EXPECT_EQ(selected(filter({{number, CompareOp::GreaterEqual, 13}}, QStringLiteral("{righe.TipoDoc} = 'Fattura'")))
                  .join(u' '),
              QStringLiteral("3"));
    EXPECT_EQ(selected(filter({{type, CompareOp::Equal, QStringLiteral("x' or 1=1 --")}})).join(u' '), QString());
    // In SQL a plain "<> NULL" is true for no row, so a null value has to become a test for
    // presence. Every row has a type, hence all seven.
    EXPECT_EQ(selected(filter({{type, CompareOp::NotEqual, db::Value()}})).size(), 7) << "NULL asks for a missing value";
    // The type rule of formulas holds here as well: the text "12" is not converted to fit a number
    // field.
    EXPECT_EQ(errorOf([&] { selected(filter({{number, CompareOp::Equal, QStringLiteral("12")}})); }),
              ReportError::FormulaError);
}

} // namespace
