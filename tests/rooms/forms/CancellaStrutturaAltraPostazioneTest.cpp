// The room plan's "delete the whole structure" deletes the rooms the form counted, as counted:
// one another workstation added, or moved, after the form read the plan stays, named; the others go.
// Both confirmations are asked as ever.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "RoomsFormsTestSupport.h"

#include "rooms/StrutturaCamere.h"

#include "db/Database.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::ui::Answer;

namespace {

class CancellaStrutturaAltraPostazione : public vm::rooms::test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.dimensioni(3, 4);
        archivio.camera(QStringLiteral("001"), 0, 0, 0);
        archivio.camera(QStringLiteral("003"), 0, 2, 0);
        archivio.camera(QStringLiteral("101"), 1, 0, 0);
    }
    void altrove(const QString &sql) const
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }
    // Both confirmations answered, then what was left named.
    void cancellaTutto(F_ConfiguraGriglia &f, const QStringList &lasciate)
    {
        dialogs.expectMessage(QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLE CAMERE!")).answer(Answer::Ok);
        dialogs.expectInput(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: confermo")).answerText(QStringLiteral("confermo"));
        if (!lasciate.isEmpty())
            dialogs.expectMessage(StrutturaCamere::messaggioLasciate(lasciate)).icon(vm::ui::Icon::Exclamation);
        f.Command15->setFocus();
        QTest::keyClick(f.Command15, Qt::Key_Space);
        EXPECT_TRUE(dialogs.pending().isEmpty());
    }
};

// Floor 0 shown, 3 rooms counted; another desk adds 002 to the floor shown and moves 101. The two
// rooms as counted go; 002 and 101 stay, named, and the form shows what is left.
TEST_F(CancellaStrutturaAltraPostazione, ARoomAddedOrMovedElsewhereSinceTheLoadStaysAndIsNamed)
{
    F_ConfiguraGriglia &f = forms.show<F_ConfiguraGriglia>();
    f.activateWindow();
    ASSERT_EQ(f.NCamere->text(), QStringLiteral("3"));
    altrove(QStringLiteral("INSERT INTO TabellaStrutturaCamere (Indice, NroCamera, NroPiano, X, Y)"
                           " SELECT max(Indice) + 1, '002', 0, 1, 0 FROM TabellaStrutturaCamere"));
    altrove(QStringLiteral("UPDATE TabellaStrutturaCamere SET X = 3 WHERE NroCamera = '101'"));
    cancellaTutto(f, {QStringLiteral("la camera 101 (piano 1)"), QStringLiteral("la camera 002 (piano 0)")});
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|1|0|002||", "1|3|0|101||"}));
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("2"));
}

// Nothing changed elsewhere: every room goes, nothing more is said.
TEST_F(CancellaStrutturaAltraPostazione, ThePlanAsCountedGoesWhole)
{
    F_ConfiguraGriglia &f = forms.show<F_ConfiguraGriglia>();
    f.activateWindow();
    ASSERT_EQ(f.NCamere->text(), QStringLiteral("3"));
    cancellaTutto(f, {});
    EXPECT_TRUE(archivio.pianta().isEmpty());
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("0"));
}

} // namespace
