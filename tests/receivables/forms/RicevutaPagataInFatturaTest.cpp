// A receipt paid in part, or in full, in the receivables and then turned into an invoice on the
// document form: the invoice owes what the receipt still owed, once, as the receivables list
// shows it; the payment recorded on the invoice is a settlement like any other.
#include "OperatoreScadenze.h"

#include "documents/forms/RicevutaInFatturaFormTest.h"

#include "receivables/forms/ReceivablesContext.h"
#include "receivables/forms/ReceivablesForms.h"

#include <QCheckBox>

namespace vm::receivables::test {

namespace {

using vm::documents::DocumentoNew_E;
using vm::ui::Answer;

class RicevutaPagataInFattura : public vm::documents::test::RicevutaInFatturaFormTest, protected OperatoreScadenze
{
protected:
    RicevutaPagataInFattura()
    {
        ReceivablesForms::registerIn(crediti, [this](const QString &, std::function<void()> apri) { comandoCrediti = std::move(apri); });
    }

    // The main window's "Crediti/Debiti", brought forward.
    scadenze &apriCrediti()
    {
        comandoCrediti();
        settle();
        scadenze *c = forms.find<scadenze>();
        EXPECT_NE(c, nullptr);
        vm::test::attiva(*c);
        return *c;
    }
    // The list read again ("Aggiorna").
    static QStringList aggiornato(scadenze &c)
    {
        c.Aggiorna->click();
        return elenco(c);
    }
    // The registration of the settlements marked, answered No first (nothing stored), then Yes.
    void registraSegnati(scadenze &c)
    {
        const QStringList prima = righe(rataPagamenti());
        dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
        c.SaldaTutto->click();
        EXPECT_EQ(righe(rataPagamenti()), prima) << "No registers nothing";
        dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
        c.SaldaTutto->click();
    }
    // A document's rows of Pagamenti: "kind|due|due amount|settled|state|day settled|note", by kind.
    QStringList pagamentiDi(const char *tipo) const
    {
        return righe(QStringLiteral("SELECT TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato, DataSaldo, "
                                    "COALESCE(DescrizionePagamento, '') FROM Pagamenti WHERE TipoDoc = ? "
                                    "ORDER BY TipoDiPagamento, ImportoSaldo"),
                     {QString::fromUtf8(tipo)});
    }

    static QString domandaRegistrare()
    {
        return QStringLiteral("Il documento corrente non è stato ancora salvato") + u'\r'
               + QStringLiteral("Registrare il Documento prima di procedere?");
    }
    static QString pagatoSuRicevuta() { return QStringLiteral("Pagato su Ricevuta Fiscale n.ro 1 del 10/03/2025"); }

    ReceivablesContext crediti{forms, dialogs, archivio.stato, errori, avvisi};
    std::function<void()> comandoCrediti;
};

// 200,00 of the receipt's 633,20 recorded in the receivables; then a note typed on the receipt
// and "Trasforma in ..." pressed: "Annulla" converts nothing, "Sì" saves the receipt first, "No"
// converts it with the note unsaved. Either way the invoice owes 633,20 - 200,00 = 433,20.
class RicevutaPagataInParte : public RicevutaPagataInFattura, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RicevutaPagataInParte, TheInvoiceOwesWhatTheReceiptStillOwedOnce)
{
    const bool registraPrima = GetParam();
    DocumentoNew_E &f = ricevuta();
    scadenze &c = apriCrediti();
    ASSERT_EQ(elenco(c), QStringList{"Ricevuta Fiscale|1|633,20"});
    c.SaldaDoc->click();
    rispondiSaldo(forms, QStringLiteral("200"), true, QStringLiteral("Acconto"));
    clicca(c, 1, colonna::ValoreSaldo);
    ASSERT_EQ(testo(c, 1, colonna::Stato), QStringLiteral("Parziale"));
    registraSegnati(c);
    EXPECT_EQ(pagamentiDi("Ricevuta Fiscale"), (QStringList{"DocumentoNew|10/03/2025|63320|0|Credito|10/03/2025|",
                                                            "Scadenze|10/03/2025|0|20000|Credito|15/03/2025|Acconto"}));
    ASSERT_EQ(elenco(c), QStringList{"Ricevuta Fiscale|1|433,20"}) << "633,20 - 200,00";

    vm::test::attiva(f);
    scrivi(f.Annotazioni, QStringLiteral("Fattura richiesta"));
    const QStringList pagamentiPrima = righe(rataPagamenti());
    dialogs.expectMessage(domandaRegistrare()).buttons(vm::ui::Buttons::YesNoCancel).icon(vm::ui::Icon::Information).answer(Answer::Cancel);
    premiTrasforma(f, QStringLiteral("Fattura"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc FROM Testate")), QStringList{"Ricevuta Fiscale|1"}) << "Annulla converts nothing";
    EXPECT_EQ(righe(rataPagamenti()), pagamentiPrima);
    EXPECT_EQ(f.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));

    dialogs.expectMessage(domandaRegistrare()).answer(registraPrima ? Answer::Yes : Answer::No);
    trasformaIn(f, QStringLiteral("Fattura"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, DataDoc, Totale, COALESCE(Annotazioni, ''), COALESCE(RifTipoDoc, ''), "
                                   "COALESCE(RifNroDoc, '') FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Fattura|1|15/03/2025|63320|Fattura richiesta|Ricevuta Fiscale|1",
                           QStringLiteral("Ricevuta Fiscale|1|10/03/2025|63320|%1||").arg(registraPrima ? "Fattura richiesta" : "")}));
    // The receipt keeps its payment, and its rest, 433,20, is settled by the invoice.
    EXPECT_EQ(pagamentiDi("Ricevuta Fiscale"),
              (QStringList{"DocumentoNew|10/03/2025|63320|0|Saldato|10/03/2025|", "Scadenze|10/03/2025|0|20000|Saldato|15/03/2025|Acconto",
                           "Scadenze|10/03/2025|0|43320|Saldato|15/03/2025|Trasformata in Fattura n.ro 1 del 15/03/2025"}));
    // The invoice's own instalment of 633,20, less the 200,00 paid on the receipt.
    EXPECT_EQ(pagamentiDi("Fattura"), (QStringList{"DocumentoNew|15/03/2025|63320|0|Credito|15/03/2025|",
                                                   "Scadenze|15/03/2025|0|20000|Credito|15/03/2025|" + pagatoSuRicevuta()}));
    EXPECT_EQ(righe(QStringLiteral("SELECT ROUND(SUM(ImportoFattura) - SUM(ImportoSaldo), 2) FROM Pagamenti WHERE Saldato = 'Credito'")),
              QStringList{"43320"});
    EXPECT_FALSE(f.Pagato->isChecked()) << "owed in part";
    EXPECT_FALSE(f.Pagato->isEnabled()) << "a payment is recorded on it";

    // The receivables list: 433,20 open once, on the invoice.
    vm::test::attiva(c);
    c.SaldaDoc->click();
    EXPECT_EQ(aggiornato(c), QStringList{"Fattura|1|433,20"});
    EXPECT_EQ(c.TotaleResiduo->text(), QStringLiteral("433,20"));
    c.CSaldati->click(); // the settled too
    EXPECT_EQ(elenco(c), (QStringList{"Fattura|1|433,20", "Ricevuta Fiscale|1|0,00"}));
    c.CSaldati->click();

    // A credit note of the invoice owes and settles nothing until it is recorded in the receivables.
    vm::test::attiva(f);
    trasformaIn(f, QStringLiteral("Nota Credito"));
    EXPECT_TRUE(pagamentiDi("Nota Credito").isEmpty());
    vm::test::attiva(c);
    EXPECT_EQ(aggiornato(c), QStringList{"Fattura|1|433,20"});
}

INSTANTIATE_TEST_SUITE_P(Risposte, RicevutaPagataInParte, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool> &registra) { return registra.param ? "Si" : "No"; });

// The receipt paid in full in the receivables: the invoice it becomes is covered in full, both
// documents show paid; deleting the invoice's payment in the receivables opens its instalment
// again, as the deletion of any settlement does.
TEST_F(RicevutaPagataInFattura, AReceiptPaidInFullBecomesAnInvoiceOwedNothing)
{
    DocumentoNew_E &f = ricevuta();
    scadenze &c = apriCrediti();
    c.SaldaDoc->click();
    clicca(c, 1, colonna::RagSociale);
    ASSERT_EQ(testo(c, 1, colonna::Stato), QStringLiteral("Saldato"));
    ASSERT_EQ(testo(c, 1, colonna::ValoreSaldo), QStringLiteral("633,20"));
    registraSegnati(c);
    const QStringList ricevutaPagata{"DocumentoNew|10/03/2025|63320|0|Saldato|10/03/2025|",
                                     "Scadenze|10/03/2025|0|63320|Saldato|15/03/2025|Saldo"};
    ASSERT_EQ(pagamentiDi("Ricevuta Fiscale"), ricevutaPagata);
    ASSERT_TRUE(elenco(c).isEmpty());

    vm::test::attiva(f);
    trasformaIn(f, QStringLiteral("Fattura"));
    EXPECT_EQ(pagamentiDi("Ricevuta Fiscale"), ricevutaPagata) << "nothing open on the receipt to settle";
    EXPECT_EQ(pagamentiDi("Fattura"), (QStringList{"DocumentoNew|15/03/2025|63320|0|Saldato|15/03/2025|",
                                                   "Scadenze|15/03/2025|0|63320|Saldato|15/03/2025|" + pagatoSuRicevuta()}));
    EXPECT_TRUE(f.Pagato->isChecked()) << "the invoice is paid";
    EXPECT_FALSE(f.Pagato->isEnabled());
    vm::test::attiva(c);
    EXPECT_TRUE(aggiornato(c).isEmpty());
    c.SaldaDoc->click();
    EXPECT_TRUE(aggiornato(c).isEmpty());
    EXPECT_EQ(c.TotaleResiduo->text(), QStringLiteral("0,00"));
    // The receipt, opened again from the search, shows paid too.
    {
        DocumentoNew_E &r = consegnato(QStringLiteral("Ricevuta Fiscale"), QStringLiteral("10/03/2025"), QStringLiteral("1"));
        EXPECT_EQ(r.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));
        EXPECT_TRUE(r.Pagato->isChecked());
        EXPECT_FALSE(r.Pagato->isEnabled());
    }

    // The invoice's payment deleted in the receivables: its instalment is open again, 633,20.
    vm::test::attiva(c);
    c.CencellazionePagamenti->click();
    c.CSaldati->click(); // the settled rows too
    const int riga = rigaCon(c, colonna::Descrizione, pagatoSuRicevuta());
    ASSERT_GT(riga, 0);
    ASSERT_EQ(testo(c, riga, colonna::TipoDoc), QStringLiteral("Fattura"));
    clicca(c, riga, colonna::RagSociale);
    ASSERT_EQ(testo(c, riga, colonna::Stato), QStringLiteral("X"));
    const QStringList fatturaPagata = pagamentiDi("Fattura");
    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    c.CancellaSel->click();
    EXPECT_EQ(pagamentiDi("Fattura"), fatturaPagata) << "No deletes nothing";
    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).answer(Answer::Yes);
    c.CancellaSel->click();
    EXPECT_EQ(pagamentiDi("Fattura"), QStringList{"DocumentoNew|15/03/2025|63320|0|Credito|15/03/2025|"});
    EXPECT_EQ(pagamentiDi("Ricevuta Fiscale"), ricevutaPagata);
    c.CencellazionePagamenti->click();
    c.CSaldati->click();
    EXPECT_EQ(aggiornato(c), QStringList{"Fattura|1|633,20"});
    DocumentoNew_E &i = consegnato(QStringLiteral("Fattura"), QStringLiteral("15/03/2025"), QStringLiteral("1"));
    EXPECT_FALSE(i.Pagato->isChecked());
    EXPECT_TRUE(i.Pagato->isEnabled()) << "no payment recorded on it any more";
}

} // namespace

} // namespace vm::receivables::test
