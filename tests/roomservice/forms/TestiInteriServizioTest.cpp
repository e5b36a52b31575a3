// Every caption, heading and value of the room service windows is whole at the program's font.
#include "RoomServiceFormsTest.h"

#include "roomservice/forms/F_GestioneCamere.h"
#include "roomservice/forms/F_GestioneCamereNEW.h"
#include "roomservice/forms/F_Sveglie.h"

#include "support/TestPictures.h"
#include "support/TestiInteri.h"

namespace vm::roomservice::test {

namespace {

class TestiInteriServizio : public RoomServiceFormsTest
{
};

TEST_F(TestiInteriServizio, TheBookedRoomsTheCleaningRosterAndTheWakeUpCalls)
{
    QWidget *finestre[] = {&apri<F_GestioneCamere>("F_GestioneCamere"), &apri<F_GestioneCamereNEW>("F_GestioneCamereNEW"),
                           &apri<F_Sveglie>("F_Sveglie")};
    for (QWidget *f : finestre) {
        EXPECT_TRUE(vm::test::testiInteri(f));
        vm::test::TestPictures::save(f->grab(), f->objectName() + QStringLiteral("-Testi.png"));
    }
}

} // namespace

} // namespace vm::roomservice::test
