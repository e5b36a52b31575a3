/*
 * Checks the picker that lists the bookings of one place over a period and returns the key of the
 * chosen one, or 0. The call does not return until the picker closes, so the operator's actions
 * are queued first and run inside it.
 */
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "beach/forms/F_SelezionaPrenotazione.h"

#include <QTimer>

namespace vm::beach::test {

namespace {

class PickerSpiaggia : public PrenotazioneSpiaggiaFormTest
{
protected:
    // The operator's hand on the picker once it shows: `mano` gets the form.
    std::int32_t scegli(const std::function<void(F_SelezionaPrenotazione &)> &mano)
    {
        // The zero timer fires once the picker's event loop runs. Capturing by reference is sound
        // because `mano` outlives the blocking call below.
        QTimer::singleShot(0, [&] {
            F_SelezionaPrenotazione *f = forms.find<F_SelezionaPrenotazione>();
            ASSERT_NE(f, nullptr);
            mano(*f);
        });
        return F_SelezionaPrenotazione::scegli(ctx, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(10, 7, 2025),
                                               giornoSpiaggia(20, 7, 2025));
    }
    static void clicca(F_SelezionaPrenotazione &f, int riga)
    {
        // Grid sizes are in twips, 15 to a pixel. The heights above the row are added up: under a
        // heading of 240 the click falls at 16 + 5 = 21. Dividing by 30 gives half the column's
        // width.
        int y = 0;
        for (int r = 0; r < riga; ++r)
            y += f.RigheArt->rowHeight(r) / 15;
        QTest::mouseClick(f.RigheArt->viewport(), Qt::LeftButton, {}, QPoint(f.RigheArt->colWidth(5) / 30, y + 5));
    }
};

TEST_F(PickerSpiaggia, ConfermaHandsTheChosenBookingOverAndAnnullaOrTheFrameHandOverNothing)
{
    const std::int32_t uno = archivio.prenotazione(1, giornoSpiaggia(1, 7, 2025));
    // Ends on 10 July, the first day asked for, and must still be listed.
    archivio.posto(uno, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(1, 7, 2025), giornoSpiaggia(10, 7, 2025));
    const std::int32_t due = archivio.prenotazione(2, giornoSpiaggia(1, 7, 2025));
    archivio.posto(due, QStringLiteral("01"), QStringLiteral("05"), giornoSpiaggia(12, 7, 2025), giornoSpiaggia(13, 7, 2025));

    EXPECT_EQ(scegli([](F_SelezionaPrenotazione &f) {
                  EXPECT_EQ(f.RigheArt->rows(), 2); // not the number 05
                  EXPECT_FALSE(f.Command1->isEnabled());
                  clicca(f, 1);
                  EXPECT_TRUE(f.Command1->isEnabled());
                  QTest::keyClick(f.RigheArt, Qt::Key_Escape);
                  EXPECT_FALSE(f.Command1->isEnabled());
                  clicca(f, 1);
                  QTest::mouseClick(f.Command1, Qt::LeftButton);
              }),
              uno);
    EXPECT_EQ(scegli([](F_SelezionaPrenotazione &f) { QTest::mouseClick(f.Fine, Qt::LeftButton); }), 0);
    // A leftover key must not come back as the result when the window is just closed.
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 9;
    EXPECT_EQ(scegli([](F_SelezionaPrenotazione &f) { f.close(); }), 0);
}

} // namespace

} // namespace vm::beach::test
