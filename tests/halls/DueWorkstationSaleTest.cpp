#include "halls/HallsTestArchive.h"

#include "support/GaraDueWorkstation.h"

namespace vm::halls::test {

namespace {

// Two processes, each a workstation, store a booking of the same hall for overlapping slots of
// the same day at the same moment, round after round: exactly one of them succeeds each time.
TEST(DueWorkstationSale, TheSameHallSlotIsBookedOnceEveryTime)
{
    constexpr int giri = 200;
    rooms::test::RoomsArchive archivio;
    std::vector<std::pair<QString, QString>> esiti;
    ASSERT_NO_FATAL_FAILURE(vm::test::corriGara(QStringLiteral(VM_HALLS_SAVE_WORKER),
                                                archivio.stato.programma.PercorsoArchivio, giri, esiti));
    for (int giro = 0; giro < giri; ++giro) {
        const auto &[a, b] = esiti[std::size_t(giro)];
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
