// The shape of a query kept from its first run (its columns and how they are read) follows the
// schema: a table changed by another workstation or by this one is read as it is now, whether the
// query runs alone, in a read snapshot or inside a transaction.
#include "ArchiveFixture.h"

#include "support/IstruzioniContate.h"

#include <functional>

using namespace vm::db;

namespace {

constexpr char kSchemaVersion[] = "PRAGMA schema_version";
using SchemaChecks = vm::test::IstruzioniContate<kSchemaVersion>;

class SchemaFollowed : public ArchiveFixture
{
protected:
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        makeTable(QStringLiteral("Ospiti"), {text(QStringLiteral("Nome"), 20)});
        db.execute(QStringLiteral("INSERT INTO Ospiti (Nome) VALUES ('Anna')"));
    }

    // The columns of the table as a connection reads them now, both ways it reads rows.
    static QStringList columnsOf(const Database &connection)
    {
        const QStringList block = connection.readRows(QStringLiteral("SELECT * FROM Ospiti")).names;
        const Recordset rs = connection.openRecordset(QStringLiteral("SELECT * FROM Ospiti"));
        EXPECT_EQ(block, rs.fieldNames());
        return block;
    }
    QStringList columns() const { return columnsOf(db); }
};

// Each case reads the table, lets a field be added somewhere, and reads it again.
TEST_F(SchemaFollowed, AFieldAddedHereOrAtAnotherWorkstationIsReadAtOnce)
{
    struct Case {
        const char *name;
        std::function<void(const Database &self, const Database &other, const QString &field)> between;
    };
    const auto addElsewhere = [](const Database &, const Database &other, const QString &field) {
        other.appendField(QStringLiteral("Ospiti"), text(field, 10));
    };
    const std::vector<Case> cases = {
        {"another workstation, between two reads", addElsewhere},
        {"another workstation, between two transactions",
         [&](const Database &self, const Database &other, const QString &field) {
             {
                 Transaction t(self);
                 EXPECT_FALSE(columns().contains(field));
                 t.commit();
             }
             addElsewhere(self, other, field);
             Transaction t(self);
             EXPECT_TRUE(columns().contains(field));
             t.commit();
         }},
        {"another workstation, between two read snapshots",
         [&](const Database &self, const Database &other, const QString &field) {
             {
                 const ReadSnapshot moment(self);
                 EXPECT_FALSE(columns().contains(field));
             }
             addElsewhere(self, other, field);
             const ReadSnapshot moment(self);
             EXPECT_TRUE(columns().contains(field));
         }},
        {"another workstation, after a transaction taken back",
         [&](const Database &self, const Database &other, const QString &field) {
             {
                 Transaction t(self);
                 EXPECT_FALSE(columns().contains(field));
                 self.execute(QStringLiteral("INSERT INTO Ospiti (Nome) VALUES ('Bruno')"));
             }
             addElsewhere(self, other, field);
         }},
        {"this workstation, by a statement inside its transaction",
         [&](const Database &self, const Database &, const QString &field) {
             Transaction t(self);
             EXPECT_FALSE(columns().contains(field));
             self.execute(QStringLiteral("INSERT INTO Ospiti (Nome) VALUES ('Carla')"));
             self.execute(QStringLiteral("ALTER TABLE Ospiti ADD COLUMN ") + field + QStringLiteral(" VARCHAR(10)"));
             EXPECT_TRUE(columns().contains(field));
             t.commit();
         }},
        {"this workstation, by a field added inside its transaction",
         [&](const Database &self, const Database &, const QString &field) {
             Transaction t(self);
             EXPECT_FALSE(columns().contains(field));
             self.appendField(QStringLiteral("Ospiti"), text(field, 10));
             EXPECT_TRUE(columns().contains(field));
             t.commit();
         }},
        {"this workstation, inside a read snapshot",
         [&](const Database &self, const Database &, const QString &field) {
             const ReadSnapshot moment(self);
             EXPECT_FALSE(columns().contains(field));
             self.execute(QStringLiteral("ALTER TABLE Ospiti ADD COLUMN ") + field + QStringLiteral(" VARCHAR(10)"));
             EXPECT_TRUE(columns().contains(field));
         }},
    };
    const Database other = Database::openSeparate(path());
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString field = QStringLiteral("Campo%1").arg(++n);
        EXPECT_FALSE(columns().contains(field));
        c.between(db, other, field);
        EXPECT_TRUE(columns().contains(field));
        // The rows read as stored, the new field among their values.
        const RowBlock rows = db.readRows(QStringLiteral("SELECT * FROM Ospiti ORDER BY Indice"));
        ASSERT_EQ(rows.columns(), std::size_t(columns().size()));
        EXPECT_EQ(rows.row(0)[std::size_t(rows.names.indexOf(QStringLiteral("Nome")))].toString(), "Anna");
        EXPECT_TRUE(rows.row(0)[std::size_t(rows.names.indexOf(field))].isNull());
    }
}

// Inside a transaction the schema can change only by this connection's own hand: it is looked at
// once, and again only after a statement that may have changed it.
TEST_F(SchemaFollowed, InsideATransactionTheSchemaIsLookedAtOnceUntilAStatementMayHaveChangedIt)
{
    const SchemaChecks checks;
    const Database own = Database::openSeparate(path()); // its statements counted
    {
        Transaction t(own);
        for (int i = 0; i < 5; ++i) {
            columnsOf(own);
            own.execute(QStringLiteral("INSERT INTO Ospiti (Nome) VALUES (?)"), {QStringLiteral("Ospite %1").arg(i)});
            own.execute(QStringLiteral("UPDATE Ospiti SET Nome = Nome WHERE Indice = 1"));
            own.execute(QStringLiteral("DELETE FROM Ospiti WHERE Nome = 'nessuno'"));
        }
        EXPECT_EQ(checks.contate(), 1);
        own.execute(QStringLiteral("CREATE INDEX PerNome ON Ospiti (Nome)"));
        columnsOf(own);
        columnsOf(own);
        EXPECT_EQ(checks.contate(), 2);
        t.commit();
    }
    // Outside a transaction another workstation may change it between any two statements.
    columnsOf(own);
    columnsOf(own);
    EXPECT_EQ(checks.contate(), 6);
}

} // namespace
