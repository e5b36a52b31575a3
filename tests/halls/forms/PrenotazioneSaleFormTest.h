#pragma once

// The hall booking window's tests: a fixed today (10/03/2026), the hall SALA1 and the window opened
// as the main window opens it.

#include "halls/forms/HallsFormsTestSupport.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "support/Operatore.h"

#include "core/Clock.h"
#include "ui/Colours.h"

#include <QComboBox>

namespace vm::halls::test {

class PrenotazioneSaleFormTest : public HallsFormsTest
{
protected:
    void SetUp() override
    {
        HallsFormsTest::SetUp();
        core::Clock::setFixed(DateTime::fromDateTime(2026, 3, 10, 9, 0));
        dati.sala(QStringLiteral("SALA1"), QStringLiteral("Sala grande"), 0x102030);
    }
    void TearDown() override
    {
        HallsFormsTest::TearDown();
        core::Clock::clearFixed();
    }

    // An entry chosen from a list with the keys; the window active again once the list has closed.
    static void scegli(QComboBox *combo, const QString &testo)
    {
        vm::test::scegli(combo, testo, vm::test::Con::Tasti);
        combo->window()->activateWindow();
        combo->setFocus(Qt::PopupFocusReason);
        settle();
    }
    // The background a box shows, as a Windows colour.
    static int sfondo(const QWidget *w) { return ui::Colours::toWindowsRgb(w->palette().color(QPalette::Base)); }

    F_PrenotazioneSale &apri()
    {
        EXPECT_TRUE(commands.open(QStringLiteral("F_PrenotazioneSale")));
        auto &f = *forms.find<F_PrenotazioneSale>();
        f.activateWindow();
        settle();
        return f;
    }
};

} // namespace vm::halls::test
