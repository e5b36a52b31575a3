// The booking form's extras entry row: a room typed or taken into it stays while the form offers
// the rooms again (the guests' tab looked at, a room line put back).
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "support/Operatore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

enum class CamereOfferte { SchedaClienti, RigaCameraRimessa };

struct CasoSchede
{
    const char *nome;
    CamereOfferte via;
};

class F_PrenotazioneSchede : public BookingsFormsTest, public ::testing::WithParamInterface<CasoSchede>
{
protected:
    // Booking 1: room 101, guest Rossi Anna; the extra "Cena" (Bar, 35,50) charged to room 101.
    std::int32_t prenotazioneConCena()
    {
        const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
        const std::int32_t cena = archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Cena"), 35.5, 1);
        archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET NroCamera = '101' WHERE Indice = ?"), {cena});
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", p}, {"RagSociale", QStringLiteral("Rossi Anna")}, {"IndiceRiga", 1},
                       {"NroCameraCliente", QStringLiteral("101")}});
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 435.5"));
        return p;
    }
    QStringList accessori() const
    {
        return archivio.righe(QStringLiteral("SELECT Descrizione, Qta, COALESCE(NroCamera, '') FROM TabellaMovimenti"
                                             " WHERE Tipo = 'Accessori' ORDER BY IndiceRiga"));
    }
};

// "Cena" double-clicked into the entry row, Qta 2; then the rooms offered again; the entry keeps
// room 101, and ">>", "Registra", "Sì" store the extra with it.
TEST_P(F_PrenotazioneSchede, TheExtraInTheEntryKeepsItsRoomWhenTheRoomsAreOfferedAgain)
{
    F_Prenotazione &f = apri(prenotazioneConCena());
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.SSTab2->setCurrentIndex(1);
    doppioClick(*f.RigheArt, 1, RigheAccessori::Descrizione);
    ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Cena"));
    ASSERT_EQ(f.NroCamera->currentText(), QStringLiteral("101"));
    f.Qta->setFocus(Qt::TabFocusReason);
    f.Qta->selectAll();
    QTest::keyClicks(f.Qta, QStringLiteral("2"));

    switch (GetParam().via) {
    case CamereOfferte::SchedaClienti:
        f.SSTab2->setCurrentIndex(0); // "DATI CLIENTI"
        f.SSTab2->setCurrentIndex(1);
        break;
    case CamereOfferte::RigaCameraRimessa:
        doppioClick(*f.GrigliaCamerePrenotate, 1, RigheCamere::NroCamera);
        ASSERT_EQ(f.NC->text(), QStringLiteral("101"));
        vm::test::premi(f.Command7); // ">>": the room line back
        break;
    }
    EXPECT_EQ(f.NroCamera->currentText(), QStringLiteral("101")) << "the entry's room emptied, with no question";
    EXPECT_EQ(f.Qta->text(), QStringLiteral("2"));

    vm::test::premi(f.Ins);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    vm::test::premi(f.Registra);
    EXPECT_EQ(accessori(), QStringList{"Cena|2|101"}) << "stored without the room it was charged to";
}

INSTANTIATE_TEST_SUITE_P(Vie, F_PrenotazioneSchede,
                         ::testing::Values(CasoSchede{"TheGuestsTabAndBack", CamereOfferte::SchedaClienti},
                                           CasoSchede{"ARoomLinePutBack", CamereOfferte::RigaCameraRimessa}),
                         [](const ::testing::TestParamInfo<CasoSchede> &i) { return std::string(i.param.nome); });

} // namespace

} // namespace vm::bookings::test
