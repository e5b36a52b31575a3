// The document form driven as the operator drives it: a new invoice typed and saved, the numbers
// of a numbering group, the document discounts, the previous and next documents, the read-only
// user, and the options the form remembers.
#include "DocumentoFormTest.h"

#include "documents/forms/TabellaDocumenti.h"

#include "support/UtenteConDiritti.h"

#include "frontdesk/forms/MainCommandForms.h"

#include "shared/Variabili.h"
#include "shared/forms/MessaggioBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/Twips.h"

namespace vm::documents::test {
namespace {

using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

// Each test seeds the temporary archive, opens the form with apri(), works it through keys, clicks
// and direct handler calls, then checks both the boxes and the stored rows. Messages are queued
// with dialogs.expectMessage before the action that raises them, in the order they will appear,
// because the form asks while the action is still running. A test that ends with unsaved typing
// closes through chiudiSenzaSalvare. The rows come back from righe() as text joined by "|", with
// amounts, quantities and rates in hundredths: 39,25 reads 3925.
class DocumentoNew_ETest : public DocumentoFormTest
{
protected:
    // A line typed into the grid from its description: Enter goes on along the columns.
    void rigaDigitata(DocumentoNew_E &f, const QString &descrizione, const QString &qta, const QString &prezzo, const QString &iva,
                      const QString &sconto = QString())
    {
        // The current cell must already be a description cell with the grid in focus. Each Enter
        // moves to the next column to be filled, so the order of the list has to follow the order
        // of the columns.
        for (const QString &valore : {descrizione, qta, prezzo, iva}) {
            digita(f.RigheFatt, valore);
            invio(f.RigheFatt);
        }
        // The discount gets no Enter, so the cursor rests on the discount cell. The caller decides
        // whether the line is the last one or whether invio() goes on to a new one.
        digita(f.RigheFatt, sconto);
    }
    // Saves and consumes the notice that follows. An ASSERT that fails here leaves only this
    // helper, not the calling test, which goes on to its own checks.
    void salvaConNotifica(DocumentoNew_E &f)
    {
        f.Registra->setFocus(); // the grid is left first, as a click on the button leaves it
        f.Registra->click();
        settle();
        const auto *avviso = forms.find<shared::MessaggioBox>();
        ASSERT_NE(avviso, nullptr) << "the completed save is notified";
        EXPECT_EQ(avviso->Scritta->toPlainText(), QStringLiteral("Operazione Effettuata!"));
        // The notice is a form that stays loaded until it is closed. Unloading it keeps a later
        // find from taking this notice for that of another save.
        forms.unload<shared::MessaggioBox>();
    }
};

// With nothing stored, the first number of the year is 1 and the form must not count its own
// starting values as changes by the operator.
TEST_F(DocumentoNew_ETest, OpeningOnANewArchiveStartsANewInvoice)
{
    DocumentoNew_E &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Documenti"));
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1"));
    EXPECT_EQ(f.NumeroCopie->text(), QStringLiteral("1"));
    EXPECT_FALSE(f.ModuloPreimpostato->isChecked() || f.ModuloPreimpostatoA5->isChecked() || f.ModuloPersonalizzato->isChecked())
        << "no print form chosen until one is";
    EXPECT_FALSE(f.ConAnteprima->isChecked());
    // The single row is the heading; the first line of the document is added when the grid takes
    // the focus.
    EXPECT_EQ(f.RigheFatt->rows(), 1);
    EXPECT_EQ(f.TipoDoc->count(), 3);
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(f.doc().NumeroNuovoDocumento, 1);
    // isVisibleTo asks whether the control would show inside the form, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(f.LeggiDaNro->isVisibleTo(&f)) << "the simple view";
    EXPECT_TRUE(f.Pagato->isVisibleTo(&f));
    EXPECT_FALSE(f.Command6->isEnabled()) << "no sales statistics in this program yet";
}

// Types two lines with different rates, one of them discounted, then follows the amounts from the
// running total to the header, the lines and the two instalments stored by the save.
TEST_F(DocumentoNew_ETest, ANewInvoiceTypedLineByLineIsSavedWithItsLinesAndInstalments)
{
    // The term has to be in the archive before the form opens, so that it can be chosen from the
    // payment box; its 2 is the number of instalments checked at the end.
    archivio.termine(QStringLiteral("Bonifico 30/60"), 2, QStringLiteral("Iva su tutte le rate"), 1, 0, 1, 0);
    DocumentoNew_E &f = apri();
    scrivi(f.RagSociale->lineEdit(), QStringLiteral("Rossi Mario"));
    scegli(f.Pagamento, QStringLiteral("Bonifico 30/60"));
    EXPECT_EQ(DocumentoNew_E::colore(f.Pagamento), DocumentoNew_E::ArancioChiaro);
    f.RigheFatt->setFocus();
    settle();
    ASSERT_EQ(f.RigheFatt->rows(), 2) << "the empty grid gets its first line with the focus";
    EXPECT_EQ(f.RigheFatt->col(), int(ColDescrizione));
    // One price is typed with a point and the other with a comma; both are read as decimals and
    // stored as 1220 and 550.
    rigaDigitata(f, QStringLiteral("Pranzo"), QStringLiteral("2"), QStringLiteral("12.20"), QStringLiteral("20"));
    EXPECT_EQ(f.RigheFatt->col(), int(ColScontoArt)) << "the hidden net price was stepped over";
    invio(f.RigheFatt);
    ASSERT_EQ(f.RigheFatt->rows(), 3) << "Enter past the discount starts a new line";
    rigaDigitata(f, QStringLiteral("Bibite"), QStringLiteral("3"), QStringLiteral("5,50"), QStringLiteral("10"), QStringLiteral("10"));
    // 2 × 12,20 = 24,40, and 3 × 5,50 = 16,50 less 10 % = 14,85; together 39,25.
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("39,25")) << "the totals follow every key";
    EXPECT_TRUE(f.RigheFatt->textMatrix(2, ColScontoArt).endsWith(QChar(171))) << "the marker stands on the current cell";
    EXPECT_TRUE(f.hasUnsavedChanges());

    salvaConNotifica(f);
    // The taxable sum is worked out per rate and not by adding up the stored lines: 24,40 / 1,20 =
    // 20,33 plus 13,50 gives 33,83, while the lines' own net totals, 20,34 and 13,50, would give
    // 33,84.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc, RagSociale, Pagamento, Totale, Imponibile FROM Testate")),
              QStringList{QStringLiteral("Fattura|15/03/2025|1|Rossi Mario|Bonifico 30/60|3925|3383")});
    // The first line's net 20,34 agrees with a unit price rounded before it is multiplied: 12,20 /
    // 1,20 = 10,17, times 2. The second is 5,00 × 3 = 15,00 less 10 % = 13,50. The rate and the
    // discount are in hundredths too, so 10 % reads 1000.
    EXPECT_EQ(righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva, ScontoArt, Totale, TotaleIvato "
                                   "FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1|Pranzo|200|1220|2000|0|2034|2440"),
                           QStringLiteral("2|Bibite|300|550|1000|1000|1350|1485")}));
    // Half of 39,25 is 19,625, which cannot be paid in cents: the first instalment is 19,62 and
    // the second 19,63, so that the two still add up to the total. They fall one and two months
    // after 15/03/2025.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, NroDoc, DataScadenzaRata, ImportoFattura, Saldato FROM Pagamenti "
                                   "ORDER BY DataScadenzaRata")),
              (QStringList{QStringLiteral("DocumentoNew|1|15/04/2025|1962|Credito"),
                           QStringLiteral("DocumentoNew|1|15/05/2025|1963|Credito")}));
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1"));
    // The marker is part of the cell's text, so one left behind would show up in the cell's value.
    // Column 0 is left out of the check.
    for (int c = 1; c < NumeroColonne; ++c)
        EXPECT_FALSE(f.RigheFatt->textMatrix(1, c).contains(QChar(171))) << "no marker once the grid is left";
}

// Invoices 1 to 4 and a deferred invoice 5 share one sequence, so the next number is 6 for either
// type, and a number alone is enough to find the document that bears it.
TEST_F(DocumentoNew_ETest, NewProposesTheGroupsNextNumberAndTheExclamationMarkLoadsAnyTypeOfIt)
{
    for (int n = 1; n <= 4; ++n)
        archivio.documento(QStringLiteral("Fattura"), "10/01/2025", n);
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura Differita")}, {"DataDoc", giorno("28/02/2025")}, {"NroDoc", 5},
                             {"RagSociale", QStringLiteral("Bianchi")}});
    DocumentoNew_E &f = apri();
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("6"));
    f.VisualizzazioneAvanzata->click();
    EXPECT_TRUE(f.LeggiDaNro->isVisibleTo(&f));
    scrivi(f.NroDoc, QStringLiteral("5"));
    // NumeroNuovoDocumento holds the proposed number only while the box still shows the proposal;
    // 0 means that the number came from the operator or from a stored document.
    EXPECT_EQ(f.doc().NumeroNuovoDocumento, 0) << "a typed number is no longer the proposed one";
    // The type box still says Fattura and the date box the new document's date, yet number 5 is
    // found: this button searches the group by number and then fills in the type and date of what
    // it found.
    f.LeggiDaNro->click();
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura Differita"));
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("28/02/2025"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianchi"));
    EXPECT_EQ(f.ConvertiInFattura->text(), QStringLiteral("Trasforma Fattura Differita in ..."));
    // The choice of view is already stored while the form is still open, not only when it closes.
    EXPECT_EQ(shared::Variabili(stato(), errori).LeggiVariabileNumerica(QStringLiteral("DocumentoNew_VisualizzazioneAvanzata")), 1);

    f.Nuovo->click();
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("6")) << "the group's sequence, whatever its type";
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("15/03/2025"));
    EXPECT_TRUE(f.RagSociale->currentText().isEmpty());
}

// The second percentage applies to what the first one leaves: 200,00 less 10 % is 180,00, less 5 %
// is 171,00. Adding the percentages up to 15 % would give 170,00 instead.
TEST_F(DocumentoNew_ETest, TwoDocumentDiscountsApplyInCascade)
{
    DocumentoNew_E &f = apri();
    f.RigheFatt->setFocus();
    // A rate of 0 makes the net and the VAT-included amounts equal, so both discount boxes must
    // read 29,00 further down.
    rigaDigitata(f, QStringLiteral("Sala riunioni"), QStringLiteral("1"), QStringLiteral("200"), QStringLiteral("0"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("200,00"));
    for (auto [sconto, valore] : {std::pair{f.ScontoPerc, "10"}, std::pair{f.ScontoPerc2, "5"}}) {
        sconto->setFocus();
        QTest::keyClicks(sconto, QString::fromLatin1(valore));
    }
    EXPECT_EQ(f.ScontoValIvato->text(), QStringLiteral("29,00")) << "20,00 and then 9,00 on the remaining 180,00";
    // Both discount sums are shown in their frame.
    EXPECT_TRUE(f.ScontoVal->isVisibleTo(&f));
    EXPECT_TRUE(f.ScontoValIvato->isVisibleTo(&f));
    EXPECT_EQ(f.FrameSconto->title(), QStringLiteral(" Sconto"));
    EXPECT_EQ(f.ScontoVal->text(), QStringLiteral("29,00"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("171,00"));
    f.ScontoPerc2->clear();
    // The keys go in one by one, so the box passes through 1 and 15, both allowed, before 150 goes
    // over the limit and is cut to 100.
    QTest::keyClicks(f.ScontoPerc2, QStringLiteral("150"));
    EXPECT_EQ(f.ScontoPerc2->text(), QStringLiteral("100")) << "150 becomes 100 at the key that completes it";
    f.ScontoPerc2->clear();
    QTest::keyClicks(f.ScontoPerc2, QStringLiteral("-5"));
    EXPECT_TRUE(f.ScontoPerc2->text().isEmpty());
    f.ScontoPerc2->clear();
    QTest::keyClicks(f.ScontoPerc2, QStringLiteral("0"));
    EXPECT_EQ(f.ScontoPerc2->text(), QStringLiteral("0")) << "0 stays while typing";
    esce(f.ScontoPerc2);
    EXPECT_TRUE(f.ScontoPerc2->text().isEmpty()) << "and is emptied when the box is left";
    // With the second discount empty only the first remains: 200,00 less 20,00.
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("180,00"));
    chiudiSenzaSalvare(f);
}

// Three documents over two years, with number 1 present in both: the steps must go by year and
// number together, and cross from one type to the other inside the group.
TEST_F(DocumentoNew_ETest, StepsAcrossTheYearBoundaryThroughTheTypesOfTheGroup)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("20/11/2024")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("Verdi")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura Differita")}, {"DataDoc", giorno("30/12/2024")}, {"NroDoc", 2},
                             {"RagSociale", QStringLiteral("Neri")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("Gialli")}});
    DocumentoNew_E &f = apri();
    // Only 2025 counts for the new number: its one invoice is number 1, so 2 is proposed, although
    // 2024 also reached 2.
    ASSERT_EQ(f.NroDoc->text(), QStringLiteral("2"));
    f.giu->click();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Gialli"));
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("02/01/2025"));
    EXPECT_EQ(f.doc().NumeroNuovoDocumento, 0);
    // Before number 1 of 2025 comes the highest number of 2024, which is 2, a deferred invoice;
    // the type box has to change with it.
    f.giu->click();
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura Differita"));
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("30/12/2024"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Neri"));
    f.giu->click();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    // The three steps back all found a document, so none of them may have sounded. The counter
    // then goes up by one at each end of the sequence, and the document shown stays.
    EXPECT_EQ(beep, 0);
    f.giu->click();
    EXPECT_EQ(beep, 1) << "nothing before 2024's first document";
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    f.su->click();
    f.su->click();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Gialli")) << "on into the next year";
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura"));
    f.su->click();
    EXPECT_EQ(beep, 2) << "2026 has no document";
    EXPECT_EQ(f.ConvertiInFattura->text(), QStringLiteral("Trasforma Fattura in ..."));
    QEvent sopra(QEvent::Enter);
    // The mouse entering the button is simulated. The tooltips are built from the type and number
    // on screen, here Fattura and 1, and the event on this one button is enough for the other two
    // to be right as well.
    QCoreApplication::sendEvent(f.giu, &sopra);
    EXPECT_EQ(f.giu->toolTip(), QStringLiteral("Vai a Fattura precedente"));
    EXPECT_EQ(f.su->toolTip(), QStringLiteral("Vai a Fattura successiva"));
    EXPECT_EQ(f.LeggiDaNro->toolTip(), QStringLiteral("Carica il documento n.ro 1"));
}

// Goes through both answers to the save question: No while stepping to another document, then Yes
// while closing.
TEST_F(DocumentoNew_ETest, ChangesAreOfferedForSavingBeforeTheDocumentIsLeft)
{
    archivio.documento(QStringLiteral("Fattura"), "02/01/2025", 1);
    DocumentoNew_E &f = apri();
    scrivi(f.Indirizzo, QStringLiteral("Via Po 1"));
    ASSERT_TRUE(f.hasUnsavedChanges());
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).buttons(Buttons::YesNo).icon(Icon::Critical).answer(Answer::No);
    // The form holds a new invoice numbered 2, so the step back leads to the stored number 1,
    // whose address is empty.
    f.giu->click();
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_TRUE(f.Indirizzo->text().isEmpty()) << "the changes were dropped and document 1 shown";
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1"));

    scrivi(f.Indirizzo, QStringLiteral("Via Roma 2"));
    // Only this question is expected. The document was loaded from the archive and saved under its
    // own key, so no second question about updating an existing document follows.
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    f.Fine->click();
    settle();
    EXPECT_FALSE(forms.isLoaded<DocumentoNew_E>());
    EXPECT_EQ(righe(QStringLiteral("SELECT Indirizzo FROM Testate WHERE NroDoc = 1")), QStringList{QStringLiteral("Via Roma 2")})
        << "saved without a notice";
    EXPECT_EQ(forms.find<shared::MessaggioBox>(), nullptr);
}

// A save that failed leaves the form changed; the number typed next names another stored
// document. Leaving for it, "Sì" to saving the changes must not write them over that document
// without its own update question.
TEST_F(DocumentoNew_ETest, TheChangesOfOneDocumentAreNeverSavedSilentlyOverAnother)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 12},
                             {"RagSociale", QStringLiteral("ALFA")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 13},
                             {"RagSociale", QStringLiteral("BETA")}, {"Indirizzo", QStringLiteral("Via Beta")}});
    DocumentoNew_E &f = apri();
    f.DataDoc->setText(QStringLiteral("02/01/2025"));
    f.NroDoc->setText(QStringLiteral("12"));
    f.Aggiorna_Click();
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("ALFA"));
    scrivi(f.Indirizzo, QStringLiteral("Via Po 1"));

    // The trigger makes the update of the header fail, as a full disk would. An update is the
    // statement to block because invoice 12 is already stored.
    archivio.db.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON Testate BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Il documento non è stato registrato."));
    // Entering the number box is already a way of leaving the document, so the save question comes
    // here, before a digit is typed.
    entra(f.NroDoc);
    // The trigger goes before the second attempt: from here on only the operator's No can keep
    // invoice 13 from being overwritten.
    archivio.db.execute(QStringLiteral("DROP TRIGGER guasto"));
    ASSERT_TRUE(f.hasUnsavedChanges()) << "the failed save keeps the changes";

    f.NroDoc->setText(QStringLiteral("13"));
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    // The second question appears because the number in the box is no longer that of the document
    // loaded. No to it stops the whole save.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(Answer::No);
    f.LeggiDaNro->click();
    // Had the changes been written over 13, its row would read ALFA and Via Po 1. Invoice 12 keeps
    // its empty address, because its own save failed.
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, RagSociale, Indirizzo FROM Testate ORDER BY NroDoc")),
              (QStringList{"12|ALFA|NULL", "13|BETA|Via Beta"}));
    chiudiSenzaSalvare(f);
}

// A document handed over while the shown one cannot be left (its save refused): the form keeps
// its document and says so, and the request is not left for a later activation or opening.
TEST_F(DocumentoNew_ETest, ARequestTheShownDocumentCannotLeaveForIsRefusedNotKept)
{
    archivio.documento(QStringLiteral("Fattura"), "02/01/2025", 12);
    DocumentoNew_E &f = apri();
    scrivi(f.Indirizzo, QStringLiteral("Via Po 1"));
    // The document on screen is a new invoice, so its save inserts the header; a trigger on
    // updates would not stop it.
    archivio.db.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Testate BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    stato().fattura.RichiestaApriDocumento = QStringLiteral("Fattura");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("02/01/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
    // The three messages follow from one another: the question, the failed save that a Yes leads
    // to, and the notice that invoice 12 was not opened.
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Il documento non è stato registrato."));
    dialogs.expectMessage(QStringLiteral("Attenzione, il documento Fattura n.ro 12 del 02/01/2025 non è stato aperto"));
    forms.show<TabellaDocumenti>(); // the sender is in front
    // The form is already loaded, so showing it again only brings it to the front. That needs
    // another window to be in front first.
    forms.show<DocumentoNew_E>();
    settle();
    EXPECT_EQ(f.Indirizzo->text(), QStringLiteral("Via Po 1"));
    EXPECT_TRUE(stato().fattura.RichiestaApriDocumento.isEmpty());
    archivio.db.execute(QStringLiteral("DROP TRIGGER guasto"));
    chiudiSenzaSalvare(f);

    DocumentoNew_E &g = apri();
    // 12 is the only stored invoice, so the next number is 13. The earlier unsaved 13 left nothing
    // behind.
    EXPECT_EQ(g.NroDoc->text(), QStringLiteral("13")) << "a new invoice, not the request of before";
}

// Disabled buttons are only the first barrier. The handlers and the save offered on leaving must
// refuse too, so each of those paths is tried and the stored row is compared at the end.
TEST_F(DocumentoNew_ETest, AReadOnlyUserCannotSaveOrDeleteByAnyPath)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("Verdi")}});
    // The permissions are set before the form opens, since the buttons are expected to be disabled
    // as soon as it is up.
    stato().programma.UtenteCorrente = QStringLiteral("Mario");
    stato().permessi.PermessoDocumenti = true;
    stato().permessi.PermessoDocumentiSoloLettura = true;
    DocumentoNew_E &f = apri();
    EXPECT_FALSE(f.Registra->isEnabled());
    EXPECT_FALSE(f.Cancella->isEnabled());
    const QString negato = QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.");

    f.giu->click();
    scrivi(f.RagSociale->lineEdit(), QStringLiteral("Verdi Luigi"));
    dialogs.expectMessage(negato).icon(Icon::Exclamation);
    // In Qt, click() on a disabled button does nothing, so the handler is called directly to reach
    // the check inside it.
    f.Registra_Click(); // what the disabled button would have done
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::Yes);
    dialogs.expectMessage(negato);
    // Answering Yes leads to a save that is refused, and a refused save must also stop the new
    // document, or the typed name would be lost.
    f.Nuovo->click();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi Luigi")) << "the refused document stays on screen";
    dialogs.expectMessage(negato);
    f.Cancella_Click();
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    f.Fine->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, RagSociale FROM Testate")), QStringList{QStringLiteral("1|Verdi")});
}

// The hall and beach booking windows hand the document they made to the editor through the
// command registry, past the main window's test: whatever opened it, a user without the
// documents' right saves, deletes and converts nothing, and is told.
TEST_F(DocumentoNew_ETest, TheEditorOpenedByABookingForAUserWithoutTheDocumentsRightWritesNothing)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("02/01/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("Verdi")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5},
                             {"RagSociale", QStringLiteral("ROSSI MARIO")}});
    archivio.add("Righe", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5}, {"RigaDoc", 1},
                           {"Descrizione", QStringLiteral("Lenzuola")}, {"Qta", 2}, {"PrezzoIvaInclusa", 12.2}, {"Iva", 20}});
    // Taken before anything is opened and sorted by type, so that the same query at the end can be
    // compared as a whole. BoFatturata is included because a conversion that went through could
    // change the note as well as add a document.
    const QStringList prima = righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, BoFatturata FROM Testate ORDER BY TipoDoc"));
    vm::test::accediCon(stato(), errori, QStringLiteral("Mario"), {"Sale"});
    frontdesk::MainCommandForms commands;
    commands.add(QStringLiteral("DocumentoNew_E"), [this](const auto &) { forms.show<DocumentoNew_E>(); });
    // Hands over one document as a booking window does: the request is written to the shared state
    // first, then the form is opened through the command and activated, so that it finds the
    // request waiting.
    const auto consegna = [this, &commands](const char *tipo, const char *data, const char *numero) -> DocumentoNew_E & {
        stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
        stato().fattura.TipoDocumentoDaAprire = QString::fromLatin1(tipo);
        stato().fattura.DataDocumentoDaAprire = QString::fromLatin1(data);
        stato().fattura.NumeroDocumentoDaAprire = QString::fromLatin1(numero);
        EXPECT_TRUE(commands.open(QStringLiteral("DocumentoNew_E")));
        DocumentoNew_E &f = *forms.find<DocumentoNew_E>();
        f.activateWindow();
        settle();
        return f;
    };
    const QString negato = QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.");

    DocumentoNew_E &f = consegna("Fattura", "02/01/2025", "1");
    ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Verdi"));
    scrivi(f.RagSociale->lineEdit(), QStringLiteral("Verdi Luigi"));
    dialogs.expectMessage(negato).icon(Icon::Exclamation);
    // The real button is clicked here and a refusal is expected, which means the button is enabled
    // for this user and the check in its handler does the stopping.
    f.Registra->click();
    dialogs.expectMessage(negato).icon(Icon::Exclamation);
    f.Cancella->click();
    // The first document is closed without saving, so that the second handover starts from a form
    // with no pending changes and no question of its own.
    chiudiSenzaSalvare(f);

    DocumentoNew_E &g = consegna("Bolla", "10/03/2025", "5");
    g.VisualizzazioneAvanzata->click();
    g.ConvertiInFattura->click();
    // The conversion takes two clicks, and the refusal comes only at the second one, so the
    // message is queued between them.
    dialogs.expectMessage(negato).icon(Icon::Exclamation);
    g.Command2->click();
    settle();
    EXPECT_EQ(g.TipoDoc->currentText(), QStringLiteral("Bolla")) << "the note stays on screen";
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, BoFatturata FROM Testate ORDER BY TipoDoc")), prima);
    // One line still stored shows that the note's line was neither copied to a new document nor
    // removed.
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Righe")), QStringList{QStringLiteral("1")});
}

// The form is closed and opened again within one test, and the second opening must take its
// options from what the first one stored.
TEST_F(DocumentoNew_ETest, ThePrintOptionsAreRememberedForTheNextOpening)
{
    {
        // The inner block ends with the form closed, so this reference goes out of scope before
        // the next form is opened.
        DocumentoNew_E &f = apri();
        f.ModuloPreimpostatoA5->click();
        EXPECT_TRUE(f.ModuloPreimpostatoA5->isChecked());
        f.ModuloPersonalizzato->click();
        EXPECT_FALSE(f.ModuloPreimpostatoA5->isChecked()) << "one form at a time";
        f.ConAnteprima->click();
        scrivi(f.NumeroCopie, QStringLiteral("0"));
        f.StampaStatoPagamento->click();
        EXPECT_TRUE(f.FTotalePagato->isVisibleTo(&f));
        scegli(f.TipoDoc, QStringLiteral("Ricevuta Fiscale"));
        // No question is expected on closing: the print options and the type chosen are not
        // changes to a document.
        f.Fine->click();
        settle();
    }
    DocumentoNew_E &f = apri();
    EXPECT_TRUE(f.ModuloPersonalizzato->isChecked());
    EXPECT_FALSE(f.ModuloPreimpostato->isChecked());
    EXPECT_TRUE(f.ConAnteprima->isChecked());
    EXPECT_EQ(f.NumeroCopie->text(), QStringLiteral("1")) << "0 copies stored, one shown";
    EXPECT_TRUE(f.StampaStatoPagamento->isChecked());
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));
}

// The print reads the archive and not the boxes, so text that was never saved must be missing from
// the paper and, after the print, from the form too.
TEST_F(DocumentoNew_ETest, StampaPrintsTheStoredDocumentOnTheFormChosen)
{
    DocumentoNew_E &f = apri();
    f.RagSociale->setEditText(QStringLiteral("Rossi Mario"));
    f.RigheFatt->setFocus();
    rigaDigitata(f, QStringLiteral("Camera doppia vista mare"), QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("10"));
    salvaConNotifica(f);
    // Saving does not choose a print form, so the first attempt ends at this message and leaves no
    // file; the single PDF counted below comes from the second attempt.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare il modulo da stampare"));
    f.Anteprima->click();
    f.ModuloPreimpostato->click();
    f.AbilitaStampaPdf->setChecked(true);
    f.Indirizzo->setText(QStringLiteral("Via mai salvata 1"));
    // No drops the typed address and the stored document is loaded again; only then does the print
    // go ahead, which is why the message with the file name comes second.
    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: "));
    f.Anteprima->click();
    EXPECT_TRUE(f.Indirizzo->text().isEmpty()) << "the stored version is printed, and shown";
    const QStringList pdf = QDir(archivio.dir.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = testoPdf(archivio.dir.filePath(pdf.first()));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fattura N.ro 1/2025 del 15/03/2025"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Rossi Mario")));
    EXPECT_TRUE(testo.contains(QStringLiteral("300,00")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Via mai salvata")));
}

// Each box corrects its text when it is left: a short form is completed, a value that cannot be
// used is replaced or emptied, and only the reference date adds a message.
TEST_F(DocumentoNew_ETest, TheKeyBoxesRewriteWhatIsTyped)
{
    archivio.documento(QStringLiteral("Fattura"), "02/01/2025", 1);
    DocumentoNew_E &f = apri();
    // Six digits are read as day, month and two-digit year: 311224 gives 31/12/2024.
    scrivi(f.DataDoc, QStringLiteral("311224"));
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("31/12/2024"));
    scrivi(f.DataDoc, QString());
    EXPECT_EQ(f.DataDoc->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(DocumentoNew_E::colore(f.DataDoc), DocumentoNew_E::RossoChiaro);
    scrivi(f.NroDoc, QStringLiteral("12b"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("12b")) << "no number: left for the save to refuse, never 12";
    // The point is taken as a thousands separator, so the number becomes 1012 and not 1.
    scrivi(f.NroDoc, QStringLiteral("1.012"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1012"));
    // Zero is no document number and asks for a proposal instead: with invoice 1 stored in 2025
    // and the date back at 15/03/2025, that is 2.
    scrivi(f.NroDoc, QStringLiteral("0"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("2")) << "the next free number";
    EXPECT_EQ(DocumentoNew_E::colore(f.NroDoc), DocumentoNew_E::RossoChiaro);
    f.TipoDoc->setFocus();
    f.TipoDoc->setEditText(QStringLiteral("Fattura d'acconto"));
    esce(f.TipoDoc);
    // The apostrophe is dropped when the box is left.
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura dacconto"));
    scrivi(f.RifNroDoc, QStringLiteral("-3"));
    EXPECT_TRUE(f.RifNroDoc->text().isEmpty());
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    scrivi(f.RifDataDoc, QStringLiteral("abc"));
    EXPECT_TRUE(f.RifDataDoc->text().isEmpty());
    dialogs.expectMessage(QStringLiteral("La data non è corretta"));
    // Six digits pass for the short form, but they would make day 99 of month 99, so the text is
    // refused just as letters are.
    scrivi(f.RifDataDoc, QStringLiteral("999999"));
    EXPECT_TRUE(f.RifDataDoc->text().isEmpty());
    EXPECT_EQ(DocumentoNew_E::colore(f.RifDataDoc), DocumentoNew_E::RossoChiaro);
    // Every box rewritten back to what the document was shown with: nothing to ask about.
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.Fine->click();
    settle();
}

// The type alone decides which controls are shown. It is set in the box and Nuovo then starts a
// document of that type, which brings up its layout.
TEST_F(DocumentoNew_ETest, EachTypeShowsItsControls)
{
    DocumentoNew_E &f = apri();
    f.TipoDoc->setEditText(QStringLiteral("Bolla"));
    f.Nuovo->click();
    EXPECT_TRUE(f.ApriBolla->isVisibleTo(&f));
    EXPECT_TRUE(f.StampaTotaleSuDDT->isVisibleTo(&f));
    EXPECT_FALSE(f.NonStamparePrezziDoc->isVisibleTo(&f));
    EXPECT_FALSE(f.Pagato->isVisibleTo(&f));
    EXPECT_FALSE(f.Utility->isVisibleTo(&f));
    f.ApriBolla->click();
    EXPECT_TRUE(f.fDatiAcc->isVisibleTo(&f));
    EXPECT_TRUE(f.ChiudiBolla->isVisibleTo(&f));
    // Opening the transport data makes the frame taller, and closing it brings the first height
    // back. The heights are given in twips and go through the converter, so that the comparison is
    // made in pixels.
    EXPECT_EQ(f.Frame3->height(), vm::ui::Twips::toPixels(5335));
    EXPECT_LE(f.fDatiAcc->y() + f.fDatiAcc->height(), f.Frame3->height()) << "the transport panel is in sight";
    f.ChiudiBolla->click();
    EXPECT_EQ(f.Frame3->height(), vm::ui::Twips::toPixels(2450));
    f.TipoDoc->setEditText(QStringLiteral("Inventario"));
    f.Nuovo->click();
    EXPECT_FALSE(f.Frame3->isVisibleTo(&f));
    EXPECT_FALSE(f.Frame5->isVisibleTo(&f));
}

} // namespace
} // namespace vm::documents::test

namespace vm::documents::test {
namespace {

// Saves an invoice with two rates, leaves it for a new one and loads it again, so that what is
// checked afterwards comes from the archive and not from the typing.
TEST_F(DocumentoNew_ETest, AStoredInvoiceIsShownWholeWithItsVatSummary)
{
    archivio.termine(QStringLiteral("Bonifico 30 gg"), 1, QStringLiteral("Iva su tutte le rate"), 1);
    archivio.add("Configurazioni", {{"Banca", QStringLiteral("Banca di Rimini")}, {"Iban", QStringLiteral("IT60X0306924200000000001000")}});
    DocumentoNew_E &f = apri();
    f.Titolo->setEditText(QStringLiteral("Spett.le"));
    f.RagSociale->setEditText(QStringLiteral("Hotel Bellavista srl"));
    f.Indirizzo->setText(QStringLiteral("Viale Regina Elena 120"));
    // These boxes are filled by code and not by keys; the save must take their text all the same.
    for (auto [box, testo] : {std::pair{f.Cap, "47921"}, std::pair{f.Citta, "Rimini"}, std::pair{f.Provincia, "RN"},
                              std::pair{f.Piva, "01234567897"}})
        box->setText(QString::fromLatin1(testo));
    scegli(f.Pagamento, QStringLiteral("Bonifico 30 gg"));
    f.Command7->click(); // no preview shown: the bank fields stay empty
    f.Banca->setText(QStringLiteral("Banca di Rimini"));
    f.Iban->setText(QStringLiteral("IT60X0306924200000000001000"));
    f.RigheFatt->setFocus();
    rigaDigitata(f, QStringLiteral("Soggiorno camera doppia 12-15/03"), QStringLiteral("3"), QStringLiteral("120"), QStringLiteral("10"));
    invio(f.RigheFatt);
    rigaDigitata(f, QStringLiteral("Cena al ristorante"), QStringLiteral("2"), QStringLiteral("35"), QStringLiteral("10"),
                 QStringLiteral("5"));
    invio(f.RigheFatt);
    rigaDigitata(f, QStringLiteral("Noleggio bicicletta"), QStringLiteral("2"), QStringLiteral("12,20"), QStringLiteral("20"));
    // The notes take the 200 characters their field holds, and no more.
    f.Annotazioni->setFocus();
    QTest::keyClicks(f.Annotazioni, QString(210, u'n'));
    EXPECT_EQ(f.Annotazioni->text().size(), 200);
    salvaConNotifica(f);

    // Starting a new document clears the form first. Without this step the old values would still
    // be in the boxes and the checks would pass even if nothing were loaded.
    f.Nuovo->click();
    f.NroDoc->setText(QStringLiteral("1"));
    f.Aggiorna_Click();
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Hotel Bellavista srl"));
    // 3 × 120,00 = 360,00; 2 × 35,00 less 5 % = 66,50; 2 × 12,20 = 24,40; together 450,90.
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("450,90"));
    // The heading row and the three lines; no empty line is added by the loading.
    EXPECT_EQ(f.RigheFatt->rows(), 4);
    EXPECT_EQ(f.Aliquote->textMatrix(0, 1), QStringLiteral("Iva 20%"));
    // The 10 % lines come to 360,00 + 66,50 = 426,50, of which 426,50 / 1,10 = 387,73 is taxable
    // and 38,77 is VAT. The 20 % rate has the column before it although its line was typed last.
    EXPECT_EQ(f.Aliquote->textMatrix(1, 2), QStringLiteral("38,77"));
    EXPECT_TRUE(f.Aliquote->isVisibleTo(&f));
    // The rates' headings: lilac, centred at the bottom.
    for (int slot : {1, 2}) {
        EXPECT_EQ(f.Aliquote->cellBackColor(0, slot), 14858161);
        EXPECT_EQ(f.Aliquote->cellAlignment(0, slot), Qt::AlignHCenter | Qt::AlignBottom);
    }
    EXPECT_EQ(f.FrameTotali->title(), QStringLiteral("IMPONIBILE      TOTALE"));
    EXPECT_EQ(f.txtTotale->parentWidget(), f.FrameTotali);
    EXPECT_EQ(f.Annotazioni->text(), QString(200, u'n'));
    EXPECT_EQ(DocumentoNew_E::colore(f.Pagamento), DocumentoNew_E::ArancioChiaro);
    EXPECT_FALSE(f.hasUnsavedChanges());
    fotografa(&f, QStringLiteral("DocumentoNew_E"));
}

} // namespace
} // namespace vm::documents::test
