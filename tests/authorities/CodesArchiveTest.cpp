/*
 * Builds the codes archive from small semicolon-separated lists and checks both what a good build
 * writes and what a refused one leaves behind. The fixture puts one sound set of lists in a
 * temporary folder; a test then overwrites or removes the list it is about and calls
 * CodesArchive::build(). Good builds are read back through rowsOf(), which turns whole query
 * results into text. Refused ones are judged by the exception and by the state of the target file.
 */
#include "authorities/CodeTableLayout.h"
#include "authorities/CodesArchive.h"

#include "core/Paths.h"
#include "db/Database.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using vm::authorities::CodesArchive;
using vm::authorities::CodeTableLayout;
using vm::db::Database;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// NULL becomes "(null)", so a field never filled can be told from one holding an empty text.
Rows rowsOf(const Database &db, const QString &sql)
{
    vm::db::Recordset rs = db.openRecordset(sql);
    Rows rows;
    for (; !rs.eof(); rs.moveNext()) {
        std::vector<std::string> row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.push_back(rs.value(i).isNull() ? std::string("(null)") : rs.value(i).toString().toStdString());
        rows.push_back(row);
    }
    return rows;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure there leaves this helper
// only; the calling test goes on, already marked as failed.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// A file that cannot be opened reads as empty, which then fails the comparison with the expected
// bytes.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Small source lists in a temporary folder.
class CodesArchiveBuild : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("codes")));
        writeLists();
    }

    // The lists differ on purpose: the states use CR LF line ends, and one town and one state have
    // an empty last field. Calling this again restores the four lists after a test has spoiled
    // one.
    void writeLists()
    {
        list("TabellaCodiciComuni", "Codice;Comune;Provincia;Cap;PrefissoTelefonico\n"
                                    "412058091;ROMA;RM;00100;06\n"
                                    "403013041;CANTU';CO;22063;\n");
        list("TabellaCodiciStati", "Codice;Stato;Provincia\r\n100000100;ITALIA;\r\n100000215;FRANCIA;ES\r\n");
        list("TabellaCodiciDocumenti", "Codice;Documento\nIDENT;CARTA DI IDENTITA'\n");
        list("TabellaCodiciTipoAlloggiato", "Codice;TipoAlloggiato\n16;OSPITE SINGOLO\n");
    }

    void list(const char *table, const QByteArray &text)
    {
        writeFile(vm::core::Paths::join(source, QString::fromLatin1(table) + QStringLiteral(".csv")), text);
    }

    // source and target are initialised from dir, so it must remain the first of the three.
    QTemporaryDir dir;
    QString source = dir.filePath(QStringLiteral("codes"));
    QString target = dir.filePath(QStringLiteral("ArchivioCodici.mdb"));
};

TEST_F(CodesArchiveBuild, WritesTheCodeTablesWithTheMainArchiveLayouts)
{
    CodesArchive::build(source, target);
    const Database db = Database::open(target);

    const QList<vm::db::FieldInfo> fields = db.fields(QStringLiteral("TabellaCodiciComuni"));
    ASSERT_EQ(fields.size(), 6);
    EXPECT_TRUE(fields[0].name == u"Indice" && fields[0].type == vm::db::FieldType::Long && fields[0].autoNumber);
    const char *names[] = {"Indice", "Codice", "Comune", "Provincia", "Cap", "PrefissoTelefonico"};
    // The first size is a filler: Indice was checked above and the loop starts at 1.
    const int sizes[] = {0, 250, 250, 250, 250, 50};
    for (int i = 1; i < 6; ++i) {
        EXPECT_EQ(fields[i].name.toStdString(), names[i]);
        EXPECT_EQ(fields[i].type, vm::db::FieldType::Text);
        EXPECT_EQ(fields[i].size, sizes[i]);
        EXPECT_TRUE(fields[i].allowZeroLength);
    }
    const QList<vm::db::IndexDef> indexes = db.indexes(QStringLiteral("TabellaCodiciStati"));
    ASSERT_EQ(indexes.size(), 1);
    EXPECT_TRUE(indexes[0].name == u"PrimaryKey" && indexes[0].fields == u"Indice" && indexes[0].primary);

    // Rows in the order of the lists, numbered from 1; CR LF line ends read like LF.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT * FROM TabellaCodiciComuni ORDER BY Indice")),
              (Rows{{"1", "412058091", "ROMA", "RM", "00100", "06"}, {"2", "403013041", "CANTU'", "CO", "22063", ""}}));
    // ITALIA has the Provincia column with nothing in it, and that is stored as an empty text, not
    // as NULL.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT * FROM TabellaCodiciStati ORDER BY Indice")),
              (Rows{{"1", "100000100", "ITALIA", ""}, {"2", "100000215", "FRANCIA", "ES"}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT Codice, Documento FROM TabellaCodiciDocumenti")),
              (Rows{{"IDENT", "CARTA DI IDENTITA'"}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT Codice, TipoAlloggiato FROM TabellaCodiciTipoAlloggiato")),
              (Rows{{"16", "OSPITE SINGOLO"}}));

    // The town lists of the maintenance commands follow the towns.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT Codice, Descrizione, DATAFINEVAL, Provincia FROM ComuniNew ORDER BY Indice")),
              (Rows{{"412058091", "ROMA", "", "RM"}, {"403013041", "CANTU'", "", "CO"}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT Comune, Cap, Prefisso FROM ListaComuni ORDER BY Indice")),
              (Rows{{"ROMA", "00100", "06"}, {"CANTU'", "22063", ""}}));
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT citta, provincia, Cap FROM Comuni ORDER BY Indice")),
              (Rows{{"ROMA", "RM", "00100"}, {"CANTU'", "CO", "22063"}}));
    // The region of each province, from the region code in its towns' police codes.
    EXPECT_EQ(rowsOf(db, QStringLiteral("SELECT regione, Provincia FROM Regioni ORDER BY Indice")),
              (Rows{{"Lombardia ", "CO"}, {"Lazio ", "RM"}}));
}

TEST_F(CodesArchiveBuild, RefusesTownsThatNameNoRegionOrTwoForOneProvince)
{
    // The region is read from the two digits after the first: 12 in 412058091 is Lazio, 03 in
    // 403013041 is Lombardia. The first list has a town with 99, which names no region; the second
    // puts RM in both 12 and 03.
    const char *towns[] = {"Codice;Comune;Provincia;Cap;PrefissoTelefonico\n412058091;ROMA;RM;00100;\n499000001;X;XX;;\n",
                           "Codice;Comune;Provincia;Cap;PrefissoTelefonico\n412058091;ROMA;RM;00100;\n403013041;CANTU';RM;;\n"};
    for (const char *text : towns) {
        list("TabellaCodiciComuni", text);
        EXPECT_THROW(CodesArchive::build(source, target), std::runtime_error) << text;
        // No archive stood here before, so a refused build must not leave a partly filled one.
        EXPECT_FALSE(QFile::exists(target)) << text;
    }
}

TEST_F(CodesArchiveBuild, TakesTheColumnsByTheirHeadings)
{
    // The columns are in the opposite order to the table's, and Provincia is not there at all.
    list("TabellaCodiciStati", "Stato;Codice\nFRANCIA;100000215\n");
    CodesArchive::build(source, target);
    // A column absent from the list stays NULL, unlike one that is present but empty.
    EXPECT_EQ(rowsOf(Database::open(target), QStringLiteral("SELECT Codice, Stato, Provincia FROM TabellaCodiciStati")),
              (Rows{{"100000215", "FRANCIA", "(null)"}}));
}

TEST_F(CodesArchiveBuild, ABadListLeavesTheFormerArchive)
{
    // Any bytes will do as the former archive, since the test only compares them and never opens
    // the file.
    writeFile(target, "the archive built before");
    struct Case {
        const char *table;
        std::optional<std::string> text; // none: the file is missing
        const char *named;               // what the message names, nullptr when the archive refuses a value
    };
    const Case cases[] = {
        {"TabellaCodiciDocumenti", std::nullopt, "TabellaCodiciDocumenti.csv"},
        {"TabellaCodiciDocumenti", "", "TabellaCodiciDocumenti.csv"},
        {"TabellaCodiciStati", "Codice;Nazione\n1;X\n", "Nazione"},
        {"TabellaCodiciStati", "Codice;Stato;Codice\n1;X;1\n", "Codice"},
        {"TabellaCodiciComuni", "Codice;Comune\n1;A\n2;B;C\n", "riga 3"},
        {"TabellaCodiciTipoAlloggiato", std::string("Codice;TipoAlloggiato\n16;OSPITE SINGOLO\n17;").append(251, 'A').append("\n"), nullptr},
    };
    for (const Case &c : cases) {
        // Puts back the list spoiled by the previous case, so each case has a single bad list.
        writeLists();
        const QString file = vm::core::Paths::join(source, QString::fromLatin1(c.table) + QStringLiteral(".csv"));
        if (c.text)
            writeFile(file, QByteArray::fromStdString(*c.text));
        else
            QFile::remove(file);
        const std::string what = c.table + std::string(" ") + c.text.value_or("(missing)");
        // DbError has its own handler ahead of the general one, so that a value refused by the
        // database is told apart from a mistake found in a list. Each handler checks that the case
        // expected its kind.
        try {
            CodesArchive::build(source, target);
            ADD_FAILURE() << "built with " << what;
        } catch (const vm::db::DbError &e) {
            EXPECT_EQ(c.named, nullptr) << e.what();
        } catch (const std::runtime_error &e) {
            // Stops here when no name was expected, because find() must not be given a null
            // pointer.
            ASSERT_NE(c.named, nullptr) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
        EXPECT_EQ(readFile(target), QByteArray("the archive built before")) << what;
        // Only files are listed, so the codes folder does not count; a temporary file left by the
        // failed build would.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("ArchivioCodici.mdb")}) << what;
    }
}

} // namespace
