/*
 * Drives the user administration form through its own widgets, by typing, clicking and pressing
 * keys, then compares what the frame shows, what the list shows and what TabellaUtenti holds. The
 * base fixture opens the form as the administrator and offers helpers to fill the frame and pick a
 * row; the parameterized fixtures derive from it to repeat one scenario over a table of cases.
 * Expected dialogs are queued in dialogs, with their answers, before the action that raises them.
 * Rows written straight to the archive reach the list only after SelezionaScheda is called again.
 */
#include "settings/forms/GestioneUtenti.h"

#include "settings/forms/CampoPassword.h"
#include "settings/forms/SettingsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"
#include "support/TestPictures.h"

#include "frontdesk/LoginUsers.h"

#include "core/Passwords.h"
#include "shared/ControlloPermessi.h"
#include "shared/forms/EvidenziaRiga.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using vm::core::Passwords;
using vm::frontdesk::LoginUsers;
using vm::settings::GestioneUtenti;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Holds one form per test on top of the session, archive and scripted dialogs that the base
// fixture provides. Tests may log in as somebody else while the form is open, because the rights
// are looked at when an action runs and not when the form is built.
class GestioneUtentiTest : public vm::settings::test::SettingsForm
{
protected:
    // The base goes first because the form is built on its ctx. The login comes before
    // SelezionaScheda, so the page is opened under the administrator's session.
    void SetUp() override
    {
        SettingsForm::SetUp();
        accedi(QStringLiteral("Amministratore"));
        scheda = std::make_unique<GestioneUtenti>(ctx);
        scheda->resize(1000, 560);
        scheda->show();
        scheda->SelezionaScheda();
    }
    void TearDown() override
    {
        // The form was built on the base's ctx, so it has to be destroyed before the base takes
        // that down.
        scheda.reset();
        SettingsForm::TearDown();
    }

    // Selecting the old text makes the first key replace it. With an empty testo no key is sent
    // and the old text stays, so this cannot clear a box: callers that pass an empty string rely
    // on Command17 having emptied the frame.
    void digita(QLineEdit *box, const QString &testo)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, testo);
    }
    // Starts from an emptied frame and only fills it in; the caller clicks Ins to save. If the
    // frame holds unsaved changes, Command17 asks about them first, and that question must already
    // be queued.
    void nuovoUtente(const QString &nome, const QString &password, const QStringList &caselle)
    {
        scheda->Command17->click();
        digita(scheda->Utente, nome);
        digita(scheda->PasswordUtente, password);
        digita(scheda->ConfermaPasswordUtente, password);
        // The boxes are clicked in the order given. An area must come before its SoloLettura box,
        // which is disabled until the area is ticked and would ignore the click.
        for (const QString &c : caselle)
            scheda->casella(c)->click();
    }
    // Clicks the list's row of that user.
    void scegli(const QString &nome)
    {
        // Row 0 is the title row, so the search starts at 1. The comparison is exact, so a user
        // saved again as VERDI is no longer found as Verdi. The handler works on the current row,
        // which is why setRow comes before it.
        for (int r = 1; r < scheda->RigheArt->rows(); ++r) {
            if (scheda->RigheArt->textMatrix(r, 1) == nome) {
                scheda->RigheArt->setRow(r);
                scheda->RigheArt_Click();
                return;
            }
        }
        // A missing name is recorded as a failure here, otherwise the test would go on with
        // whatever the frame held before.
        ADD_FAILURE() << "no row " << nome.toStdString();
    }
    // Returns the names in the order of the rows, so comparisons with a list of several names
    // depend on that order too.
    QStringList nomiInElenco() const
    {
        QStringList nomi;
        for (int r = 1; r < scheda->RigheArt->rows(); ++r)
            nomi << scheda->RigheArt->textMatrix(r, 1);
        return nomi;
    }
    // Reads the stored value from the archive, since the form never shows it.
    QString passwordMemorizzata(const QString &nome) const
    {
        return scalar(QStringLiteral("SELECT Password FROM TabellaUtenti WHERE Utente = ?"), {nome}).toString();
    }

    std::unique_ptr<GestioneUtenti> scheda;
};

TEST_F(GestioneUtentiTest, AUserTypedInIsSavedListedAndLogsInWithThoseRights)
{
    // Gives one area with read only, one with full rights and Sveglie, and leaves Planning out, so
    // the login at the end can tell a limited right, a full one and a missing one apart.
    nuovoUtente(QStringLiteral("Rossi"), QStringLiteral("Mare2024"),
                {QStringLiteral("Anagrafiche"), QStringLiteral("AnagraficheSoloLettura"), QStringLiteral("Documenti"),
                 QStringLiteral("Sveglie")});
    scheda->Ins->click();
    EXPECT_EQ(nomiInElenco(), QStringList{QStringLiteral("Rossi")});
    EXPECT_TRUE(scheda->Utente->text().isEmpty()); // cleared for the next user
    EXPECT_FALSE(scheda->casella(QStringLiteral("Anagrafiche"))->isChecked());

    // The list carries only whether a password is stored; the boxes a sign of it.
    const QString hash = passwordMemorizzata(QStringLiteral("Rossi"));
    // The checks on the password box compare against this value, so the test stops here if it is
    // not a hash.
    ASSERT_TRUE(Passwords::isHash(hash));
    EXPECT_EQ(scheda->RigheArt->textMatrix(1, 2), QStringLiteral("*"));
    scegli(QStringLiteral("Rossi"));
    EXPECT_EQ(scheda->Utente->text(), QStringLiteral("Rossi"));
    // The box must hold something, to show that a password exists, but neither the hash nor the
    // password typed. That filler is also what an untouched box contains when the user is saved
    // again.
    EXPECT_FALSE(scheda->PasswordUtente->text().isEmpty());
    EXPECT_NE(scheda->PasswordUtente->text(), hash);
    EXPECT_NE(scheda->PasswordUtente->text(), QStringLiteral("Mare2024"));
    EXPECT_TRUE(scheda->casella(QStringLiteral("AnagraficheSoloLettura"))->isChecked());
    // Loading a user must also enable the read-only box of a ticked area, as clicking the area
    // would.
    EXPECT_TRUE(scheda->casella(QStringLiteral("AnagraficheSoloLettura"))->isEnabled());
    EXPECT_FALSE(scheda->casella(QStringLiteral("DocumentiSoloLettura"))->isChecked());
    EXPECT_EQ(scheda->RigheArt->cellBackColor(1, 1), vm::shared::ColoreRigaEvidenziata);
    for (int c = 0; c < scheda->RigheArt->cols(); ++c) {
        if (c != 1) {
            EXPECT_EQ(scheda->RigheArt->colWidth(c), 0) << c; // only the name shows
        }
    }
    vm::test::TestPictures::save(scheda->grab(), QStringLiteral("gestione-utenti.png"));

    // A fresh session state, apart from the fixture's own, so the rights checked below can come
    // only from the row this login reads.
    vm::shared::StatoGlobale sessione;
    const LoginUsers login(stato.programma.PercorsoArchivio, errori);
    ASSERT_EQ(login.Accedi(QStringLiteral("Rossi"), QStringLiteral("Mare2024"), sessione), LoginUsers::Esito::Ok);
    const vm::shared::ControlloPermessi permessi(sessione);
    using Area = vm::shared::ControlloPermessi::Area;
    using Azione = vm::shared::ControlloPermessi::Azione;
    EXPECT_TRUE(permessi.soloLettura(Area::Anagrafiche));
    EXPECT_TRUE(permessi.consente(Area::Documenti, Azione::Modifica));
    EXPECT_TRUE(permessi.consente(Area::Sveglie));
    EXPECT_FALSE(permessi.consente(Area::Planning));
    EXPECT_FALSE(permessi.amministrazione());
}

TEST_F(GestioneUtentiTest, RefusalsAreToldAndLeaveTheFrameAsItWas)
{
    // Mario is saved without a password, which is allowed. He is the existing name that the
    // "mario" case collides with, and the only row expected at the end.
    nuovoUtente(QStringLiteral("Mario"), QString(), {});
    scheda->Ins->click();
    // The text for the three boxes and the message that the save must answer with.
    struct Caso {
        QString nome;
        QString password;
        QString conferma;
        QString messaggio;
    };
    // A password is refused if only one of its two boxes is filled, or if its length is outside 4
    // to 12: "abc" typed twice matches but has 3 characters. The administrator's name has a
    // refusal of its own because it is not a row of TabellaUtenti, so looking for a duplicate
    // there would not find it.
    const QList<Caso> casi = {
        {QString(), QString(), QString(), QStringLiteral("Attenzione un nome all'utente")},
        {QStringLiteral("amministratore"), QString(), QString(),
         QStringLiteral("Attenzione l'utente amministratore già esiste, impossibile crearne un'altro!")},
        // The archive compares names without their trailing blanks: these are his name too.
        {QStringLiteral("Amministratore "), QString(), QString(),
         QStringLiteral("Attenzione l'utente amministratore già esiste, impossibile crearne un'altro!")},
        {QStringLiteral("AMMINISTRATORE   "), QString(), QString(),
         QStringLiteral("Attenzione l'utente amministratore già esiste, impossibile crearne un'altro!")},
        {QStringLiteral("mario"), QString(), QString(), QStringLiteral("Attenzione, utente già esistente")},
        {QStringLiteral("Luigi"), QStringLiteral("abcd"), QString(), QStringLiteral("Attenzione, valorizzare il campo: CONFERMA PASSWORD")},
        {QStringLiteral("Luigi"), QString(), QStringLiteral("abcd"), QStringLiteral("Attenzione, valorizzare il campo: PASSWORD")},
        {QStringLiteral("Luigi"), QStringLiteral("abc"), QStringLiteral("abc"),
         QStringLiteral("Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12")},
    };
    // The first pass starts from the frame that Mario's save cleared, so nothing is asked. From
    // the second on, the refused typing is still there and Command17 asks about it before emptying
    // the frame.
    bool primo = true;
    for (const Caso &c : casi) {
        if (!primo) // the refused user left for the next: its typing let go
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        primo = false;
        scheda->Command17->click();
        digita(scheda->Utente, c.nome);
        digita(scheda->PasswordUtente, c.password);
        digita(scheda->ConfermaPasswordUtente, c.conferma);
        // Gives the refused frame a box whose tick must survive, and makes the first case count as
        // changed although all its texts are empty.
        scheda->casella(QStringLiteral("Planning"))->setChecked(true);
        dialogs.expectMessage(c.messaggio).icon(Icon::Critical);
        QTest::keyClick(scheda->Utente, Qt::Key_Return); // Enter in the name saves too
        // The name is compared with its trailing blanks: the refusal must not tidy up what was
        // typed.
        EXPECT_EQ(scheda->Utente->text(), c.nome);
        EXPECT_EQ(scheda->PasswordUtente->text(), c.password);
        EXPECT_TRUE(scheda->casella(QStringLiteral("Planning"))->isChecked());
    }
    EXPECT_EQ(nomiInElenco(), QStringList{QStringLiteral("Mario")});
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 1);
}

TEST_F(GestioneUtentiTest, LeavingThePasswordBoxesAloneKeepsTheStoredPassword)
{
    // Written behind the form's back with the password stored as plain text, so the page has to be
    // selected again before the row can be picked.
    vm::frontdesk::test::addUser(stato.programma.PercorsoArchivio, QStringLiteral("Verdi"), QStringLiteral("vecchia"));
    scheda->SelezionaScheda();
    scegli(QStringLiteral("Verdi"));
    scheda->casella(QStringLiteral("Listini"))->click();
    // The duplicate check ignores case, as "mario" against Mario shows in the test above, so it
    // has to leave out the row being edited or this save would be refused.
    digita(scheda->Utente, QStringLiteral("VERDI")); // its own name in another case
    scheda->Ins->click();
    // The stored text is still the plain "vecchia": saving with untouched boxes neither hashes it
    // nor replaces it with the filler. The row is found as Verdi although it is now VERDI, because
    // the archive ignores case here.
    EXPECT_EQ(passwordMemorizzata(QStringLiteral("Verdi")), QStringLiteral("vecchia"));
    EXPECT_EQ(nomiInElenco(), QStringList{QStringLiteral("VERDI")});

    // One box changed and the other left showing the sign: the two differ.
    scegli(QStringLiteral("VERDI"));
    digita(scheda->PasswordUtente, QStringLiteral("nuova1"));
    dialogs.expectMessage(QStringLiteral("Attenzione, campo: PASSWORD diverso da: CONFERMA PASSWORD"));
    scheda->Ins->click();
    // The refused save left "nuova1" in the first box, so typing the second one is enough for the
    // pair to match.
    digita(scheda->ConfermaPasswordUtente, QStringLiteral("nuova1"));
    scheda->Ins->click();
    EXPECT_TRUE(Passwords::verify(passwordMemorizzata(QStringLiteral("Verdi")), QStringLiteral("nuova1")));
}

TEST_F(GestioneUtentiTest, TheBoxesShowTheirTextOnlyWhileTheyHaveTheFocus)
{
    // Widgets get the keyboard focus only in an active window. Without this wait the echo modes
    // would not follow setFocus and the checks would fail for no fault of the form.
    scheda->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(scheda.get()));
    digita(scheda->PasswordUtente, QStringLiteral("abcd"));
    EXPECT_EQ(scheda->PasswordUtente->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(scheda->ConfermaPasswordUtente->echoMode(), QLineEdit::Password);
    // A single move of the focus must change both boxes: the one left is masked and the one
    // entered becomes readable.
    scheda->ConfermaPasswordUtente->setFocus();
    EXPECT_EQ(scheda->PasswordUtente->echoMode(), QLineEdit::Password);
    EXPECT_EQ(scheda->ConfermaPasswordUtente->echoMode(), QLineEdit::Normal);
}

TEST_F(GestioneUtentiTest, EachAreaBoxGovernsItsReadOnlyBox)
{
    // Each name doubles as the stem of its partner: "Sale" goes with "SaleSoloLettura". Areas
    // without a read-only box, such as Planning, do not belong here.
    const QStringList coppie = {QStringLiteral("Anagrafiche"), QStringLiteral("Prenotazioni"), QStringLiteral("Spiaggia"),
                                QStringLiteral("Sale"), QStringLiteral("Documenti"), QStringLiteral("CreditiDebiti"),
                                QStringLiteral("Listini")};
    for (const QString &area : coppie) {
        QCheckBox *soloLettura = scheda->casella(area + QStringLiteral("SoloLettura"));
        EXPECT_FALSE(soloLettura->isEnabled()) << area.toStdString();
        scheda->casella(area)->click();
        EXPECT_TRUE(soloLettura->isEnabled());
        soloLettura->click();
        // Unticking the area must clear the read-only tick as well as disable the box, or a
        // disabled box would keep a right that nobody could untick.
        scheda->casella(area)->click();
        EXPECT_FALSE(soloLettura->isChecked());
        EXPECT_FALSE(soloLettura->isEnabled());
    }
    // Ticked by hand beforehand, so the check further down shows that selecting everything leaves
    // it ticked.
    scheda->NonAttivo->click();
    scheda->Command14->click(); // SELEZIONA TUTTI
    for (const QString &area : coppie) {
        EXPECT_TRUE(scheda->casella(area)->isChecked());
        EXPECT_TRUE(scheda->casella(area + QStringLiteral("SoloLettura"))->isEnabled());
        // Selecting everything means full rights, so the read-only boxes become available but stay
        // unticked, since a tick there would take rights away.
        EXPECT_FALSE(scheda->casella(area + QStringLiteral("SoloLettura"))->isChecked());
    }
    EXPECT_TRUE(scheda->casella(QStringLiteral("StampaTotFattRic"))->isChecked());
    EXPECT_TRUE(scheda->NonAttivo->isChecked());
    // Gives the deselection a read-only tick to remove; after the selection above there would be
    // none.
    scheda->casella(QStringLiteral("ListiniSoloLettura"))->click();
    scheda->Command15->click(); // DESELEZIONA TUTTI
    // Searches the form's children instead of using a list of names, so a box added later is
    // covered too.
    for (QCheckBox *box : scheda->findChildren<QCheckBox *>())
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_FALSE(scheda->casella(QStringLiteral("ListiniSoloLettura"))->isEnabled());
}

TEST_F(GestioneUtentiTest, DeletingAsksAndTellsAndAClickOnTheTitleRowChangesNothing)
{
    nuovoUtente(QStringLiteral("Bianchi"), QString(), {});
    scheda->Ins->click();
    nuovoUtente(QStringLiteral("Neri"), QString(), {});
    scheda->Ins->click();

    // Empties the frame, so no user is selected and the deletion has nothing to work on.
    scheda->Command17->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare l'utente da cancellare")).icon(Icon::Critical);
    scheda->Command16->click();

    scegli(QStringLiteral("Neri"));
    dialogs.expectMessage(QStringLiteral("Attenzione, sicuri di voler cancellare l'utente selezionato?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .answer(Answer::No);
    scheda->Command16->click();
    EXPECT_EQ(scheda->Utente->text(), QStringLiteral("Neri"));
    // Only the beginning of the question is given, and that is enough to match it. The two
    // messages are queued in the order they appear: the question, then the confirmation.
    dialogs.expectMessage(QStringLiteral("Attenzione, sicuri di voler cancellare")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!")).icon(Icon::Information);
    scheda->Command16->click();
    EXPECT_EQ(nomiInElenco(), QStringList{QStringLiteral("Bianchi")});
    EXPECT_TRUE(scheda->Utente->text().isEmpty());

    // The row highlighted last is gone from the shorter list: only the clicked row is painted.
    EXPECT_EQ(stato.griglia.RigaPrecedenteGriglia, 2);
    scegli(QStringLiteral("Bianchi"));
    EXPECT_EQ(scheda->RigheArt->cellBackColor(1, 1), vm::shared::ColoreRigaEvidenziata);

    scheda->Command17->click();
    // A click on the titles must not load their captions into the frame as if they were a user.
    scheda->RigheArt->setRow(0);
    scheda->RigheArt_Click();
    EXPECT_TRUE(scheda->Utente->text().isEmpty());
    // Esc in the list clears the frame.
    scegli(QStringLiteral("Bianchi"));
    // 27 is the character code of Escape, handed straight to the handler. The highlight has to go
    // together with the frame's content, so row 1 returns to the grid's own background.
    scheda->RigheArt_KeyPress(27);
    EXPECT_TRUE(scheda->Utente->text().isEmpty());
    EXPECT_EQ(scheda->RigheArt->cellBackColor(1, 1), scheda->RigheArt->colour(vm::ui::FlexGrid::ColourRole::BackColor));
}

TEST_F(GestioneUtentiTest, OnlyTheAdministratorOrAUserPastTheGateChangesUsers)
{
    // The session changes while the form is open. Filling the frame is still allowed; the refusal
    // comes at the save.
    accedi(QStringLiteral("Rossi"));
    nuovoUtente(QStringLiteral("Furbo"), QString(), QStringList{QStringLiteral("Documenti")});
    dialogs.expectMessage(vm::shared::ControlloPermessi::messaggioNegato()).icon(Icon::Critical);
    scheda->Ins->click();
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 0);

    // The same user, now past the gate. The frame is not filled again: the refused save kept the
    // typing, and this click saves it.
    accedi(QStringLiteral("Rossi"), true);
    scheda->Ins->click();
    EXPECT_EQ(nomiInElenco(), QStringList{QStringLiteral("Furbo")});
    accedi(QStringLiteral("Rossi"));
    scegli(QStringLiteral("Furbo"));
    // Picking a user needs no right, deleting one does. Only the refusal is queued, because it
    // comes before the question about deleting.
    dialogs.expectMessage(vm::shared::ControlloPermessi::messaggioNegato());
    scheda->Command16->click();
    EXPECT_EQ(righe(QStringLiteral("TabellaUtenti")), 1);
}

// A user picked from the list and changed, while another workstation renamed or deleted it: the
// save asks first; Yes writes the frame (a user deleted comes back with the rights shown and the
// password it had), No writes nothing.
class GestioneUtentiAltraPostazione : public GestioneUtentiTest, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

TEST_P(GestioneUtentiAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    vm::frontdesk::test::addUser(stato.programma.PercorsoArchivio, QStringLiteral("Prima"), QStringLiteral("vecchia"));
    scheda->SelezionaScheda();
    vm::test::attiva(*scheda);
    scegli(QStringLiteral("Prima"));
    // The frame now differs from the archive in a right and in the name, so a save that goes
    // through can be recognised by both.
    scheda->casella(QStringLiteral("Listini"))->click();
    vm::test::digitaSopra(scheda->Utente, QStringLiteral("Nuova"));
    {
        // A separate connection plays the other workstation. It acts after the row was picked, so
        // the form still holds the old values, and it is closed at the end of the block, before
        // the save starts.
        const vm::db::Database altra = vm::db::Database::openSeparate(stato.programma.PercorsoArchivio);
        altra.execute(caso.altrove == vm::test::Altrove::Modifica
                          ? QStringLiteral("UPDATE TabellaUtenti SET Utente = 'Altrove' WHERE Utente = 'Prima'")
                          : QStringLiteral("DELETE FROM TabellaUtenti WHERE Utente = 'Prima'"));
    }
    vm::test::attendiDomanda(dialogs, QStringLiteral("l'utente Prima"), false, caso);
    // Space presses the button that has the focus, so the save is made from the keyboard and the
    // focus has left the name box.
    scheda->Ins->setFocus();
    QTest::keyClick(scheda->Ins, Qt::Key_Space);
    // Nothing left in the queue means that the question was really asked.
    EXPECT_TRUE(dialogs.pending().isEmpty());

    QStringList nomi;
    // The names come from the archive and not from the list, which may still show what was loaded
    // before the other workstation's change.
    for (vm::db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT Utente FROM TabellaUtenti")); !rs.eof(); rs.moveNext())
        nomi << rs.value(0).toString();
    // After Yes only Nuova may be stored, never both names. After No the archive stays as the
    // other workstation left it: Altrove if it renamed the user, no row if it deleted him.
    vm::test::controllaEsito(caso, nomi, scheda->Utente,
                             {{"Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Nuova")});
    // Nobody typed a password here, so "vecchia" must have been carried over, even when the row
    // had been deleted and was added again. The 1 in Listini is the box ticked before the save.
    if (caso.risposta == vm::test::Risposta::Si) {
        EXPECT_EQ(passwordMemorizzata(QStringLiteral("Nuova")), QStringLiteral("vecchia"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Listini FROM TabellaUtenti WHERE Utente = 'Nuova'")).toLong(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, GestioneUtentiAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A user picked from the list, then renamed at another workstation: its delete deletes nothing and
// offers to reload.
class GestioneUtentiCancellazione : public GestioneUtentiTest, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

TEST_P(GestioneUtentiCancellazione, TheDeleteOfAUserChangedElsewhereIsRefused)
{
    vm::frontdesk::test::addUser(stato.programma.PercorsoArchivio, QStringLiteral("Prima"), QStringLiteral("vecchia"));
    scheda->SelezionaScheda();
    vm::test::attiva(*scheda);
    scegli(QStringLiteral("Prima"));
    // The archive's content and the confirmation message are passed as functions, because the
    // archive must be read after the attempt and the message is to be expected only where the
    // helper finds that a deletion goes through.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaUtenti SET Utente = 'Altrove' WHERE Utente = 'Prima'"),
         .domanda = QStringLiteral("Attenzione, sicuri di voler cancellare l'utente selezionato?"),
         .record = QStringLiteral("l'utente Prima"),
         .femminile = false,
         .bottone = scheda->Command16,
         .casella = scheda->Utente,
         .caricato = QStringLiteral("Prima"),
         .archiviate = [this] { return archivio().columnTexts(QStringLiteral("SELECT Utente FROM TabellaUtenti")); },
         .eseguita = [this] { dialogs.expectMessage(QStringLiteral("Cancellazione Effettuata!")).icon(Icon::Information); }});
    // Where the reload is chosen the list must end up empty. Otherwise it still shows Prima,
    // although the archive now says Altrove, because nothing has refreshed it.
    EXPECT_EQ(nomiInElenco(), GetParam().ricarica ? QStringList{} : QStringList{QStringLiteral("Prima")});
}

INSTANTIATE_TEST_SUITE_P(Casi, GestioneUtentiCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// A user picked and changed, then left for another user, for a new one or by Escape in the list:
// the page's question; Annulla stays on the typing, No lets it go, Sì saves it first. The archive read back.
enum class ViaUscitaUtente { Nuovo, Riga, Esc };

// One way of leaving the changed user, together with the answer to the second question; the first
// is answered Cancel in all the cases. The nome becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct UscitaUtente {
    const char *nome;
    ViaUscitaUtente via;
    Answer risposta;
};

class UscitaUtenteTest : public GestioneUtentiTest, public ::testing::WithParamInterface<UscitaUtente>
{
};

TEST_P(UscitaUtenteTest, TheUserWithChangesIsAskedAboutAndEachAnswerDoesItsOwn)
{
    const UscitaUtente &u = GetParam();
    // Both users are saved without any right, so a Planning tick found later can come only from
    // this test. Rossi is the one changed and Bianchi the one to move to.
    for (const QString &nome : {QStringLiteral("Bianchi"), QStringLiteral("Rossi")}) {
        nuovoUtente(nome, QString(), {});
        scheda->Ins->click();
    }
    scegli(QStringLiteral("Rossi"));
    scheda->casella(QStringLiteral("Planning"))->click();
    // The same way out is taken twice, first to be cancelled and then to be answered for good.
    const auto lascia = [&] {
        switch (u.via) {
        case ViaUscitaUtente::Nuovo:
            scheda->Command17->click();
            break;
        case ViaUscitaUtente::Riga:
            scegli(QStringLiteral("Bianchi"));
            break;
        case ViaUscitaUtente::Esc:
            // The key goes to the list itself, which must have the focus, so here the real key
            // event is tested and not just the handler.
            scheda->RigheArt->setFocus();
            QTest::keyClick(scheda->RigheArt, Qt::Key_Escape);
            break;
        }
    };
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Cancel);
    lascia();
    EXPECT_EQ(scheda->Utente->text(), QStringLiteral("Rossi"));
    EXPECT_TRUE(scheda->casella(QStringLiteral("Planning"))->isChecked()) << "Annulla stays on the typing";

    // The question has to come again: cancelling must leave the frame marked as changed, not just
    // keep its text.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(u.risposta);
    lascia();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    // Choosing a row goes on to load that user, while the other two ways leave an empty frame.
    EXPECT_EQ(scheda->Utente->text(), u.via == ViaUscitaUtente::Riga ? QStringLiteral("Bianchi") : QString());
    // Holds for all the ways out: Bianchi was saved without Planning, and an emptied frame has no
    // ticks.
    EXPECT_FALSE(scheda->casella(QStringLiteral("Planning"))->isChecked());
    // With Yes the tick must have reached Rossi's row before the frame moved on; with No the row
    // keeps the value from his first save.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Planning FROM TabellaUtenti WHERE Utente = 'Rossi'")).toBool(), u.risposta == Answer::Yes);
    EXPECT_FALSE(scheda->modificato());
}

// Three ways out by two answers give six cases. Cancel is not listed because each run goes through
// it first.
INSTANTIATE_TEST_SUITE_P(Vie, UscitaUtenteTest,
                         ::testing::Values(UscitaUtente{"NuovoNo", ViaUscitaUtente::Nuovo, Answer::No},
                                           UscitaUtente{"NuovoSi", ViaUscitaUtente::Nuovo, Answer::Yes},
                                           UscitaUtente{"RigaNo", ViaUscitaUtente::Riga, Answer::No},
                                           UscitaUtente{"RigaSi", ViaUscitaUtente::Riga, Answer::Yes},
                                           UscitaUtente{"EscNo", ViaUscitaUtente::Esc, Answer::No},
                                           UscitaUtente{"EscSi", ViaUscitaUtente::Esc, Answer::Yes}),
                         [](const ::testing::TestParamInfo<UscitaUtente> &i) { return std::string(i.param.nome); });

} // namespace
