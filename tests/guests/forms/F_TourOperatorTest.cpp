/*
 * Drives the tour operator form through its own boxes, buttons and grid, and checks the outcome
 * both on screen and in TabellaTourOperator. Messages are queued on dialogs before the action that
 * raises them, so each expectation has to precede its click or key. The plain tests cover saving,
 * picking, deleting, closing and the tax checks. The parameterised ones load a row, let another
 * workstation write to it, and only then save or delete, since the form must still hold the
 * earlier reading.
 */
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_TourOperator.h"

#include "support/FlexGridMouse.h"
#include "support/UscitaElenco.h"

#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/FlexGrid.h"

#include "support/CasiAltraPostazione.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace vm::guests;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Base of the parameterised fixtures below too, which take from it the opening of the form and the
// reading of the table.
class F_TourOperatorTest : public test::GuestsFormTest
{
protected:
    F_TourOperator &apri()
    {
        F_TourOperator &f = forms.show<F_TourOperator>();
        settle();
        return f;
    }
    // Reads the names from the table, not from the grid, so a test sees what was really stored.
    // The query has no ORDER BY, so the order of several names is not promised.
    QStringList ragioniSociali() const
    {
        QStringList nomi;
        for (vm::db::Recordset rs = archivio.db.openRecordset(QStringLiteral("SELECT RagSociale FROM TabellaTourOperator")); !rs.eof();
             rs.moveNext())
            nomi << rs.value(0).toString();
        return nomi;
    }
};

// One operator followed from creation to deletion; each step starts from the boxes, grid and table
// left by the one before, so the steps can't be reordered.
TEST_F(F_TourOperatorTest, CodesAreRequiredAndUniqueAndTheListFollowsEachWrite)
{
    F_TourOperator &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tour Operator"));
    // The heading counts as a row: 1 means an empty list, 2 means one operator, and the first
    // operator is at row 1.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    f.RigheArt_Click(); // an empty list: nothing
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare il tour operator da cancellare")).icon(Icon::Critical);
    f.Command15->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire un codice!")).icon(Icon::Critical);
    f.Registra->click();

    // With both boxes empty the code was asked for first; filling it alone brings out the next
    // check, on the name.
    f.Codice->setText(QStringLiteral("ALP"));
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire una ragione sociale!"));
    f.Registra->click();
    f.RagSociale->setText(QStringLiteral("Alpitour"));
    f.Note->setPlainText(QStringLiteral("contratto 2025"));
    QTest::keyClick(f.Email, Qt::Key_Return); // Enter in the e-mail box saves
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 2), QStringLiteral("Alpitour"));
    EXPECT_EQ(f.Codice->text(), QString()) << "the boxes are emptied after a save";

    // A second one with the same code, in other letters: refused, the boxes keep what they hold.
    f.Codice->setText(QStringLiteral("alp"));
    f.RagSociale->setText(QStringLiteral("Altro"));
    dialogs.expectMessage(QStringLiteral("Attenzione, il codice è già in uso!")).icon(Icon::Critical);
    f.Registra->click();
    EXPECT_EQ(f.RagSociale->text(), QStringLiteral("Altro"));
    // The count comes from the table, to show that the refused save added nothing there.
    EXPECT_EQ(archivio.conta("TabellaTourOperator"), 1);

    // Picking the row loads every box from the list, the refused one dropped after its question;
    // changing it asks first.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    f.RigheArt->setRow(1);
    f.RigheArt_Click();
    EXPECT_EQ(f.Codice->text(), QStringLiteral("ALP"));
    EXPECT_EQ(f.Note->toPlainText(), QStringLiteral("contratto 2025"));
    fotografa(&f, QStringLiteral("tour-operator"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 1), vm::shared::ColoreRigaEvidenziata);
    // The operator picked is still loaded, so saving under a new code updates its row instead of
    // adding another.
    f.Codice->setText(QStringLiteral("ALP2"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un tour operator già esistente. Continuare?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .answer(Answer::Yes);
    f.Registra->click();
    EXPECT_EQ(f.RigheArt->textMatrix(1, 1), QStringLiteral("ALP2"));

    // The row is picked again because the delete needs a selected operator; nothing has changed
    // since the save, so no question about changes is expected.
    f.RigheArt->setRow(1);
    f.RigheArt_Click();
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare il tour operator selezionato?")).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(f.RigheArt->rows(), 1);
    // The confirmation is a form of its own, hence looked up among the open forms and not queued
    // on dialogs.
    const auto *notizia = forms.find<vm::shared::MessaggioBox>();
    ASSERT_NE(notizia, nullptr);
    EXPECT_EQ(notizia->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(F_TourOperatorTest, ClosingTellsTheBookingFormToReloadItsLists)
{
    F_TourOperator &f = apri();
    // The spy has to be attached before the click; afterwards the form is closed and only the spy
    // is consulted.
    QSignalSpy chiuso(&f, &F_TourOperator::chiuso);
    f.Fine->click();
    EXPECT_EQ(chiuso.count(), 1);
    EXPECT_EQ(forms.find<F_TourOperator>(), nullptr);
}

TEST_F(F_TourOperatorTest, VatAndTaxCodeAreTestedWhileTyped)
{
    F_TourOperator &f = apri();
    // Eleven digits with a wrong check digit: the odd places add up to 25, the even ones doubled
    // to 28, and 53 calls for a final 7, not 0. The message is expected on leaving the box.
    f.Piva->setText(QStringLiteral("12345678930"));
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva")).icon(Icon::Exclamation);
    esce(f.Piva);
    // Sixteen characters whose check letter should be U, not V, so the box gets a style. Deleting
    // one leaves fifteen, and the style goes: an incomplete code is not marked.
    QTest::keyClicks(f.CodiceFiscale, QStringLiteral("RSSMRA80A01H501V"));
    EXPECT_FALSE(f.CodiceFiscale->styleSheet().isEmpty());
    QTest::keyClick(f.CodiceFiscale, Qt::Key_Backspace);
    EXPECT_TRUE(f.CodiceFiscale->styleSheet().isEmpty());
}

// A tour operator picked from the list and changed, while another workstation changed or deleted
// it: the save asks first; No writes nothing.
class F_TourOperatorAltraPostazione : public F_TourOperatorTest, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

TEST_P(F_TourOperatorAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    // Stored before the form opens so that it is listed at row 1; its index lets the other
    // workstation's write reach the same record.
    const std::int32_t indice =
        archivio.add("TabellaTourOperator", {{"Codice", QStringLiteral("ALP")}, {"RagSociale", QStringLiteral("Prima")}});
    F_TourOperator &f = apri();
    vm::test::attiva(f);
    f.RigheArt->setRow(1);
    f.RigheArt_Click();
    vm::test::digitaSopra(f.RagSociale, QStringLiteral("Nuova"));
    vm::test::scriveAltrove(caso, {archivio.stato.programma.PercorsoArchivio, QStringLiteral("TabellaTourOperator"), indice,
                                   QStringLiteral("RagSociale"), QStringLiteral("Altrove")},
                            dialogs, QString::fromUtf8(ArchivioTourOperator::DomandaAggiornamento),
                            QStringLiteral("il tour operator Prima"), false);
    // Focus moves to the button before the key press, so the name box is left first, as it would
    // be by an operator using the keyboard.
    f.Registra->setFocus();
    QTest::keyClick(f.Registra, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    // A save leaves only "Nuova" in the table. Without one, the table keeps what the other
    // workstation left: "Altrove" after a change, no row after a delete.
    vm::test::controllaEsito(caso, ragioniSociali(), f.RagSociale,
                             {{"Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Nuova")});
}

INSTANTIATE_TEST_SUITE_P(Casi, F_TourOperatorAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A tour operator picked from the list, then changed at another workstation: its delete deletes
// nothing and offers to reload.
class F_TourOperatorCancellazione : public F_TourOperatorTest, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

TEST_P(F_TourOperatorCancellazione, TheDeleteOfARowChangedElsewhereIsRefused)
{
    const std::int32_t indice = archivio.add("TabellaTourOperator", {{"Codice", QStringLiteral("ALP")}, {"RagSociale", QStringLiteral("Prima")}});
    F_TourOperator &f = apri();
    vm::test::attiva(f);
    vm::test::clickCell(*f.RigheArt, 1, 2); // the row picked with the mouse
    // The names are passed as a function, not a list, so that the table is read when the helper
    // asks and not before the delete is tried.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaTourOperator SET RagSociale = 'Altrove' WHERE Indice = %1").arg(indice),
         .domanda = QString::fromUtf8(ArchivioTourOperator::DomandaCancellazione),
         .record = QStringLiteral("il tour operator Prima"),
         .femminile = false,
         .bottone = f.Command15,
         .casella = f.RagSociale,
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return ragioniSociali(); }});
    // Where the case reloads, the grid ends with its heading alone; otherwise the operator's row
    // is still under it, making 2.
    EXPECT_EQ(f.RigheArt->rows(), GetParam().ricarica ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(Casi, F_TourOperatorCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

} // namespace

namespace {

// A tour operator changed is asked about by each way out; "Sì" stores it.
TEST_F(F_TourOperatorTest, ATourOperatorChangedIsAskedAboutByEveryWayOut)
{
    // Two operators, so that there is another row to click while the first one has unsaved
    // changes.
    archivio.add("TabellaTourOperator", {{"Codice", "ALP"}, {"RagSociale", "Alpitour"}});
    archivio.add("TabellaTourOperator", {{"Codice", "VAL"}, {"RagSociale", "Valtur"}});
    F_TourOperator &f = apri();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    vm::test::provaUscitaElenco(dialogs,
                                {f.RigheArt, f.RagSociale, QStringLiteral(" Viaggi"), f.Nuovo, f.Fine, Answer::Yes,
                                 QStringLiteral("si stà aggiornando un tour operator già esistente")},
                                [](vm::ui::FlexGrid &g, int riga) { vm::test::clickCell(g, riga, 1); });
    EXPECT_EQ(forms.find<F_TourOperator>(), nullptr);
    // The typed " Viaggi" was added to the stored "Alpitour"; looking it up by code shows that the
    // change reached the right operator.
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT RagSociale FROM TabellaTourOperator WHERE Codice = 'ALP'")).toString(),
              QStringLiteral("Alpitour Viaggi"));
}

} // namespace
