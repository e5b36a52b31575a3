// The codes archive built from the committed lists of resources/codes, as the build ships it,
// and its copy into a new main archive.

#include "authorities/CodeTableLayout.h"
#include "authorities/CodesArchive.h"
#include "authorities/ElencoIstat.h"
#include "authorities/ElencoProvince.h"
#include "authorities/ElencoRegioni.h"
#include "shared/CodesImport.h"

#include "core/Paths.h"
#include "db/Database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <memory>

using vm::authorities::CodesArchive;
using vm::authorities::CodeTableLayout;
using vm::db::Database;

namespace {

// VM_SOURCE_DIR is joined to the rest by the compiler, so it has to be defined as a string
// literal. The lists are then read from the source tree whatever folder the tests are started in.
QString codesSource()
{
    // tests/authorities/ -> resources/codes/
    return QStringLiteral(VM_SOURCE_DIR "/resources/codes");
}

// The number of rows a committed list should give. A list that cannot be opened gives -1, which no
// row count equals, so a missing file fails the comparison instead of matching an empty table.
int dataLines(const QString &table)
{
    QFile f(vm::core::Paths::join(codesSource(), table + QStringLiteral(".csv")));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Newlines are counted, less one for the heading: a heading and five rows, each ended by a
    // newline, give 6 - 1 = 5. The last row therefore needs its own newline, and a line break
    // inside a field would count as a row.
    return int(f.readAll().count('\n')) - 1;
}

// Built once for the suite: the full town list takes a moment.
class GeneratedCodesArchive : public ::testing::Test
{
protected:
    // Googletest runs this once, before the first test of the suite. The folder has to stand
    // before the build writes the archive into it.
    static void SetUpTestSuite()
    {
        dir = std::make_unique<QTemporaryDir>();
        QDir(dir->path()).mkpath(QStringLiteral("Programma"));
        CodesArchive::build(codesSource(), codesPath());
    }
    // Destroying the QTemporaryDir removes the folder from disk as soon as the suite ends, not
    // when the static objects of the program go.
    static void TearDownTestSuite() { dir.reset(); }

    static QString programFolder() { return dir->filePath(QStringLiteral("Programma")); }
    // The import in the last test is given just the program folder, so the archive has to lie
    // there under CodesArchive::FileName.
    static QString codesPath() { return vm::core::Paths::join(programFolder(), QString::fromLatin1(CodesArchive::FileName)); }

    // A field of the first row whose name field equals the name, as the code lookups ask it.
    static QString lookup(const Database &db, const QString &table, const QString &nameField, const QString &name,
                          const QString &field = QStringLiteral("Codice"))
    {
        // Field and table names cannot be bound, so they are put into the text: asking the Cap of
        // ROMA gives "SELECT Cap FROM TabellaCodiciComuni WHERE Comune = ?". The name is bound, so
        // the apostrophe of CANTU' or D'AMERICA needs no escaping.
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(field, table, nameField), {name}).toString();
    }

    static std::unique_ptr<QTemporaryDir> dir;
};

// The static member needs this definition outside the class; it stays null until SetUpTestSuite()
// runs.
std::unique_ptr<QTemporaryDir> GeneratedCodesArchive::dir;

// Known names are looked up first, to catch codes put beside the wrong name; then the shape and
// number of the rows are checked, to catch damage anywhere else in the tables.
TEST_F(GeneratedCodesArchive, HoldsThePoliceCodesOfTheReferenceLists)
{
    const Database db = Database::open(codesPath());
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "ROMA"), u"412058091");
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "ROMA", "Provincia"), u"RM");
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "ROMA", "Cap"), u"00100");
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "MILANO"), u"403015146");
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "MILANO", "Provincia"), u"MI");
    EXPECT_EQ(lookup(db, "TabellaCodiciComuni", "Comune", "CANTU'"), u"403013041");
    EXPECT_EQ(lookup(db, "TabellaCodiciStati", "Stato", "FRANCIA"), u"100000215");
    EXPECT_EQ(lookup(db, "TabellaCodiciStati", "Stato", "ITALIA"), u"100000100");
    EXPECT_EQ(lookup(db, "TabellaCodiciStati", "Stato", "STATI UNITI D'AMERICA"), u"100000536");

    // Shared by the two tables below. The lookup goes from name to code, and the name is printed
    // on a failure because the code alone would not tell which row was asked.
    struct Row {
        const char *code;
        const char *name;
    };
    const Row documents[] = {{"IDENT", "CARTA DI IDENTITA'"}, {"IDELE", "CARTA IDENTITA' ELETTRONICA"},
                             {"PASOR", "PASSAPORTO ORDINARIO"}, {"PATEN", "PATENTE DI GUIDA"},
                             {"PASDI", "PASSAPORTO DIPLOMATICO"}, {"PASSE", "PASSAPORTO DI SERVIZIO"}};
    for (const Row &r : documents)
        EXPECT_EQ(lookup(db, "TabellaCodiciDocumenti", "Documento", r.name), QString::fromLatin1(r.code)) << r.name;
    const Row lodging[] = {{"16", "OSPITE SINGOLO"}, {"17", "CAPOFAMIGLIA"}, {"18", "CAPOGRUPPO"},
                           {"19", "FAMILIARE"}, {"20", "MEMBRO GRUPPO"}};
    for (const Row &r : lodging)
        EXPECT_EQ(lookup(db, "TabellaCodiciTipoAlloggiato", "TipoAlloggiato", r.name), QString::fromLatin1(r.code)) << r.name;
    // The five names above are the whole table: a sixth type would pass the lookups and fail here.
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM TabellaCodiciTipoAlloggiato").toLong(), 5);

    // Every row of every list, each code in the width the police record carries.
    struct Shape {
        const char *table;
        const char *pattern;
    };
    // The anchors make the pattern cover the whole code: a town is a 4 and eight digits, nine
    // characters like 412058091, so a code that lost or gained a digit does not match.
    const Shape shapes[] = {{"TabellaCodiciComuni", "^4\\d{8}$"}, {"TabellaCodiciStati", "^100000\\d{3}$"},
                            {"TabellaCodiciDocumenti", "^[A-Z]{5}$"}, {"TabellaCodiciTipoAlloggiato", "^(1[6-9]|20)$"}};
    for (const Shape &s : shapes) {
        const QString table = QString::fromLatin1(s.table);
        const QRegularExpression pattern(QString::fromLatin1(s.pattern));
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Codice FROM %1").arg(table));
        // Comparing with the lines of the list shows that the build neither dropped nor doubled a
        // row.
        EXPECT_EQ(rs.recordCount(), dataLines(table)) << s.table;
        // ASSERT ends the test at the first bad code; with thousands of towns, EXPECT could print
        // a failure for each of them.
        for (; !rs.eof(); rs.moveNext())
            ASSERT_TRUE(pattern.match(rs.value(0).toString()).hasMatch()) << s.table << " " << rs.value(0).toString().toStdString();
    }
    // The counts above compare the table with its own list, so a list cut short would still agree
    // with its table. These floors catch that.
    EXPECT_GT(dataLines("TabellaCodiciComuni"), 7800);
    EXPECT_GT(dataLines("TabellaCodiciStati"), 200);
}

// The towns of today carry 107 provinces: the 110 of the ISTAT forms less the four Sardinian ones
// that South Sardinia (SU) has replaced, and SU, which the forms lack (its towns' guests are
// proposed no ISTAT residence).
TEST_F(GeneratedCodesArchive, EveryTownsProvinceIsInTheProvinceListButSouthSardinia)
{
    // The province table is loaded before ProvinciaDaSigla() and riga() are asked.
    vm::authorities::ElencoProvince province;
    province.CaricaTabellaProvince();
    QStringList istat;
    // Entries are numbered from 1 and an empty one marks the end, so the loop needs no count; the
    // last check of the test compares the number found with NumeroProvince.
    for (int i = 1; !vm::authorities::ElencoIstat::VoceElencoIstat(QStringLiteral("PROVINCIA"), i).isEmpty(); ++i)
        istat << vm::authorities::ElencoIstat::VoceElencoIstat(QStringLiteral("PROVINCIA"), i);

    const Database db = Database::open(codesPath());
    QMap<QString, int> townsOf;
    int towns = 0;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Comune, Provincia FROM TabellaCodiciComuni")); !rs.eof();
         rs.moveNext()) {
        ++towns;
        const QString code = rs.value(1).toString();
        // QMap's operator[] inserts a zero for a province met for the first time, so the keys end
        // up being the provinces that have towns.
        ++townsOf[code];
        // An empty name means the list lacks the abbreviation. The comparison below works both
        // ways: SU has to be missing, and every other code has to be found.
        const QString name = province.ProvinciaDaSigla(code);
        // A guest of this town gets the province as ISTAT residence: a name of the ISTAT list.
        EXPECT_EQ(name.isEmpty(), code == u"SU") << rs.value(0).toString().toStdString() << " " << code.toStdString();
        EXPECT_TRUE(name.isEmpty() || istat.contains(name)) << name.toStdString();
    }
    EXPECT_EQ(towns, dataLines("TabellaCodiciComuni"));
    // This 107 counts the towns of SU; that it equals the number of provinces is a coincidence.
    EXPECT_EQ(townsOf.value(QStringLiteral("SU")), 107);
    const QStringList cessate{"OT", "OG", "VS", "CI"};
    for (int i = 1; i <= vm::authorities::ElencoProvince::NumeroProvince; ++i) {
        const QString sigla = province.riga(i).sigla;
        // value() leaves the map as it is, where operator[] would insert the four replaced
        // provinces and spoil the size compared below.
        EXPECT_EQ(townsOf.value(sigla) > 0, !cessate.contains(sigla)) << sigla.toStdString();
    }
    // 110 - 4 + 1 = 107: the listed provinces without the replaced ones, plus SU.
    EXPECT_EQ(townsOf.size(), vm::authorities::ElencoProvince::NumeroProvince - cessate.size() + 1);
    EXPECT_EQ(istat.size(), vm::authorities::ElencoProvince::NumeroProvince);
}

// Regioni holds one row for each province, so the rows are gathered by region before they are
// compared.
TEST_F(GeneratedCodesArchive, GivesEveryProvinceItsRegionAsTheStatisticsListNamesIt)
{
    const Database db = Database::open(codesPath());
    QMap<QString, QStringList> provincesOf;
    // The order of Indice becomes the order within each list, which the comparisons below check
    // along with the contents.
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT regione, Provincia FROM Regioni ORDER BY Indice")); !rs.eof();
         rs.moveNext())
        provincesOf[rs.value(0).toString()] << rs.value(1).toString();
    // QMap gives its keys sorted, so nomi() has to hold the same names in that order, trailing
    // blanks included.
    EXPECT_EQ(provincesOf.keys(), vm::authorities::ElencoRegioni::nomi());
    qsizetype provinces = 0;
    for (const QStringList &list : std::as_const(provincesOf))
        provinces += list.size();
    EXPECT_EQ(provinces, 107) << "the provinces of today's towns";
    // The two blanks belong to the key: QMap compares strings exactly, unlike the archive's search
    // further down.
    EXPECT_EQ(provincesOf.value(QStringLiteral("Veneto  ")), (QStringList{"BL", "PD", "RO", "TV", "VE", "VI", "VR"}));
    EXPECT_EQ(provincesOf.value(QStringLiteral("Sardegna ")), (QStringList{"CA", "NU", "OR", "SS", "SU"}));
    EXPECT_EQ(provincesOf.value(QStringLiteral("Valle d'Aosta ")), QStringList{"AO"});
    // A region is found with or without its trailing blanks.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Regioni WHERE regione = ?"), {QStringLiteral("Veneto")}).toLong(), 7);
    // Asked in lower case, so this covers case as well as blanks.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM Regioni WHERE regione = ?"), {QStringLiteral("lazio ")}).toLong(), 5);
}

TEST_F(GeneratedCodesArchive, TownsOfOneNameStandInDifferentProvinces)
{
    // The lookups tell them apart by province (Lookups::TrovaCodice), which works only while no
    // province holds two towns of one name.
    const Database db = Database::open(codesPath());
    // Both name and province are put in capitals, so two rows that differ just in case count as
    // the same town.
    QMap<QString, QStringList> provincesOf;
    for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Comune, Provincia FROM TabellaCodiciComuni")); !rs.eof();
         rs.moveNext())
        provincesOf[rs.value(0).toString().toUpper()] << rs.value(1).toString().toUpper();
    QStringList twice;
    for (auto it = provincesOf.cbegin(); it != provincesOf.cend(); ++it) {
        if (it->size() > 1)
            twice << it.key();
        // A set drops repeats: two towns of one name in two provinces give 2 and 2, in the same
        // province 1 and 2.
        EXPECT_EQ(QSet<QString>(it->begin(), it->end()).size(), it->size()) << it.key().toStdString();
    }
    // The map is walked in key order, hence the alphabetical list. A committed list that gains or
    // loses a shared name changes this expectation.
    EXPECT_EQ(twice, (QStringList{"CALLIANO", "CASTRO", "LIVO", "PEGLIO", "SAMONE", "SAN TEODORO"}));
}

// Goes the way of a new installation: empty code tables are created first, then filled from the
// built archive.
TEST_F(GeneratedCodesArchive, FillsTheCodeTablesOfANewMainArchive)
{
    const QString archive = dir->filePath(QStringLiteral("Archivio.mdb"));
    {
        // The inner block closes this connection before the import opens the archive by its path.
        const Database main = Database::create(archive);
        for (const CodeTableLayout &layout : CodeTableLayout::codeTables())
            layout.createIn(main);
    }
    const vm::shared::CodesImport import(programFolder(), archive);
    for (const auto &r : import.ImportaTabelleCodici())
        EXPECT_EQ(r.outcome, vm::shared::CodesImport::Outcome::Copied) << r.table.toStdString() << r.errorDescription.toStdString();

    const Database main = Database::open(archive);
    // Names are found without regard to case, as the guest forms look them up.
    EXPECT_EQ(lookup(main, "TabellaCodiciComuni", "Comune", "Roma"), u"412058091");
    EXPECT_EQ(lookup(main, "TabellaCodiciStati", "Stato", "francia"), u"100000215");
    // The count shows that the whole list arrived, not just the two names asked above.
    EXPECT_EQ(main.scalar("SELECT COUNT(*) FROM TabellaCodiciComuni").toLong(), dataLines("TabellaCodiciComuni"));
}

} // namespace
