// The receivables window's marks stored: settlements registered, selected payments deleted.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;

class scadenzeRegistra : public ScadenzeFormTest
{
protected:
    QStringList stati() const { return pagamenti("TipoDiPagamento, DataScadenzaRata, ImportoSaldo, Saldato, DataSaldo"); }
};

TEST_F(scadenzeRegistra, MarkedSettlementsAreRegisteredOnlyAfterYes)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    archivio.rata(fattura, "10/03/2025", 5, "10/05/2025", 100.0);
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.SaldaDoc->click();
    ASSERT_EQ(righe(f), 2);
    rispondiSaldo(QStringLiteral("40"), true, QStringLiteral("Acconto"));
    clicca(f, 1, colonna::ValoreSaldo);
    clicca(f, 2, colonna::RagSociale);
    ASSERT_EQ(testo(f, 1, colonna::Stato), QStringLiteral("Parziale"));
    ASSERT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("Saldato"));
    f.Command3->click(); // the registration date one day back

    const QStringList prima = stati();
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    f.SaldaTutto->click();
    EXPECT_EQ(stati(), prima);
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QStringLiteral("40,00")) << "No keeps the marks";

    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    f.SaldaTutto->click();
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|0|Credito|NULL", "DocumentoNew|10/05/2025|0|Saldato|NULL",
                                    "Scadenze|10/04/2025|4000|Credito|14/03/2025", "Scadenze|10/05/2025|10000|Saldato|14/03/2025"}));
    EXPECT_EQ(pagamenti("DescrizionePagamento"),
              (QStringList{"Rimessa Diretta", "Rimessa Diretta", "Acconto", "Saldo"}));
    ASSERT_EQ(righe(f), 1) << "the settled instalment has left the open list";
    EXPECT_EQ(testo(f, 1, colonna::Residuo), QStringLiteral("60,00"));
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QString());
    EXPECT_TRUE(f.SaldaDoc->isChecked()) << "the mode stays";
}

TEST_F(scadenzeRegistra, SelectedPaymentsAreDeletedOnlyAfterYesAndReopenTheirInstalment)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0, QStringLiteral("ROSSI MARIO"), {{"Saldato", QStringLiteral("Saldato")}});
    archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 60.0, QStringLiteral("Saldato"));
    archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 40.0, QStringLiteral("Saldato"));
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.CencellazionePagamenti->click();
    f.CSaldati->click(); // the settled rows too
    ASSERT_EQ(righe(f), 3);
    clicca(f, 2, colonna::RagSociale);
    clicca(f, 3, colonna::RagSociale);

    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    f.CancellaSel->click();
    EXPECT_EQ(pagamenti("Saldato").size(), 3);
    EXPECT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("X")) << "No keeps the marks";
    EXPECT_EQ(testo(f, 3, colonna::Stato), QStringLiteral("X"));

    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).answer(Answer::Yes);
    f.CancellaSel->click();
    EXPECT_EQ(pagamenti("TipoDiPagamento, Saldato"), QStringList{"DocumentoNew|Credito"});
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::Stato), QString());

    f.CancellaSel->click(); // nothing marked: no question, the list read again
    EXPECT_EQ(righe(f), 1);
}

} // namespace

} // namespace vm::receivables::test
