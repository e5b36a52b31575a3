/*
 * Checks how the occupancy chart is laid out: the period and its headings, the colours of days and
 * stays, the week buttons, and the view of a single floor. Stays and rooms go into the archive
 * before apri() opens the chart, and the grid is then read cell by cell. The first two rows and
 * columns are headings, each later row is a room, and each day takes two columns, so a period of n
 * days has 2 + 2n columns. The last date of a period is not drawn. A parameterized suite at the
 * end types floor numbers and expects either that floor's rooms or a refusal that changes nothing.
 */
#include "planning/forms/PlanningChartFormTest.h"

#include "support/CaseNames.h"

#include "shared/Variabili.h"
#include "ui/UpDown.h"

#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace vm::planning::test {

TEST_F(PlanningChartFormTest, OpensOnTodayForSixtyDaysWithTheWeeklyPattern)
{
    F_GraficoPresenze &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Grafico Presenze"));
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("10/06/2024"));
    // Sixty days after 10/06 is 09/08. That day itself has no columns, so 2 + 2 x 60 = 122.
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("09/08/2024"));
    EXPECT_EQ(f.NumeroGiorni(), 60);
    ASSERT_EQ(f.Griglia->cols(), 122);
    // Two heading rows and the three rooms of the fixture.
    ASSERT_EQ(f.Griglia->rows(), 5);
    const int r = riga(f, QStringLiteral("14"));
    // Columns 2 to 11 are Monday 10 to Friday 14 June, all plain white.
    for (int c = 2; c <= 11; ++c)
        EXPECT_EQ(f.Griglia->cellBackColor(r, c), 16777215) << c;
    // Saturday 15 and Sunday 16 June each have their own colour, on both halves of the day.
    EXPECT_EQ(colori(f, r, 12, 15), (QList<int>{16699341, 16699341, 16691115, 16691115}));
    // After the first weekend the pattern changes: Tuesday 18 June, here, and Thursday 20 June,
    // below, are tinted, while the same weekdays of the first week were white.
    EXPECT_EQ(colori(f, r, 18, 19), (QList<int>{15658734, 15658734}));
    EXPECT_EQ(colori(f, r, 22, 23), (QList<int>{15658734, 15658734}));
    // The room's cell takes the colour that the fixture gave to its room type.
    EXPECT_EQ(f.Griglia->cellBackColor(r, 1), 0x00C0FF);
    EXPECT_EQ(f.Griglia->textMatrix(r, 0), QStringLiteral("1"));
    EXPECT_EQ(f.Griglia->textMatrix(1, 0), QStringLiteral("P."));
    EXPECT_EQ(f.Griglia->cellBackColor(0, 0), 14737632);
    EXPECT_EQ(f.Griglia->colWidth(1), 800);
    EXPECT_EQ(f.Griglia->colWidth(2), 300);
    vm::test::TestPictures::save(f.grab(), QStringLiteral("planning_chart_empty.png"));
}

TEST_F(PlanningChartFormTest, HeadingsOfAPeriodFromTheFifteenthOfMarch)
{
    F_GraficoPresenze &f = apri();
    periodo(f, "15/03/2024", "14/05/2024");
    QString mese;
    // From 15 to 31 March there are 17 days, so March fills columns 2 to 35 and April starts at
    // column 36. March is shaded but carries no name here.
    for (int c = 2; c < 36; ++c) {
        mese += f.Griglia->textMatrix(0, c);
        EXPECT_EQ(f.Griglia->cellBackColor(0, c), 8421504);
        EXPECT_EQ(f.Griglia->cellBackColor(1, c), 8421504);
    }
    EXPECT_EQ(mese, QString());
    QString aprile;
    // The month's name is spread one letter to a day, on the morning columns: six letters in
    // columns 36 to 46.
    for (int c = 36; c < 48; c += 2)
        aprile += f.Griglia->textMatrix(0, c);
    EXPECT_EQ(aprile, QStringLiteral("Aprile"));
    EXPECT_EQ(f.Griglia->cellBackColor(0, 36), 12632256);
    // The day number is split too, with one digit on each half.
    EXPECT_EQ(f.Griglia->textMatrix(1, 2) + f.Griglia->textMatrix(1, 3), QStringLiteral("15"));
}

TEST_F(PlanningChartFormTest, BarsRunFromTheArrivalsAfternoonToTheDeparturesMorning)
{
    archivio.soggiorno(1, {"12"}, giorno(10, 6, 2024), giorno(13, 6, 2024));
    archivio.soggiorno(2, {"12"}, giorno(13, 6, 2024), giorno(15, 6, 2024));
    // A closed stay is stored like the others but must not be painted in the colour of a stay.
    archivio.soggiorno(3, {"14"}, giorno(11, 6, 2024), giorno(14, 6, 2024), 1); // closed
    const std::int32_t lunga = archivio.soggiorno(4, {"15"}, giorno(1, 6, 2024), giorno(30, 9, 2024));
    archivio.ospiteArrivato(lunga, QStringLiteral("15"), QStringLiteral("Rossi"));
    F_GraficoPresenze &f = apri();
    const int r12 = riga(f, QStringLiteral("12")), r14 = riga(f, QStringLiteral("14")), r15 = riga(f, QStringLiteral("15"));
    EXPECT_EQ(f.Griglia->cellBackColor(r12, 2), 16777215);
    // From 10/06 to 13/06 the bar runs from column 3 to column 8, the morning of departure.
    EXPECT_EQ(colori(f, r12, 3, 8), QList<int>(6, 255));
    // The next stay starts on the afternoon of the same 13/06 and takes a second colour, so that
    // two touching bars can be told apart. It ends at column 12, the morning of 15/06.
    EXPECT_EQ(colori(f, r12, 9, 12), QList<int>(4, 174));
    EXPECT_EQ(f.Griglia->cellBackColor(r12, 13), 16699341);
    for (int c = 2; c < f.Griglia->cols(); ++c)
        ASSERT_NE(f.Griglia->cellBackColor(r14, c), 255) << c;
    // Before and beyond the period: cut at both ends, "A" on every cell of the stay.
    EXPECT_EQ(colori(f, r15, 2, f.Griglia->cols() - 1), QList<int>(120, 255));
    EXPECT_EQ(f.Griglia->textMatrix(r15, 2), QStringLiteral("A"));
    EXPECT_EQ(f.Griglia->textMatrix(r15, 121), QStringLiteral("A"));
    EXPECT_EQ(f.Griglia->textMatrix(r12, 3), QString());
    vm::test::TestPictures::save(f.grab(), QStringLiteral("planning_chart_bars.png"));
}

// A week button shifts the first day by seven and always sets the end sixty days later, whatever
// length was shown before.
TEST_F(PlanningChartFormTest, WeekButtonsMoveTheStartAndResetTheLength)
{
    F_GraficoPresenze &f = apri();
    periodo(f, "01/03/2024", "11/03/2024");
    // From 1 to 11 March there are ten days: 2 + 2 x 10 = 22 columns.
    EXPECT_EQ(f.Griglia->cols(), 22);
    f.Command1->click();
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("08/03/2024"));
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("07/05/2024"));
    EXPECT_EQ(f.Griglia->cols(), 122);
    f.Command2->click();
    EXPECT_EQ(f.DataInizio->text(), QStringLiteral("01/03/2024"));
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("30/04/2024"));
    // Without a first day there is no week to move by.
    f.DataInizio->clear();
    f.Command1->click();
    EXPECT_EQ(f.DataInizio->text(), QString());
    EXPECT_EQ(f.DataFine->text(), QStringLiteral("30/04/2024"));
}

// A period that ends before it starts, or a date that cannot be read, gets a message and leaves
// the grid alone. Equal dates are no error: they leave just the two heading columns.
TEST_F(PlanningChartFormTest, AWrongPeriodLeavesTheChartAsItWas)
{
    F_GraficoPresenze &f = apri();
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::FineprimaInizio));
    periodo(f, "10/06/2024", "01/06/2024");
    EXPECT_EQ(f.Griglia->cols(), 122);
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::DataNonCorretta));
    periodo(f, "10/06/2024", "xx");
    EXPECT_EQ(f.Griglia->cols(), 122);
    periodo(f, "10/06/2024", "10/06/2024"); // accepted: no day columns
    EXPECT_EQ(f.Griglia->cols(), 2);
}

TEST_F(PlanningChartFormTest, FloorViewAndAFloorWithoutRooms)
{
    archivio.camera(QStringLiteral("9"), 1, 9, 1, QStringLiteral("DBL"));
    archivio.camera(QStringLiteral("1A"), 0, 1, 1, QStringLiteral("DBL"));
    F_GraficoPresenze &f = apri();
    QStringList camere;
    for (int r = 2; r < f.Griglia->rows(); ++r)
        camere << f.Griglia->textMatrix(r, 1);
    // Rooms are ordered by floor and then by number, not as text, which would put 12 before 9.
    EXPECT_EQ(camere, (QStringList{"1A", "9", "12", "14", "15"}));
    EXPECT_FALSE(f.NroPiano->isEnabled());
    f.PerPiano->click();
    EXPECT_TRUE(f.NroPiano->isEnabled());
    EXPECT_EQ(f.Griglia->rows(), 3); // floor 0: 1A
    f.UpDown1_UpClick();
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Griglia->rows(), 6);
    f.UpDown1_UpClick(); // no floor above: nothing changes
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("1"));
    f.NroPiano->setText(QStringLiteral("7"));
    dialogs.expectMessage(QString::fromLatin1(F_GraficoPresenze::StrutturaVuota));
    f.Aggiorna->click();
    // The refusal keeps the rows already drawn, while the room count becomes zero.
    EXPECT_EQ(f.Griglia->rows(), 6);
    EXPECT_EQ(f.NumeroCamere(), 0);
    // The view and the floor are remembered for the next opening.
    f.NroPiano->setText(QStringLiteral("1"));
    f.UpDown1_DownClick();
    f.Fine->click();
    settle();
    // The chart is fetched again after closing, and f is not used any more.
    F_GraficoPresenze &g = apri();
    EXPECT_TRUE(g.PerPiano->isChecked());
    EXPECT_EQ(g.NroPiano->text(), QStringLiteral("0"));
    EXPECT_EQ(g.Griglia->rows(), 3);
}

// A floor typed in the one-floor view, then "Aggiorna": the rooms shown, or the refusal.
struct PianoDigitato {
    const char *testo;
    QStringList camere;  // the rooms of the chart after it
    const char *rifiuto; // the message, when refused
};

// The fixture is a plain test class, so the parameter comes from a second base.
class PianoTest : public PlanningChartFormTest, public ::testing::WithParamInterface<PianoDigitato>
{
};

TEST_P(PianoTest, TheFloorIsReadAsAWholeNumberOrRefused)
{
    archivio.camera(QStringLiteral("1A"), 0, 1, 1, QStringLiteral("DBL"));
    archivio.camera(QStringLiteral("S1"), -1, 1, 1, QStringLiteral("DBL"));
    // With a room on floor 100000, reading "1e5" as a number in scientific notation would show P1
    // instead of the refusal.
    archivio.camera(QStringLiteral("P1"), 100000, 1, 1, QStringLiteral("DBL"));
    F_GraficoPresenze &f = apri();
    // The click is aimed near the left edge, where the radio button has its indicator.
    QTest::mouseClick(f.PerPiano, Qt::LeftButton, {}, QPoint(6, f.PerPiano->height() / 2));
    ASSERT_TRUE(f.PerPiano->isChecked());
    const auto camere = [&f] {
        QStringList elenco;
        for (int r = 2; r < f.Griglia->rows(); ++r)
            elenco << f.Griglia->textMatrix(r, 1);
        return elenco;
    };
    // Typing replaces the selected text; for an empty text nothing would be typed, so the
    // selection has to be deleted with a key.
    const auto digita = [&f](const QString &testo) {
        QTest::mouseClick(f.NroPiano, Qt::LeftButton);
        QTest::keyClick(f.NroPiano, Qt::Key_A, Qt::ControlModifier);
        if (testo.isEmpty())
            QTest::keyClick(f.NroPiano, Qt::Key_Backspace);
        else
            QTest::keyClicks(f.NroPiano, testo);
    };
    // Floor 1 is drawn first, so a refusal has a known list of rooms and a remembered floor to
    // leave untouched.
    digita(QStringLiteral("1"));
    QTest::mouseClick(f.Aggiorna, Qt::LeftButton);
    ASSERT_EQ(camere(), (QStringList{"12", "14", "15"}));
    const double ricordato = shared::Variabili(archivio.stato, errori).LeggiVariabileNumerica(QStringLiteral("F_GraficoPresenze_NroPiano"));

    const PianoDigitato &caso = GetParam();
    if (caso.rifiuto)
        dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(ui::Icon::Critical);
    digita(QString::fromUtf8(caso.testo));
    QTest::mouseClick(f.Aggiorna, Qt::LeftButton);
    EXPECT_EQ(camere(), caso.camere);
    if (!caso.rifiuto)
        return;
    // The focus returns to the field although the click was on the button, so the text can be
    // corrected at once.
    EXPECT_TRUE(f.NroPiano->hasFocus());
    // The arrows start from no floor either: the same refusal, nothing remembered.
    dialogs.expectMessage(QString::fromUtf8(caso.rifiuto)).icon(ui::Icon::Critical);
    QTest::mouseClick(f.UpDown1->upButton(), Qt::LeftButton);
    EXPECT_EQ(f.NroPiano->text(), QString::fromUtf8(caso.testo));
    EXPECT_EQ(camere(), caso.camere);
    EXPECT_EQ(shared::Variabili(archivio.stato, errori).LeggiVariabileNumerica(QStringLiteral("F_GraficoPresenze_NroPiano")), ricordato);
}

// An empty text and one without a leading digit count as floor 0, while digits followed by letters
// are refused. 2147483648 is one above the largest int.
const PianoDigitato piani[] = {
    {"1e5", {"12", "14", "15"}, "Attenzione, «1e5» nel campo Piano non è un numero corretto"},
    {"-1", {"S1"}, nullptr},
    {"", {"1A"}, nullptr},
    {"abc", {"1A"}, nullptr},
    {"1.234,50", {"12", "14", "15"}, "Attenzione, «1.234,50» nel campo Piano non è ammesso: scrivere un numero intero da -2.147.483.648 a 2.147.483.647."},
    {"2147483648", {"12", "14", "15"}, "Attenzione, «2147483648» nel campo Piano non è ammesso"},
    {"12abc", {"12", "14", "15"}, "Attenzione, «12abc» nel campo Piano non è un numero corretto"},
};

// The index keeps the names distinct even when two texts reduce to the same one.
INSTANTIATE_TEST_SUITE_P(Testi, PianoTest, ::testing::ValuesIn(piani), [](const auto &caso) {
    return vm::test::caseName(caso.param.testo) + "_" + std::to_string(caso.index);
});

} // namespace vm::planning::test
