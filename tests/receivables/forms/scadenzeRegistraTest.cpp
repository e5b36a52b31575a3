// The receivables window's marks stored: settlements registered, selected payments deleted.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;

// Fixture for what happens when the marks are stored. Both operations ask first, write on Yes, and
// then read the list again.
class scadenzeRegistra : public ScadenzeFormTest
{
protected:
    // One line per stored row, with the fields a registration touches. Taken before and after an
    // operation it shows whether anything was written; an instalment has no payment date and shows
    // NULL.
    QStringList stati() const { return pagamenti("TipoDiPagamento, DataScadenzaRata, ImportoSaldo, Saldato, DataSaldo"); }
    // The invoice's two open instalments of 100,00 (April and May), listed to be settled.
    scadenze &apriSuDueRate()
    {
        // The two instalments share document, date and number and differ by due date alone, so a
        // payment must be matched on that as well.
        archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
        archivio.rata(fattura, "10/03/2025", 5, "10/05/2025", 100.0);
        scadenze &f = apri();
        f.show();
        f.activateWindow();
        f.SaldaDoc->click();
        return f;
    }
};

TEST_F(scadenzeRegistra, MarkedSettlementsAreRegisteredOnlyAfterYes)
{
    scadenze &f = apriSuDueRate();
    ASSERT_EQ(righe(f), 2);
    // One mark of each kind: 40,00 of 100,00 is partial, the click on the next row settles its
    // whole 100,00.
    rispondiSaldo(QStringLiteral("40"), true, QStringLiteral("Acconto"));
    clicca(f, 1, colonna::ValoreSaldo);
    clicca(f, 2, colonna::RagSociale);
    ASSERT_EQ(testo(f, 1, colonna::Stato), QStringLiteral("Parziale"));
    ASSERT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("Saldato"));
    f.Command3->click(); // the registration date one day back

    // Taken after marking, so an equal list after No shows that neither marks nor question have
    // written.
    const QStringList prima = stati();
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    f.SaldaTutto->click();
    EXPECT_EQ(stati(), prima);
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QStringLiteral("40,00")) << "No keeps the marks";

    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    f.SaldaTutto->click();
    // Each payment becomes a new Scadenze row with the date chosen above, and instalment and
    // payment carry the same state: 4000 of 10000 leaves April at Credito, 10000 of 10000 makes
    // May Saldato.
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|0|Credito|NULL", "DocumentoNew|10/05/2025|0|Saldato|NULL",
                                    "Scadenze|10/04/2025|4000|Credito|14/03/2025", "Scadenze|10/05/2025|10000|Saldato|14/03/2025"}));
    // The notes go on the payment rows; the instalments keep their own description.
    EXPECT_EQ(pagamenti("DescrizionePagamento"),
              (QStringList{"Rimessa Diretta", "Rimessa Diretta", "Acconto", "Saldo"}));
    ASSERT_EQ(righe(f), 1) << "the settled instalment has left the open list";
    // 100,00 - 40,00 = 60,00, computed from the stored rows since the list has been read again.
    EXPECT_EQ(testo(f, 1, colonna::Residuo), QStringLiteral("60,00"));
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QString());
    EXPECT_TRUE(f.SaldaDoc->isChecked()) << "the mode stays";
}

TEST_F(scadenzeRegistra, SelectedPaymentsAreDeletedOnlyAfterYesAndReopenTheirInstalment)
{
    // Seeded as already settled, 60,00 + 40,00 = 100,00, so that deleting the payments has a state
    // to undo.
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0, QStringLiteral("ROSSI MARIO"), {{"Saldato", QStringLiteral("Saldato")}});
    archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 60.0, QStringLiteral("Saldato"));
    archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 40.0, QStringLiteral("Saldato"));
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.CencellazionePagamenti->click();
    // Clicked after the mode is chosen, because a mode sets the filter boxes itself.
    f.CSaldati->click(); // the settled rows too
    ASSERT_EQ(righe(f), 3);
    // Rows 2 and 3 are the payments after their instalment; as registered payments they are marked
    // without a question.
    clicca(f, 2, colonna::RagSociale);
    clicca(f, 3, colonna::RagSociale);

    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).buttons(vm::ui::Buttons::YesNo).answer(Answer::No);
    f.CancellaSel->click();
    EXPECT_EQ(pagamenti("Saldato").size(), 3);
    EXPECT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("X")) << "No keeps the marks";
    EXPECT_EQ(testo(f, 3, colonna::Stato), QStringLiteral("X"));

    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).answer(Answer::Yes);
    f.CancellaSel->click();
    // With both payments gone nothing is paid, so the instalment returns from Saldato to Credito.
    EXPECT_EQ(pagamenti("TipoDiPagamento, Saldato"), QStringList{"DocumentoNew|Credito"});
    ASSERT_EQ(righe(f), 1);
    EXPECT_EQ(testo(f, 1, colonna::Stato), QString());

    f.CancellaSel->click(); // nothing marked: no question, the list read again
    EXPECT_EQ(righe(f), 1);
}

// Settlements marked on the list, then another workstation pays part of one instalment before the
// registration: nothing is registered, the instalment is named and the list offered again; listed
// again, the marks are made on what is stored and registered.
TEST_F(scadenzeRegistra, MarksOnAListChangedElsewhereRegisterNothingUntilListedAgain)
{
    scadenze &f = apriSuDueRate();
    ASSERT_EQ(righe(f), 2);
    clicca(f, 1, colonna::RagSociale);
    clicca(f, 2, colonna::RagSociale);
    ASSERT_EQ(testo(f, 1, colonna::ValoreSaldo), QStringLiteral("100,00"));
    ASSERT_EQ(testo(f, 2, colonna::Stato), QStringLiteral("Saldato"));

    // The other desk: 30,00 of the first instalment paid.
    {
        // A second connection to the same archive plays the other workstation. The block closes it
        // before the window registers.
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        // The condition matches no row: the recordset is opened just to add one.
        vm::db::Recordset rs = altra.openRecordset(QStringLiteral("SELECT * FROM Pagamenti WHERE 1 = 0"));
        rs.addNew();
        // Document type, date, number and due date tie the payment to the first instalment. The
        // instalment's own row is left as it was, so the change lies in what has been paid on it.
        for (const auto &[campo, valore] : std::initializer_list<std::pair<const char *, vm::db::Value>>{
                 {"TipoDiPagamento", QStringLiteral("Scadenze")}, {"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 5},
                 {"DataScadenzaRata", giorno("10/04/2025")}, {"ImportoFattura", 0.0}, {"ImportoSaldo", 30.0},
                 {"DesCliente", QStringLiteral("ROSSI MARIO")}, {"DataSaldo", giorno("14/03/2025")}, {"Saldato", QStringLiteral("Credito")},
                 {"TipoCliFor", QStringLiteral("CLIENTE")}})
            rs.setValue(QString::fromLatin1(campo), valore);
        rs.update();
    }
    // Taken after the other desk's payment, so it is the state a refused registration must leave
    // untouched.
    const QStringList altrove = stati();
    const QString rifiuto = QStringLiteral("Attenzione, la rata di Fattura 5 del 10/03/2025, scadenza 10/04/2025 è stata modificata da"
                                           " un'altra postazione dopo la sua apertura: ricaricarla prima di registrare il pagamento.");
    const QString ricarica = QStringLiteral("Ricaricare la rata di Fattura 5 del 10/03/2025, scadenza 10/04/2025 dall'archivio? Le"
                                            " modifiche non registrate andranno perse.");

    // One click leads to three messages in this order: the confirmation, the refusal naming the
    // instalment, the offer to read it again.
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    dialogs.expectMessage(rifiuto).icon(vm::ui::Icon::Exclamation);
    dialogs.expectMessage(ricarica).answer(Answer::No);
    f.SaldaTutto->click();
    EXPECT_EQ(stati(), altrove) << "nothing registered, the unchanged instalment neither";
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QStringLiteral("100,00")) << "not listed again: the marks stay";
    EXPECT_EQ(testo(f, 2, colonna::ValoreSaldo), QStringLiteral("100,00"));

    // The marks still rest on the old list, so the second attempt is refused as well; this time
    // the offer is accepted.
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    dialogs.expectMessage(rifiuto);
    dialogs.expectMessage(ricarica).answer(Answer::Yes);
    f.SaldaTutto->click();
    EXPECT_EQ(stati(), altrove);
    ASSERT_EQ(righe(f), 2);
    // 100,00 - 30,00 = 70,00.
    EXPECT_EQ(testo(f, 1, colonna::Residuo), QStringLiteral("70,00")) << "listed again, with the payment made elsewhere";
    EXPECT_EQ(testo(f, 1, colonna::ValoreSaldo), QString());

    // The marks were lost with the old list. Just the first instalment is marked again, which is
    // why the second ends with no payment.
    clicca(f, 1, colonna::RagSociale);
    ASSERT_EQ(testo(f, 1, colonna::ValoreSaldo), QStringLiteral("70,00"));
    dialogs.expectMessage(QStringLiteral("Procedo con la registrazione S/N")).answer(Answer::Yes);
    f.SaldaTutto->click();
    // 3000 + 7000 = 10000 settles the first instalment, and the other desk's payment turns to
    // Saldato with it while keeping its own date.
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|0|Saldato|NULL", "DocumentoNew|10/05/2025|0|Credito|NULL",
                                    "Scadenze|10/04/2025|3000|Saldato|14/03/2025", "Scadenze|10/04/2025|7000|Saldato|15/03/2025"}))
        << "70,00 + 30,00: the instalment of 100,00 paid once";
    EXPECT_EQ(righe(f), 1);
}

} // namespace

} // namespace vm::receivables::test
