/*
 * Checks how StartUpLocation::LetturaPath finds the archive at start-up from the program and
 * documents folders. A path in the Percorso file comes first and the default archive under the
 * documents folder is the fallback; the pay TV archive and the picture folder are placed beside
 * the archive. An archive that cannot be used does not stop the call: the path is still returned,
 * with the message in ErroreAvvio.
 */
#include "frontdesk/StartUpFiles.h"
#include "frontdesk/StartUpLocation.h"
#include "frontdesk/StartUpTestSupport.h"

#include "core/TextFile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

// The two wordings differ in the blanks after the exclamation marks, two here and four in
// kSeconda. The tests compare the whole text, so they tell a named archive that failed from a
// missing default one.
const QString kPrima = QStringLiteral("ATTENZIONE!!!  PROBLEMI DI ACCESSO AI DATI (Controllare il percorso dell'archivio "
                                      "e verificare che sia raggiungibile) \r\n\r\nERRORE: ");
const QString kSeconda = QStringLiteral("ATTENZIONE!!!    PROBLEMI DI ACCESSO AI DATI (Controllare il percorso "
                                        "dell'archivio e verificare che sia raggiungibile) \r\n\r\nERRORE: ");

TEST(StartUpLocationTest, FirstStartCreatesTheFolderAndReportsTheMissingDefaultArchive)
{
    test::TempHome home;
    const StartUpLocation where = StartUpLocation::LetturaPath(home.program(), home.documents());
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("Documenti/Archivi Velmora"))).isDir());
    EXPECT_EQ(where.PercorsoArchivio, home.defaultArchive());
    EXPECT_EQ(where.PercorsoArchivioSky, home.path(QStringLiteral("Documenti/Archivi Velmora/ArchivioSky.mdb")));
    EXPECT_EQ(where.ErroreAvvio, kSeconda + QStringLiteral("Archivio non trovato"));
    // Without a Percorso file the archive folder stays unset, although the default path is filled
    // in.
    EXPECT_FALSE(where.CartellaArchivio);
}

TEST(StartUpLocationTest, PercorsoTxtNamesTheArchiveItsFoldersAndItsPayTvArchive)
{
    test::TempHome home;
    const QString folder = home.path(QStringLiteral("Dati, Hotel"));
    QDir().mkpath(folder);
    const QString archive = folder + QStringLiteral("/Hotel.mdb");
    // A real archive must exist here, since a named path is opened and would otherwise leave an
    // error. The comma in the folder name shows that the path is not cut there.
    vm::db::Database::create(archive).close();
    StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), archive);

    const StartUpLocation where = StartUpLocation::LetturaPath(home.program(), home.documents());
    EXPECT_TRUE(where.ErroreAvvio.isEmpty());
    EXPECT_EQ(where.PercorsoArchivio, archive);
    EXPECT_EQ(where.PercorsoArchivioSky, folder + QStringLiteral("/ArchivioSky.mdb"));
    EXPECT_EQ(where.CartellaArchivio, folder + u'/');
    EXPECT_EQ(where.CartellaImmaginiSpiaggia, folder + QStringLiteral("/Immagini Spiaggia/"));
}

TEST(StartUpLocationTest, ANamedArchiveThatFailsGivesTheFirstWording)
{
    test::TempHome home;
    // This file exists but is no database, so it passes the search for the file and fails on
    // opening, which gives the second message.
    const QString notAnArchive = home.path(QStringLiteral("Archivi/testo.mdb"));
    vm::core::TextFile::write(notAnArchive, QStringLiteral("non sono un archivio"));
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {home.path(QStringLiteral("Archivi/manca.mdb")), QStringLiteral("Archivio non trovato")},
        {notAnArchive, QStringLiteral("Errore apertura Archivio")},
    };
    for (const Case &c : cases) {
        StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), c.path);
        const StartUpLocation where = StartUpLocation::LetturaPath(home.program(), home.documents());
        EXPECT_EQ(where.ErroreAvvio, kPrima + c.message);
        // The failing path is kept and not replaced by the default.
        EXPECT_EQ(where.PercorsoArchivio, c.path);
    }
}

TEST(StartUpLocationTest, ABlankPercorsoTxtKeepsTheDefaultWithoutCheckingIt)
{
    test::TempHome home;
    // A file holding only blanks differs from no file at all: no error is given although the
    // default archive does not exist, and the archive folder is set.
    vm::core::TextFile::write(StartUpFiles::percorsoFile(home.program()), QStringLiteral("   \r\n"));
    const StartUpLocation where = StartUpLocation::LetturaPath(home.program(), home.documents());
    EXPECT_TRUE(where.ErroreAvvio.isEmpty()); // the activation's own check speaks
    EXPECT_EQ(where.PercorsoArchivio, home.defaultArchive());
    EXPECT_EQ(where.CartellaArchivio, home.path(QStringLiteral("Documenti/Archivi Velmora/")));
}

} // namespace
