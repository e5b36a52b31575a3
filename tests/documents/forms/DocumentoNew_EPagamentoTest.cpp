// The payment state, the goods discount and the document handed over by other forms: the term
// that marks a document paid, the paid amounts, the search and utilities openers, a booking's
// document saved at once, and the types of multi-company mode.
#include "DocumentoFormTest.h"

#include "documents/forms/TabellaDocumenti.h"

#include "shared/Variabili.h"
#include "shared/forms/MessaggioBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vm::documents::test {
namespace {

using vm::ui::Answer;

// The tests write terms and documents straight into the archive and let the form load them, so the
// amounts they check are worked out by the form from the stored lines. Whatever the form reads on
// opening, a request in the shared state or a callback in the context, has to be set before
// apri().
class DocumentoNew_EPagamentoTest : public DocumentoFormTest
{
protected:
    // The term is added first and its SegnaPagato is then set by an update that finds it by
    // description. Two terms with the same description would both take the last value.
    void termine(const QString &descrizione, int segnaPagato)
    {
        archivio.termine(descrizione, 1, QStringLiteral("Iva su tutte le rate"));
        archivio.db.execute(QStringLiteral("UPDATE TabellaPagamenti SET SegnaPagato = ? WHERE DescrizionePagamento = ?"),
                            {segnaPagato, descrizione});
    }
    // A document with one line, stored as a booking form stores it.
    void documento(const QString &tipo, const char *data, int numero, double prezzo)
    {
        // Header and line are tied by type, date and number, so the three values must be the same
        // in both. The header has no total: with a quantity of 1 the form has to arrive at prezzo
        // by itself.
        archivio.add("Testate",
                     {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"RagSociale", QStringLiteral("Ospite")}});
        archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno(data)}, {"NroDoc", numero}, {"RigaDoc", 1},
                               {"Descrizione", QStringLiteral("Soggiorno")}, {"Qta", 1}, {"PrezzoIvaInclusa", prezzo}, {"Iva", 10}});
    }
};

TEST_F(DocumentoNew_EPagamentoTest, ATermThatMarksPaidTicksThePaidBoxAndTheAmountFollowsTheTotal)
{
    termine(QStringLiteral("Contanti"), 1);
    termine(QStringLiteral("Bonifico"), 0);
    documento(QStringLiteral("Fattura"), "10/03/2025", 1, 1234.5);
    DocumentoNew_E &f = apri();
    // The number and date are set first because Aggiorna_Click() loads the document with the key
    // shown in the fields.
    f.NroDoc->setText(QStringLiteral("1"));
    f.DataDoc->setText(QStringLiteral("10/03/2025"));
    f.Aggiorna_Click();
    // The focus passes through the grid and out again, so the form handles entering and leaving it
    // before the total is read.
    f.RigheFatt->setFocus();
    f.Pagamento->setFocus();
    settle();
    ASSERT_EQ(f.txtTotale->text(), QStringLiteral("1.234,50"));
    f.StampaStatoPagamento->click();
    // Contanti carries SegnaPagato 1. Choosing it ticks the box, copies the whole total into the
    // paid amount, empties the unpaid one and turns the field grey, which goes with refusing the
    // keys typed below.
    scegli(f.Pagamento, QStringLiteral("Contanti"));
    EXPECT_TRUE(f.Pagato->isChecked());
    EXPECT_EQ(f.TotalePagato->text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(f.TotaleNonPagato->text().isEmpty());
    EXPECT_EQ(DocumentoNew_E::colore(f.TotalePagato), DocumentoNew_E::Grigio);
    f.TotalePagato->setFocus();
    QTest::keyClicks(f.TotalePagato, QStringLiteral("9"));
    EXPECT_EQ(f.TotalePagato->text(), QStringLiteral("1.234,50")) << "the amount of a paid document is not typed";

    // With SegnaPagato 0 the tick is removed and the field is white again, so it accepts typing
    // from here on.
    scegli(f.Pagamento, QStringLiteral("Bonifico"));
    EXPECT_FALSE(f.Pagato->isChecked());
    EXPECT_EQ(DocumentoNew_E::colore(f.TotalePagato), DocumentoNew_E::Bianco);
    // Command9 sets the paid amount to zero and puts the whole total among the unpaid.
    f.Command9->click();
    EXPECT_EQ(f.TotalePagato->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.TotaleNonPagato->text(), QStringLiteral("1.234,50"));
    f.TotalePagato->clear();
    // The point is taken as a comma and the second decimal is added when the field is left: "12.5"
    // ends as "12,50".
    QTest::keyClicks(f.TotalePagato, QStringLiteral("12.5"));
    esce(f.TotalePagato);
    EXPECT_EQ(f.TotalePagato->text(), QStringLiteral("12,50"));

    f.Pagamento->setEditText(QStringLiteral("A vista"));
    esce(f.Pagamento);
    EXPECT_EQ(DocumentoNew_E::colore(f.Pagamento), DocumentoNew_E::Bianco) << "a term typed by hand is no term of the table";
    // The second click undoes the one made before the terms were chosen, and the panel with the
    // amounts is hidden.
    f.StampaStatoPagamento->click();
    EXPECT_FALSE(f.FTotalePagato->isVisibleTo(&f));
    chiudiSenzaSalvare(f);
}

TEST_F(DocumentoNew_EPagamentoTest, TheGoodsDiscountComesOffTheTotalAsItIsTyped)
{
    documento(QStringLiteral("Fattura"), "10/03/2025", 1, 100);
    DocumentoNew_E &f = apri();
    f.DataDoc->setText(QStringLiteral("10/03/2025"));
    f.NroDoc->setText(QStringLiteral("1"));
    f.Aggiorna_Click();
    f.ScontoMerceVal->setFocus();
    // The total follows at each key, before the field is left: 100 less 10,5 gives 89,50. The
    // padding to "10,50" waits for the focus to leave.
    QTest::keyClicks(f.ScontoMerceVal, QStringLiteral("10.5"));
    EXPECT_EQ(f.ScontoMerceVal->text(), QStringLiteral("10,5"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("89,50"));
    esce(f.ScontoMerceVal);
    EXPECT_EQ(f.ScontoMerceVal->text(), QStringLiteral("10,50"));
    // The document was loaded from the archive, so saving it means replacing it and the form asks
    // first. The answer must be ready before the click.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(Answer::Yes);
    f.Registra->setFocus();
    f.Registra->click();
    settle();
    // Amounts read back in hundredths, 10,50 as 1050 and 89,50 as 8950. The description SCONTO
    // MERCE is filled in by the form, as the test types none.
    EXPECT_EQ(righe(QStringLiteral("SELECT ScontoMerceDes, ScontoMerceVal, Totale FROM Testate")),
              QStringList{QStringLiteral("SCONTO MERCE|1050|8950")});
}

TEST_F(DocumentoNew_EPagamentoTest, ABookingsDocumentIsShownAndSavedAtOnceWithoutQuestions)
{
    termine(QStringLiteral("Rimessa diretta"), 0);
    // Only the header and the line are stored here. The total and the row in Pagamenti checked at
    // the end are therefore the work of the save made on opening.
    documento(QStringLiteral("Ricevuta Fiscale"), "14/03/2025", 7, 330);
    // A reference to the shared state, so the checks after apri() see what the form did to the
    // request. The flag and the request text must come back cleared, or the next showing could
    // find them still set.
    shared::StatoGlobale::Fattura &richiesta = stato().fattura;
    richiesta.RichiestaApriDocumento = QStringLiteral("Ricevuta Fiscale");
    richiesta.TipoDocumentoDaAprire = QStringLiteral("Ricevuta Fiscale");
    richiesta.DataDocumentoDaAprire = QStringLiteral("14/03/2025");
    richiesta.NumeroDocumentoDaAprire = QStringLiteral("7");
    richiesta.RegistraDocumentoDaAprire = true;
    // No dialog answer is prepared. Replacing a stored document normally asks for confirmation,
    // and a document handed over with the flag set must not.
    DocumentoNew_E &f = apri();
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("7"));
    EXPECT_EQ(f.txtTotale->text(), QStringLiteral("330,00"));
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_FALSE(richiesta.RegistraDocumentoDaAprire);
    EXPECT_TRUE(richiesta.RichiestaApriDocumento.isEmpty());
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("33000")});
    EXPECT_EQ(righe(QStringLiteral("SELECT COUNT(*) FROM Pagamenti")), QStringList{QStringLiteral("1")}) << "its instalment";
    EXPECT_EQ(forms.find<shared::MessaggioBox>(), nullptr) << "no notice";
    EXPECT_TRUE(shared::Variabili(stato(), errori).LeggiVariabileStringa(QStringLiteral("DocumentoNew_TipoDocumento")).isEmpty())
        << "a type handed over is not remembered";
}

TEST_F(DocumentoNew_EPagamentoTest, TheSearchAndTheUtilitiesTakeTheShownKey)
{
    bool ricerca = false;
    QStringList utility;
    // The callbacks only record that they were called and with what. They are set, and the forms
    // registered again, before apri(), so that the form opened uses them.
    ctx.apriRicerca = [&] { ricerca = true; };
    ctx.apriUtility = [&](const QString &tipo, const QString &daData, const QString &aData, const QString &daNro, const QString &aNro) {
        utility = {tipo, daData, aData, daNro, aNro};
    };
    DocumentForms::registerIn(ctx);
    DocumentoNew_E &f = apri();
    // Trova leaves the shown key in the shared state, but RichiestaApriDocumento stays empty. That
    // field is what tells a starting filter from a request to open a document.
    f.Trova->click();
    EXPECT_TRUE(ricerca);
    EXPECT_EQ(stato().fattura.TipoDocumentoDaAprire, QStringLiteral("Fattura"));
    EXPECT_EQ(stato().fattura.DataDocumentoDaAprire, QStringLiteral("15/03/2025"));
    EXPECT_EQ(stato().fattura.NumeroDocumentoDaAprire, QStringLiteral("1"));
    EXPECT_TRUE(stato().fattura.RichiestaApriDocumento.isEmpty()) << "no request: only the search's starting filter";
    f.Utility->click();
    // The dates passed are the first and last day of the shown document's year, while the number
    // is given as both start and end of its range.
    EXPECT_EQ(utility, (QStringList{QStringLiteral("Fattura"), QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"),
                                    QStringLiteral("1"), QStringLiteral("1")}));

    // The search hands a document back through the request.
    documento(QStringLiteral("Fattura"), "01/03/2025", 3, 50);
    // Here the request text names who is asking, not a document type. The type to open is in the
    // field below it.
    stato().fattura.RichiestaApriDocumento = QStringLiteral("CercaDoc");
    stato().fattura.TipoDocumentoDaAprire = QStringLiteral("Fattura");
    stato().fattura.DataDocumentoDaAprire = QStringLiteral("01/03/2025");
    stato().fattura.NumeroDocumentoDaAprire = QStringLiteral("3");
    forms.show<TabellaDocumenti>(); // the search, in front meanwhile
    // The form is already open, so this brings it back instead of opening another. It must read
    // the request at this point too, and f shows the new document.
    forms.show<DocumentoNew_E>();
    EXPECT_EQ(f.NroDoc->text(), QStringLiteral("3"));
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Ospite"));
}

TEST_F(DocumentoNew_EPagamentoTest, ATypeTypedByHandJoinsTheListOnceSaved)
{
    DocumentoNew_E &f = apri();
    f.TipoDoc->setEditText(QStringLiteral("Nota Credito"));
    f.Nuovo->click();
    f.RagSociale->setEditText(QStringLiteral("Rossi"));
    f.Registra->click();
    settle();
    // The list starts with three types, at positions 0 to 2, so the typed one is added at the end.
    // The first save asks nothing, as the document is new.
    EXPECT_EQ(f.TipoDoc->findText(QStringLiteral("Nota Credito")), 3);
    // The second save finds the document already stored and asks. The type is in the list by now
    // and must not be added again.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?")).answer(Answer::Yes);
    f.Registra->click();
    settle();
    EXPECT_EQ(f.TipoDoc->count(), 4) << "once";
    EXPECT_FALSE(f.Pagato->isVisibleTo(&f));
}

TEST_F(DocumentoNew_EPagamentoTest, MultiCompanyModeListsTheTypesOfTheActiveCompanies)
{
    // B2 is stored before A1 and C3 is not active. The three types for two active companies give
    // six entries, with A1 first and B2 last whatever the order of storing.
    for (const auto &[codice, attiva] : {std::pair{"B2", true}, std::pair{"A1", true}, std::pair{"C3", false}})
        archivio.add("ConfigurazioneMultiAzienda", {{"CodiceAzienda", QString::fromLatin1(codice)}, {"Attivo", attiva}});
    ctx.multiAzienda = [] { return true; };
    DocumentForms::registerIn(ctx);
    DocumentoNew_E &f = apri();
    ASSERT_EQ(f.TipoDoc->count(), 6);
    EXPECT_EQ(f.TipoDoc->itemText(0), QStringLiteral("Fattura\\A1"));
    EXPECT_EQ(f.TipoDoc->itemText(5), QStringLiteral("Preventivo\\B2"));
    EXPECT_TRUE(f.CodiceAzienda->isVisibleTo(&f));
    // The entry is split at the backslash, the type going to TipoDocAzienda and the company to
    // CodiceAzienda. Text without a backslash, as set further down, empties both.
    scegli(f.TipoDoc, QStringLiteral("Ricevuta Fiscale\\B2"));
    EXPECT_EQ(f.TipoDocAzienda->text(), QStringLiteral("Ricevuta Fiscale"));
    EXPECT_EQ(f.CodiceAzienda->text(), QStringLiteral("B2"));
    f.TipoDoc->setEditText(QStringLiteral("Fattura"));
    EXPECT_TRUE(f.CodiceAzienda->text().isEmpty());
    EXPECT_TRUE(f.TipoDocAzienda->text().isEmpty());
}

TEST_F(DocumentoNew_EPagamentoTest, F8ShowsTheServiceColumnsAndTheCustomersCodes)
{
    DocumentoNew_E &f = apri();
    // F8 is pressed in the type box, not in the grid, and works as a switch: the first press gives
    // the service columns a width, the second sets it back to 0.
    QTest::keyClick(f.TipoDoc, Qt::Key_F8);
    EXPECT_TRUE(f.ColonneDiServizio);
    EXPECT_TRUE(f.CodiceCliente->isVisibleTo(&f));
    EXPECT_EQ(f.RigheFatt->colWidth(ColCodProdotto), 1000);
    EXPECT_EQ(f.RigheFatt->colWidth(ColChiMovimenta), 1600);
    EXPECT_EQ(f.RigheFatt->textMatrix(0, ColChiMovimenta), QStringLiteral("ChiMovimenta"));
    EXPECT_TRUE(f.RigheFatt->allowUserResizing()) << "the body's columns may be resized";
    QTest::keyClick(f.TipoDoc, Qt::Key_F8);
    EXPECT_FALSE(f.CodCliFor->isVisibleTo(&f));
    EXPECT_EQ(f.RigheFatt->colWidth(ColCodProdotto), 0);
    EXPECT_FALSE(f.RigheFatt->allowUserResizing());
    // The third F8 allows resizing again, so that the Home key has something to end.
    QTest::keyClick(f.TipoDoc, Qt::Key_F8);
    QTest::keyClick(f.TipoDoc, Qt::Key_Home); // any other key ends it too
    EXPECT_FALSE(f.RigheFatt->allowUserResizing());
}

TEST_F(DocumentoNew_EPagamentoTest, TheConversionPanelProposesTheNextNumberOfTheTargetType)
{
    // Invoice 4 of 2025 is what the proposal counts from: with the panel's date in the same year
    // the next number is 5.
    archivio.documento(QStringLiteral("Fattura"), "10/01/2025", 4);
    DocumentoNew_E &f = apri();
    f.VisualizzazioneAvanzata->click();
    f.ConvertiInFattura->click();
    ASSERT_TRUE(f.confattin->isVisibleTo(&f));
    EXPECT_EQ(f.ConvertiInFattura->text(), QStringLiteral("Chiudi"));
    EXPECT_EQ(f.NDocumento->text(), QStringLiteral("Converti Fattura in documento :"));
    EXPECT_EQ(f.NewData->text(), QStringLiteral("15/03/2025"));
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("5"));
    // Changing the date alone renews the proposal. Nothing is stored for 2024, so it starts from
    // 1.
    f.NewData->setText(QStringLiteral("02/01/2024"));
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
    // Text that is not a date stops the calculation, and choosing another target type then leaves
    // the number as it stood.
    f.NewData->setText(QStringLiteral("nessuna"));
    scegli(f.NewDocumento, QStringLiteral("Preventivo"));
    EXPECT_EQ(f.NewNroDoc->text(), QStringLiteral("1")) << "no date, no new proposal";
    // One button opens and closes the panel. Its text changes with the state, and when closed it
    // names the type of the document shown.
    f.ConvertiInFattura->click();
    EXPECT_FALSE(f.confattin->isVisibleTo(&f));
    EXPECT_EQ(f.ConvertiInFattura->text(), QStringLiteral("Trasforma Fattura in ..."));
}

} // namespace
} // namespace vm::documents::test
