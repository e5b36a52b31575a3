/*
 * Drives the statistics window as a user would and checks its table, chart, remembered choices and
 * prints. A test first stores bookings and guests in the archive and the remembered years in the
 * variables, and only then opens the window, which computes its figures on opening. Later choices
 * in the lists and boxes recompute them, except for a change of chart type. Both the table and the
 * chart are read back, so that they are seen to show the same figures. Prints go to a PDF whose
 * text is extracted and compared.
 */
#include "statistics/forms/F_Statistiche.h"

#include "StatisticsFormsTestSupport.h"

#include "statistics/forms/GraficoStatistiche.h"
#include "statistics/forms/StampaStatistiche.h"

#include "support/Operatore.h"

#include "core/Clock.h"
#include "core/FixedClock.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QPair>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QRandomGenerator>
#include <QTest>

namespace vm::statistics::test {
namespace {

using S = SelezioneGrafico;

class FinestraStatistiche : public StatisticsFormsTest
{
protected:
    // Opens the window by its command name and then looks it up among the open forms. The checks
    // are EXPECT because the fatal ASSERT macros need a function returning void. Data and
    // remembered choices have to be in place before the call.
    F_Statistiche &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("F_Statistiche")));
        F_Statistiche *f = forms.find<F_Statistiche>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Years remembered as the window stores them: the rows ticked and their years.
    void ricorda(std::initializer_list<const char *> anni)
    {
        // Rows count from 1: {"2024", "2023"} ticks rows 1 and 2 and gives them those years, while
        // later rows are left unwritten. The order given is the order of the table's columns.
        int r = 0;
        for (const char *anno : anni) {
            ++r;
            variabili().ScriviVariabileNumerica(QStringLiteral("F_Statistiche_AbilitaAnno%1").arg(r), 1);
            variabili().ScriviVariabileStringa(QStringLiteral("F_Statistiche_Anno%1").arg(r), QString::fromLatin1(anno));
        }
    }
    // Reads a whole column, heading included: position 0 is the year, 1 to 12 are the months, 13
    // is the rule and 14 the total.
    static QStringList colonna(const F_Statistiche &f, int c)
    {
        QStringList celle;
        for (int r = 0; r < f.RigheArt->rows(); ++r)
            celle << f.RigheArt->textMatrix(r, c);
        return celle;
    }
    // The window as drawn once its pending layouts are done.
    void fotografa(F_Statistiche &f, const char *nome)
    {
        QCoreApplication::processEvents();
        screenshot(f, QString::fromLatin1(nome));
    }
    // Clicks six pixels from the left edge, on the box itself: a check box wider than its text
    // does not react to a click in the empty space at its centre.
    static void cliccaCasella(QCheckBox &casella) { QTest::mouseClick(&casella, Qt::LeftButton, {}, QPoint(6, casella.height() / 2)); }

    // The day is fixed at 20 May 2025, so year rows with nothing remembered show 2025 whenever the
    // tests run.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 5, 20, 9, 0)};
};

TEST_F(FinestraStatistiche, TheFirstOpeningWithNothingRememberedShowsTheTakingsOfNoYear)
{
    F_Statistiche &f = apri();
    EXPECT_EQ(f.windowTitle(), u"Grafico Statistiche");
    EXPECT_EQ(f.TipoGrafico->currentText(), u"Isogramma");
    EXPECT_EQ(f.Grafico->tipo(), GraficoStatistiche::Isogramma);
    EXPECT_EQ(f.Tipo->currentText(), u"Hotel");
    EXPECT_EQ(f.TipoStatistiche->currentText(), u"Grafico Statistiche Incassi");
    // The row arrays are used from index 1. Only the first box can be ticked at the start, because
    // each row is enabled by the tick of the one before it.
    for (int r = 1; r <= F_Statistiche::Anni; ++r) {
        EXPECT_FALSE(f.AbilitaAnno[r].isChecked()) << r;
        EXPECT_EQ(f.AbilitaAnno[r].isEnabled(), r == 1) << r;
        EXPECT_EQ(f.Anno[r].text(), u"2025") << r;
    }
    EXPECT_EQ(f.Nazioni->currentText(), u"Tutti gli stati");
    EXPECT_FALSE(f.Nazioni->isEnabled());
    EXPECT_EQ(f.Regioni->currentText(), u"Tutte le regioni");
    EXPECT_FALSE(f.Regioni->isEnabled());
    // The entry for all regions and twenty more, although this test stores no regions of its own.
    EXPECT_EQ(f.Regioni->count(), 21);
    EXPECT_FALSE(f.AbilitaTourOperator->isChecked());
    EXPECT_FALSE(f.TourOperator->isEnabled());
    EXPECT_EQ(f.TourOperator->currentText(), u"Seleziona Tour Operator");
    EXPECT_FALSE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_EQ(f.Stampa->text(), u"Stampa Grafico");
    EXPECT_EQ(f.Grafico->titolo(), u"INCASSI HOTEL");
    EXPECT_EQ(f.Legenda2->text(), u"(Euro)");
    EXPECT_TRUE(f.Grafico->serie().isEmpty());
    // With no year ticked the table keeps only the column of the month names.
    EXPECT_EQ(f.RigheArt->cols(), 1);
    EXPECT_EQ(colonna(f, 0), (QStringList{"Mese", "Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                                          "Settembre", "Ottobre", "Novembre", "Dicembre", "", "Totali"}));

    // Tab 0 holds the chart and tab 1 the table; the caption of the print button follows the tab,
    // in both directions.
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.Stampa->text(), u"Stampa Tabella");
    f.SSTab1->setCurrentIndex(0);
    EXPECT_EQ(f.Stampa->text(), u"Stampa Grafico");
}

TEST_F(FinestraStatistiche, TheTableShowsAmountsAndCountsMonthByMonthWithTheirTotals)
{
    // January 2024 takes 1234.5 + 0.25 = 1234.75 and March 10 + 0 = 10, in all 1244.75. The
    // booking of 0 adds nothing to the takings but is counted among the bookings received. The one
    // of 2023 must appear only in the second column.
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2024), 1234.5);
    archivio.prenotazione(giorno(31, 1, 2024), 0.25);
    archivio.prenotazione(giorno(15, 3, 2024), 10);
    archivio.prenotazione(giorno(16, 3, 2024), 0);
    archivio.prenotazione(giorno(16, 3, 2023), 99);
    // Arrival on 30 January and departure on 2 February make three nights: two in January and one
    // in February. The day of departure is not counted.
    archivio.ospite(p, 1, giorno(30, 1, 2024), giorno(2, 2, 2024));
    ricorda({"2024", "2023"});
    F_Statistiche &f = apri();
    ASSERT_EQ(f.RigheArt->cols(), 3);
    EXPECT_EQ(colonna(f, 1), (QStringList{"2024", "1.234,75", "0,00", "10,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0,00",
                                          "0,00", "0,00", "------------------------", "1.244,75"}));
    EXPECT_EQ(colonna(f, 2).last(), u"99,00");
    EXPECT_EQ(f.CalcolaTotaleColonna(1), 1244.75);
    ASSERT_EQ(f.Grafico->serie().size(), 2);
    EXPECT_EQ(f.Grafico->serie()[0].etichetta, u"2024");
    // Colours go by position: red for the first year, green for the second.
    EXPECT_EQ(f.Grafico->serie()[0].colore, QColor(255, 0, 0));
    EXPECT_EQ(f.Grafico->serie()[1].colore, QColor(0, 255, 0));
    // The values are indexed by month less one, so 0 is January here, while in the table January
    // is row 1.
    EXPECT_EQ(f.Grafico->serie()[0].valori.value(0), 1234.75);
    EXPECT_EQ(f.Grafico->categorie().first(), u"Gen.");
    EXPECT_EQ(f.Grafico->categorie().last(), u"Dic.");

    // The count gives 2 for January and 2 for March, the booking of 0 included.
    scegli(*f.TipoStatistiche, QString::fromLatin1(S::PrenotazioniRicevute));
    EXPECT_EQ(colonna(f, 1), (QStringList{"2024", "2", "0", "2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "------------------------",
                                          "4"}));
    EXPECT_EQ(f.TitoloGriglia->text(), u"PRENOTAZIONI RICEVUTE HOTEL");
    EXPECT_EQ(f.Legenda2->text(), u"(N° Prenotazioni)");
    scegli(*f.TipoStatistiche, QString::fromLatin1(S::Presenze));
    EXPECT_EQ(colonna(f, 1).mid(1, 2), (QStringList{"2", "1"}));
    // The figure is remembered as soon as it is chosen, without closing the window.
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_Statistiche_TipoStatistiche")), QString::fromLatin1(S::Presenze));
}

TEST_F(FinestraStatistiche, NationAndRegionNameTheArrivalsAndTheHallsHaveTheirOwnTitle)
{
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2025), 100);
    // Three guests have arrived: two from GERMANIA, of whom one in province VE, and one from
    // ITALIA in VE. The fourth has not arrived and has no nation, so it must neither be counted
    // nor add an empty entry to the list of nations.
    archivio.ospite(p, 1, giorno(4, 1, 2025), giorno(6, 1, 2025), QStringLiteral("GERMANIA"), QStringLiteral("VE"));
    archivio.ospite(p, 1, giorno(4, 1, 2025), giorno(6, 1, 2025), QStringLiteral("GERMANIA"), QStringLiteral("RN"));
    archivio.ospite(p, 1, giorno(4, 1, 2025), giorno(6, 1, 2025), QStringLiteral("ITALIA"), QStringLiteral("VE"));
    archivio.ospite(p, 0, giorno(4, 1, 2025), giorno(6, 1, 2025), QString(), QStringLiteral("VE"));
    archivio.prenotazioneSala(giorno(9, 2, 2025), 300);
    // Ties provinces VE and PD to the region; RN is tied to none, so guests from there drop out
    // once the region is chosen.
    archivio.regioni({{"Veneto  ", "VE"}, {"Veneto  ", "PD"}});
    ricorda({"2025"});
    F_Statistiche &f = apri();
    // The entry for all nations, then each nation once in alphabetical order, although GERMANIA
    // occurs twice among the guests.
    EXPECT_EQ(f.Nazioni->count(), 3);
    EXPECT_EQ(f.Nazioni->itemText(1), u"GERMANIA");
    EXPECT_EQ(f.Nazioni->itemText(2), u"ITALIA");

    scegli(*f.TipoStatistiche, QString::fromLatin1(S::Arrivi));
    EXPECT_TRUE(f.Nazioni->isEnabled());
    // The filters narrow step by step: 3 arrivals in all, 2 from GERMANIA, 1 of these from a
    // province of the region.
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), u"3");
    scegli(*f.Nazioni, QStringLiteral("GERMANIA"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), u"2");
    scegli(*f.Regioni, QStringLiteral("Veneto  "));
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), u"1");
    const QString titolo = QStringLiteral("ARRIVI HOTEL (Stato: GERMANIA) (Regione: Veneto  )");
    EXPECT_EQ(f.TitoloGriglia->text(), titolo);
    EXPECT_EQ(f.Grafico->titolo(), titolo);

    // Takings carry no nation or region; the lists keep what they show, disabled.
    scegli(*f.TipoStatistiche, QString::fromLatin1(S::Incassi));
    EXPECT_EQ(f.TitoloGriglia->text(), u"INCASSI HOTEL");
    EXPECT_FALSE(f.Nazioni->isEnabled());
    EXPECT_EQ(f.Nazioni->currentText(), u"GERMANIA");
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), u"100,00");

    scegli(*f.TipoStatistiche, QString::fromLatin1(S::Arrivi));
    // Choosing the halls while arrivals are shown forces the figure back to takings and disables
    // the choices that do not apply to halls.
    scegli(*f.Tipo, QStringLiteral("Sale"));
    EXPECT_EQ(f.TitoloGriglia->text(), u"STATISTICHE INCASSI SALE");
    EXPECT_EQ(f.TipoStatistiche->currentText(), QString::fromLatin1(S::Incassi));
    EXPECT_FALSE(f.TipoStatistiche->isEnabled());
    EXPECT_FALSE(f.AbilitaTourOperator->isEnabled());
    EXPECT_FALSE(f.Nazioni->isEnabled());
    // Row 2 is February, the month of the hall booking of 300; the hotel booking of 100 was in
    // January.
    EXPECT_EQ(f.RigheArt->textMatrix(2, 1), u"300,00");
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_Statistiche_Tipo")), u"Sale");
    // The figure set by the window itself is remembered like one chosen by the user.
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_Statistiche_TipoStatistiche")), QString::fromLatin1(S::Incassi));

    // Going back to the hotel enables the choices again but does not bring back the arrivals: the
    // figure stays on takings.
    scegli(*f.Tipo, QStringLiteral("Hotel"));
    EXPECT_TRUE(f.TipoStatistiche->isEnabled());
    EXPECT_TRUE(f.AbilitaTourOperator->isEnabled());
    EXPECT_FALSE(f.AbilitaTourOperator->isChecked());
    EXPECT_EQ(f.TipoStatistiche->currentText(), QString::fromLatin1(S::Incassi));
}

TEST_F(FinestraStatistiche, UntickingTheSecondOfFourYearsUnticksTheRestAndIsRemembered)
{
    ricorda({"2025", "2024", "2023", "2022"});
    F_Statistiche &f = apri();
    // The window has to be active for the box to get the keyboard focus that the key press further
    // down needs.
    f.activateWindow();
    // The month column and four years; the fifth row is enabled because the fourth is ticked, but
    // is not ticked itself.
    EXPECT_EQ(f.RigheArt->cols(), 5);
    EXPECT_TRUE(f.AbilitaAnno[5].isEnabled());
    EXPECT_FALSE(f.AbilitaAnno[5].isChecked());

    // Unticking row 2 clears rows 3 and 4 as well and disables 3 to 5. Row 2 stays enabled, since
    // row 1 is still ticked.
    cliccaCasella(f.AbilitaAnno[2]);
    for (int r = 2; r <= 5; ++r)
        EXPECT_FALSE(f.AbilitaAnno[r].isChecked()) << r;
    EXPECT_TRUE(f.AbilitaAnno[2].isEnabled());
    for (int r = 3; r <= 5; ++r)
        EXPECT_FALSE(f.AbilitaAnno[r].isEnabled()) << r;
    // The cleared rows must be stored as 0 too, not only the one clicked, or the next opening
    // would tick them again.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(variabili().LeggiVariabileNumerica(QStringLiteral("F_Statistiche_AbilitaAnno%1").arg(r)), r == 1 ? 1 : 0) << r;
    EXPECT_EQ(f.RigheArt->cols(), 2);
    EXPECT_EQ(f.Grafico->serie().size(), 1);

    // Ticked from the keyboard, a box cascades but is not remembered.
    f.AbilitaAnno[2].setFocus();
    QTest::keyClick(&f.AbilitaAnno[2], Qt::Key_Space);
    EXPECT_TRUE(f.AbilitaAnno[2].isChecked());
    EXPECT_TRUE(f.AbilitaAnno[3].isEnabled());
    // Still the 0 that the mouse click stored above, although the box is now ticked.
    EXPECT_EQ(variabili().LeggiVariabileNumerica(QStringLiteral("F_Statistiche_AbilitaAnno2")), 0);
}

TEST_F(FinestraStatistiche, TheYearButtonsChangeAndRememberTheYearOfTheirRowOnly)
{
    ricorda({"2024"});
    F_Statistiche &f = apri();
    // Row 3 has no remembered year, so it starts from 2025 of the fixed clock and goes to 2026.
    // The new year is stored even though the row is not ticked.
    f.Piu[3].click();
    EXPECT_EQ(f.Anno[3].text(), u"2026");
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_Statistiche_Anno3")), u"2026");
    EXPECT_EQ(f.RigheArt->cols(), 2); // the row is not ticked: the table does not show it
    // Three steps down from 2024 give 2021, and since row 1 is ticked the column heading follows
    // at once.
    for (int i = 0; i < 3; ++i)
        f.Meno[1].click();
    EXPECT_EQ(f.Anno[1].text(), u"2021");
    EXPECT_EQ(f.RigheArt->textMatrix(0, 1), u"2021");
}

TEST_F(FinestraStatistiche, AnotherChartTypeDrawsTheSameFiguresWithoutComputingThemAgain)
{
    archivio.prenotazione(giorno(3, 4, 2025), 80);
    ricorda({"2025"});
    F_Statistiche &f = apri();
    archivio.prenotazione(giorno(4, 4, 2025), 20); // not seen until the next refresh
    for (const char *tipo : {"Isogramma 3D", "Linee", "Linee 3D"}) {
        scegli(*f.TipoGrafico, QString::fromLatin1(tipo));
        ASSERT_EQ(f.Grafico->serie().size(), 1) << tipo;
        // Index 3 is April. The value stays at 80 through all the types; 100 would mean that the
        // bookings had been read again.
        EXPECT_EQ(f.Grafico->serie()[0].valori.value(3), 80) << tipo;
        // A single series shows that the previous drawing was replaced and not added to.
        EXPECT_EQ(f.Grafico->chart()->series().size(), 1) << tipo;
    }
    EXPECT_EQ(f.Grafico->tipo(), GraficoStatistiche::Linee3D);
    EXPECT_EQ(variabili().LeggiVariabileStringa(QStringLiteral("F_Statistiche_TipoGrafico")), u"Linee 3D");
    // Only the refresh button reads the archive again and finds 80 + 20 = 100.
    f.Aggiorna->click();
    EXPECT_EQ(f.Grafico->serie()[0].valori.value(3), 100);
}

TEST_F(FinestraStatistiche, TheTourOperatorBoxFiltersOnlyOnceOneIsChosen)
{
    archivio.tourOperator(QStringLiteral("Eden"));
    archivio.tourOperator(QStringLiteral("Alpitour"));
    archivio.prenotazione(giorno(3, 4, 2025), 80, QStringLiteral("Eden"));
    archivio.prenotazione(giorno(3, 4, 2025), 20);
    ricorda({"2025"});
    F_Statistiche &f = apri();
    // The list holds the two operators in alphabetical order; the prompt to select one is shown as
    // its text without being an entry.
    EXPECT_EQ(f.TourOperator->count(), 2);
    EXPECT_EQ(f.TourOperator->itemText(0), u"Alpitour");
    QTest::mouseClick(f.AbilitaTourOperator, Qt::LeftButton, {}, QPoint(6, f.AbilitaTourOperator->height() / 2));
    EXPECT_TRUE(f.TourOperator->isEnabled());
    // With the box ticked and no operator chosen yet, April shows zero and the title names no
    // operator.
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"0,00");
    EXPECT_EQ(f.TitoloGriglia->text(), u"INCASSI HOTEL");
    scegli(*f.TourOperator, QStringLiteral("Eden"));
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"80,00");
    EXPECT_EQ(f.TitoloGriglia->text(), u"INCASSI HOTEL (Tour Operator: Eden)");
    // Unticking drops the filter and the chosen name together: April is back to 80 + 20 = 100 and
    // the list shows its prompt.
    QTest::mouseClick(f.AbilitaTourOperator, Qt::LeftButton, {}, QPoint(6, f.AbilitaTourOperator->height() / 2));
    EXPECT_FALSE(f.TourOperator->isEnabled());
    EXPECT_EQ(f.TourOperator->currentText(), u"Seleziona Tour Operator");
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"100,00");
}

TEST_F(FinestraStatistiche, InMultiCompanyModeTheCompanyHandedOverIsChosenAndCEmptiesIt)
{
    // The mode and the company handed over are set before the window opens, because it chooses the
    // company while opening.
    multiAzienda = true;
    aziendaSelezionata = QStringLiteral("A1");
    archivio.azienda(QStringLiteral("A1"));
    archivio.azienda(QStringLiteral("B2"));
    // An inactive company, which must not be listed: the count expected below is 2.
    archivio.azienda(QStringLiteral("Z9"), false);
    archivio.prenotazione(giorno(3, 4, 2025), 80, QString(), QStringLiteral("A1"));
    archivio.prenotazione(giorno(3, 4, 2025), 20, QString(), QStringLiteral("B2"));
    ricorda({"2025"});
    F_Statistiche &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.CodiceAzienda->currentText(), u"A1");
    EXPECT_EQ(f.CodiceAzienda->count(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"80,00");
    scegli(*f.CodiceAzienda, QStringLiteral("B2"));
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"20,00");
    // An empty company means no filter, so the bookings of A1 and B2 add up to 100.
    f.CAzienda->click();
    EXPECT_EQ(f.CodiceAzienda->currentText(), u"");
    EXPECT_EQ(f.RigheArt->textMatrix(4, 1), u"100,00");
}

// The texts the chart's scene shows (titles, axis labels, the legend's names).
QStringList testiGrafico(GraficoStatistiche &grafico)
{
    QStringList testi;
    // The scene also keeps items that are not drawn, which are skipped. The two text classes of Qt
    // have no common text base, so each needs its own cast; items of other kinds are ignored.
    for (QGraphicsItem *elemento : grafico.scene()->items()) {
        if (!elemento->isVisible())
            continue;
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(elemento))
            testi << t->toPlainText();
        else if (auto *s = dynamic_cast<QGraphicsSimpleTextItem *>(elemento))
            testi << s->text();
    }
    return testi;
}

TEST_F(FinestraStatistiche, AfterThreeRefreshesOfOtherFiguresTheChartShowsAndPrintsOnlyItsOwnAxes)
{
    // Prints have to go to the PDF printer, because the test reads the text of the file it writes.
    archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
    // The amount is large on purpose: takings of 1234.5 give the first value axis a scale in the
    // thousands, which would stand out beside the counts of 1 and 2 that follow.
    const std::int32_t p = archivio.prenotazione(giorno(3, 1, 2025), 1234.5);
    archivio.ospite(p, 1, giorno(10, 1, 2025), giorno(12, 1, 2025));
    ricorda({"2025"});
    F_Statistiche &f = apri();
    f.activateWindow();
    QCoreApplication::processEvents();
    // Each choice redraws the chart, so an axis not removed would pile up three times; the last
    // figure, bookings received, is the one examined below.
    for (const char *figura : {S::Arrivi, S::Presenze, S::PrenotazioniRicevute}) {
        vm::test::scegli(f.TipoStatistiche, QString::fromLatin1(figura), vm::test::Con::Mouse);
        QCoreApplication::processEvents();
    }
    fotografa(f, "F_Statistiche_assi_dopo_tre_aggiornamenti.png");
    ASSERT_EQ(f.Grafico->serie().size(), 1);
    EXPECT_EQ(f.Grafico->serie()[0].valori.value(0), 1);
    // One axis for the months and one for the values.
    EXPECT_EQ(f.Grafico->chart()->axes().size(), 2);
    const QStringList testi = testiGrafico(*f.Grafico);
    // A month axis left from an earlier drawing would make its labels appear twice or more.
    for (const char *mese : {"Gen.", "Giu.", "Dic."})
        EXPECT_EQ(testi.count(QString::fromLatin1(mese)), 1) << mese << ": " << testi.join(u' ').toStdString();
    // The value axis of one booking: no label of the takings' scale is left.
    for (const QString &t : testi) {
        bool numero = false;
        const double v = t.toDouble(&numero);
        // The legend shows the year, which would also read as a number, so "2025" is set aside;
        // texts that are not numbers leave numero false.
        if (numero && t != u"2025") {
            EXPECT_LE(v, 2) << testi.join(u' ').toStdString();
        }
    }

    // The printed chart carries the same axes.
    f.Picture1_Click();
    // The message has to be announced before the click, since it appears while the click is being
    // handled. It names the file written, which pdfStampato then finds among the texts of the
    // dialogs.
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString stampato = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_EQ(stampato.count(QStringLiteral("Gen.")), 1) << stampato.toStdString();
    EXPECT_FALSE(stampato.contains(QStringLiteral("1000"))) << stampato.toStdString();
}

// The value axis's labels as the chart shows them, from the bottom up: the texts left of the plot.
QStringList etichetteAsse(GraficoStatistiche &grafico)
{
    // Pending layouts are completed first, otherwise the plot area and the label positions could
    // still be those of the previous drawing.
    QCoreApplication::processEvents();
    // The plot area is given in the chart's coordinates, the labels in those of the scene; both
    // have to be in the same system to be compared.
    const QRectF area = grafico.chart()->mapRectToScene(grafico.chart()->plotArea());
    QList<QPair<double, QString>> etichette;
    // A label belongs to the value axis if its right edge does not pass the left edge of the plot,
    // with one unit of tolerance.
    for (QGraphicsItem *elemento : grafico.scene()->items())
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(elemento); t && t->isVisible() && !t->toPlainText().isEmpty()
                                                                    && t->sceneBoundingRect().right() <= area.left() + 1)
            etichette.append({-t->sceneBoundingRect().center().y(), t->toPlainText()});
    // In the scene y grows downwards, so the centres were stored negated: the ascending sort then
    // gives the lowest label first.
    std::sort(etichette.begin(), etichette.end());
    QStringList testi;
    for (const auto &e : etichette)
        testi << e.second;
    return testi;
}

TEST_F(FinestraStatistiche, TheValueAxisShowsEachTickOnceWithItsOwnValueOnScreenAndPrinted)
{
    archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
    // An amount of 1.5 gives ticks by halves up to 2, shown with a decimal comma.
    archivio.prenotazione(giorno(3, 1, 2025), 1.5);
    ricorda({"2025"});
    F_Statistiche &f = apri();
    f.activateWindow();
    QCoreApplication::processEvents();
    // Takings of 1,50: Italian numbers, in halves.
    EXPECT_EQ(etichetteAsse(*f.Grafico), (QStringList{"0,0", "0,5", "1,0", "1,5", "2,0"}));

    // A count of one booking: whole ticks, each once (never 0, 1, 1, 2).
    vm::test::scegli(f.TipoStatistiche, QString::fromLatin1(S::PrenotazioniRicevute), vm::test::Con::Mouse);
    QCoreApplication::processEvents();
    ASSERT_EQ(f.Grafico->serie()[0].valori.value(0), 1);
    // Values are compared in order from the bottom, so a repeated, missing or misplaced tick fails
    // as much as a wrong one.
    EXPECT_EQ(etichetteAsse(*f.Grafico), (QStringList{"0", "1", "2"}));
    fotografa(f, "F_Statistiche_asse_di_un_conteggio.png");

    // The printed chart carries the same ticks.
    f.Picture1_Click();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QStringList righe = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts())).split(u'\n', Qt::SkipEmptyParts);
    // Whole lines of the printed text are counted, not occurrences: "2" must stand on a line by
    // itself, so the 2 inside "2025" is not taken for a tick.
    for (const char *tacca : {"0", "1", "2"})
        EXPECT_EQ(righe.count(QString::fromLatin1(tacca)), 1) << tacca << ": " << righe.join(u'|').toStdString();
}

TEST_F(FinestraStatistiche, ATotalTooWideForItsFieldIsPrintedAsHashesNotCut)
{
    archivio.stato.stampanti.StampantePdf = reports::Printers::pdfPrinterName();
    archivio.prenotazione(giorno(3, 1, 2025), 1234567890.12);
    ricorda({"2025"});
    F_Statistiche &f = apri();
    // On the screen the table shows the amount in full; only the print is limited by the width.
    ASSERT_EQ(f.RigheArt->textMatrix(1, 1), u"1.234.567.890,12");
    QTabBar *schede = f.SSTab1->tabBar();
    // Goes to the table by a click on its tab, so that the button prints the table instead of the
    // chart.
    QTest::mouseClick(schede, Qt::LeftButton, {}, schede->tabRect(1).center());
    ASSERT_EQ(f.Stampa->text(), u"Stampa Tabella");
    const QStringList righe = StampaStatistiche::righeTabella(vm::core::Clock::today(), f.Tipo->currentText(),
                                                              f.TipoStatistiche->currentText(), f.TitoloGriglia->text(), *f.RigheArt);
    // January is at position 7, so December is at 18, the rule at 19 and the totals at 20.
    ASSERT_EQ(righe.size(), 22);
    // The field is filled with 15 hashes, its full width. The total is hashed too, since the
    // single booking makes it equal to January.
    EXPECT_EQ(righe.at(7), QStringLiteral("Gennaio      |###############|"));
    EXPECT_EQ(righe.at(8), QStringLiteral("Febbraio     |           0,00|"));
    EXPECT_EQ(righe.at(20), QStringLiteral("Totali       |###############|"));
    f.Picture1_Click();
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Stampa->click();
    const QString stampato = vm::test::pdfText(vm::test::pdfStampato(dialogs.texts()));
    EXPECT_TRUE(stampato.contains(QStringLiteral("###############"))) << stampato.toStdString();
    // The last 15 characters of the amount are what would remain if it were cut on the left to fit
    // the field: a plausible but wrong number.
    EXPECT_FALSE(stampato.contains(QStringLiteral(".234.567.890,12"))) << stampato.toStdString();
}

TEST_F(FinestraStatistiche, TheWindowWithItsTableAndChart)
{
    // The fixed seed gives the same figures on every run, so the pictures can be compared with
    // each other.
    QRandomGenerator caso(31);
    for (int anno : {2023, 2024, 2025})
        for (int m = 1; m <= 12; ++m)
            for (int i = int(caso.bounded(2, 6)); i > 0; --i)
                archivio.prenotazione(giorno(int(caso.bounded(1, 28)), m, anno), double(caso.bounded(20000, 300000)) / 100);
    ricorda({"2025", "2024", "2023"});
    F_Statistiche &f = apri();
    fotografa(f, "F_Statistiche_grafico.png");
    scegli(*f.TipoGrafico, QStringLiteral("Isogramma 3D"));
    fotografa(f, "F_Statistiche_grafico_3d.png");
    scegli(*f.TipoGrafico, QStringLiteral("Linee 3D"));
    fotografa(f, "F_Statistiche_linee_3d.png");
    f.SSTab1->setCurrentIndex(1);
    fotografa(f, "F_Statistiche_tabella.png");
    // The month column and the three years. Apart from this check, the test serves to produce the
    // pictures.
    EXPECT_EQ(f.RigheArt->cols(), 4);
}

} // namespace
} // namespace vm::statistics::test
