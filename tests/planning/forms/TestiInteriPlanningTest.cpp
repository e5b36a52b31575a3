// Every caption, heading and value of the booking history, the arrivals form and the occupancy
// chart is whole at the program's font, with the longest texts their boxes show.
#include "planning/forms/PlanningChartFormTest.h"
#include "planning/forms/StoricoArriviFormsTest.h"

#include "planning/forms/F_ArriviPartenze.h"
#include "planning/forms/F_StoricoPrenotazioni.h"

#include "support/TestiInteri.h"

#include <QComboBox>
#include <QTabWidget>

namespace vm::planning::test {
namespace {

// An empty subclass, so that these tests run under a suite name of their own with the archive and
// date of the history's fixture.
class TestiInteriStorico : public StoricoArriviFormsTest
{
};

TEST_F(TestiInteriStorico, TheBookingHistoryOnEveryTabWithItsLongestStatesAndTotals)
{
    // Both options are switched on before the form opens, so it finds them on whenever it reads
    // them.
    ctx.multiAzienda = [] { return true; };
    ctx.gestioneSpiaggia = [] { return true; };
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("AZIENDA01")}, {"Attivo", true}});
    const auto p = archivio.camere({.numero = 2147483647, .totale = 1234567890.12, .acconto = 1.0, .stato = QStringLiteral("Da confermare"),
                                    .azienda = QStringLiteral("AZIENDA01")});
    archivio.ospiteCamera(p, QStringLiteral("Rossi Ada"), QStringLiteral("101"));
    archivio.sala({.numero = 1, .totale = 99.0, .stato = QStringLiteral("Opzionata")});
    const auto s = archivio.spiaggia({.numero = 1, .totale = 10.0, .stato = QStringLiteral("Saldato")});
    archivio.clienteSpiaggia(s, QStringLiteral("Bianchi Eva"));
    F_StoricoPrenotazioni &f = StoricoArriviFormsTest::apri<F_StoricoPrenotazioni>("F_StoricoPrenotazioni");
    // The filters match the room booking; the two rows expected are the heading and that booking.
    f.CodiceAzienda->setEditText(QStringLiteral("AZIENDA01"));
    f.Stato->setEditText(QStringLiteral("Da confermare"));
    f.Command2->click();
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.DaIncassare->text(), QStringLiteral("1.234.567.889,12 €"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
    // Reached even when the check above fails, since EXPECT_TRUE does not end the test, so a cut
    // text can be looked up in the picture.
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_StoricoPrenotazioni.png"));
}

TEST_F(TestiInteriStorico, TheArrivalsWithTheLongestTownAndTheCountsOfABusyMonth)
{
    ctx.multiAzienda = [] { return true; };
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("AZIENDA01")}, {"Attivo", true}});
    // The guest's row is written straight into the table, with no booking written for its index.
    // The stay ends on 15/07/2025, the day the fixture holds as today.
    archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", 1},
                                                                               {"RagSociale", QStringLiteral("Rossi Ada")},
                                                                               {"Comune", QStringLiteral("San Valentino in Abruzzo Citeriore")},
                                                                               {"Provincia", QStringLiteral("PE")},
                                                                               {"DataArrivo", giorno(1, 7, 2025)},
                                                                               {"DataPartenza", giorno(15, 7, 2025)},
                                                                               {"Arrivato", 1},
                                                                               {"NroArrivo", 123456},
                                                                               {"CodiceAzienda", QStringLiteral("AZIENDA01")}});
    F_ArriviPartenze &f = StoricoArriviFormsTest::apri<F_ArriviPartenze>("F_ArriviPartenze");
    f.Comune->setEditText(QStringLiteral("San Valentino in Abruzzo Citeriore"));
    f.NroArrivo->setText(QStringLiteral("123456"));
    f.CodiceAzienda->setEditText(QStringLiteral("AZIENDA01"));
    f.Command2->click();
    // The filters repeat values of the guest's row, so it must be found; without it in the grid
    // the check below would not measure the long town there.
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

class TestiInteriGrafico : public PlanningChartFormTest
{
};

TEST_F(TestiInteriGrafico, TheChartWithTheInformationOfABookedRoom)
{
    // One booking over two rooms, with a guest arrived in room 12, whose row is clicked below.
    const std::int32_t p = archivio.soggiorno(123456, {"12", "14"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    archivio.ospiteArrivato(p, QStringLiteral("12"), QStringLiteral("Rossi Ada"));
    F_GraficoPresenze &f = apri();
    clicca(*f.Griglia, riga(f, QStringLiteral("12")), 4);
    // Proves that the click fell on the booking, so that the texts checked next are those of a
    // booked room and not an empty panel.
    ASSERT_EQ(f.NroPrenotazione->text(), QStringLiteral("123456"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

} // namespace
} // namespace vm::planning::test
