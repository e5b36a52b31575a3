// Stepping away from a changed room booking with the arrows beside its number, as the receptionist
// does: the booking's own question first, and the entry rows go with the booking left.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "support/Operatore.h"
#include "support/UscitaElenco.h"

#include "ui/UpDown.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

class F_PrenotazioneUscita : public BookingsFormsTest
{
protected:
    static QStringList rigaInserimento(const F_Prenotazione &f)
    {
        return {f.NC->text(), f.Arrivo->text(), f.Partenza->text(), f.PrezzoCamera->text(), f.IndiceRigaCamere->text()};
    }
};

TEST_F(F_PrenotazioneUscita, TheArrowsAskAboutAChangedBookingAndTheRoomLineTakenOutGoesWithIt)
{
    const std::int32_t a = archivio.prenotazione(4, giorno(2, 3, 2025));
    archivio.rigaCamera(a, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    const std::int32_t b = archivio.prenotazione(5, giorno(3, 3, 2025));
    archivio.rigaCamera(b, QStringLiteral("102"), giorno(2, 8, 2025), giorno(4, 8, 2025), 180);
    F_Prenotazione &f = apri(a);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    doppioClick(*f.GrigliaCamerePrenotate, 1, RigheCamere::NroCamera); // the line into the entry row
    ASSERT_EQ(f.NC->text(), QStringLiteral("101"));
    ASSERT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Cancel);
    vm::test::premi(f.UpDown1->upButton());
    EXPECT_EQ(f.Indice->currentText(), QString::number(a));
    EXPECT_EQ(f.NC->text(), QStringLiteral("101"));

    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    vm::test::premi(f.UpDown1->upButton());
    EXPECT_EQ(f.Indice->currentText(), QString::number(b));
    EXPECT_EQ(rigaInserimento(f), QStringList(5, QString())) << "nothing of the booking left in the entry row";
    dialogs.expectMessage(QStringLiteral("Selezionare correttamente i campi"));
    vm::test::premi(f.Command7); // ">>": nothing to put in
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), QStringList{"102"});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE NroCamera = '101'")), 1);

    // At the last booking the arrow loads nothing: the change stays, still to be asked about.
    f.NotePrenotazione->setFocus();
    QTest::keyClicks(f.NotePrenotazione, QStringLiteral("Culla"));
    vm::test::premi(f.UpDown1->upButton());
    EXPECT_TRUE(f.hasUnsavedChanges());
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("non ci sono clienti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("si stà aggiornando una prenotazione già esistente")).answer(Answer::Yes);
    vm::test::premi(f.UpDown1->downButton());
    EXPECT_EQ(f.Indice->currentText(), QString::number(a));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni WHERE NumeroPrenotazione = 5")),
              QStringList{"Culla"});
}

} // namespace

} // namespace vm::bookings::test
