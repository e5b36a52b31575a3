// The guest's room, as the receptionist gives it: the room box takes only a room picked from its
// list, a number typed there opens the list to pick from, and a guest put into a booking that has
// rooms without one of them is asked about first, answered both ways, the archive read back.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "support/Operatore.h"

#include "ui/FlexGrid.h"

#include <QAbstractItemView>
#include <QPushButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

class PannelloClientiCamera : public OspitiFormsTest
{
protected:
    // Rooms 101 and 102 handed over: a new guest gets no room of its own.
    F_Prenotazione &apriDueCamere()
    {
        consegna({{"101", "01/08/2025", "05/08/2025"}, {"102", "01/08/2025", "05/08/2025"}});
        F_Prenotazione &f = attiva(apri());
        EXPECT_EQ(f.Clienti->NroCameraCliente->currentText(), QString());
        return f;
    }

    // A guest's names typed with the keys and a board chosen from its list.
    void nomi(PannelloClienti &c, const QString &cognome)
    {
        vai(c.Cognome);
        scrivi(cognome);
        vai(c.Nome);
        scrivi(QStringLiteral("Anna"));
        vm::test::scegli(c.TipoDiAlloggiato, QStringLiteral("OSPITE SINGOLO"), vm::test::Con::Tasti);
        vm::test::scegli(c.TipoTrattamento, QStringLiteral("Pernottamento"), vm::test::Con::Tasti);
        riattiva(c);
    }

    // The window active again after a list closed, as the operator's next click makes it.
    void riattiva(PannelloClienti &c)
    {
        c.window()->activateWindow();
        settle();
    }

    // The room typed as a number: Ctrl+A, the digits, as the operator tries it.
    static void digitaCamera(PannelloClienti &c, const QString &numero)
    {
        vai(c.NroCameraCliente);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(c.NroCameraCliente, numero);
        settle();
    }

    int registro() { return archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")); }

    QString senzaCamera(const char *nome) const
    {
        return QStringLiteral("Attenzione, al cliente ") + QString::fromUtf8(nome)
               + QStringLiteral(" non è assegnata nessuna camera della prenotazione: inserirlo lo stesso?");
    }
};

TEST_F(PannelloClientiCamera, ARoomTypedOpensTheListAndAGuestWithoutARoomIsAskedAbout)
{
    F_Prenotazione &f = apriDueCamere();
    PannelloClienti &c = *f.Clienti;
    nomi(c, QStringLiteral("Rossi"));

    // "202" typed: the first digit opens the list, nothing is taken as typed.
    digitaCamera(c, QStringLiteral("202"));
    QAbstractItemView *lista = c.NroCameraCliente->view();
    ASSERT_TRUE(lista->isVisible()) << "a key the box cannot take opens its list";
    EXPECT_EQ(c.NroCameraCliente->currentText(), QString());
    QTest::keyClick(lista, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(lista->isVisible());
    EXPECT_EQ(c.NroCameraCliente->currentText(), QString());
    riattiva(c);

    // "+" with no room: asked; No keeps the panel as typed, nothing in the list or the registry.
    const int prima = registro();
    dialogs.expectMessage(senzaCamera("Rossi Anna")).answer(Answer::No);
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(c.righe().conteggio(), 0);
    EXPECT_EQ(c.Cognome->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(c.Nome->currentText(), QStringLiteral("Anna"));
    EXPECT_EQ(c.RagSociale->currentText(), QString()) << "the panel as typed";
    EXPECT_EQ(registro(), prima);

    // The room picked from the list a typed digit opened, with the keys: no question.
    digitaCamera(c, QStringLiteral("1"));
    ASSERT_TRUE(lista->isVisible());
    QTest::keyClick(lista, Qt::Key_Home);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    riattiva(c);
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("102"));
    EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("01/08/2025"));
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::NroCameraCliente), QStringList{"102"});

    // Yes puts the guest into the booking without a room.
    c.Command1->click();
    nomi(c, QStringLiteral("Bianchi"));
    ASSERT_EQ(c.NroCameraCliente->currentText(), QString());
    dialogs.expectMessage(senzaCamera("Bianchi Anna")).answer(Answer::Yes);
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), (QStringList{"Rossi Anna", "Bianchi Anna"}));

    // A guest of the list whose room is taken away with Backspace is asked about again.
    clicca(c, 1);
    ASSERT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("102"));
    vai(c.NroCameraCliente);
    tasto(Qt::Key_Backspace);
    dialogs.expectMessage(senzaCamera("Rossi Anna")).answer(Answer::No);
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::NroCameraCliente), (QStringList{"102", ""}));

    // The panel's guest is still changed: a new guest in its place is asked about.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    c.Command1->click();
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale, COALESCE(NroCameraCliente, '') FROM TabellaAnagraficheAssociatePrenotazioni"
                                            " ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("Rossi Anna|102"), QStringLiteral("Bianchi Anna|")}));
}

// A booking without rooms yet: a guest is put in without a question, as before.
TEST_F(PannelloClientiCamera, ABookingWithoutRoomsAsksNothing)
{
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    nomi(c, QStringLiteral("Verdi"));
    digitaCamera(c, QStringLiteral("1"));
    EXPECT_FALSE(c.NroCameraCliente->view()->isVisible()) << "no room to pick";
    QTest::mouseClick(c.Command4, Qt::LeftButton);
    settle();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), QStringList{"Verdi Anna"});
}

} // namespace

} // namespace vm::bookings::test
