/*
 * Checks how the rows of Pagamenti that belong to one document are deleted, reopened, marked
 * settled and questioned. Type, date and number tie a row to its document; TipoDiPagamento
 * separates instalments (DocumentoNew) from settlements (Scadenze, or no kind at all) and from
 * other rows such as Manuale and Agente, while Saldato holds the state. Each test seeds rows,
 * makes its calls, then compares the return value or the remaining rows as text. The meaning of a
 * true or 1 differs from method to method.
 */
#include "documents/PagamentiDocumento.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::PagamentiDocumento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::fattura;
using vm::documents::test::giorno;

namespace {

class DocumentPayments : public ::testing::Test
{
protected:
    // Fattura 5 of 10/03/2025: two instalments, a settlement of each, a manual row; and the
    // instalment of another invoice.
    void seminaFattura()
    {
        // The expected lists follow this seeding order, and one test picks rows by position: index
        // 0 is this instalment and index 2 is the Scadenze settlement. Moving a row means changing
        // those checks.
        archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/04/2025"),
                           {{"ImportoFattura", 100.0}, {"Saldato", QStringLiteral("Saldato")}});
        archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/05/2025"),
                           {{"ImportoFattura", 100.0}, {"Saldato", QStringLiteral("Credito")}});
        archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", 5, giorno("10/04/2025"),
                           {{"ImportoSaldo", 100.0}, {"Saldato", QStringLiteral("Saldato")}});
        archivio.pagamento(vm::db::Value(), fattura, "10/03/2025", 5, giorno("10/05/2025"),
                           {{"ImportoSaldo", 40.0}, {"Saldato", QStringLiteral("Saldato")}});
        archivio.pagamento(QStringLiteral("Manuale"), fattura, "10/03/2025", 5, giorno("10/06/2025"),
                           {{"ImportoFattura", 7.0}, {"Saldato", QStringLiteral("Saldato")}});
        // Differs from the first row in its number, so it reveals a statement that forgets to
        // filter by document number.
        archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 6, giorno("10/04/2025"),
                           {{"ImportoFattura", 50.0}, {"Saldato", QStringLiteral("Saldato")}});
    }
    // One text for each row, with the columns joined by "|" and a NULL written as the word NULL.
    QStringList righe() const { return archivio.righe(QStringLiteral("TipoDiPagamento,NroDoc,DataScadenzaRata,Saldato")); }

    // Has to be declared before pagamenti, which is built from its members.
    DocumentsTestArchive archivio;
    PagamentiDocumento pagamenti{archivio.stato, archivio.errori};
    const vm::DateTime data = giorno("10/03/2025");
};

TEST_F(DocumentPayments, DeletingADocumentsInstalmentsReopensItsSettlements)
{
    seminaFattura();
    // False says that settlements were found. The two instalments of document 5 disappear, both
    // settlements go from Saldato back to Credito, and the manual row keeps its state although it
    // belongs to the same document.
    EXPECT_FALSE(pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, data, 5, QStringLiteral("CANCELLA")));
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("Scadenze|5|10/04/2025|Credito"), QStringLiteral("NULL|5|10/05/2025|Credito"),
                                    QStringLiteral("Manuale|5|10/06/2025|Saldato"),
                                    QStringLiteral("DocumentoNew|6|10/04/2025|Saldato")}));
    EXPECT_TRUE(archivio.avvisi.shown.empty());
}

TEST_F(DocumentPayments, AnyOtherActionOnlyReopensTheSettlements)
{
    seminaFattura();
    // The action word is compared with its letter case: "cancella" is not "CANCELLA", so the six
    // rows stay and only the settlements are reopened.
    EXPECT_FALSE(pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, data, 5, QStringLiteral("cancella")));
    EXPECT_EQ(righe().size(), 6);
    EXPECT_EQ(righe()[2], QStringLiteral("Scadenze|5|10/04/2025|Credito"));
    EXPECT_EQ(righe()[0], QStringLiteral("DocumentoNew|5|10/04/2025|Saldato"));
}

TEST_F(DocumentPayments, ADocumentWithoutSettlementsAnswersTrue)
{
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 7, giorno("10/04/2025"));
    // True says that there was no settlement to reopen. It does not say that something was
    // deleted: the second call finds no rows and answers true as well.
    EXPECT_TRUE(pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, data, 7, QStringLiteral("CANCELLA")));
    EXPECT_TRUE(righe().isEmpty());
    EXPECT_TRUE(pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, data, 7, QStringLiteral("CANCELLA")));
}

TEST_F(DocumentPayments, TheDocumentDateCountsOnTheDayAlone)
{
    const std::int64_t indice = archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 7, giorno("10/04/2025"));
    // Gives the stored date a time of 17:45 while the call passes the bare day; a plain equality
    // between the two would miss the row.
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET DataDoc = ? WHERE Indice = ?"),
                        {vm::DateTime::fromDateTime(2025, 3, 10, 17, 45), indice});
    EXPECT_TRUE(pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, data, 7, QStringLiteral("CANCELLA")));
    // This is the check that proves the match, since the call would also answer true if it had
    // found nothing.
    EXPECT_TRUE(righe().isEmpty());
}

TEST_F(DocumentPayments, APaidDocumentHasRowsOfTheKindAndNoneOpen)
{
    // The answer 1 needs at least one row of the kind, so a document without rows counts as unpaid
    // rather than paid.
    EXPECT_EQ(pagamenti.StatoPagamentoDocumento(QStringLiteral("DocumentoNew"), fattura, data, 5), 0) << "no rows";
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/04/2025"),
                       {{"Saldato", QStringLiteral("Saldato")}});
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/05/2025"), {{"Saldato", QString()}});
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", 5, giorno("10/05/2025"),
                       {{"Saldato", QStringLiteral("Credito")}});
    EXPECT_EQ(pagamenti.StatoPagamentoDocumento(QStringLiteral("DocumentoNew"), fattura, data, 5), 1)
        << "an empty state is not open; other kinds do not count";
    // Reopens one of the two instalments; a single Credito row of the kind is enough to turn the
    // answer from 1 to 0.
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = 'Credito' WHERE TipoDiPagamento = 'DocumentoNew' "
                                       "AND DataScadenzaRata = ?"),
                        {giorno("10/04/2025")});
    EXPECT_EQ(pagamenti.StatoPagamentoDocumento(QStringLiteral("DocumentoNew"), fattura, data, 5), 0);
}

TEST_F(DocumentPayments, ThePaidBoxMayChangeWhileOnlyInstalmentsAndAgentRowsExist)
{
    // Here 1 means that the paid box may change, and a document without rows allows it.
    EXPECT_EQ(pagamenti.EsistonoPagamentiDocumento(QString(), fattura, data, 5), 1) << "no rows";
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    archivio.pagamento(QStringLiteral("Agente"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    EXPECT_EQ(pagamenti.EsistonoPagamentiDocumento(QString(), fattura, data, 5), 1);
    // In SQL a NULL compared with "not equal" is neither true nor false, so a simple filter on
    // other kinds would pass over this row and still answer 1. It has to count as a settlement and
    // give 0, just as it does below once its kind is Scadenze.
    const std::int64_t saldo = archivio.pagamento(vm::db::Value(), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    EXPECT_EQ(pagamenti.EsistonoPagamentiDocumento(QString(), fattura, data, 5), 0) << "a row without a kind";
    archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET TipoDiPagamento = 'Scadenze' WHERE Indice = ?"), {saldo});
    EXPECT_EQ(pagamenti.EsistonoPagamentiDocumento(QString(), fattura, data, 5), 0);
}

TEST_F(DocumentPayments, MarkingAnInstalmentSettledTouchesItsDueDateOnly)
{
    seminaFattura();
    // Two rows of document 5 are due on 10/05/2025: the instalment, still Credito, and the
    // settlement without a kind, already Saldato. The instalment is thus the only visible change
    // against the seeded rows.
    EXPECT_TRUE(pagamenti.SegnaRataSaldata(fattura, data, giorno("10/05/2025"), 5, QStringLiteral("Saldato")));
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("DocumentoNew|5|10/04/2025|Saldato"),
                                    QStringLiteral("DocumentoNew|5|10/05/2025|Saldato"),
                                    QStringLiteral("Scadenze|5|10/04/2025|Saldato"), QStringLiteral("NULL|5|10/05/2025|Saldato"),
                                    QStringLiteral("Manuale|5|10/06/2025|Saldato"),
                                    QStringLiteral("DocumentoNew|6|10/04/2025|Saldato")}));
}

TEST_F(DocumentPayments, ChangingADocumentWithLinkedOperationsAsksFirst)
{
    QStringList domande;
    bool risposta = true;
    // Stands in for the question box: it records each question and gives the current value of
    // risposta. Both are captured by reference, so a later change of risposta affects the
    // following calls.
    const auto chiedi = [&](const QString &domanda) {
        domande << domanda;
        return risposta;
    };
    // Date and number are passed as text, which is why unreadable input can be tried further down.
    const auto controlla = [&](const char *numero) {
        return pagamenti.ControllaOperazioniCollegate(fattura, QStringLiteral("10/03/2025"), QString::fromLatin1(numero), chiedi);
    };

    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    archivio.pagamento(vm::db::Value(), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    // True means stop and false means go on, so false covers both "nothing linked" and "the user
    // agreed".
    EXPECT_FALSE(controlla("5")) << "instalments and rows without a kind are no linked operation";
    EXPECT_TRUE(domande.isEmpty());

    // An Agente row counts as a linked operation here, although it does not block the paid box.
    // The row without a kind is the reverse: it blocks the box but raises no question.
    archivio.pagamento(QStringLiteral("Agente"), fattura, "10/03/2025", 5, giorno("10/04/2025"));
    EXPECT_FALSE(controlla("5")) << "yes goes on";
    risposta = false;
    EXPECT_TRUE(controlla("5")) << "no stops";
    // Stops the test if the count is wrong, because the next check reads the first element.
    ASSERT_EQ(domande.size(), 2);
    EXPECT_EQ(domande[0], QStringLiteral("ATTENZIONE!!!: Ci sono delle operazioni effettuate collegate a questo documento. \r"
                                         "Ciò modifica in modo irreversibile i collegamenti esistenti. CONTINUARE ?"));

    EXPECT_FALSE(controlla("abc")) << "a number field that is no number matches nothing";
    // 31 February is no calendar date, so like the number "abc" it matches no document and no
    // question is asked.
    EXPECT_FALSE(pagamenti.ControllaOperazioniCollegate(fattura, QStringLiteral("31/02/2025"), QStringLiteral("5"), chiedi));
    // risposta is still false, so a question asked now would make the call answer true. The false
    // result and the unchanged count of two both show that none was asked.
    archivio.stato.fattura.ModalitaSilenziosa = true;
    EXPECT_FALSE(controlla("5")) << "the silent mode asks nothing";
    EXPECT_EQ(domande.size(), 2);
}

} // namespace
