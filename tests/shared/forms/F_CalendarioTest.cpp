#include "shared/forms/F_Calendario.h"

#include "support/QtPrinters.h"

#include "core/FixedClock.h"
#include "ui/FormRegistry.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::shared;

namespace {

// The picker opened on Sunday 15 June 2025, 10:00.
class F_CalendarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        forms.setFactory<F_Calendario>([this] { return new F_Calendario(stato); });
        picker = &forms.load<F_Calendario>();
    }

    // The captions of the 42 buttons, "" for an empty cell.
    QStringList captions() const
    {
        QStringList all;
        for (int n = 1; n <= 42; ++n)
            all << picker->giorno[n].text();
        return all;
    }
    int buttonOf(int day) const { return int(captions().indexOf(QString::number(day))) + 1; }
    QColor colour(int n) const { return picker->giorno[n].palette().color(QPalette::Button); }
    QList<int> yellow() const
    {
        QList<int> cells;
        for (int n = 1; n <= 42; ++n)
            if (colour(n) == F_Calendario::coloreSelezionato())
                cells << n;
        return cells;
    }
    QString shown() const { return picker->Mese->currentText() + u' ' + picker->anno->currentText(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    vm::core::FixedClock clock{vm::DateTime::fromDateTime(2025, 6, 15, 10, 0)};
    StatoGlobale stato;
    vm::ui::FormRegistry forms;
    F_Calendario *picker = nullptr;
};

TEST_F(F_CalendarioTest, OpensOnTheCurrentMonthWithTodaySelected)
{
    EXPECT_EQ(picker->Datasel->text(), "15/06/2025");
    EXPECT_EQ(shown(), "Giugno 2025");
    EXPECT_EQ(picker->oggi->text(), "15");
    QStringList years;
    for (int i = 0; i < picker->anno->count(); ++i)
        years << picker->anno->itemText(i);
    EXPECT_EQ(years, QStringList({"2028", "2027", "2026", "2025", "2024"}));
    EXPECT_EQ(picker->Mese->count(), 12);
    EXPECT_EQ(picker->Mese->itemText(0), "Gennaio");

    // June 2025 begins on a Sunday: the 1st top right, the 30th in button 36.
    EXPECT_EQ(buttonOf(1), 7);
    EXPECT_EQ(buttonOf(30), 36);
    for (int n : {1, 2, 3, 4, 5, 6, 37, 42})
        EXPECT_EQ(picker->giorno[n].text(), "") << n;
    EXPECT_EQ(colour(7), QColor(255, 113, 113)); // a Sunday
    EXPECT_EQ(colour(8), QColor(176, 181, 223)); // a Monday
    EXPECT_EQ(colour(1), QColor(215, 215, 236)); // an empty weekday cell
    EXPECT_EQ(colour(42), QColor(254, 222, 231)); // an empty Sunday cell
    EXPECT_EQ(yellow(), QList<int>({21}));
    EXPECT_TRUE(picker->giorno[21].font().bold());
    EXPECT_FALSE(picker->giorno[22].font().bold());
}

TEST_F(F_CalendarioTest, MovesByMonthAcrossTheYear)
{
    for (int i = 0; i < 6; ++i)
        click(picker->succ);
    EXPECT_EQ(shown(), "Dicembre 2025");
    EXPECT_EQ(buttonOf(1), 8); // a Monday: the first row stays empty
    EXPECT_EQ(buttonOf(31), 38);
    click(picker->succ);
    EXPECT_EQ(shown(), "Gennaio 2026");
    click(picker->prec);
    EXPECT_EQ(shown(), "Dicembre 2025");
    for (int i = 0; i < 9; ++i)
        click(picker->prec);
    EXPECT_EQ(shown(), "Marzo 2025");
    EXPECT_EQ(buttonOf(1), 6);
    EXPECT_EQ(buttonOf(31), 36);
    EXPECT_TRUE(yellow().isEmpty()); // the selection lies in June
    EXPECT_EQ(picker->Datasel->text(), "15/06/2025");

    // Empty cells move too: the first row back, the last rows on.
    click(&picker->giorno[1]);
    EXPECT_EQ(shown(), "Febbraio 2025");
    click(&picker->giorno[40]);
    EXPECT_EQ(shown(), "Marzo 2025");
    EXPECT_EQ(picker->Datasel->text(), "15/06/2025");

    click(picker->oggi);
    EXPECT_EQ(shown(), "Giugno 2025");
    EXPECT_EQ(yellow(), QList<int>({21}));
}

TEST_F(F_CalendarioTest, ADayClickSelectsItAndTheSelectionFollowsItsMonth)
{
    for (int i = 0; i < 7; ++i)
        click(picker->succ);
    ASSERT_EQ(shown(), "Gennaio 2026");
    click(&picker->giorno[buttonOf(31)]);
    EXPECT_EQ(picker->Datasel->text(), "31/01/2026");
    EXPECT_EQ(yellow(), QList<int>({buttonOf(31)}));
    click(picker->succ);
    EXPECT_EQ(shown(), "Febbraio 2026");
    EXPECT_EQ(buttonOf(1), 7);
    EXPECT_EQ(buttonOf(28), 34);
    EXPECT_TRUE(yellow().isEmpty());
    click(picker->prec);
    EXPECT_EQ(yellow(), QList<int>({buttonOf(31)}));

    click(picker->Command1);
    EXPECT_EQ(stato.consegne.DataSelezionata, "31/01/2026");
    EXPECT_FALSE(forms.isLoaded<F_Calendario>());
}

TEST_F(F_CalendarioTest, AYearTypedIsReadAsTheNumberTypedOrLeavesTheGridBlank)
{
    // Typed with the keys and chosen: a whole number of a date's years draws its month (an empty
    // box takes the current year); any other text draws nothing, never the month of another year.
    const struct {
        const char *anno;
        bool disegnato;
    } casi[] = {{"2026", true}, {"2.026", true}, {"1e3", false},   {"1.234,50", false}, {"-1", false},
                {"", true},     {"abc", false},  {"12.5", false}, {"2147483648", false}};
    for (const auto &c : casi) {
        picker->anno->setFocus();
        picker->anno->lineEdit()->selectAll();
        QTest::keyClick(picker->anno->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(picker->anno->lineEdit(), QString::fromUtf8(c.anno));
        picker->anno_Click();
        EXPECT_EQ(!captions().join(QString()).isEmpty(), c.disegnato) << c.anno;
    }
}

TEST_F(F_CalendarioTest, ANameThatIsNoMonthLeavesTheGridBlank)
{
    picker->Mese->setEditText(QStringLiteral("Giugnoo"));
    picker->Mese_Click();
    EXPECT_EQ(captions().join(QString()), "");
    click(picker->succ); // nothing to move from
    EXPECT_EQ(picker->Mese->currentText(), "Giugnoo");
}

TEST_F(F_CalendarioTest, AnswersThroughDataSelezionata)
{
    stato.consegne.DataSelezionata = QStringLiteral("01/01/2000");
    // Shown modally, as the callers do; the operator confirms without choosing a day.
    forms.unload<F_Calendario>();
    QTimer::singleShot(50, &forms, [&] { click(forms.find<F_Calendario>()->Command1); });
    forms.showModal<F_Calendario>();
    EXPECT_EQ(stato.consegne.DataSelezionata, "15/06/2025");

    QTimer::singleShot(50, &forms, [&] { click(forms.find<F_Calendario>()->Command2); });
    forms.showModal<F_Calendario>();
    EXPECT_EQ(stato.consegne.DataSelezionata, "");

    stato.consegne.DataSelezionata = QStringLiteral("01/01/2000");
    QTimer::singleShot(50, &forms, [&] { forms.find<F_Calendario>()->close(); }); // the close box
    forms.showModal<F_Calendario>();
    EXPECT_EQ(stato.consegne.DataSelezionata, "");
    EXPECT_FALSE(forms.isLoaded<F_Calendario>());
}

TEST_F(F_CalendarioTest, TheTitleShowsAClock)
{
    forms.show<F_Calendario>();
    // The first tick comes at once; a loaded machine may take a while to deliver it.
    QElapsedTimer waited;
    waited.start();
    while (picker->windowTitle().isEmpty() && waited.elapsed() < 5000)
        QTest::qWait(10);
    EXPECT_EQ(picker->windowTitle(), QString(22, u' ') + "10:00:00");
    EXPECT_EQ(picker->Timer1->interval(), 1000);
}

} // namespace
