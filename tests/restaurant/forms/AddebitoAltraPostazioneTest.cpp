// The charge of a meal to a room while another workstation works on the room booking: what it
// did between the pick of the room and "ADDEBITA" is found inside the charge.
#include "restaurant/forms/RestaurantFormTest.h"

#include "bookings/AddebitoCamera.h"

#include "db/Database.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::restaurant::test {
namespace {

struct CasoAltraPostazione {
    const char *nome;
    const char *sql; // what the other workstation does to the room booking
};

const CasoAltraPostazione kCasi[] = {
    {"Chiusa", "UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?"},
    {"Cancellata", "DELETE FROM TabellaPrenotazioni WHERE Indice = ?"},
};

class AddebitoAltraPostazioneTest : public RestaurantFormTest, public ::testing::WithParamInterface<CasoAltraPostazione>
{
};

TEST_P(AddebitoAltraPostazioneTest, ARoomBookingClosedOrDeletedMeanwhileTakesNoCharge)
{
    const std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026), 200);
    const std::int32_t cena = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"),
                                                              2, 35.5, DateTime::fromTime(21, 0));
    F_PrenotazioniRistorante &f = apri();
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    ASSERT_FALSE(f.Frame5->isHidden());
    ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
    QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {}, f.AlberoPrenotazioni->visualItemRect(nodo).center());
    ASSERT_TRUE(f.Addebita->isEnabled());

    // The other workstation, between the pick and the charge.
    db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio).execute(QString::fromLatin1(GetParam().sql), {camera});

    dialogs.expectMessage(bookings::AddebitoCamera::messaggioNonAperta()).icon(ui::Icon::Critical);
    f.Addebita->setFocus();
    QTest::keyClick(f.Addebita, Qt::Key_Space);
    settle();
    EXPECT_TRUE(righeTabella(QStringLiteral("SELECT Indice FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'")).isEmpty());
    EXPECT_EQ(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);
    EXPECT_EQ(archivio.campoRistorante(cena, "NroCameraDaAddebitare").toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(AltraPostazione, AddebitoAltraPostazioneTest, ::testing::ValuesIn(kCasi),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::restaurant::test
