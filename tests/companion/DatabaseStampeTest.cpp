/*
 * Checks that DatabaseStampe::CreazioneDB brings a layout database to its full structure from any
 * of three starting points: no file, a complete file, or one lacking a column and a table. The
 * expected columns come from DatabaseStampe's own lists, and controllaTabella compares them with
 * what the database reports after the call. Rows already stored must survive, and a missing folder
 * must not be created.
 */
#include "companion/DatabaseStampe.h"

#include "db/Database.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::companion::DatabaseStampe;
using vm::db::Database;

namespace {

// Two overloads reduce the wanted definitions and the columns read back, which are different
// types, to lists of names. These can be compared in one step, order included, and a failure
// prints both lists.
QStringList nomi(const QList<vm::db::FieldDef> &colonne)
{
    QStringList n;
    for (const auto &c : colonne)
        n << c.name;
    return n;
}

QStringList nomi(const QList<vm::db::FieldInfo> &colonne)
{
    QStringList n;
    for (const auto &c : colonne)
        n << c.name;
    return n;
}

// A failed ASSERT here leaves only this helper, not the test that called it, so later checks in
// the test still run.
void controllaTabella(const Database &db, const QString &tabella, const QList<vm::db::FieldDef> &attese)
{
    const QList<vm::db::FieldInfo> colonne = db.fields(tabella);
    // This must stay an ASSERT: equal lists mean equal lengths, which keeps attese[i] in range
    // below.
    ASSERT_EQ(nomi(colonne), nomi(attese)) << tabella.toStdString();
    for (qsizetype i = 0; i < colonne.size(); ++i) {
        EXPECT_EQ(colonne[i].type, attese[i].type) << colonne[i].name.toStdString();
        // Size and the empty text permission are checked for text columns only; for the others the
        // type is enough.
        if (colonne[i].type == vm::db::FieldType::Text) {
            EXPECT_EQ(colonne[i].size, 250);
            EXPECT_TRUE(colonne[i].allowZeroLength);
        }
    }
    // The first column numbers itself, which is why the tests can insert rows without giving
    // Indice.
    EXPECT_TRUE(colonne[0].autoNumber);
    const auto indici = db.indexes(tabella);
    ASSERT_EQ(indici.size(), 1);
    EXPECT_EQ(indici[0].name, QStringLiteral("PrimaryKey"));
    EXPECT_EQ(indici[0].fields, QStringLiteral("Indice"));
    EXPECT_TRUE(indici[0].primary);
    EXPECT_TRUE(indici[0].unique);
}

TEST(DatabaseStampe, ANewFileGetsBothTablesWithEveryColumnInOrder)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Stampe.mdb"));
    DatabaseStampe::CreazioneDB(percorso);
    const Database db = Database::open(percorso);
    controllaTabella(db, QStringLiteral("TabellaConfigurazioneStampa"), DatabaseStampe::colonneConfigurazioni());
    controllaTabella(db, QStringLiteral("TabellaAssociataConfigurazioneStampa"), DatabaseStampe::colonneCampi());
    // controllaTabella takes its expectations from these same lists, so a column dropped from a
    // list would go unnoticed there. The fixed counts and last names catch it.
    EXPECT_EQ(DatabaseStampe::colonneConfigurazioni().size(), 22);
    EXPECT_EQ(DatabaseStampe::colonneCampi().size(), 25);
    EXPECT_EQ(DatabaseStampe::colonneConfigurazioni().last().name, QStringLiteral("DataBaseLocale"));
    EXPECT_EQ(DatabaseStampe::colonneCampi().last().name, QStringLiteral("Parametri"));

    // Run again on the complete file: nothing changes, nothing fails.
    db.execute(QStringLiteral("INSERT INTO TabellaConfigurazioneStampa (NomeConfigurazione) VALUES ('Fattura')"));
    // Runs while db is still open on the same file; the row inserted above must still be counted
    // once afterwards.
    DatabaseStampe::CreazioneDB(percorso);
    controllaTabella(db, QStringLiteral("TabellaConfigurazioneStampa"), DatabaseStampe::colonneConfigurazioni());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TabellaConfigurazioneStampa")).toLong(), 1);
}

TEST(DatabaseStampe, AnOlderFileGainsItsMissingColumnAtTheEndAndKeepsItsRows)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("Stampe.mdb"));
    {
        // The inner block ends the life of this Database before CreazioneDB works on the file.
        const Database db = Database::create(percorso);
        const auto colonne = DatabaseStampe::colonneConfigurazioni();
        db.createTable(QStringLiteral("TabellaConfigurazioneStampa"), colonne.first());
        // Stops one short of the end: of the 22 columns, the first comes with createTable and 20
        // are appended, leaving out only DataBaseLocale. The second table is not made at all.
        for (qsizetype i = 1; i < colonne.size() - 1; ++i)
            db.appendField(QStringLiteral("TabellaConfigurazioneStampa"), colonne[i]);
        db.appendIndex(QStringLiteral("TabellaConfigurazioneStampa"), {QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
        db.execute(QStringLiteral("INSERT INTO TabellaConfigurazioneStampa (NomeConfigurazione) VALUES ('Fattura')"));
    }
    DatabaseStampe::CreazioneDB(percorso);
    const Database db = Database::open(percorso);
    controllaTabella(db, QStringLiteral("TabellaConfigurazioneStampa"), DatabaseStampe::colonneConfigurazioni());
    controllaTabella(db, QStringLiteral("TabellaAssociataConfigurazioneStampa"), DatabaseStampe::colonneCampi());
    // The older row is kept and reads NULL in the added column, not an empty text.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT DataBaseLocale FROM TabellaConfigurazioneStampa WHERE NomeConfigurazione = 'Fattura'")).isNull());
}

// The call must also return normally: an exception would fail the test before the two checks.
TEST(DatabaseStampe, AFolderThatDoesNotExistGetsNothing)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath(QStringLiteral("manca/Stampe.mdb"));
    DatabaseStampe::CreazioneDB(percorso);
    EXPECT_FALSE(QFileInfo::exists(percorso));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("manca"))));
}

} // namespace
