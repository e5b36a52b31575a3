// The group of the room picked in the roster, after another workstation changed that room's group
// between the pick and the Enter: asked, never written over unasked.
#include "roomservice/forms/F_GestioneCamereNEW.h"

#include "RoomServiceFormsTest.h"

#include "roomservice/RosterCamere.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <ostream>

using namespace vm::roomservice;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// The operator's way through the two questions: Yes to overwriting; No and then Yes to reloading;
// No to both, which leaves the pick and the typing in place.
enum class RispostaGruppo { Si, NoRicarica, NoResta };

struct CasoGruppo {
    const char *nome;
    RispostaGruppo risposta;
    const char *memorizzato; // room 101's group stored afterwards
    const char *mostrato;    // the group box afterwards
};

// GoogleTest finds this by its name and signature and prints the case's name in its messages
// instead of the bytes of the struct.
void PrintTo(const CasoGruppo &caso, std::ostream *os)
{
    *os << caso.nome;
}

// Plays the second workstation: the form works on its own connection while altrove changes the
// same archive behind it, and gruppo101 reads what is stored in the end.
class GruppoCameraAltrove : public test::RoomServiceFormsTest
{
protected:
    QString gruppo101() const
    {
        // Were there two rows for room 101, their groups would come back joined by a comma and
        // fail the comparison.
        return archivio.righe(QStringLiteral("SELECT Gruppo FROM TabellaGestioneCamere WHERE NroCamera = '101'")).join(u',');
    }
    void altrove(const QString &sql) const
    {
        // A separate connection to the same archive file, so the form gets no word of the change
        // and has to find it in the stored data.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }
};

class GruppoCameraRisposte : public GruppoCameraAltrove, public ::testing::WithParamInterface<CasoGruppo>
{
};

TEST_P(GruppoCameraRisposte, AGroupChangedElsewhereSinceThePickIsAsked)
{
    const CasoGruppo &caso = GetParam();
    F_GestioneCamereNEW &f = apri<F_GestioneCamereNEW>("F_GestioneCamereNEW");
    // colonna leaves out the title row, so the position in its list is one less than the grid row.
    // A room not found gives -1 + 1 = 0, the title row, which the assertion below rejects.
    const int riga = int(colonna(*f.RigheArt, RosterCamere::NroCamera).indexOf(QStringLiteral("101"))) + 1;
    ASSERT_GT(riga, 0);
    clicca(*f.RigheArt, riga, RosterCamere::NroCamera);
    ASSERT_EQ(f.NroCamera->text(), QStringLiteral("101"));
    // The change must come after the click: the form compares against the group as it was when the
    // room was picked.
    altrove(QStringLiteral("UPDATE TabellaGestioneCamere SET Gruppo = 'Beta' WHERE NroCamera = '101'"));

    // The answers are prepared before Enter is pressed, because the questions come up while the
    // key is being handled.
    dialogs.expectMessage(QStringLiteral("Attenzione, il gruppo della camera 101 è stato modificato da un'altra postazione dopo la sua "
                                         "apertura. Sovrascriverlo con i dati mostrati?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .answer(caso.risposta == RispostaGruppo::Si ? Answer::Yes : Answer::No);
    // The offer to reload follows only a No to overwriting; a Yes writes at once.
    if (caso.risposta != RispostaGruppo::Si)
        dialogs.expectMessage(QStringLiteral("Ricaricare il gruppo della camera 101 dall'archivio? Le modifiche non registrate andranno perse."))
            .answer(caso.risposta == RispostaGruppo::NoRicarica ? Answer::Yes : Answer::No);
    f.Gruppo->setFocus();
    f.Gruppo->setEditText(QStringLiteral("Alfa"));
    QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    EXPECT_EQ(gruppo101(), QString::fromUtf8(caso.memorizzato));
    EXPECT_EQ(f.Gruppo->currentText(), QString::fromUtf8(caso.mostrato));
    // When both answers are No the list is not read again, so it still shows the empty group from
    // before the change; in the other cases it shows the stored one, "Alfa" or "Beta".
    const QString elencato = caso.risposta == RispostaGruppo::NoResta ? QString() : QString::fromUtf8(caso.memorizzato);
    EXPECT_EQ(colonna(*f.RigheArt, RosterCamere::Gruppo).value(riga - 1), elencato) << "the list shows what is stored once the pick is left";
    if (caso.risposta == RispostaGruppo::NoResta) {
        // The pick and its typing stay; Enter again asks again, and Yes writes.
        EXPECT_EQ(f.NroCamera->text(), QStringLiteral("101"));
        dialogs.expectMessage(QStringLiteral("Sovrascriverlo con i dati mostrati?")).answer(Answer::Yes);
        QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_EQ(gruppo101(), QStringLiteral("Alfa"));
    }
}

// The last two texts of a case are the stored group and the one left in the box. After a reload
// the box is empty, not "Beta", because the pick is left as well. The names become part of the
// test names, where GoogleTest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Risposte, GruppoCameraRisposte,
                         ::testing::Values(CasoGruppo{"Si", RispostaGruppo::Si, "Alfa", ""},
                                           CasoGruppo{"NoRicarica", RispostaGruppo::NoRicarica, "Beta", ""},
                                           CasoGruppo{"NoResta", RispostaGruppo::NoResta, "Beta", "Alfa"}),
                         [](const ::testing::TestParamInfo<CasoGruppo> &i) { return std::string(i.param.nome); });

// A group changed elsewhere on another room, since the list, does not stop this room's write.
TEST_F(GruppoCameraAltrove, AnotherRoomChangedElsewhereIsNotAsked)
{
    F_GestioneCamereNEW &f = apri<F_GestioneCamereNEW>("F_GestioneCamereNEW");
    const int riga = int(colonna(*f.RigheArt, RosterCamere::NroCamera).indexOf(QStringLiteral("101"))) + 1;
    clicca(*f.RigheArt, riga, RosterCamere::NroCamera);
    // Room 102 was read into the same list as 101, so a check made on the whole list instead of
    // the picked room would ask here.
    altrove(QStringLiteral("UPDATE TabellaGestioneCamere SET Gruppo = 'Beta' WHERE NroCamera = '102'"));
    f.Gruppo->setFocus();
    f.Gruppo->setEditText(QStringLiteral("Alfa"));
    QTest::keyClick(f.Gruppo->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(gruppo101(), QStringLiteral("Alfa"));
    // An emptied room box is the sign that the write went through and the pick was left.
    EXPECT_TRUE(f.NroCamera->text().isEmpty());
}

} // namespace
