/*
 * Checks that the archive's list of a field's distinct values matches what a plain GROUP BY gives
 * over the same rows. SetUp fills one small table, whose rows hold spellings that differ in case,
 * trailing blanks and accents, as well as Null and the empty text. The first test runs a table of
 * requests and builds the expected list for each through grouped. The second asks for one list
 * repeatedly between writes from this connection, from a second one and from a transaction that is
 * not committed, so that a list kept too long would show.
 */
#include "ArchiveFixture.h"

#include <QStringList>

using namespace vm::db;

namespace {

// Bookings with a state, a kind of line and its extra type, and a day; indexes on the state and
// on the kind with the extra type, none on the day.
class DistinctValuesTest : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        // Tipo and Extra share one index, Tipo first, so it can serve the extras of a given Tipo.
        // Giorno gets no index, which leaves its list to be found without one.
        makeTable(QStringLiteral("Righe"), {text(QStringLiteral("Stato"), 50), text(QStringLiteral("Tipo"), 50),
                                             text(QStringLiteral("Extra"), 50), of(QStringLiteral("Giorno"), FieldType::Date)});
        db.appendIndex(QStringLiteral("Righe"), IndexDef{QStringLiteral("Stato_ind"), QStringLiteral("Stato")});
        db.appendIndex(QStringLiteral("Righe"), IndexDef{QStringLiteral("TipoExtra_ind"), QStringLiteral("Tipo;Extra")});
        // The nine rows hold six different states: "Confermata" and "confermata " count as one,
        // "Opzione" comes twice, "Àncora" and "ancora" stay apart, the empty text counts and Null
        // does not.
        const struct {
            Value stato, tipo, extra;
            int giorno;
        } rows[] = {
            {"Confermata", "Accessori", "Bar", 1},       {"confermata ", "Accessori", "bar", 2}, {"Opzione", "Camera", "Bar", 3},
            {Value(), "Accessori", "Minibar", 1},        {"", "Accessori", Value(), 4},         {"Àncora", "Camera", "Spiaggia", 2},
            {"ancora", "Accessori", "Ristorante", 3},   {"Saldato", "Accessori", "Bar", 5},     {"Opzione", "Accessori", "Minibar", 1},
        };
        for (const auto &r : rows)
            add(r.stato, r.tipo, r.extra, r.giorno);
    }

    // Writes through the fixture's connection unless another is given in on. The row number comes
    // from this object in both cases, so rows written by two connections never clash.
    void add(const Value &stato, const Value &tipo, const Value &extra, int giorno, const Database *on = nullptr)
    {
        (on ? *on : db).execute(QStringLiteral("INSERT INTO Righe (Indice, Stato, Tipo, Extra, Giorno) VALUES (?, ?, ?, ?, ?)"),
                                {++m_indice, stato, tipo, extra, vm::DateTime::fromDate(2025, 7, giorno)});
    }

    // What grouping the rows gives, nulls left out: the list the skip-scan must give.
    QStringList grouped(const QString &field, const QString &where, const Params &params, bool descending, const Value &from,
                        int limit) const
    {
        QString sql = QStringLiteral("SELECT %1 FROM Righe WHERE %1 IS NOT NULL").arg(field);
        // A copy, because the starting value is added to it. Parameters are bound by position:
        // those of the condition come first, and the starting value last, as its placeholder is
        // appended after them.
        Params all = params;
        if (!where.isEmpty())
            sql += QStringLiteral(" AND ") + where;
        if (!from.isNull()) {
            // The starting value itself belongs to the list, in either direction. Going down from
            // "P" gives Stato <= ?, which starts at "Opzione".
            sql += QStringLiteral(" AND %1 %2 ?").arg(field, descending ? QStringLiteral("<=") : QStringLiteral(">="));
            all.push_back(from);
        }
        // The field name fills both places marked %1, and %2 becomes either " DESC" or nothing.
        sql += QStringLiteral(" GROUP BY %1 ORDER BY %1%2").arg(field, descending ? QStringLiteral(" DESC") : QString());
        if (limit > 0)
            sql += firstRowsClause(limit);
        QStringList out;
        for (Recordset rs = db.openRecordset(sql, all); !rs.eof(); rs.moveNext())
            out << rs.value(0).toString();
        return out;
    }

    // Equal texts by the archive's rules may come in either spelling.
    static QStringList folded(QStringList texts)
    {
        // "confermata " and "Confermata" both become "confermata", so it does not matter which
        // row's spelling was picked. Accents are kept: "Àncora" becomes "àncora" and still differs
        // from "ancora".
        for (QString &t : texts)
            t = t.toLower().trimmed();
        return texts;
    }

    // Last row number given out; add raises it before use, so the first row is 1.
    int m_indice = 0;
};

TEST_F(DistinctValuesTest, TheListIsWhatGroupingTheRowsGivesWithOrWithoutAnIndex)
{
    // where and params say in SQL what equal says in the request, and the two must be changed
    // together. Some names and values are written in another case than the table's, to show that
    // case does not matter.
    const struct {
        const char *name;
        DistinctValues request;
        QString where;
        Params params;
    } cases[] = {
        {"states", {.table = QStringLiteral("righe"), .field = QStringLiteral("stato")}, {}, {}},
        {"states descending", {.table = QStringLiteral("Righe"), .field = QStringLiteral("Stato"), .descending = true}, {}, {}},
        {"from a state on, two", {.table = QStringLiteral("Righe"), .field = QStringLiteral("Stato"), .from = QStringLiteral("b"), .limit = 2},
         {}, {}},
        {"down from a state", {.table = QStringLiteral("Righe"), .field = QStringLiteral("Stato"), .from = QStringLiteral("P"), .descending = true},
         {}, {}},
        {"extras of a kind",
         {.table = QStringLiteral("Righe"), .field = QStringLiteral("Extra"), .equal = {{QStringLiteral("Tipo"), QStringLiteral("accessori")}}},
         QStringLiteral("Tipo = ?"), {QStringLiteral("accessori")}},
        {"kinds, no index", {.table = QStringLiteral("Righe"), .field = QStringLiteral("Tipo")}, {}, {}},
        {"extras of a state, no index",
         {.table = QStringLiteral("Righe"), .field = QStringLiteral("Extra"), .equal = {{QStringLiteral("Stato"), QStringLiteral("Opzione")}}},
         QStringLiteral("Stato = ?"), {QStringLiteral("Opzione")}},
    };
    for (const auto &c : cases) {
        const QStringList expected =
            grouped(c.request.field, c.where, c.params, c.request.descending, c.request.from, c.request.limit);
        // The lists are compared in order, so a right set of values in the wrong order fails too.
        EXPECT_EQ(folded(db.distinctTexts(c.request)), folded(expected)) << c.name;
    }
    EXPECT_EQ(db.distinctTexts({.table = QStringLiteral("Righe"), .field = QStringLiteral("Stato")}),
              QStringList({"", "ancora", "Àncora", "Confermata", "Opzione", "Saldato"}))
        << "equal texts once, accents apart, in the archive's order, the empty text kept and Null left out";
    const std::vector<Value> days = db.distinctValues({.table = QStringLiteral("Righe"), .field = QStringLiteral("Giorno")});
    // Rows fall on days 1 to 5, some of them twice or more. The check stops the test on a wrong
    // size, since front() on an empty vector is undefined.
    ASSERT_EQ(days.size(), 5u);
    EXPECT_EQ(days.front().kind(), Value::Kind::Date) << "a day reads as a day";
    EXPECT_EQ(errorOf([&] { db.distinctValues({.table = QStringLiteral("Righe"), .field = QStringLiteral("Colore")}); }),
              err::ItemNotFound);
}

TEST_F(DistinctValuesTest, AKeptListIsReadAgainOnlyAfterTheArchiveChangesHereOrElsewhere)
{
    const DistinctValues states{.table = QStringLiteral("Righe"), .field = QStringLiteral("Stato")};
    const QStringList before = db.distinctTexts(states);
    EXPECT_EQ(db.distinctTexts(states), before);

    add(QStringLiteral("Garantita"), QStringLiteral("Camera"), Value(), 6);
    EXPECT_TRUE(db.distinctTexts(states).contains(QStringLiteral("Garantita"))) << "a row written here";

    // A separate connection within this process plays the other workstation: its writes do not
    // pass through db, so db has to notice them in the archive itself.
    const Database other = Database::openSeparate(path());
    add(QStringLiteral("No Show"), QStringLiteral("Camera"), Value(), 7, &other);
    EXPECT_TRUE(db.distinctTexts(states).contains(QStringLiteral("No Show"))) << "a row written by another workstation";

    other.execute(QStringLiteral("UPDATE Righe SET Stato = 'Arrivata' WHERE Stato = 'No Show'"));
    EXPECT_TRUE(db.distinctTexts(states).contains(QStringLiteral("Arrivata")));
    EXPECT_FALSE(db.distinctTexts(states).contains(QStringLiteral("No Show"))) << "a change made elsewhere";

    {
        // tx is never committed, so the row is gone when the block ends. The list is asked for
        // inside the block on purpose: that gives a result holding "Provvisoria" which must not be
        // served afterwards.
        Transaction tx(db);
        add(QStringLiteral("Provvisoria"), QStringLiteral("Camera"), Value(), 8);
        EXPECT_TRUE(db.distinctTexts(states).contains(QStringLiteral("Provvisoria"))) << "the transaction sees its own rows";
    }
    EXPECT_FALSE(db.distinctTexts(states).contains(QStringLiteral("Provvisoria"))) << "nothing kept from a transaction taken back";
}

} // namespace
