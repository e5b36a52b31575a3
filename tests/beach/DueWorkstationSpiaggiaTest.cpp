#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "support/GaraDueWorkstation.h"

namespace vm::beach::test {

namespace {

// Two processes, each a workstation, store a booking of the same beach place for overlapping
// days at the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstationSpiaggia, TheSamePlaceForOverlappingDaysIsStoredOnceEveryTime)
{
    constexpr int giri = 200;
    ArchivioSpiaggia archivio;
    std::vector<std::pair<QString, QString>> esiti;
    ASSERT_NO_FATAL_FAILURE(vm::test::corriGara(QStringLiteral(VM_BEACH_SAVE_WORKER),
                                                archivio.stato.programma.PercorsoArchivio, giri, esiti));

    for (int giro = 0; giro < giri; ++giro) {
        const auto &[a, b] = esiti[std::size_t(giro)];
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
