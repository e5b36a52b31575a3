// A closing receipt turned into an invoice ("Trasforma Ricevuta Fiscale in ..."): the invoice's
// instalment stands and the receipt's is settled by it, so that the stay is owed once; what was
// paid on the receipt is paid on the invoice; a credit note made of the invoice owes nothing and
// settles nothing.
#include "RicevutaInFatturaFormTest.h"

namespace vm::documents::test {
namespace {

class RicevutaInFattura : public RicevutaInFatturaFormTest
{
protected:
    // The receipt on screen and "Trasforma in ..." Fattura pressed, answering the question on the
    // receipt invoiced already.
    void trasformaDiNuovo(DocumentoNew_E &g, vm::ui::Answer risposta)
    {
        ASSERT_EQ(g.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));
        if (!g.confattin->isVisibleTo(&g))
            g.ConvertiInFattura->click();
        ASSERT_TRUE(g.confattin->isVisibleTo(&g));
        if (g.NewDocumento->currentText() != QLatin1String("Fattura")) {
            g.NewDocumento->setFocus(Qt::TabFocusReason);
            QTest::keyClick(g.NewDocumento, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(g.NewDocumento, QStringLiteral("Fattura"));
        }
        ASSERT_EQ(g.NewNroDoc->text(), QStringLiteral("2"));
        dialogs.expectMessage(QStringLiteral("Attenzione questa Ricevuta Fiscale risulta già fatturata. Continuare?")).answer(risposta);
        g.Command2->setFocus();
        QTest::keyClick(g.Command2, Qt::Key_Space);
        settle();
    }
    // After the first conversion: the stay owed once, on invoice 1.
    const QStringList dopoLaPrima{"DocumentoNew|Ricevuta Fiscale|1|63320|0|Saldato|10/03/2025|10/03/2025||ROSSI MARIO",
                                  "DocumentoNew|Fattura|1|63320|0|Credito|15/03/2025|15/03/2025||ROSSI MARIO",
                                  "Scadenze|Ricevuta Fiscale|1|0|63320|Saldato|10/03/2025|15/03/2025|Trasformata in Fattura n.ro 1 del "
                                  "15/03/2025|ROSSI MARIO"};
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

// A receipt converted once and converted again, at the same desk or at one that shows it while
// another desk converts it: the operator is asked; No writes nothing, Yes makes invoice 2 owed in
// full, never recorded paid by what the first conversion settled on the receipt.
struct CasoRicevutaDiNuovo {
    const char *nome;
    bool altraPostazione; // converted by another desk while this form shows it
    bool continua;
};

class RicevutaTrasformataDiNuovo : public RicevutaInFattura, public ::testing::WithParamInterface<CasoRicevutaDiNuovo>
{
};

TEST_P(RicevutaTrasformataDiNuovo, IsInvoicedAgainOnlyAsTheOperatorAgreesAndNeverRecordedPaid)
{
    const CasoRicevutaDiNuovo &caso = GetParam();
    DocumentoNew_E &f = ricevuta();
    if (caso.altraPostazione) {
        // The other desk converts it while this form shows it: invoice 1, the receipt settled by it.
        altraPostazione([](const vm::db::Database &altra) {
            aggiunge(altra, "Testate", {{"TipoDoc", QStringLiteral("Fattura")}, {"DataDoc", giorno("15/03/2025")}, {"NroDoc", 1},
                                        {"RagSociale", QStringLiteral("ROSSI MARIO")}, {"CodCliFor", 7}, {"Totale", 633.2},
                                        {"RifTipoDoc", QStringLiteral("Ricevuta Fiscale")}, {"RifDataDoc", QStringLiteral("10/03/2025")},
                                        {"RifNroDoc", QStringLiteral("1")}});
            altra.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = 'Saldato'"));
            for (const auto &[tipo, tipoDoc, data, dovuto, saldo, nota] :
                 {std::tuple{"DocumentoNew", "Fattura", "15/03/2025", 633.2, 0.0, ""},
                  std::tuple{"Scadenze", "Ricevuta Fiscale", "10/03/2025", 0.0, 633.2, "Trasformata in Fattura n.ro 1 del 15/03/2025"}})
                aggiunge(altra, "Pagamenti", {{"TipoDiPagamento", QString::fromLatin1(tipo)}, {"TipoDoc", QString::fromLatin1(tipoDoc)},
                                              {"DataDoc", giorno(data)}, {"NroDoc", 1}, {"ImportoFattura", dovuto}, {"ImportoSaldo", saldo},
                                              {"Saldato", QString::fromLatin1(saldo > 0 ? "Saldato" : "Credito")},
                                              {"DataScadenzaRata", giorno(data)}, {"DataSaldo", giorno("15/03/2025")},
                                              {"DescrizionePagamento", QString::fromLatin1(nota)},
                                              {"DesCliente", QStringLiteral("ROSSI MARIO")}});
        });
    } else {
        trasformaIn(f, QStringLiteral("Fattura"));
    }
    ASSERT_EQ(righe(rataPagamenti()), dopoLaPrima);

    DocumentoNew_E &g =
        caso.altraPostazione ? f : consegnato(QStringLiteral("Ricevuta Fiscale"), QStringLiteral("10/03/2025"), QStringLiteral("1"));
    trasformaDiNuovo(g, caso.continua ? vm::ui::Answer::Yes : vm::ui::Answer::No);
    if (!caso.continua) {
        EXPECT_EQ(g.TipoDoc->currentText(), QStringLiteral("Ricevuta Fiscale"));
        EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate ORDER BY TipoDoc, NroDoc")),
                  (QStringList{"Fattura|1|63320|Ricevuta Fiscale|1", "Ricevuta Fiscale|1|63320||"}));
        EXPECT_EQ(righe(rataPagamenti()), dopoLaPrima);
        EXPECT_EQ(righe(aperti()), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
        return;
    }
    notificato();
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate ORDER BY TipoDoc, NroDoc")),
              (QStringList{"Fattura|1|63320|Ricevuta Fiscale|1", "Fattura|2|63320|Ricevuta Fiscale|1", "Ricevuta Fiscale|1|63320||"}));
    // Invoice 2 has its own instalment, 633,20 open: nothing recorded paid on it.
    QStringList attese = dopoLaPrima;
    attese << QStringLiteral("DocumentoNew|Fattura|2|63320|0|Credito|15/03/2025|15/03/2025||ROSSI MARIO");
    EXPECT_EQ(righe(rataPagamenti()), attese);
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc, ROUND(SUM(ImportoFattura) - SUM(ImportoSaldo), 2) FROM Pagamenti "
                                   "WHERE TipoDoc = 'Fattura' GROUP BY NroDoc ORDER BY NroDoc")),
              (QStringList{"1|63320", "2|63320"}));
}

INSTANTIATE_TEST_SUITE_P(, RicevutaTrasformataDiNuovo,
                         ::testing::Values(CasoRicevutaDiNuovo{"StopsOnNo", false, false}, CasoRicevutaDiNuovo{"GoesOnOnYes", false, true},
                                           CasoRicevutaDiNuovo{"ConvertedElsewhereStopsOnNo", true, false},
                                           CasoRicevutaDiNuovo{"ConvertedElsewhereGoesOnOnYes", true, true}),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace
} // namespace vm::documents::test
