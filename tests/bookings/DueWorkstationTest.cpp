#include "bookings/BookingsTestArchive.h"

#include "support/GaraDueWorkstation.h"

namespace vm::bookings::test {

namespace {

// Two processes, each a workstation, store a booking of the same room for overlapping nights at
// the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstation, TheSameRoomForOverlappingNightsIsStoredOnceEveryTime)
{
    constexpr int giri = 200;
    ArchivioPrenotazioni archivio;
    std::vector<std::pair<QString, QString>> esiti;
    ASSERT_NO_FATAL_FAILURE(vm::test::corriGara(QStringLiteral(VM_SAVE_WORKER),
                                                archivio.stato.programma.PercorsoArchivio, giri, esiti));

    int vinteDalPrimo = 0;
    for (int giro = 0; giro < giri; ++giro) {
        const auto &[a, b] = esiti[std::size_t(giro)];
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
