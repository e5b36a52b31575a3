/*
 * Tests the payment terms form against an archive the fixture supplies, checking three things
 * after each action: the entries on screen, the rows of TabellaPagamenti and the messages shown. A
 * test normally stores its terms, opens the form, queues the expected messages with their answers,
 * and only then presses a button, since the messages appear while the press is being handled. The
 * first group of tests covers defaults, saving, picking and deleting. The later ones change the
 * same row from outside the form after it was picked, or leave a changed term, and check which
 * question comes up and what is finally stored.
 */
#include "documents/forms/TabPagamenti.h"

#include "documents/TerminePagamento.h"
#include "documents/TerminiPagamento.h"

#include "DocumentFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "support/Operatore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using vm::documents::TabPagamenti;
using vm::documents::TerminePagamento;
using vm::documents::TerminiPagamento;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Fixture shared by the tests on terms. Its helpers read the two sides separately: lista and voci
// look at the widgets, stored and termini at the archive, so a test can tell a form that merely
// looks right from a term really written.
class TermsForm : public vm::documents::test::DocumentFormsTest
{
protected:
    // Terms a test wants in the description's list are stored before this call. The tests keep the
    // returned reference, which is of no use once the form has been closed.
    TabPagamenti &apri() { return forms.show<TabPagamenti>(); }
    // Collects the entries of the drop-down list only. The text in the edit box is not among them,
    // which lets a test tell a typed description from a listed one.
    QStringList lista(const QComboBox &combo) const
    {
        QStringList voci;
        for (int i = 0; i < combo.count(); ++i)
            voci << combo.itemText(i);
        return voci;
    }
    // Every entry of the form, in the order of the screen.
    static QStringList voci(const TabPagamenti &f)
    {
        // Days come before months in both pairs, so a term of 1 month and 10 days reads "10", "1"
        // here. A check box gives a word when ticked and a null string when not, which compares
        // equal to an empty one, so the list has eleven entries in either case.
        return {f.DescrizionePagamento->currentText(), f.Nota->text(), f.NumeroDiRate->text(), f.GiorniDaPrimaRata->text(),
                f.MesiDaPrimaRata->text(), f.GiorniTraRate->text(), f.MesiTraRate->text(), f.DecorrenzaRate->currentText(),
                f.RipartizioneIva->currentText(), f.SegnaPagato->isChecked() ? QStringLiteral("pagato") : QString(),
                f.InStampaRiba->isChecked() ? QStringLiteral("riba") : QString()};
    }
    // Saves and expects success. The notice is queued before the click because click() runs the
    // save to its end before it returns; queued afterwards, it would come too late to answer the
    // message.
    void registra(TabPagamenti &form)
    {
        dialogs.expectMessage(QStringLiteral("Dati Registrati")).buttons(Buttons::Ok).icon(Icon::Information);
        form.MemorizzaPagamento->click();
    }
    // Reads the term back through a new TerminiPagamento instead of the form, so what is typed but
    // not saved cannot show up. The result is empty when no term has that description.
    std::optional<TerminePagamento> stored(const QString &descrizione)
    {
        return TerminiPagamento(archivio.stato, archivio.errori).Leggi(descrizione);
    }
    // Counts the rows directly in the table. This shows a duplicate row or an unwanted insert,
    // which looking up one description would not reveal.
    int termini() const { return int(archivio.db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaPagamenti")).toLong()); }
};

TEST_F(TermsForm, OpensEmptyWithTheDefaultsAndTheTermsListed)
{
    // Stored before the form opens, so that it can be found in the list below. The entries must
    // still be the defaults: a term being listed does not mean it is shown.
    archivio.termine(QStringLiteral("Rimessa diretta"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tabella Pagamenti"));
    // The public member and the child found by object name must be the same widget, so code that
    // looks fields up by name reaches the same entry.
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("NumeroDiRate")), form.NumeroDiRate);
    EXPECT_EQ(form.MemorizzaPagamento->text(), QStringLiteral("Registra"));
    EXPECT_EQ(form.CancellaPagamento->text(), QStringLiteral("Cancella"));
    EXPECT_EQ(form.Nuovo->text(), QStringLiteral("Nuovo"));
    EXPECT_EQ(form.exit->text(), QStringLiteral("Esci"));
    EXPECT_FALSE(form.LeggiPagamenti->isVisible());
    // The blank at the end of this caption is part of the expected text; the comparison is exact
    // and fails without it.
    EXPECT_EQ(form.SegnaPagato->text(), QStringLiteral("Registra il documento come pagato "));
    EXPECT_EQ(form.InStampaRiba->text(), QStringLiteral("Riba (Proponi in Stampa RiBa)"));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("LabelNumeroDiRate"))->text(), QStringLiteral("Numero di rate: .........."));
    EXPECT_EQ(form.findChild<QLabel *>(QStringLiteral("LabelDecorrenzaRate"))->text(), QStringLiteral("Decorrenza 1° rata ......."));
    EXPECT_EQ(lista(*form.DecorrenzaRate), (QStringList{QStringLiteral("Data fattura"), QStringLiteral("Fine mese data fattura")}));
    EXPECT_EQ(lista(*form.RipartizioneIva), (QStringList{QStringLiteral("Iva su tutte le rate"), QStringLiteral("1° rata solo Iva"),
                                                         QStringLiteral("Iva tutta sulla 1° rata")}));
    EXPECT_EQ(lista(*form.DescrizionePagamento), QStringList{QStringLiteral("Rimessa diretta")});
    // An empty form proposes one instalment and the first choice of both boxes. Days and months
    // start empty, not at "0"; the difference matters because a saved term shows zeros there.
    EXPECT_EQ(voci(form), (QStringList{QString(), QString(), QStringLiteral("1"), QString(), QString(), QString(), QString(),
                                       QStringLiteral("Data fattura"), QStringLiteral("Iva su tutte le rate"), QString(),
                                       QString()}));
}

// Goes through two refusals before the save that succeeds, all on the same form, so it also shows
// that a refused save leaves the other entries in place.
TEST_F(TermsForm, ANewTermIsSavedWithWholeCountsAndShownAgain)
{
    TabPagamenti &form = apri();
    form.DescrizionePagamento->setEditText(QStringLiteral("RiBa 30/60"));
    form.Nota->setText(QStringLiteral("in banca"));
    // Two entries are wrong from the start, this one and "-2,5" below. The first save names only
    // this field, and the second is reported once this one is put right, so each click meets a
    // single message.
    form.NumeroDiRate->setText(QStringLiteral("2,9"));
    form.GiorniDaPrimaRata->setText(QStringLiteral("30"));
    form.MesiTraRate->setText(QStringLiteral("-2,5"));
    form.RipartizioneIva->setEditText(QStringLiteral("1° rata solo Iva"));
    form.InStampaRiba->setChecked(true);
    // The counts are stored whole: a decimal is refused by its name, never cut to another number.
    dialogs.expectMessage(QStringLiteral("«2,9» nel campo Numero di rate non è ammesso")).icon(Icon::Critical);
    form.MemorizzaPagamento->click();
    form.NumeroDiRate->setText(QStringLiteral("2"));
    dialogs.expectMessage(QStringLiteral("«-2,5» nel campo Mesi tra rate non è ammesso")).icon(Icon::Critical);
    form.MemorizzaPagamento->click();
    // Neither refused save may have written part of the term.
    EXPECT_FALSE(stored(QStringLiteral("RiBa 30/60")));
    // A negative whole number is accepted for the months between instalments: only the decimal
    // part was the reason for the refusal of "-2,5".
    form.MesiTraRate->setText(QStringLiteral("-3"));
    registra(form);
    // The entries are shown again from what was saved: the months to the first instalment and the
    // days between instalments were left empty and now read "0", while "30" and "-3" come back as
    // typed.
    EXPECT_EQ(voci(form), (QStringList{QStringLiteral("RiBa 30/60"), QStringLiteral("in banca"), QStringLiteral("2"),
                                       QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-3"),
                                       QStringLiteral("Data fattura"), QStringLiteral("1° rata solo Iva"), QString(),
                                       QStringLiteral("riba")}));
    EXPECT_EQ(lista(*form.DescrizionePagamento), QStringList{QStringLiteral("RiBa 30/60")});
    const auto t = stored(QStringLiteral("RiBa 30/60"));
    // Stops the test when the term is not there, since the lines below dereference the optional
    // and that is undefined on an empty one.
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NumeroDiRate, 2);
    EXPECT_EQ(t->MesiTraRate, -3);
}

TEST_F(TermsForm, ADescriptionAndAtLeastOneInstalmentAreAskedFor)
{
    TabPagamenti &form = apri();
    // A valid count is set first, so the missing description is the only thing left to complain
    // about.
    form.NumeroDiRate->setText(QStringLiteral("3"));
    dialogs.expectMessage(QStringLiteral("Immettere descrizione pagamento")).buttons(Buttons::Ok).icon(Icon::Critical);
    form.MemorizzaPagamento->click();

    form.DescrizionePagamento->setEditText(QStringLiteral("Tre rate"));
    // Zero, a negative number, no text and text that is no number all lead to the same request for
    // a count. "abc" is thus treated as a missing count, unlike "2,9", which is refused by quoting
    // it.
    for (const char *rate : {"0", "-1", "", "abc"}) {
        form.NumeroDiRate->setText(QString::fromLatin1(rate));
        dialogs.expectMessage(QStringLiteral("Immettere Numero di rate")).buttons(Buttons::Ok).icon(Icon::Critical);
        form.MemorizzaPagamento->click();
    }
    EXPECT_EQ(termini(), 0);
    EXPECT_EQ(dialogs.texts().last(), QStringLiteral("Immettere Numero di rate"));
}

TEST_F(TermsForm, SavingAKnownDescriptionInOtherLettersRewritesTheStoredTerm)
{
    // The fourth argument gives the stored term 1 month to the first instalment. The form below
    // never fills that entry, which is what the last checks rely on.
    archivio.termine(QStringLiteral("Bonifico 30 gg"), 1, TerminePagamento::IvaSuTutteLeRate(), 1);
    TabPagamenti &form = apri();
    // Only the case of the letters differs from the stored description. The save has to find the
    // existing term, so the table still holds one row afterwards instead of two.
    form.DescrizionePagamento->setEditText(QStringLiteral("BONIFICO 30 GG"));
    form.NumeroDiRate->setText(QStringLiteral("2"));
    // Neither this text nor the next is among the choices of its box. Both boxes take free text,
    // and the save must not put a listed choice in its place.
    form.DecorrenzaRate->setEditText(QStringLiteral("A fine trimestre"));
    form.RipartizioneIva->setEditText(QStringLiteral("Iva a parte"));
    form.SegnaPagato->setChecked(true);
    registra(form);
    EXPECT_EQ(termini(), 1);
    EXPECT_EQ(lista(*form.DescrizionePagamento), QStringList{QStringLiteral("Bonifico 30 gg")}) << "the stored letters stay";
    EXPECT_EQ(form.DescrizionePagamento->currentText(), QStringLiteral("BONIFICO 30 GG")) << "the typed text stays in the box";
    EXPECT_EQ(form.DecorrenzaRate->currentText(), QStringLiteral("A fine trimestre")) << "shown as typed";
    EXPECT_EQ(form.RipartizioneIva->currentText(), QStringLiteral("Iva a parte"));
    const auto t = stored(QStringLiteral("Bonifico 30 gg"));
    ASSERT_TRUE(t);
    // The stored 1 has become 0 because the entry was empty at the save. Old values are not merged
    // in, so saving under a known description without picking it first loses what the form does
    // not show.
    EXPECT_EQ(t->MesiDaPrimaRata, 0) << "every field is rewritten";
    EXPECT_TRUE(t->SegnaPagato);
}

TEST_F(TermsForm, PickingADescriptionShowsItsTermAndNewEmptiesTheForm)
{
    // After the VAT choice the numbers are months to the first instalment (1), days to it (10),
    // months between instalments (2) and days between them (5). The form shows days first, hence
    // "10", "1", "5", "2" below.
    archivio.termine(QStringLiteral("Rimessa d'acconto"), 3, TerminePagamento::IvaTuttaSullaPrimaRata(), 1, 10, 2, 5,
                     TerminePagamento::FineMeseDataFattura());
    // This row gets just a description and a count, leaving its other fields without a value, to
    // see how the form shows a term that is only partly filled in.
    archivio.add("TabellaPagamenti", {{"DescrizionePagamento", QStringLiteral("Vecchio")}, {"NumeroDiRate", 2}});
    TabPagamenti &form = apri();
    scegli(*form.DescrizionePagamento, QStringLiteral("Rimessa d'acconto"));
    EXPECT_EQ(voci(form), (QStringList{QStringLiteral("Rimessa d'acconto"), QString(), QStringLiteral("3"), QStringLiteral("10"),
                                       QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2"),
                                       QStringLiteral("Fine mese data fattura"), QStringLiteral("Iva tutta sulla 1° rata"),
                                       QString(), QString()}));
    // Picked straight after a term with all its numbers filled in. If the form did not clear
    // itself before loading, the 10, 1, 5 and 2 of the first term would remain and seem to belong
    // to this one.
    scegli(*form.DescrizionePagamento, QStringLiteral("Vecchio"));
    EXPECT_EQ(voci(form), (QStringList{QStringLiteral("Vecchio"), QString(), QStringLiteral("2"), QString(), QString(), QString(),
                                       QString(), QStringLiteral("Data fattura"), QStringLiteral("Iva su tutte le rate"),
                                       QString(), QString()}))
        << "fields without a value stay as cleared";

    form.Nuovo->click();
    EXPECT_EQ(voci(form), (QStringList{QString(), QString(), QStringLiteral("1"), QString(), QString(), QString(), QString(),
                                       QStringLiteral("Data fattura"), QStringLiteral("Iva su tutte le rate"), QString(),
                                       QString()}));
}

TEST_F(TermsForm, DeletingATermAsksFirstAndTellsWhenThereIsNone)
{
    // The apostrophe would end a quoted SQL text too early, so this description also tests how
    // picking and deleting pass it to the database.
    archivio.termine(QStringLiteral("Rimessa d'acconto"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    form.CancellaPagamento->click(); // no description: nothing asked

    scegli(*form.DescrizionePagamento, QStringLiteral("Rimessa d'acconto"));
    const QString domanda = QStringLiteral("Sicuro di voler effetturare l'operazione");
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).answer(Answer::No);
    form.CancellaPagamento->click();
    EXPECT_EQ(termini(), 1);

    // The two messages are queued in the order they appear: the question, then the closing notice.
    // With the answer No above, only the question came.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Operazione Conclusa"));
    form.CancellaPagamento->click();
    EXPECT_EQ(termini(), 0);
    EXPECT_TRUE(lista(*form.DescrizionePagamento).isEmpty());
    EXPECT_EQ(form.DescrizionePagamento->currentText(), QStringLiteral("Rimessa d'acconto")) << "the entries stay";

    // The description is still in its box after the delete, so the button can be pressed again.
    // This time no row matches: the form says so and still ends with the same closing notice.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("il pagamento indicato non esiste in archivio"));
    dialogs.expectMessage(QStringLiteral("Operazione Conclusa"));
    form.CancellaPagamento->click();
}

TEST_F(TermsForm, AFailedSaveIsToldAndNotConfirmed)
{
    TabPagamenti &form = apri();
    // A description of 51 characters passes the form's own checks, which ask only for a text and a
    // count, and the save then fails. This is how the test reaches the failure path without
    // damaging the archive.
    form.DescrizionePagamento->setEditText(QString(51, u'x'));
    form.MemorizzaPagamento->click();
    EXPECT_EQ(termini(), 0);
    // The failure is reported through the archive's own notices, not through dialogs, so each is
    // checked in its place. The size is asserted first because the next line reads element 0.
    ASSERT_EQ(archivio.avvisi.shown.size(), 1u);
    EXPECT_TRUE(archivio.avvisi.shown[0].text.startsWith(QStringLiteral("Il pagamento non è stato registrato.")));
    EXPECT_TRUE(dialogs.prompts().isEmpty()) << "no success notice after a failure";
}

// A term picked and changed, while another workstation changed its note or deleted it: the save
// asks first; Yes writes the entries (a term deleted is added again), No writes nothing.
class TermsFormAltraPostazione : public TermsForm, public ::testing::WithParamInterface<vm::test::CasoAltraPostazione>
{
};

// Runs once for each combination of what happened elsewhere and what the operator answers. The
// order is essential: the term is picked, so the form knows its stored state, then the row is
// altered behind its back, and only then is it saved.
TEST_P(TermsFormAltraPostazione, TheSaveAsksBeforeWritingOverOrAddingAgain)
{
    const vm::test::CasoAltraPostazione &caso = GetParam();
    archivio.termine(QStringLiteral("Rimessa"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    vm::test::attiva(form);
    scegli(*form.DescrizionePagamento, QStringLiteral("Rimessa"));
    vm::test::digitaSopra(form.Nota, QStringLiteral("Nuova"));
    {
        // A second connection to the same archive file plays the other workstation. The braces end
        // its life before the form saves, so it cannot still be holding the file at that moment.
        const vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        // Anything other than Modifica is taken as a deletion here. A case that adds a row would
        // therefore run the wrong statement, so the suite must be given only changes and
        // deletions.
        altra.execute(caso.altrove == vm::test::Altrove::Modifica
                          ? QStringLiteral("UPDATE TabellaPagamenti SET Nota = 'Altrove' WHERE DescrizionePagamento = 'Rimessa'")
                          : QStringLiteral("DELETE FROM TabellaPagamenti WHERE DescrizionePagamento = 'Rimessa'"));
    }
    vm::test::attendiDomanda(dialogs, QStringLiteral("il pagamento Rimessa"), false, caso);
    // The success notice is expected only after Yes. After No, an unexpected notice would mean
    // that the form had saved in spite of the answer.
    if (caso.risposta == vm::test::Risposta::Si)
        dialogs.expectMessage(QStringLiteral("Dati Registrati")).icon(Icon::Information);
    // The focus is moved and the space bar pressed because click() alone would leave the focus in
    // the note. This way the edited field is left first, as it is when an operator works from the
    // keyboard.
    form.MemorizzaPagamento->setFocus();
    QTest::keyClick(form.MemorizzaPagamento, Qt::Key_Space);
    // Fails if an expected question was never asked, which the stored rows alone might not show.
    EXPECT_TRUE(dialogs.pending().isEmpty());

    QStringList note;
    for (vm::db::Recordset rs = archivio.db.openRecordset(QStringLiteral("SELECT Nota FROM TabellaPagamenti")); !rs.eof(); rs.moveNext())
        note << rs.value(0).toString();
    // The first list is the notes stored after Yes, the second those stored after No. In the
    // second a deleted term leaves no row, since refusing must not bring it back.
    vm::test::controllaEsito(caso, note, form.Nota,
                             {{"Nuova"}, caso.altrove == vm::test::Altrove::Modifica ? QStringList{"Altrove"} : QStringList{},
                              QStringLiteral("Altrove"), QStringLiteral("Nuova")});
    EXPECT_EQ(form.DescrizionePagamento->currentText(), QStringLiteral("Rimessa"));
}

INSTANTIATE_TEST_SUITE_P(Casi, TermsFormAltraPostazione, ::testing::ValuesIn(vm::test::CasiRiga), vm::test::nomeCaso);

// A term picked, then its note changed at another workstation: its delete deletes nothing and
// offers to reload; after the reload the delete goes through, without it a delete is refused again.
class TermsFormCancellazioneAltraPostazione : public TermsForm, public ::testing::WithParamInterface<vm::test::CasoCancellazione>
{
};

// The form picks the term before the helper alters it, so the delete works from a note that is no
// longer the stored one. The helper receives what is specific to this form and drives the rest for
// each case.
TEST_P(TermsFormCancellazioneAltraPostazione, TheDeleteOfATermChangedElsewhereIsRefused)
{
    archivio.termine(QStringLiteral("Rimessa"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    vm::test::attiva(form);
    scegli(*form.DescrizionePagamento, QStringLiteral("Rimessa"));
    // The note was never filled in, so its loaded text is empty. The two lambdas are called from
    // within the helper: one reads the notes from the table at that moment, the other queues the
    // notice that a completed delete gives.
    vm::test::cancellaDopoAltraPostazione(
        GetParam(), dialogs,
        {.archivio = archivio.stato.programma.PercorsoArchivio,
         .modifica = QStringLiteral("UPDATE TabellaPagamenti SET Nota = 'Altrove' WHERE DescrizionePagamento = 'Rimessa'"),
         .domanda = QStringLiteral("Sicuro di voler effetturare l'operazione"),
         .record = QStringLiteral("il pagamento Rimessa"),
         .femminile = false,
         .bottone = form.CancellaPagamento,
         .casella = form.Nota,
         .caricato = QString(),
         .archiviate = [this] { return archivio.db.columnTexts(QStringLiteral("SELECT Nota FROM TabellaPagamenti")); },
         .eseguita = [this] { dialogs.expectMessage(QStringLiteral("Operazione Conclusa")); }});
}

INSTANTIATE_TEST_SUITE_P(Casi, TermsFormCancellazioneAltraPostazione, ::testing::ValuesIn(vm::test::CasiCancellazione),
                         vm::test::nomeCasoCancellazione);

// A term deleted at another workstation since it was picked: its delete loses nothing and tells so.
TEST_F(TermsForm, TheDeleteOfATermGoneElsewhereTellsThereIsNone)
{
    archivio.termine(QStringLiteral("Rimessa"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    vm::test::attiva(form);
    scegli(*form.DescrizionePagamento, QStringLiteral("Rimessa"));
    // The row disappears after the pick. A deletion elsewhere is handled differently from a
    // change: there is nothing left to lose, so no reload is offered and the command runs to its
    // closing notice.
    vm::test::scriveAltrove(archivio.stato.programma.PercorsoArchivio,
                            QStringLiteral("DELETE FROM TabellaPagamenti WHERE DescrizionePagamento = 'Rimessa'"));
    dialogs.expectMessage(QStringLiteral("Sicuro di voler effetturare l'operazione")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("il pagamento indicato non esiste in archivio"));
    dialogs.expectMessage(QStringLiteral("Operazione Conclusa"));
    form.CancellaPagamento->setFocus();
    QTest::keyClick(form.CancellaPagamento, Qt::Key_Space);
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(termini(), 0);
}

// A term changed, then another picked from the description's list, "Nuovo" or "Esci": the
// question; "Annulla" gives the description back the term shown, "Sì" stores it.
TEST_F(TermsForm, ATermChangedIsAskedAboutBeforeAnotherIsPicked)
{
    archivio.termine(QStringLiteral("Bonifico 30 gg"), 1, TerminePagamento::IvaSuTutteLeRate(), 1);
    archivio.termine(QStringLiteral("Rimessa diretta"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    // Qt gives keyboard focus only within the active window, so the form is activated and the
    // waiting events are handled before any key is sent.
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    vm::test::scegli(form.DescrizionePagamento, QStringLiteral("Bonifico 30 gg"), vm::test::Con::Tasti);
    form.Nota->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.Nota, QStringLiteral("a fine mese"));

    const QString domanda = QStringLiteral("Salvare le modifiche apportate?");
    // One answer is queued for each attempt to leave, and each must raise the question anew:
    // cancelling does not make the form forget that the note was changed.
    dialogs.expectMessage(domanda).answer(Answer::Cancel);
    vm::test::scegli(form.DescrizionePagamento, QStringLiteral("Rimessa diretta"), vm::test::Con::Tasti);
    // The box had already moved to the other description when the question came, so cancelling has
    // to put the old one back. Otherwise the next save would store this term's entries under the
    // wrong description.
    EXPECT_EQ(form.DescrizionePagamento->currentText(), QStringLiteral("Bonifico 30 gg"));
    EXPECT_EQ(form.Nota->text(), QStringLiteral("a fine mese"));
    dialogs.expectMessage(domanda).answer(Answer::Cancel);
    QTest::mouseClick(form.Nuovo, Qt::LeftButton);
    EXPECT_EQ(form.Nota->text(), QStringLiteral("a fine mese"));

    // Leaving with Yes saves first and closes afterwards, so the success notice follows the
    // question before the form goes.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    QTest::mouseClick(form.exit, Qt::LeftButton);
    // Lets the events left by the closing run before the form is looked for among the loaded ones.
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms.isLoaded<TabPagamenti>());
    EXPECT_EQ(stored(QStringLiteral("Bonifico 30 gg"))->Nota, QStringLiteral("a fine mese"));
}

// A term changed, then another term's description typed over its own and the window closed:
// "Sì" stores the term shown under its own description; the other term stays as stored.
TEST_F(TermsForm, SiStoresTheTermShownNeverTheOneWhoseDescriptionWasTyped)
{
    archivio.termine(QStringLiteral("Bonifico 30 gg"), 1, TerminePagamento::IvaSuTutteLeRate(), 1);
    archivio.termine(QStringLiteral("Rimessa diretta"), 1, TerminePagamento::IvaSuTutteLeRate());
    TabPagamenti &form = apri();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();
    // Picking, unlike typing, loads the term and fixes which one the form is showing. The rest of
    // the test depends on that difference.
    vm::test::scegli(form.DescrizionePagamento, QStringLiteral("Bonifico 30 gg"), vm::test::Con::Mouse);
    form.Nota->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(form.Nota, QStringLiteral("a fine mese"));
    form.DescrizionePagamento->setFocus(Qt::BacktabFocusReason);
    // The whole description is selected so that the keys replace it; otherwise the typed text
    // would be added to the old one and match no stored term.
    form.DescrizionePagamento->lineEdit()->selectAll();
    QTest::keyClicks(form.DescrizionePagamento->lineEdit(), QStringLiteral("Rimessa diretta"));

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Dati Registrati"));
    vm::test::premiChiudi(form);
    QCoreApplication::processEvents();
    EXPECT_FALSE(forms.isLoaded<TabPagamenti>());
    EXPECT_EQ(stored(QStringLiteral("Bonifico 30 gg"))->Nota, QStringLiteral("a fine mese"));
    // The typed description belongs to an existing term, so saving by the text in the box would
    // have put the note here. The count of 2 below also rules out a third row.
    EXPECT_EQ(stored(QStringLiteral("Rimessa diretta"))->Nota, QString());
    EXPECT_EQ(termini(), 2);
}

} // namespace
