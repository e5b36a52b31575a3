// Two saves of one invoice with another workstation writing between them: the second save finds
// the payment term, the numbering groups and the settlements as that workstation left them, and
// the form shows after it what a fresh load shows.
#include "documents/TerminePagamento.h"

#include "MotoreTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::ModelloDocumento;
using vm::documents::MotivoRifiuto;
using vm::documents::MotoreDocumento;
using vm::documents::TerminePagamento;
using vm::documents::test::DialoghiScriptati;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

// What the form shows beside the document: paid, paid state editable, term in the table, the
// numbering group's message.
QStringList accanto(const ModelloDocumento &doc)
{
    // The flags become one text of digits: an unpaid invoice whose paid state is editable, whose
    // term is in the table and whose number is not doubled gives "0110". A failed comparison then
    // shows which flag differs.
    return {QString::number(doc.Pagato) + QString::number(doc.PagatoAbilitato) + QString::number(doc.PagamentoInTabella)
                + QString::number(doc.NumeroDoppioNelGruppo),
            doc.MessaggioNumeroNelGruppo, doc.TotalePagato};
}

// The inherited engine keeps the invoice open as the operator's form, while altrove() writes to
// the same archive behind its back. After a save, accanto() of that form is compared with
// accantoOra(), and rate() tells what was really stored. The cases of a test share one archive, so
// a case may build on what the case before it left there.
class SavesWithAnotherWorkstationBetween : public MotoreTest
{
protected:
    // Invoice 7 of 10/03/2025, three lines, a term of three instalments, stored by this engine.
    void SetUp() override
    {
        // The term has to be in the table before the invoice is stored, since the save splits the
        // total by it. With these values an invoice of 10/03/2025 falls due on 10/04, 10/05 and
        // 10/06.
        archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        fatturaSetteRegistrata(QStringLiteral("30/60/90"));
    }

    // The connection is opened for this one statement and is not the engine's own, so the engine
    // can learn of the write only by reading the archive again.
    void altrove(const QString &sql) const
    {
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }

    // A second engine loads the invoice from the same archive. It has its own dialog script, so
    // nothing it asks can use up an answer queued for the engine under test.
    QStringList accantoOra()
    {
        DialoghiScriptati altri;
        MotoreDocumento fresco(archivio.stato, archivio.errori, altri);
        fresco.doc.TipoDoc = fattura;
        fresco.doc.DataDoc = QStringLiteral("10/03/2025");
        fresco.doc.NroDoc = QStringLiteral("7");
        // EXPECT and not ASSERT: the fatal form of the gtest macro returns without a value and
        // does not compile in a function that returns one.
        EXPECT_EQ(fresco.Aggiorna_Click(), EsitoCaricamento::Caricato);
        return accanto(fresco.doc);
    }

    // Amounts read back in hundredths, so 15000 is 150,00. Within one due date the kind decides
    // the order, which puts an instalment (DocumentoNew) before its settlement (Scadenze). There
    // is no filter on the invoice, so a row of any other document would show up too.
    QStringList rate() const
    {
        return righe(QStringLiteral("SELECT TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato FROM Pagamenti "
                                    "ORDER BY DataScadenzaRata, TipoDiPagamento"));
    }
};

// The cases run in order on one invoice and are not independent: the term deleted in the second is
// inserted again in the third, the settlement added in the fourth is deleted in the fifth, and the
// credit note stored in the sixth clashes only once the seventh puts its type into the group.
TEST_F(SavesWithAnotherWorkstationBetween, TheSecondSaveFindsTheTermTheGroupsAndTheSettlementsAsTheyAreNow)
{
    // Settles the earliest instalment in full: the new row takes its due date and its whole amount
    // as ImportoSaldo. It is inserted as 'Credito' on purpose, as the next save is expected to
    // turn both this row and the instalment to 'Saldato'.
    const QString primaRata = QStringLiteral(
        "INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoSaldo, Saldato) "
        "SELECT (SELECT max(Indice) FROM Pagamenti) + 1, 'Scadenze', TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoFattura, "
        "'Credito' FROM Pagamenti WHERE TipoDiPagamento = 'DocumentoNew' ORDER BY DataScadenzaRata LIMIT 1");
    // The expected instalments follow from the total, which is 200 plus 100 for each unit of the
    // second line. In the first case the quantity is 1, so 300 in two parts gives 15000 twice; in
    // the third it is 3, so 500 in four parts gives 12500. With the term gone, the whole 400 falls
    // due on the invoice date. The refused case comes last, because after it the first save of
    // another round would be refused as well.
    const struct {
        const char *caso;
        QString altrove; // between the two saves
        bool stessoTotale; // the second save changes a description only, otherwise a quantity
        bool registrato;
        QStringList rate; // after the second save
    } casi[] = {
        {"the term now splits in two", QStringLiteral("UPDATE TabellaPagamenti SET NumeroDiRate = 2"), false, true,
         {"DocumentoNew|10/04/2025|15000|0|Credito", "DocumentoNew|10/05/2025|15000|0|Credito"}},
        {"the term taken out", QStringLiteral("DELETE FROM TabellaPagamenti"), false, true,
         {"DocumentoNew|10/03/2025|40000|0|Credito"}},
        {"a term of that name again, in four",
         QStringLiteral("INSERT INTO TabellaPagamenti (DescrizionePagamento, NumeroDiRate, GiorniTraRate, DecorrenzaRate, MesiTraRate, "
                        "GiorniDaPrimaRata, MesiDaPrimaRata, RipartizioneIva) VALUES ('30/60/90', 4, 0, 'Data fattura', 1, 0, 1, "
                        "'Iva su tutte le rate')"),
         false, true,
         {"DocumentoNew|10/04/2025|12500|0|Credito", "DocumentoNew|10/05/2025|12500|0|Credito",
          "DocumentoNew|10/06/2025|12500|0|Credito", "DocumentoNew|10/07/2025|12500|0|Credito"}},
        {"the first instalment settled", primaRata, true, true,
         {"DocumentoNew|10/04/2025|12500|0|Saldato", "Scadenze|10/04/2025|NULL|12500|Saldato",
          "DocumentoNew|10/05/2025|12500|0|Credito", "DocumentoNew|10/06/2025|12500|0|Credito",
          "DocumentoNew|10/07/2025|12500|0|Credito"}},
        {"its settlement taken back", QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento = 'Scadenze'"), true, true,
         {"DocumentoNew|10/04/2025|12500|0|Credito", "DocumentoNew|10/05/2025|12500|0|Credito",
          "DocumentoNew|10/06/2025|12500|0|Credito", "DocumentoNew|10/07/2025|12500|0|Credito"}},
        {"a type in no group takes the number",
         QStringLiteral("INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc) SELECT max(Indice) + 1, 'Nota di Credito', DataDoc, "
                        "7 FROM Testate"),
         false, true,
         {"DocumentoNew|10/04/2025|20000|0|Credito", "DocumentoNew|10/05/2025|20000|0|Credito",
          "DocumentoNew|10/06/2025|20000|0|Credito", "DocumentoNew|10/07/2025|20000|0|Credito"}},
        {"that type put into the invoice's numbering group",
         QStringLiteral("INSERT INTO TabellaDocumenti (Indice, Gruppo, IndiceGruppo, TipoDoc) SELECT max(Indice) + 1, 'Fatturazione', 2, "
                        "'Nota di Credito' FROM TabellaDocumenti"),
         false, false,
         {"DocumentoNew|10/04/2025|20000|0|Credito", "DocumentoNew|10/05/2025|20000|0|Credito",
          "DocumentoNew|10/06/2025|20000|0|Credito", "DocumentoNew|10/07/2025|20000|0|Credito"}},
    };
    // Counts the rounds and gives each its own texts and quantity, so that every save has a real
    // change to store. It also sets the total: round 6 gives 200 + 600 = 800, four instalments of
    // 20000.
    int volta = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The first save, its reload, then the other workstation's write.
        motore.doc.RigheFatt[0][col::ColDescrizione] = QStringLiteral("Prima %1").arg(++volta);
        // The test writes straight into the model, so it has to raise the changed flag itself.
        motore.doc.DocumentoModificato = true;
        // Dialogs are queued before the click, in the order the save shows them. A question queued
        // without an answer is answered Yes.
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
        altrove(c.altrove);

        // The settlement cases change a description only: with a settlement on record, a new total
        // would bring up a further question on the linked operations, which is not queued here.
        if (c.stessoTotale)
            motore.doc.RigheFatt[1][col::ColDescrizione] = QStringLiteral("Seconda %1").arg(volta);
        else
            motore.doc.RigheFatt[1][col::ColQta] = QString::number(volta);
        motore.doc.DocumentoModificato = true;
        if (c.registrato) {
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
            dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
            ASSERT_TRUE(motore.Registra_Click().registrato);
            EXPECT_EQ(accanto(motore.doc), accantoOra());
        } else {
            // Only the refusal is queued, not the question on overwriting: a number already taken
            // in the group is found before the operator is asked anything.
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Esiste già il documento Nota di Credito"));
            EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::NumeroNelGruppo);
        }
        QStringList attese;
        for (const QString &r : c.rate)
            attese << r;
        // For the refused case these are the rows of the case before it, still at 20000 although
        // the form now holds a larger quantity, so the refused save left the instalments alone.
        EXPECT_EQ(rate(), attese);
    }
}

// The foreign write runs from inside the answer to the overwrite question, after the first checks
// have passed and before anything is stored. Only a second check made within the write itself can
// notice it.
TEST_F(SavesWithAnotherWorkstationBetween, WhatIsWrittenWhileTheOperatorAnswersIsCheckedAgainInsideTheWrite)
{
    // Same number, another type of the group, and a date moved on by 20: the clash has to be found
    // by group and number even though the dates differ. With max(Indice), SQLite takes the plain
    // columns from the row that holds the maximum.
    const QString numero = QStringLiteral(
        "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc) SELECT max(Indice) + 1, 'Fattura Differita', DataDoc + 20, 7 FROM Testate");
    // A neighbour that clashes with nothing: same type and date but number 8. It shows that a
    // write by someone else is not in itself a reason to refuse.
    const QString altroDocumento = QStringLiteral(
        "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc) SELECT max(Indice) + 1, 'Fattura', DataDoc, 8 FROM Testate");
    // Each statement is tried twice, from a separate connection and from the program's own,
    // because a check that only looked for foreign connections would miss the second.
    const struct {
        const char *caso;
        bool stessoProgramma; // written by another window of this program, on its connection
        QString sql;
        MotivoRifiuto motivo;
    } casi[] = {
        {"another type of the group takes the number elsewhere", false, numero, MotivoRifiuto::NumeroNelGruppo},
        {"another type of the group takes the number here", true, numero, MotivoRifiuto::NumeroNelGruppo},
        {"the invoice taken out elsewhere", false, QStringLiteral("DELETE FROM Testate WHERE NroDoc = 7"),
         MotivoRifiuto::CambiatoNelFrattempo},
        {"the invoice taken out here", true, QStringLiteral("DELETE FROM Testate WHERE NroDoc = 7"), MotivoRifiuto::CambiatoNelFrattempo},
        {"another invoice stored elsewhere", false, altroDocumento, MotivoRifiuto::Nessuno},
        {"another invoice stored here", true, altroDocumento, MotivoRifiuto::Nessuno},
    };
    const QString percorso = archivio.stato.programma.PercorsoArchivio;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Back to the invoice alone, loaded and changed.
        archivio.db.execute(QStringLiteral("DELETE FROM Testate WHERE NroDoc <> 7 OR TipoDoc <> 'Fattura'"));
        // True after a case that deleted the invoice. Only its header went, the lines are still in
        // Righe, so putting the header back is enough for the load below.
        if (archivio.db.scalar(QStringLiteral("SELECT count(*) FROM Testate")).toLong() == 0)
            archivio.documento(fattura, "10/03/2025", 7);
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        const QStringList prima = righe(QStringLiteral("SELECT Descrizione FROM Righe ORDER BY RigaDoc"));
        motore.doc.RigheFatt[0][col::ColDescrizione] = QStringLiteral("Cambiata");
        motore.doc.DocumentoModificato = true;
        // The callback captures the case by reference, which holds because it runs within
        // Registra_Click of this same round.
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"), true, [&] {
            const vm::db::Database altra =
                c.stessoProgramma ? vm::db::Database::open(percorso) : vm::db::Database::openSeparate(percorso);
            altra.execute(c.sql);
        });
        if (c.motivo == MotivoRifiuto::Nessuno) {
            dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
            EXPECT_TRUE(motore.Registra_Click().registrato);
            EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE RigaDoc = 1")), QStringList{QStringLiteral("Cambiata")});
            // A second save puts the first description back, so that "Cambiata" is a real change
            // again in the next case. It also shows that the form stays usable after a save that
            // met a foreign write.
            motore.doc.RigheFatt[0][col::ColDescrizione] = QStringLiteral("Voce 1");
            motore.doc.DocumentoModificato = true;
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
            dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
            ASSERT_TRUE(motore.Registra_Click().registrato);
        } else {
            // Here the refusal follows the question already queued above, since the conflict
            // arises only while it is being answered.
            dialoghi.attendi(Tipo::Messaggio, c.motivo == MotivoRifiuto::NumeroNelGruppo ? QStringLiteral("Esiste già il documento Fattura Differita")
                                                                                          : QStringLiteral("nel frattempo un'altra postazione"));
            EXPECT_EQ(motore.Registra_Click().motivo, c.motivo);
            EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe ORDER BY RigaDoc")), prima) << "nothing written";
            // The refused change is given up, so the next round reloads a form with nothing
            // unsaved.
            motore.doc.DocumentoModificato = false;
        }
    }
}

TEST_F(SavesWithAnotherWorkstationBetween, ASettlementRecordedElsewhereIsAskedAboutBeforeANewTotalIsSaved)
{
    // A part settlement of 50, with the due date of the row that has the highest Indice. It stays
    // in the archive through all the cases.
    altrove(QStringLiteral("INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoSaldo) "
                           "SELECT max(Indice) + 1, 'Scadenze', TipoDoc, DataDoc, NroDoc, DataScadenzaRata, 50 FROM Pagamenti"));
    const QString gruppo = QStringLiteral(
        "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc) SELECT max(Indice) + 1, 'Fattura Differita', DataDoc, 7 FROM Testate");
    // The answer of the second case is never used, as no question comes up. The third case first
    // deletes the document that the second one added, or it would be refused for the same reason.
    const struct {
        const char *caso;
        QString altrove; // before the save
        bool risposta;   // to the question on the settlement
        MotivoRifiuto motivo;
    } casi[] = {
        {"No: nothing stored", QString(), false, MotivoRifiuto::OperazioniCollegate},
        {"another type of the group holds the number: refused before any question", gruppo, true, MotivoRifiuto::NumeroNelGruppo},
        {"Yes: stored, the settlement kept", QStringLiteral("DELETE FROM Testate WHERE TipoDoc = 'Fattura Differita'"), true,
         MotivoRifiuto::Nessuno},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (!c.altrove.isEmpty())
            altrove(c.altrove);
        const QStringList prima = rate();
        motore.doc.RigheFatt[2][col::ColQta] = QStringLiteral("2");
        motore.CalcolaFatt();
        // Without a total noticed as changed, the question on the settlement would have no cause
        // and the case would prove nothing.
        ASSERT_TRUE(motore.doc.DatiPagamentoModificati);
        motore.doc.DocumentoModificato = true;
        if (c.motivo == MotivoRifiuto::NumeroNelGruppo) {
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Esiste già il documento Fattura Differita"));
        } else {
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("Ci sono delle operazioni effettuate collegate a questo documento"),
                             c.risposta);
            // After a No the script ends here: the save must stop without asking about
            // overwriting.
            if (c.risposta) {
                dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
                dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
            }
        }
        const auto esito = motore.Registra_Click();
        EXPECT_EQ(esito.motivo, c.motivo);
        if (c.motivo == MotivoRifiuto::Nessuno) {
            EXPECT_TRUE(esito.registrato);
            // The instalments are generated again for the new total, yet the settlement must be
            // neither removed nor doubled.
            EXPECT_EQ(righe(QStringLiteral("SELECT count(*) FROM Pagamenti WHERE TipoDiPagamento = 'Scadenze'")),
                      QStringList{QStringLiteral("1")});
            EXPECT_EQ(accanto(motore.doc), accantoOra());
        } else {
            EXPECT_EQ(rate(), prima) << "nothing written";
        }
    }
}

// A settlement recorded while the operator answers, here or at another workstation, is found by
// the save (the instalments of a paid invoice are generated open and the settlement set "Credito")
// whatever the checks before the question read; nothing recorded, they are generated settled.
TEST_F(SavesWithAnotherWorkstationBetween, ASettlementRecordedWhileTheOperatorAnswersIsFoundByTheSave)
{
    // The kind is passed with its SQL quotes, so that NULL can be given as a real null and not as
    // a text. The row takes the last due date of invoice 7, even when it is recorded for invoice
    // 8, and is marked 'Saldato' although 50 does not cover an instalment.
    const auto saldo = [](const char *tipo, int numero) {
        return QStringLiteral("INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoSaldo, "
                              "Saldato) SELECT max(Indice) + 1, %1, TipoDoc, DataDoc, %2, max(DataScadenzaRata), 50, 'Saldato' "
                              "FROM Pagamenti WHERE NroDoc = 7")
            .arg(QLatin1String(tipo))
            .arg(numero);
    };
    // The quantities alternate between 4 and 7 so that each round changes the total stored by the
    // one before: 200 + 4 x 100 = 600 gives three instalments of 20000, and 7 gives 900, three of
    // 30000. The settlement of invoice 8 must leave invoice 7 settled.
    const struct {
        const char *caso;
        bool stessoProgramma;
        QString sql; // while the operator answers
        const char *qta; // the third line's new quantity
        QStringList rate; // the invoice's rows after the save
    } casi[] = {
        {"nothing recorded", false, QString(), "4",
         {"DocumentoNew|10/04/2025|20000|20000|Saldato", "DocumentoNew|10/05/2025|20000|20000|Saldato",
          "DocumentoNew|10/06/2025|20000|20000|Saldato"}},
        {"a settlement recorded elsewhere", false, saldo("'Scadenze'", 7), "7",
         {"DocumentoNew|10/04/2025|30000|0|Credito", "DocumentoNew|10/05/2025|30000|0|Credito",
          "Scadenze|10/06/2025|NULL|5000|Credito", "DocumentoNew|10/06/2025|30000|0|Credito"}},
        {"a settlement recorded here", true, saldo("'Scadenze'", 7), "4",
         {"DocumentoNew|10/04/2025|20000|0|Credito", "DocumentoNew|10/05/2025|20000|0|Credito",
          "Scadenze|10/06/2025|NULL|5000|Credito", "DocumentoNew|10/06/2025|20000|0|Credito"}},
        {"a settlement without a kind recorded elsewhere", false, saldo("NULL", 7), "7",
         {"DocumentoNew|10/04/2025|30000|0|Credito", "DocumentoNew|10/05/2025|30000|0|Credito",
          "NULL|10/06/2025|NULL|5000|Credito", "DocumentoNew|10/06/2025|30000|0|Credito"}},
        {"a settlement of another invoice recorded elsewhere", false, saldo("'Scadenze'", 8), "4",
         {"DocumentoNew|10/04/2025|20000|20000|Saldato", "DocumentoNew|10/05/2025|20000|20000|Saldato",
          "DocumentoNew|10/06/2025|20000|20000|Saldato"}},
    };
    const QString percorso = archivio.stato.programma.PercorsoArchivio;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // IS NOT also matches rows whose kind is null; with <> the settlement without a kind would
        // survive into the next case.
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento IS NOT 'DocumentoNew'"));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        motore.doc.RigheFatt[2][col::ColQta] = QString::fromLatin1(c.qta);
        motore.CalcolaFatt();
        ASSERT_TRUE(motore.doc.DatiPagamentoModificati);
        // The operator marks the invoice as paid. With no settlement found, each instalment is
        // stored as settled for its full amount, 20000 of 20000.
        motore.doc.Pagato = true;
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"), true, [&] {
            if (c.sql.isEmpty())
                return;
            const vm::db::Database altra =
                c.stessoProgramma ? vm::db::Database::open(percorso) : vm::db::Database::openSeparate(percorso);
            altra.execute(c.sql);
        });
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
        // Ordered by Indice within a date: the settlement was recorded before the save, so it
        // comes ahead of the instalment of 10/06, which the save generates after it.
        EXPECT_EQ(righe(QStringLiteral("SELECT TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato FROM Pagamenti "
                                       "WHERE NroDoc = 7 ORDER BY DataScadenzaRata, Indice")),
                  c.rate);
        // The form had the invoice as paid when the save began; where a settlement turned up, it
        // must now show the state that was stored and not the one typed.
        EXPECT_EQ(accanto(motore.doc), accantoOra());
    }
}

} // namespace
