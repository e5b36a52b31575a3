// The first column of a query read as texts: the rows' order kept, NULLs and empty texts left in
// or out as asked, the values bound.
#include "ArchiveFixture.h"

using namespace vm::db;

namespace {

class ColumnTexts : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Voci"), {text(QStringLiteral("Nome"), 50), of(QStringLiteral("Gruppo"), FieldType::Long),
                                           of(QStringLiteral("Prezzo"), FieldType::Double)});
        // Written out of alphabetical order, with NULLs and empty texts among them.
        const struct {
            Value nome;
            int gruppo;
            double prezzo;
        } righe[] = {
            {QStringLiteral("Ombrellone"), 1, 12.5}, {Value(), 1, 3}, {QStringLiteral(""), 2, 0},
            {QStringLiteral("Lettino"), 2, 7},       {QStringLiteral(" "), 1, 1}, {QStringLiteral("Cabina"), 1, 20},
        };
        for (const auto &r : righe)
            db.execute(QStringLiteral("INSERT INTO Voci (Nome, Gruppo, Prezzo) VALUES (?, ?, ?)"), {r.nome, r.gruppo, r.prezzo});
    }
};

struct Caso {
    const char *sql;
    Params params;
    SkipTexts skip;
    QStringList atteso;
};

TEST_F(ColumnTexts, ReadsTheFirstColumnInTheRowsOrder)
{
    const Caso casi[] = {
        // Every row, a NULL read as "", in the order the query gives.
        {"SELECT Nome FROM Voci ORDER BY Indice", {}, SkipTexts::None,
         {QStringLiteral("Ombrellone"), QString(), QString(), QStringLiteral("Lettino"), QStringLiteral(" "), QStringLiteral("Cabina")}},
        {"SELECT Nome FROM Voci ORDER BY Indice", {}, SkipTexts::Null,
         {QStringLiteral("Ombrellone"), QString(), QStringLiteral("Lettino"), QStringLiteral(" "), QStringLiteral("Cabina")}},
        // A blank is not empty: only NULLs and "" go.
        {"SELECT Nome FROM Voci ORDER BY Indice", {}, SkipTexts::Empty,
         {QStringLiteral("Ombrellone"), QStringLiteral("Lettino"), QStringLiteral(" "), QStringLiteral("Cabina")}},
        {"SELECT Nome FROM Voci ORDER BY Indice DESC", {}, SkipTexts::Empty,
         {QStringLiteral("Cabina"), QStringLiteral(" "), QStringLiteral("Lettino"), QStringLiteral("Ombrellone")}},
        // Values bound in their places; the other columns are not read.
        {"SELECT Nome, Prezzo FROM Voci WHERE Gruppo = ? AND Prezzo >= ? ORDER BY Prezzo", {1, 3.0}, SkipTexts::None,
         {QString(), QStringLiteral("Ombrellone"), QStringLiteral("Cabina")}},
        {"SELECT Nome FROM Voci WHERE Nome = ? ORDER BY Indice", {QStringLiteral("O'Brien; DROP TABLE Voci")}, SkipTexts::None, {}},
        // Numbers read as the recordset reads them.
        {"SELECT Prezzo FROM Voci WHERE Gruppo = ? ORDER BY Indice", {2}, SkipTexts::None, {QStringLiteral("0"), QStringLiteral("7")}},
        {"SELECT Gruppo FROM Voci GROUP BY Gruppo ORDER BY Gruppo", {}, SkipTexts::Empty, {QStringLiteral("1"), QStringLiteral("2")}},
        // No row, no text.
        {"SELECT Nome FROM Voci WHERE Gruppo = ?", {9}, SkipTexts::None, {}},
    };
    for (const Caso &c : casi) {
        const QString sql = QString::fromLatin1(c.sql);
        const QStringList letti = db.columnTexts(sql, c.params, c.skip);
        EXPECT_EQ(letti, c.atteso) << c.sql << " skip " << int(c.skip);
        QStringList attesi; // as a recordset reads them one by one
        for (Recordset rs = db.openRecordset(sql, c.params); !rs.eof(); rs.moveNext())
            if (!(c.skip == SkipTexts::Null && rs.value(0).isNull()) && !(c.skip == SkipTexts::Empty && rs.value(0).toString().isEmpty()))
                attesi << rs.value(0).toString();
        EXPECT_EQ(letti, attesi) << c.sql;
    }
    EXPECT_EQ(db.columnTexts(QStringLiteral("SELECT COUNT(*) FROM Voci")), QStringList{QStringLiteral("6")}) << "the table is intact";
}

TEST_F(ColumnTexts, AFailingQueryThrowsAsTheRecordsetDoes)
{
    EXPECT_EQ(errorOf([&] { db.columnTexts(QStringLiteral("SELECT Nome FROM Mancante")); }),
              errorOf([&] { db.openRecordset(QStringLiteral("SELECT Nome FROM Mancante")); }));
    EXPECT_NE(errorOf([&] { db.columnTexts(QStringLiteral("SELECT Nome FROM Mancante")); }), 0);
}

} // namespace
