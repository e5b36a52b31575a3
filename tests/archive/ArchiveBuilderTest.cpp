/*
 * Runs the archive builder on real files in a temporary folder and checks what each run leaves on
 * disk, in its log and in its list of failures. Most tests first lay down an archive as an older
 * version would have left it, close it by ending a block, run the builder, then open the result
 * afresh and query it. Repeated runs matter as much as the first: a step that has done its work
 * must find nothing to do the next time. Two outcomes are kept apart: a failure is noted and the
 * run goes on, while a stop error ends it.
 */
#include "ArchiveTestSupport.h"

#include "archive/ArchiveBuilder.h"
#include "archive/CodesImportHook.h"

#include "db/ChangeMarks.h"
#include "db/CountIndex.h"
#include "db/NumberIndex.h"

#include <QFile>

using namespace vm::archive;
using namespace vm::db;
using archivetest::ArchiveTest;
using archivetest::snapshot;

namespace {

// A file that cannot be opened gives an empty array and no error. Both tests that use it take
// their first reading after a run asserted to have succeeded, so the archive is there to be read.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Shorthand for a text column, used where a test needs a size other than the catalogue's or a
// table the catalogue does not make.
FieldDef text(const char *name, int size) { return FieldDef{QString::fromUtf8(name), FieldType::Text, size, true, false}; }

// Uses one builder for both runs, so anything it keeps from the first run is also put to the test.
TEST_F(ArchiveTest, ASecondRunChangesNothingAndLogsTheSameLines)
{
    // Declared before the builder because the callback holds a reference to it.
    QStringList progress;
    ArchiveBuilder builder(paths());
    builder.setProgress([&](const QString &line) { progress << line; });
    const ArchiveBuildResult first = builder.run();
    ASSERT_TRUE(first.succeeded());
    // Progress gets each log line and then the end marker, which the log itself does not hold: 55
    // log lines would mean 56 calls. This must be checked before the second run, as the callback
    // goes on adding to the same list.
    EXPECT_EQ(progress.size(), first.log.size() + 1);
    EXPECT_EQ(progress.back(), QStringLiteral("COMANDO ESEGUITO")) << "the end marker closes the run";

    // Content and bytes are both kept: the snapshot can name the line that differs, while the
    // bytes also catch a write that leaves the content as it was.
    const QStringList archiveBefore = snapshot(Database::open(archivePath()));
    const QStringList payTvBefore = snapshot(Database::open(payTvPath()));
    const QByteArray bytesBefore = bytesOf(archivePath());

    const ArchiveBuildResult second = builder.run();
    EXPECT_TRUE(second.succeeded());
    EXPECT_FALSE(second.archiveCreated);
    EXPECT_FALSE(second.payTvArchiveCreated);
    // The log tells the steps gone through, not the changes made, so a run with nothing to change
    // must still log every line.
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(archivetest::differences(archiveBefore, snapshot(Database::open(archivePath()))), QString());
    EXPECT_EQ(archivetest::differences(payTvBefore, snapshot(Database::open(payTvPath()))), QString());
    EXPECT_EQ(bytesOf(archivePath()), bytesBefore) << "not a byte of the archive is written";
}

// Three runs: the first makes today's archive, the second must remove an index planted by hand,
// and the third must accept that the index is already gone.
TEST_F(ArchiveTest, AnIndexThisVersionNoLongerKeepsIsRemovedOnceAndTheCountsAreMade)
{
    ASSERT_TRUE(ArchiveBuilder(paths()).run().succeeded());
    const auto names = [](const Database &db) {
        QStringList out;
        for (const IndexDef &i : db.indexes(QStringLiteral("TabellaMovimenti")))
            out << i.name;
        return out;
    };
    {
        // As an earlier version left it.
        const Database db = Database::openSeparate(archivePath());
        // The fields of an index are given as one text, separated by semicolons, in the order they
        // are indexed.
        db.appendIndex(QStringLiteral("TabellaMovimenti"),
                       IndexDef{QStringLiteral("ApertaCameraDal_ind"), QStringLiteral("Tipo;PrenotazioneChiusa;NroCamera;Dal"), false, false});
        ASSERT_TRUE(names(db).contains(QStringLiteral("ApertaCameraDal_ind")));
        try {
            // Removing an unknown index has to throw; the line after it is reached only if it did
            // not. A builder that removes old indexes must therefore reckon with ItemNotFound on
            // an archive that no longer has them.
            db.removeIndex(QStringLiteral("TabellaMovimenti"), QStringLiteral("Nessuno"));
            ADD_FAILURE() << "an index the table lacks was removed";
        } catch (const DbError &e) {
            EXPECT_EQ(e.number(), err::ItemNotFound);
        }
    }
    ASSERT_TRUE(ArchiveBuilder(paths()).run().succeeded());
    const Database db = Database::openSeparate(archivePath());
    EXPECT_FALSE(names(db).contains(QStringLiteral("ApertaCameraDal_ind")));
    // Looks in SQLite's own catalogue, past what indexes() reports. The wildcards on both sides
    // also find an entry that carries the index name inside a longer one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE '%ApertaCameraDal%'")).toLong(), 0);
    EXPECT_TRUE(CountIndex::exists(db, QStringLiteral("TabellaMovimenti"), QStringLiteral("ApertaCamera_ci")));
    EXPECT_TRUE(ArchiveBuilder(paths()).run().succeeded());
}

// Takes the change mark away from a table of counts, then checks that a run gives it back without
// counting afresh to another result, and that the run after it writes nothing.
TEST_F(ArchiveTest, CountsKeptWithoutAChangeMarkGetOneOnceAndKeepTheirCounts)
{
    ASSERT_TRUE(ArchiveBuilder(paths()).run().succeeded());
    const QString righe = QStringLiteral("TabellaMovimenti"), indice = QStringLiteral("ApertaCamera_ci");
    // Writes each count as key, space, all, slash, before, so that two readings can be compared as
    // plain lists.
    const auto conteggi = [&](const Database &db) {
        QStringList out;
        // An empty optional means that the counts could not be read. The test then fails here, and
        // value_or below makes the loop run over nothing instead of reading a value that is not
        // there.
        const auto letti = CountIndex::before(db, righe, indice, 45000);
        EXPECT_TRUE(letti.has_value());
        for (const CountIndex::Counts &c : letti.value_or(std::vector<CountIndex::Counts>{}))
            out << c.key.toString() + u' ' + QString::number(c.all) + u'/' + QString::number(c.before);
        return out;
    };
    // Both outlive the block: the name of the counts table and the reading taken before the run
    // are needed once the first connection is closed.
    QString conti;
    QStringList prima;
    {
        // As an earlier version left it: the counts without their mark.
        const Database db = Database::openSeparate(archivePath());
        conti = CountIndex::countsTable(db, righe, indice);
        // Adds one booking for each of the rooms 100, 101 and 102, which gives the three keys
        // expected below. The rows go in while the triggers and the marks table are still in
        // place.
        for (const char *lettere : {"0", "1", "2"})
            db.execute(QStringLiteral("INSERT INTO TabellaMovimenti (Tipo, NroCamera, Dal, PrenotazioneChiusa) VALUES"
                                      " ('PrenotazioneCamera', ?, 44000, 0)"),
                       {QStringLiteral("10") + QLatin1String(lettere)});
        // Each pattern is filled with the name of the counts table, then quoted in the statement.
        // The triggers go first and the marks table after them, so no trigger is left behind
        // without its table.
        for (const QString &trigger : {QStringLiteral("_vm_mk_%1_ai"), QStringLiteral("_vm_mk_%1_au"), QStringLiteral("_vm_mk_%1_ad")})
            db.execute(QStringLiteral("DROP TRIGGER \"%1\"").arg(trigger.arg(conti)));
        db.execute(QStringLiteral("DROP TABLE _vm_marks"));
        // Proves that the archive really is in the older state; otherwise the run below would have
        // nothing to repair and the test would pass for no reason.
        ASSERT_FALSE(ChangeMarks::watched(db, conti));
        prima = conteggi(db);
        // Without this, two empty readings would compare equal further down.
        ASSERT_EQ(prima.size(), 3);
    }
    ASSERT_TRUE(ArchiveBuilder(paths()).run().succeeded());
    // Read after the run that gives the mark, so the comparison at the end covers only the run
    // that follows.
    const QByteArray bytes = bytesOf(archivePath());
    {
        const Database db = Database::openSeparate(archivePath());
        EXPECT_TRUE(ChangeMarks::watched(db, conti));
        EXPECT_EQ(conteggi(db), prima) << "the counts are kept as they were";
        EXPECT_TRUE(CountIndex::exists(db, righe, indice));
    }
    EXPECT_TRUE(ArchiveBuilder(paths()).run().succeeded());
    EXPECT_EQ(bytesOf(archivePath()), bytes) << "once given, the mark is not made again";
}

// Puts several kinds of gap into one archive, missing columns, missing indexes and a column of
// another size, together with rows that make one unique index impossible.
TEST_F(ArchiveTest, AnOlderArchiveIsCompletedKeepingItsRowsAndPassingOverAnIndexItsRowsForbid)
{
    {
        // Each entry gives the table, the columns it lacks, the indexes it lacks and the columns
        // defined differently. CodiceAnagrafica stands among the indexes because a number index is
        // known by its field.
        const Database db = olderArchive({
            {QStringLiteral("TabellaTipologieCamere"), {QStringLiteral("Note"), QStringLiteral("Colore")}, {QStringLiteral("SecondaryKey")},
             {text("NomeTipologia", 50)}},
            {QStringLiteral("TabellaAnagrafiche"), {QStringLiteral("Email"), QStringLiteral("ResidenzaIstat")},
             {QStringLiteral("SecondaryKey"), QStringLiteral("Comune_ind"), QStringLiteral("Provincia_ind"), QStringLiteral("CodiceAnagrafica")}},
            {QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {}, {QStringLiteral("Comune_ind"), QStringLiteral("Provincia_ind")}},
            {QStringLiteral("Stampa2"), {QStringLiteral("G31AGP"), QStringLiteral("G31PGP"), QStringLiteral("G31NGP"), QStringLiteral("G31AT"),
                                         QStringLiteral("G31PT"), QStringLiteral("G31NT")}, {}},
        });
        // The two codes, DOP and dop, differ only in case. The missing SecondaryKey is unique
        // without regard to case, so these rows forbid it.
        insert(db, QStringLiteral("TabellaTipologieCamere"), {{QStringLiteral("NomeTipologia"), "Doppia"}, {QStringLiteral("CodiceTipologia"), "DOP"}});
        insert(db, QStringLiteral("TabellaTipologieCamere"), {{QStringLiteral("NomeTipologia"), "Doppia uso singola"}, {QStringLiteral("CodiceTipologia"), "dop"}});
        insert(db, QStringLiteral("TabellaAnagrafiche"), {{QStringLiteral("CodiceAnagrafica"), "1"}, {QStringLiteral("RagSociale"), "Rossi Mario"}});
        insert(db, QStringLiteral("TabellaAnagrafiche"), {{QStringLiteral("CodiceAnagrafica"), "2"}, {QStringLiteral("RagSociale"), "Bianchi Anna"}});
        insert(db, QStringLiteral("Stampa2"), {{QStringLiteral("Des1"), "riga"}, {QStringLiteral("G31N"), "7"}});
        insert(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
               {{QStringLiteral("Comune"), "Rimini"}, {QStringLiteral("Provincia"), "RN"}});
    }
    const ArchiveBuildResult result = build();

    EXPECT_FALSE(result.succeeded()) << "an index left out is no success";
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].step, QStringLiteral("TabellaTipologieCamere"));
    EXPECT_EQ(result.failures[0].item, QStringLiteral("indice SecondaryKey"));
    EXPECT_EQ(result.failures[0].error, err::Duplicate) << "codes repeated without regard to case";
    // The pay-TV test finds its six lines from position 49 on, and 49 + 6 makes the 55 expected
    // here. The failed index therefore takes no line away.
    EXPECT_EQ(result.log.size(), 55) << "the run goes on with every other table";

    const Database db = Database::open(archivePath());
    EXPECT_EQ(fieldNames(db, QStringLiteral("TabellaTipologieCamere")),
              QStringList({"Indice", "NomeTipologia", "NroPersone", "CodiceTipologia", "Note", "Colore"}))
        << "missing fields come after the existing ones";
    EXPECT_EQ(db.field(QStringLiteral("TabellaTipologieCamere"), QStringLiteral("NomeTipologia"))->size, 50) << "an existing field keeps its size";
    // The refused index leaves nothing behind under its name, and the primary key is untouched.
    EXPECT_EQ(indexNames(db, QStringLiteral("TabellaTipologieCamere")), QStringList({"PrimaryKey"}));
    // Counts both rows: neither was dropped to make the index possible, and the added column is
    // null in rows that were there before it.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TabellaTipologieCamere WHERE Colore IS NULL")).toLong(), 2);

    // The indexes come back in the order they were made: the four the older table had, then the
    // three the run added. The number index is not in this list, which is why it is asked for
    // separately below.
    EXPECT_EQ(indexNames(db, QStringLiteral("TabellaAnagrafiche")),
              QStringList({"PrimaryKey", "RagSociale_ind", "Cognome_ind", "Nome_ind", "SecondaryKey", "Comune_ind", "Provincia_ind"}));
    EXPECT_TRUE(NumberIndex::exists(db, QStringLiteral("TabellaAnagrafiche"), QStringLiteral("CodiceAnagrafica")))
        << "the indexes of a newer version reach an older archive";
    // Skips the 33 columns the older table had, so what remains is exactly what the run appended,
    // in order. Adding a column to the catalogue for this table shifts this number.
    EXPECT_EQ(fieldNames(db, QStringLiteral("TabellaAnagrafiche")).mid(33), QStringList({"Email", "ResidenzaIstat"}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT RagSociale FROM TabellaAnagrafiche WHERE CodiceAnagrafica = '2'")).toString(),
              QStringLiteral("Bianchi Anna"));

    // The towns and provinces of the booking guests, for the arrivals form's boxes.
    const QStringList ospiti = indexNames(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"));
    EXPECT_TRUE(ospiti.contains(QStringLiteral("Comune_ind")) && ospiti.contains(QStringLiteral("Provincia_ind"))) << ospiti.join(u' ').toStdString();
    EXPECT_EQ(db.distinctTexts({.table = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), .field = QStringLiteral("Comune")}),
              QStringList{"Rimini"});

    // The same reckoning with 105 older columns and the six removed above.
    EXPECT_EQ(fieldNames(db, QStringLiteral("Stampa2")).mid(105), QStringList({"G31AGP", "G31PGP", "G31NGP", "G31AT", "G31PT", "G31NT"}));
    // The condition finds the row only if the new column is null in it, and the value shows that
    // the neighbouring G31N kept its 7.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT G31N FROM Stampa2 WHERE Des1 = 'riga' AND G31NT IS NULL")).toString(), QStringLiteral("7"));
}

// Starts from a pay-TV archive that already exists, so the run has to complete it and not create
// it; the path is left to the builder, which must find the file beside the main archive.
TEST_F(ArchiveTest, ThePayTvArchiveIsMadeBesideTheMainOneWithItsSixTables)
{
    // An older pay-TV archive: the rooms without their notes, and a table no run makes.
    {
        Database sky = olderArchive({{QStringLiteral("TabellaCamereSky"), {QStringLiteral("NoteCamera")}, {}}}, payTvPath());
        insert(sky, QStringLiteral("TabellaCamereSky"), {{QStringLiteral("camera"), "101"}});
        // This table is made by hand because olderArchive() can only make tables the catalogue
        // knows.
        sky.createTable(QStringLiteral("TabellaEsitoOperazioneSky"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        sky.appendField(QStringLiteral("TabellaEsitoOperazioneSky"), text("Esito", 250));
    }
    const ArchiveBuildResult result = build();
    ASSERT_TRUE(result.succeeded());
    EXPECT_EQ(result.payTvArchivePath, payTvPath());
    EXPECT_FALSE(result.payTvArchiveCreated);
    // The pay-TV steps close the log, after the 49 lines that come before them, and their order is
    // part of what is checked.
    EXPECT_EQ(result.log.mid(49), QStringList({"Controllo Tabella Righe Sky Effettuato", "Controllo Tabella CheckOut Sky Effettuato",
                                               "Controllo Tabella CheckIn Sky Effettuato", "Controllo Tabella Configurazioni Sky Effettuato",
                                               "Controllo Tabella Stato Camere Effettuato", "Controllo Tabella Camere Sky Effettuato"}));

    const Database sky = Database::open(payTvPath());
    // Sorted, so that the check does not hang on the order in which the tables were made: six from
    // the run and the one added by hand.
    QStringList tables = sky.tableNames();
    tables.sort();
    EXPECT_EQ(tables, QStringList({"TabellaCamereSky", "TabellaCheckInSky", "TabellaCheckOutSky", "TabellaConfigurazioniSky",
                                   "TabellaEsitoOperazioneSky", "TabellaRigheSky", "TabellaStatoCamereSky"}))
        << "the table from elsewhere stays";
    EXPECT_EQ(fieldNames(sky, QStringLiteral("TabellaEsitoOperazioneSky")), QStringList({"Indice", "Esito"})) << "and is not touched";
    EXPECT_EQ(fieldNames(sky, QStringLiteral("TabellaCamereSky")), QStringList({"Indice", "camera", "NoteCamera"}));
    EXPECT_EQ(sky.scalar(QStringLiteral("SELECT camera FROM TabellaCamereSky")).toString(), QStringLiteral("101"));
    EXPECT_EQ(sky.scalar(QStringLiteral("SELECT count(*) FROM TabellaConfigurazioniSky")).toLong(), 0) << "no row is added";
}

TEST_F(ArchiveTest, APayTvArchiveInAMissingFolderIsReportedAndMadeNowhereElse)
{
    // Only the pay-TV path is changed. Its folder, Manca, is not among those the fixture makes.
    ArchivePaths where = paths();
    where.payTvArchive = dir.filePath(QStringLiteral("Manca/ArchivioSky.mdb"));
    const ArchiveBuildResult result = ArchiveBuilder(where).run();

    // A pay-TV archive that cannot be made counts as a failure, not as a stop: stopError stays 0
    // while failures gets its one entry.
    EXPECT_EQ(result.stopError, 0) << "the main archive is built all the same";
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].step, QStringLiteral("CreaArchivioSky"));
    EXPECT_EQ(result.failures[0].error, err::BadPath);
    // The result names a place that could be used instead, under the documents folder; the list of
    // files below shows that nothing was put there.
    EXPECT_EQ(result.defaultPayTvArchivePath, dir.filePath(QStringLiteral("Documenti/Archivi Velmora/ArchivioSky.mdb")));
    EXPECT_EQ(files(), QStringList({"Archivi/Archivio.mdb"}));
    EXPECT_EQ(Database::open(archivePath()).scalar(QStringLiteral("SELECT count(*) FROM TabellaTipologieArticoliSpiaggia")).toLong(), 5)
        << "the later steps still run";
}

// The counterpart of the test before: with no main archive there is nothing to go on with, so the
// run stops at once.
TEST_F(ArchiveTest, AnArchiveInAMissingFolderStopsTheRunWith3044AndNothingIsCreated)
{
    ArchivePaths where = paths();
    where.mainArchive = dir.filePath(QStringLiteral("Manca/Archivio.mdb"));
    QStringList progress;
    ArchiveBuilder builder(where);
    builder.setProgress([&](const QString &line) { progress << line; });
    const ArchiveBuildResult result = builder.run();

    EXPECT_EQ(result.stopError, err::BadPath);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(result.defaultArchivePath, dir.filePath(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb"))) << "offered, not taken";
    // No step was logged, yet the end marker is still sent, so a caller waiting for it is released
    // even by a stopped run. The rule of the first test holds here too: 0 log lines, 1 progress
    // call.
    EXPECT_TRUE(result.log.isEmpty());
    EXPECT_EQ(progress, QStringList({"COMANDO ESEGUITO"}));
    EXPECT_TRUE(files().isEmpty());
    // files() does not show empty folders, so the default folder needs a check of its own.
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("Documenti/Archivi Velmora"))).exists());
}

// Two runs for each case: after the first, the table is no longer empty, so the second must add
// nothing, whoever the rows came from.
TEST_F(ArchiveTest, TheDefaultBeachArticlesGoOnlyIntoAnEmptyTable)
{
    // A starting state and the article codes that must be there after both runs, in the order of
    // their key.
    struct Case {
        const char *what;
        bool ownArticle;
        QStringList codes;
    };
    const Case cases[] = {
        {"empty table", false, {"01", "02", "03", "Pass", "Stab"}},
        {"an article of the operator's own", true, {"OMB"}},
    };
    for (const Case &c : cases) {
        // Both cases share the test's one folder, so the archives of the case before have to go,
        // or this one would start from their rows.
        QFile::remove(archivePath());
        QFile::remove(payTvPath());
        {
            // Nothing is taken away from the table: it has its full layout and no rows, unless the
            // case adds the operator's own.
            const Database db = olderArchive({{QStringLiteral("TabellaTipologieArticoliSpiaggia"), {}, {}}});
            if (c.ownArticle)
                insert(db, QStringLiteral("TabellaTipologieArticoliSpiaggia"), {{QStringLiteral("CodiceArticolo"), "OMB"}});
        }
        ASSERT_TRUE(build().succeeded()) << c.what;
        // With five default rows from the first run, a second filling would show as ten codes.
        ASSERT_TRUE(build().succeeded()) << c.what << ": a second run";
        QStringList codes;
        const Database db = Database::open(archivePath());
        for (Recordset rs = db.openRecordset(QStringLiteral("SELECT CodiceArticolo FROM TabellaTipologieArticoliSpiaggia ORDER BY Indice")); !rs.eof();
             rs.moveNext())
            codes << rs.value(0).toString();
        EXPECT_EQ(codes, c.codes) << c.what;
    }

    // The five rows as an archive starts with them.
    QFile::remove(archivePath());
    // With both files gone, the build starts from no archive at all, whereas the first case above
    // started from one that already had the empty table.
    QFile::remove(payTvPath());
    build();
    QStringList rows;
    const Database fresh = Database::open(archivePath());
    for (Recordset rs = fresh.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieArticoliSpiaggia ORDER BY Indice")); !rs.eof(); rs.moveNext()) {
        QStringList values;
        // The columns are named one by one, so the expected rows do not depend on the column order
        // of the table. Indice is left out.
        for (const char *f : {"CodiceArticolo", "Articolo", "Colore", "PercorsoImmagineArticoloLibero", "PercorsoImmagineArticoloOccupato", "Tipo",
                              "AltezzaArticoloLibero", "LarghezzaArticoloLibero", "AltezzaArticoloOccupato", "LarghezzaArticoloOccupato"})
            values << rs.value(QString::fromUtf8(f)).toString();
        rows << values.join(u';');
    }
    // The sizes carry a decimal comma, as in 0,9, so the values are joined with semicolons.
    EXPECT_EQ(rows, QStringList({"01;Ombrellone;12615680;01libero.gif;01occupato.gif;Prenotabile;1;1;0,9;0,9",
                                 "02;Ombrellone Hawaiano;65535;02libero.gif;02occupato.gif;Prenotabile;2;2;1,8;1,8",
                                 "03;Cabina;33023;03libero.jpg;03occupato.jpg;Prenotabile;1;1;1;1",
                                 "Pass;Passerella;8421504;Passlibero.gif;Passoccupato.gif;Non Prenotabile;1;1;1;1",
                                 "Stab;Stabilimento;16384;Stablibero.gif;Staboccupato.gif;Non Prenotabile;2;4;2;4"}));
}

// Widening a column must keep the rows, and must touch no column outside the builder's own list.
TEST_F(ArchiveTest, TheFiveSwitchboardColumnsOfAnOlderArchiveAreWidenedKeepingTheirCalls)
{
    {
        // All five are made narrower than the 250 expected after the run; Linea, with room for one
        // character, is the tightest.
        const Database db = olderArchive({{QStringLiteral("TabellaMovimentiCentralino"), {}, {},
                                           {text("Tipo", 4), text("Linea", 1), text("NumeroTelefono", 20), text("Centralino", 50), text("Stato", 50)}}});
        insert(db, QStringLiteral("TabellaMovimentiCentralino"),
               {{QStringLiteral("Linea"), "2"}, {QStringLiteral("NumeroTelefono"), "0541123456"}, {QStringLiteral("NroCamera"), "101"}});
    }
    ASSERT_TRUE(build().succeeded());
    const Database db = Database::open(archivePath());
    // Goes through the builder's own list, so a column added to it is checked here as well, and
    // must then exist in this table.
    for (const QString &field : ArchiveBuilder::switchboardFields())
        EXPECT_EQ(db.field(QStringLiteral("TabellaMovimentiCentralino"), field)->size, 250) << field.toStdString();
    // NroCamera is a text column of the same table but not on the list, so it stays at 50.
    EXPECT_EQ(db.field(QStringLiteral("TabellaMovimentiCentralino"), QStringLiteral("NroCamera"))->size, 50);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Linea || '/' || NumeroTelefono FROM TabellaMovimentiCentralino")).toString(),
              QStringLiteral("2/0541123456"));
    // Three characters in a column that had room for one. There is no expectation to write: an
    // exception thrown by the insert would fail the test.
    insert(db, QStringLiteral("TabellaMovimentiCentralino"), {{QStringLiteral("Linea"), "12A"}});
}

// Checks an order of steps: the codes must be copied before the guests' missing codes are looked
// up, or the lookup would find an empty table.
TEST_F(ArchiveTest, TheCodesArchiveFillsTheEmptyCodeTablesBeforeTheFillingLooksCodesUp)
{
    {
        // The codes archive lies in the program folder, the same folder that is handed to the
        // import hook below.
        const QString codesPath = dir.filePath(QStringLiteral("Programma/ArchivioCodici.mdb"));
        const Database codes = olderArchive({{QStringLiteral("TabellaCodiciComuni"), {}, {}}, {QStringLiteral("TabellaCodiciStati"), {}, {}},
                                             {QStringLiteral("TabellaCodiciDocumenti"), {}, {}}, {QStringLiteral("TabellaCodiciTipoAlloggiato"), {}, {}}},
                                            codesPath);
        const char *types[] = {"OSPITE SINGOLO", "CAPOFAMIGLIA", "CAPOGRUPPO", "FAMILIARE", "MEMBRO GRUPPO"};
        // Gives the codes 16 to 20 in the order of the list. FAMILIARE is at position 3, so its
        // code is 19, the one expected at the end.
        for (int i = 0; i < 5; ++i)
            insert(codes, QStringLiteral("TabellaCodiciTipoAlloggiato"), {{QStringLiteral("Codice"), QString::number(16 + i)}, {QStringLiteral("TipoAlloggiato"), types[i]}});
        insert(codes, QStringLiteral("TabellaCodiciStati"), {{QStringLiteral("Codice"), "100000100"}, {QStringLiteral("Stato"), "ITALIA"}});

        // The guests' table lacks the code column, so the run has to add the column, copy the
        // codes and then fill it, all in one go.
        const Database db = olderArchive({{QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {QStringLiteral("CodiceTipoDiAlloggiato")}, {}},
                                          {QStringLiteral("TabellaCodiciStati"), {}, {}}});
        // Written in mixed case while the codes archive has capitals, so the lookup must not
        // depend on case.
        insert(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{QStringLiteral("TipoDiAlloggiato"), "Familiare"}});
        insert(db, QStringLiteral("TabellaCodiciStati"), {{QStringLiteral("Codice"), "999"}, {QStringLiteral("Stato"), "ATLANTIDE"}});
    }
    ArchiveServices services;
    // Without this service the builder has no source for the codes; the other tests leave it unset
    // or put their own in its place.
    services.importCodeTables = CodesImportHook::fromProgramFolder(paths().programFolder);
    ASSERT_TRUE(build(services).succeeded());

    const Database db = Database::open(archivePath());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TabellaCodiciTipoAlloggiato")).toLong(), 5) << "an empty table is filled";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Stato FROM TabellaCodiciStati")).toString(), QStringLiteral("ATLANTIDE"))
        << "a table with rows of its own is left alone";
    // The query above returns only one value, so the count is needed to show that ITALIA was not
    // added beside ATLANTIDE.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM TabellaCodiciStati")).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CodiceTipoDiAlloggiato FROM TabellaAnagraficheAssociatePrenotazioni")).toString(), QStringLiteral("19"))
        << "the lodging type's code, found in the codes copied in the same run";
}

TEST_F(ArchiveTest, AFailedCodesCopyIsReportedAndTheRunGoesOn)
{
    ArchiveServices services;
    // Stands in for the real import and throws as soon as it is called, whatever the archive
    // holds.
    services.importCodeTables = [](Database &) { throw DbError(err::NoSuchTable, QStringLiteral("Tabella 'TabellaCodiciStati' mancante.")); };
    const ArchiveBuildResult result = build(services);
    ASSERT_EQ(result.failures.size(), 1u);
    EXPECT_EQ(result.failures[0].step, QStringLiteral("ImportaTabelleCodici"));
    EXPECT_EQ(result.failures[0].error, err::NoSuchTable);
    EXPECT_FALSE(result.succeeded());
    // The default articles show that steps not tied to the codes still did their work.
    EXPECT_EQ(Database::open(archivePath()).scalar(QStringLiteral("SELECT count(*) FROM TabellaTipologieArticoliSpiaggia")).toLong(), 5);
}

// Holds a write lock for the whole run, so that every attempt meets it and the retries run out.
TEST_F(ArchiveTest, ALockThatOutlastsTheRetriesStopsTheRunInsteadOfWaitingForEver)
{
    // The archive must exist with its tables before the other connection can write to it.
    build();
    // Another workstation in the middle of a write.
    Database other = Database::openSeparate(archivePath());
    // The transaction stays open with a row written but not committed, which keeps the write lock
    // until rollback(). It needs a connection of its own, since a connection does not lock itself
    // out.
    other.beginTransaction();
    other.execute(QStringLiteral("INSERT INTO TabellaVersione (Versione) VALUES ('3.9.4')"));

    ArchiveServices services;
    // Two retries after the first attempt make three in all: attempt, notice 1, attempt, notice 2,
    // attempt, stop.
    services.lockRetries = 2;
    QList<int> attempts;
    services.busy = [&](int attempt) { attempts << attempt; };
    const ArchiveBuildResult result = build(services);
    // Released before the checks, so a fatal one cannot leave the test with the lock still held.
    other.rollback();

    EXPECT_EQ(result.stopError, err::Locked);
    EXPECT_FALSE(result.succeeded());
    EXPECT_EQ(attempts, QList<int>({1, 2})) << "the busy notice before each new attempt, then no more";
    // Fatal, because back() must not be called on an empty list. The lock that stops the run is
    // listed as a failure too.
    ASSERT_FALSE(result.failures.empty());
    EXPECT_EQ(result.failures.back().error, err::Locked);
}

} // namespace
