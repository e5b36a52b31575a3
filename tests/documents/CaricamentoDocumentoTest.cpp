/*
 * Exercises Aggiorna_Click, which reads the document named by type, date and number into
 * motore.doc and reports the outcome as an EsitoCaricamento. Tests store rows, set the key with
 * chiave, load, and compare the form's texts and flags with what was stored. The form is shared by
 * all loads within a test, so several tests first leave old values in it to prove that a load
 * replaces them, or that a refused one does not. Pending changes, flagged by DocumentoModificato,
 * bring up a question before the reading, whose answer has to be queued beforehand.
 */
#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

class DocumentLoad : public MotoreTest
{
protected:
    // A stored invoice 3 of 10/03/2025 with its totals, discounts and two lines stored out of order.
    void fatturaRegistrata() const
    {
        // The values are picked to separate the display rules. Several amounts are zero because
        // some boxes show a zero as 0,00 and others stay empty; Iva0 holds 9 although its box must
        // show 0,00; and ScontoMerceDes has a text while its amount is zero.
        archivio.add("Testate", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 3},
                                 {"RagSociale", QStringLiteral("Bianchi Srl")}, {"CodCliFor", 8}, {"Titolo", QStringLiteral("Spett.le")},
                                 {"Totale", 122.0}, {"Imponibile", 100.0}, {"Iva1", 22.0}, {"Imp1", 100.0}, {"Iva0", 9.0},
                                 {"TotalePagato", 0.0}, {"TotaleNonPagato", 0.0}, {"ScontoPerc", 10.5}, {"ScontoPerc2", 0.0},
                                 {"ScontoVal", 12.5}, {"ScontoValIvato", 0.0}, {"ScontoMerceVal", 0.0},
                                 {"ScontoMerceDes", QStringLiteral("SCONTO MERCE")}, {"StampaTotaleQta", true},
                                 {"Pagamento", QStringLiteral("Rimessa diretta")}});
        for (const auto &[n, descrizione] : {std::pair{2, "Cena"}, std::pair{1, "Camera"}})
            archivio.add("Righe", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 3}, {"RigaDoc", n},
                                   {"Descrizione", QString::fromLatin1(descrizione)}, {"Qta", 1}, {"PrezzoIvaInclusa", 61.0},
                                   {"Iva", 20}, {"ScontoArt", 0.0}, {"Totale", 50.83}, {"TotaleIvato", 61.0}});
    }
};

// Loads the full invoice over a form that still holds another document, and checks how each kind
// of value is turned into text.
TEST_F(DocumentLoad, AStoredDocumentIsShownAsStored)
{
    fatturaRegistrata();
    // Registers the invoice's payment term in the table of terms, which is what the check on
    // PagamentoInTabella relies on.
    archivio.termine(QStringLiteral("Rimessa diretta"), 1, QString());
    motore.doc.Pagato = true; // left from the document shown before
    motore.doc.RigheFatt = {riga(QStringLiteral("altro"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20"))};
    // With this flag set, the load would first ask whether to save the changes, and no answer is
    // queued here.
    motore.doc.DocumentoModificato = false;
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("3"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);

    const auto &d = motore.doc;
    EXPECT_EQ(d.RagSociale, QStringLiteral("Bianchi Srl"));
    EXPECT_EQ(d.CodCliFor, QStringLiteral("8"));
    EXPECT_EQ(d.Titolo, QStringLiteral("Spett.le"));
    EXPECT_EQ(d.txtTotale, QStringLiteral("122,00"));
    EXPECT_EQ(d.txtImponibile, QStringLiteral("100,00"));
    EXPECT_EQ(d.txtIva[0], QStringLiteral("0,00")) << "slot 0 has no VAT, whatever is stored";
    EXPECT_EQ(d.txtIva[1], QStringLiteral("22,00"));
    EXPECT_EQ(d.txtImp[1], QStringLiteral("100,00"));
    // Nothing was stored for slot 2, so its box is empty rather than 0,00.
    EXPECT_EQ(d.txtImp[2], QString());
    // The two totals are both stored as zero but are shown differently: the paid one as 0,00, the
    // unpaid one as an empty box.
    EXPECT_EQ(d.TotalePagato, QStringLiteral("0,00"));
    EXPECT_EQ(d.TotaleNonPagato, QString());
    // A percentage keeps just the decimals it needs, 10,5, while an amount such as 12.5 is filled
    // up to two, 12,50.
    EXPECT_EQ(d.ScontoPerc, QStringLiteral("10,5"));
    EXPECT_EQ(d.ScontoPerc2, QString());
    EXPECT_EQ(d.ScontoVal, QStringLiteral("12,50"));
    EXPECT_EQ(d.ScontoValIvato, QString());
    EXPECT_EQ(d.ScontoMerceVal, QString());
    EXPECT_EQ(d.ScontoMerceDes, QString()) << "the body check empties a description without an amount";
    EXPECT_TRUE(d.StampaTotaleQta);
    EXPECT_FALSE(d.NonStamparePrezziDoc);
    EXPECT_TRUE(d.PagamentoInTabella);
    EXPECT_FALSE(d.Pagato) << "no instalment is settled";
    EXPECT_TRUE(d.PagatoAbilitato);
    EXPECT_FALSE(d.NumeroDoppioNelGruppo);
    EXPECT_FALSE(d.DocumentoModificato);
    EXPECT_FALSE(d.DatiPagamentoModificati);
    // Two lines and not three: the line left in the form was replaced, not added to.
    ASSERT_EQ(d.RigheFatt.size(), 2u);
    EXPECT_EQ(d.RigheFatt[0][col::ColDescrizione], QStringLiteral("Camera"));
    EXPECT_EQ(d.RigheFatt[1][col::ColDescrizione], QStringLiteral("Cena"));
    EXPECT_EQ(d.RigheFatt[0][col::ColDataDoc], QStringLiteral("10/03/2025"));
    EXPECT_EQ(d.RigheFatt[0][col::ColQta], QStringLiteral("1,00"));
    EXPECT_EQ(d.RigheFatt[0][col::ColPrezzoIvaInclusa], QStringLiteral("61,00"));
    EXPECT_EQ(d.RigheFatt[0][col::ColTotale], QStringLiteral("50,83"));
    EXPECT_EQ(d.RigheFatt[0][col::ColScontoArt], QString());
    EXPECT_EQ(d.Aliquote.Width, 1200);
    EXPECT_EQ(d.Aliquote.Left, 11100);
}

TEST_F(DocumentLoad, AKeyThatIsNotADateOrANumberIsRefused)
{
    // Each case spoils one half of the key and keeps the other valid, so the message can be blamed
    // on that half. 32/13/2024 has the shape of a date but names no real day, and a number that is
    // empty, zero or not numeric gets the same refusal.
    const struct {
        const char *data;
        const char *numero;
        const char *messaggio;
        EsitoCaricamento esito;
    } casi[] = {
        {"32/13/2024", "1", "Data non Corretta", EsitoCaricamento::DataNonCorretta},
        {"abc", "1", "Data non Corretta", EsitoCaricamento::DataNonCorretta},
        {"10/03/2025", "", "N.ro non corretto", EsitoCaricamento::NumeroNonCorretto},
        {"10/03/2025", "0", "N.ro non corretto", EsitoCaricamento::NumeroNonCorretto},
        {"10/03/2025", "abc", "N.ro non corretto", EsitoCaricamento::NumeroNonCorretto},
    };
    motore.doc.RagSociale = QStringLiteral("Rimane");
    for (const auto &c : casi) {
        chiave(fattura, QString::fromLatin1(c.data), QString::fromLatin1(c.numero));
        // One message is queued for each case, right before the load that has to show it.
        dialoghi.attendi(Tipo::Messaggio, QString::fromLatin1(c.messaggio));
        EXPECT_EQ(motore.Aggiorna_Click(), c.esito) << c.data << " " << c.numero;
        EXPECT_EQ(motore.doc.RagSociale, QStringLiteral("Rimane")) << "the shown document stays";
    }
}

// A valid key that matches nothing is not an error: the form is emptied to its starting values and
// the typed number stays for the new document.
TEST_F(DocumentLoad, AKeyWithoutDocumentGivesAnEmptyFormForANewOne)
{
    motore.doc.RagSociale = QStringLiteral("Prima");
    motore.doc.RigheFatt = {riga(QStringLiteral("altro"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("20"))};
    // Emptied on purpose, so that finding SCONTO MERCE after the load proves that the clearing
    // writes it back.
    motore.doc.ScontoMerceDes.clear();
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("99"));
    EXPECT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::NonRegistrato);
    EXPECT_EQ(motore.doc.RagSociale, QString());
    EXPECT_TRUE(motore.doc.RigheFatt.empty());
    EXPECT_EQ(motore.doc.TotalePagato, QStringLiteral("0,00"));
    EXPECT_EQ(motore.doc.ScontoMerceDes, QStringLiteral("SCONTO MERCE"));
    EXPECT_FALSE(motore.doc.Pagato);
    EXPECT_TRUE(motore.doc.PagatoAbilitato);
    EXPECT_EQ(motore.doc.NroDoc, QStringLiteral("99"));
}

TEST_F(DocumentLoad, EmptyFieldsShowAsEmptyBoxes)
{
    // Only the key fields are stored, so everything else is read as missing. Text boxes must come
    // out empty, while TotalePagato still shows 0,00.
    archivio.add("Testate", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 4}});
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("4"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    EXPECT_EQ(motore.doc.RagSociale, QString());
    EXPECT_EQ(motore.doc.Titolo, QString());
    EXPECT_EQ(motore.doc.ScontoMerceDes, QString()) << "not the clearing's SCONTO MERCE";
    EXPECT_EQ(motore.doc.TotalePagato, QStringLiteral("0,00"));
    EXPECT_TRUE(dialoghi.testi.isEmpty());
}

// Pagato needs at least one DocumentoNew row and none of them in Credito. PagatoAbilitato goes off
// when a row of another kind exists, except for an agent's. So two instalments, Saldato and
// Credito, give not paid but enabled, while an instalment and a Scadenze row, both Saldato, give
// paid but disabled.
TEST_F(DocumentLoad, ThePaidBoxFollowsTheInstalments)
{
    const struct {
        std::vector<std::pair<const char *, const char *>> righe; // kind, state
        bool pagato;
        bool abilitato;
    } casi[] = {
        {{{"DocumentoNew", "Saldato"}, {"DocumentoNew", "Saldato"}}, true, true},
        {{{"DocumentoNew", "Saldato"}, {"DocumentoNew", "Credito"}}, false, true},
        {{{"DocumentoNew", "Saldato"}, {"Scadenze", "Saldato"}}, true, false},
        {{{"DocumentoNew", "Saldato"}, {"Agente", "Saldato"}}, true, true},
        {{}, false, true},
    };
    int numero = 0;
    for (const auto &c : casi) {
        // A new number for each case keeps the payment rows of the earlier cases out of the
        // result.
        ++numero;
        archivio.documento(fattura, "10/03/2025", numero);
        for (const auto &[tipo, stato] : c.righe)
            archivio.pagamento(QString::fromLatin1(tipo), fattura, "10/03/2025", numero, giorno("10/04/2025"),
                               {{"Saldato", QString::fromLatin1(stato)}});
        chiave(fattura, QStringLiteral("10/03/2025"), QString::number(numero));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        EXPECT_EQ(motore.doc.Pagato, c.pagato) << numero;
        EXPECT_EQ(motore.doc.PagatoAbilitato, c.abilitato) << numero;
    }
}

// Applies the same rules to fields that are missing or written differently. A missing state does
// not count as credit, a missing kind counts as a foreign one and disables the box, and kinds and
// states are compared without regard to letter case. An agent's row has no say in either flag, not
// even when it is in credit.
TEST_F(DocumentLoad, ThePaidBoxFollowsTheInstalmentsWhateverTheirKindAndStateHold)
{
    using vm::db::Value;
    // A default Value stands for a field without content.
    const Value nessuno;
    const struct {
        const char *caso;
        std::vector<std::pair<Value, Value>> righe; // kind, state
        bool pagato;
        bool abilitato;
    } casi[] = {
        {"a state missing is not credit", {{QStringLiteral("DocumentoNew"), QStringLiteral("Saldato")}, {QStringLiteral("DocumentoNew"), nessuno}},
         true, true},
        {"a kind missing is another kind", {{QStringLiteral("DocumentoNew"), QStringLiteral("Saldato")}, {nessuno, QStringLiteral("Saldato")}},
         true, false},
        {"only rows of another kind", {{nessuno, QStringLiteral("Saldato")}}, false, false},
        {"the kind in another letter case and with trailing blanks", {{QStringLiteral("documentonew "), QStringLiteral("Saldato")}}, true, true},
        {"the state in another letter case", {{QStringLiteral("DocumentoNew"), QStringLiteral("credito")}}, false, true},
        {"only an agent's row", {{QStringLiteral("Agente"), QStringLiteral("Credito")}}, false, true},
        {"an agent's row in credit beside the instalments", {{QStringLiteral("DocumentoNew"), QStringLiteral("Saldato")},
                                                            {QStringLiteral("AGENTE"), QStringLiteral("Credito")}}, true, true},
    };
    // The cases use numbers 21 to 27, so the extra rows stored at numero + 100 do not fall on the
    // number of another case.
    int numero = 20;
    for (const auto &c : casi) {
        ++numero;
        archivio.documento(fattura, "10/03/2025", numero);
        for (const auto &[tipo, stato] : c.righe)
            archivio.pagamento(tipo, fattura, "10/03/2025", numero, giorno("10/04/2025"), {{"Saldato", stato}});
        // Rows of other documents count for nothing: the next number, and the number in another year.
        archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", numero + 100, giorno("10/04/2025"));
        // Were the year ignored, this Credito row would turn Pagato off in the cases that expect
        // it on.
        archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2024", numero, giorno("10/04/2024"),
                           {{"Saldato", QStringLiteral("Credito")}});
        chiave(fattura, QStringLiteral("10/03/2025"), QString::number(numero));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato) << c.caso;
        EXPECT_EQ(motore.doc.Pagato, c.pagato) << c.caso;
        EXPECT_EQ(motore.doc.PagatoAbilitato, c.abilitato) << c.caso;
    }
}

// Both documents hold number 5 in 2025, on different days and under different types. The invoice
// still loads, but it is marked and carries a message naming the other document.
TEST_F(DocumentLoad, ANumberThatAnotherTypeOfTheGroupAlsoHoldsIsMarked)
{
    archivio.documento(fattura, "10/03/2025", 5);
    archivio.documento(QStringLiteral("Fattura Differita"), "11/03/2025", 5);
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("5"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    EXPECT_TRUE(motore.doc.NumeroDoppioNelGruppo);
    EXPECT_TRUE(motore.doc.MessaggioNumeroNelGruppo.startsWith(QStringLiteral(" Esiste già il documento Fattura Differita")));

    // Leaving it with changes asks nothing: it cannot be saved under that number.
    motore.doc.DocumentoModificato = true;
    // No answer is queued: ModificareDoc must agree to leave and drop the changes without a
    // dialog.
    EXPECT_TRUE(motore.ModificareDoc());
    EXPECT_FALSE(motore.doc.DocumentoModificato);
    EXPECT_TRUE(dialoghi.testi.isEmpty());
}

TEST_F(DocumentLoad, AnOrderWithADestinationMakesTheTransportButtonStandOut)
{
    // A destination made of blanks alone counts as none, so order 2 must not raise the flag.
    for (const auto &[numero, destinazione, atteso] : {std::tuple{1, "Via Roma 1", true}, std::tuple{2, "   ", false}}) {
        archivio.add("Testate", {{"TipoDoc", QStringLiteral("Ordine da Cliente")}, {"DataDoc", giorno("10/03/2025")},
                                 {"NroDoc", numero}, {"BoDestIndirizzo", QString::fromLatin1(destinazione)}});
        chiave(QStringLiteral("Ordine da Cliente"), QStringLiteral("10/03/2025"), QString::number(numero));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        EXPECT_EQ(motore.doc.DestinazioneOrdine, atteso) << numero;
    }
}

// The key names a document not stored yet, and the form holds an unsaved line. A Yes has to save
// it first, so that the reading that follows finds it and returns Caricato. A No has to read the
// stored version over the changes.
TEST_F(DocumentLoad, UnsavedChangesAreOfferedForSavingBeforeTheDocumentIsReadAgain)
{
    chiave(QStringLiteral("Corrispettivo"), QStringLiteral("09/03/2025"), QStringLiteral("1"));
    motore.doc.RigheFatt = {riga(QStringLiteral("Bar"), QStringLiteral("2"), QStringLiteral("3,00"), QStringLiteral("10"))};
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Salvare Modifiche Documento?"), true);
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato) << "saved silently, then read back";
    // The total is stored in hundredths: 2 pieces at 3,00 make 6,00, kept as 600.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, Totale FROM Testate")), QStringList{QStringLiteral("Corrispettivo|600")});
    EXPECT_EQ(dialoghi.testi.size(), 1) << "the silent save asks and tells nothing";

    // No drops the changes: the stored document comes back.
    motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("5");
    // The test writes straight into the line, so it raises the flag itself; without it the load
    // would not ask.
    motore.doc.DocumentoModificato = true;
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Salvare Modifiche Documento?"), false);
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    EXPECT_EQ(motore.doc.RigheFatt[0][col::ColQta], QStringLiteral("2,00"));
    // Still 600: had the dropped quantity been saved, 5 pieces at 3,00 would have given 1500.
    EXPECT_EQ(righe(QStringLiteral("SELECT Totale FROM Testate")), QStringList{QStringLiteral("600")});
}

} // namespace
