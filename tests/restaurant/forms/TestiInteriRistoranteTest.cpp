// Every caption, heading and value of the restaurant form is whole at the program's font.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/TestiInteri.h"

#include <QCheckBox>

namespace vm::restaurant::test {
namespace {

class TestiInteriRistorante : public RestaurantFormTest
{
};

TEST_F(TestiInteriRistorante, TheRestaurantBookingsWithTheChargeFrameOpen)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Rossi"), QStringLiteral("Colazione"), 2, 35.5,
                                    DateTime::fromTime(8, 0), QStringLiteral("Esterna"));
    F_PrenotazioniRistorante &f = apri();
    EXPECT_TRUE(vm::test::testiInteri(&f));
    clicca(f.RigheArt, 1);
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    ASSERT_TRUE(f.CheckAddebitaConto->isChecked());
    EXPECT_TRUE(vm::test::testiInteri(&f));
}

} // namespace
} // namespace vm::restaurant::test
