/*
 * Saves documents through the engine and checks what reaches the archive: headers in Testate,
 * lines in Righe and instalments in Pagamenti. A test fills the form fields in motore.doc, queues
 * the dialogs it expects with their answers, and then calls the save, so the queueing must come
 * first. It then compares the outcome and its reason, the stored rows and the state left on the
 * form. Refusals and failures are checked for leaving the archive as it was, and some tests use a
 * second connection as another workstation.
 */
#include "documents/TerminePagamento.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::EsitoRegistrazione;
using vm::documents::MotivoRifiuto;
using vm::documents::RigaFatt;
using vm::documents::TerminePagamento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
using vm::documents::test::righeEsempio;
namespace col = vm::documents;

namespace {

// Helpers that fill the form and save it; the engine, the archive and the dialog queue come from
// MotoreTest.
class DocumentSave : public MotoreTest
{
protected:
    // The worked example typed as a new invoice of today, for a customer with a payment term.
    void nuovaFatturaEsempio()
    {
        // The type is set before Nuovo_Click, whose proposed number depends on it: invoices share
        // their numbering with other types of their group.
        motore.doc.TipoDoc = fattura;
        // A failed ASSERT here leaves just this helper, not the test that called it.
        ASSERT_EQ(motore.Nuovo_Click(), EsitoCaricamento::NonRegistrato);
        motore.doc.RagSociale = QStringLiteral("Rossi Mario");
        motore.doc.CodCliFor = QStringLiteral("12");
        motore.doc.Pagamento = QStringLiteral("30/60/90");
        motore.doc.ScontoPerc = QStringLiteral("10");
        motore.doc.ScontoPerc2 = QStringLiteral("5");
        motore.doc.ScontoMerceVal = QStringLiteral("1,00");
        motore.doc.RigheFatt = righeEsempio();
        // The fields are assigned directly, so the flag that marks unsaved changes is set by hand.
        // ModificareDoc asks its question on the strength of it.
        motore.doc.DocumentoModificato = true;
    }
    // A document of one line of 100,00 at 10 %, its number typed.
    void documento(const QString &tipo, const QString &data, const QString &numero)
    {
        chiave(tipo, data, numero);
        motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
        motore.doc.DocumentoModificato = true;
    }
    // For saves expected to succeed, since it queues the success notification. Tests of a refusal
    // call Registra_Click directly and queue the dialog they expect instead.
    EsitoRegistrazione registra()
    {
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        return motore.Registra_Click();
    }
    // Just the keys of the stored headers, by date and then number: enough to see whether a save
    // added, moved or replaced a document.
    QStringList testate() const { return righe(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc FROM Testate ORDER BY DataDoc, NroDoc")); }
};

// Amounts, quantities and percentages read back in hundredths. The lines come to 24.40 + 14.85 +
// 4.00 = 43.25 with VAT; discounts of 10 % and then 5 % leave 36.98, and the goods discount of
// 1.00 gives the total of 35.98. Without VAT, the three taxable amounts 3.42 + 17.38 + 11.55 make
// 32.35, less 1.00 is 31.35, and the VAT of 3.48 + 1.15 brings it back to 35.98.
TEST_F(DocumentSave, ANewInvoiceIsStoredWithItsTotalsItsLinesAndItsInstalments)
{
    archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    nuovaFatturaEsempio();
    EXPECT_EQ(motore.doc.DataDoc, QStringLiteral("15/03/2025"));
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("1"));
    EXPECT_EQ(motore.doc.NumeroNuovoDocumento, 1);

    const EsitoRegistrazione esito = registra();
    ASSERT_TRUE(esito.registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc, RagSociale, CodCliFor, Nome, Cognome, Totale, Imponibile, "
                                   "Iva0, Iva1, Iva2, Imp0, Imp1, Imp2, ScontoVal, ScontoValIvato, ScontoMerceVal, ScontoMerceDes, "
                                   "ScontoPerc, ScontoPerc2, TotalePagato, TotaleNonPagato, NroDecEuro, PrezziIvaInclusa FROM Testate")),
              QStringList{QStringLiteral("Fattura|15/03/2025|1|Rossi Mario|12| | |3598|3135|0|348|115|342|1738|1155|549|627|100|"
                                         "SCONTO MERCE|1000|500|0|3598|2|1")});
    // The second line shows the order of the steps: 3 x 5.00 is 15.00, its own discount of 10 %
    // leaves 13.50, and VAT at 10 % makes 14.85. The document's discounts are not spread over the
    // lines.
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, RigaDoc, Descrizione, Qta, Prezzo, PrezzoIvaInclusa, Iva, ScontoArt, Totale, "
                                   "TotaleIvato, CodArt, ChiMovimenta FROM Righe ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("1|1|Pranzo|200|1017|1220|2000|0|2034|2440||"),
                           QStringLiteral("1|2|Bibite|300|500|550|1000|1000|1350|1485||"),
                           QStringLiteral("1|3|Giornale|100|400|400|0|0|400|400||")}));
    // 35.98 does not divide by three: two instalments of 11.99 leave 12.00 for the last, so that
    // the sum equals the total. The due dates run monthly from the date of the document.
    EXPECT_EQ(archivio.righe(QStringLiteral("TipoDiPagamento,NroDoc,CodCliente,DesCliente,DataScadenzaRata,ImportoFattura,Saldato")),
              (QStringList{QStringLiteral("DocumentoNew|1|12|Rossi Mario|15/04/2025|1199|Credito"),
                           QStringLiteral("DocumentoNew|1|12|Rossi Mario|15/05/2025|1199|Credito"),
                           QStringLiteral("DocumentoNew|1|12|Rossi Mario|15/06/2025|1200|Credito")}));
    // The form shows what was stored.
    EXPECT_FALSE(motore.doc.DocumentoModificato);
    // The proposed number has been used up by the save, and NroDocRipreso stays false because the
    // document kept the number it was offered.
    EXPECT_EQ(motore.doc.NumeroNuovoDocumento, 0);
    EXPECT_FALSE(motore.doc.NroDocRipreso);
    EXPECT_EQ(motore.doc.txtTotale, QStringLiteral("35,98"));
    EXPECT_EQ(motore.doc.TotaleNonPagato, QStringLiteral("35,98"));
    ASSERT_EQ(motore.doc.RigheFatt.size(), 3u);
    EXPECT_EQ(motore.doc.RigheFatt[1][col::ColQta], QStringLiteral("3,00"));
    EXPECT_EQ(motore.doc.Aliquote.Width, 2400);
    EXPECT_TRUE(motore.doc.PagamentoInTabella);
    EXPECT_EQ(motore.ClassificaNuoviDocumenti({QStringLiteral("Bolla")}), QStringList{fattura});
}

// On a total of 100.00, the paid flag overrides the typed 0,00 and counts everything as paid.
// Without the flag, 150 is cut to 100.00 and -5 is raised to zero, while 30,00 is kept and leaves
// 70.00 unpaid. In all four cases the two stored amounts add up to the total.
TEST_F(DocumentSave, ThePaidAmountIsStoredWithinTheTotal)
{
    const struct {
        bool pagato;
        const char *pagatoScritto;
        const char *atteso; // TotalePagato|TotaleNonPagato, in cents
    } casi[] = {
        {true, "0,00", "10000|0"}, {false, "150", "10000|0"}, {false, "-5", "0|10000"}, {false, "30,00", "3000|7000"},
    };
    // A new number for each case makes each save a new document, so no question about updating an
    // existing one comes up.
    int numero = 0;
    for (const auto &c : casi) {
        documento(QStringLiteral("Corrispettivo"), QStringLiteral("14/03/2025"), QString::number(++numero));
        motore.doc.Pagato = c.pagato;
        motore.doc.TotalePagato = QString::fromLatin1(c.pagatoScritto);
        ASSERT_TRUE(registra().registrato);
        EXPECT_EQ(righe(QStringLiteral("SELECT TotalePagato, TotaleNonPagato FROM Testate WHERE NroDoc = ?"), {numero}),
                  QStringList{QString::fromLatin1(c.atteso)})
            << c.pagatoScritto;
    }
}

// A VAT rate that fits no slot stops the save before anything is written. The test then follows
// the same unsaved document through the question asked on leaving it.
TEST_F(DocumentSave, ARefusedSaveStoresNothingAndTheFormStillAsksBeforeItCloses)
{
    nuovaFatturaEsempio();
    motore.doc.RigheFatt[1][col::ColIva] = QStringLiteral("7"); // no slot holds 7
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Ci sono dei valori Iva inesatti: Ricontrollare Documento"));
    const EsitoRegistrazione esito = motore.Registra_Click();
    EXPECT_FALSE(esito.registrato);
    EXPECT_EQ(esito.motivo, MotivoRifiuto::IvaNonValida);
    EXPECT_EQ(dialoghi.testi.last(), QStringLiteral("Ci sono dei valori Iva inesatti: Ricontrollare Documento"));
    EXPECT_EQ(dialoghi.icone.last(), vm::shared::Avvisi::Icona::Errore);
    // The three counts are added up: a zero sum means that no table received a row.
    EXPECT_EQ(conta(QStringLiteral("Testate")) + conta(QStringLiteral("Righe")) + conta(QStringLiteral("Pagamenti")), 0);
    EXPECT_TRUE(motore.doc.DocumentoModificato) << "the document is still unsaved";

    // Leaving it: the question comes; Sì tries the save again, which says why it cannot and keeps
    // the document on screen; No drops the changes.
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Salvare Modifiche Documento?"), true)
        .attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato: Ci sono dei valori Iva inesatti"));
    // False tells the caller to keep the document open: the operator said yes, but the save was
    // refused again.
    EXPECT_FALSE(motore.ModificareDoc());
    EXPECT_TRUE(motore.doc.DocumentoModificato);
    // The message queued for this attempt has the wording used elsewhere when ConMessaggi is off.
    // Whatever the attempt does with the flag, the form must have it on again afterwards.
    EXPECT_TRUE(motore.doc.ConMessaggi);
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Salvare Modifiche Documento?"), false);
    // Answering no lets the form go on and clears the flag, though nothing has been stored.
    EXPECT_TRUE(motore.ModificareDoc());
    EXPECT_FALSE(motore.doc.DocumentoModificato);
    EXPECT_EQ(conta(QStringLiteral("Testate")), 0);
}

// Header, lines and instalments are written as one unit: an error at the fourth line must also
// undo what was written before it.
TEST_F(DocumentSave, AFailureHalfWayLeavesTheStoredDocumentAsItWas)
{
    archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    nuovaFatturaEsempio();
    ASSERT_TRUE(registra().registrato);
    // All columns are kept, not just the keys, so that a partial update of any field would show in
    // the comparison after the failure.
    const QStringList testata = righe(QStringLiteral("SELECT * FROM Testate"));
    const QStringList linee = righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc"));
    const QStringList rate = righe(QStringLiteral("SELECT * FROM Pagamenti ORDER BY Indice"));

    // A fourth line whose description the archive cannot hold: the update fails at that line.
    motore.doc.RigheFatt.push_back(riga(QString(201, u'x'), QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("20")));
    // Without a payment term the update would also alter the header and the instalments. If the
    // failed save were not undone, the comparisons of those tables could show it.
    motore.doc.Pagamento.clear();
    motore.doc.DocumentoModificato = true;
    // The form still has the key of the document just stored, so saving it again counts as an
    // update and has to be confirmed first.
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Attenzione si stà aggiornando un Documento già esistente. Continuare?"));
    const EsitoRegistrazione esito = motore.Registra_Click();
    EXPECT_FALSE(esito.registrato);
    EXPECT_EQ(esito.motivo, MotivoRifiuto::ErroreArchivio);
    // The archive error is looked up among the archive's own notices, not in the dialog queue. The
    // list is checked for emptiness first because last() needs an element.
    ASSERT_FALSE(archivio.avvisi.texts().isEmpty());
    EXPECT_TRUE(archivio.avvisi.texts().last().startsWith(QStringLiteral("Il documento non è stato registrato.")));
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Testate")), testata);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc")), linee);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Pagamenti ORDER BY Indice")), rate);
    EXPECT_TRUE(motore.doc.DocumentoModificato);

    // Declining the update changes nothing either.
    motore.doc.RigheFatt.pop_back();
    // A fragment of the question is enough for the queue to recognise it; the third argument is
    // the operator's answer.
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"), false);
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::AggiornamentoRifiutato);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Pagamenti ORDER BY Indice")), rate);
}

// The number offered by Nuovo_Click is not reserved. The highest stored is 4, so the form shows 5;
// by the time of the save a document of the same group holds 5, and the invoice moves to 6.
TEST_F(DocumentSave, ANumberTakenMeanwhileByAnotherWorkstationIsSavedAsTheNextOne)
{
    archivio.documento(fattura, "01/02/2025", 4);
    nuovaFatturaEsempio();
    ASSERT_EQ(motore.doc.NroDoc, QStringLiteral("5"));

    // Another workstation stores number 5 of the same numbering group.
    {
        // A connection of its own to the same archive, in a block that ends before the save. The
        // engine is not told of the new row and has to find it there.
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        // The condition matches no row: the recordset is opened just to add one.
        vm::db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM Testate WHERE 1 = 0"));
        rs.addNew();
        rs.setValue(QStringLiteral("TipoDoc"), QStringLiteral("Fattura Differita"));
        rs.setValue(QStringLiteral("DataDoc"), giorno("14/03/2025"));
        rs.setValue(QStringLiteral("NroDoc"), 5);
        rs.update();
    }
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(testate(), (QStringList{QStringLiteral("Fattura|01/02/2025|4"), QStringLiteral("Fattura Differita|14/03/2025|5"),
                                      QStringLiteral("Fattura|15/03/2025|6")}));
    // The lines must take the new number along with the header, or they would belong to the other
    // document's number.
    EXPECT_EQ(righe(QStringLiteral("SELECT DISTINCT NroDoc FROM Righe")), QStringList{QStringLiteral("6")});
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("6"));
    EXPECT_TRUE(motore.doc.NroDocRipreso) << "the number field shows light yellow";
    EXPECT_EQ(motore.doc.RigheFatt.size(), 3u);
}

// Unlike a number the program proposed, a typed one is not moved on to the next free one: the save
// is refused. The types of a group share their numbers, so a deferred invoice blocks an ordinary
// one.
TEST_F(DocumentSave, ATypedNumberThatAnotherTypeOfTheGroupHoldsIsRefused)
{
    archivio.documento(QStringLiteral("Fattura Differita"), "02/03/2025", 5);
    const QString messaggio = QStringLiteral("Attenzione! Operazione non possibile ...") + u'\r'
                              + QStringLiteral(" Esiste già il documento Fattura Differita con data 10/03/2025 e con numero 5 ");
    // Turning the messages off does not silence this refusal: both passes expect the same text,
    // icon and reason.
    for (const bool conMessaggi : {true, false}) {
        documento(fattura, QStringLiteral("10/03/2025"), QStringLiteral("5"));
        motore.doc.ConMessaggi = conMessaggi;
        dialoghi.attendi(Tipo::Messaggio, messaggio);
        const EsitoRegistrazione esito = motore.Registra_Click();
        EXPECT_EQ(esito.motivo, MotivoRifiuto::NumeroNelGruppo);
        EXPECT_EQ(dialoghi.icone.last(), vm::shared::Avvisi::Icona::Errore);
        EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura Differita|02/03/2025|5")});
        EXPECT_EQ(conta(QStringLiteral("Righe")), 0);
    }
}

// The number is unique within the year for a type, so an invoice 7 of 10 March takes the place of
// the one of 2 March. The same unsaved document goes through three attempts: declined, without
// questions, and accepted.
TEST_F(DocumentSave, TheSameTypeAndNumberElsewhereInTheYearIsReplacedOnlyWhenTheOperatorSaysSo)
{
    registrato(fattura, "02/03/2025", 7, {"Vecchia"});
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "02/03/2025", 7, giorno("02/04/2025"));
    const QString domanda = QStringLiteral(
        "ATTENZIONE: Si stà sostituendo un documento già esistente (Fattura del 02/03/2025 n.ro 7). CONTINUARE?");

    documento(fattura, QStringLiteral("10/03/2025"), QStringLiteral("7"));
    dialoghi.attendi(Tipo::Domanda, domanda, false);
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::SostituzioneRifiutata);
    EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura|02/03/2025|7")});
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Vecchia")});

    // Silently, it is not replaced, and the operator is told why.
    motore.doc.ConMessaggi = false;
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato: si sarebbe sostituito un documento "
                                                     "già esistente (Fattura del 02/03/2025 n.ro 7)"));
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::SostituzioneRifiutata);
    EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura|02/03/2025|7")});
    EXPECT_TRUE(motore.doc.DocumentoModificato);

    motore.doc.ConMessaggi = true;
    dialoghi.attendi(Tipo::Domanda, domanda, true);
    ASSERT_TRUE(registra().registrato);
    // The old document goes entirely: its header, its line and its instalment of 2 April have all
    // made way for those of the new date.
    EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura|10/03/2025|7")});
    EXPECT_EQ(righe(QStringLiteral("SELECT DataDoc, Descrizione FROM Righe")), QStringList{QStringLiteral("10/03/2025|Camera")});
    // No payment term was set, so there is one instalment, due on the date of the document itself.
    EXPECT_EQ(archivio.righe(QStringLiteral("DataDoc,DataScadenzaRata")), QStringList{QStringLiteral("10/03/2025|10/03/2025")});
}

// The state of the archive found before the question may no longer hold once it is answered, so it
// has to be checked again before writing. Here the header vanishes while the question is open.
TEST_F(DocumentSave, WhatAnotherWorkstationChangesWhileTheOperatorAnswersStopsTheSave)
{
    registrato(fattura, "10/03/2025", 7, {"Vecchia"});
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("7"));
    // Loads the stored document, so the save that follows is an update of it.
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RigheFatt[0][col::ColDescrizione] = QStringLiteral("Nuova");
    motore.doc.DocumentoModificato = true;
    dialoghi
        .attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"), true,
                 [&] {
                     // Runs while the question is on screen, through a separate connection, just
                     // before the queued yes is returned.
                     vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
                     altra.execute(QStringLiteral("DELETE FROM Testate"));
                 })
        .attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato: nel frattempo un'altra postazione"));
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::CambiatoNelFrattempo);
    // The header is not written back: the old line is still there and the new description has not
    // reached the archive.
    EXPECT_EQ(conta(QStringLiteral("Testate")), 0);
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Vecchia")});
    EXPECT_TRUE(motore.doc.DocumentoModificato);
}

// Invoices and receipts get their instalments anew at every save; the payment rows of any other
// type are left as they are: an instalment settled in the receivables stays settled.
TEST_F(DocumentSave, OnlyInvoicesAndReceiptsHaveTheirInstalmentsMadeAnew)
{
    // The second field tells whether a save of that type deletes and rebuilds its DocumentoNew
    // rows.
    const struct {
        const char *tipo;
        bool rate;
    } casi[] = {{"Nota Credito", false}, {"Corrispettivo", false}, {"Bolla", false}, {"Fattura Accompagnatoria", true},
                {"Ricevuta Fiscale", true}};
    int numero = 0;
    for (const auto &c : casi) {
        const QString tipo = QString::fromLatin1(c.tipo);
        ++numero;
        // Both payment rows exist before their document does. With no header stored under this
        // key, the save counts as a new document and asks nothing.
        archivio.pagamento(QStringLiteral("DocumentoNew"), tipo, "12/03/2025", numero, giorno("12/04/2025"),
                           {{"ImportoFattura", 55.0}, {"ImportoSaldo", 55.0}, {"Saldato", QStringLiteral("Saldato")}});
        archivio.pagamento(QStringLiteral("Scadenze"), tipo, "12/03/2025", numero, giorno("12/04/2025"),
                           {{"ImportoSaldo", 55.0}, {"Saldato", QStringLiteral("Saldato")}});
        documento(tipo, QStringLiteral("12/03/2025"), QString::number(numero));
        ASSERT_TRUE(registra().registrato) << c.tipo;
        // The 100.00 is taken as including VAT: 100.00 / 1.10 is 90.91 taxable and 9.09 VAT, and
        // both land in slot 2, the one for 10 %. A credit note is stored with positive amounts
        // like the others.
        EXPECT_EQ(righe(QStringLiteral("SELECT Totale, Imponibile, Iva2, Imp2 FROM Testate WHERE TipoDoc = ?"), {tipo}),
                  QStringList{QStringLiteral("10000|9091|909|9091")})
            << "stored as typed, without a sign: " << c.tipo;
        const QStringList pagamenti = archivio.righe(QStringLiteral("TipoDiPagamento,ImportoFattura,ImportoSaldo,Saldato"),
                                                     QStringLiteral("NroDoc = %1").arg(numero));
        // Where instalments are rebuilt, the settled 55.00 gives way to an open one of 100.00,
        // which is listed after the older Scadenze row. That row keeps its 55.00 but falls back to
        // Credito. For the other types both rows stay settled.
        if (c.rate)
            EXPECT_EQ(pagamenti, (QStringList{QStringLiteral("Scadenze|NULL|5500|Credito"), QStringLiteral("DocumentoNew|10000|0|Credito")}))
                << c.tipo;
        else
            EXPECT_EQ(pagamenti, (QStringList{QStringLiteral("DocumentoNew|5500|5500|Saldato"), QStringLiteral("Scadenze|NULL|5500|Saldato")}))
                << c.tipo;
    }
}

// The paid flag settles the new instalment in full as long as no Scadenze row exists for the
// receipt. Once one is recorded, the same save with the flag still on leaves the rebuilt
// instalment open with nothing settled.
TEST_F(DocumentSave, APaidReceiptIsSettledUnlessSettlementsWereRecorded)
{
    documento(QStringLiteral("Ricevuta Fiscale"), QStringLiteral("12/03/2025"), QStringLiteral("1"));
    motore.doc.Pagato = true;
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(archivio.righe(QStringLiteral("ImportoFattura,ImportoSaldo,Saldato")), QStringList{QStringLiteral("10000|10000|Saldato")});
    EXPECT_TRUE(motore.doc.Pagato);

    // A settlement of 20.00 against a total of 100.00, stored between the two saves as the
    // receivables would have done.
    archivio.pagamento(QStringLiteral("Scadenze"), QStringLiteral("Ricevuta Fiscale"), "12/03/2025", 1, giorno("30/03/2025"),
                       {{"ImportoSaldo", 20.0}, {"Saldato", QStringLiteral("Saldato")}});
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"));
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(archivio.righe(QStringLiteral("TipoDiPagamento,ImportoFattura,ImportoSaldo,Saldato")),
              (QStringList{QStringLiteral("Scadenze|NULL|2000|Credito"), QStringLiteral("DocumentoNew|10000|0|Credito")}));
}

// A document without lines is stored with one blank line numbered 1. For the others, the type that
// moves the stock depends on the product code and on what the line already carries.
TEST_F(DocumentSave, EveryStoredDocumentHasALineAndLinesNameWhoMovesTheStock)
{
    chiave(QStringLiteral("Bolla"), QStringLiteral("11/03/2025"), QStringLiteral("3"));
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT RigaDoc, Descrizione, Qta, Totale FROM Righe")), QStringList{QStringLiteral("1||0|0")});

    // The three lines cover the three outcomes. A product code without a type gets the document's
    // own, Bolla; the document's own type without a product code is dropped; another document's
    // type is kept even without a code.
    RigaFatt articolo = riga(QStringLiteral("Ombrellone"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("20"));
    articolo[col::ColCodProdotto] = QStringLiteral("14");
    RigaFatt propria = riga(QStringLiteral("Lettino"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("20"));
    propria[col::ColChiMovimenta] = QStringLiteral("Bolla");
    RigaFatt altrui = riga(QStringLiteral("Sdraio"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("20"));
    altrui[col::ColChiMovimenta] = QStringLiteral("Fattura Accompagnatoria");
    motore.doc.RigheFatt = {articolo, propria, altrui};
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"));
    ASSERT_TRUE(registra().registrato);
    const QString sql = QStringLiteral("SELECT CodProdotto, ChiMovimenta FROM Righe WHERE TipoDoc = ? ORDER BY RigaDoc");
    EXPECT_EQ(righe(sql, {QStringLiteral("Bolla")}),
              (QStringList{QStringLiteral("14|Bolla"), QStringLiteral("|"), QStringLiteral("|Fattura Accompagnatoria")}));

    // The delivery note becomes an invoice: the article line keeps the type that moved the goods.
    motore.doc.TipoDoc = fattura;
    motore.doc.NroDoc = QStringLiteral("1");
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(righe(sql, {fattura}).first(), QStringLiteral("14|Bolla"));
}

// Names longer than their fields are shortened to 200 and 20 characters instead of failing the
// save, whereas a description that is too long makes it fail.
TEST_F(DocumentSave, LongNamesAreCutToTheirFieldsAndTheLinksAreKept)
{
    documento(QStringLiteral("Corrispettivo"), QStringLiteral("11/03/2025"), QStringLiteral("1"));
    motore.doc.RagSociale = QString(230, u'R');
    motore.doc.Titolo = QString(25, u'T');
    motore.doc.IndiceDocumentoCollegato = 77; // a booking's document
    motore.doc.RifTipoDoc = fattura;
    motore.doc.RifDataDoc = QStringLiteral("31/12/2024");
    motore.doc.RifNroDoc = QStringLiteral("5");
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT LENGTH(RagSociale), LENGTH(Titolo), IndiceDocumentoCollegato, RifTipoDoc FROM Testate")),
              QStringList{QStringLiteral("200|20|77|Fattura")});
    EXPECT_EQ(motore.doc.IndiceDocumentoCollegato, 77);

    // A work order links only where the archive keeps work orders.
    motore.doc.RifTipoDoc = QStringLiteral("Ordine di Lavoro");
    // The earlier link of 77 is cleared, so the value stored now can come just from the reference.
    // Its date and number, 31/12/2024 and 5, are still those set above.
    motore.doc.IndiceDocumentoCollegato = 0;
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"));
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT IndiceDocumentoCollegato FROM Testate")), QStringList{QStringLiteral("0")});

    using vm::db::FieldDef;
    using vm::db::FieldType;
    // The table is created after two saves have already gone through, so its presence has to be
    // noticed by the save that follows.
    archivio.db.createTable(QStringLiteral("TabellaOrdiniLavori"), FieldDef{QStringLiteral("Indice"), FieldType::Long});
    archivio.db.appendField(QStringLiteral("TabellaOrdiniLavori"), FieldDef{QStringLiteral("NumeroOrdineLavoro"), FieldType::Double});
    archivio.db.appendField(QStringLiteral("TabellaOrdiniLavori"), FieldDef{QStringLiteral("DataOrdineLavoro"), FieldType::Date});
    // Number and date match the reference on the form, and the link stored is this row's Indice,
    // 40, not its number 5.
    archivio.add("TabellaOrdiniLavori", {{"Indice", 40}, {"NumeroOrdineLavoro", 5.0}, {"DataOrdineLavoro", giorno("31/12/2024")}});
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando"));
    ASSERT_TRUE(registra().registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT IndiceDocumentoCollegato FROM Testate")), QStringList{QStringLiteral("40")});
}

// Covers the save as other code calls it, with writes of its own that must stand or fall with the
// document. Four saves share one set of options: one succeeds, then the key exists already, then
// the caller's check objects, then the caller's write fails.
TEST_F(DocumentSave, AHandedOverDocumentMustBeNewAndTakesItsCallersWritesAlong)
{
    using Opzioni = vm::documents::MotoreDocumento::OpzioniRegistrazione;
    Opzioni opzioni;
    opzioni.soloNuovo = true;
    // Runs after the header has been written, since its UPDATE has to find the row. It receives
    // the key of the stored document, so that it can address that row.
    opzioni.nellaTransazione = [](const vm::db::Database &db, const vm::documents::ChiaveDocumento &chiave) {
        db.execute(QStringLiteral("UPDATE Testate SET Annotazioni = ? WHERE NroDoc = ?"), {QStringLiteral("Acconti fatturati"), chiave.NroDoc});
    };
    documento(fattura, QStringLiteral("11/03/2025"), QStringLiteral("3"));
    // Messages are off and Registra is called directly, so no success notification is queued here.
    motore.doc.ConMessaggi = false;
    ASSERT_TRUE(motore.Registra(opzioni).registrato);
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, Annotazioni FROM Testate")), QStringList{QStringLiteral("3|Acconti fatturati")});

    // The same key again: nothing is written, the caller's writes included.
    documento(fattura, QStringLiteral("11/03/2025"), QStringLiteral("3"));
    motore.doc.RigheFatt[0][col::ColDescrizione] = QStringLiteral("Doppia");
    motore.doc.ConMessaggi = false;
    // Has no WHERE: if it ran despite the refusal, it would overwrite the note of the first
    // document and the check below would show it.
    opzioni.nellaTransazione = [](const vm::db::Database &db, const vm::documents::ChiaveDocumento &) {
        db.execute(QStringLiteral("UPDATE Testate SET Annotazioni = 'sovrascritto'"));
    };
    dialoghi.attendi(Tipo::Messaggio,
                     QStringLiteral("Il documento non è stato registrato: esiste già il documento Fattura del 11/03/2025 n.ro 3."));
    // With soloNuovo an existing key is a refusal in itself: no question about updating is
    // expected, unlike in an ordinary save.
    EXPECT_EQ(motore.Registra(opzioni).motivo, MotivoRifiuto::DocumentoEsistente);
    EXPECT_EQ(righe(QStringLiteral("SELECT Annotazioni FROM Testate")), QStringList{QStringLiteral("Acconti fatturati")});
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe")), QStringList{QStringLiteral("Camera")});

    // The caller's check, repeated inside the transaction, refuses before anything is written.
    documento(fattura, QStringLiteral("11/03/2025"), QStringLiteral("4"));
    motore.doc.ConMessaggi = false;
    opzioni.nellaTransazione = [](const vm::db::Database &db, const vm::documents::ChiaveDocumento &) {
        db.execute(QStringLiteral("UPDATE Testate SET Annotazioni = 'sovrascritto'"));
    };
    int controlli = 0;
    // The text returned is the reason for the refusal and ends up in the message. Counting the
    // calls shows that the check is run once, and the transaction must already be open, so that
    // what it reads cannot change before the writes.
    opzioni.controllo = [&controlli](const vm::db::Database &db) {
        ++controlli;
        EXPECT_TRUE(db.inTransaction());
        return QStringLiteral("gli acconti sono cambiati.");
    };
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato: gli acconti sono cambiati."));
    EXPECT_EQ(motore.Registra(opzioni).motivo, MotivoRifiuto::CambiatoNelFrattempo);
    EXPECT_EQ(controlli, 1);
    EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura|11/03/2025|3")});
    EXPECT_EQ(righe(QStringLiteral("SELECT Annotazioni FROM Testate")), QStringList{QStringLiteral("Acconti fatturati")});
    EXPECT_EQ(conta(QStringLiteral("Pagamenti")), 1) << "the first document's instalment only";
    // This check gives no reason to refuse, so the next save gets past it and its failure comes
    // from the caller's write.
    opzioni.controllo = [](const vm::db::Database &) { return QString(); };

    // A caller's write that fails takes the whole document with it.
    documento(fattura, QStringLiteral("11/03/2025"), QStringLiteral("4"));
    motore.doc.ConMessaggi = false;
    // The table does not exist, so the statement fails after the document's own rows have been
    // written.
    opzioni.nellaTransazione = [](const vm::db::Database &db, const vm::documents::ChiaveDocumento &) {
        db.execute(QStringLiteral("UPDATE TabellaCheNonEsiste SET x = 1"));
    };
    EXPECT_EQ(motore.Registra(opzioni).motivo, MotivoRifiuto::ErroreArchivio);
    // Document 4 has left neither a header nor an instalment: the failed write has undone the rows
    // stored before it in the same transaction.
    EXPECT_EQ(testate(), QStringList{QStringLiteral("Fattura|11/03/2025|3")});
    EXPECT_EQ(archivio.righe(QStringLiteral("NroDoc")), QStringList{QStringLiteral("3")});
}

} // namespace
