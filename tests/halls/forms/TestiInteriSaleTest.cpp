// Every caption, heading and value of the hall windows is whole at the program's font, with the
// longest names the halls use in the boxes that show them: the price list "Standard", the events
// "Congresso" and "Convegno", the document type "Ricevuta Fiscale\A01".
#include "halls/forms/HallsFormsTestSupport.h"

#include "halls/PlanningSaleRighe.h"
#include "halls/forms/F_ListinoSale.h"
#include "halls/forms/F_PlanningSale.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/F_TipologiaSale.h"
#include "halls/forms/PannelloDocumentoSale.h"

#include "support/TestiInteri.h"

#include "core/FixedClock.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace vm::halls::test {

namespace {

using D = PrenotazioniSaleDiProva;

class TestiInteriSale : public HallsFormsTest
{
protected:
    // Stores the lists before any window is opened. The names tie the rows together: the prices
    // refer to SALA1 and Standard, the meals to Standard and Congresso, and the hall to company
    // A01.
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), 0x102030, QStringLiteral("A01"));
        // One price for each event, so that both names occur in the price list.
        for (const char *evento : {"Congresso", "Convegno"})
            dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QString::fromLatin1(evento), QStringLiteral("Mercoledì"), 1250,
                        22);
        dati.pasti(QStringLiteral("Standard"), QStringLiteral("Congresso"), 12.5, 35, 40);
        archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("A01")}, {"Attivo", true}});
    }

    // Opens the window by its command name and then finds it by its type, so the two must belong
    // together. The reference is to the window that forms holds.
    template <class F>
    F &apri(const char *comando)
    {
        EXPECT_TRUE(commands.open(QString::fromLatin1(comando)));
        F &f = *forms.find<F>();
        f.activateWindow();
        settle();
        return f;
    }

    // A fixed day keeps what depends on today the same at each run, so that a text does not fit on
    // one date and overflow on another.
    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 20, 10, 0)};
    D prenotazioni{archivio};
};

TEST_F(TestiInteriSale, TheHallBookingWithItsRowsTheEntryAndTheDocumentPanel)
{
    // Set before the window is opened, so that it opens in multi-company mode with the company
    // shown.
    multiAzienda = true;
    const std::int32_t indice = prenotazioni.prenotazione(3, "01/03/2025", QStringLiteral("Congressi Spa"), QString(), 50);
    // No WHERE is needed here or in the update below, since the test has stored just one booking
    // with one hall row.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniSale SET CodiceAzienda = 'A01'"));
    prenotazioni.sala(indice, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(9), D::ora(13), 2500, 22,
                      QStringLiteral("Congresso"));
    // Three-figure counts and prices with decimals make the values wide. The prices are those of
    // the Standard meals stored in SetUp.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimentiSale SET Listino = 'Standard', NroPersonePrenotazioneSala = 120,"
                                         " Colazioni = 120, PrezzoColazione = 12.5, Pranzi = 120, PrezzoPranzo = 35, Cene = 120,"
                                         " PrezzoCena = 40"));
    prenotazioni.accessorio(indice, QStringLiteral("Bar"), QStringLiteral("Coffee break"), 120, 1800, 10);
    // The window takes the booking to show from this field, so it must be set before the window is
    // opened.
    archivio.stato.consegne.IndicePrenotazioneSalaDaAprire = indice;
    auto &f = apri<F_PrenotazioneSale>("F_PrenotazioneSale");
    ASSERT_EQ(f.Griglia->rows(), 2);
    // The row taken out into the entry fields: every box shows its value.
    f.Griglia->setRow(1);
    // Works on the current row, hence the setRow(1) just before it.
    f.Griglia_DblClick();
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(f.Evento->currentText(), QStringLiteral("Congresso"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
    screenshot(f, QStringLiteral("F_PrenotazioneSale-Testi.png"));

    // The entry row is finished with before the panel is opened, so the second check looks at the
    // window in its other state, with the document frame in view.
    f.InsSala->click();
    QTest::mouseClick(f.Command1, Qt::LeftButton);
    auto *pannello = PannelloDocumentoSale::di(f);
    ASSERT_TRUE(pannello);
    // Unlike a widget that is never shown, this window is on screen, so isVisible() can be asked
    // directly.
    ASSERT_TRUE(f.FrameCreaDoc->isVisible());
    pannello->NewDocumento->setCurrentIndex(pannello->NewDocumento->findText(QStringLiteral("Ricevuta Fiscale\\A01")));
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

TEST_F(TestiInteriSale, ThePriceListsWithTheirLongestNames)
{
    auto &f = apri<F_ListinoSale>("F_ListinoSale");
    // A row of each list clicked: its values in the entry boxes.
    ASSERT_GT(f.RigheArt->rows(), 1);
    // Row 0 holds the headings. Without a row 1 in both lists the clicks below would have nothing
    // to pick, so the test stops here.
    ASSERT_GT(f.GrigliaPasti->rows(), 1);
    click(*f.RigheArt, 1, 1);
    click(*f.GrigliaPasti, 1, 1);
    // Checks that the clicks really filled the entry boxes, since empty boxes would pass the text
    // check without proving anything.
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("Standard"));
    EXPECT_EQ(f.EventoPasti->currentText(), QStringLiteral("Congresso"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
    screenshot(f, QStringLiteral("F_ListinoSale-Testi.png"));
}

TEST_F(TestiInteriSale, TheHallTypesAndThePlanning)
{
    // Neither window needs a row picked: they are checked just as they open.
    EXPECT_TRUE(vm::test::testiInteri(&apri<F_TipologiaSale>("F_TipologiaSale")));
    EXPECT_TRUE(vm::test::testiInteri(&apri<F_PlanningSale>("F_PlanningSale")));
}

} // namespace

} // namespace vm::halls::test
