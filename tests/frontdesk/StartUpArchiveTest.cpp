/*
 * Checks how the start-up brings an archive to the program's version and whether it recognises an
 * archive as its own. ControllaVersione compares the stored version with the program's, calls the
 * upgrade it was given when the archive is behind, and stamps the new version unless that run
 * stopped. Its result carries the outcome and the upgrade's report, from which the message texts
 * are made. The tests read the version rows back from the file to see what was really stored.
 */
#include "frontdesk/StartUpArchive.h"
#include "frontdesk/StartUpTestSupport.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using EsitoArchivio = StartUpArchive::Esito;

namespace {

class StartUpArchiveTest : public ::testing::Test
{
protected:
    // Each test gets its own copy, since the tests change the archive. When the copy fails, the
    // fatal assertion in SetUp keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(test::BuiltArchive::copyTo(home.archive())); }

    StartUpArchive::Versione check(const QString &programVersion = QStringLiteral("3.9.4"))
    {
        return StartUpArchive::ControllaVersione(home.archive(), programVersion, upgrade(), errori);
    }
    StartUpArchive::Upgrade upgrade()
    {
        // The callback counts its runs and reads failUpgrade when it is called, so a test can
        // choose a run that stops or a real build of the same archive.
        return [this] {
            ++upgrades;
            return failUpgrade ? failed() : test::buildArchive(home.archive());
        };
    }
    // A run that stopped: a lock that outlasted its retries.
    static vm::archive::ArchiveBuildResult failed()
    {
        // The result carries both the stop error and one failure entry; the entry supplies the
        // table, the field and the message that upgradeFailureText prints.
        vm::archive::ArchiveBuildResult r;
        r.stopError = 3260;
        r.failures.push_back({QStringLiteral("TabellaMovimenti"), QStringLiteral("campo Tipo"), 3260,
                              QStringLiteral("Archivio bloccato")});
        return r;
    }

    test::TempHome home;
    // Members are initialised in the order of declaration, and errori is built from stato and
    // avvisi, so both must stay above it.
    vm::shared::StatoGlobale stato;
    test::AvvisiSilenziosi avvisi;
    vm::shared::GestoreErrori errori{stato, avvisi};
    int upgrades = 0;
    bool failUpgrade = false;
};

TEST_F(StartUpArchiveTest, VersionsCompareAsNumbersPartByPart)
{
    struct Case {
        // The outer optional tells whether there is a row, the inner one whether its text is Null.
        std::optional<std::optional<QString>> stored; // no row / Null / text
        EsitoArchivio esito;
        int upgrades;
        QStringList after;
    };
    const QString v = QStringLiteral("3.9.4");
    // Parts compare as numbers: 3.10.0 is newer than 3.9.4 because 10 is more than 9, where a
    // comparison of texts would put it before. Null and an empty text count as older and are
    // upgraded. A newer archive is neither upgraded nor stamped, so its own version remains.
    const Case cases[] = {
        {std::nullopt, EsitoArchivio::Registrata, 1, {v}},
        {QStringLiteral("3.8.9"), EsitoArchivio::Aggiornata, 1, {v}},
        {QStringLiteral("3.9.3"), EsitoArchivio::Aggiornata, 1, {v}},
        {std::optional<QString>(), EsitoArchivio::Aggiornata, 1, {v}},
        {QStringLiteral(""), EsitoArchivio::Aggiornata, 1, {v}},
        {QStringLiteral("3.9.4"), EsitoArchivio::Uguale, 0, {v}},
        {QStringLiteral("4.0.0"), EsitoArchivio::PiuRecente, 0, {QStringLiteral("4.0.0")}},
        {QStringLiteral("3.10.0"), EsitoArchivio::PiuRecente, 0, {QStringLiteral("3.10.0")}},
        {QStringLiteral("3.9.10"), EsitoArchivio::PiuRecente, 0, {QStringLiteral("3.9.10")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored->value_or(QStringLiteral("<Null>")).toStdString() : "<no row>");
        // The cases share one archive, so the version row is set anew and the counter cleared
        // before each check.
        test::setVersion(home.archive(), c.stored);
        upgrades = 0;
        const StartUpArchive::Versione result = check();
        EXPECT_EQ(result.esito, c.esito);
        EXPECT_EQ(upgrades, c.upgrades);
        EXPECT_EQ(test::versions(home.archive()), c.after);
    }
}

TEST_F(StartUpArchiveTest, AVersionTableThatCannotBeReadCountsAsNoRow)
{
    // The temporary Database ends with this statement, so the file is not held open when check
    // starts.
    vm::db::Database::open(home.archive()).execute(QStringLiteral("DROP TABLE TabellaVersione"));
    EXPECT_EQ(check().esito, EsitoArchivio::Registrata);
    // The table is there again after the check and holds the program's version.
    EXPECT_EQ(test::versions(home.archive()), QStringList{QStringLiteral("3.9.4")});
}

TEST_F(StartUpArchiveTest, AnUpgradeThatDidNotCompleteStampsNothing)
{
    test::setVersion(home.archive(), QStringLiteral("3.8.9"));
    failUpgrade = true;
    const StartUpArchive::Versione result = check();
    EXPECT_EQ(result.esito, EsitoArchivio::NonAggiornata);
    // The old version stays in the archive, so the next start finds it behind and can try the
    // upgrade again.
    EXPECT_EQ(test::versions(home.archive()), QStringList{QStringLiteral("3.8.9")});
    const QString text = StartUpArchive::upgradeFailureText(result.aggiornamento, QStringLiteral("3.9.4"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Attenzione, l'aggiornamento dell'archivio alla versione 3.9.4")));
    EXPECT_TRUE(text.contains(QStringLiteral("TabellaMovimenti campo Tipo: Archivio bloccato")));
}

TEST_F(StartUpArchiveTest, ChangesTheUpgradeCouldNotMakeAreListedAndTheVersionIsStamped)
{
    const QString archive = home.path(QStringLiteral("Archivi/Vecchio.mdb"));
    test::olderArchiveWithTwinRoomTypes(archive);
    // Called directly because the check helper works on home.archive(), not on this older file.
    const StartUpArchive::Versione result = StartUpArchive::ControllaVersione(
        archive, QStringLiteral("3.9.4"), [&] { return test::buildArchive(archive); }, errori);

    EXPECT_EQ(result.esito, EsitoArchivio::Aggiornata);
    EXPECT_EQ(test::versions(archive), QStringList{QStringLiteral("3.9.4")}) << "the next start does not stop again";
    // Failures alone do not mean a stopped run: one index is missing here, but the run went
    // through to its end, and that is what allows the stamp.
    EXPECT_FALSE(result.aggiornamento.stopped());
    ASSERT_TRUE(result.aggiornamento.failed(QStringLiteral("TabellaTipologieCamere"), QStringLiteral("indice SecondaryKey")));
    EXPECT_EQ(result.aggiornamento.failures.size(), 1u) << "everything else was done";
    EXPECT_TRUE(vm::db::Database::open(archive).tableExists(QStringLiteral("TabellaMovimenti")));
    const QString text = StartUpArchive::upgradeMissingText(result.aggiornamento, QStringLiteral("3.9.4"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Attenzione, l'archivio è stato aggiornato alla versione 3.9.4, ma queste "
                                               "modifiche non sono state apportate:\r\n- TabellaTipologieCamere indice "
                                               "SecondaryKey: ")));
    // The failed index is handed back in the result and raises no message of its own.
    EXPECT_TRUE(avvisi.messaggi.isEmpty());
}

TEST_F(StartUpArchiveTest, ARunThatCannotWorkOnTheArchiveStopsAndStampsNothing)
{
    const QString archive = home.path(QStringLiteral("Archivi/Vecchio.mdb"));
    test::olderArchiveWithTwinRoomTypes(archive);
    // Where the archive's journal belongs there is a folder when the upgrade starts: the engine
    // will not touch the file.
    const QString journal = archive + QStringLiteral("-journal");
    const StartUpArchive::Versione result = StartUpArchive::ControllaVersione(
        archive, QStringLiteral("3.9.4"),
        [&] {
            // The folder is made inside the callback, after the stored version has been read; made
            // earlier, it would stand in the way of that read as well.
            EXPECT_TRUE(QDir().mkpath(journal));
            return test::buildArchive(archive);
        },
        errori);
    // It must be gone before versions() opens the archive again below.
    ASSERT_TRUE(QDir(journal).removeRecursively());

    EXPECT_EQ(result.esito, EsitoArchivio::NonAggiornata);
    EXPECT_EQ(test::versions(archive), QStringList{QStringLiteral("3.8.9")});
    EXPECT_TRUE(result.aggiornamento.stopped());
}

TEST_F(StartUpArchiveTest, TheRoomTableDecidesWhetherTheArchiveIsOurs)
{
    // An empty room table is accepted, so an archive just created passes.
    EXPECT_TRUE(StartUpArchive::ControllaCorrettezzaArchivio(home.archive())); // no rooms yet
    test::addRoom(home.archive(), QStringLiteral("101"), 1);
    EXPECT_TRUE(StartUpArchive::ControllaCorrettezzaArchivio(home.archive()));

    // With no WHERE the update clears the number of the single room; a row without a number makes
    // the archive fail the check.
    vm::db::Database::open(home.archive())
        .execute(QStringLiteral("UPDATE TabellaStrutturaCamere SET NroCamera = NULL"));
    EXPECT_FALSE(StartUpArchive::ControllaCorrettezzaArchivio(home.archive()));

    const QString other = home.path(QStringLiteral("Archivi/Altro.mdb"));
    // This file is a valid database but gets no room table. Like the missing file after it, it
    // gives false.
    vm::db::Database::create(other).close();
    EXPECT_FALSE(StartUpArchive::ControllaCorrettezzaArchivio(other));
    EXPECT_FALSE(StartUpArchive::ControllaCorrettezzaArchivio(home.path(QStringLiteral("nessuno.mdb"))));
}

} // namespace
