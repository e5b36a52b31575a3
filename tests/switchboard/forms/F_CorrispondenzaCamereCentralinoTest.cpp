/*
 * Tests the window that pairs each room with a switchboard code, from opening through rebuilding,
 * saving and deleting to closing. Each test fills the archive first, opens the window through the
 * switchboard form's menu, then drives its grid, entry fields and buttons. Answers to the dialogs
 * are registered before the press that raises them, because a button's handler runs before the
 * press returns. Results are checked both in the stored table and in what the window shows, since
 * the grid sorts its rows differently from the table.
 */
#include "switchboard/forms/SwitchboardFormTest.h"

#include "switchboard/forms/F_CorrispondenzaCamereCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "support/CasiAltraPostazione.h"
#include "support/FlexGridMouse.h"
#include "support/UscitaElenco.h"

#include <QApplication>

using namespace vm::switchboard;

namespace {

// Fixture shared by the plain and the parameterized tests here. Rows must be in the archive before
// apri() is called, because the tests expect the list to be filled already when it returns.
class F_CorrispondenzaCamereCentralinoTest : public test::SwitchboardFormTest
{
protected:
    // As the switchboard form's menu opens it.
    F_CorrispondenzaCamereCentralino &apri()
    {
        // The window is reached through its parent's menu action rather than shown directly, so
        // the menu's wiring is tested too. It is then looked up among the open forms, and
        // activated so that it can take keyboard focus.
        F_ImportazioneCentralinoTelefonico &centralino = forms.show<F_ImportazioneCentralinoTelefonico>();
        centralino.mTabellaCorrispondenze->trigger();
        settle();
        F_CorrispondenzaCamereCentralino *f = forms.find<F_CorrispondenzaCamereCentralino>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        return *f;
    }
    QStringList tabella() const
    {
        // Gives one "room|code" string per pairing in order of Indice, so a new pairing comes
        // last. An empty code leaves the bar with nothing after it, as in "10|".
        return archivio.righe(QStringLiteral("SELECT NroCamera, CorrispondenzaCentralino FROM TabellaCorrispondenzaCamereCentralino"
                                             " ORDER BY Indice"));
    }
};

// Follows one pairing through a refused rebuild, an accepted one, an edit and an addition. The
// steps depend on each other: the row numbers clicked later are those of the list as rebuilt.
TEST_F(F_CorrispondenzaCamereCentralinoTest, TheTableRebuiltFromTheRoomPlanTakesTheCodesTyped)
{
    archivio.camera(QStringLiteral("2"), 1, 1, 1);
    archivio.camera(QStringLiteral("10"), 1, 2, 1);
    archivio.camera(QStringLiteral("1A"), 2, 1, 1);
    // Only room 2 has a pairing at first, so the list opens with one row although the plan holds
    // three rooms.
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "2"}, {"CorrispondenzaCentralino", "202"}});
    F_CorrispondenzaCamereCentralino &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Corrispondenza Camere Centralino"));
    EXPECT_EQ(colonna(f.RigheArt, 1), QStringList{"2"});

    dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaRicrea)).answer(vm::ui::Answer::No);
    f.Command4->click();
    EXPECT_EQ(tabella(), QStringList{"2|202"});

    dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaRicrea)).answer(vm::ui::Answer::Yes);
    f.Command4->click();
    settle();
    // The list puts 1A before 2 and 2 before 10, where plain text order would start with 10. The
    // table keeps 2, 10, 1A, so row 2 of the grid is room 2 but the first record stored.
    EXPECT_EQ(colonna(f.RigheArt, 1), (QStringList{"1A", "2", "10"}));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 1), QStringLiteral("N° Camera"));
    // Column 0 has no width: it holds the key of each row for the code to use, not for the
    // operator to read.
    EXPECT_EQ(f.RigheArt->colWidth(0), 0);
    fotografa(&f, QStringLiteral("corrispondenza-camere-centralino"));

    // The operator picks room 2, types its code and saves: the pairing changes, none is added.
    clicca(f.RigheArt, 2);
    EXPECT_EQ(f.NroCamera->currentText(), QStringLiteral("2"));
    EXPECT_EQ(f.RigheArt->cellBackColor(2, 1), 0xFFC0C0);
    f.CorrispondenzaCentralino->setFocus();
    // The rebuild emptied the codes, so the field is blank and the typing needs no selection
    // first. Had the old code survived, the result would be 202202.
    QTest::keyClicks(f.CorrispondenzaCentralino, QStringLiteral("202"));
    f.Command2->click();
    EXPECT_EQ(tabella(), (QStringList{"2|202", "10|", "1A|"}));
    // Saving also empties the entry, so a further save cannot write over room 2 by mistake.
    EXPECT_EQ(f.Indice->text(), QString());
    EXPECT_EQ(f.NroCamera->currentText(), QString());

    // Esc in the list: nothing picked, so the next save adds a pairing.
    clicca(f.RigheArt, 3);
    QTest::keyClick(f.RigheArt, Qt::Key_Escape);
    // Esc must undo both the highlight and the key loaded in Indice; the key is what decides
    // between changing a pairing and adding one.
    EXPECT_EQ(f.RigheArt->cellBackColor(3, 1), f.RigheArt->colour(vm::ui::FlexGrid::ColourRole::BackColor));
    EXPECT_EQ(f.Indice->text(), QString());
    f.Command2->click();
    // With Indice empty the save inserts: the three rebuilt pairings become four.
    EXPECT_EQ(tabella().size(), 4);
    EXPECT_EQ(tabella().last(), QStringLiteral("|")) << "empty room and code are stored as they are";

    // A click on the titles picks nothing.
    clicca(f.RigheArt, 0);
    EXPECT_EQ(f.Indice->text(), QString());
}

// Covers the three results of the delete button: an error when nothing is picked, no change after
// No, and one pairing removed after Yes.
TEST_F(F_CorrispondenzaCamereCentralinoTest, DeletingAsksForAPairingPickedAndThenForAYes)
{
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "5"}, {"CorrispondenzaCentralino", "205"}});
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "6"}, {"CorrispondenzaCentralino", "206"}});
    F_CorrispondenzaCamereCentralino &f = apri();
    dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::MessaggioNessuna)).icon(vm::ui::Icon::Critical);
    f.Command3->click();
    EXPECT_EQ(tabella().size(), 2);

    clicca(f.RigheArt, 1);
    dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaCancellazione)).answer(vm::ui::Answer::No);
    f.Command3->click();
    EXPECT_EQ(tabella().size(), 2);
    // The earlier No left the pairing picked, so the second press asks again without another click
    // on the list.
    dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaCancellazione)).answer(vm::ui::Answer::Yes);
    f.Command3->click();
    settle();
    EXPECT_EQ(tabella(), QStringList{"6|206"});
    EXPECT_EQ(colonna(f.RigheArt, 1), QStringList{"6"});
    EXPECT_EQ(f.Indice->text(), QString());

    // The delete emptied the entry, so nothing is pending and the window closes without a
    // question.
    f.Fine->click();
    settle();
    EXPECT_EQ(forms.find<F_CorrispondenzaCamereCentralino>(), nullptr);
}

// A pairing changed is asked about by each way out; "No" leaves it as stored.
TEST_F(F_CorrispondenzaCamereCentralinoTest, APairingChangedIsAskedAboutByEveryWayOut)
{
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "5"}, {"CorrispondenzaCentralino", "205"}});
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "6"}, {"CorrispondenzaCentralino", "206"}});
    F_CorrispondenzaCamereCentralino &f = apri();
    QApplication::setActiveWindow(&f);
    settle();
    // The lambda clicks in column 1 because column 0 has zero width and offers no cell to hit.
    vm::test::provaUscitaElenco(dialogs, {f.RigheArt, f.CorrispondenzaCentralino, QStringLiteral("1"), nullptr, f.Fine, vm::ui::Answer::No, QString()},
                                [](vm::ui::FlexGrid &g, int riga) { vm::test::clickCell(g, riga, 1); });
    EXPECT_EQ(forms.find<F_CorrispondenzaCamereCentralino>(), nullptr);
    EXPECT_EQ(tabella(), (QStringList{"5|205", "6|206"}));
}

// A pairing picked and its code typed, then "Crea automaticamente camere": the question about the
// pairing first; "Annulla" keeps it as typed and rebuilds nothing; "Sì" stores it (then the table's
// own question, answered No here, rebuilds nothing); "No" drops it and the table is rebuilt.
class F_CorrispondenzaRicreaDopoDomanda : public F_CorrispondenzaCamereCentralinoTest, public ::testing::WithParamInterface<vm::ui::Answer>
{
};

// Starting from 5|205 with 555 typed, Yes ends with 5|555, No with 5| and Cancel with 5|205.
TEST_P(F_CorrispondenzaRicreaDopoDomanda, ThePairingTypedIsAskedAboutBeforeTheTableIsRebuilt)
{
    using vm::ui::Answer;
    archivio.camera(QStringLiteral("5"), 1, 1, 1);
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "5"}, {"CorrispondenzaCentralino", "205"}});
    F_CorrispondenzaCamereCentralino &f = apri();
    QApplication::setActiveWindow(&f);
    settle();
    clicca(f.RigheArt, 1);
    f.CorrispondenzaCentralino->setFocus(Qt::TabFocusReason);
    // Selecting the loaded 205 first makes the typing replace it, giving 555 and not 205555.
    QTest::keyClick(f.CorrispondenzaCentralino, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.CorrispondenzaCentralino, QStringLiteral("555"));
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(GetParam());
    // The rebuild gets the opposite answer to the save. After Yes it must be refused, or it would
    // wipe the 555 just stored; after No it is accepted, so the emptied code shows that it ran.
    // Cancel stops before this question, so none is expected.
    if (GetParam() != Answer::Cancel)
        dialogs.expectMessage(QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaRicrea))
            .answer(GetParam() == Answer::Yes ? Answer::No : Answer::Yes);
    QTest::mouseClick(f.Command4, Qt::LeftButton);
    settle();
    if (GetParam() == Answer::Cancel) {
        EXPECT_EQ(tabella(), QStringList{"5|205"});
        EXPECT_EQ(f.CorrispondenzaCentralino->text(), QStringLiteral("555"));
        // The typing is still pending after Cancel, so closing asks once more; No discards it and
        // lets the window go.
        dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
        QTest::mouseClick(f.Fine, Qt::LeftButton);
        settle();
        return;
    }
    EXPECT_EQ(tabella(), QStringList{GetParam() == Answer::Yes ? QStringLiteral("5|555") : QStringLiteral("5|")});
    EXPECT_TRUE(f.CorrispondenzaCentralino->text().isEmpty());
    EXPECT_FALSE(f.hasUnsavedChanges());
}

// A pairing picked from the list, then its code changed at another workstation: its delete deletes
// nothing and offers to reload; the reload empties the entry and reads the list again.
class F_CorrispondenzaCancellazione : public F_CorrispondenzaCamereCentralinoTest,
                                      public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

// The archive holds a single pairing, so the update needs no WHERE clause and row 1 is the one
// changed elsewhere.
TEST_P(F_CorrispondenzaCancellazione, TheDeleteOfAPairingChangedElsewhereIsRefused)
{
    archivio.riga(QStringLiteral("TabellaCorrispondenzaCamereCentralino"), {{"NroCamera", "5"}, {"CorrispondenzaCentralino", "Prima"}});
    F_CorrispondenzaCamereCentralino &f = apri();
    vm::test::attiva(f);
    clicca(f.RigheArt, 1);
    // The entry shows "Prima" when picked and must be empty after a reload, which is why .riprendi
    // clicks the row again before the delete can be repeated. The .archiviate query reads the
    // codes straight from the archive, independently of what the window shows.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaCorrispondenzaCamereCentralino SET CorrispondenzaCentralino = 'Altrove'"),
         .domanda = QString::fromUtf8(F_CorrispondenzaCamereCentralino::DomandaCancellazione),
         .record = QStringLiteral("la corrispondenza della camera 5"),
         .femminile = true,
         .bottone = f.Command3,
         .casella = f.CorrispondenzaCentralino,
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return archivio.righe(QStringLiteral("SELECT CorrispondenzaCentralino FROM TabellaCorrispondenzaCamereCentralino")); },
         .ricaricato = QString(),
         .riprendi = [&f] { clicca(f.RigheArt, 1); }});
    settle();
}

INSTANTIATE_TEST_SUITE_P(Casi, F_CorrispondenzaCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// The three answers correspond to the three branches of the test; a new answer would need its own
// expected table there.
INSTANTIATE_TEST_SUITE_P(Risposte, F_CorrispondenzaRicreaDopoDomanda, ::testing::Values(vm::ui::Answer::Yes, vm::ui::Answer::No, vm::ui::Answer::Cancel), vm::test::NomeRisposta());

} // namespace
