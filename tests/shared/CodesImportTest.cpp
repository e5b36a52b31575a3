/*
 * Checks the import of four code tables from a separate codes archive into the main archive. Each
 * test fills one or both archives, runs the import for a single table or for all four, and then
 * compares the outcome and the stored rows. "Importa" fills only a table without rows, while
 * "Resetta" replaces the rows it finds. The main archive exists from SetUp on, but the codes
 * archive only after makeCodesArchive, so a test can also run without it.
 */
#include "shared/CodesImport.h"

#include "core/Paths.h"
#include "db/Database.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;
using vm::db::Value;
using vm::shared::CodesImport;
using Outcome = CodesImport::Outcome;

namespace {

// Ties a table to its columns. The order of fields matters: test rows list their values by
// position, and rowsOf reads them back in the same order.
struct Layout {
    const char *table;
    QStringList fields; // after Indice
};

// The code tables of the main archive, as the archive creation lays them out.
const Layout kComuni{"TabellaCodiciComuni", {"Codice", "Comune", "Provincia", "Cap", "PrefissoTelefonico"}};
const Layout kStati{"TabellaCodiciStati", {"Codice", "Stato", "Provincia"}};
const Layout kDocumenti{"TabellaCodiciDocumenti", {"Codice", "Documento"}};
const Layout kTipi{"TabellaCodiciTipoAlloggiato", {"Codice", "TipoAlloggiato"}};
const Layout *const kAll[] = {&kComuni, &kStati, &kDocumenti, &kTipi};

using Rows = QList<QList<Value>>;
using Shown = std::vector<std::vector<std::string>>;

// Rows as readable texts, a missing value kept apart from the empty text.
Shown shown(const Rows &rows)
{
    Shown out;
    for (const auto &row : rows) {
        std::vector<std::string> texts;
        // Texts are quoted and Null is not, so even a stored text "(null)" would look different
        // from a missing value.
        for (const Value &v : row)
            texts.push_back(v.isNull() ? std::string("(null)") : '"' + v.toString().toStdString() + '"');
        out.push_back(texts);
    }
    return out;
}

// Builds a table of the given layout without rows. A column named by memoField becomes a memo,
// which can hold a text too long for the 250 characters of the normal column.
void createTable(const Database &db, const Layout &t, const QString &memoField = {})
{
    const QString table = QString::fromLatin1(t.table);
    db.createTable(table, FieldDef{"Indice", FieldType::Long, 0, true, true});
    for (const QString &f : t.fields) {
        // The size applies to text columns only; the memo branch below passes 0.
        const int size = f == u"PrefissoTelefonico" ? 50 : 250;
        db.appendField(table, f == memoField ? FieldDef{f, FieldType::Memo, 0, true, false}
                                             : FieldDef{f, FieldType::Text, size, true, false});
    }
    db.appendIndex(table, vm::db::IndexDef{"PrimaryKey", "Indice", true, true});
}

// Appends rows by position, the value at i going into t.fields[i]. A row may be shorter than the
// layout: {"X1"} sets Codice alone. Indice is not set here, so the archive numbers the rows
// itself.
void addRows(const Database &db, const Layout &t, const Rows &rows)
{
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1").arg(QString::fromLatin1(t.table)));
    for (const auto &row : rows) {
        rs.addNew();
        for (qsizetype i = 0; i < row.size(); ++i)
            rs.setValue(t.fields[i], row[i]);
        rs.update();
    }
}

// The copied fields of every row, in the order of Indice.
Shown rowsOf(const QString &path, const Layout &t)
{
    // Opens the archive anew by its path, so the comparison rests on what was stored and not on
    // the state of an importer.
    const Database db = Database::open(path);
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 ORDER BY Indice").arg(QString::fromLatin1(t.table)));
    Rows rows;
    for (; !rs.eof(); rs.moveNext()) {
        QList<Value> row;
        for (const QString &f : t.fields)
            row.append(rs.value(f));
        rows.append(row);
    }
    return shown(rows);
}

// Reads the row numbers alone, because rowsOf leaves Indice out of its comparison.
QList<qint64> indiciOf(const QString &path, const Layout &t)
{
    const Database db = Database::open(path);
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice FROM %1 ORDER BY Indice").arg(QString::fromLatin1(t.table)));
    QList<qint64> indici;
    for (; !rs.eof(); rs.moveNext())
        indici.append(rs.value(0).toLong());
    return indici;
}

// ROMA has an empty telephone prefix and MILANO a Null Cap, so a copy that turned one into the
// other would fail the comparison.
const Rows kSourceComuni{{"412058091", "ROMA", "RM", "00100", ""}, {"403015146", "MILANO", "MI", Value(), "02"}};
const Rows kSourceStati{{"100000100", "ITALIA", ""}, {"100000215", "FRANCIA", "ES"}};
const Rows kSourceDocumenti{{"IDENT", "CARTA DI IDENTITA'"}, {"PASOR", "PASSAPORTO ORDINARIO"}};
const Rows kSourceTipi{{"16", "OSPITE SINGOLO"}, {"17", "CAPOFAMIGLIA"}, {"19", "FAMILIARE"}};

class CodesImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Programma")));
        // Creates the main archive with its four tables empty, which is the state in which
        // "Importa" copies.
        const Database main = Database::create(archive);
        for (const Layout *t : kAll)
            createTable(main, *t);
    }

    // A codes archive whose rows are numbered from 3 on (two rows deleted), so that a copied
    // Indice would show.
    void makeCodesArchive(const QString &memoField = {}, const Rows &extraTowns = {})
    {
        const Database codes = Database::create(codesPath());
        for (const Layout *t : kAll) {
            // Layouts are compared by address; only the towns table gets the memo column, the
            // other three keep their text columns.
            createTable(codes, *t, t == &kComuni ? memoField : QString());
            addRows(codes, *t, {{"X1"}, {"X2"}});
            codes.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t->table)));
        }
        // Extra towns go in last and so get the highest Indice, after rows that fit the main
        // archive.
        addRows(codes, kComuni, kSourceComuni + extraTowns);
        addRows(codes, kStati, kSourceStati);
        addRows(codes, kDocumenti, kSourceDocumenti);
        addRows(codes, kTipi, kSourceTipi);
    }

    QString codesPath() const { return vm::core::Paths::join(programFolder, QStringLiteral("ArchivioCodici.mdb")); }
    // Gives a new importer at each call. Without an argument it has no error handler.
    CodesImport importer(CodesImport::ErrorHandler onError = {}) const { return CodesImport(programFolder, archive, onError); }

    // The two paths below are initialised from dir, so it has to stay declared before them.
    QTemporaryDir dir;
    QString programFolder = dir.filePath(QStringLiteral("Programma"));
    QString archive = dir.filePath(QStringLiteral("Archivio.mdb"));
};

TEST_F(CodesImportTest, ImportaFillsEveryEmptyTableOnceWithNewNumbers)
{
    makeCodesArchive();
    const QList<CodesImport::Result> first = importer().ImportaTabelleCodici();
    // Stops the test on a wrong size, since the list is indexed right after.
    ASSERT_EQ(first.size(), 4);
    // Towns, states, lodging types, documents.
    EXPECT_EQ(first[0].table, u"TabellaCodiciComuni");
    EXPECT_EQ(first[2].table, u"TabellaCodiciTipoAlloggiato");
    for (const auto &r : first)
        EXPECT_EQ(r.outcome, Outcome::Copied) << r.table.toStdString() << " " << r.errorDescription.toStdString();
    EXPECT_EQ(first[0].rows, 2);

    // Values unchanged, the empty text and the missing value included.
    EXPECT_EQ(rowsOf(archive, kComuni), shown(kSourceComuni));
    EXPECT_EQ(rowsOf(archive, kStati), shown(kSourceStati));
    EXPECT_EQ(rowsOf(archive, kDocumenti), shown(kSourceDocumenti));
    EXPECT_EQ(rowsOf(archive, kTipi), shown(kSourceTipi));
    // The source rows carry 3, 4 and 5; numbers from 1 on show that the main archive numbered the
    // copies itself.
    EXPECT_EQ(indiciOf(archive, kTipi), (QList<qint64>{1, 2, 3}));

    // The first run filled all four tables, so the second finds rows everywhere and must not add
    // the same codes again.
    for (const auto &r : importer().ImportaTabelleCodici())
        EXPECT_EQ(r.outcome, Outcome::LeftAlone) << r.table.toStdString();
    EXPECT_EQ(rowsOf(archive, kComuni), shown(kSourceComuni));
    EXPECT_EQ(rowsOf(archive, kTipi), shown(kSourceTipi));
}

TEST_F(CodesImportTest, ImportaLeavesATableThatHasRows)
{
    makeCodesArchive();
    // One row of the operator's own is enough to keep the table out of the import.
    const Rows own{{"999", "SOLO MIO", "XX", "", ""}};
    addRows(Database::open(archive), kComuni, own);
    const Rows ownDocument{{"PATEN", "PATENTE DI GUIDA"}};
    addRows(Database::open(archive), kDocumenti, ownDocument);

    const QList<CodesImport::Result> results = importer().ImportaTabelleCodici();
    EXPECT_EQ(results[0].outcome, Outcome::LeftAlone);
    // The states table was empty, so it is filled although its neighbours in the same run are
    // skipped.
    EXPECT_EQ(results[1].outcome, Outcome::Copied);
    EXPECT_EQ(results[3].outcome, Outcome::LeftAlone);
    EXPECT_EQ(rowsOf(archive, kComuni), shown(own));
    EXPECT_EQ(rowsOf(archive, kDocumenti), shown(ownDocument));
    EXPECT_EQ(rowsOf(archive, kStati), shown(kSourceStati));
}

TEST_F(CodesImportTest, ResettaReplacesOneTableWithTheCopy)
{
    makeCodesArchive();
    const Database main = Database::open(archive);
    // These rows take Indice 1 and 2. Code 16 also exists in the source, code 99 does not; after
    // the reset neither may remain beside the copies.
    addRows(main, kTipi, {{"16", "OSPITE SINGOLO"}, {"99", "AGGIUNTO DALL'OPERATORE"}});
    const Rows ownStates{{"1", "UTOPIA", ""}};
    addRows(main, kStati, ownStates);

    const CodesImport::Result r = importer().ImportaCodiciTipoAlloggiato(QString::fromLatin1(CodesImport::Resetta));
    EXPECT_EQ(r.outcome, Outcome::Copied);
    EXPECT_EQ(r.rows, 3);
    EXPECT_EQ(rowsOf(archive, kTipi), shown(kSourceTipi));
    // Deleting rows does not restart the numbering: 1 and 2 were used, so the three copies get 3,
    // 4 and 5.
    EXPECT_EQ(indiciOf(archive, kTipi), (QList<qint64>{3, 4, 5}));
    // The other tables are not touched.
    EXPECT_EQ(rowsOf(archive, kStati), shown(ownStates));
    EXPECT_TRUE(rowsOf(archive, kComuni).empty());
}

TEST_F(CodesImportTest, ResettaFromAnEmptySourceLeavesTheTableAsItWas)
{
    makeCodesArchive();
    // The source table still exists but has no rows, which is a different case from a missing
    // table or archive.
    Database::open(codesPath()).execute(QStringLiteral("DELETE FROM TabellaCodiciDocumenti"));
    const Rows own{{"IDENT", "CARTA DI IDENTITA'"}};
    addRows(Database::open(archive), kDocumenti, own);

    EXPECT_EQ(importer().ImportaCodiciDocumenti(QStringLiteral("Resetta")).outcome, Outcome::EmptySource);
    // The empty source has to be noticed before the deletion, or "Resetta" would leave the
    // operator with no documents at all.
    EXPECT_EQ(rowsOf(archive, kDocumenti), shown(own));
    // Into an empty table the empty copy is no loss: "Importa" copies its no rows.
    Database::open(archive).execute(QStringLiteral("DELETE FROM TabellaCodiciDocumenti"));
    EXPECT_EQ(importer().ImportaCodiciDocumenti(QStringLiteral("Importa")).outcome, Outcome::Copied);
}

TEST_F(CodesImportTest, OtherModesAndAMissingCodesArchiveChangeNothing)
{
    const Rows own{{"IDENT", "CARTA DI IDENTITA'"}};
    addRows(Database::open(archive), kDocumenti, own);
    struct Case {
        bool codesArchive;
        const char *modo;
        Outcome expected;
    };
    // The order matters: the codes archive is created at the first case that asks for it and then
    // stays, so the cases without it come first. Modes are compared with their exact case, so
    // "resetta" is as unknown as the empty text.
    const Case cases[] = {
        {false, "Resetta", Outcome::NoCodesArchive}, {false, "Importa", Outcome::NoCodesArchive},
        {true, "resetta", Outcome::UnknownMode},     {true, "RESETTA", Outcome::UnknownMode},
        {true, "importa", Outcome::UnknownMode},     {true, "", Outcome::UnknownMode},
    };
    for (const Case &c : cases) {
        if (c.codesArchive && !QFile::exists(codesPath()))
            makeCodesArchive();
        const QString modo = QString::fromLatin1(c.modo);
        EXPECT_EQ(importer().ImportaCodiciDocumenti(modo).outcome, c.expected) << c.modo;
        // Documents has a row and states has none, so each mode is tried on a filled and on an
        // empty table.
        EXPECT_EQ(importer().ImportaCodiciStati(modo).outcome, c.expected) << c.modo;
        EXPECT_EQ(rowsOf(archive, kDocumenti), shown(own)) << c.modo;
        EXPECT_TRUE(rowsOf(archive, kStati).empty()) << c.modo;
    }
}

TEST_F(CodesImportTest, AFailedCopyLeavesTheTableAsItWas)
{
    // The second source town does not fit the main archive's 250 characters: the copy fails
    // after the first row was written and after "Resetta" deleted the operator's rows.
    makeCodesArchive(QStringLiteral("Comune"), {{"400000001", QString(300, u'A'), "RM", "", ""}});
    const Rows own{{"1", "PAESE DELL'OPERATORE", "RM", "00100", ""}};
    addRows(Database::open(archive), kComuni, own);

    int asked = 0;
    int lastNumber = 0;
    // The handler's result decides what follows an error: true tries the copy again, false gives
    // up. It returns true on the first call only, when asked becomes 1.
    const CodesImport retryOnce = importer([&](const vm::db::DbError &e) {
        lastNumber = e.number();
        return ++asked == 1;
    });
    const CodesImport::Result r = retryOnce.ImportaCodiciComuni(QStringLiteral("Resetta"));
    EXPECT_EQ(asked, 2); // tried again once, then given up
    EXPECT_EQ(r.outcome, Outcome::Failed);
    // The result carries the number of the error that the handler saw last.
    EXPECT_EQ(r.errorNumber, lastNumber);
    EXPECT_NE(r.errorNumber, 0);
    EXPECT_FALSE(r.errorDescription.isEmpty());
    // Both the deletion and the rows already written must be undone together, and the second
    // attempt must not leave anything behind either.
    EXPECT_EQ(rowsOf(archive, kComuni), shown(own));
}

TEST_F(CodesImportTest, ATableMissingFromTheCodesArchiveFailsAloneAndTheOthersAreCopied)
{
    makeCodesArchive();
    // Only the source table goes; the main archive keeps its own empty states table.
    Database::open(codesPath()).execute(QStringLiteral("DROP TABLE TabellaCodiciStati"));

    const QList<CodesImport::Result> results = importer().ImportaTabelleCodici();
    // Index 1 is the states table. Each table reports its own result, so its failure must not stop
    // the tables that come after it.
    EXPECT_EQ(results[1].outcome, Outcome::Failed);
    EXPECT_EQ(results[1].errorNumber, vm::db::err::NoSuchTable);
    EXPECT_TRUE(rowsOf(archive, kStati).empty());
    EXPECT_EQ(results[0].outcome, Outcome::Copied);
    EXPECT_EQ(results[2].outcome, Outcome::Copied);
    EXPECT_EQ(results[3].outcome, Outcome::Copied);
    EXPECT_EQ(rowsOf(archive, kComuni), shown(kSourceComuni));
}

} // namespace
