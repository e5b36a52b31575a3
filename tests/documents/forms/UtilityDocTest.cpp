/*
 * Checks the form that counts the documents chosen by type, dates and numbers and deletes them
 * after a typed confirmation. The fixture stores invoices 12 and 13 and a settlement of 12, then
 * reaches the form through the document form, as an operator would. One test edits the boxes and
 * reads the count after the changes; the other answers the confirmation in several ways and
 * compares the rows left in the archive. Expected dialogs have to be queued before the click that
 * raises them.
 */
#include "documents/forms/UtilityDoc.h"

#include "DocumentoFormTest.h"

#include <QPushButton>

namespace vm::documents::test {

namespace {

class UtilityDocTest : public DocumentoFormTest
{
protected:
    UtilityDocTest()
    {
        testata("Fattura", "10/05/2024", 12, "ROSSI MARIO");
        testata("Fattura", "11/05/2024", 13, "VERDI");
        // The settlement starts as "Saldato", so the deletion test can tell a payment row that was
        // reopened from one left untouched.
        archivio.pagamento(QStringLiteral("Scadenze"), QStringLiteral("Fattura"), "10/05/2024", 12, giorno("10/06/2024"),
                           {{"Saldato", QStringLiteral("Saldato")}});
    }
    void testata(const char *tipo, const char *data, int numero, const char *nome) const
    {
        archivio.add("Testate", {{"TipoDoc", QString::fromUtf8(tipo)}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QString::fromUtf8(nome)}});
    }
    // The utilities opened by the document form showing invoice 12 of 10/05/2024.
    UtilityDoc &daDocumento()
    {
        // These four values name invoice 12 by type, date and number, and have to be set before
        // apri() opens the document form. The customer's name is checked before Utility is
        // clicked, which shows that the invoice was really loaded.
        stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
        stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
        stato().fattura.DataDocumentoDaAprire = QStringLiteral("10/05/2024");
        stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("12");
        DocumentoNew_E &documento = apri();
        EXPECT_EQ(documento.RagSociale->currentText(), QStringLiteral("ROSSI MARIO"));
        documento.Utility->click();
        settle();
        UtilityDoc *f = forms.find<UtilityDoc>();
        EXPECT_NE(f, nullptr);
        return *f;
    }
};

TEST_F(UtilityDocTest, OpensOnTheShownDocumentAndFollowsTheBoxes)
{
    UtilityDoc &f = daDocumento();
    EXPECT_EQ(f.TipoDocOut->currentText(), QStringLiteral("Fattura"));
    // The dates span the whole year of the invoice, 2024, and not that of the current day,
    // 15/03/2025, while both number bounds are the invoice's own. From 12 to 12 the count is
    // therefore 1.
    EXPECT_EQ(f.DaData->text(), QStringLiteral("01/01/2024"));
    EXPECT_EQ(f.aData->text(), QStringLiteral("31/12/2024"));
    EXPECT_EQ(f.DaNro->text(), QStringLiteral("12"));
    EXPECT_EQ(f.aNro->text(), QStringLiteral("12"));
    EXPECT_EQ(f.NroDocSel->text(), QStringLiteral("Documenti Selezionati: 1"));
    fotografa(&f, QStringLiteral("UtilityDoc"));

    // Without an upper number the range is open: from 12 upwards it takes in 12 and 13.
    f.aNro->clear();
    EXPECT_EQ(f.NroDocSel->text(), QStringLiteral("Documenti Selezionati: 2"));
    f.Command2->click();
    EXPECT_TRUE(f.TipoDocOut->currentText().isEmpty());
    // No "Bolla" is stored. An empty selection has its own sentence instead of a count of 0.
    f.TipoDocOut->setEditText(QStringLiteral("Bolla"));
    EXPECT_EQ(f.NroDocSel->text(), QStringLiteral("Nessun Documento Selezionato"));

    // A date box left empty gets today, in light red, until the operator enters it again.
    entra(f.DaData);
    f.DaData->clear();
    esce(f.DaData);
    EXPECT_EQ(f.DaData->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(UtilityDoc::colore(f.DaData), UtilityDoc::RossoChiaro);
    entra(f.DaData);
    EXPECT_EQ(UtilityDoc::colore(f.DaData), vm::ui::Colours::WindowBackground);
}

// One answer to the confirmation box and whether the invoice must be gone afterwards.
struct Risposta {
    const char *nome;
    const char *testo; // nullptr: the box cancelled
    bool cancella;
};

TEST_F(UtilityDocTest, OnlySiTypedExactlyDeletesTheSelection)
{
    // The cases share one form and one archive, so the answer that deletes comes last; earlier, it
    // would leave nothing for the refusals to protect. The match is strict about blanks, "si "
    // being refused, but not about case: "si" deletes here and "SI" is accepted at the end.
    const Risposta risposte[] = {{"a trailing blank", "si ", false}, {"cancelled", nullptr, false}, {"no", "no", false},
                                 {"si", "si", true}};
    UtilityDoc &f = daDocumento();
    for (const Risposta &r : risposte) {
        SCOPED_TRACE(r.nome);
        // Two dialogs follow each click, first the request for the text and then the outcome, and
        // both are queued here before Command1 is clicked.
        auto &attesa = dialogs.expectInput(QStringLiteral("Confermare scrivendo SI "));
        if (r.testo)
            attesa.answerText(QString::fromLatin1(r.testo));
        else
            attesa.answer(vm::ui::Answer::Cancel);
        if (r.cancella)
            dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
        else
            dialogs.expectMessage(QStringLiteral("OPERAZIONE ANNULLATA"));
        f.Command1->click();
        settle();
        // The bounds are still 12 to 12, so even the accepted answer removes invoice 12 alone and
        // 13 stays.
        EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate ORDER BY NroDoc")),
                  r.cancella ? QStringList{"13"} : QStringList({"12", "13"}));
    }
    // The settlement stays, open again; the document form shows afresh; the count follows.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, Saldato FROM Pagamenti")), QStringList{"Scadenze|Credito"});
    EXPECT_EQ(f.Command1->text(), QStringLiteral("Cancella"));
    EXPECT_TRUE(f.Command1->isEnabled());
    EXPECT_EQ(f.NroDocSel->text(), QStringLiteral("Nessun Documento Selezionato"));
    ASSERT_NE(forms.find<DocumentoNew_E>(), nullptr);
    EXPECT_TRUE(forms.find<DocumentoNew_E>()->RagSociale->currentText().isEmpty());

    // The confirmation is asked even when the selection is empty; only after "SI" does the form
    // report that there was nothing to delete.
    dialogs.expectInput(QStringLiteral("Confermare scrivendo SI ")).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Nessun dato selezionato"));
    f.Command1->click();
    settle();
}

} // namespace

} // namespace vm::documents::test
