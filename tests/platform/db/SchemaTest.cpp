/*
 * Runs the table-defining and row-writing calls of the database layer against a real archive and
 * checks what is stored and which error number each refusal gives. Tables are made through the
 * fixture or the connection's own calls, filled through recordsets, and read back by recordset, by
 * one-value query or from the list of fields and indexes. Failures are caught by errorOf, which
 * gives 0 when the call went through, so one comparison serves both outcomes. Within a test the
 * steps build on each other: rows written early decide which later index, number or width is
 * accepted.
 */
#include "ArchiveFixture.h"

using namespace vm::db;

namespace {

class Schema : public ArchiveFixture
{
protected:
    // The steps of one creation run of a table: each may fail on its own.
    void creationRun(const QString &table, const std::vector<FieldDef> &fields, const std::vector<IndexDef> &indexes)
    {
        // Each step has its own errorOf and its result is dropped, so a table, field or index that
        // is already there does not stop the steps after it. That is what lets the same run
        // complete an older table.
        errorOf([&] { db.createTable(table, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true}); });
        for (const FieldDef &f : fields)
            errorOf([&] { db.appendField(table, f); });
        // Indexes come after the fields because an index may name a field that this same run has
        // just added.
        for (const IndexDef &i : indexes)
            errorOf([&] { db.appendIndex(table, i); });
    }
};

// One field definition, one value written to it, and the outcome expected.
struct RuleCase {
    const char *what;
    FieldDef field;
    Value value;
    // 0 when the write must go through; any other number also means that no row may be left
    // behind.
    int error;
};

TEST_F(Schema, FieldRulesHoldOnWriteWithTheEnginesErrors)
{
    // The limits are tried from both sides: 5 letters fit a size of 5 and 6 do not; 2147483647
    // fits a Long and one more overflows. 40000 would fit a Long but is beyond an Integer's 32767.
    // In the Italian text the dot groups thousands, so it is accepted for a whole number.
    const RuleCase cases[] = {
        {"text within size", text(QStringLiteral("F"), 5), QStringLiteral("abcde"), 0},
        {"text too long", text(QStringLiteral("F"), 5), QStringLiteral("abcdef"), err::FieldTooSmall},
        {"empty text allowed", text(QStringLiteral("F"), 5), QStringLiteral(""), 0},
        {"empty text forbidden", text(QStringLiteral("F"), 5, false), QStringLiteral(""), err::ZeroLengthString},
        {"null where empty is forbidden", text(QStringLiteral("F"), 5, false), Value(), 0},
        {"memo of any length", of(QStringLiteral("F"), FieldType::Memo), QString(5000, u'x'), 0},
        {"long in range", of(QStringLiteral("F"), FieldType::Long), 2147483647, 0},
        {"long overflow", of(QStringLiteral("F"), FieldType::Long), 2147483648LL, err::NumericOverflow},
        {"integer overflow", of(QStringLiteral("F"), FieldType::Integer), 40000, err::NumericOverflow},
        {"long from Italian text", of(QStringLiteral("F"), FieldType::Long), QStringLiteral("1.234"), 0},
        {"long from words", of(QStringLiteral("F"), FieldType::Long), QStringLiteral("dodici"), err::TypeMismatch},
        {"double from empty text", of(QStringLiteral("F"), FieldType::Double), QStringLiteral(""), err::TypeMismatch},
        {"date from text", of(QStringLiteral("F"), FieldType::Date), QStringLiteral("31/12/2024"), 0},
        {"date from a wrong day", of(QStringLiteral("F"), FieldType::Date), QStringLiteral("31/02/2024"), err::TypeMismatch},
    };
    int n = 0;
    for (const RuleCase &c : cases) {
        // A table for each case, T0, T1 and so on, so the count below sees the row of that case
        // alone.
        const QString table = QStringLiteral("T%1").arg(n++);
        makeTable(table, {c.field});
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + table);
        rs.addNew();
        // Setting the value and writing the row share one errorOf: a rule may refuse at either
        // step, and the case only fixes the number.
        const int error = errorOf([&] {
            rs.setValue(QStringLiteral("F"), c.value);
            rs.update();
        });
        EXPECT_EQ(error, c.error) << c.what;
        // The count is taken from the table, not from the recordset, to show that a refused value
        // left no row.
        const qint64 rows = db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong();
        EXPECT_EQ(rows, c.error ? 0 : 1) << c.what;
    }
}

TEST_F(Schema, TextValuesReadBackAsStoredAndNullStaysApart)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("Nome"), 10), of(QStringLiteral("Importo"), FieldType::Double),
                                    of(QStringLiteral("Flag"), FieldType::Boolean)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM T"));
    rs.addNew();
    rs.setValue(QStringLiteral("Nome"), QStringLiteral(""));
    rs.setValue(QStringLiteral("Importo"), 0.0);
    rs.setValue(QStringLiteral("Flag"), true);
    rs.update();
    // A row written with no value set: its three fields must come back NULL, unlike the empty text
    // and the zero of the first row.
    rs.addNew();
    rs.update();
    // The names are spelled in other cases than the table's, and differently again in the lookups
    // below, so both the query and the lookup by name must ignore case.
    Recordset back = db.openRecordset(QStringLiteral("SELECT nome, IMPORTO, flag FROM T ORDER BY Indice"));
    ASSERT_EQ(back.recordCount(), 2);
    EXPECT_FALSE(back.value(QStringLiteral("NOME")).isNull());
    // An empty QString equals a null one, so this line alone would not tell the two apart; the
    // isNull check before it does.
    EXPECT_EQ(back.value(QStringLiteral("Nome")).toString(), QString());
    EXPECT_FALSE(back.value(QStringLiteral("Importo")).isNull());
    // A true flag reads as -1 when taken as a number, and as the Italian word when taken as text.
    EXPECT_EQ(back.value(QStringLiteral("Flag")).toLong(), -1);
    EXPECT_EQ(back.value(QStringLiteral("Flag")).toString(), QStringLiteral("Vero"));
    back.moveNext();
    EXPECT_TRUE(back.value(QStringLiteral("Nome")).isNull());
    EXPECT_TRUE(back.value(QStringLiteral("Importo")).isNull());
    EXPECT_TRUE(back.value(QStringLiteral("Flag")).isNull());
    EXPECT_EQ(errorOf([&] { (void)back.value(QStringLiteral("Manca")); }), err::ItemNotFound);
}

TEST_F(Schema, CreationStepsFailOnTheirOwnAndAnOlderTableIsCompletedKeepingItsRows)
{
    // An older archive: the table with two fields and some rows.
    makeTable(QStringLiteral("Clienti"), {text(QStringLiteral("Cognome"), 20)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Clienti"));
    // Rossi is there twice on purpose: it makes the unique index on Cognome impossible further
    // down.
    for (const char *name : {"Rossi", "Bianchi", "Rossi"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Cognome"), QString::fromUtf8(name));
        rs.update();
    }
    const std::vector<FieldDef> layout = {text(QStringLiteral("Cognome"), 50), text(QStringLiteral("Nome"), 50),
                                          of(QStringLiteral("Nascita"), FieldType::Date)};
    // The last flag asks for a unique index, the one before it for the primary key. Nome_ind
    // covers two fields, separated by a semicolon, and needs the field Nome that the older table
    // lacks.
    const std::vector<IndexDef> indexes = {{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true},
                                           {QStringLiteral("Cognome_ind"), QStringLiteral("Cognome"), false, true},
                                           {QStringLiteral("Nome_ind"), QStringLiteral("Nome;Cognome"), false, false}};

    // The lower-case name must meet the existing table, since table names differing only in case
    // are the same table.
    EXPECT_EQ(errorOf([&] { db.createTable(QStringLiteral("clienti"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true}); }),
              err::TableExists);
    EXPECT_EQ(errorOf([&] { db.appendField(QStringLiteral("Clienti"), layout[0]); }), err::FieldExists);
    EXPECT_EQ(errorOf([&] { db.appendIndex(QStringLiteral("Clienti"), indexes[0]); }), err::IndexExists);
    EXPECT_EQ(errorOf([&] { db.appendIndex(QStringLiteral("Clienti"), indexes[1]); }), err::Duplicate) << "the rows violate it";
    EXPECT_EQ(errorOf([&] { db.appendField(QStringLiteral("Manca"), layout[1]); }), err::NoSuchTable);

    // Of this run only Nome, Nascita and Nome_ind take effect; the table, Cognome, PrimaryKey and
    // Cognome_ind each fail as checked above. Hence four fields, counting Indice, and two indexes.
    creationRun(QStringLiteral("Clienti"), layout, indexes);
    const QList<FieldInfo> fields = db.fields(QStringLiteral("Clienti"));
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[1].name, QStringLiteral("Cognome"));
    EXPECT_EQ(fields[1].size, 20) << "an existing field keeps its size";
    EXPECT_EQ(fields[2].name, QStringLiteral("Nome"));
    EXPECT_EQ(fields[3].type, FieldType::Date);
    QStringList indexNames;
    for (const IndexDef &i : db.indexes(QStringLiteral("Clienti")))
        indexNames.append(i.name);
    EXPECT_EQ(indexNames, QStringList({QStringLiteral("PrimaryKey"), QStringLiteral("Nome_ind")})) << "the unique index is skipped";
    // Both Rossi rows survive, with NULL in the field added after they were written.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Clienti WHERE Cognome = 'Rossi' AND Nome IS NULL")).toLong(), 2);

    // A second run changes nothing.
    creationRun(QStringLiteral("Clienti"), layout, indexes);
    EXPECT_EQ(db.fields(QStringLiteral("Clienti")).size(), 4);
    EXPECT_EQ(db.indexes(QStringLiteral("Clienti")).size(), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Clienti")).toLong(), 3);

    // The same index name on another table is that table's own.
    makeTable(QStringLiteral("Fornitori"), {});
    EXPECT_EQ(db.indexes(QStringLiteral("Fornitori")).front().name, QStringLiteral("PrimaryKey"));
}

TEST_F(Schema, AFieldNumberedByTheDatabaseAddedLaterNumbersTheRowsThere)
{
    // The table starts with a text field and no numbered one, so its three rows exist before there
    // is any number to give them.
    db.createTable(QStringLiteral("Righe"), text(QStringLiteral("Descrizione"), 50));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Righe"));
    for (const char *d : {"uno", "due", "tre"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Descrizione"), QString::fromUtf8(d));
        rs.update();
    }
    db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("IndiceRiga"), FieldType::Long, 0, true, true});
    QStringList numbered;
    for (Recordset r = db.openRecordset(QStringLiteral("SELECT * FROM Righe ORDER BY IndiceRiga")); !r.eof(); r.moveNext())
        numbered.append(QStringLiteral("%1 %2").arg(r[QStringLiteral("IndiceRiga")].toLong()).arg(r[QStringLiteral("Descrizione")].toString()));
    EXPECT_EQ(numbered, QStringList({QStringLiteral("1 uno"), QStringLiteral("2 due"), QStringLiteral("3 tre")}));

    // The query leaves IndiceRiga out, yet the new row's number can be read by that name. It is 4,
    // following the three given to the older rows.
    Recordset more = db.openRecordset(QStringLiteral("SELECT Descrizione FROM Righe"));
    more.addNew();
    EXPECT_EQ(more.value(QStringLiteral("IndiceRiga")).toLong(), 4) << "readable right after addNew";
    more.setValue(QStringLiteral("Descrizione"), QStringLiteral("quattro"));
    more.update();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT IndiceRiga FROM Righe WHERE Descrizione = 'quattro'")).toLong(), 4);
}

TEST_F(Schema, NumbersAreNeverGivenTwiceEvenAfterDeletingTheLastRow)
{
    makeTable(QStringLiteral("P"), {text(QStringLiteral("N"), 10)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM P"));
    rs.addNew();
    // The number is already given at addNew, before the row is written.
    const qint64 first = rs.value(QStringLiteral("Indice")).toLong();
    rs.update();
    // The table is now empty, so a number worked out from the highest one present would start over
    // and repeat the first.
    db.execute(QStringLiteral("DELETE FROM P"));
    rs.addNew();
    EXPECT_GT(rs.value(QStringLiteral("Indice")).toLong(), first);
    rs.update();
    rs.addNew();
    // Replaces the number addNew had given; the next addNew must go on from 100, not from the
    // replaced one.
    rs.setValue(QStringLiteral("Indice"), 100);
    rs.update();
    rs.addNew();
    EXPECT_EQ(rs.value(QStringLiteral("Indice")).toLong(), 101) << "a number written by hand moves the numbering on";
}

TEST_F(Schema, WideningATextFieldTakesLongerTexts)
{
    makeTable(QStringLiteral("Centralino"), {text(QStringLiteral("Linea"), 1)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Centralino"));
    rs.addNew();
    // The refusal comes from setValue itself, before any update; this new row is never written.
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Linea"), QStringLiteral("12")); }), err::FieldTooSmall);
    db.widenTextField(QStringLiteral("Centralino"), QStringLiteral("linea"), 250);
    EXPECT_EQ(db.field(QStringLiteral("Centralino"), QStringLiteral("Linea"))->size, 250);
    // Opened after the widening, so it works with the new size; the first recordset was opened
    // when the size was still 1.
    Recordset again = db.openRecordset(QStringLiteral("SELECT * FROM Centralino"));
    again.addNew();
    again.setValue(QStringLiteral("Linea"), QStringLiteral("12"));
    EXPECT_EQ(errorOf([&] { again.update(); }), 0);
}

TEST_F(Schema, MissingTablesAndFilesGiveTheirNumbers)
{
    EXPECT_EQ(errorOf([&] { db.openRecordset(QStringLiteral("SELECT * FROM Manca")); }), err::NoSuchTable);
    // The folder exists and only the file is missing; on the next line the folder is missing too,
    // which has a number of its own.
    EXPECT_EQ(errorOf([&] { Database::open(path(QStringLiteral("manca.mdb"))); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { Database::open(dir.filePath(QStringLiteral("nessuna/Archivio.mdb"))); }), err::BadPath);
    EXPECT_EQ(errorOf([&] { Database::create(path()); }), err::DatabaseExists);
    QFile notArchive(path(QStringLiteral("testo.mdb")));
    ASSERT_TRUE(notArchive.open(QIODevice::WriteOnly));
    notArchive.write("questo non è un archivio, solo testo lungo abbastanza da sembrare un file qualsiasi");
    // Closing writes the text out to disk, so that the open below finds a file with content and
    // refuses it for what it holds.
    notArchive.close();
    EXPECT_EQ(errorOf([&] { Database::open(notArchive.fileName()); }), err::NotADatabase);
}

} // namespace
