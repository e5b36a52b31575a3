/*
 * Exercises the deletion of a stored document through the engine's Cancella_Click and
 * CancellaDocDaEsterno. Tests put rows in the archive, set the key on the form with chiave, queue
 * the expected dialogs with their answers and then delete. The results are read back from the
 * tables and from motore.doc. The engine, the archive and the scripted dialogs belong to the
 * fixture, so within a test every step builds on what the previous one left, and answers must be
 * queued before the call that asks for them.
 */
#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;

namespace {

class DocumentDelete : public MotoreTest
{
protected:
    // Invoice 3 of 10/03/2025: two lines, an instalment, a settlement and an agent's row.
    void fatturaConPagamenti() const
    {
        registrato(fattura, "10/03/2025", 3, {"Camera", "Cena"});
        archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 3, giorno("10/04/2025"));
        // Stored as settled, so that the change of state made by a deletion can be seen
        // afterwards.
        archivio.pagamento(QStringLiteral("Scadenze"), fattura, "10/03/2025", 3, giorno("10/04/2025"),
                           {{"Saldato", QStringLiteral("Saldato")}});
        archivio.pagamento(QStringLiteral("Agente"), fattura, "10/03/2025", 3, giorno("10/04/2025"));
    }
    // Flattens three tables into pairs, with a letter telling headers and lines apart. UNION ALL
    // keeps equal rows, so losing one of two identical rows still changes the result.
    QStringList tutto() const
    {
        return righe(QStringLiteral("SELECT 'T', NroDoc FROM Testate UNION ALL SELECT 'R', RigaDoc FROM Righe "
                                    "UNION ALL SELECT TipoDiPagamento, Saldato FROM Pagamenti"));
    }
};

// Three attempts on the same invoice: No to the first question, Yes then No, and Yes twice. The
// question on linked operations comes before the final confirmation, and a No at either point must
// leave the tables as they were.
TEST_F(DocumentDelete, TheOperatorConfirmsAndTheDocumentGoesWithItsLinesAndInstalments)
{
    fatturaConPagamenti();
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("3"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    const QStringList prima = tutto();
    const QString collegate = QStringLiteral("Ci sono delle operazioni effettuate collegate a questo documento");
    const QString conferma = QStringLiteral("Attenzione L'operazione Cancella in modo definitivo il Documento Continuare?");

    // A single answer is queued because a No here ends the deletion before the confirmation.
    dialoghi.attendi(Tipo::Domanda, collegate, false);
    EXPECT_FALSE(motore.Cancella_Click());
    dialoghi.attendi(Tipo::Domanda, collegate, true).attendi(Tipo::Domanda, conferma, false);
    EXPECT_FALSE(motore.Cancella_Click());
    EXPECT_EQ(tutto(), prima);

    // Both fields get a value first, otherwise the checks that the deletion empties them would
    // pass without proving anything.
    motore.doc.editor = QStringLiteral("Camera");
    motore.doc.NumeroNuovoDocumento = 3;
    dialoghi.attendi(Tipo::Domanda, collegate, true).attendi(Tipo::Domanda, conferma, true);
    EXPECT_TRUE(motore.Cancella_Click());
    // Header, lines and the DocumentoNew instalment are gone. The settlement row survives, but its
    // state goes from Saldato to Credito.
    EXPECT_EQ(tutto(), (QStringList{QStringLiteral("Scadenze|Credito"), QStringLiteral("Agente|NULL")}));
    // The form shows the key again, now without a document.
    EXPECT_EQ(motore.doc.RagSociale, QString());
    EXPECT_TRUE(motore.doc.RigheFatt.empty());
    EXPECT_EQ(motore.doc.editor, QString());
    EXPECT_EQ(motore.doc.NumeroNuovoDocumento, 0);
    EXPECT_FALSE(motore.doc.DocumentoModificato);
}

// An order without payments skips the question on linked operations, but needs two confirmations;
// a Yes followed by a No keeps it.
TEST_F(DocumentDelete, AnOrderAsksTwice)
{
    const QString ordine = QStringLiteral("Ordine a Fornitore");
    registrato(ordine, "10/03/2025", 1, {"Lenzuola"});
    chiave(ordine, QStringLiteral("10/03/2025"), QStringLiteral("1"));
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Cancella in modo definitivo"), true)
        .attendi(Tipo::Domanda, QStringLiteral("Premere Si per cancellare"), false);
    EXPECT_FALSE(motore.Cancella_Click());
    EXPECT_EQ(conta(QStringLiteral("Testate")), 1);
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Cancella in modo definitivo"), true)
        .attendi(Tipo::Domanda, QStringLiteral("Premere Si per cancellare"), true);
    EXPECT_TRUE(motore.Cancella_Click());
    // Counts cannot be negative, so a zero sum proves both tables empty.
    EXPECT_EQ(conta(QStringLiteral("Testate")) + conta(QStringLiteral("Righe")), 0);
}

TEST_F(DocumentDelete, TheSilentModeLastsForOneDeletion)
{
    fatturaConPagamenti();
    registrato(fattura, "11/03/2025", 4, {"Colazione"});
    // No dialog is queued, although this invoice has a settlement that would otherwise raise a
    // question.
    archivio.stato.fattura.ModalitaSilenziosa = true;
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("3"));
    // A text that the archive does not hold: a reload or a clearing of the form would replace it.
    motore.doc.RagSociale = QStringLiteral("Sullo schermo");
    EXPECT_TRUE(motore.Cancella_Click());
    archivio.stato.fattura.ModalitaSilenziosa = false;
    EXPECT_EQ(motore.doc.RagSociale, QStringLiteral("Sullo schermo")) << "a silent deletion does not reload the form";
    EXPECT_TRUE(motore.doc.ConMessaggi) << "later operations report again";
    EXPECT_EQ(righe(QStringLiteral("SELECT NroDoc FROM Testate")), QStringList{QStringLiteral("4")});

    chiave(fattura, QStringLiteral("11/03/2025"), QStringLiteral("4"));
    // The same engine asks again once the flag is off, and the No stops this deletion.
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Cancella in modo definitivo"), false);
    EXPECT_FALSE(motore.Cancella_Click());
}

// Number 8 has a line and an instalment but no row in Testate. The confirmation is still asked,
// and the deletion works from the key alone.
TEST_F(DocumentDelete, LinesWithoutAHeaderAreClearedToo)
{
    archivio.add("Righe", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 8}, {"RigaDoc", 1}});
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "10/03/2025", 8, giorno("10/04/2025"));
    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("8"));
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("Cancella in modo definitivo"), true);
    EXPECT_TRUE(motore.Cancella_Click());
    EXPECT_EQ(conta(QStringLiteral("Righe")) + conta(QStringLiteral("Pagamenti")), 0);
}

TEST_F(DocumentDelete, AnOutsideCallerDeletesByNumberSilently)
{
    registrato(QStringLiteral("Fattura Differita"), "05/02/2025", 6, {"Soggiorno"});
    registrato(fattura, "06/02/2025", 7, {"Soggiorno"});
    // Type and day both differ from the stored Fattura Differita of 05/02/2025; the number 6 and
    // the year 2025 agree. The deletion must reach it through these and spare invoice 7.
    chiave(fattura, QStringLiteral("01/01/2025"), QStringLiteral("6"));
    EXPECT_TRUE(motore.CancellaDocDaEsterno());
    EXPECT_EQ(righe(QStringLiteral("SELECT TipoDoc, NroDoc FROM Testate")), QStringList{QStringLiteral("Fattura|7")});
    EXPECT_EQ(conta(QStringLiteral("Righe")), 1);
    EXPECT_TRUE(motore.doc.ConMessaggi);
    EXPECT_TRUE(dialoghi.testi.isEmpty());
}

} // namespace
