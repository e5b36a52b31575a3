/*
 * Tests the form that gathers document types into groups sharing one numbering, where each group
 * is kept as one row of TabellaDocumenti per filled slot. Tests store groups, open the form, queue
 * the expected messages and act, then compare the rows as text and the slots by content and
 * colour. A type may belong to one group only, which is checked on saving, and a red slot marks
 * the conflict. The later tests alter a group from outside after it was picked, or leave it
 * changed, and check that saving and deleting consider the group as a whole.
 */
#include "documents/forms/TabellaDocumenti.h"

#include "documents/NumerazioneDocumenti.h"

#include "DocumentFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "ui/Colours.h"

#include "support/Operatore.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using vm::documents::NumerazioneDocumenti;
using vm::documents::TabellaDocumenti;
using vm::documents::test::giorno;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Colours;
using vm::ui::Icon;

namespace {

// Shared by two tests: a type taken by another group and an attempt to rename a group by typing
// both end in this same refusal.
const QString rifiuto = QStringLiteral("Non è possibile includere i campi segnalati in rosso,sono già utilizzati in un'atro gruppo");

// Fixture for the tests on groups. It gives three views to compare after each step: the entries
// offered by a box, the rows in the archive and the slots marked red.
class GroupsForm : public vm::documents::test::DocumentFormsTest
{
protected:
    TabellaDocumenti &apri() { return forms.show<TabellaDocumenti>(); }
    QStringList lista(const QComboBox &combo) const
    {
        QStringList voci;
        for (int i = 0; i < combo.count(); ++i)
            voci << combo.itemText(i);
        return voci;
    }
    // Gives each row as group, slot and type, for example "Vendite|3|Nota Credito". The sort is by
    // Indice, the row's own number, not by slot, so the order also tells which rows were written
    // later.
    QStringList righe() const
    {
        QStringList out;
        for (vm::db::Recordset rs = archivio.db.openRecordset(
                 QStringLiteral("SELECT Gruppo, IndiceGruppo, TipoDoc FROM TabellaDocumenti ORDER BY Indice"));
             !rs.eof(); rs.moveNext())
            out << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString();
        return out;
    }
    // Lists the slots marked red, counted from 0. It uses EXPECT, not ASSERT, because the fatal
    // GoogleTest checks work only in functions that return void.
    QList<int> rossi(const TabellaDocumenti &form) const
    {
        QList<int> out;
        for (int i = 0; i < 10; ++i) {
            // A slot may have just two colours. Any other is reported as a failure with its slot,
            // so a wrong shade is not silently counted as unmarked.
            if (form.coloreSlot(i) == TabellaDocumenti::RossoChiaro)
                out << i;
            else
                EXPECT_EQ(form.coloreSlot(i), Colours::WindowBackground) << "slot " << i;
        }
        return out;
    }
};

TEST_F(GroupsForm, OpensWithTheGroupsListedAndEveryTypeOfferedInEachSlot)
{
    // Stored in the order Vendite, Acconti and expected in the list as Acconti, Vendite: the names
    // are sorted, not shown as stored.
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Bolla"));
    archivio.gruppo(QStringLiteral("Acconti"), 0, QStringLiteral("Fattura d'acconto"));
    // The types offered come from the archived documents besides the groups' own rows: "Bolla" and
    // "Fattura d'acconto", used only in groups, are absent below. "Ricevuta Fiscale" is offered
    // without any document, and "Fattura" appears once although a document has it too.
    archivio.documento(QStringLiteral("Nota Credito"), "05/02/2025", 1);
    archivio.documento(QStringLiteral("Fattura"), "05/02/2025", 1);
    archivio.documento(QStringLiteral("Bolla\\AZ1"), "05/02/2025", 1);
    TabellaDocumenti &form = apri();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tabella Documenti"));
    EXPECT_EQ(form.findChild<QComboBox *>(QStringLiteral("Gruppo")), form.Gruppo);
    EXPECT_EQ(form.Frame1->title(), QStringLiteral("Gruppo"));
    EXPECT_EQ(form.Frame2->title(), QStringLiteral("Documenti"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Documenti con la stessa numerazione (Gruppo)"));
    EXPECT_EQ(form.Label2->text(),
              QStringLiteral("Il gruppo serve per raggruppare insieme i documenti che seguono la stessa numerazione "));
    EXPECT_EQ(form.ParametriBase->text(), QStringLiteral("Imposta i parametri standard .."));
    EXPECT_EQ(form.Memorizza->text(), QStringLiteral("Registra Gruppo"));
    EXPECT_EQ(form.Nuovo->text(), QStringLiteral("Nuovo Gruppo"));
    EXPECT_EQ(form.Cancella->text(), QStringLiteral("Cancella Gruppo"));
    EXPECT_EQ(form.exit->text(), QStringLiteral("Esci"));
    EXPECT_FALSE(form.CaricaCombo->isVisible());
    EXPECT_EQ(form.TipoDoc.count(), 10);
    EXPECT_EQ(form.ClsCampi[9].text(), QStringLiteral("c"));

    EXPECT_EQ(lista(*form.Gruppo), (QStringList{QStringLiteral("Acconti"), QStringLiteral("Vendite")}));
    EXPECT_EQ(form.Gruppo->currentText(), QString());
    const QStringList tipi{QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Bolla\\AZ1"),
                           QStringLiteral("Nota Credito")};
    // All ten slots offer the same list and start empty. Nothing is preselected, so opening the
    // form and saving cannot assign a type by accident.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lista(form.TipoDoc[i]), tipi) << "slot " << i;
        EXPECT_EQ(form.TipoDoc[i].currentText(), QString());
    }
}

TEST_F(GroupsForm, TheStandardGroupingPutsTheTwoInvoicesInOneSequence)
{
    // A group with another name and another type, there to show that the standard setting replaces
    // what exists instead of adding to it.
    archivio.gruppo(QStringLiteral("Vecchio"), 0, QStringLiteral("Fattura\\AZ1"));
    archivio.documento(QStringLiteral("Fattura"), "05/02/2025", 12);
    archivio.documento(QStringLiteral("Fattura Accompagnatoria"), "06/02/2025", 15);
    TabellaDocumenti &form = apri();

    // First answered No. The rows are compared right after, because the command would otherwise
    // wipe out groups that cannot be rebuilt from the form.
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Verranno modificate tutte le impostazioni esistenti. Continuare?"))
        .buttons(Buttons::YesNo)
        .icon(Icon::Critical)
        .answer(Answer::No);
    form.ParametriBase->click();
    EXPECT_EQ(righe(), QStringList{QStringLiteral("Vecchio|0|Fattura\\AZ1")}) << "No changes nothing";

    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Verranno modificate")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Comando Eseguito")).buttons(Buttons::Ok).icon(Icon::None);
    form.ParametriBase->click();
    // After Yes the old group is gone and the two invoice types hold slots 0 and 1 of a single
    // group.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Fatturazione|0|Fattura"), QStringLiteral("Fatturazione|1|Fattura Accompagnatoria")}));
    EXPECT_EQ(form.Gruppo->currentText(), QStringLiteral("Fatturazione"));
    EXPECT_EQ(form.TipoDoc[0].currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(form.TipoDoc[1].currentText(), QStringLiteral("Fattura Accompagnatoria"));
    // The old name has left the list and the new one has not entered it yet, though it is shown in
    // the edit box. The save at the end of this test fills the list again.
    EXPECT_EQ(form.Gruppo->count(), 0) << "listed from the next reload";

    // The last numbers were 12 for one type and 15 for the other. Being in one group, both now
    // answer 15, the higher of the two; separate sequences would have given 12 for the first.
    const NumerazioneDocumenti numerazione(archivio.stato, archivio.errori);
    EXPECT_EQ(numerazione.UltimoNumeroDocumento(QStringLiteral("Fattura"), giorno("01/07/2025")), 15);
    EXPECT_EQ(numerazione.UltimoNumeroDocumento(QStringLiteral("Fattura Accompagnatoria"), giorno("01/07/2025")), 15);

    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    form.Memorizza->click();
    EXPECT_EQ(lista(*form.Gruppo), QStringList{QStringLiteral("Fatturazione")});
}

TEST_F(GroupsForm, AGroupIsRegisteredAndComesBackInItsSlots)
{
    TabellaDocumenti &form = apri();
    scrivi(*form.Gruppo, QStringLiteral("Vendite"));
    scrivi(form.TipoDoc[0], QStringLiteral("Fattura"));
    scrivi(form.TipoDoc[3], QStringLiteral("Nota Credito"));
    // Blanks alone count as an empty slot, so no row with index 5 is expected below.
    scrivi(form.TipoDoc[5], QStringLiteral("   "));
    dialogs.expectMessage(QStringLiteral("Dati Registrati")).buttons(Buttons::Ok).icon(Icon::None);
    form.Memorizza->click();
    // The slot number is stored as it is, leaving a gap between 0 and 3. Closing the gap would
    // bring the types back in other slots when the group is picked again.
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Vendite|0|Fattura"), QStringLiteral("Vendite|3|Nota Credito")}));
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaDocumenti WHERE Indice IS NULL")).toLong(), 0)
        << "each row gets its number";
    EXPECT_EQ(form.TipoDoc[3].currentText(), QStringLiteral("Nota Credito")) << "the slots keep their texts";
    EXPECT_EQ(lista(*form.Gruppo), QStringList{QStringLiteral("Vendite")});

    // The form is emptied before the group is picked, so the texts checked next can come only from
    // the archive and not from what was typed.
    form.Nuovo->click();
    EXPECT_EQ(form.Gruppo->currentText(), QString());
    EXPECT_EQ(form.TipoDoc[0].currentText(), QString());
    scegli(*form.Gruppo, QStringLiteral("Vendite"));
    EXPECT_EQ(form.TipoDoc[0].currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(form.TipoDoc[3].currentText(), QStringLiteral("Nota Credito"));
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(form.TipoDoc[i].currentText(), QString()) << "slot " << i;

    // The small button beside a slot empties that slot alone, and only on screen; the row goes at
    // the next save, which makes the stored group match the slots.
    form.ClsCampi[3].click();
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    form.Memorizza->click();
    EXPECT_EQ(righe(), QStringList{QStringLiteral("Vendite|0|Fattura")}) << "a slot emptied loses its row";
}

// Checks both the refusal and the marks. Slot 0 holds a type no group uses and must stay unmarked,
// while the two types taken by Fatturazione turn red.
TEST_F(GroupsForm, ATypeOfAnotherGroupTurnsRedAndNothingIsStored)
{
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, QStringLiteral("Fattura"));
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, QStringLiteral("Fattura Accompagnatoria"));
    TabellaDocumenti &form = apri();
    scrivi(*form.Gruppo, QStringLiteral("Ricevute"));
    scrivi(form.TipoDoc[0], QStringLiteral("Ricevuta Fiscale"));
    // Written in capitals here and in small letters in slot 7, while the archive has mixed case:
    // the comparison between groups ignores case, or one type could enter two numberings under
    // different spellings.
    scrivi(form.TipoDoc[2], QStringLiteral("FATTURA"));
    scrivi(form.TipoDoc[7], QStringLiteral("fattura accompagnatoria"));
    dialogs.expectMessage(rifiuto).buttons(Buttons::Ok).icon(Icon::Critical);
    form.Memorizza->click();
    EXPECT_EQ(dialogs.texts().last(), rifiuto);
    EXPECT_EQ(rossi(form), (QList<int>{2, 7}));
    // Only the two rows of the first group remain. One conflict stops the whole save, so even the
    // acceptable type in slot 0 is not written.
    EXPECT_EQ(righe().size(), 2) << "nothing stored";

    fuoco(form.TipoDoc[2], QEvent::FocusIn);
    EXPECT_EQ(rossi(form), QList<int>{7}) << "the focus clears the mark";
    // The button removes the text together with the mark. Slot 2 was unmarked by the focus alone
    // and still holds its type, so a slot without red is not proof that its type is free.
    form.ClsCampi[7].click();
    EXPECT_EQ(form.TipoDoc[7].currentText(), QString());
    EXPECT_TRUE(rossi(form).isEmpty());
}

TEST_F(GroupsForm, RenamingAGroupByTypingIsRefusedWhileTheOldOneHoldsItsTypes)
{
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
    TabellaDocumenti &form = apri();
    scegli(*form.Gruppo, QStringLiteral("Vendite"));
    // The picked type stays in its slot while the name changes. Saving then asks for a second
    // group with "Fattura", which Vendite still holds; typing a name is a request for another
    // group, not a rename.
    scrivi(*form.Gruppo, QStringLiteral("Fatturazione"));
    dialogs.expectMessage(rifiuto);
    form.Memorizza->click();
    EXPECT_EQ(righe(), QStringList{QStringLiteral("Vendite|0|Fattura")});
}

TEST_F(GroupsForm, DeletingAGroupAsksFirst)
{
    archivio.gruppo(QStringLiteral("L'acconto"), 0, QStringLiteral("Fattura d'acconto"));
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
    TabellaDocumenti &form = apri();

    // With no group named there is nothing to confirm, so a request to fill in the field comes
    // instead of the question.
    dialogs.expectMessage(QStringLiteral("Valorizzare il campo Gruppo")).icon(Icon::Exclamation);
    form.Cancella->click();

    // The apostrophe in the name, and in its type, tests that the delete passes texts to the
    // database without ending a quoted text early.
    scegli(*form.Gruppo, QStringLiteral("L'acconto"));
    const QString domanda =
        QStringLiteral("ATTENZIONE! Questo comando provocherà la cancellazione del gruppo selezionato. Continuare?");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).icon(Icon::Critical).answer(Answer::No);
    form.Cancella->click();
    EXPECT_EQ(righe().size(), 2);

    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Dati Cancellati")).icon(Icon::Information);
    form.Cancella->click();
    // Only the chosen group's rows are gone. The list is filled again and the form emptied, so the
    // deleted group cannot be saved back by pressing the save button next.
    EXPECT_EQ(righe(), QStringList{QStringLiteral("Vendite|0|Fattura")});
    EXPECT_EQ(lista(*form.Gruppo), QStringList{QStringLiteral("Vendite")});
    EXPECT_EQ(form.Gruppo->currentText(), QString());
    EXPECT_EQ(form.TipoDoc[0].currentText(), QString());

    // A name that no group has goes through the same question and the same closing notice; the
    // form does not report that it found nothing.
    scrivi(*form.Gruppo, QStringLiteral("Nessuno"));
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Dati Cancellati"));
    form.Cancella->click();
}

TEST_F(GroupsForm, TheSameTypeInTwoSlotsIsMarkedButStored)
{
    TabellaDocumenti &form = apri();
    scrivi(*form.Gruppo, QStringLiteral("Doppio"));
    scrivi(form.TipoDoc[0], QStringLiteral("Fattura"));
    // Leaving a slot compares it with the others. Slot 0 is left while it is the only one filled,
    // so it stays unmarked, and the repetition is found when slot 4 is left.
    fuoco(form.TipoDoc[0], QEvent::FocusOut);
    scrivi(form.TipoDoc[4], QStringLiteral("fattura"));
    fuoco(form.TipoDoc[4], QEvent::FocusOut);
    EXPECT_EQ(rossi(form), QList<int>{4}) << "the slot left last";
    // A repetition inside one group is only a visual hint. Both rows belong to the same numbering,
    // so the save goes ahead, unlike with a type held by another group.
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    form.Memorizza->click();
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Doppio|0|Fattura"), QStringLiteral("Doppio|4|fattura")}));
}

TEST_F(GroupsForm, ATypeLongerThanADocumentsTypeIsRefusedWhereItIsTyped)
{
    TabellaDocumenti &form = apri();
    const QString messaggio = QStringLiteral("Attenzione, il tipo documento non può superare 50 caratteri");
    scrivi(*form.Gruppo, QStringLiteral("Lunghi"));
    scrivi(form.TipoDoc[0], QStringLiteral("Fattura"));
    // 51 characters, one over the limit named in the message.
    scrivi(form.TipoDoc[1], QString(51, u'F'));
    dialogs.expectMessage(messaggio).buttons(Buttons::Ok).icon(Icon::Exclamation);
    fuoco(form.TipoDoc[1], QEvent::FocusOut);
    EXPECT_EQ(rossi(form), QList<int>{1});

    // The length is checked again on saving, because the operator can ignore the first warning.
    // Nothing is written, not even the valid type in slot 0.
    dialogs.expectMessage(messaggio);
    form.Memorizza->click();
    EXPECT_TRUE(righe().isEmpty());

    // 52 characters typed, of which the last two are blanks. Only the 50 before them count, so
    // this is the longest type accepted.
    scrivi(form.TipoDoc[1], QString(50, u'F') + QStringLiteral("  "));
    // Entering and leaving the slot again runs the check on the new text. No message is queued for
    // it, as the text is now acceptable.
    fuoco(form.TipoDoc[1], QEvent::FocusIn);
    fuoco(form.TipoDoc[1], QEvent::FocusOut);
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    form.Memorizza->click();
    EXPECT_EQ(righe().size(), 2);
}

TEST_F(GroupsForm, ClosingSavesNothing)
{
    TabellaDocumenti &form = apri();
    scrivi(*form.Gruppo, QStringLiteral("Vendite"));
    scrivi(form.TipoDoc[0], QStringLiteral("Fattura"));
    // The new group was never saved, so closing asks first. The answer No closes the form and
    // leaves the table empty.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    form.exit->click();
    EXPECT_FALSE(forms.isLoaded<TabellaDocumenti>());
    EXPECT_TRUE(righe().isEmpty());
}

} // namespace

namespace {

TEST_F(GroupsForm, TypingAGroupNameLoadsNothingAndKeepsItsLetters)
{
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
    TabellaDocumenti &form = apri();
    // Filled before the name is typed, as a witness: if typing "Vendite" loaded the group, slot 0
    // would show "Fattura" and this text would be replaced.
    scrivi(form.TipoDoc[2], QStringLiteral("Bolla"));
    scrivi(*form.Gruppo, QStringLiteral("Vendite"));
    fuoco(*form.Gruppo, QEvent::FocusOut);
    // The small first letter must survive leaving the slot, although the list offers the same type
    // with a capital.
    scrivi(form.TipoDoc[5], QStringLiteral("fattura"));
    fuoco(form.TipoDoc[5], QEvent::FocusOut);
    EXPECT_EQ(form.TipoDoc[0].currentText(), QString());
    EXPECT_EQ(form.TipoDoc[2].currentText(), QStringLiteral("Bolla"));
    EXPECT_EQ(form.TipoDoc[5].currentText(), QStringLiteral("fattura"));
}

// A group picked and changed, while another workstation changed one of its types, deleted the
// group or added a type to it: the save compares the group whole and asks first. Yes writes the
// slots in place of the rows read (a row added meanwhile stays); No writes nothing.
class GroupsFormAltraPostazione : public GroupsForm, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

// Runs for a type changed, a group deleted and a type added elsewhere, each with the possible
// answers. The group must be picked before the other write, because the rows read then are what
// the save compares with the archive.
TEST_P(GroupsFormAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    using vm::test::Altrove;
    using vm::test::Risposta;
    const vm::test::CasoAltraPostazione &caso = GetParam();
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
    archivio.gruppo(QStringLiteral("Vendite"), 1, QStringLiteral("Ricevuta"));
    TabellaDocumenti &form = apri();
    vm::test::attiva(form);
    scegli(*form.Gruppo, QStringLiteral("Vendite"));
    // The editor belongs to the slot's box, so this pointer is good as long as the form is open;
    // the test uses it again to see what a reload shows.
    QLineEdit *slot1 = form.TipoDoc[1].lineEdit();
    vm::test::digitaSopra(slot1, QStringLiteral("Nuova"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        // Indexed by the kind of change, so the order of the two statements must follow the
        // enumeration's: a change first, then a deletion. An added row has no entry here and takes
        // the branch below.
        const QString sql[] = {QStringLiteral("UPDATE TabellaDocumenti SET TipoDoc = 'Altrove' WHERE IndiceGruppo = 1"),
                               QStringLiteral("DELETE FROM TabellaDocumenti WHERE Gruppo = 'Vendite'")};
        if (caso.altrove == Altrove::Aggiunge) {
            // The row is added in slot 2, which the form left empty, so it does not clash with
            // either row the form is about to write.
            vm::db::Recordset rs = altra.openTable(QStringLiteral("TabellaDocumenti"));
            rs.addNew();
            rs.setValue(QStringLiteral("Gruppo"), QStringLiteral("Vendite"));
            rs.setValue(QStringLiteral("IndiceGruppo"), 2);
            rs.setValue(QStringLiteral("TipoDoc"), QStringLiteral("Altrove"));
            rs.update();
        } else {
            altra.execute(sql[int(caso.altrove)]);
        }
    }
    // A row added is announced with the same question as a row changed, so that case is passed on
    // as Modifica. Only a vanished group has a question of its own.
    vm::test::attendiDomanda(dialogs, QStringLiteral("il gruppo Vendite"), false,
                             {caso.nome, caso.altrove == Altrove::Cancella ? Altrove::Cancella : Altrove::Modifica, caso.risposta});
    if (caso.risposta == Risposta::Si)
        dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    form.Memorizza->setFocus();
    QTest::keyClick(form.Memorizza, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());

    // What the archive holds just before the save, in the same order of cases as above. After No
    // the rows must equal this, since the form may write nothing.
    const QStringList prima[] = {{"Vendite|0|Fattura", "Vendite|1|Altrove"}, {}, {"Vendite|0|Fattura", "Vendite|1|Ricevuta", "Vendite|2|Altrove"}};
    // What slot 1 shows after a reload: the text written elsewhere, nothing if the group is gone,
    // and "Ricevuta" when the new type went into slot 2 and left this slot as stored.
    const QString ricaricato[] = {QStringLiteral("Altrove"), QString(), QStringLiteral("Ricevuta")};
    // The rows after Yes. In the added case the other workstation's row comes first, because the
    // form's rows are written anew with later numbers and the rows are read by number.
    QStringList scritte{"Vendite|0|Fattura", "Vendite|1|Nuova"};
    if (caso.altrove == Altrove::Aggiunge)
        scritte.prepend(QStringLiteral("Vendite|2|Altrove")); // rows of both
    EXPECT_EQ(righe(), caso.risposta == Risposta::Si ? scritte : prima[int(caso.altrove)]);
    // Only the answer that reloads replaces the typed text. After Yes, and after No without a
    // reload, the operator still sees what was typed.
    EXPECT_EQ(slot1->text(), caso.risposta == Risposta::NoRicarica ? ricaricato[int(caso.altrove)] : QStringLiteral("Nuova"));

    // Saved again: the rows written are the form's own, the row kept from the other workstation
    // is neither asked about nor deleted.
    if (caso.risposta == Risposta::Si) {
        // No question is queued for this second save, so one would fail the test. After a save the
        // form must compare with the rows it has just written, not with those it read at the pick.
        dialogs.expectMessage(QStringLiteral("Dati Registrati"));
        QTest::keyClick(form.Memorizza, Qt::Key_Space);
        EXPECT_TRUE(dialogs.pending().isEmpty());
        EXPECT_EQ(righe(), scritte);
    }
}

// Cases for a row added, kept apart from the shared ones because the addition makes sense only for
// a record made of several rows. Each pairs it with one of the three answers.
const vm::test::CasoAltraPostazione CasiAggiunta[] = {{"AggiuntaSi", vm::test::Altrove::Aggiunge, vm::test::Risposta::Si},
                                                      {"AggiuntaNoRicarica", vm::test::Altrove::Aggiunge, vm::test::Risposta::NoRicarica},
                                                      {"AggiuntaNoResta", vm::test::Altrove::Aggiunge, vm::test::Risposta::NoResta}};

INSTANTIATE_TEST_SUITE_P(Casi, GroupsFormAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);
// The same tests run over a second set of cases. GoogleTest needs a different prefix for each set
// given to one suite, or the test names would clash.
INSTANTIATE_TEST_SUITE_P(Aggiunta, GroupsFormAltraPostazione, ::testing::ValuesIn(CasiAggiunta), vm::test::nomeCaso);

// A group picked, then one of its types changed at another workstation, or a type added to it:
// its delete deletes nothing and offers to reload.
class GroupsFormCancellazione : public GroupsForm, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
protected:
    const QString domanda =
        QStringLiteral("ATTENZIONE! Questo comando provocherà la cancellazione del gruppo selezionato. Continuare?");

    // Prepares the state the delete tests start from. The pick comes last, after the rows are
    // stored and the window is active, because it is what makes the form read the two rows that a
    // later delete compares.
    TabellaDocumenti &apriVendite()
    {
        archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
        archivio.gruppo(QStringLiteral("Vendite"), 1, QStringLiteral("Ricevuta"));
        TabellaDocumenti &form = apri();
        vm::test::attiva(form);
        scegli(*form.Gruppo, QStringLiteral("Vendite"));
        return form;
    }
};

TEST_P(GroupsFormCancellazione, TheDeleteOfAGroupChangedElsewhereIsRefused)
{
    TabellaDocumenti &form = apriVendite();
    // The change touches slot 1, so that slot is the field watched: "Ricevuta" as loaded,
    // "Altrove" as changed elsewhere. The archive is read for that slot alone.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaDocumenti SET TipoDoc = 'Altrove' WHERE IndiceGruppo = 1"),
         .domanda = domanda,
         .record = QStringLiteral("il gruppo Vendite"),
         .femminile = false,
         .bottone = form.Cancella,
         .casella = form.TipoDoc[1].lineEdit(),
         .caricato = QStringLiteral("Ricevuta"),
         .archiviate = [this] { return archivio.db.columnTexts(QStringLiteral("SELECT TipoDoc FROM TabellaDocumenti WHERE IndiceGruppo = 1")); },
         .eseguita = [this] { dialogs.expectMessage(QStringLiteral("Dati Cancellati")); }});
    // Counts the whole group, since the helper looked only at slot 1. With a reload the delete
    // goes through and takes both rows; without it both must still be there.
    EXPECT_EQ(righe().size(), GetParam().ricarica ? 0 : 2);
}

INSTANTIATE_TEST_SUITE_P(Casi, GroupsFormCancellazione, ::testing::ValuesIn(vm::test::CasiCancellazione), vm::test::nomeCasoCancellazione);

TEST_F(GroupsForm, TheDeleteOfAGroupWithATypeAddedElsewhereIsRefused)
{
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Fattura"));
    TabellaDocumenti &form = apri();
    vm::test::attiva(form);
    scegli(*form.Gruppo, QStringLiteral("Vendite"));
    // Added after the pick, so the form knows one row while the archive holds two. The row it read
    // is unchanged, so comparing only that one would miss the difference and delete a type the
    // operator never saw.
    archivio.gruppo(QStringLiteral("Vendite"), 1, QStringLiteral("Altrove"));
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Questo comando provocherà la cancellazione del gruppo selezionato. Continuare?"))
        .answer(Answer::Yes);
    vm::test::attendiRifiutoCancellazione(dialogs, QStringLiteral("il gruppo Vendite"), false, false);
    vm::test::premi(form.Cancella);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    // Both rows stay: the refusal covers the whole group, not just the row added.
    EXPECT_EQ(righe(), (QStringList{"Vendite|0|Fattura", "Vendite|1|Altrove"}));
}

// A group changed, then another picked: the question; "No" leaves it as stored.
TEST_F(GroupsForm, AGroupChangedIsAskedAboutBeforeAnotherIsPicked)
{
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Bolla"));
    archivio.gruppo(QStringLiteral("Acconti"), 0, QStringLiteral("Fattura d'acconto"));
    TabellaDocumenti &form = apri();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    vm::test::scegli(form.Gruppo, QStringLiteral("Vendite"), vm::test::Con::Tasti);
    // Confirms that the pick really loaded the group. Without it, the question expected below
    // could fail to appear for an unrelated reason.
    ASSERT_EQ(form.TipoDoc[0].currentText(), QStringLiteral("Bolla"));
    form.TipoDoc[1].setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&form.TipoDoc[1], QStringLiteral("Ricevuta"));

    const QString domanda = QStringLiteral("Salvare le modifiche apportate?");
    dialogs.expectMessage(domanda).answer(Answer::Cancel);
    vm::test::scegli(form.Gruppo, QStringLiteral("Acconti"), vm::test::Con::Tasti);
    // Cancelling puts the old name back in the box and keeps the typed type, so the name and the
    // slots still describe the same group.
    EXPECT_EQ(form.Gruppo->currentText(), QStringLiteral("Vendite"));
    EXPECT_EQ(form.TipoDoc[1].currentText(), QStringLiteral("Ricevuta"));

    dialogs.expectMessage(domanda).answer(Answer::No);
    vm::test::scegli(form.Gruppo, QStringLiteral("Acconti"), vm::test::Con::Tasti);
    // After No the second pick goes through and its type replaces the first group's in slot 0.
    // "Ricevuta" is dropped and does not reach the archive, as the rows below show.
    EXPECT_EQ(form.TipoDoc[0].currentText(), QStringLiteral("Fattura d'acconto"));
    EXPECT_EQ(righe(), (QStringList{"Vendite|0|Bolla", "Acconti|0|Fattura d'acconto"}));
    QTest::mouseClick(form.exit, Qt::LeftButton); // the group picked unchanged: no question
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms.isLoaded<TabellaDocumenti>());
}

// A group changed, then another group's name typed over its own and the window closed: "Sì" stores
// the group shown under its own name; the other group stays as stored.
TEST_F(GroupsForm, SiStoresTheGroupShownNeverTheOneWhoseNameWasTyped)
{
    archivio.gruppo(QStringLiteral("Vendite"), 0, QStringLiteral("Bolla"));
    archivio.gruppo(QStringLiteral("Acconti"), 0, QStringLiteral("Fattura d'acconto"));
    TabellaDocumenti &form = apri();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    // The pick ties the form to Vendite. The name typed later changes only the text in the box,
    // and the save on closing must go by the group picked.
    vm::test::scegli(form.Gruppo, QStringLiteral("Vendite"), vm::test::Con::Mouse);
    form.TipoDoc[1].setFocus(Qt::TabFocusReason);
    QTest::keyClicks(&form.TipoDoc[1], QStringLiteral("Ricevuta"));
    form.Gruppo->setFocus(Qt::BacktabFocusReason);
    // Selected in full so that the typed name replaces the old one and becomes exactly the name of
    // the other group.
    form.Gruppo->lineEdit()->selectAll();
    QTest::keyClicks(form.Gruppo->lineEdit(), QStringLiteral("Acconti"));

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    vm::test::premiChiudi(form);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms.isLoaded<TabellaDocumenti>());
    // Vendite was stored first but is now read last: its rows were written again and got later
    // numbers. "Ricevuta" is under Vendite, and Acconti still has its single row.
    EXPECT_EQ(righe(), (QStringList{"Acconti|0|Fattura d'acconto", "Vendite|0|Bolla", "Vendite|1|Ricevuta"}));
}

} // namespace
