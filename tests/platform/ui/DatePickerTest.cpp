// The date box typed into as the operator types: the whole text selected and typed over, emptied
// with Backspace and typed again, in short forms, or with a text that is no date.
#include "support/GtestScriptedDialogs.h"

#include "ui/DatePicker.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

// How the operator leaves the box after typing: Enter, or Tab to the next box.
enum class Uscita { Invio, Tab };

struct Digitazione {
    const char *nome;
    QDate prima;
    // How the typing starts: Ctrl+A, or End and one Backspace per character, or nothing (the box
    // entered by Tab, its text selected on entry).
    enum class Inizio { CtrlA, FineEBackspace, Entrata } inizio;
    const char *testo;
    Uscita uscita;
    QDate dopo; // invalid: refused
};

void PrintTo(const Digitazione &d, std::ostream *os)
{
    *os << d.nome;
}

class DatePickerTyping : public ::testing::TestWithParam<Digitazione>
{
protected:
    DatePickerTyping()
    {
        auto *layout = new QVBoxLayout(&finestra);
        prima = new QLineEdit(&finestra);
        picker = new DatePicker(dialogs, &finestra);
        dopo = new QLineEdit(&finestra);
        layout->addWidget(prima);
        layout->addWidget(picker);
        layout->addWidget(dopo);
        finestra.show();
        finestra.activateWindow();
        QApplication::setActiveWindow(&finestra);
    }

    GtestScriptedDialogs dialogs;
    QWidget finestra;
    QLineEdit *prima = nullptr;
    DatePicker *picker = nullptr;
    QLineEdit *dopo = nullptr;
};

TEST_P(DatePickerTyping, ADateTypedWholeIsTheDateTypedOrIsRefused)
{
    const Digitazione &c = GetParam();
    picker->setDate(c.prima);
    int cambi = 0;
    QObject::connect(picker, &DatePicker::changed, [&] { ++cambi; });

    // Entered from the box before it with Tab: its whole text is selected.
    prima->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(prima, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_TRUE(picker->hasFocus());
    EXPECT_EQ(picker->selectedText(), c.prima.toString(QStringLiteral("dd/MM/yyyy")));
    switch (c.inizio) {
    case Digitazione::Inizio::CtrlA:
        QTest::keyClick(picker, Qt::Key_A, Qt::ControlModifier);
        break;
    case Digitazione::Inizio::FineEBackspace:
        QTest::keyClick(picker, Qt::Key_End);
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(picker, Qt::Key_Backspace);
        break;
    case Digitazione::Inizio::Entrata:
        break;
    }
    QTest::keyClicks(picker, QString::fromLatin1(c.testo));
    if (!c.dopo.isValid())
        dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA")).icon(Icon::Critical);
    if (c.uscita == Uscita::Invio)
        QTest::keyClick(picker, Qt::Key_Return);
    else
        QTest::keyClick(picker, Qt::Key_Tab);
    QApplication::processEvents();

    if (c.dopo.isValid()) {
        EXPECT_EQ(picker->date(), c.dopo);
        EXPECT_EQ(picker->text(), c.dopo.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_EQ(cambi, c.dopo == c.prima ? 0 : 1);
        EXPECT_EQ(picker->hasFocus(), c.uscita == Uscita::Invio);
    } else {
        // Refused: the date it held, shown again and selected for the next try.
        EXPECT_EQ(picker->date(), c.prima);
        EXPECT_EQ(picker->text(), c.prima.toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(picker->hasFocus());
        EXPECT_EQ(picker->selectedText(), picker->text());
        EXPECT_EQ(cambi, 0);
    }
}

using I = Digitazione::Inizio;
INSTANTIATE_TEST_SUITE_P(
    Casi, DatePickerTyping,
    ::testing::Values(Digitazione{"CtrlAEInvio", QDate(2026, 12, 19), I::CtrlA, "21/12/2026", Uscita::Invio, QDate(2026, 12, 21)},
                      Digitazione{"BackspaceETab", QDate(2026, 12, 18), I::FineEBackspace, "19/12/2026", Uscita::Tab,
                                  QDate(2026, 12, 19)},
                      Digitazione{"SelezionatoEntrando", QDate(2026, 12, 18), I::Entrata, "05/01/2027", Uscita::Tab, QDate(2027, 1, 5)},
                      Digitazione{"FormaBreve", QDate(2026, 12, 18), I::CtrlA, "1/2/26", Uscita::Invio, QDate(2026, 2, 1)},
                      Digitazione{"SoloCifre", QDate(2026, 12, 18), I::Entrata, "01022027", Uscita::Tab, QDate(2027, 2, 1)},
                      Digitazione{"LoStessoGiorno", QDate(2026, 12, 18), I::CtrlA, "18/12/2026", Uscita::Invio, QDate(2026, 12, 18)},
                      Digitazione{"GiornoCheNonEsiste", QDate(2026, 12, 19), I::CtrlA, "31/11/2026", Uscita::Invio, QDate()},
                      Digitazione{"SenzaAnno", QDate(2026, 12, 19), I::FineEBackspace, "21/12", Uscita::Tab, QDate()},
                      Digitazione{"Lettere", QDate(2026, 12, 19), I::Entrata, "domani", Uscita::Tab, QDate()}),
    [](const auto &caso) { return std::string(caso.param.nome); });

// A click in the box selects its text too; the arrow still opens the calendar.
TEST(DatePickerTest, AClickInTheBoxSelectsItsText)
{
    GtestScriptedDialogs dialogs;
    QWidget finestra;
    auto *layout = new QVBoxLayout(&finestra);
    auto *altro = new QLineEdit(&finestra);
    auto *picker = new DatePicker(dialogs, &finestra);
    layout->addWidget(altro);
    layout->addWidget(picker);
    picker->setDate(QDate(2026, 12, 19));
    finestra.show();
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
    altro->setFocus();
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() / 4, picker->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(picker->hasFocus());
    EXPECT_EQ(picker->selectedText(), QStringLiteral("19/12/2026"));
    QTest::keyClicks(picker, QStringLiteral("24/12/2026"));
    EXPECT_EQ(picker->date(), QDate(2026, 12, 24)) << "a date typed whole is taken at once";
}

} // namespace
