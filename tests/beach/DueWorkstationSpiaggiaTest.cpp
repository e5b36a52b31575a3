#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include <QProcess>

namespace vm::beach::test {

namespace {

// Two processes, each a workstation, store a booking of the same beach place for overlapping
// days at the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstationSpiaggia, TheSamePlaceForOverlappingDaysIsStoredOnceEveryTime)
{
    constexpr int giri = 200;
    ArchivioSpiaggia archivio;
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());

    QProcess uno, due;
    int n = 1;
    for (QProcess *p : {&uno, &due}) {
        p->setProgram(QStringLiteral(VM_BEACH_SAVE_WORKER));
        p->setArguments({archivio.stato.programma.PercorsoArchivio, sync.path(), QString::number(n++), QString::number(giri)});
        p->start();
    }
    for (QProcess *p : {&uno, &due}) {
        ASSERT_TRUE(p->waitForFinished(240000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QStringList primo = QString::fromLatin1(uno.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList secondo = QString::fromLatin1(due.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(primo.size(), giri);
    ASSERT_EQ(secondo.size(), giri);

    for (int giro = 0; giro < giri; ++giro) {
        const QString a = primo[giro].section(u' ', 1), b = secondo[giro].section(u' ', 1);
        EXPECT_TRUE((a == QLatin1String("Registrata")) != (b == QLatin1String("Registrata")))
            << "giro " << giro + 1 << ": " << a.toStdString() << " / " << b.toStdString();
        EXPECT_TRUE(a == QLatin1String("PostoImpegnato") || b == QLatin1String("PostoImpegnato")) << "giro " << giro + 1;
    }
    // No place is booked twice: one place row and one booking per round.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia")), giri);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), giri);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM (SELECT Numero FROM TabellaMovimentiSpiaggia"
                                            " GROUP BY Numero HAVING count(*) > 1) AS doppie")),
              0);
}

} // namespace

} // namespace vm::beach::test
