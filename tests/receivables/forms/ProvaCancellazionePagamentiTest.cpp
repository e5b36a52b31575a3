// "Cancella Pagamenti Selezionati" with one of the marked payments changed at another workstation
// between the list and the button.
#include "ScadenzeFormTest.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;

class ProvaCancellazionePagamenti : public ScadenzeFormTest
{
protected:
    // The other desk: the payment's amount and description corrected.
    void correggiAltrove(std::int64_t indice)
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        altra.execute(QStringLiteral("UPDATE Pagamenti SET ImportoSaldo = 65, DescrizionePagamento = 'Bonifico' WHERE Indice = ?"),
                      {qint64(indice)});
    }
};

// Two settlements marked; one changed since the list: the unchanged one goes, the changed one is
// left as stored and named.
TEST_F(ProvaCancellazionePagamenti, APaymentChangedSinceTheListIsLeftAndNamed)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0, QStringLiteral("ROSSI MARIO"), {{"Saldato", QStringLiteral("Saldato")}});
    const std::int64_t sessanta = archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 60.0, QStringLiteral("Saldato"));
    const std::int64_t quaranta = archivio.saldo(fattura, "10/03/2025", 5, "10/04/2025", 40.0, QStringLiteral("Saldato"));
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.CencellazionePagamenti->click();
    f.CSaldati->click();
    ASSERT_EQ(righe(f), 3);
    const int rigaSessanta = rigaCon(f, colonna::Indice, QString::number(sessanta));
    const int rigaQuaranta = rigaCon(f, colonna::Indice, QString::number(quaranta));
    ASSERT_GT(rigaSessanta, 0);
    ASSERT_GT(rigaQuaranta, 0);
    clicca(f, rigaSessanta, colonna::RagSociale);
    clicca(f, rigaQuaranta, colonna::RagSociale);
    ASSERT_EQ(testo(f, rigaSessanta, colonna::Stato), QStringLiteral("X"));
    ASSERT_EQ(testo(f, rigaQuaranta, colonna::Stato), QStringLiteral("X"));

    correggiAltrove(sessanta);

    // The mended window names the changed payment: recorded, not failed.
    dialogs.setUnexpectedHandler([](const QString &) {});
    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).answer(Answer::Yes);
    f.CancellaSel->click();
    settle();
    const auto stored = [this](std::int64_t indice) {
        return archivio.db.scalar(QStringLiteral("SELECT count(*) FROM Pagamenti WHERE Indice = ?"), {qint64(indice)}).toLong();
    };
    EXPECT_EQ(stored(quaranta), 0) << "the unchanged payment is deleted";
    EXPECT_EQ(stored(sessanta), 1) << "the payment corrected elsewhere (65,00 Bonifico) was deleted, unseen, with no word";
    EXPECT_FALSE(dialogs.unexpected().isEmpty()) << "nothing told: " << dialogs.texts().join(u'|').toStdString();
}

// "Modifica Note": the list shows "Rimessa Diretta"; another desk deletes the instalment before the
// operator's new description. The window shows it as stored, though it is stored nowhere.
TEST_F(ProvaCancellazionePagamenti, ADescriptionOfAPaymentDeletedElsewhereIsNotShownAsStored)
{
    const std::int64_t indice = archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0);
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.ModificaNote->click();
    ASSERT_EQ(righe(f), 1);
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        altra.execute(QStringLiteral("DELETE FROM Pagamenti WHERE Indice = ?"), {qint64(indice)});
    }
    dialogs.setUnexpectedHandler([](const QString &) {});
    dialogs.expectInput(QStringLiteral("PREMERE SU ANNULLA PER CANCELLARE DESCRIZIONE PAGAMENTO")).answerText(QStringLiteral("Assegno"));
    clicca(f, 1, colonna::Descrizione);
    settle();
    ASSERT_EQ(archivio.db.scalar(QStringLiteral("SELECT count(*) FROM Pagamenti")).toLong(), 0);
    EXPECT_TRUE(testo(f, 1, colonna::Descrizione) != QStringLiteral("Assegno") || !dialogs.unexpected().isEmpty())
        << "\"Assegno\" shown on the row of a payment deleted elsewhere, stored nowhere, nothing told";
}

// The same with the description changed elsewhere: written over, unasked.
TEST_F(ProvaCancellazionePagamenti, ADescriptionChangedElsewhereIsNotWrittenOverUnasked)
{
    const std::int64_t indice = archivio.rata(fattura, "10/03/2025", 1, "10/04/2025", 100.0);
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.ModificaNote->click();
    ASSERT_EQ(righe(f), 1);
    ASSERT_EQ(testo(f, 1, colonna::Descrizione), QStringLiteral("Rimessa Diretta"));
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        altra.execute(QStringLiteral("UPDATE Pagamenti SET DescrizionePagamento = 'Bonifico 30 gg' WHERE Indice = ?"), {qint64(indice)});
    }
    dialogs.setUnexpectedHandler([](const QString &) {});
    dialogs.expectInput(QStringLiteral("PREMERE SU ANNULLA PER CANCELLARE DESCRIZIONE PAGAMENTO")).answerText(QStringLiteral("Assegno"));
    clicca(f, 1, colonna::Descrizione);
    settle();
    EXPECT_FALSE(dialogs.unexpected().isEmpty())
        << "written over unasked; stored: "
        << archivio.db.scalar(QStringLiteral("SELECT DescrizionePagamento FROM Pagamenti")).toString().toStdString();
}

} // namespace

} // namespace vm::receivables::test
