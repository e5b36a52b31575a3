// The rows of a query read into blocks: every kind of stored value comes back as stored, whether
// the rows fill one block or many; and a one-value lookup through the statement the connection
// keeps answers from the table as it is, however another workstation changed it since.
#include "ArchiveFixture.h"

#include <QByteArray>

#include <limits>
#include <map>
#include <memory>

using namespace vm::db;

namespace {

class RowsRead : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Valori"), {of(QStringLiteral("Intero"), FieldType::Long), of(QStringLiteral("Numero"), FieldType::Double),
                                             of(QStringLiteral("Testo"), FieldType::Memo), of(QStringLiteral("Giorno"), FieldType::Date),
                                             of(QStringLiteral("Flag"), FieldType::Boolean), of(QStringLiteral("Dati"), FieldType::LongBinary)});
    }
};

// One stored value of each column, and the value each is read back as.
struct Stored {
    const char *name;
    Value intero, numero, testo, giorno, flag, dati;
};

std::vector<Stored> storedCases()
{
    const QByteArray zeros("a\0b\0\0c", 6);
    return {
        {"every column NULL", {}, {}, {}, {}, {}, {}},
        {"zero, the empty text and empty binary", 0, 0.0, QStringLiteral(""), vm::DateTime::fromDays(0), false, QByteArray("")},
        {"small numbers and a plain text", 7, 2.5, QStringLiteral("Rossi"), vm::DateTime::fromDays(45000), true, QByteArray("xy")},
        {"64-bit integers", std::numeric_limits<long long>::max(), -1e300, QStringLiteral("a"), vm::DateTime::fromDays(-700000), true,
         zeros},
        {"the least 64-bit integer", std::numeric_limits<long long>::min(), 1e-300, QStringLiteral("Città, €, ß, 𝄞"),
         vm::DateTime::fromSerial(45000.75), false, QByteArray(1, '\0')},
        {"a text longer than a block of texts", -1, 0.1, QString(9000, QChar(u'è')), vm::DateTime::fromSerial(-1.5), true,
         QByteArray(70000, '\0')},
        {"a text of plain letters over a block", 1, 1.0 / 3, QString(5000, QChar(u'z')) + QStringLiteral("ü"), {}, {}, {}},
    };
}

TEST_F(RowsRead, EveryKindOfValueComesBackAsStoredInOneBlockOrMany)
{
    const std::vector<Stored> cases = storedCases();
    // Enough rows for several blocks of rows and of texts; row r holds case r % cases.
    constexpr int kRows = 700;
    {
        Transaction t(db);
        for (int r = 0; r < kRows; ++r) {
            const Stored &c = cases[std::size_t(r) % cases.size()];
            db.execute(QStringLiteral("INSERT INTO Valori (Indice, Intero, Numero, Testo, Giorno, Flag, Dati) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {r + 1, c.intero, c.numero, c.testo, c.giorno, c.flag, c.dati});
        }
        t.commit();
    }
    for (const bool inOneTransaction : {false, true}) {
        std::unique_ptr<Transaction> t = inOneTransaction ? std::make_unique<Transaction>(db) : nullptr;
        const RowBlock block = db.readRows(QStringLiteral("SELECT * FROM Valori ORDER BY Indice"));
        ASSERT_EQ(block.rows(), std::size_t(kRows));
        ASSERT_EQ(block.names, (QStringList{"Indice", "Intero", "Numero", "Testo", "Giorno", "Flag", "Dati"}));
        for (std::size_t r = 0; r < block.rows(); ++r) {
            const Stored &c = cases[r % cases.size()];
            SCOPED_TRACE(std::string(c.name) + ", row " + std::to_string(r + 1));
            const std::span<const Value> row = block.row(r);
            EXPECT_EQ(row[0], Value(int(r) + 1));
            const Value expected[] = {c.intero, c.numero, c.testo, c.giorno, c.flag, c.dati};
            for (std::size_t f = 0; f < std::size(expected); ++f) {
                EXPECT_EQ(row[f + 1].kind(), expected[f].kind()) << "column " << f + 1;
                EXPECT_EQ(row[f + 1], expected[f]) << "column " << f + 1;
            }
            // The texts are the block's own: a change to a copy leaves the row as read.
            QString copy = row[3].toString();
            copy.append(u'!');
            EXPECT_EQ(row[3], c.testo);
        }
        // A recordset over the same rows reads them the same, each value in a place of its own.
        Recordset walk = db.openRecordset(QStringLiteral("SELECT * FROM Valori ORDER BY Indice"));
        for (std::size_t r = 0; !walk.eof(); walk.moveNext(), ++r)
            for (int f = 0; f < walk.fieldCount(); ++f)
                ASSERT_EQ(walk.value(f), block.row(r)[std::size_t(f)]) << "row " << r + 1 << ", column " << f;
        if (t)
            t->commit();
    }
}

// Each reader of rows, the block and the recordset: an empty text comes back as a text that is
// empty and not NULL, NULL as nothing, and every text and byte string a reading holds is let go
// with it, whatever kinds the row holds beside them (what the caller took out is then its own).
TEST_F(RowsRead, AnEmptyTextStaysATextAndAReadingLetGoLetsGoOfEveryTextAndByteString)
{
    struct Row {
        const char *name;
        Value intero, numero, testo, giorno, flag, dati;
        bool emptyText; // the text is there and empty
    };
    const std::vector<Row> rows = {
        {"an empty text among NULLs", {}, {}, QStringLiteral(""), {}, {}, {}, true},
        {"an empty text among numbers, a day and bytes", 3, 0.5, QStringLiteral(""), vm::DateTime::fromDays(45000), true,
         QByteArray("ab"), true},
        {"NULL where the text goes", 4, 0.1 + 0.2, {}, vm::DateTime::fromSerial(45000.5), false, QByteArray("c"), false},
        {"a plain text", {}, 1e300, QStringLiteral("Rossi"), {}, {}, QByteArray(3, '\0'), false},
        {"a text of other letters", -5, {}, QStringLiteral("Città €"), vm::DateTime::fromDays(1), true, {}, false},
        {"a text over a block of texts", 6, 2.25, QString(5000, QChar(u'q')), {}, false, QByteArray(9000, 'z'), false},
    };
    {
        Transaction t(db);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row &c = rows[r];
            db.execute(QStringLiteral("INSERT INTO Valori (Indice, Intero, Numero, Testo, Giorno, Flag, Dati) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {int(r) + 1, c.intero, c.numero, c.testo, c.giorno, c.flag, c.dati});
        }
        t.commit();
    }
    const QString sql = QStringLiteral("SELECT * FROM Valori ORDER BY Indice");
    for (const bool asBlock : {true, false}) {
        SCOPED_TRACE(asBlock ? "read as a block" : "read as a recordset");
        std::vector<Value> taken; // a copy of every text and byte string read
        {
            std::vector<std::vector<Value>> read;
            RowBlock block;
            std::unique_ptr<Recordset> rs;
            if (asBlock) {
                block = db.readRows(sql);
                for (std::size_t r = 0; r < block.rows(); ++r)
                    read.emplace_back(block.row(r).begin(), block.row(r).end());
            } else {
                rs = std::make_unique<Recordset>(db.openRecordset(sql));
                for (; !rs->eof(); rs->moveNext()) {
                    read.emplace_back();
                    for (int f = 0; f < rs->fieldCount(); ++f)
                        read.back().push_back(rs->value(f));
                }
            }
            ASSERT_EQ(read.size(), rows.size());
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const Row &c = rows[r];
                SCOPED_TRACE(c.name);
                const Value expected[] = {c.intero, c.numero, c.testo, c.giorno, c.flag, c.dati};
                for (std::size_t f = 0; f < std::size(expected); ++f) {
                    EXPECT_EQ(read[r][f + 1].kind(), expected[f].kind()) << "column " << f + 1;
                    EXPECT_TRUE(read[r][f + 1].sameAs(expected[f])) << "column " << f + 1;
                }
                const QString text = read[r][3].toString();
                EXPECT_EQ(text.isNull(), read[r][3].isNull()) << "an empty text is a text, NULL is none";
                EXPECT_EQ(text.isEmpty() && !read[r][3].isNull(), c.emptyText);
                if (c.emptyText) {
                    EXPECT_EQ(text.utf16()[0], 0) << "the empty text ends in its zero";
                }
                for (const std::size_t f : {std::size_t(3), std::size_t(6)})
                    if (!read[r][f].isNull() && !(read[r][f].kind() == Value::Kind::Text && read[r][f].toString().isEmpty()))
                        taken.push_back(read[r][f]);
            }
        }
        // The reading is gone: what was taken out is held by nothing else (texts read together
        // may share their storage: by the copies taken of them alone, and by the one made here).
        ASSERT_EQ(taken.size(), std::size_t(7));
        std::map<const void *, int> holders;
        for (const Value &v : taken)
            ++holders[v.kind() == Value::Kind::Text ? static_cast<const void *>(v.toString().data_ptr().d_ptr())
                                                     : static_cast<const void *>(v.toBytes().data_ptr().d_ptr())];
        for (const Value &v : taken) {
            if (v.kind() == Value::Kind::Text) {
                QString text = v.toString();
                EXPECT_EQ(text.data_ptr().d_ptr()->ref_.loadRelaxed(), holders[text.data_ptr().d_ptr()] + 1) << text.left(20).toStdString();
            } else {
                QByteArray bytes = v.toBytes();
                EXPECT_EQ(bytes.data_ptr().d_ptr()->ref_.loadRelaxed(), holders[bytes.data_ptr().d_ptr()] + 1) << bytes.size() << " bytes";
            }
        }
    }
}

// A lookup of one value run again and again keeps its statement; another workstation changes the
// table between two runs, and the next run answers from the table as it is then.
TEST_F(RowsRead, AOneValueLookupAnswersFromTheTableAsAnotherWorkstationLeftIt)
{
    db.execute(QStringLiteral("INSERT INTO Valori (Indice, Intero, Testo) VALUES (1, 10, 'uno'), (2, 20, 'due')"));
    const QString lookup = QStringLiteral("SELECT Testo FROM Valori WHERE Intero = ?");
    struct Case {
        const char *name;
        const char *change; // run at the other workstation
        Value asked;
        Value answer;
    };
    const std::vector<Case> cases = {
        {"a row written", "UPDATE Valori SET Testo = 'UNO' WHERE Indice = 1", 10, QStringLiteral("UNO")},
        {"a field added", "ALTER TABLE Valori ADD COLUMN Altro TEXT", 20, QStringLiteral("due")},
        {"the table made again with its columns in another order and other rows",
         "DROP TABLE Valori; CREATE TABLE Valori (Testo TEXT, Indice INTEGER PRIMARY KEY, Intero INTEGER); "
         "INSERT INTO Valori VALUES ('tre', 3, 10)",
         10, QStringLiteral("tre")},
        {"the field made again as a day",
         "DROP TABLE Valori; CREATE TABLE Valori (Indice INTEGER PRIMARY KEY, Intero INTEGER, Testo DATETIME); "
         "INSERT INTO Valori VALUES (4, 10, 45000)",
         10, vm::DateTime::fromDays(45000)},
        {"the field made again without a type, holding a number",
         "DROP TABLE Valori; CREATE TABLE Valori (Indice INTEGER PRIMARY KEY, Intero INTEGER, Testo); INSERT INTO Valori VALUES (5, 10, 4.5)",
         10, 4.5},
        {"no row picked any more", "DELETE FROM Valori", 10, Value()},
    };
    const Database other = Database::openSeparate(path());
    EXPECT_EQ(db.scalar(lookup, {10}), Value(QStringLiteral("uno")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &statement : QString::fromLatin1(c.change).split(QStringLiteral("; ")))
            other.execute(statement);
        EXPECT_EQ(db.scalar(lookup, {c.asked}), c.answer);
        // Inside a transaction too, and the same again.
        Transaction t(db);
        EXPECT_EQ(db.scalar(lookup, {c.asked}), c.answer);
        t.commit();
        EXPECT_EQ(db.scalar(lookup, {c.asked}), c.answer);
    }
}

} // namespace
