// A closing receipt turned into an invoice ("Trasforma Ricevuta Fiscale in ..."): the invoice's
// instalment stands and the receipt's is settled by it, so that the stay is owed once; what was
// paid on the receipt is paid on the invoice; a credit note made of the invoice owes nothing and
// settles nothing.
#include "RicevutaInFatturaFormTest.h"

namespace vm::documents::test {
namespace {

class RicevutaInFattura : public RicevutaInFatturaFormTest
{
};

TEST_F(RicevutaInFattura, TheStayIsOwedOnceAndACreditNoteChangesNothingOwed)
{
    DocumentoNew_E &f = ricevuta();
    EXPECT_EQ(righe(aperti()), (QStringList{"Ricevuta Fiscale|1|63320"}));
    trasformaIn(f, QStringLiteral("Fattura"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, DataDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Fattura|1|15/03/2025|63320|Ricevuta Fiscale|1", "Ricevuta Fiscale|1|10/03/2025|63320||"}));
    // The receipt's instalment stays, settled by a settlement of all it owed that names the invoice.
    const QStringList dopoFattura{"DocumentoNew|Ricevuta Fiscale|1|63320|0|Saldato|10/03/2025|10/03/2025||ROSSI MARIO",
                                  "DocumentoNew|Fattura|1|63320|0|Credito|15/03/2025|15/03/2025||ROSSI MARIO",
                                  "Scadenze|Ricevuta Fiscale|1|0|63320|Saldato|10/03/2025|15/03/2025|Trasformata in Fattura n.ro 1 del "
                                  "15/03/2025|ROSSI MARIO"};
    EXPECT_EQ(righe(rataPagamenti()), dopoFattura);
    // Owed: 633,20 once, on the invoice (1 266,40 were open before the mend).
    EXPECT_EQ(righe(aperti()), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT SUM(ImportoFattura) - SUM(ImportoSaldo) FROM Pagamenti WHERE Saldato = 'Credito'")),
              QStringList{"63320"});

    // A credit note of the invoice has no instalments: it settles nothing and owes nothing, so
    // the invoice stays owed until the credit is recorded against it in the receivables.
    trasformaIn(f, QStringLiteral("Nota Credito"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate WHERE TipoDoc = 'Nota Credito'")),
              QStringList{"Nota Credito|63320|Ricevuta Fiscale|1"});
    EXPECT_EQ(righe(rataPagamenti()), dopoFattura);
    EXPECT_EQ(righe(aperti()), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
}

// Part of the receipt already recorded paid in the receivables: only what is still open on it is
// settled by the invoice, and the invoice owes only that.
TEST_F(RicevutaInFattura, APaymentRecordedOnTheReceiptStaysAndOnlyTheRestIsSettled)
{
    DocumentoNew_E &f = ricevuta();
    archivio.pagamento(QStringLiteral("Scadenze"), QStringLiteral("Ricevuta Fiscale"), "10/03/2025", 1, giorno("10/03/2025"),
                       {{"ImportoFattura", 0.0}, {"ImportoSaldo", 200.0}, {"Saldato", QStringLiteral("Credito")},
                        {"DesCliente", QStringLiteral("ROSSI MARIO")}, {"DataSaldo", giorno("12/03/2025")},
                        {"DescrizionePagamento", QStringLiteral("Acconto")}});
    trasformaIn(f, QStringLiteral("Fattura"));
    // 633,20 - 200,00 = 433,20 settled by the invoice.
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, ImportoSaldo, Saldato, DescrizionePagamento FROM Pagamenti "
                                   "WHERE TipoDoc = 'Ricevuta Fiscale' ORDER BY Indice")),
              (QStringList{"DocumentoNew|0|Saldato|", "Scadenze|20000|Saldato|Acconto",
                           "Scadenze|43320|Saldato|Trasformata in Fattura n.ro 1 del 15/03/2025"}));
    // The 200,00 paid is recorded paid on the invoice, which owes what the receipt still owed:
    // 433,20, once (633,20 before the mend, 200,00 owed twice).
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato, DataSaldo, "
                                   "DescrizionePagamento FROM Pagamenti WHERE TipoDoc = 'Fattura' ORDER BY Indice")),
              (QStringList{"DocumentoNew|15/03/2025|63320|0|Credito|15/03/2025|",
                           "Scadenze|15/03/2025|0|20000|Credito|15/03/2025|Pagato su Ricevuta Fiscale n.ro 1 del 10/03/2025"}));
    EXPECT_EQ(righe(aperti()), (QStringList{"Fattura|1|43320", "Ricevuta Fiscale|1|0"}));
    // Paid in part: the invoice shown unpaid, its paid mark no longer the operator's to tick.
    EXPECT_FALSE(f.Pagato->isChecked());
    EXPECT_FALSE(f.Pagato->isEnabled());
}

} // namespace
} // namespace vm::documents::test
