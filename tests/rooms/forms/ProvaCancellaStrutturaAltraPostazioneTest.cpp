// The room plan's "delete the whole structure" after another workstation added a room to the floor
// the form shows, between its load and the command.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "RoomsFormsTestSupport.h"

#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vm::rooms;
using vm::ui::Answer;

namespace {

class ProvaCancellaStruttura : public vm::rooms::test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.dimensioni(3, 4);
    }
};

TEST_F(ProvaCancellaStruttura, ARoomAddedElsewhereSinceTheLoadIsNotDeletedUnseen)
{
    archivio.camera(QStringLiteral("001"), 0, 0, 0);
    F_ConfiguraGriglia &f = forms.show<F_ConfiguraGriglia>();
    ASSERT_EQ(f.NCamere->text(), QStringLiteral("1"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(QStringLiteral("INSERT INTO TabellaStrutturaCamere (NroCamera, NroPiano, X, Y) VALUES ('002', 0, 1, 0)"));
    }
    dialogs.setUnexpectedHandler([](const QString &) {}); // the mended form's refusal is recorded
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLE CAMERE!")).answer(Answer::Ok);
    dialogs.expectInput(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: confermo")).answerText(QStringLiteral("confermo"));
    f.Command15->click();
    EXPECT_TRUE(archivio.pianta().join(u',').contains(QStringLiteral("002")))
        << "room 002, added elsewhere after the floor showed room 001 alone, deleted unseen, nothing told: "
        << dialogs.texts().join(u'|').toStdString();
}

} // namespace
