// Every caption, heading and value of the statistics windows is whole at the program's font, with
// the longest texts their boxes show: figures, regions, nations, document types, customers.
#include "statistics/forms/F_Statistiche.h"
#include "statistics/forms/ScadenzePerCliente.h"
#include "statistics/forms/StatisticheVendita.h"

#include "StatisticsFormsTestSupport.h"

#include "support/TestiInteri.h"

#include "core/FixedClock.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace vm::statistics::test {
namespace {

// Runs each statistics window through its widest contents and asks testiInteri whether any text is
// cut. Each test writes its records to the archive first, then shows the window, drives its
// controls as an operator would and checks again after changes of layout. The fixture's base
// supplies the archive, the form registry and the teardown that unloads the windows.
class TestiInteriStatistiche : public StatisticsFormsTest
{
protected:
    // Destroyed only after TearDown has unloaded the windows, so the fixed time lasts as long as
    // they do.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 5, 20, 9, 0)};
};

TEST_F(TestiInteriStatistiche, TheOccupancyStatisticsWithTheLongestFigureRegionAndNation)
{
    // The context reads both members through a lambda and a pointer, so setting them here takes
    // effect without registering the forms again.
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("AZIENDA01");
    archivio.azienda(QStringLiteral("AZIENDA01"));
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2025), 1234567.89);
    archivio.ospite(p, 1, giorno(4, 1, 2025), giorno(6, 1, 2025), QStringLiteral("Terre australi e antartiche francesi"), QStringLiteral("UD"));
    archivio.tourOperator(QStringLiteral("Viaggi del Mappamondo"));
    for (int r = 1; r <= 5; ++r)
        variabili().ScriviVariabileNumerica(QStringLiteral("F_Statistiche_AbilitaAnno%1").arg(r), 1);
    F_Statistiche &f = forms.show<F_Statistiche>();
    for (const char *figura : {SelezioneGrafico::PrenotazioniRicevute, SelezioneGrafico::CamereAffittate, SelezioneGrafico::Presenze}) {
        // A failed assertion inside scegli leaves only scegli, so the check below still runs, on
        // whatever was selected before.
        scegli(*f.TipoStatistiche, QString::fromLatin1(figura));
        EXPECT_TRUE(vm::test::testiInteri(&f)) << figura;
    }
    scegli(*f.Nazioni, QStringLiteral("Terre australi e antartiche francesi"));
    // The trailing space belongs to the entry: findText compares the whole text exactly.
    scegli(*f.Regioni, QStringLiteral("Friuli-Venezia Giulia "));
    // Clicked before the pick, because scegli fails on a disabled combo.
    f.AbilitaTourOperator->click();
    scegli(*f.TourOperator, QStringLiteral("Viaggi del Mappamondo"));
    scegli(*f.TipoGrafico, QStringLiteral("Isogramma 3D"));
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

TEST_F(TestiInteriStatistiche, TheSalesStatisticsWithTheLongestDocumentTypesAndCustomer)
{
    const QString cliente = QStringLiteral("Albergo Ristorante Bellavista");
    const QStringList tipi{QStringLiteral("Fattura Accompagnatoria"), QStringLiteral("Ordine a Fornitore"), QStringLiteral("Ordine da Cliente"),
                           QStringLiteral("Fattura Differita"), QStringLiteral("Ricevuta Fiscale")};
    int n = 0;
    for (const QString &tipo : tipi) {
        // The incremented n is used again for the line below, tying it to this document. The total
        // is the net amount plus 22%: 123456789.12 * 1.22 = 150617282.73.
        archivio.documento(tipo, giorno(10, 2, 2025), ++n, cliente, 123456789.12, 150617282.73, 1234.5, 567.8);
        archivio.rigaDocumento(tipo, giorno(10, 2, 2025), n, QStringLiteral("Pernottamento camera doppia uso singola"), 1, 123456789.12, 22);
    }
    StatisticheVendita &f = forms.show<StatisticheVendita>();
    f.TuttiDoc->click();
    f.RagSociale->setEditText(cliente);
    f.CSconto->click();
    f.CScontoVal->click();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    // Each document type whole in the list that ticks it.
    const QFontMetrics fm(f.ListaDocumenti->font());
    // Column widths are in twips, hence the conversion; 7 pixels are held back, so a 150-pixel
    // column admits text up to 143.
    for (int r = 0; r < f.ListaDocumenti->rows(); ++r)
        EXPECT_LE(fm.horizontalAdvance(f.ListaDocumenti->textMatrix(r, 1)), ui::Twips::toPixels(f.ListaDocumenti->colWidth(1)) - 7)
            << f.ListaDocumenti->textMatrix(r, 1).toStdString();
    for (QRadioButton *raggruppa : {f.RaggruppaArticoli, f.RaggruppaPerIva}) {
        // Clicks near the left edge, on the indicator, since the centre of a wide radio button can
        // lie outside its clickable area.
        QTest::mouseClick(raggruppa, Qt::LeftButton, {}, QPoint(6, raggruppa->height() / 2));
        ASSERT_TRUE(raggruppa->isChecked());
        EXPECT_TRUE(vm::test::testiInteri(&f)) << raggruppa->objectName().toStdString();
    }
}

TEST_F(TestiInteriStatistiche, TheCustomerTotalsWithTheirDetails)
{
    archivio.documento(QStringLiteral("Fattura Accompagnatoria"), giorno(10, 2, 2025), 123456, QStringLiteral("Albergo Ristorante Bellavista"),
                       123456789.12, 150617282.73);
    ScadenzePerCliente &f = forms.show<ScadenzePerCliente>();
    f.ImportoMinimo->setText(QStringLiteral("1.234.567,89"));
    f.MostraDettagli->click();
    // Stops here unless the grid has its twelve columns, so that the check below measures the
    // intended layout.
    ASSERT_EQ(f.RigheArt->cols(), 12);
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

} // namespace
} // namespace vm::statistics::test
