#include "halls/HallsTestArchive.h"

#include <QProcess>

namespace vm::halls::test {

namespace {

// Two processes, each a workstation, store a booking of the same hall for overlapping slots of
// the same day at the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstationSale, TheSameHallSlotIsBookedOnceEveryTime)
{
    constexpr int giri = 200;
    rooms::test::RoomsArchive archivio;
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());

    QProcess uno, due;
    int n = 1;
    for (QProcess *p : {&uno, &due}) {
        p->setProgram(QStringLiteral(VM_HALLS_SAVE_WORKER));
        p->setArguments({archivio.stato.programma.PercorsoArchivio, sync.path(), QString::number(n++), QString::number(giri)});
        p->start();
    }
    for (QProcess *p : {&uno, &due}) {
        ASSERT_TRUE(p->waitForFinished(600000));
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
        EXPECT_TRUE(a == QLatin1String("SalaImpegnata") || b == QLatin1String("SalaImpegnata")) << "giro " << giro + 1;
    }
    // No hall slot is booked twice: one row and one booking per round.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSale")), QStringList{QString::number(giri)});
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT count(*) FROM (SELECT CodiceTipologia FROM TabellaMovimentiSale"
                                            " GROUP BY CodiceTipologia HAVING count(*) > 1) AS doppie")),
              QStringList{QStringLiteral("0")});
}

} // namespace

} // namespace vm::halls::test
