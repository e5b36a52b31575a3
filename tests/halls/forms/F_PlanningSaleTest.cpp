/*
 * Checks the hall planning, a grid with a column for each day and a row for each interval, painted
 * where the chosen hall is booked. Bookings are stored before the window opens; the tests then
 * work through the dates, the hall box and clicks on the grid, and look at cell colours, the
 * booking's details and the hall remembered in the stored variables. The clock stands at 10 March
 * 2025 and the grid opens on that day, so at first a March day is in the column of its number less
 * 9.
 */
#include "halls/forms/F_PlanningSale.h"

#include "HallsFormsTestSupport.h"
#include "halls/PlanningSaleRighe.h"

#include "core/FixedClock.h"
#include "shared/Variabili.h"
#include "ui/Colours.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::halls;

namespace {

using D = test::PrenotazioniSaleDiProva;
using P = PlanningSale;

constexpr int Azzurro = 0xE0C080;

class PlanningSaleForm : public test::HallsFormsTest
{
protected:
    // 24 intervals of one hour cover the day from midnight to midnight; with two heading rows on
    // top, the interval starting at hour h stands in row h + 2.
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        archivio.stato.configurazione.NumeroIntervalliSale = 24;
        archivio.stato.configurazione.DurataIntervalloSale = vm::DateTime::fromTime(1, 0);
        dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), Azzurro);
        dati.sala(QStringLiteral("SALA2"), QStringLiteral("Sala piccola"), 0x40C040);
    }

    F_PlanningSale &open()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("F_PlanningSale")));
        auto *f = forms.find<F_PlanningSale>();
        EXPECT_TRUE(f);
        // Focus moves only in the active window, and the hall is remembered when its box loses
        // focus.
        f->activateWindow();
        QApplication::setActiveWindow(f);
        return *f;
    }

    // The entry chosen in the hall-type list, as the operator opens it and picks.
    static void scegli(QComboBox &combo, const QString &voce)
    {
        combo.setFocus();
        combo.showPopup();
        QAbstractItemView *lista = combo.view();
        const int riga = combo.findText(voce);
        ASSERT_GE(riga, 0) << voce.toStdString();
        // Return in the open popup makes Qt send activated() as for a real choice, which
        // setCurrentIndex() on the box does not.
        lista->setCurrentIndex(combo.model()->index(riga, 0));
        QTest::keyClick(lista, Qt::Key_Return);
    }

    // The hour rows that hold the colour in a day's column.
    static QStringList dipinte(const F_PlanningSale &f, int col, int colore)
    {
        QStringList out;
        for (int r = 2; r < f.Griglia->rows(); ++r)
            if (f.Griglia->cellBackColor(r, col) == colore)
                out << f.Griglia->textMatrix(r, 0);
        return out;
    }

    // A click on a slot of a day, the rows scrolled to show it first.
    static void clickOra(F_PlanningSale &f, int row, int col)
    {
        // Four rows are left above the clicked one: row 25 puts row 21 on top. The limit of 2 is
        // the first row under the headings.
        f.Griglia->setTopRow(std::max(2, row - 4));
        click(*f.Griglia, row, col);
    }

    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 10, 9, 0)};
    D prenotazioni{archivio};
};

TEST_F(PlanningSaleForm, OpensOnTodayForSixtyThreeDaysAndPaintsTheRememberedHall)
{
    vm::shared::Variabili(archivio.stato, errori).ScriviVariabileStringa(QStringLiteral("F_PlanningSale_CodiceTipologia"),
                                                                        QStringLiteral("SALA1"));
    const std::int32_t p = prenotazioni.prenotazione(4, "01/03/2025", QStringLiteral("Rossi Srl"), QStringLiteral("Buffet"));
    // 08.30 to 09.15 touches two intervals and paints both whole. The next row ends at midnight,
    // taken as the end of the day, so it reaches the last interval on each of its two days. The
    // row of SALA2 at 12.00 must not show while SALA1 is chosen.
    prenotazioni.sala(p, QStringLiteral("SALA1"), "12/03/2025", "12/03/2025", D::ora(8, 30), D::ora(9, 15));
    prenotazioni.sala(p, QStringLiteral("SALA1"), "12/03/2025", "13/03/2025", D::ora(22), D::ora(0));
    prenotazioni.sala(p, QStringLiteral("SALA2"), "12/03/2025", "12/03/2025", D::ora(12), D::ora(14));

    F_PlanningSale &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Planning Sale"));
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("10/04/2025"));
    // The hours take column 0 and the days 1 to 63, from 10 March to 11 May, further than the end
    // date in the box.
    EXPECT_EQ(f.Griglia->cols(), 64);
    EXPECT_EQ(f.Griglia->rows(), 26);
    EXPECT_EQ(f.Griglia->textMatrix(1, 1), QStringLiteral("10"));
    EXPECT_EQ(f.Griglia->textMatrix(1, 63), QStringLiteral("11")); // 11 May
    EXPECT_EQ(f.Griglia->textMatrix(2, 0), QStringLiteral("00.00 - 01.00"));
    EXPECT_EQ(f.Griglia->textMatrix(25, 0), QStringLiteral("23.00 - 00.00"));
    EXPECT_EQ(f.CodiceTipologia->currentText(), QStringLiteral("SALA1"));
    EXPECT_EQ(f.CodiceTipologia->palette().color(QPalette::Base), vm::ui::Colours::toQColor(Azzurro));

    // 12 March is column 3: the first row in red, the next (over two days) in dark red.
    EXPECT_EQ(dipinte(f, 3, P::Occupato), (QStringList{"08.00 - 09.00", "09.00 - 10.00"}));
    EXPECT_EQ(dipinte(f, 3, P::OccupatoScuro), (QStringList{"22.00 - 23.00", "23.00 - 00.00"}));
    EXPECT_EQ(dipinte(f, 4, P::OccupatoScuro), (QStringList{"22.00 - 23.00", "23.00 - 00.00"}));
    EXPECT_EQ(dipinte(f, 5, P::Libero).size(), 24);
    screenshot(f, QStringLiteral("F_PlanningSale.png"));

    // A painted slot shows its booking; a free one empties the panel.
    clickOra(f, 11, 3);
    // Row 11 is 09.00 - 10.00, only partly taken, yet it finds the booking; the panel gives the
    // booked times and not the interval's.
    EXPECT_EQ(f.Nro->text(), QStringLiteral("4"));
    EXPECT_EQ(f.Del->text(), QStringLiteral("01/03/2025"));
    EXPECT_EQ(f.RagSociale->text(), QStringLiteral("Rossi Srl"));
    EXPECT_EQ(f.Note->toPlainText(), QStringLiteral("Buffet"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("12/03/2025"));
    EXPECT_EQ(f.DaOra->text(), QStringLiteral("08.30"));
    EXPECT_EQ(f.AOra->text(), QStringLiteral("09.15"));
    EXPECT_EQ(f.IndicePrenotazioneSelezionata->text(), QString::number(p));
    clickOra(f, 25, 4);
    EXPECT_EQ(f.Al->text(), QStringLiteral("13/03/2025"));
    EXPECT_EQ(f.AOra->text(), QStringLiteral("00.00"));
    // Row 15 is 13.00 - 14.00 on 12 March, when the same booking has SALA2: for the hall on view
    // it is free.
    clickOra(f, 15, 3);
    EXPECT_TRUE(f.Nro->text().isEmpty());
    EXPECT_TRUE(f.IndiceMovimentoPrenotazioneSelezionata->text().isEmpty());
    EXPECT_TRUE(f.Note->toPlainText().isEmpty());
}

TEST_F(PlanningSaleForm, TheHallIsChosenFromTheListAndRememberedOnLeaving)
{
    const std::int32_t p = prenotazioni.prenotazione(5, "01/03/2025", QStringLiteral("Bianchi"));
    prenotazioni.sala(p, QStringLiteral("SALA2"), "11/03/2025", "11/03/2025", D::ora(12), D::ora(14));
    F_PlanningSale &f = open();
    EXPECT_TRUE(f.CodiceTipologia->currentText().isEmpty());
    EXPECT_EQ(dipinte(f, 2, P::Occupato), QStringList());

    scegli(*f.CodiceTipologia, QStringLiteral("SALA2"));
    EXPECT_EQ(f.CodiceTipologia->count(), 2);
    EXPECT_EQ(dipinte(f, 2, P::Occupato), (QStringList{"12.00 - 13.00", "13.00 - 14.00"}));
    QTest::keyClicks(f.CodiceTipologia, QStringLiteral("X")); // typing does nothing
    EXPECT_EQ(f.CodiceTipologia->currentText(), QStringLiteral("SALA2"));
    // Moving the focus to a button makes the box lose it, and that is when the choice is stored.
    f.Command1->setFocus();
    vm::shared::Variabili variabili(archivio.stato, errori);
    EXPECT_EQ(variabili.LeggiVariabileStringa(QStringLiteral("F_PlanningSale_CodiceTipologia")), QStringLiteral("SALA2"));

    // Backspace empties the box and its colour; the grid stays as drawn.
    f.CodiceTipologia->setFocus();
    QTest::keyClick(f.CodiceTipologia, Qt::Key_Backspace);
    EXPECT_TRUE(f.CodiceTipologia->currentText().isEmpty());
    EXPECT_EQ(f.CodiceTipologia->palette().color(QPalette::Base), vm::ui::Colours::toQColor(vm::ui::Colours::WindowBackground));
    EXPECT_EQ(dipinte(f, 2, P::Occupato).size(), 2);
    f.Command1->setFocus();
    // The emptied box is stored too, in place of the old hall.
    EXPECT_TRUE(variabili.LeggiVariabileStringa(QStringLiteral("F_PlanningSale_CodiceTipologia")).isEmpty());
}

TEST_F(PlanningSaleForm, WeekButtonsMoveTheThirtyOneDays)
{
    F_PlanningSale &f = open();
    f.DataFine->setText(QStringLiteral("12/03/2025")); // two days: five columns at the next build
    // The week button sets the end to 31 days after the new start, so the shortened range does not
    // survive and the grid keeps its 64 columns.
    f.Command1->click();
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("17/03/2025"));
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("17/04/2025"));
    EXPECT_EQ(f.Griglia->cols(), 64);
    // From 17 March back twice by seven days: 10, then 3 March.
    f.Command2->click();
    f.Command2->click();
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("03/03/2025"));
    EXPECT_EQ(f.Griglia->textMatrix(1, 1), QStringLiteral("3"));

    // A start that is no date is refused at the next build; the view stays where it was.
    f.DataInizio->setText(QStringLiteral("31/02/2025"));
    // Choosing a hall is what triggers that build, so the message has to be announced before it.
    dialogs.expectMessage(QStringLiteral("LA DATA NON E' CORRETTA"));
    scegli(*f.CodiceTipologia, QStringLiteral("SALA1"));
    EXPECT_EQ(f.inizio(), vm::DateTime::fromDate(2025, 3, 3));
    f.Fine->click();
    EXPECT_FALSE(forms.isLoaded<F_PlanningSale>());
}

} // namespace
