#include "bookings/BookingsTestArchive.h"

#include <QProcess>

namespace vm::bookings::test {

namespace {

// Two processes, each a workstation, store a booking of the same room for overlapping nights at
// the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstation, TheSameRoomForOverlappingNightsIsStoredOnceEveryTime)
{
    constexpr int giri = 200;
    ArchivioPrenotazioni archivio;
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());

    QProcess uno, due;
    int n = 1;
    for (QProcess *p : {&uno, &due}) {
        p->setProgram(QStringLiteral(VM_SAVE_WORKER));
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

    int vinteDalPrimo = 0;
    for (int giro = 0; giro < giri; ++giro) {
        const QString a = primo[giro].section(u' ', 1), b = secondo[giro].section(u' ', 1);
        const bool unoSolo = (a == QLatin1String("Registrata")) != (b == QLatin1String("Registrata"));
        EXPECT_TRUE(unoSolo) << "giro " << giro + 1 << ": " << a.toStdString() << " / " << b.toStdString();
        EXPECT_TRUE(a == QLatin1String("CameraImpegnata") || b == QLatin1String("CameraImpegnata")) << "giro " << giro + 1;
        vinteDalPrimo += a == QLatin1String("Registrata") ? 1 : 0;
    }
    // No room is booked twice: one line and one booking per round.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), giri);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM (SELECT NroCamera FROM TabellaMovimenti"
                                            " GROUP BY NroCamera HAVING count(*) > 1) AS doppie")),
              0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), giri);
    RecordProperty("vinte_dal_primo", vinteDalPrimo);
}

} // namespace

} // namespace vm::bookings::test
