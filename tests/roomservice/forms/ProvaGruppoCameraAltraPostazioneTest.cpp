// The cleaning roster's group of a room, written after another workstation changed that room's
// group, or reset the roster, between the pick in the list and the Enter.
#include "roomservice/forms/F_GestioneCamereNEW.h"

#include "RoomServiceFormsTest.h"

#include "roomservice/RosterCamere.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace vm::roomservice;

namespace {

class ProvaGruppoCamera : public test::RoomServiceFormsTest
{
protected:
    F_GestioneCamereNEW &apri() { return RoomServiceFormsTest::apri<F_GestioneCamereNEW>("F_GestioneCamereNEW"); }
    QStringList roster() const
    {
        return archivio.righe(QStringLiteral("SELECT NroCamera, Gruppo FROM TabellaGestioneCamere WHERE NroCamera = '101' ORDER BY Indice"));
    }
    static void gruppo(F_GestioneCamereNEW &f, const QString &testo)
    {
        f.Gruppo->setFocus();
        f.Gruppo->setEditText(testo);
        QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
    }
    void altrove(const QString &sql)
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }
    // Room 101 picked, its group empty as listed.
    F_GestioneCamereNEW &sulla101()
    {
        F_GestioneCamereNEW &f = apri();
        const int riga = int(colonna(*f.RigheArt, RosterCamere::NroCamera).indexOf(QStringLiteral("101"))) + 1;
        EXPECT_GT(riga, 0);
        clicca(*f.RigheArt, riga, RosterCamere::NroCamera);
        EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101"));
        EXPECT_TRUE(f.Gruppo->currentText().isEmpty());
        return f;
    }
};

// The other desk gave 101 to "Beta" after this list showed it in no group: "Alfa" over it, unasked.
TEST_F(ProvaGruppoCamera, AGroupChangedElsewhereSinceThePickIsNotWrittenOverUnasked)
{
    F_GestioneCamereNEW &f = sulla101();
    altrove(QStringLiteral("UPDATE TabellaGestioneCamere SET Gruppo = 'Beta' WHERE NroCamera = '101'"));
    dialogs.setUnexpectedHandler([](const QString &) {}); // the mended form's question is recorded
    gruppo(f, QStringLiteral("Alfa"));
    EXPECT_FALSE(dialogs.unexpected().isEmpty())
        << "nothing asked or told; stored now: " << roster().join(u',').toStdString();
}

// The other desk reset the roster after this list was read: the row picked is gone, the group typed
// is written nowhere, and nothing says so.
TEST_F(ProvaGruppoCamera, AGroupOfARowResetElsewhereIsToldNotDroppedSilently)
{
    F_GestioneCamereNEW &f = sulla101();
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        RosterCamere::ripristina(altra);
    }
    dialogs.setUnexpectedHandler([](const QString &) {});
    gruppo(f, QStringLiteral("Alfa"));
    EXPECT_TRUE(roster().contains(QStringLiteral("101|Alfa")) || !dialogs.unexpected().isEmpty())
        << "the group typed is stored nowhere and nothing is told: " << roster().join(u',').toStdString();
}

} // namespace
