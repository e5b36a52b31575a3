// The receivables window's writes on the payments it listed, with another workstation changing or
// deleting one of them between the list and the command: "Cancella Pagamenti Selezionati" leaves the
// changed one as stored and names it, deleting the others; "Modifica Note" refuses, offering the
// reload, and never shows a description as stored when it is not.
#include "ScadenzeFormTest.h"

#include "receivables/MovimentiRegistrati.h"

#include "shared/AltraPostazione.h"

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;
using vm::ui::Answer;

class PagamentiAltraPostazione : public ScadenzeFormTest
{
protected:
    void altrove(const QString &sql, std::int64_t indice)
    {
        const vm::db::Database altra = vm::db::Database::openSeparate(stato().programma.PercorsoArchivio);
        altra.execute(sql, {qint64(indice)});
    }
    std::int64_t conta(std::int64_t indice) const
    {
        return archivio.db.scalar(QStringLiteral("SELECT count(*) FROM Pagamenti WHERE Indice = ?"), {qint64(indice)}).toLong();
    }
    static QString pagamento(const char *importo)
    {
        return QStringLiteral("il pagamento di ") + QString::fromLatin1(importo)
               + QStringLiteral(" di ROSSI MARIO, rata Fattura 5 del 10/03/2025, scadenza 10/04/2025");
    }
};

// Two settlements of one settled instalment marked; the 60,00 one corrected elsewhere since the
// list. The 40,00 one goes (and the instalment opens again), the other stays as stored, named.
TEST_F(PagamentiAltraPostazione, TheSelectedPaymentsDeleteLeavesOneChangedSinceTheListAndNamesIt)
{
    const std::int64_t rata =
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

    altrove(QStringLiteral("UPDATE Pagamenti SET ImportoSaldo = 65, DescrizionePagamento = 'Bonifico' WHERE Indice = ?"), sessanta);

    dialogs.expectMessage(QStringLiteral("Procedo con CANCELLAZIONE/N")).answer(Answer::Yes);
    dialogs.expectMessage(MovimentiRegistrati::messaggioNonCancellati({pagamento("60,00")})).icon(vm::ui::Icon::Exclamation);
    f.CancellaSel->click();
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(conta(quaranta), 0) << "the unchanged payment is deleted";
    ASSERT_EQ(conta(sessanta), 1) << "the payment corrected elsewhere was deleted unseen";
    EXPECT_EQ(archivio.righe(QStringLiteral("ImportoSaldo, DescrizionePagamento"), QStringLiteral("Indice = %1").arg(sessanta)),
              QStringList{"6500|Bonifico"})
        << "as the other workstation stored it";
    EXPECT_EQ(archivio.db.scalar(QStringLiteral("SELECT Saldato FROM Pagamenti WHERE Indice = ?"), {qint64(rata)}).toString(),
              QStringLiteral("Credito"))
        << "the settlement deleted opens its instalment again";
}

// "Modifica Note": the list shows "Rimessa Diretta"; another desk deletes the instalment, or writes
// another description, before the operator's new one. Refused, naming what happened, the reload
// offered; nothing shown as stored that is not.
struct CasoNota {
    const char *nome;
    bool cancellata;
    bool ricarica;
};

class NotaAltraPostazione : public PagamentiAltraPostazione, public ::testing::WithParamInterface<CasoNota>
{
};

TEST_P(NotaAltraPostazione, ADescriptionIsNotWrittenOverNorShownAsStoredAfterAChangeElsewhere)
{
    const CasoNota &caso = GetParam();
    const std::int64_t indice = archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    scadenze &f = apri();
    f.show();
    f.activateWindow();
    f.ModificaNote->click();
    ASSERT_EQ(righe(f), 1);
    ASSERT_EQ(testo(f, 1, colonna::Descrizione), QStringLiteral("Rimessa Diretta"));
    if (caso.cancellata)
        altrove(QStringLiteral("DELETE FROM Pagamenti WHERE Indice = ?"), indice);
    else
        altrove(QStringLiteral("UPDATE Pagamenti SET DescrizionePagamento = 'Bonifico 30 gg' WHERE Indice = ?"), indice);

    const vm::shared::AltraPostazione::Conflitto conflitto{
        {pagamento("100,00"), false},
        caso.cancellata ? vm::shared::AltraPostazione::Stato::Cancellata : vm::shared::AltraPostazione::Stato::Modificata};
    dialogs.expectInput(QStringLiteral("PREMERE SU ANNULLA PER CANCELLARE DESCRIZIONE PAGAMENTO")).answerText(QStringLiteral("Assegno"));
    dialogs.expectMessage(vm::shared::AltraPostazione::rifiuto(conflitto)).icon(vm::ui::Icon::Exclamation);
    dialogs.expectMessage(vm::shared::AltraPostazione::ricarica(conflitto.record)).answer(caso.ricarica ? Answer::Yes : Answer::No);
    clicca(f, 1, colonna::Descrizione);
    settle();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(archivio.righe(QStringLiteral("DescrizionePagamento")),
              caso.cancellata ? QStringList{} : QStringList{"Bonifico 30 gg"})
        << "nothing written over, nothing added again";
    // What the list shows: what is stored after the reload, what it showed before without it.
    const QString mostrata = caso.ricarica ? QStringLiteral("Bonifico 30 gg") : QStringLiteral("Rimessa Diretta");
    if (caso.ricarica && caso.cancellata) {
        EXPECT_EQ(righe(f), 0);
    } else {
        ASSERT_EQ(righe(f), 1);
        EXPECT_EQ(testo(f, 1, colonna::Descrizione), mostrata) << "\"Assegno\" is stored nowhere";
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, NotaAltraPostazione,
                         ::testing::Values(CasoNota{"CancellataRicarica", true, true}, CasoNota{"CancellataResta", true, false},
                                           CasoNota{"ModificataRicarica", false, true}, CasoNota{"ModificataResta", false, false}),
                         [](const ::testing::TestParamInfo<CasoNota> &caso) { return std::string(caso.param.nome); });

} // namespace

} // namespace vm::receivables::test
