// Two workstations charging the same calls at once: each call is charged once.
#include "switchboard/SwitchboardTestArchive.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vm::switchboard::test {

namespace {

// Fills an archive with uncharged calls, starts two worker processes on it and checks that their
// counts and the archive agree on one charge per call.
TEST(DueWorkstation, TwoProgramsChargingAtOnceChargeEachCallOnce)
{
    ArchivioCentralino archivio;
    const std::int32_t prenotazione = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(1, 12, 2026), giorno(31, 12, 2026));
    constexpr int chiamate = 60;
    {
        db::Database db = archivio.db();
        db::Transaction tutte(db);
        // Days run from the 2nd to the 29th, inside the stay, and then start again; the minute
        // differs for each of the 60 calls, so i = 0 and i = 28 share the 2nd but not the time.
        for (int i = 0; i < chiamate; ++i)
            archivio.chiamata(QStringLiteral("101"), giorno(2 + i % 28, 12, 2026), vm::DateTime::fromTime(13, i % 60), 0.5);
        // Committed before the workers start, so both find the whole set.
        tutte.commit();
    }
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());

    QProcess uno, due;
    int n = 1;
    for (QProcess *p : {&uno, &due}) {
        p->setProgram(QStringLiteral(VM_CHARGE_WORKER));
        p->setArguments({archivio.stato.programma.PercorsoArchivio, sync.path(), QString::number(n++)});
        p->start();
    }
    QList<int> perProgramma;
    for (QProcess *p : {&uno, &due}) {
        ASSERT_TRUE(p->waitForFinished(120000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        // A worker prints how many calls it charged; text that is no number reads as 0 and makes
        // the sum below fall short.
        perProgramma << QString::fromLatin1(p->readAllStandardOutput()).trimmed().toInt();
    }
    // The split depends on timing, so just the sum is fixed.
    EXPECT_EQ(perProgramma[0] + perProgramma[1], chiamate);
    RecordProperty("addebitate_dal_primo", perProgramma[0]);
    EXPECT_EQ(archivio.addebiti().size(), chiamate);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino WHERE Stato = 'Addebitato'")), chiamate);
}

} // namespace

} // namespace vm::switchboard::test
