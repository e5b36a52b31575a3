/*
 * Drives the conversion panel of the document form from the button to the stored rows. A test puts
 * a stored document on screen, opens the panel with ConvertiInFattura, adjusts type or number if
 * the case needs it and confirms with Command2; settle() follows before anything is checked.
 * Results are then read twice, from the widgets and from the database through righe(), since the
 * form can look right while the archive is wrong. Questions to the operator are queued on dialogs
 * before the click that raises them, in the order they are asked. The cases cover a plain
 * conversion, numbering, unsaved typing, a failing save, a refused overwrite and which note gets
 * marked.
 */
#include "DocumentoConversioneFormTest.h"

#include "documents/ConversioneDocumento.h"
#include "documents/forms/TabellaDocumenti.h"
#include "shared/forms/MessaggioBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace vm::documents::test {

namespace {

// Adds nothing to the base fixture: it gives these tests a suite of their own and is the base of
// the parameterised suite further down.
class DocumentoNew_EConversioneTest : public DocumentoConversioneFormTest
{
};

TEST_F(DocumentoNew_EConversioneTest, TheDeliveryNoteBecomesAnInvoiceThroughThePanel)
{
    DocumentoNew_E &f = bolla();
    ASSERT_EQ(f.ConvertiInFattura->text(), QStringLiteral("Trasforma Bolla in ..."));
    f.ConvertiInFattura->click();
    EXPECT_TRUE(f.confattin->isVisibleTo(&f));
    EXPECT_EQ(f.NewDocumento->currentText(), QStringLiteral("Fattura"));
    // No invoice is stored yet, so the number proposed is 1.
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
    EXPECT_TRUE(f.Command2->isEnabled());

    f.Command2->click();
    settle();
    // The same form object goes on to show the invoice, so the reference f stays usable after the
    // conversion.
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Fattura"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("1"));
    // The reference names the note "D.D.T.", while its own row is stored under the type "Bolla"; a
    // query on one wording does not find the other.
    EXPECT_EQ(f.RifTipoDoc->currentText(), QStringLiteral("D.D.T."));
    EXPECT_EQ(f.RifDataDoc->text(), QStringLiteral("10/03/2025"));
    EXPECT_EQ(f.RifNroDoc->text(), QStringLiteral("5"));
    EXPECT_FALSE(f.confattin->isVisibleTo(&f)) << "the saved document is laid out again";
    // Both sides of the conversion: the invoice is added and the note gets its "si". The invoice's
    // own BoFatturata stays NULL, so the mark must not be copied along with the heading.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, BoFatturata FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Bolla|5|ROSSI MARIO|si", "Fattura|1|ROSSI MARIO|NULL"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE TipoDoc = 'Fattura'")), QStringList{"Lenzuola"});
}

// A receipt turned into a credit note, a type its list does not hold, typed; no numbering group
// joining the types: the note counts only the notes of its year.
TEST_F(DocumentoNew_EConversioneTest, TheFirstCreditNoteOfTheYearIsNumberedOne)
{
    // Invoices 1 and 2 and receipt 4 make a wrong count visible: numbering with the invoices would
    // give 3, with the receipts 5, and only a count of credit notes gives 1.
    for (const int numero : {1, 2})
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("05/03/2025")}, {"NroDoc", numero},
                                 {"RagSociale", QStringLiteral("BIANCHI LUCA")}});
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Ricevuta Fiscale")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 4},
                             {"RagSociale", QStringLiteral("ROSSI MARIO")}});
    archivio.add("Righe", {{"TipoDoc", QStringLiteral("Ricevuta Fiscale")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 4}, {"RigaDoc", 1},
                           {"Descrizione", QStringLiteral("Cena")}, {"Qta", 1}, {"PrezzoIvaInclusa", 30}, {"Iva", 20}});
    // The request must be in the shared state before apri(), because the form takes from it which
    // document to show.
    stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Ricevuta Fiscale");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("4");
    DocumentoNew_E &f = apri();
    // The type is entered below with real key events after setting the focus, which needs an
    // active window.
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseClick(f.VisualizzazioneAvanzata, Qt::LeftButton);
    QTest::mouseClick(f.ConvertiInFattura, Qt::LeftButton);
    ASSERT_TRUE(f.confattin->isVisible());
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("3")) << "the invoices' next number, for the type shown first";
    ASSERT_EQ(f.NewDocumento->findText(QStringLiteral("Nota Credito")), -1) << "typed, not picked";
    f.NewDocumento->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the type shown, so the typing replaces it instead of being added to
    // "Fattura". The number is expected to follow the text as it is typed, before the focus leaves
    // the box.
    QTest::keyClick(f.NewDocumento, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.NewDocumento, QStringLiteral("Nota Credito"));
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale FROM Testate WHERE TipoDoc = 'Nota Credito'")),
              QStringList{"Nota Credito|1|ROSSI MARIO"});
    // The invoices are still just 1 and 2: the number 3 proposed when the panel opened was not
    // used up.
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate WHERE TipoDoc = 'Fattura' ORDER BY NroDoc")), (QStringList{"1", "2"}));

    // The next note of the year is 2; the invoices' numbering goes on by itself.
    if (!f.VisualizzazioneAvanzata->isChecked())
        QTest::mouseClick(f.VisualizzazioneAvanzata, Qt::LeftButton);
    QTest::mouseClick(f.ConvertiInFattura, Qt::LeftButton);
    ASSERT_TRUE(f.confattin->isVisible());
    // The panel starts from the invoices again: the last is 2, so 3. With the type changed, the
    // one credit note stored gives 1 + 1 = 2.
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("3"));
    f.NewDocumento->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.NewDocumento, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.NewDocumento, QStringLiteral("Nota Credito"));
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("2"));
}

TEST_F(DocumentoNew_EConversioneTest, UnsavedChangesAreAskedAboutFirst)
{
    DocumentoNew_E &f = bolla();
    f.ConvertiInFattura->click();
    f.RagSociale->setEditText(QStringLiteral("ROSSI MARIO SRL"));
    ASSERT_TRUE(f.hasUnsavedChanges());
    dialogs.expectMessage(QStringLiteral("Registrare il Documento prima di procedere?")).answer(vm::ui::Answer::Cancel);
    f.Command2->click();
    settle();
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Bolla"));
    // Cancel stops everything: the note is still the only document. The panel is left open, so the
    // next attempt presses Command2 without opening it again.
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"1"});

    // No: the unsaved content goes into the invoice, the note stays as stored.
    dialogs.expectMessage(QStringLiteral("Registrare il Documento prima di procedere?")).answer(vm::ui::Answer::No);
    f.Command2->click();
    settle();
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, RagSociale FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Bolla|ROSSI MARIO", "Fattura|ROSSI MARIO SRL"}));

    // Converting the note again asks whether to bill it twice.
    stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Bolla");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/03/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("5");
    forms.show<TabellaDocumenti>();
    forms.show<DocumentoNew_E>();
    settle();
    ASSERT_EQ(f.TipoDoc->currentText(), QStringLiteral("Bolla"));
    f.ConvertiInFattura->click();
    // The first conversion marked the note although its typing was not saved, hence this question.
    // The text comes from the production code, so a change of wording needs no change here.
    dialogs.expectMessage(ConversioneDocumento::DomandaGiaFatturata()).answer(vm::ui::Answer::No);
    f.Command2->click();
    settle();
    // Still two documents, the note and its one invoice.
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"2"});
}

// A note typed, then a conversion asked for without its type, "No" to saving first: nothing is
// converted, and the note typed is still a change of the document, asked about on leaving. Annulla
// stays on it, No closes without it, Sì stores it.
class ConversioneSenzaTipoTest : public DocumentoNew_EConversioneTest, public ::testing::WithParamInterface<vm::ui::Answer>
{
};

TEST_P(ConversioneSenzaTipoTest, TheTypingLeftByAConversionNotMadeIsAskedAboutOnLeaving)
{
    const vm::ui::Answer risposta = GetParam();
    DocumentoNew_E &f = bolla();
    QTest::mouseClick(f.ConvertiInFattura, Qt::LeftButton);
    f.Annotazioni->setFocus();
    QTest::keyClicks(f.Annotazioni, QStringLiteral("Consegna al mattino"));
    // Emptying the box leaves the conversion without a type.
    f.NewDocumento->setFocus();
    QTest::keyClick(f.NewDocumento, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.NewDocumento, Qt::Key_Delete);
    ASSERT_TRUE(f.NewDocumento->currentText().isEmpty());
    // The order matters: saving is asked about first, and the missing type is told only after
    // "No".
    dialogs.expectMessage(QStringLiteral("Registrare il Documento prima di procedere?")).answer(vm::ui::Answer::No);
    dialogs.expectMessage(QStringLiteral("Selezionare un Tipo di Documento"));
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    settle();
    // An empty queue proves that both messages really appeared; without this check a missing one
    // would go unnoticed here.
    ASSERT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(f.Annotazioni->text(), QStringLiteral("Consegna al mattino"));
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Testate")), QStringList{"1"});

    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(risposta);
    QTest::mouseClick(f.Fine, Qt::LeftButton);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    // The form stays loaded on Cancel alone; No and Sì both close it.
    EXPECT_EQ(forms.isLoaded<DocumentoNew_E>(), risposta == vm::ui::Answer::Cancel);
    // Only Sì writes the typing. After Cancel it is on screen but not stored, so the row reads
    // NULL just as after No.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, Annotazioni FROM Testate")),
              QStringList{risposta == vm::ui::Answer::Yes ? QStringLiteral("Bolla|5|Consegna al mattino") : QStringLiteral("Bolla|5|NULL")});
    if (risposta == vm::ui::Answer::Cancel) {
        EXPECT_EQ(f.Annotazioni->text(), QStringLiteral("Consegna al mattino"));
        chiudiSenzaSalvare(f);
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, ConversioneSenzaTipoTest,
                         ::testing::Values(vm::ui::Answer::Cancel, vm::ui::Answer::No, vm::ui::Answer::Yes),
                         [](const ::testing::TestParamInfo<vm::ui::Answer> &i) {
                             // GoogleTest accepts only plain ASCII letters and digits, with no
                             // accents, in these names, hence "Si".
                             return std::string(i.param == vm::ui::Answer::Yes ? "Si" : i.param == vm::ui::Answer::No ? "No" : "Annulla");
                         });

// "Sì" to saving the shown document first, and that save refused: nothing is converted, the
// note stays on screen with its changes, and no success is told.
TEST_F(DocumentoNew_EConversioneTest, ASaveFirstThatIsRefusedStopsTheConversion)
{
    DocumentoNew_E &f = bolla();
    f.ConvertiInFattura->click();
    f.RagSociale->setEditText(QStringLiteral("ROSSI MARIO SRL"));
    // The trigger makes any UPDATE of Testate fail but lets an INSERT through, so an invoice
    // written in spite of the failed save would show up in the query below.
    archivio.db.execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON Testate BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    dialogs.expectMessage(QStringLiteral("Registrare il Documento prima di procedere?")).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Il documento non è stato registrato."));
    f.Command2->click();
    settle();
    archivio.db.execute(QStringLiteral("DROP TRIGGER guasto"));
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Bolla"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("ROSSI MARIO SRL"));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // MessaggioBox is how a successful conversion is told, so it must not be there.
    EXPECT_EQ(forms.find<shared::MessaggioBox>(), nullptr);
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, RagSociale, BoFatturata FROM Testate")), QStringList{"Bolla|ROSSI MARIO|NULL"});
    chiudiSenzaSalvare(f);
}

// The overwrite of a stored invoice refused at the conversion: leaving with "Sì" to saving asks
// it again, and the stored invoice stays as it was unless the operator agrees.
TEST_F(DocumentoNew_EConversioneTest, AnOverwriteRefusedAtTheConversionIsNotMadeOnLeaving)
{
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("15/03/2025")}, {"NroDoc", 1},
                             {"RagSociale", QStringLiteral("BIANCHI LUCA")}});
    DocumentoNew_E &f = bolla();
    f.ConvertiInFattura->click();
    // With invoice 1 stored the next free number is 2; setting 1 by hand aims the conversion at
    // the stored invoice.
    f.NewNroDoc->setText(QStringLiteral("1"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"))
        .answer(vm::ui::Answer::No);
    f.Command2->click();
    settle();
    // Nothing was typed into the note: the refused conversion itself leaves the form with
    // something to save.
    ASSERT_TRUE(f.hasUnsavedChanges());

    dialogs.expectMessage(QStringLiteral("Salvare Modifiche Documento?")).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"))
        .answer(vm::ui::Answer::No);
    f.Fine->click();
    settle();
    ASSERT_TRUE(forms.isLoaded<DocumentoNew_E>()) << "the changes are neither saved nor dropped";
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, RagSociale FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Bolla|ROSSI MARIO", "Fattura|BIANCHI LUCA"}));
    // The stored invoice was added without lines, so any line found here would have come from the
    // note.
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Righe WHERE TipoDoc = 'Fattura'")), QStringList{"0"});
    chiudiSenzaSalvare(f);
    EXPECT_FALSE(forms.isLoaded<DocumentoNew_E>());
}

// Another note's number typed into the box, not loaded: the content on screen is still note 5's,
// so the invoice made of it names note 5 and marks it invoiced, never the note whose number was typed.
TEST_F(DocumentoNew_EConversioneTest, TheNoteMarkedInvoicedIsTheOneWhoseContentIsConverted)
{
    // Same type and date as note 5, so the number alone tells the two notes apart.
    archivio.add("Testate", {{"TipoDoc", QStringLiteral("Bolla")}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 6},
                             {"RagSociale", QStringLiteral("VERDI ANNA")}});
    DocumentoNew_E &f = bolla();
    scrivi(f.NroDoc, QStringLiteral("6"));
    // A number typed into the box does not count as a change, so the conversion starts without the
    // question about saving.
    ASSERT_FALSE(f.hasUnsavedChanges());
    f.ConvertiInFattura->click();
    f.Command2->click();
    settle();
    // Note 5 has the mark and is named by the invoice, which bears its customer, ROSSI MARIO; note
    // 6 keeps NULL although its number was in the box.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, BoFatturata, RifTipoDoc, RifNroDoc FROM Testate"
                                   " ORDER BY TipoDoc, NroDoc")),
              (QStringList{"Bolla|5|ROSSI MARIO|si|NULL|NULL", "Bolla|6|VERDI ANNA|NULL|NULL|NULL", "Fattura|1|ROSSI MARIO|NULL|D.D.T.|5"}));
}

} // namespace

} // namespace vm::documents::test
