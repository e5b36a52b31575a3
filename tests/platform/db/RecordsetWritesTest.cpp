#include "ArchiveFixture.h"

#include <algorithm>
#include <map>

using namespace vm::db;

namespace {

using RowSet = std::map<QString, Value>; // field -> value; a field missing is NULL

const QStringList kGuestFields = {QStringLiteral("Cognome"), QStringLiteral("Nome"), QStringLiteral("Note"),  QStringLiteral("Eta"),
                                  QStringLiteral("Prezzo"),  QStringLiteral("Arrivo"), QStringLiteral("Saldato")};

class RecordsetWrites : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Ospiti"), {text(QStringLiteral("Cognome"), 30), text(QStringLiteral("Nome"), 30),
                                             of(QStringLiteral("Note"), FieldType::Memo), of(QStringLiteral("Eta"), FieldType::Long),
                                             of(QStringLiteral("Prezzo"), FieldType::Double), of(QStringLiteral("Arrivo"), FieldType::Date),
                                             of(QStringLiteral("Saldato"), FieldType::Boolean)});
    }

    // What the row numbered `row` is given: fields left unset, texts empty, long, not ASCII,
    // a day with and without its time, a number given as a text.
    static RowSet planned(int row)
    {
        RowSet set;
        set[QStringLiteral("Cognome")] = row % 6 == 0 ? QStringLiteral("Forlì-%1").arg(row) : QStringLiteral("Rossi %1").arg(row);
        if (row % 3 != 1)
            set[QStringLiteral("Nome")] = row % 9 == 0 ? QStringLiteral("") : QStringLiteral("Anna %1").arg(row);
        if (row % 4 == 2)
            set[QStringLiteral("Note")] = QString(1500 + row, QChar(u'a' + row % 26));
        else if (row % 4 == 3)
            set[QStringLiteral("Note")] = QStringLiteral("breve %1").arg(row);
        if (row % 5 != 4)
            set[QStringLiteral("Eta")] = row % 2 == 0 ? Value(20 + row) : Value(QString::number(20 + row));
        if (row % 2 == 0)
            set[QStringLiteral("Prezzo")] = row * 1.25;
        if (row % 7 != 3)
            set[QStringLiteral("Arrivo")] = row % 2 == 0 ? vm::DateTime::fromDays(45000 + row) : vm::DateTime::fromSerial(45000.75 + row);
        if (row % 3 == 0)
            set[QStringLiteral("Saldato")] = row % 2 == 0;
        return set;
    }

    // The value a field holds once written: a number given as a text is stored as its number.
    static Value stored(const QString &field, const RowSet &set)
    {
        const auto it = set.find(field);
        if (it == set.end())
            return Value();
        if (field == QStringLiteral("Eta"))
            return Value(it->second.toLong());
        return it->second;
    }

    static void expectRow(const Recordset &rs, const RowSet &set, const QString &where)
    {
        for (const QString &field : kGuestFields)
            EXPECT_EQ(rs.value(field), stored(field, set)) << qPrintable(where) << " " << qPrintable(field);
    }

    // Every row stored, in the order of its number, equals what was written to it.
    void expectStored(const std::vector<RowSet> &rows)
    {
        Recordset back = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti ORDER BY Indice"));
        EXPECT_EQ(back.recordCount(), int(rows.size()));
        for (size_t i = 0; i < rows.size() && !back.eof(); ++i, back.moveNext())
            expectRow(back, rows[i], QStringLiteral("stored row %1").arg(i));
    }
};

TEST_F(RecordsetWrites, RowsAddedOneAfterAnotherReadBackAsSetInTheRecordsetAndAsStored)
{
    std::vector<RowSet> rows;
    Transaction tx(db);
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti"));
    for (int row = 0; row < 120; ++row) {
        if (row % 5 == 0) {
            // A row begun and taken back.
            rs.addNew();
            rs.setValue(QStringLiteral("Cognome"), QStringLiteral("annullato"));
            rs.setValue(QStringLiteral("Eta"), 99);
            rs.cancelUpdate();
        }
        const RowSet set = planned(row);
        rs.addNew();
        if (row % 4 == 0) // a field set twice: the second value is written
            rs.setValue(QStringLiteral("Nome"), QStringLiteral("prima"));
        if (row % 8 == 1) // a value set and then taken back to NULL
            rs.setValue(QStringLiteral("Prezzo"), 7.5);
        if (row % 4 == 0 && !set.count(QStringLiteral("Nome")))
            rs.setValue(QStringLiteral("Nome"), Value());
        if (row % 8 == 1 && !set.count(QStringLiteral("Prezzo")))
            rs.setValue(QStringLiteral("Prezzo"), Value());
        // The fields in a different order now and then.
        QStringList order = kGuestFields;
        if (row % 10 == 7)
            std::reverse(order.begin(), order.end());
        for (const QString &field : std::as_const(order))
            if (const auto it = set.find(field); it != set.end())
                rs.setValue(field, it->second);
        rs.update();
        rows.push_back(set);
        if (row % 11 == 10) {
            // An earlier row changed in between, other fields than a new row sets.
            const int changed = row / 2;
            rs.moveFirst();
            for (int i = 0; i < changed; ++i)
                rs.moveNext();
            rs.edit();
            rs.setValue(QStringLiteral("Note"), QStringLiteral("cambiata %1").arg(row));
            rs.setValue(QStringLiteral("Saldato"), true);
            rs.update();
            rows[size_t(changed)][QStringLiteral("Note")] = QStringLiteral("cambiata %1").arg(row);
            rows[size_t(changed)][QStringLiteral("Saldato")] = true;
            expectRow(rs, rows[size_t(changed)], QStringLiteral("the row changed, %1").arg(changed));
        }
    }
    tx.commit();

    // The recordset answers for every row it added, moving back to each.
    EXPECT_EQ(rs.recordCount(), int(rows.size()));
    rs.moveLast();
    expectRow(rs, rows.back(), QStringLiteral("the last row added"));
    rs.moveFirst();
    for (size_t i = 0; i < rows.size() && !rs.eof(); ++i, rs.moveNext())
        expectRow(rs, rows[i], QStringLiteral("row %1 in the recordset").arg(i));
    expectStored(rows);
}

// Rows added through recordsets opened one after another, while another workstation makes the
// table again with the same fields in other places (and an older recordset, of the table as it
// was, goes on adding): each row's values stand in the fields they were given to.
TEST_F(RecordsetWrites, RowsAddedAfterTheTableWasMadeAgainWithItsFieldsElsewhereStandInTheirOwnFields)
{
    makeTable(QStringLiteral("Voci"), {text(QStringLiteral("Cognome"), 30), text(QStringLiteral("Nome"), 30), of(QStringLiteral("Eta"), FieldType::Long)});
    const Database other = Database::openSeparate(path());
    struct Step {
        const char *name;
        const char *elsewhere; // run at the other workstation first, "" for nothing
        bool older;            // added through the recordset opened at the start
        bool withName;         // the name written besides the key and the surname
    };
    const std::vector<Step> steps = {
        {"a first row", "", false, true},
        {"the older recordset, the surname alone", "", true, false},
        {"the same fields again", "", false, true},
        {"the table made again, its fields in another order",
         "DROP TABLE Voci; CREATE TABLE Voci (Indice INTEGER PRIMARY KEY, Nome VARCHAR(30), Cognome VARCHAR(30), Eta INTEGER)", false, true},
        {"the older recordset, of the table as it was, writing the name too", "", true, true},
        {"a recordset of the table as it is, after the older one wrote", "", false, true},
        {"the table made again once more, in yet another order",
         "DROP TABLE Voci; CREATE TABLE Voci (Nome VARCHAR(30), Indice INTEGER PRIMARY KEY, Cognome VARCHAR(30), Eta INTEGER)", true, true},
        {"and a new recordset after it", "", false, true},
        {"and the older one, the surname alone", "", true, false},
    };
    Recordset older = db.openRecordset(QStringLiteral("SELECT * FROM Voci"));
    std::vector<std::pair<QString, QString>> added; // surname, name ("" for none), in the order added
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        SCOPED_TRACE(step.name);
        if (*step.elsewhere) {
            for (const QString &statement : QString::fromLatin1(step.elsewhere).split(QStringLiteral("; ")))
                other.execute(statement);
            added.clear(); // the rows went with the table
        }
        const QString surname = QStringLiteral("Cognome %1").arg(i), name = step.withName ? QStringLiteral("Nome %1").arg(i) : QString();
        Recordset fresh = step.older ? Recordset() : db.openRecordset(QStringLiteral("SELECT * FROM Voci WHERE Indice = 0"));
        Recordset &rs = step.older ? older : fresh;
        rs.addNew();
        // The key given too: the same fields written each time, wherever they stand.
        rs.setValue(QStringLiteral("Indice"), int(i) + 100);
        rs.setValue(QStringLiteral("Cognome"), surname);
        if (step.withName)
            rs.setValue(QStringLiteral("Nome"), name);
        rs.update();
        added.emplace_back(surname, name);
        std::vector<std::pair<QString, QString>> stored;
        for (Recordset back = db.openRecordset(QStringLiteral("SELECT Nome, Cognome, Eta FROM Voci ORDER BY Indice")); !back.eof(); back.moveNext()) {
            stored.emplace_back(back[QStringLiteral("Cognome")].toString(), back[QStringLiteral("Nome")].toString());
            EXPECT_TRUE(back[QStringLiteral("Eta")].isNull());
        }
        EXPECT_EQ(stored, added);
    }
}

TEST_F(RecordsetWrites, WritesGoOnRightAfterTheConnectionLetItsStatementsGoAndAfterTheTableChanged)
{
    std::vector<RowSet> rows;
    auto add = [&](Recordset &rs, int row, const QStringList &fields) {
        RowSet set = planned(row);
        for (auto it = set.begin(); it != set.end();)
            it = fields.contains(it->first) ? std::next(it) : set.erase(it);
        rs.addNew();
        for (const auto &[field, value] : set)
            rs.setValue(field, value);
        rs.update();
        rows.push_back(set);
    };
    Recordset first = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti"));
    Recordset second = db.openRecordset(QStringLiteral("SELECT Cognome, Eta, Indice FROM Ospiti WHERE Indice = 0"));
    // Two recordsets writing the same fields in turn.
    for (int row = 0; row < 6; ++row)
        add(row % 2 == 0 ? first : second, row * 2, {QStringLiteral("Cognome"), QStringLiteral("Eta")});
    // Many other statements on the connection: those it had prepared are let go.
    for (int i = 0; i < 600; ++i)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT %1 + count(*) FROM Ospiti").arg(i)).toLong(), i + 6);
    for (int row = 6; row < 10; ++row)
        add(row % 2 == 0 ? first : second, row * 2, {QStringLiteral("Cognome"), QStringLiteral("Eta")});
    first.addNew();
    first.setValue(QStringLiteral("Cognome"), QStringLiteral("in corso"));
    first.setValue(QStringLiteral("Eta"), 77);
    for (int i = 0; i < 600; ++i)
        db.scalar(QStringLiteral("SELECT %1").arg(i));
    first.update();
    rows.push_back({{QStringLiteral("Cognome"), QStringLiteral("in corso")}, {QStringLiteral("Eta"), 77}});

    // The table gains a field between two recordsets on the one connection; the older one
    // still writes the fields it has.
    db.appendField(QStringLiteral("Ospiti"), text(QStringLiteral("Camera"), 10));
    Recordset after = db.openRecordset(QStringLiteral("SELECT * FROM Ospiti WHERE Indice = 0"));
    for (int row = 10; row < 16; ++row) {
        if (row % 2 == 0) {
            add(first, row * 2, {QStringLiteral("Cognome"), QStringLiteral("Eta")});
            continue;
        }
        add(after, row * 2, kGuestFields);
        after.addNew();
        after.setValue(QStringLiteral("Camera"), QStringLiteral("%1").arg(100 + row));
        after.setValue(QStringLiteral("Cognome"), QStringLiteral("con camera %1").arg(row));
        after.update();
        rows.push_back({{QStringLiteral("Cognome"), QStringLiteral("con camera %1").arg(row)}});
    }
    expectStored(rows);
    Recordset rooms = db.openRecordset(QStringLiteral("SELECT Cognome, Camera FROM Ospiti WHERE Camera IS NOT NULL ORDER BY Indice"));
    QStringList seen;
    for (; !rooms.eof(); rooms.moveNext())
        seen.append(rooms[QStringLiteral("Cognome")].toString() + u'=' + rooms[QStringLiteral("Camera")].toString());
    EXPECT_EQ(seen, QStringList({QStringLiteral("con camera 11=111"), QStringLiteral("con camera 13=113"), QStringLiteral("con camera 15=115")}));
}

} // namespace
