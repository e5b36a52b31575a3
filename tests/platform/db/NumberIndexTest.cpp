/*
 * Checks an index on the number that a text code begins with. The fixture makes an empty guest
 * table with that index, `add` fills it, and `scanned` works out the highest number by reading the
 * rows, as the reference that `NumberIndex::highest` must match. One test takes awkward codes,
 * changed rows and a condition; the other takes the error numbers.
 */
#include "ArchiveFixture.h"

#include "db/NumberIndex.h"

using namespace vm::db;

namespace {

const QString kTable = QStringLiteral("Ospiti");
const QString kField = QStringLiteral("Codice");

// Guests with a code typed or numbered, and an index on the number the code begins with.
class NumberIndexTest : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(kTable, {text(kField, 250), of(QStringLiteral("Attivo"), FieldType::Long)});
        // Made while the table is empty, so the rows added later reach the index through the
        // engine's own upkeep.
        NumberIndex::create(db, kTable, kField);
    }

    void add(const Value &codice, int attivo = 1)
    {
        db.execute(QStringLiteral("INSERT INTO Ospiti (Indice, Codice, Attivo) VALUES (?, ?, ?)"), {++m_indice, codice, attivo});
    }

    // What reading every row gives.
    Value scanned(const QString &condition = QStringLiteral("1 = 1")) const
    {
        // The condition is joined in as SQL text, and the default keeps every row. With no row
        // left, `max` gives null.
        return db.scalar(QStringLiteral("SELECT max(val(Codice)) FROM Ospiti WHERE ") + condition);
    }

    int m_indice = 0;
};

TEST_F(NumberIndexTest, TheHighestIsWhatValGivesOverEveryRowWhateverTheShapeOfTheCodes)
{
    EXPECT_TRUE(NumberIndex::highest(db, kTable, kField).isNull()) << "no guest, no number";
    const struct {
        const char *name;
        std::vector<Value> codes;
    } cases[] = {
        {"plain codes", {"1", "2", "10", "9"}},
        {"empty and missing codes", {"", Value(), "   "}},
        {"a plain code is beaten by a typed one", {"120", " 121", "0122", "1 2 3", "12b"}},
        {"a number with an exponent", {"7", "1e3"}},
        {"trailing blanks", {"1500 ", "1499"}},
        {"fifteen digits and more", {"999999999999999", "1000000000000000"}},
    };
    // Rows are not cleared between cases, so each shape competes with those before it: the empty
    // codes of the second case must leave the 10 of the first as the highest.
    for (const auto &c : cases) {
        for (const Value &code : c.codes)
            add(code);
        EXPECT_EQ(NumberIndex::highest(db, kTable, kField).toDouble(), scanned().toDouble()) << c.name;
    }
    // A fixed figure, so that both ways of computing cannot agree on a wrong one.
    EXPECT_EQ(NumberIndex::highest(db, kTable, kField).toDouble(), 1e15);

    db.execute(QStringLiteral("DELETE FROM Ospiti WHERE Codice = '1000000000000000'"));
    db.execute(QStringLiteral("UPDATE Ospiti SET Codice = '2000' WHERE Codice = '10'"));
    EXPECT_EQ(NumberIndex::highest(db, kTable, kField).toDouble(), 999999999999999.0) << "the engine keeps the index with the rows";
    db.execute(QStringLiteral("DELETE FROM Ospiti WHERE Codice = '999999999999999'"));
    // The row changed from 10 to 2000 shows up once the larger code is gone, ahead of 1500.
    EXPECT_EQ(NumberIndex::highest(db, kTable, kField).toDouble(), 2000);

    // Both new codes beat 2000 but are inactive, so a highest taken before applying the condition
    // would give 5000.
    add(QStringLiteral("5000"), 0);
    add(QStringLiteral("04000"), 0);
    EXPECT_EQ(NumberIndex::highest(db, kTable, kField, QStringLiteral("Attivo = ?"), {1}).toDouble(),
              scanned(QStringLiteral("Attivo = 1")).toDouble())
        << "only the rows that meet the condition";
    EXPECT_EQ(NumberIndex::highest(db, kTable, kField, QStringLiteral("Attivo = ?"), {1}).toDouble(), 2000);
    // No row has this value, and the answer is null rather than 0.
    EXPECT_TRUE(NumberIndex::highest(db, kTable, kField, QStringLiteral("Attivo = ?"), {7}).isNull());
}

TEST_F(NumberIndexTest, CreationAndUseFailWithTheEngineNumbers)
{
    EXPECT_TRUE(NumberIndex::exists(db, kTable, kField));
    EXPECT_EQ(errorOf([&] { NumberIndex::create(db, kTable, kField); }), err::IndexExists);
    EXPECT_EQ(errorOf([&] { NumberIndex::create(db, QStringLiteral("Nessuna"), kField); }), err::NoSuchTable);
    EXPECT_EQ(errorOf([&] { NumberIndex::create(db, kTable, QStringLiteral("Colore")); }), err::ItemNotFound);
    EXPECT_EQ(errorOf([&] { NumberIndex::create(db, kTable, QStringLiteral("Attivo")); }), err::TypeMismatch);
    makeTable(QStringLiteral("Altri"), {text(kField, 50)});
    EXPECT_FALSE(NumberIndex::exists(db, QStringLiteral("Altri"), kField));
    // Without its index the call is refused; it does not fall back to reading the rows.
    EXPECT_EQ(errorOf([&] { NumberIndex::highest(db, QStringLiteral("Altri"), kField); }), err::ItemNotFound);
}

} // namespace
