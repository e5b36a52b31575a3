// A closing receipt turned into an invoice ("Trasforma Ricevuta Fiscale in ..."): the invoice's
// instalment stands and the receipt's is settled by it, so that the stay is owed once; a credit
// note made of the invoice owes nothing and settles nothing.
#include "DocumentoConversioneFormTest.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace vm::documents::test {
namespace {

const QString RataPagamenti =
    QStringLiteral("SELECT TipoDiPagamento, TipoDoc, NroDoc, ImportoFattura, ImportoSaldo, Saldato, DataScadenzaRata, DataSaldo, "
                   "DescrizionePagamento, DesCliente FROM Pagamenti ORDER BY Indice");
// What the receivables list shows open, document by document: due less settled.
const QString Aperti = QStringLiteral("SELECT TipoDoc, NroDoc, ROUND(SUM(ImportoFattura) - SUM(ImportoSaldo), 2) FROM Pagamenti "
                                      "GROUP BY TipoDoc, DataDoc, NroDoc ORDER BY TipoDoc");

class RicevutaInFattura : public DocumentoConversioneFormTest
{
protected:
    // The closing receipt 1 of 10/03/2025 of Rossi's stay, as the room booking hands it over: 4
    // nights at 140,00 (10 %) and the bar, 73,20 (20 %); 560,00 + 73,20 = 633,20, on one
    // instalment due the same day.
    DocumentoNew_E &ricevuta()
    {
        const QString tipo = QStringLiteral("Ricevuta Fiscale");
        archivio.add("Testate", {{"TipoDoc", tipo}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 1},
                                 {"RagSociale", QStringLiteral("ROSSI MARIO")}, {"CodCliFor", 7}});
        int r = 0;
        for (const auto &[descrizione, qta, prezzo, iva] : {std::tuple{"Soggiorno dal 06/03/2025 al 10/03/2025", 4, 140.0, 10},
                                                            std::tuple{"Bar", 1, 73.2, 20}})
            archivio.add("Righe", {{"TipoDoc", tipo}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 1}, {"RigaDoc", ++r},
                                   {"Descrizione", QString::fromUtf8(descrizione)}, {"Qta", qta}, {"PrezzoIvaInclusa", prezzo}, {"Iva", iva}});
        DocumentoNew_E &f = consegnato(tipo, QStringLiteral("10/03/2025"), QStringLiteral("1"), true);
        EXPECT_EQ(righe(RataPagamenti),
                  QStringList{"DocumentoNew|Ricevuta Fiscale|1|63320|0|Credito|10/03/2025|10/03/2025||ROSSI MARIO"});
        return f;
    }
    // The conversion panel's "Trasforma in ..." into the type, typed as the operator types it.
    void trasformaIn(DocumentoNew_E &f, const QString &tipo)
    {
        if (!f.confattin->isVisibleTo(&f))
            f.ConvertiInFattura->click();
        ASSERT_TRUE(f.confattin->isVisibleTo(&f));
        if (f.NewDocumento->currentText() != tipo) {
            f.NewDocumento->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.NewDocumento, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f.NewDocumento, tipo);
        }
        ASSERT_EQ(f.NewNroDoc->text(), QStringLiteral("1"));
        f.Command2->setFocus();
        QTest::keyClick(f.Command2, Qt::Key_Space);
        notificato();
        EXPECT_EQ(f.TipoDoc->currentText(), tipo);
    }
};

TEST_F(RicevutaInFattura, TheStayIsOwedOnceAndACreditNoteChangesNothingOwed)
{
    DocumentoNew_E &f = ricevuta();
    EXPECT_EQ(righe(Aperti), (QStringList{"Ricevuta Fiscale|1|63320"}));
    trasformaIn(f, QStringLiteral("Fattura"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc, DataDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate ORDER BY TipoDoc")),
              (QStringList{"Fattura|1|15/03/2025|63320|Ricevuta Fiscale|1", "Ricevuta Fiscale|1|10/03/2025|63320||"}));
    // The receipt's instalment stays, settled by a settlement of all it owed that names the invoice.
    const QStringList dopoFattura{"DocumentoNew|Ricevuta Fiscale|1|63320|0|Saldato|10/03/2025|10/03/2025||ROSSI MARIO",
                                  "DocumentoNew|Fattura|1|63320|0|Credito|15/03/2025|15/03/2025||ROSSI MARIO",
                                  "Scadenze|Ricevuta Fiscale|1|0|63320|Saldato|10/03/2025|15/03/2025|Trasformata in Fattura n.ro 1 del "
                                  "15/03/2025|ROSSI MARIO"};
    EXPECT_EQ(righe(RataPagamenti), dopoFattura);
    // Owed: 633,20 once, on the invoice (1 266,40 were open before the mend).
    EXPECT_EQ(righe(Aperti), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
    EXPECT_EQ(righe(QStringLiteral("SELECT SUM(ImportoFattura) - SUM(ImportoSaldo) FROM Pagamenti WHERE Saldato = 'Credito'")),
              QStringList{"63320"});

    // A credit note of the invoice has no instalments: it settles nothing and owes nothing, so
    // the invoice stays owed until the credit is recorded against it in the receivables.
    trasformaIn(f, QStringLiteral("Nota Credito"));
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, Totale, RifTipoDoc, RifNroDoc FROM Testate WHERE TipoDoc = 'Nota Credito'")),
              QStringList{"Nota Credito|63320|Ricevuta Fiscale|1"});
    EXPECT_EQ(righe(RataPagamenti), dopoFattura);
    EXPECT_EQ(righe(Aperti), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
}

// Part of the receipt already recorded paid in the receivables: only what is still open on it is
// settled by the invoice.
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
    EXPECT_EQ(righe(Aperti), (QStringList{"Fattura|1|63320", "Ricevuta Fiscale|1|0"}));
}

} // namespace
} // namespace vm::documents::test
