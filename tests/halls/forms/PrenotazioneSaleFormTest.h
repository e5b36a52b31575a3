#pragma once

// The hall booking window's tests: a fixed today (10/03/2026), the hall SALA1 and the window opened
// as the main window opens it.

#include "halls/forms/HallsFormsTestSupport.h"

#include "halls/forms/F_PrenotazioneSale.h"

#include "core/Clock.h"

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
