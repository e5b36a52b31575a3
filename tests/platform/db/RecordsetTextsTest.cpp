// Texts and names of the rows a recordset reads: the rows of a long list share their storage, and
// what the caller takes out of them stays its own.
#include "ArchiveFixture.h"

#include <set>

using namespace vm::db;

namespace {

class RecordsetTexts : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Note"), {of(QStringLiteral("Testo"), FieldType::Memo)});
    }

    void add(const Value &testo)
    {
        db.execute(QStringLiteral("INSERT INTO Note (Testo) VALUES (?)"), {testo});
    }

    // The texts of every row, in the order written.
    std::vector<Value> readBack()
    {
        std::vector<Value> out;
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT Testo FROM Note ORDER BY Indice")); !rs.eof(); rs.moveNext())
            out.push_back(rs[QStringLiteral("Testo")]);
        return out;
    }
};

TEST_F(RecordsetTexts, EveryTextReadsBackExactly)
{
    const QString texts[] = {
        QString(),                                   // NULL
        QStringLiteral(""),                          // the empty text, not NULL
        QStringLiteral("Città di Castello: €, ß, à"), // two- and three-byte characters
        QString::fromUtf8("camera \xF0\x9F\x8F\xA8 vista mare"), // a character outside 16 bits
        QString(9000, u'x') + u'è',                 // longer than the blocks texts share
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
    };
    Transaction tx(db);
    for (int round = 0; round < 300; ++round)
        for (const QString &t : texts)
            add(t.isNull() ? Value() : Value(t));
    tx.commit();

    const std::vector<Value> back = readBack();
    ASSERT_EQ(back.size(), std::size(texts) * 300);
    for (std::size_t i = 0; i < back.size(); ++i) {
        const QString &expected = texts[i % std::size(texts)];
        if (expected.isNull()) {
            EXPECT_TRUE(back[i].isNull()) << i;
            continue;
        }
        ASSERT_EQ(back[i].kind(), Value::Kind::Text) << i;
        EXPECT_EQ(back[i].toString(), expected) << i;
        const QString copy = back[i].toString();
        EXPECT_EQ(copy.utf16()[copy.size()], 0) << "every text ends in a zero, as QString promises";
    }
}

TEST_F(RecordsetTexts, ATextTakenOutStaysAndChangesAlone)
{
    Transaction tx(db);
    for (int i = 0; i < 50; ++i)
        add(QStringLiteral("Ospite %1").arg(i));
    tx.commit();
    QStringList taken;
    {
        Recordset rs = db.openRecordset(QStringLiteral("SELECT Testo FROM Note ORDER BY Indice"));
        for (; !rs.eof(); rs.moveNext())
            taken.append(rs[QStringLiteral("Testo")].toString());
    } // the recordset is gone: the texts stay
    for (int i = 0; i < 50; i += 2) {
        taken[i].append(QStringLiteral(" (arrivato) con un testo lungo abbastanza da superare il proprio spazio"));
        taken[i][0] = u'o';
    }
    for (int i = 0; i < 50; ++i) {
        const QString expected = QStringLiteral("Ospite %1").arg(i);
        if (i % 2 == 0)
            EXPECT_EQ(taken[i], u'o' + expected.mid(1) + QStringLiteral(" (arrivato) con un testo lungo abbastanza da superare il proprio spazio"));
        else
            EXPECT_EQ(taken[i], expected) << "a neighbour's change never reaches this text";
    }
}

TEST_F(RecordsetTexts, TheTextsOfALongListShareTheirStorage)
{
    // One allocation per text made reading a long list several times slower than the engine.
    constexpr int kRows = 5000;
    Transaction tx(db);
    for (int i = 0; i < kRows; ++i)
        add(QStringLiteral("Cliente numero %1").arg(i));
    tx.commit();
    std::set<const void *> blocks;
    for (const Value &v : readBack()) {
        QString text = v.toString();
        blocks.insert(text.data_ptr().d_ptr());
    }
    EXPECT_LE(blocks.size(), std::size_t(kRows / 50));
}

TEST_F(RecordsetTexts, NamesAreFoundWhereverTheCallerKeepsThem)
{
    // Thirty fields read by names that the caller makes anew for every reading (their storage is
    // freed and reused at once) and by names it keeps, in changing order.
    constexpr int kFields = 30;
    for (int f = 0; f < kFields; ++f)
        db.appendField(QStringLiteral("Note"), of(QStringLiteral("Campo%1").arg(f), FieldType::Long));
    Transaction tx(db);
    for (int r = 0; r < 20; ++r) {
        Params values;
        QStringList marks;
        for (int f = 0; f < kFields; ++f) {
            values.push_back(r * 100 + f);
            marks.append(QStringLiteral("?"));
        }
        QStringList columns;
        for (int f = 0; f < kFields; ++f)
            columns.append(QStringLiteral("Campo%1").arg(f));
        db.execute(QStringLiteral("INSERT INTO Note (%1) VALUES (%2)").arg(columns.join(u','), marks.join(u',')), values);
    }
    tx.commit();
    QStringList kept;
    for (int f = 0; f < kFields; ++f)
        kept.append(QStringLiteral("campo%1").arg(f).toUpper().replace(QStringLiteral("CAMPO"), QStringLiteral("Campo")));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Note ORDER BY Indice"));
    for (int r = 0; !rs.eof(); rs.moveNext(), ++r) {
        for (int k = 0; k < kFields; ++k) {
            const int f = (k * 7 + r) % kFields;
            ASSERT_EQ(rs.value(QStringLiteral("Campo%1").arg(f)).toLong(), r * 100 + f);
            ASSERT_EQ(rs.value(kept[f]).toLong(), r * 100 + f);
            ASSERT_EQ(rs.value(QStringLiteral("CAMPO%1").arg(f)).toLong(), r * 100 + f) << "names ignore letter case";
        }
    }
}

} // namespace
