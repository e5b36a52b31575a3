/*
 * Exercises the upkeep of the code tables: title-casing and rebuilding the towns, importing them
 * from Excel sheets, and the editor's search, save and delete. The maintenance and import tests
 * work on codici, a codes archive the fixture creates with empty tables, while the editor test
 * works on the main archive, archivio.db. Import tests share one pattern: a row "OLD" is put in, a
 * workbook is written or picked, importa() is called, and comuni() shows whether the table was
 * replaced or kept. importa() reports by its returned text, empty on success.
 */
#include "authorities/AuthoritiesTestArchive.h"
#include "authorities/CartellaXls.h"

#include "authorities/CodeTableLayout.h"
#include "authorities/ImportazioneFogli.h"
#include "authorities/ManutenzioneCodici.h"
#include "authorities/TabelleCodici.h"

#include "core/FoglioExcel.h"

#include "support/CaseNames.h"

#include <QDate>
#include <QDir>

using namespace vm::authorities;
using vm::authorities::test::AuthoritiesTestArchive;
using vm::authorities::test::CartellaXls;

namespace {

struct Nome {
    const char *prima;
    const char *dopo;
};

class TitoloComuneTest : public ::testing::TestWithParam<Nome>
{
};

// The result is fed in again because the command may be run on a table already converted, and must
// then change nothing.
TEST_P(TitoloComuneTest, TitleCase)
{
    EXPECT_EQ(ManutenzioneCodici::TitoloComune(QString::fromUtf8(GetParam().prima)), QString::fromUtf8(GetParam().dopo));
    EXPECT_EQ(ManutenzioneCodici::TitoloComune(QString::fromUtf8(GetParam().dopo)), QString::fromUtf8(GetParam().dopo)) << "a second run";
}

// The rules these names pin down: short words such as "a", "del" and "al" stay small inside a
// name, yet "Di" is capital as the last word and "Nelle" is capital anyway. The letter after an
// apostrophe is capital, the one after a hyphen is not, and in "(VAL." the bracket counts as the
// word's first character, so the letters behind it turn small.
INSTANTIATE_TEST_SUITE_P(
    Comuni, TitoloComuneTest,
    ::testing::Values(Nome{"SAN GIORGIO A CREMANO", "San Giorgio a Cremano"}, Nome{"REGGIO NELL'EMILIA", "Reggio Nell'Emilia"},
                      Nome{"BOLZANO-BOZEN", "Bolzano-bozen"}, Nome{"ABBADIA (VAL. FINO AL 31/12/2009)", "Abbadia (val. Fino al 31/12/2009)"},
                      Nome{"ISOLA DEL GRAN SASSO D'ITALIA", "Isola del Gran Sasso d'Italia"}, Nome{"VALLE DELL'ANGELO", "Valle dell'Angelo"},
                      Nome{"L'AQUILA", "L'Aquila"}, Nome{"PONTE NELLE ALPI", "Ponte Nelle Alpi"}, Nome{"CASTEL DI", "Castel Di"},
                      Nome{"x", "X"}),
    [](const auto &caso) { return vm::test::caseName(QString::fromUtf8(caso.param.prima)); });

// A codes archive of the program folder with its town lists.
class CodiciTest : public ::testing::Test
{
protected:
    // The tables come from the same layouts the program uses, so a change of layout reaches these
    // tests by itself.
    CodiciTest()
    {
        codici = vm::db::Database::create(archivio.dir.filePath(QStringLiteral("ArchivioCodici.mdb")));
        for (const CodeTableLayout &t : CodeTableLayout::codeTables())
            t.createIn(codici);
        for (const CodeTableLayout &t : CodeTableLayout::townLists())
            t.createIn(codici);
    }
    // Fields not named in campi are not set at all, which is how the tests get rows with no Cap or
    // Provincia.
    void riga(const char *tabella, std::initializer_list<std::pair<const char *, vm::db::Value>> campi) const
    {
        vm::db::Recordset rs = codici.openTable(QString::fromLatin1(tabella));
        rs.addNew();
        for (const auto &[c, v] : campi)
            rs.setValue(QString::fromLatin1(c), v);
        rs.update();
    }
    // One text per town, fields parted by bars, in the order the rows were numbered. NULL and
    // empty text look the same here, so a test that cares about the difference has to query the
    // field itself.
    QStringList comuni() const
    {
        QStringList c;
        for (vm::db::Recordset rs = codici.openRecordset(
                 QStringLiteral("SELECT Codice, Comune, Provincia, Cap FROM TabellaCodiciComuni ORDER BY Indice"));
             !rs.eof(); rs.moveNext())
            c << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString() + u'|' + rs.value(3).toString();
        return c;
    }

    // Declared before codici, whose file lies in this object's temporary folder: the folder exists
    // when codici is created and goes only after codici is closed.
    AuthoritiesTestArchive archivio;
    vm::db::Database codici;
};

TEST_F(CodiciTest, TheTownsAreRebuiltFromComuniNewAndTitleCased)
{
    // This row must be gone afterwards, as the rebuild replaces the table's contents and does not
    // add to them.
    riga("TabellaCodiciComuni", {{"Codice", "OLD"}, {"Comune", "VECCHIO"}});
    // The blanks around each value are there to be trimmed. The end date goes into the town's
    // name, giving "ABBADIA (Val. fino al 31/12/2009)"; the empty date of the next row adds
    // nothing.
    riga("ComuniNew", {{"Codice", "A001"}, {"Descrizione", "  ABBADIA  "}, {"DATAFINEVAL", " 31/12/2009 "}, {"Provincia", " SI "}});
    riga("ComuniNew", {{"Codice", "A002"}, {"Descrizione", " ROMA "}, {"DATAFINEVAL", ""}, {"Provincia", "RM"}});
    // Only ROMA is listed, so ABBADIA keeps an empty Cap.
    riga("ListaComuni", {{"Comune", "ROMA"}, {"Cap", "00100"}, {"Prefisso", "06"}});
    ManutenzioneCodici::RicostruisciComuni(codici);
    // Runs after the rebuild, since the rebuilt rows take their Cap from ListaComuni and not from
    // ComuniNew.
    ManutenzioneCodici::AggiornaCapPrefissi(codici);
    EXPECT_EQ(comuni(), (QStringList{"A001|ABBADIA (Val. fino al 31/12/2009)|SI|", "A002|ROMA|RM|00100"}));

    // A town with no name must not stop the run: it is counted like the others and stays empty.
    riga("TabellaCodiciComuni", {{"Codice", "N"}, {"Comune", vm::db::Value()}});
    QList<int> contati;
    // The callback receives the running count after each row, and the returned total equals its
    // last value.
    EXPECT_EQ(ManutenzioneCodici::TrasformaInMaiuscole(codici, [&](int n) { contati << n; }), 3);
    EXPECT_EQ(contati, (QList<int>{1, 2, 3}));
    EXPECT_EQ(comuni(), (QStringList{"A001|Abbadia (val. Fino al 31/12/2009)|SI|", "A002|Roma|RM|00100", "N|||"}));
}

TEST_F(CodiciTest, ASheetReplacesItsTableOnlyOnceReadWhole)
{
    const QString xls = archivio.dir.filePath(QStringLiteral("comuni.xls"));
    // The wanted sheet comes second, so it has to be found by name. Its rows mix cell types: codes
    // as text and as a number, and an end of validity that is empty, a date, or free text.
    ASSERT_TRUE(CartellaXls::scrivi(xls, {{QStringLiteral("Altro"), {{QStringLiteral("x")}}},
                                          {QStringLiteral("V_COMUNI"),
                                           {{QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("PROV"), QStringLiteral("FINE")},
                                            {QStringLiteral("H501"), QStringLiteral("ROMA"), QStringLiteral("RM"), QVariant()},
                                            {QStringLiteral("A001"), QStringLiteral("ABBADIA"), QStringLiteral("SI"), QDate(2009, 12, 31)},
                                            {12345, QStringLiteral("ZONA"), QVariant(), QStringLiteral("fino al 2010")}}}}));
    EXPECT_EQ(vm::core::FoglioExcel::fogli(xls), (QStringList{"Altro", "V_COMUNI"}));
    riga("TabellaCodiciComuni", {{"Codice", "OLD"}, {"Comune", "VECCHIO"}});
    // The town is in small letters here and in capitals in the sheet, so the Cap is found only if
    // case is ignored.
    riga("Comuni", {{"citta", "roma"}, {"provincia", "RM"}, {"Cap", "00118"}});

    // First a sheet the workbook does not have, then a file that does not exist. Both give a
    // message.
    EXPECT_FALSE(ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, xls, QStringLiteral("V_STATI")).isEmpty());
    EXPECT_FALSE(ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, archivio.dir.filePath(QStringLiteral("no.xls")),
                                            QStringLiteral("V_COMUNI"))
                     .isEmpty());
    EXPECT_EQ(comuni(), QStringList{"OLD|VECCHIO||"}) << "a sheet that cannot be read leaves the table";

    // The sheet's name is accepted in small letters too.
    EXPECT_EQ(ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, xls, QStringLiteral("v_comuni")), QString());
    ImportazioneFogli::AggiornaCapComuni(codici);
    // The number 12345 arrives as the text "12345" and the date cell as 31/12/2009. A text in the
    // date column is taken as it stands after "Val. fino al", hence the doubled words in the last
    // row.
    EXPECT_EQ(comuni(), (QStringList{"H501|ROMA|RM|00118", "A001|ABBADIA (Val. fino al 31/12/2009)|SI|",
                                     "12345|ZONA (Val. fino al fino al 2010)||"}));
    // Checked apart because comuni() shows NULL as an empty text: the empty cell is stored as
    // NULL.
    EXPECT_TRUE(codici.scalar(QStringLiteral("SELECT Provincia FROM TabellaCodiciComuni WHERE Codice = '12345'")).isNull());
}

// A sheet that holds no data row, or rows with no code (as a damaged workbook reads: thousands of
// empty rows), would leave the table empty: it is refused, the table as it was. Empty rows among
// the data are passed over.
TEST_F(CodiciTest, ASheetWithoutADataRowWithACodeIsRefusedAndTheTableStays)
{
    // There is no fourth column here, so the end of validity is optional in a sheet.
    const QList<QVariant> intestazione{QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"), QStringLiteral("PROV")};
    QList<QList<QVariant>> vuote{intestazione};
    // These cells are null and CartellaXls writes no record for them. Only the sheet's stated size
    // tells the reader of 3001 rows.
    for (int i = 0; i < 3000; ++i)
        vuote << QList<QVariant>{QVariant(), QVariant(), QVariant()};
    const struct {
        const char *caso;
        // In the last case one row has a name but no code and the other a code of blanks alone,
        // which counts as no code.
        QList<QList<QVariant>> righe;
    } casi[] = {
        {"headings only", {intestazione}},
        {"nothing", {}},
        {"empty rows", vuote},
        {"rows with no code", {intestazione, {QVariant(), QStringLiteral("ROMA"), QStringLiteral("RM")}, {QStringLiteral("  ")}}},
    };
    riga("TabellaCodiciComuni", {{"Codice", "OLD"}, {"Comune", "VECCHIO"}});
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const QString xls = archivio.dir.filePath(QStringLiteral("comuni.xls"));
        // Each case overwrites the same file, so nothing of the previous sheet remains.
        ASSERT_TRUE(CartellaXls::scrivi(xls, {{QStringLiteral("V_COMUNI"), c.righe}}));
        const QString messaggio = ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, xls, QStringLiteral("V_COMUNI"));
        EXPECT_EQ(messaggio, QStringLiteral("Attenzione, il foglio 'V_COMUNI' non contiene righe di dati con un codice: la tabella non"
                                            " è stata importata ed è rimasta com'era."));
        EXPECT_EQ(comuni(), QStringList{"OLD|VECCHIO||"});
    }
    // Rows of data with empty rows among them: the data rows alone.
    const QString xls = archivio.dir.filePath(QStringLiteral("comuni.xls"));
    // One row with a code is enough for the sheet to be accepted. From then on only wholly empty
    // rows are dropped: "SENZA CODICE" is imported with an empty code.
    ASSERT_TRUE(CartellaXls::scrivi(xls, {{QStringLiteral("V_COMUNI"),
                                           {intestazione,
                                            {QStringLiteral("H501"), QStringLiteral("ROMA"), QStringLiteral("RM")},
                                            {QVariant(), QVariant(), QVariant()},
                                            {QVariant(), QStringLiteral("SENZA CODICE"), QStringLiteral("XX")},
                                            {QStringLiteral("F205"), QStringLiteral("MILANO"), QStringLiteral("MI")},
                                            {QVariant(), QVariant(), QVariant()}}}}));
    EXPECT_EQ(ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, xls, QStringLiteral("V_COMUNI")), QString());
    EXPECT_EQ(comuni(), (QStringList{"H501|ROMA|RM|", "|SENZA CODICE|XX|", "F205|MILANO|MI|"}));
}

// Workbooks whose bytes make the spreadsheet library read out of bounds: each is refused with the
// reader's message, the table is left as it was, and the test program itself goes on.
TEST_F(CodiciTest, ADamagedWorkbookIsRefusedAndTheTableStays)
{
    // The macro must be a string literal, as it is joined to the rest of the path at compile time.
    const QDir danneggiate(QStringLiteral(VM_TEST_DATA_DIR "/authorities/damaged-workbooks"));
    const QStringList cartelle = danneggiate.entryList({QStringLiteral("*.xls")}, QDir::Files, QDir::Name);
    // Pins the list of files, so that a missing or empty folder fails here instead of letting the
    // loop pass without a single round.
    ASSERT_EQ(cartelle, (QStringList{"heap-over-read.xls", "stack-under-read.xls"}));
    riga("TabellaCodiciComuni", {{"Codice", "OLD"}, {"Comune", "VECCHIO"}});
    for (const QString &nome : cartelle) {
        const QString xls = danneggiate.filePath(nome);
        // Only the beginning of the message is fixed; what may follow the word "leggibile" is left
        // open.
        const QString illeggibile = QStringLiteral("Il file '") + xls + QStringLiteral("' non è una cartella di lavoro di Excel leggibile");
        QString errore;
        // The reader gives an empty optional and puts the reason in errore. The import further
        // down must show the user the same reason.
        EXPECT_FALSE(vm::core::FoglioExcel::fogli(xls, &errore).has_value()) << nome.toStdString();
        EXPECT_TRUE(errore.startsWith(illeggibile)) << errore.toStdString();
        const QString messaggio = ImportazioneFogli::importa(codici, ImportazioneFogli::Tabella::Comuni, xls, QStringLiteral("V_COMUNI"));
        EXPECT_TRUE(messaggio.startsWith(illeggibile)) << messaggio.toStdString();
        EXPECT_EQ(comuni(), QStringList{"OLD|VECCHIO||"}) << nome.toStdString();
    }
    // A sound workbook is read as before, by the same reader.
    const QString sana = archivio.dir.filePath(QStringLiteral("sana.xls"));
    // Reading a good file after the damaged ones shows that they left nothing behind that upsets
    // the reader. righe() returns the heading row along with the data.
    ASSERT_TRUE(CartellaXls::scrivi(sana, {{QStringLiteral("V_COMUNI"), {{QStringLiteral("C")}, {QStringLiteral("H501")}}}}));
    EXPECT_EQ(vm::core::FoglioExcel::righe(sana, QStringLiteral("V_COMUNI")), (QList<QStringList>{{"C"}, {"H501"}}));
}

TEST_F(CodiciTest, TheEditorsRowsSearchSaveAndDelete)
{
    archivio.comune("ABC", "ROMA", "RM");
    archivio.comune("X1", "FROSINONE", "FR");
    archivio.comune("X2", "MILANO", "MI");
    // Holds both LIKE wildcards as ordinary characters, for the searches on "%" and "_" below.
    archivio.comune("X3", "100%_MONTE", "MI");
    TabelleCodici t(archivio.errori);
    // Element 2 of each row returned by Elenco is the town's name, so the lambda reduces a search
    // to the names found.
    auto nomi = [&](const TabelleCodici::Ricerca &r) {
        QStringList n;
        for (const QStringList &riga : t.Elenco(archivio.db, TabelleCodici::Tabella::Comuni, r))
            n << riga[2];
        return n;
    };
    // The text is looked for anywhere in the name and without regard to case. ROMA was added first
    // but is listed second, so the rows come sorted by name.
    EXPECT_EQ(nomi({{}, QStringLiteral("ro"), {}, {}, {}}), (QStringList{"FROSINONE", "ROMA"}));
    EXPECT_EQ(nomi({{}, QStringLiteral("%"), {}, {}, {}}), QStringList{"100%_MONTE"}) << "a wildcard typed matches only itself";
    // Both conditions must hold: MILANO is also in MI but has no underscore.
    EXPECT_EQ(nomi({{}, QStringLiteral("_"), QStringLiteral("mi"), {}, {}}), QStringList{"100%_MONTE"});

    using E = TabelleCodici::Esito;
    // An Indice of 0 asks for a new row. "abc" is refused because "ABC" exists, so codes differing
    // only in case count as equal.
    EXPECT_EQ(t.Registra(archivio.db, TabelleCodici::Tabella::Comuni, {0, "abc", "NUOVO", "", "", ""}), E::CodiceUsato);
    EXPECT_EQ(t.Registra(archivio.db, TabelleCodici::Tabella::Comuni, {0, "Z9", "", "", "", ""}), E::DescrizioneMancante);
    EXPECT_EQ(t.Registra(archivio.db, TabelleCodici::Tabella::Stati, {0, "abc", "ABCLANDIA", "EE", "99", "1"}), E::Eseguito)
        << "codes of different tables are independent";
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT Provincia FROM TabellaCodiciStati WHERE Codice = 'abc'")).toString(), "EE");
    const std::int32_t roma = std::int32_t(archivio.db.scalar(QStringLiteral("SELECT Indice FROM TabellaCodiciComuni WHERE Codice = 'ABC'")).toLong());
    // With an existing Indice the row is changed in place, and keeping its own code is not taken
    // as a code already used.
    EXPECT_EQ(t.Registra(archivio.db, TabelleCodici::Tabella::Comuni, {roma, "ABC", "ROMA CAPITALE", "RM", "00100", "06"}), E::Eseguito);
    EXPECT_EQ(archivio.campo("TabellaCodiciComuni", roma, "Comune").toString(), "ROMA CAPITALE");
    // Still the four towns added at the start: the two refused saves and the change of ROMA added
    // no row.
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), 4);
    EXPECT_TRUE(t.Elimina(archivio.db, TabelleCodici::Tabella::Comuni, roma));
    EXPECT_EQ(archivio.conta("TabellaCodiciComuni"), 3);
    EXPECT_EQ(TabelleCodici::messaggioNessunaRiga(TabelleCodici::Tabella::Stati), "Attenzione, selezionare lo stato da cancellare");
    EXPECT_EQ(TabelleCodici::messaggioCodiceUsato(TabelleCodici::Tabella::Comuni), "Il codice inserito è già usato per un altro comune!");
}

} // namespace
