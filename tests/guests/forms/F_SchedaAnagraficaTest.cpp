/*
 * Tests the life of a guest record: opening it on a key handed over through the shared state,
 * proposing codes and names, saving, deleting, and listing the guest's stays. Each test stores the
 * guests it needs, opens the form with apri, acts on its widgets, and compares three things: what
 * the form shows, what the archive holds and which notice is visible. Expected questions are
 * registered with their answers before the action that asks them. A record key of 0 means a guest
 * not yet stored, and several tests use it to prove that a refused save or a delete left no stored
 * guest in the form.
 */
#include "guests/forms/GuestsFormTest.h"

#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsForms.h"
#include "guests/forms/StoricoArrivi.h"

#include "shared/forms/MessaggioBox.h"
#include "ui/Colours.h"
#include "authorities/ElencoIstat.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <tuple>

using namespace vm::guests;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Starts from an archive without guests of its own, so the codes proposed and the row counts below
// depend on the guests each test adds.
class F_SchedaAnagraficaTest : public test::GuestsFormTest
{
protected:
    // The order matters. The key must be in place before the form opens and takes it, and the old
    // form must be unloaded first, because showing an open record merely brings it forward. A
    // reference from an earlier call belongs to the unloaded form and must not be used again. With
    // 0 no guest is loaded.
    F_SchedaAnagrafica &apri(std::int32_t indice = 0)
    {
        archivio.stato.consegne.IndiceAnagraficaDaAprire = indice;
        forms.unload<F_SchedaAnagrafica>();
        F_SchedaAnagrafica &f = forms.show<F_SchedaAnagrafica>();
        settle();
        return f;
    }
    // Clears through the line edit, because QComboBox::clear would drop the list entries as well.
    // The keys then arrive one by one, as the proposals need.
    static void scrivi(QComboBox *box, const QString &testo)
    {
        box->setFocus();
        box->lineEdit()->clear();
        QTest::keyClicks(box, testo);
    }
    // Gives the notice on screen, or an empty string when the box was never opened or is hidden.
    // An empty result therefore proves that no success was announced.
    QString notizia() const
    {
        const auto *box = forms.find<vm::shared::MessaggioBox>();
        return box && box->isVisible() ? box->Scritta->toPlainText() : QString();
    }
};

TEST_F(F_SchedaAnagraficaTest, AGuestHandedOverIsShownAndTheKeyGoesBackTo0)
{
    // Two odd values are stored on purpose: the sex in small letters and both residence flags set.
    // The checks below fix how the form reads each.
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "7"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"},
                                                    {"Nome", "Mario"}, {"Telefono", "055 1"}, {"MaschioFemmina", "maschio"},
                                                    {"ResidenzaItaliana", true}, {"ResidenzaEstera", true},
                                                    {"DataNascita", test::giorno("05/03/1980")}});
    F_SchedaAnagrafica &f = apri(rossi);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Scheda Anagrafica"));
    // The form takes the key once and resets it, so the next opening does not load this guest
    // again.
    EXPECT_EQ(archivio.stato.consegne.IndiceAnagraficaDaAprire, 0);
    EXPECT_EQ(f.indiceScheda(), rossi);
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("7"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.Telefono->text(), QStringLiteral("055 1"));
    EXPECT_EQ(f.DataNascita->text(), QStringLiteral("05/03/1980"));
    EXPECT_TRUE(f.Maschio->isChecked()) << "a stored \"maschio\" in small letters is male";
    EXPECT_TRUE(f.ResidenzaEstera->isChecked()) << "both flags set show the foreign option";
    // The list follows the option chosen: countries for a foreign residence, provinces for an
    // Italian one.
    EXPECT_EQ(f.ResidenzaIstat->count(), vm::authorities::ElencoIstat::VociPaese + 1);
    EXPECT_FALSE(f.SSTab1->isTabVisible(1)) << "beach management is off";
    fotografa(&f, QStringLiteral("scheda-anagrafica"));

    // "Clienti" while it is open only brings it forward.
    f.Telefono->setText(QStringLiteral("modificato"));
    forms.show<F_SchedaAnagrafica>();
    EXPECT_EQ(f.Telefono->text(), QStringLiteral("modificato"));

    // A guest with no values at all after it: every box empty, neither sex.
    const std::int32_t vuoto = archivio.anagrafica({{"CodiceAnagrafica", "8"}});
    f.Indice->setEditText(QString::number(vuoto));
    // Setting the text of Indice loads nothing by itself; this handler loads the guest whose key
    // is written there. Loading a bare guest over a full one shows whether any value of the first
    // survives.
    f.Aggiorna_Click();
    EXPECT_EQ(f.Telefono->text(), QString());
    EXPECT_EQ(f.RagSociale->currentText(), QString());
    EXPECT_FALSE(f.Maschio->isChecked());
    EXPECT_FALSE(f.Femmina->isChecked());
    // With neither flag stored the form falls back to the Italian option, and the list goes back
    // from countries to provinces.
    EXPECT_TRUE(f.ResidenzaItaliana->isChecked());
    EXPECT_EQ(f.ResidenzaIstat->count(), vm::authorities::ElencoIstat::VociProvincia + 1);
}

// A guest handed over while the record is open (from a booking, from the contacts list): the
// record opens afresh on that guest, and no key is left behind.
TEST_F(F_SchedaAnagraficaTest, AGuestHandedOverToAnOpenRecordOpensItAfresh)
{
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi Mario"}});
    const std::int32_t verdi = archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Verdi Ugo"}});
    F_SchedaAnagrafica &f = apri(rossi);
    // Leaves the record with unsaved changes, so that opening it on another guest has to ask
    // first.
    f.Telefono->setText(QStringLiteral("modificato"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    EXPECT_TRUE(GuestsForms::apriScheda(ctx, verdi));
    settle();
    // Looked up again, since the record opens afresh and the earlier reference may no longer be
    // valid.
    F_SchedaAnagrafica *g = forms.find<F_SchedaAnagrafica>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->indiceScheda(), verdi);
    // The text typed on the first guest was dropped with the answer No and did not pass to the
    // second.
    EXPECT_EQ(g->Telefono->text(), QString());
    EXPECT_EQ(archivio.stato.consegne.IndiceAnagraficaDaAprire, 0);
}

TEST_F(F_SchedaAnagraficaTest, NuovoProposesTheNextCodeAndEnterInTheCodeLoadsByCode)
{
    archivio.anagrafica({{"CodiceAnagrafica", "41"}, {"RagSociale", "Bianchi"}});
    // A code that is no number takes no part in the proposal, so the next code is 41 + 1 = 42. The
    // same code, typed as "a7", then shows that the search by code ignores the case of letters.
    archivio.anagrafica({{"CodiceAnagrafica", "A7"}, {"RagSociale", "L'Ulivo Srl"}});
    F_SchedaAnagrafica &f = apri();
    f.Nuovo->click();
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("42"));
    // The proposed code is shown but nothing is stored yet, so the record has no key.
    EXPECT_EQ(f.indiceScheda(), 0);

    f.CodiceAnagrafica->setText(QStringLiteral("a7"));
    QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("L'Ulivo Srl"));
    EXPECT_NE(f.indiceScheda(), 0);

    // A code nobody has. The guest loaded before must be cleared away, or a save would write over
    // it.
    f.CodiceAnagrafica->setText(QStringLiteral("99"));
    QTest::keyClick(f.CodiceAnagrafica, Qt::Key_Return);
    EXPECT_EQ(f.RagSociale->currentText(), QString());
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("99")) << "a new guest with the code typed";
    EXPECT_EQ(f.indiceScheda(), 0);
}

TEST_F(F_SchedaAnagraficaTest, SavingANewPersonThenTheSameOneAgain)
{
    F_SchedaAnagrafica &f = apri();
    f.Nuovo->click();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    f.Nome->setEditText(QStringLiteral("Mario"));
    f.Registra->click();
    // The full name was left empty and the save builds it from surname and first name. The code is
    // 1 because the archive has no guests.
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("1"));
    const std::int32_t indice = f.indiceScheda();
    ASSERT_NE(indice, 0);
    EXPECT_EQ(archivio.campo(indice, "RagSociale").toString(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(notizia(), QStringLiteral("Operazione Effettuata!"));

    // Saving it again asks first; No writes nothing.
    f.Telefono->setText(QStringLiteral("333"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Anagrafica già esistente. Continuare?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .defaultButton(Answer::Yes)
        .answer(Answer::No);
    f.Registra->click();
    // The telephone stays in the box but not in the archive.
    EXPECT_EQ(archivio.campo(indice, "Telefono").toString(), QString());

    // The same person as a new guest is refused, and no notice follows.
    forms.unload<vm::shared::MessaggioBox>();
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No); // the telephone not saved
    f.Nuovo->click();
    // Other letters for the same person: the save builds "ROSSI mario", which is compared with
    // "Rossi Mario" without regard to case.
    f.Cognome->setEditText(QStringLiteral("ROSSI"));
    f.Nome->setEditText(QStringLiteral("mario"));
    dialogs.expectMessage(QStringLiteral("La Ragione Sociale è già utilizzata")).buttons(Buttons::Ok).icon(Icon::None);
    f.Registra->click();
    // The refused guest gets no key, so the form does not pass for a stored record.
    EXPECT_EQ(f.indiceScheda(), 0);
    EXPECT_EQ(f.CodiceAnagrafica->text(), QStringLiteral("2")) << "the code given stays";
    EXPECT_EQ(notizia(), QString());
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
}

TEST_F(F_SchedaAnagraficaTest, ABirthDateThatIsNoDateRefusesTheSaveByName)
{
    F_SchedaAnagrafica &f = apri();
    f.Nuovo->click();
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    f.Nome->setEditText(QStringLiteral("Mario"));
    entra(f.DataNascita);
    // The right shape but a day that does not exist. It is refused twice, on leaving the box and
    // again at the save, so going on past the first message cannot store it.
    f.DataNascita->setText(QStringLiteral("31/02/1980"));
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    esce(f.DataNascita);
    EXPECT_EQ(f.DataNascita->text(), QStringLiteral("31/02/1980")) << "refused in its box, and left there";
    dialogs.expectMessage(QStringLiteral("Attenzione, la Data di Nascita non è una data corretta"));
    f.Registra->click();
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 0);
    EXPECT_EQ(f.indiceScheda(), 0);
    EXPECT_EQ(notizia(), QString()) << "no success notice";

    // Corrected without leaving the box: the save reads the text itself and does not depend on the
    // check made on leaving.
    f.DataNascita->setText(QStringLiteral("28/02/1980"));
    f.Registra->click();
    ASSERT_NE(f.indiceScheda(), 0);
    EXPECT_EQ(archivio.campo(f.indiceScheda(), "DataNascita").toDate(), vm::DateTime::fromDate(1980, 2, 28));
}

// A surname and a first name pasted with blanks lose them when their box is left; a birth after
// today is refused on leaving its box and at the save, as a date that is no date, and the save
// of the day corrected stores what is shown.
TEST_F(F_SchedaAnagraficaTest, NamesLoseTheBlanksPastedAndABirthAfterTodayIsRefused)
{
    F_SchedaAnagrafica &f = apri();
    f.activateWindow();
    // Focus events reach the boxes as in real use only while the window is active, and this test
    // relies on them instead of calling entra and esce.
    QApplication::setActiveWindow(&f);
    settle();
    f.Nuovo->click();
    // Moves the focus as the Tab key would, which makes the box being left run its checks. A
    // message expected from that box must be registered before this call.
    const auto vai = [](QWidget *box) {
        box->setFocus(Qt::TabFocusReason);
        settle();
    };
    vai(f.Cognome);
    // The keys go to whichever widget holds the focus, since an editable combo box may pass it to
    // its line edit.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Leone "));
    vai(f.Nome);
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("Leone"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Anna"));
    vai(f.DataNascita);
    EXPECT_EQ(f.Nome->currentText(), QStringLiteral("Anna"));
    // One day after the tests' today, 01/07/2025, so the nearest date that must be refused.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("02/07/2025"));
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    vai(f.Telefono);
    EXPECT_EQ(f.DataNascita->text(), QStringLiteral("02/07/2025")) << "refused, and left in its box";
    dialogs.expectMessage(QStringLiteral("Attenzione, la Data di Nascita non è una data corretta: l'anagrafica non è stata registrata."));
    f.Registra->click();
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 0);
    EXPECT_EQ(notizia(), QString()) << "no success notice";

    vai(f.DataNascita);
    // Focus arriving by Tab selects the whole text of a QLineEdit, so these keys replace the
    // refused date instead of adding to it. Today itself is the limit and is accepted.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("01/07/2025")); // born today
    vai(f.Telefono);
    f.Registra->click();
    ASSERT_NE(f.indiceScheda(), 0);
    // The blanks are gone from the stored fields too, and the full name joins the trimmed parts
    // with a single space.
    EXPECT_EQ(archivio.campo(f.indiceScheda(), "Cognome").toString() + u'|' + archivio.campo(f.indiceScheda(), "Nome").toString() + u'|'
                  + archivio.campo(f.indiceScheda(), "RagSociale").toString(),
              QStringLiteral("Leone|Anna|Leone Anna"));
    EXPECT_EQ(archivio.campo(f.indiceScheda(), "DataNascita").toDate(), vm::DateTime::fromDate(2025, 7, 1));
}

TEST_F(F_SchedaAnagraficaTest, TheSexIsStoredAsShownAndNoneAsNoValue)
{
    const std::int32_t senza = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Senza Sesso"}});
    F_SchedaAnagrafica &f = apri(senza);
    ASSERT_FALSE(f.Maschio->isChecked() || f.Femmina->isChecked());
    // The closing words of the overwrite question are enough to match it. It is asked at each save
    // of a stored guest, hence again below.
    dialogs.expectMessage(QStringLiteral("Continuare?")).answer(Answer::Yes);
    f.Registra->click();
    // No choice is stored as null, not as an empty text or as one of the two sexes, so saving a
    // guest does not invent a value.
    EXPECT_TRUE(archivio.campo(senza, "MaschioFemmina").isNull());

    f.Femmina->setChecked(true);
    dialogs.expectMessage(QStringLiteral("Continuare?")).answer(Answer::Yes);
    f.Registra->click();
    EXPECT_EQ(archivio.campo(senza, "MaschioFemmina").toString(), QStringLiteral("Femmina"));
}

TEST_F(F_SchedaAnagraficaTest, DeletingAGuestOfARoomBookingIsRefused)
{
    const std::int32_t ospite = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Ospite"}});
    const std::int32_t altro = archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Altro"}});
    // One row linking the guest to a booking is enough to block the delete. The second guest has
    // none and can go.
    archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                 {{"IndicePrenotazioneAssociata", 4}, {"IndiceCliente", ospite}, {"DataArrivo", test::giorno("01/06/2025")},
                  {"DataPartenza", test::giorno("03/06/2025")}, {"NroCameraCliente", "101"}});
    F_SchedaAnagrafica &f = apri(ospite);
    // The heading and the one stay.
    EXPECT_EQ(f.storicoArrivi->GrigliaAnagrafiche->rows(), 2);
    dialogs.expectMessage(QStringLiteral("Attenzione il cliente è presente in una o più prenotazioni, impossibile cancellarlo!"))
        .icon(Icon::Critical);
    // The refusal is the one message expected: there is no point in asking for confirmation first.
    f.Cancella->click();
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 2);

    // A new record has no key, so the delete has nothing to act on and says so.
    f.Nuovo->click();
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare l'anagrafica da cancellare!")).icon(Icon::Critical);
    f.Cancella->click();

    apri(altro);
    // The call above unloaded the first form, so from here on the test uses g and no longer f.
    F_SchedaAnagrafica &g = *forms.find<F_SchedaAnagrafica>();
    // Here No is the default answer, while the overwrite question defaults to Yes: pressing Enter
    // by reflex must not delete a guest.
    dialogs.expectMessage(QStringLiteral("Sicuri di cancellare l'anagrafica selezionata?"))
        .buttons(Buttons::YesNo)
        .defaultButton(Answer::No)
        .answer(Answer::Yes);
    g.Cancella->click();
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 1);
    // After the delete the record is empty and without a key, so a later save cannot address the
    // row just removed.
    EXPECT_EQ(g.indiceScheda(), 0);
    EXPECT_EQ(g.RagSociale->currentText(), QString());
    EXPECT_EQ(notizia(), QStringLiteral("Operazione Effettuata!"));
}

TEST_F(F_SchedaAnagraficaTest, TheNameBoxesProposeStoredGuestsAndOfferADuplicate)
{
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"},
                                                    {"Nome", "Mario"}});
    archivio.anagrafica({{"CodiceAnagrafica", "2"}, {"RagSociale", "Rossini Ada"}, {"Cognome", "Rossini"}, {"Nome", "Ada"}});
    F_SchedaAnagrafica &f = apri();
    scrivi(f.Cognome, QStringLiteral("ros"));
    // The proposals fill the list without completing the text, otherwise the next key would land
    // after letters the user never typed.
    EXPECT_EQ(f.Cognome->currentText(), QStringLiteral("ros")) << "the typed text stays";
    // Two guests found and 6 blank entries.
    ASSERT_EQ(f.Cognome->count(), 8);
    EXPECT_EQ(f.Cognome->itemText(0), QStringLiteral("Rossi - Mario"));
    EXPECT_EQ(f.Cognome->itemText(1), QStringLiteral("Rossini - Ada"));
    EXPECT_EQ(f.Cognome->itemText(2), QString());
    // The keys are not padded as the names are: one for each guest found.
    EXPECT_EQ(f.Indice->count(), 2);

    // Choosing a proposal loads its guest.
    f.Cognome->setCurrentIndex(0);
    // setCurrentIndex alone does not emit activated, and the guest is loaded on that signal.
    emit f.Cognome->activated(0);
    EXPECT_EQ(f.indiceScheda(), rossi);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
    esce(f.Cognome); // a stored guest is checked no more

    // A new guest typed with a stored company name in other letters: the offer, and Yes loads it.
    f.Nuovo->click();
    f.RagSociale->setEditText(QStringLiteral("ROSSI MARIO"));
    dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Information)
        .answer(Answer::No);
    // After No the typed name stays on a new record with key 0, so the duplicate is still there to
    // be found.
    esce(f.RagSociale);
    EXPECT_EQ(f.indiceScheda(), 0);
    dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")).answer(Answer::Yes);
    // Leaving the surname box repeats the check, as the full name still matches a stored guest.
    // This time Yes replaces the new record with the stored one.
    esce(f.Cognome);
    EXPECT_EQ(f.indiceScheda(), rossi);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi Mario"));
}

// With the window active and the focus moved by the keys: the question box takes the focus and
// the activation as a real one does, and leaving the name asks once, whatever the answer.
TEST_F(F_SchedaAnagraficaTest, LeavingANameOfAStoredGuestAsksOnce)
{
    const std::int32_t rossi = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Rossi Mario"}, {"Cognome", "Rossi"},
                                                    {"Nome", "Mario"}});
    F_SchedaAnagrafica &f = apri();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &f);
    // A real window is needed: showing it takes the focus from the name box while the question is
    // still open, which could set off the same check a second time.
    QWidget riquadro; // the message box
    // Runs while the question is up, takes the activation and then gives it back to the record, as
    // opening and closing a message box does.
    dialogs.setWhileShown([&] {
        riquadro.show();
        riquadro.activateWindow();
        QApplication::setActiveWindow(&riquadro);
        settle();
        riquadro.hide();
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        settle();
    });
    // No comes first because it leaves the typed name on an unsaved record. The second round then
    // has to drop that name before it starts.
    for (const Answer risposta : {Answer::No, Answer::Yes}) {
        if (f.hasUnsavedChanges()) // the name typed before is dropped
            dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        f.Nuovo->click();
        f.RagSociale->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Rossi Mario"));
        dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")).answer(risposta);
        // Enter moves on from the box, and leaving it asks the question.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        // The list of texts grows over the whole test: 1 after the first round and 2 after the
        // second. A question asked twice in one round would give a higher count.
        EXPECT_EQ(dialogs.texts().count(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")),
                  risposta == Answer::No ? 1 : 2);
        EXPECT_EQ(f.indiceScheda(), risposta == Answer::Yes ? rossi : 0);
        if (risposta == Answer::No) {
            // The focus may be reported on the combo box or on the line edit inside it, so both
            // are accepted.
            const QWidget *fuoco = QApplication::focusWidget();
            EXPECT_TRUE(fuoco == f.Cognome || fuoco == f.Cognome->lineEdit()) << "Enter went on to the surname";
        }
    }
    // The hook holds references to riquadro and f, so it is removed before riquadro goes out of
    // scope.
    dialogs.setWhileShown({});
}

TEST_F(F_SchedaAnagraficaTest, PermissionsDisableAndHideForOtherUsers)
{
    // User and permissions are set before the form opens, because the buttons are checked as they
    // stand right after opening.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    archivio.stato.permessi.PermessoAnagrafiche = true;
    archivio.stato.permessi.PermessoAnagraficheSoloLettura = true;
    archivio.stato.permessi.PermessoPrenotazioni = true;
    F_SchedaAnagrafica &f = apri();
    EXPECT_FALSE(f.Registra->isEnabled());
    EXPECT_FALSE(f.Cancella->isEnabled());
    EXPECT_TRUE(f.storicoArrivi->GrigliaAnagrafiche->isEnabled());
    // The grid stays enabled and is not hidden, so its position is what shows that it is out of
    // reach.
    EXPECT_LT(f.storicoArrivi->GrigliaAnagrafiche->x(), -600) << "no booking history: the list is moved out of sight";
    // Reached anyway, the writes refuse.
    f.Cognome->setEditText(QStringLiteral("Rossi"));
    for (int i = 0; i < 2; ++i)
        dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.")).icon(Icon::Critical);
    // A click on a disabled button does nothing, so the handlers are called directly. Each makes
    // its own check, which is why two messages are expected.
    f.Registra_Click();
    f.ImportaFile_Click();
    EXPECT_EQ(archivio.conta("TabellaAnagrafiche"), 0);
}

TEST_F(F_SchedaAnagraficaTest, TheRoomHistoryListsStaysNewestFirstAndOpensTheOneChosen)
{
    const std::int32_t ospite = archivio.anagrafica({{"CodiceAnagrafica", "1"}, {"RagSociale", "Ospite"}});
    // Stored with the older stay first, so the order in the grid must come from the dates and not
    // from the order of insertion.
    for (const auto &[prenotazione, arrivo, camera] : {std::tuple{4, "01/06/2024", "101"}, std::tuple{9, "01/06/2025", "12"}})
        archivio.add("TabellaAnagraficheAssociatePrenotazioni",
                     {{"IndicePrenotazioneAssociata", prenotazione}, {"IndiceCliente", ospite}, {"DataArrivo", test::giorno(arrivo)},
                      {"DataPartenza", test::giorno("30/06/2025")}, {"NroCameraCliente", camera}});
    int aperte = 0;
    ctx.apriPrenotazione = [&] { ++aperte; };
    F_SchedaAnagrafica &f = apri(ospite);
    StoricoArrivi &s = *f.storicoArrivi;
    ASSERT_EQ(s.GrigliaAnagrafiche->rows(), 3);
    EXPECT_EQ(s.GrigliaAnagrafiche->textMatrix(0, 5), QStringLiteral("N° Camera"));
    // Row 0 holds the headings, so row 1 is the stay of 2025 in room 12 and row 2 the one of 2024
    // in room 101.
    EXPECT_EQ(s.GrigliaAnagrafiche->textMatrix(1, 5), QStringLiteral("12"));
    EXPECT_EQ(s.GrigliaAnagrafiche->cellBackColor(2, 3), vm::ui::Colours::rgb(239, 239, 239)) << "even rows banded";
    // Until a stay is chosen there is no booking to open, and here the button is hidden rather
    // than disabled.
    EXPECT_TRUE(s.CaricaPrenotazione->isHidden());

    s.GrigliaAnagrafiche->setRow(2);
    s.GrigliaAnagrafiche_Click();
    // Row 2 is the older stay, which belongs to booking 4.
    EXPECT_EQ(s.IndicePrenotazione->text(), QStringLiteral("4"));
    EXPECT_FALSE(s.CaricaPrenotazione->isHidden());
    // The colour of the chosen row replaces the band seen on this same cell before the click.
    EXPECT_EQ(s.GrigliaAnagrafiche->cellBackColor(2, 3), 0xFFC0C0);
    s.CaricaPrenotazione->click();
    EXPECT_EQ(aperte, 1);
    // The booking key travels through the shared state; the callback itself takes no argument.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 4);
    // The callback here leaves the key where it is, so the test resets it.
    archivio.stato.consegne.IndicePrenotazioneDaAprire = 0;

    QTest::keyClick(s.GrigliaAnagrafiche, Qt::Key_Escape);
    EXPECT_TRUE(s.CaricaPrenotazione->isHidden());
    // Escape also forgets the booking number, so no earlier choice stays behind the hidden button.
    EXPECT_EQ(s.IndicePrenotazione->text(), QString());

    // Without the room booking form there is nothing to open.
    ctx.apriPrenotazione = nullptr;
    s.GrigliaAnagrafiche->setRow(1);
    s.GrigliaAnagrafiche_Click();
    EXPECT_EQ(s.IndicePrenotazione->text(), QStringLiteral("9"));
    EXPECT_TRUE(s.CaricaPrenotazione->isHidden());
}

} // namespace
