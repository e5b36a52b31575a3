// A load makes the grid where the grid before it lay, leaving a line still as remembered in its
// place: whatever the grid held before and whatever another workstation wrote meanwhile, the load
// shows what a fresh load shows, the save stores what it shows, and a line changed elsewhere
// between the load and the save is asked about.
#include "documents/CalcoloDocumento.h"
#include "documents/ControlloCorpo.h"

#include "MotoreTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

#include <functional>

using vm::documents::AliquoteIva;
using vm::documents::CalcoloDocumento;
using vm::documents::EsitoCaricamento;
using vm::documents::ModelloDocumento;
using vm::documents::MotoreDocumento;
using vm::documents::RigaFatt;
using vm::documents::test::DialoghiScriptati;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

// Every cell of every line (a null cell apart from an empty one), the boxes and the validity.
QStringList mostratoInPosto(const ModelloDocumento &doc)
{
    QStringList out;
    // Each grid line gives one string and the boxes five more, so a missing or extra line changes
    // the length of the list as well as its text.
    for (const RigaFatt &r : doc.RigheFatt) {
        QString linea;
        // QString counts a null string equal to an empty one, so comparing the cells directly
        // would miss the difference; the "~" written for a null cell brings it into the
        // comparison.
        for (const QString &cella : r)
            linea += (cella.isNull() ? QStringLiteral("~") : cella) + u'|';
        out << linea;
    }
    out << doc.txtImponibile << doc.txtTotale << doc.ScontoVal << doc.ScontoValIvato << QString::number(doc.CorpoDocumentoValido);
    return out;
}

// Fixture holding the engine under test, `motore`, against two judges: `caricatoOra`, a second
// engine loading the same archive, and `comeAfresco`, the free check and total functions run on a
// copy. `altrove` writes through a connection of its own, so `motore` is not told of it.
class LinesLoadedInPlace : public MotoreTest
{
protected:
    // Invoice 8 of 03/03/2025 (twelve lines, one of text only) and invoice 9 of the same day
    // (five other lines), both stored by this engine; the form left on invoice 8.
    void SetUp() override
    {
        // Invoice 9 goes first because `registra` leaves the form on the document it has just
        // stored, and the tests start from invoice 8.
        registra(QStringLiteral("9"), 5, QStringLiteral("Altra"));
        registra(QStringLiteral("8"), 12, QStringLiteral("Voce"));
    }

    // Fills the form and saves it through the engine itself. It returns void because ASSERT_TRUE
    // can only be used in a function that returns nothing.
    void registra(const QString &numero, int linee, const QString &nome)
    {
        chiave(fattura, QStringLiteral("03/03/2025"), numero);
        // The second call finds the five lines of the first still in the grid; without the clear,
        // invoice 8 would be stored with seventeen lines.
        motore.doc.RigheFatt.clear();
        motore.doc.RagSociale = QStringLiteral("Neri Ada");
        for (int r = 1; r <= linee; ++r)
            motore.doc.RigheFatt.push_back(riga(QStringLiteral("%1 %2").arg(nome).arg(r), r == 6 ? QStringLiteral("0") : QString::number(r % 3 + 1),
                                                QStringLiteral("%1,50").arg(2 * r), r % 2 ? QStringLiteral("10") : QStringLiteral("20"),
                                                r % 4 == 0 ? QStringLiteral("10") : QString()));
        motore.doc.DocumentoModificato = true;
        motore.doc.ConMessaggi = false;
        ASSERT_TRUE(motore.Registra_Click().registrato);
        motore.doc.ConMessaggi = true;
    }

    // The document as a fresh load on another engine shows it.
    QStringList caricatoOra(const QString &numero = QStringLiteral("8"))
    {
        // The second engine shares the archive's state but has its own document and dialogues, so
        // nothing `motore` remembers of its lines can colour the result, and its prompts do not
        // use up those scripted for `motore`.
        DialoghiScriptati altri;
        MotoreDocumento fresco(archivio.stato, archivio.errori, altri);
        fresco.doc.TipoDoc = fattura;
        fresco.doc.DataDoc = QStringLiteral("03/03/2025");
        fresco.doc.NroDoc = numero;
        // EXPECT and not ASSERT, since the function returns a value; after a failed load the
        // comparison in the caller still runs.
        EXPECT_EQ(fresco.Aggiorna_Click(), EsitoCaricamento::Caricato);
        return mostratoInPosto(fresco.doc);
    }

    // The checks and totals of the engine and of a copy worked out afresh.
    void comeAfresco()
    {
        // The copy is taken before the engine runs, so both sides start from the same cells. The
        // engine's own document is worked out in passing: after this call `motore.doc` holds fresh
        // checks and totals, which the tests also use to give the engine something to remember.
        ModelloDocumento copia = motore.doc;
        col::Controlla_Corpo_Fattura(copia, AliquoteIva(archivio.stato.fattura.AliquoteIva));
        CalcoloDocumento(archivio.stato.fattura.AliquoteIva, archivio.stato.configurazione.SiglaImposta).CalcolaFatt(copia);
        motore.Controlla_Corpo_Fattura();
        motore.CalcolaFatt();
        EXPECT_EQ(mostratoInPosto(motore.doc), mostratoInPosto(copia));
    }

    void altrove(const QString &sql) const
    {
        // The connection lasts for this one call and is closed on return, so it holds nothing open
        // when the engine next reads or saves.
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }

    // Takes in the lines of both invoices with their full columns, so a save that should store
    // nothing is also caught if it touches the other document.
    QStringList memorizzate() const { return righe(QStringLiteral("SELECT * FROM Righe ORDER BY TipoDoc, NroDoc, RigaDoc, IndiceRiga")); }
};

// Each case runs twice, first with invoice 8 already in the grid and then with invoice 9 there.
// The archive is not reset between cases: every case starts from the rows the one before it left.
TEST_F(LinesLoadedInPlace, WhateverTheGridHeldTheLoadShowsWhatAFreshLoadShowsAndTheSaveStoresIt)
{
    const QString otto = QStringLiteral("TipoDoc = 'Fattura' AND NroDoc = 8");
    const struct {
        const char *caso;
        QString sql;                                   // another workstation's write before the load
        std::function<void(std::vector<RigaFatt> &)> griglia; // what the grid holds before it, unsaved
    } casi[] = {
        {"nothing changed", {}, {}},
        {"a cell typed and a line cleared, not saved", {},
         [](std::vector<RigaFatt> &g) {
             g[2][col::ColDescrizione] = QStringLiteral("Scritta qui");
             g[3][col::ColCodArt] = QStringLiteral("A7");
             g[7] = RigaFatt();
         }},
        {"two lines swapped in the grid", {}, [](std::vector<RigaFatt> &g) { std::swap(g[3], g[4]); }},
        {"a line added at the end of the grid", {},
         [](std::vector<RigaFatt> &g) { g.push_back(riga(QStringLiteral("In più"), QStringLiteral("1"), QStringLiteral("3,00"), QStringLiteral("10"))); }},
        {"the grid emptied", {}, [](std::vector<RigaFatt> &g) { g.clear(); }},
        {"the last lines deleted elsewhere", QStringLiteral("DELETE FROM Righe WHERE %1 AND RigaDoc > 9"), {}},
        {"a line added elsewhere", QStringLiteral("INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, "
                                                  "PrezzoIvaInclusa, Iva) SELECT max(IndiceRiga) + 1, 'Fattura', DataDoc, 8, 13, "
                                                  "'Aggiunta', 2, 4.5, 10 FROM Righe WHERE %1"),
         {}},
        {"two lines renumbered elsewhere, their places swapped",
         QStringLiteral("UPDATE Righe SET RigaDoc = 100 WHERE %1 AND RigaDoc = 2; UPDATE Righe SET RigaDoc = 2 WHERE %1 AND RigaDoc = 3; "
                        "UPDATE Righe SET RigaDoc = 3 WHERE %1 AND RigaDoc = 100"),
         {}},
        {"a priced line made a line of text elsewhere", QStringLiteral("UPDATE Righe SET Qta = 0 WHERE %1 AND RigaDoc = 5"), {}},
        {"a line of text made a priced line elsewhere", QStringLiteral("UPDATE Righe SET Qta = 2, PrezzoIvaInclusa = 7 WHERE %1 AND RigaDoc = 6"),
         {}},
        {"the first line taken out elsewhere, the others moved up",
         QStringLiteral("DELETE FROM Righe WHERE %1 AND RigaDoc = 1; UPDATE Righe SET RigaDoc = 1 - RigaDoc WHERE %1; "
                        "UPDATE Righe SET RigaDoc = -RigaDoc WHERE %1"),
         {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // From the invoice itself, and from another invoice shown first.
        for (const bool dallAltra : {false, true}) {
            SCOPED_TRACE(dallAltra ? "after invoice 9" : "after invoice 8");
            chiave(fattura, QStringLiteral("03/03/2025"), dallAltra ? QStringLiteral("9") : QStringLiteral("8"));
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            // Working the lines out here gives the engine results for the grid it holds, which the
            // load further down must not carry over to lines that have changed.
            comeAfresco();
            // The 7 lives in the grid alone; the load below has to replace it with the stored
            // quantity, though no row in the archive has changed.
            if (!dallAltra && c.sql.isEmpty() && !c.griglia)
                motore.doc.RigheFatt[1][col::ColQta] = QStringLiteral("7"); // the invoice saved once changed
            // The grid edits belong to the first round: they reach position 7, while invoice 9 has
            // five lines, positions 0 to 4.
            if (!dallAltra && c.griglia)
                c.griglia(motore.doc.RigheFatt);
            // Run in the first round alone, since a repeat would add the line a second time or
            // swap the two lines back. QString::arg fills every `%1` of the text at once, and the
            // split then gives one statement per write.
            if (!dallAltra && !c.sql.isEmpty())
                for (const QString &sql : c.sql.arg(otto).split(u';'))
                    altrove(sql);
            // The grid's edits are to be dropped by the load, so the document is marked as
            // unmodified first.
            motore.doc.DocumentoModificato = false;
            chiave(fattura, QStringLiteral("03/03/2025"), QStringLiteral("8"));
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            // The main check: whatever lay in the grid, the cells, boxes and validity are those of
            // an engine that had no grid before. The next call then compares the checks and totals
            // of the same lines.
            EXPECT_EQ(mostratoInPosto(motore.doc), caricatoOra());
            comeAfresco();

            // A line changed here and saved, another document's line written elsewhere before
            // the save: stored as shown, and shown as a fresh load shows it.
            altrove(QStringLiteral("UPDATE Righe SET Descrizione = 'Altrove' WHERE TipoDoc = 'Fattura' AND NroDoc = 9 AND RigaDoc = 2"));
            // The two rounds type different quantities, so the second save has a real change to
            // store over the 5 left by the first.
            motore.doc.RigheFatt[0][col::ColQta] = dallAltra ? QStringLiteral("4") : QStringLiteral("5");
            motore.doc.DocumentoModificato = true;
            motore.doc.ConMessaggi = false;
            ASSERT_TRUE(motore.Registra_Click().registrato);
            motore.doc.ConMessaggi = true;
            const QStringList dopo = mostratoInPosto(motore.doc);
            EXPECT_EQ(dopo, caricatoOra());
            // The stored quantity is in hundredths: 5 typed in the form is 500 in the row, 4 is
            // 400.
            EXPECT_EQ(righe(QStringLiteral("SELECT Qta FROM Righe WHERE %1 AND RigaDoc = 1").arg(otto)),
                      QStringList{dallAltra ? QStringLiteral("400") : QStringLiteral("500")});
            comeAfresco();
            // Loaded again: the same.
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            EXPECT_EQ(mostratoInPosto(motore.doc), dopo);
        }
    }
}

// Two rounds, one reloading invoice 8 over itself and one coming from invoice 9, because the check
// at the save depends on what the load recorded of each line, wherever that line was placed.
TEST_F(LinesLoadedInPlace, ALineChangedElsewhereBetweenTheLoadAndTheSaveIsAskedAboutWhateverTheGridHeldBefore)
{
    for (const bool dallAltra : {false, true}) {
        SCOPED_TRACE(dallAltra ? "loaded after invoice 9" : "loaded again");
        if (dallAltra) {
            chiave(fattura, QStringLiteral("03/03/2025"), QStringLiteral("9"));
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            chiave(fattura, QStringLiteral("03/03/2025"), QStringLiteral("8"));
        }
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        comeAfresco();
        // A line nobody touched here, changed elsewhere after the load.
        const QString cambiata = QStringLiteral("Cambiata altrove %1").arg(int(dallAltra));
        altrove(QStringLiteral("UPDATE Righe SET Descrizione = '%1' WHERE TipoDoc = 'Fattura' AND NroDoc = 8 AND RigaDoc = 11").arg(cambiata));
        // Read after the other workstation's write, so the refused save must leave that write in
        // place as well as add nothing of its own.
        const QStringList prima = memorizzate();
        motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("9");
        motore.doc.DocumentoModificato = true;
        // No, and the document read again: nothing stored, the other's line shown.
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("altra postazione"), false);
        // Two questions in this order: No to storing over the other's change, then Yes to reading
        // the document again. They are asked even though ConMessaggi is off.
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("Ricaricare"), true);
        motore.doc.ConMessaggi = false;
        EXPECT_FALSE(motore.Registra_Click().registrato);
        motore.doc.ConMessaggi = true;
        EXPECT_EQ(memorizzate(), prima);
        EXPECT_EQ(mostratoInPosto(motore.doc), caricatoOra());
        EXPECT_EQ(motore.doc.RigheFatt[10][col::ColDescrizione], cambiata);

        // Changed elsewhere again; Yes: the form's document stored whole over it.
        const QString mostrata = motore.doc.RigheFatt[10][col::ColDescrizione];
        altrove(QStringLiteral("UPDATE Righe SET Descrizione = 'Ancora %1' WHERE TipoDoc = 'Fattura' AND NroDoc = 8 AND RigaDoc = 11").arg(int(dallAltra)));
        motore.doc.RigheFatt[0][col::ColQta] = dallAltra ? QStringLiteral("2") : QStringLiteral("3");
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("altra postazione"), true);
        motore.doc.ConMessaggi = false;
        EXPECT_TRUE(motore.Registra_Click().registrato);
        motore.doc.ConMessaggi = true;
        EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE TipoDoc = 'Fattura' AND NroDoc = 8 AND RigaDoc = 11")),
                  QStringList{mostrata});
        EXPECT_EQ(mostratoInPosto(motore.doc), caricatoOra());
    }
}

// Edits are made at five moments around a save, and the same final checks follow each: the edited
// cells must reach the rows, even if the engine had already worked those lines out.
TEST_F(LinesLoadedInPlace, CellsEditedAfterTheTotalsAfterASaveOrWhileTheSaveAsksAreStoredAndShownAsAFreshLoadShowsThem)
{
    const QString otto = QStringLiteral("TipoDoc = 'Fattura' AND NroDoc = 8");
    // Lines the save before left as loaded: a text cell of one, the quantity of another.
    const auto modifica = [this](int volta) {
        motore.doc.RigheFatt[2][col::ColDescrizione] = QStringLiteral("Scritta %1").arg(volta);
        motore.doc.RigheFatt[4][col::ColQta] = QString::number(4 + volta);
        motore.doc.DocumentoModificato = true;
    };
    // ConMessaggi is put back before the result is returned, so an ASSERT that fails on it in the
    // caller does not leave the messages off.
    const auto registraInSilenzio = [this] {
        motore.doc.ConMessaggi = false;
        const bool registrato = motore.Registra_Click().registrato;
        motore.doc.ConMessaggi = true;
        return registrato;
    };
    enum class Quando { DopoITotali, DopoUnSalvataggio, DopoUnRifiuto, MentreChiedeSi, MentreChiedeNo };
    const struct {
        const char *caso;
        Quando quando;
    } casi[] = {
        {"edited after the totals", Quando::DopoITotali},
        {"edited after a save", Quando::DopoUnSalvataggio},
        {"edited after a save refused for a wrong rate", Quando::DopoUnRifiuto},
        {"edited while the save asks whether to update the stored document, Yes", Quando::MentreChiedeSi},
        {"edited while the save asks whether to update the stored document, No, then saved", Quando::MentreChiedeNo},
    };
    int volta = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ++volta;
        chiave(fattura, QStringLiteral("03/03/2025"), QStringLiteral("8"));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        // A save that leaves every other line as loaded, what it found of them remembered.
        motore.doc.RigheFatt[0][col::ColQta] = QString::number(volta % 3 + 1);
        motore.doc.DocumentoModificato = true;
        ASSERT_TRUE(registraInSilenzio());
        switch (c.quando) {
        case Quando::DopoITotali:
            motore.CalcolaFatt();
            modifica(volta);
            comeAfresco(); // the check and the totals of the lines as edited
            ASSERT_TRUE(registraInSilenzio());
            break;
        case Quando::DopoUnSalvataggio:
            // No check, total or load comes between the two saves: the second must notice the
            // edited cells by itself.
            modifica(volta);
            ASSERT_TRUE(registraInSilenzio());
            break;
        case Quando::DopoUnRifiuto: {
            // The right rate is kept and put back after the refusal; otherwise the next save would
            // be refused for the same reason. The edit then comes on top of whatever the refused
            // save had worked out.
            const QString aliquota = motore.doc.RigheFatt[1][col::ColIva];
            motore.doc.RigheFatt[1][col::ColIva] = QStringLiteral("99");
            motore.doc.DocumentoModificato = true;
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("inesatti"));
            EXPECT_FALSE(registraInSilenzio());
            motore.doc.RigheFatt[1][col::ColIva] = aliquota;
            modifica(volta);
            comeAfresco();
            ASSERT_TRUE(registraInSilenzio());
            break;
        }
        case Quando::MentreChiedeSi:
        case Quando::MentreChiedeNo: {
            const bool si = c.quando == Quando::MentreChiedeSi;
            motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("9");
            motore.doc.DocumentoModificato = true;
            // The edit is made from inside the scripted question, after the save has begun. This
            // branch calls Registra_Click with the messages on, as the question about updating is
            // not expected from the silent saves.
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("aggiornando un Documento"), si, [&] { modifica(volta); });
            if (si)
                dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata"));
            EXPECT_EQ(motore.Registra_Click().registrato, si);
            if (!si) {
                EXPECT_NE(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE %1 AND RigaDoc = 3").arg(otto)),
                          QStringList{QStringLiteral("Scritta %1").arg(volta)});
                ASSERT_TRUE(registraInSilenzio());
            }
            break;
        }
        }
        EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE %1 AND RigaDoc = 3").arg(otto)),
                  QStringList{QStringLiteral("Scritta %1").arg(volta)});
        // Hundredths again: in the first case 4 + 1 is stored as 500, in the fifth 4 + 5 as 900.
        EXPECT_EQ(righe(QStringLiteral("SELECT Qta FROM Righe WHERE %1 AND RigaDoc = 5").arg(otto)),
                  QStringList{QString::number((4 + volta) * 100)});
        EXPECT_EQ(mostratoInPosto(motore.doc), caricatoOra());
        comeAfresco();
    }
}

} // namespace
