// A loaded document's lines that nobody touched are not worked out again at every check, total,
// save and load: whatever the operator, the settings or another workstation did, the engine's
// checks, totals, refusals, stored rows and shown lines are those of the lines worked out afresh.
#include "documents/ArchivioDocumento.h"
#include "documents/CalcoloDocumento.h"
#include "documents/ControlloCorpo.h"

#include "MotoreTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

#include <functional>

using vm::documents::AliquoteIva;
using vm::documents::CalcoloDocumento;
using vm::documents::ChiaveDocumento;
using vm::documents::EsitoCaricamento;
using vm::documents::ModelloDocumento;
using vm::documents::MotivoRifiuto;
using vm::documents::MotoreDocumento;
using vm::documents::test::DialoghiScriptati;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

// What the checks and totals leave in the document: every line's cells, the boxes, the validity.
QStringList dopoControlli(const ModelloDocumento &doc)
{
    QStringList out;
    // The join writes a null cell like an empty one, so this comparison does not tell them apart.
    for (const vm::documents::RigaFatt &r : doc.RigheFatt)
        out << QStringList(r.begin(), r.end()).join(u'|');
    out << doc.txtImponibile << doc.txtTotale << doc.ScontoVal << doc.ScontoValIvato << doc.ScontoMerceDes;
    // The amounts are listed slot by slot, so a line counted under the wrong rate is seen even
    // where the grand total would agree. One index serves both arrays, which must be of the same
    // length.
    for (std::size_t i = 0; i < doc.txtIva.size(); ++i)
        out << doc.txtIva[i] + u'/' + doc.txtImp[i];
    // The validity has to stay the last entry: the tests read it with back() and take "1" as a
    // document that can be saved.
    out << QString::number(doc.CorpoDocumentoValido);
    return out;
}

// A cell typed again with the text it holds: equal, but the operator's own.
void riscritta(QString &cella)
{
    // Building the string from its characters copies them into a new buffer, whereas a plain
    // assignment would share the old one. The cell is therefore equal in text but no longer the
    // same data as the one loaded.
    cella = QString(cella.constData(), cella.size());
}

// Fixture that sets the engine's results beside those of `afresco`, which works out a copy with
// the free functions, and of `caricatoOra`, which loads the stored rows into a new engine. If the
// engine reuses a result it should have dropped, one of the two comparisons differs.
class LinesRemembered : public MotoreTest
{
protected:
    // Invoice 4 of 12/02/2025: thirty lines at 10, 20 and 0 %, some with a discount, one of text
    // only, stored by this engine.
    void SetUp() override
    {
        chiave(fattura, QStringLiteral("12/02/2025"), QStringLiteral("4"));
        motore.doc.RagSociale = QStringLiteral("Verdi Carla");
        motore.doc.ScontoPerc = QStringLiteral("3");
        for (int r = 1; r <= 30; ++r) {
            const QString iva = r % 3 == 0 ? QStringLiteral("0") : r % 3 == 1 ? QStringLiteral("10") : QStringLiteral("20");
            motore.doc.RigheFatt.push_back(riga(QStringLiteral("Voce %1").arg(r), r == 17 ? QStringLiteral("0") : QString::number(r % 4 + 1),
                                                QStringLiteral("%1,%2").arg(3 * r).arg(r % 10 * 7 % 100, 2, 10, QChar(u'0')), iva,
                                                r % 5 == 0 ? QStringLiteral("15") : QString()));
        }
        motore.doc.DocumentoModificato = true;
        // This save runs with the messages on, so its closing notice must be scripted before the
        // call.
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
    }

    // The same checks and totals on a copy of the document, every line worked out.
    QStringList afresco(ModelloDocumento copia) const
    {
        // The document comes by value, so working it out leaves the caller's as it was. The rates
        // are read from the state at the time of the call, so a case that changes the settings
        // changes them for this side too.
        col::Controlla_Corpo_Fattura(copia, AliquoteIva(archivio.stato.fattura.AliquoteIva));
        CalcoloDocumento(archivio.stato.fattura.AliquoteIva, archivio.stato.configurazione.SiglaImposta).CalcolaFatt(copia);
        return dopoControlli(copia);
    }

    // The engine's checks and totals, as its save runs them.
    QStringList nelMotore()
    {
        // Unlike `afresco`, this works on the engine's own document and leaves the results in it.
        // The order, check first and totals after, is the same on both sides.
        motore.Controlla_Corpo_Fattura();
        motore.CalcolaFatt();
        return dopoControlli(motore.doc);
    }

    // The document as a fresh load on another engine shows it.
    QStringList caricatoOra()
    {
        DialoghiScriptati altri;
        MotoreDocumento fresco(archivio.stato, archivio.errori, altri);
        fresco.doc.TipoDoc = fattura;
        fresco.doc.DataDoc = QStringLiteral("12/02/2025");
        fresco.doc.NroDoc = QStringLiteral("4");
        // No check or total is run after the load, so what is compared is what the load itself
        // leaves in the boxes and the validity.
        EXPECT_EQ(fresco.Aggiorna_Click(), EsitoCaricamento::Caricato);
        return dopoControlli(fresco.doc);
    }

    void altrove(const QString &sql) const
    {
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql);
    }

    // With every column selected, IndiceRiga among them, a row written again under another index
    // would show as a difference.
    QStringList memorizzate() const { return righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc, IndiceRiga")); }
};

TEST_F(LinesRemembered, ChecksTotalsAndSavesGiveWhatTheLinesWorkedOutAfreshGive)
{
    // Two cases change the rate table in the shared state, so the original is kept here and put
    // back at the start of each case.
    const AliquoteIva::Tabella predefinite = archivio.stato.fattura.AliquoteIva;
    const struct {
        const char *caso;
        std::function<void(ModelloDocumento &, AliquoteIva::Tabella &)> intanto;
    } casi[] = {
        {"nothing touched", [](ModelloDocumento &, AliquoteIva::Tabella &) {}},
        {"a quantity typed, a description typed again as it was",
         [](ModelloDocumento &d, AliquoteIva::Tabella &) {
             d.RigheFatt[4][col::ColQta] = QStringLiteral("7");
             riscritta(d.RigheFatt[8][col::ColDescrizione]);
             riscritta(d.RigheFatt[9][col::ColTotale]);
         }},
        {"a wrong VAT code typed", [](ModelloDocumento &d, AliquoteIva::Tabella &) { d.RigheFatt[11][col::ColIva] = QStringLiteral("99"); }},
        {"the document's discount changed", [](ModelloDocumento &d, AliquoteIva::Tabella &) { d.ScontoPerc = QStringLiteral("12"); }},
        {"two lines swapped, one inserted first, the last taken out",
         [](ModelloDocumento &d, AliquoteIva::Tabella &) {
             // After the swap, the insertion moves the loaded lines down by one place, and the
             // removal brings the count back to thirty. A result kept by position would now belong
             // to another line.
             std::swap(d.RigheFatt[2], d.RigheFatt[3]);
             d.RigheFatt.insert(d.RigheFatt.begin(), riga(QStringLiteral("Prima"), QStringLiteral("2"), QStringLiteral("8,00"), QStringLiteral("10")));
             d.RigheFatt.pop_back();
         }},
        {"a line copied over the next", [](ModelloDocumento &d, AliquoteIva::Tabella &) { d.RigheFatt[6] = d.RigheFatt[5]; }},
        {"a description left with the edit mark", [](ModelloDocumento &d, AliquoteIva::Tabella &) { d.RigheFatt[13][col::ColDescrizione] += d.MarcaCella; }},
        {"the rate of slot 1 changed in the settings: its lines' code is no longer one of the table's",
         [](ModelloDocumento &, AliquoteIva::Tabella &t) { t[1] = 22; }},
        {"the rate of slot 2 changed in the settings, slot 6 given it: its lines' totals move there",
         [](ModelloDocumento &, AliquoteIva::Tabella &t) {
             // The lines keep their code 10 while its place in the table moves from slot 2 to slot
             // 6: no cell changes, yet the amounts per slot must.
             t[2] = 11;
             t[6] = 10;
         }},
        {"the grid's edit mark changed", [](ModelloDocumento &d, AliquoteIva::Tabella &) { d.MarcaCella = QStringLiteral("*"); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        archivio.stato.fattura.AliquoteIva = predefinite;
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        // Once before the change, so that what is found of each line is there to be used.
        EXPECT_EQ(nelMotore(), afresco(motore.doc));
        c.intanto(motore.doc, archivio.stato.fattura.AliquoteIva);
        // Copied after the change and before the engine works on it, so the expected result owes
        // nothing to the engine's run.
        const ModelloDocumento copia = motore.doc;
        const QStringList atteso = afresco(copia);
        EXPECT_EQ(nelMotore(), atteso);
        // The second run finds the results the first has just left, and must neither add to them
        // nor alter them.
        EXPECT_EQ(nelMotore(), atteso) << "twice";

        // The save refuses or stores as the lines worked out afresh tell it to.
        motore.doc.DocumentoModificato = true;
        motore.doc.ConMessaggi = false;
        const QStringList prima = memorizzate();
        // Whether the save should succeed is taken from the lines worked out afresh, not from the
        // engine, and the refusal message is scripted only where the answer is no.
        const bool valido = atteso.back() == QStringLiteral("1");
        if (!valido)
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("valori Iva inesatti"));
        const vm::documents::EsitoRegistrazione esito = motore.Registra_Click();
        motore.doc.ConMessaggi = true;
        EXPECT_EQ(esito.registrato, valido);
        if (!valido) {
            EXPECT_EQ(esito.motivo, MotivoRifiuto::IvaNonValida);
            EXPECT_EQ(memorizzate(), prima);
            // The refused edit is still in the grid; with the flag down, the load that opens the
            // next case replaces it as an unmodified document.
            motore.doc.DocumentoModificato = false; // the operator leaves the change
            continue;
        }
        // Stored as the form worked it out: a fresh load shows what the form shows.
        EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());
        // `copia` was taken after the case's edits, so this is the number of lines the operator
        // had in the grid when saving.
        EXPECT_EQ(motore.doc.RigheFatt.size(), copia.RigheFatt.size());
    }
}

TEST_F(LinesRemembered, ALineChangedElsewhereIsShownAsStoredAndAskedAboutAtTheSave)
{
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    EXPECT_EQ(nelMotore(), afresco(motore.doc));
    // The whole row is read, so columns the form does not show are compared as well.
    const QString venti = QStringLiteral("SELECT * FROM Righe WHERE RigaDoc = 20");
    const struct {
        const char *caso;
        QString sql;
    } casi[] = {
        {"a description and a price", QStringLiteral("UPDATE Righe SET Descrizione = 'Altrove', PrezzoIvaInclusa = 1.5 WHERE RigaDoc = 5")},
        {"a quantity stored as a text that is no number", QStringLiteral("UPDATE Righe SET Qta = 'x' WHERE RigaDoc = 7")},
        {"a description stored as a number", QStringLiteral("UPDATE Righe SET Descrizione = 5 WHERE RigaDoc = 10")},
        {"a column the form does not show", QStringLiteral("UPDATE Righe SET um = 'kg' WHERE RigaDoc = 8")},
        {"a quantity of 0: a line of text", QStringLiteral("UPDATE Righe SET Qta = 0 WHERE RigaDoc = 9")},
        {"a column added to the table", QStringLiteral("ALTER TABLE Righe ADD COLUMN Nota VARCHAR(20)")},
        // Last: the document can no longer be saved.
        {"a VAT code the table lacks", QStringLiteral("UPDATE Righe SET Iva = 7 WHERE RigaDoc = 6")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Read again by a load.
        altrove(c.sql);
        // The form still holds the lines from before the write, so the load must tell which of
        // them no longer match their rows.
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());
        EXPECT_EQ(nelMotore(), afresco(motore.doc));
        // Asked of a fresh engine, so that the expected outcome of the save below does not rest on
        // the one being tested.
        const bool valido = caricatoOra().back() == QStringLiteral("1");

        // A line the operator never touched, changed elsewhere between the load and a save of
        // another line: asked about; No, and the document read again, keeps what is stored.
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        nelMotore();
        // Appending to the stored text makes a new value at each pass: "Voce 20 bis" in the first
        // case, "Voce 20 bis bis" in the second.
        altrove(QStringLiteral("UPDATE Righe SET Descrizione = Descrizione || ' bis' WHERE RigaDoc = 20"));
        const QStringList altra = righe(venti);
        const QStringList prima = memorizzate();
        motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("6");
        motore.doc.DocumentoModificato = true;
        // A document with a wrong rate is refused for that alone, so there the question about the
        // other workstation is not expected.
        if (valido) {
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("altra postazione"), false);
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("Ricaricare"), true);
        } else {
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("valori Iva inesatti"));
        }
        motore.doc.ConMessaggi = false;
        EXPECT_FALSE(motore.Registra_Click().registrato);
        motore.doc.ConMessaggi = true;
        EXPECT_EQ(memorizzate(), prima);
        if (!valido)
            continue;
        EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());
        EXPECT_FALSE(motore.doc.DocumentoModificato);

        // Saved with the line as read again: the other's line stays as stored.
        motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("5");
        motore.doc.DocumentoModificato = true;
        motore.doc.ConMessaggi = false;
        EXPECT_TRUE(motore.Registra_Click().registrato);
        EXPECT_EQ(righe(venti), altra);
        EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());

        // Changed elsewhere again, Yes: the form's document is stored whole over it.
        const QString mostrata = motore.doc.RigheFatt[19][col::ColDescrizione];
        altrove(QStringLiteral("UPDATE Righe SET Descrizione = 'Ancora altrove' WHERE RigaDoc = 20"));
        // The quantity goes 6, 5, 4 within a case: the 6 is dropped by the reload, the 5 is
        // stored, and the 4 is stored over it, so each save has a change of its own.
        motore.doc.RigheFatt[0][col::ColQta] = QStringLiteral("4");
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("altra postazione"), true);
        EXPECT_TRUE(motore.Registra_Click().registrato);
        motore.doc.ConMessaggi = true;
        EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione FROM Righe WHERE RigaDoc = 20")), QStringList{mostrata});
        EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());
    }
}

// The writes come by three routes, another connection, the engine's own, and the engine's own
// taken back, so a load cannot rely on watching just one of them to know that its remembered lines
// still hold.
TEST_F(LinesRemembered, ALoadAfterASaveOrALoadShowsTheLinesAsStoredWhoeverWroteThemMeanwhile)
{
    const auto quiQui = [this](const QString &sql) { archivio.db.execute(sql); };
    const auto ripresa = [this](const QString &sql) {
        // The statement takes effect on the engine's connection and is undone when `annullata`
        // goes out of scope at the end of the lambda: the load must show the old price, not 99.
        const vm::db::Transaction annullata(archivio.db); // never committed: taken back
        archivio.db.execute(sql);
    };
    const auto altroveQui = [this](const QString &sql) { altrove(sql); };
    const struct {
        const char *caso;
        std::function<void(const QString &)> scrivi;
        QString sql;
    } casi[] = {
        {"a description changed at another workstation", altroveQui,
         QStringLiteral("UPDATE Righe SET Descrizione = 'Altrove {giro}' WHERE RigaDoc = 3")},
        {"a description changed on this program's own connection", quiQui,
         QStringLiteral("UPDATE Righe SET Descrizione = 'Qui {giro}' WHERE RigaDoc = 12")},
        {"a quantity changed on this program's own connection", quiQui, QStringLiteral("UPDATE Righe SET Qta = 7 + {giro} WHERE RigaDoc = 2")},
        {"a price changed on this connection and taken back", ripresa,
         QStringLiteral("UPDATE Righe SET PrezzoIvaInclusa = 99 WHERE RigaDoc = 4")},
        {"a line deleted at another workstation", altroveQui, QStringLiteral("DELETE FROM Righe WHERE RigaDoc = 2{giro}")},
        {"a column added to the table at another workstation", altroveQui,
         QStringLiteral("ALTER TABLE Righe ADD COLUMN Appunto{giro} VARCHAR(20)")},
        {"a price changed at another workstation and changed back", altroveQui,
         QStringLiteral("UPDATE Righe SET PrezzoIvaInclusa = PrezzoIvaInclusa + 1 WHERE RigaDoc = 6; "
                        "UPDATE Righe SET PrezzoIvaInclusa = PrezzoIvaInclusa - 1 WHERE RigaDoc = 6")},
    };
    int quantita = 1;
    // The round also fills `{giro}`, 1 after a save and 0 after a load: the deleted line is 21 and
    // then 20, and the added column Appunto1 and then Appunto0, since the same column could not be
    // added twice.
    for (const bool dopoRegistrazione : {true, false}) {
        for (const auto &c : casi) {
            SCOPED_TRACE(std::string(c.caso) + (dopoRegistrazione ? ", after a save" : ", after a load"));
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            if (dopoRegistrazione) {
                // The lines remembered are those the save stored, shown by its reload.
                motore.doc.RigheFatt[0][col::ColQta] = QString::number(++quantita % 4 + 1);
                motore.doc.DocumentoModificato = true;
                motore.doc.ConMessaggi = false;
                ASSERT_TRUE(motore.Registra_Click().registrato);
                motore.doc.ConMessaggi = true;
            } else {
                ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            }
            // Each round its own values, line and column: `{giro}` is the round.
            const QString sql = QString(c.sql).replace(QStringLiteral("{giro}"), QString::number(dopoRegistrazione));
            // The statements go out one at a time. For the price raised and lowered again, the
            // archive is written twice at another workstation and ends with the price it had,
            // which is what the load must show.
            for (const QString &istruzione : sql.split(QStringLiteral("; ")))
                c.scrivi(istruzione);
            ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
            EXPECT_EQ(dopoControlli(motore.doc), caricatoOra());
            EXPECT_EQ(nelMotore(), afresco(motore.doc));
        }
    }
}

// The engine has read good numbers from all the lines before one cell is spoiled, so the refusal
// must come from reading that line again and not from what was found earlier.
TEST_F(LinesRemembered, ANumberTypedWrongInOneLineIsRefusedWhateverWasFoundOfTheOthers)
{
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    // Saved unchanged once: every line's numbers were read.
    motore.doc.DocumentoModificato = true;
    motore.doc.ConMessaggi = false;
    ASSERT_TRUE(motore.Registra_Click().registrato);
    const QStringList prima = memorizzate();
    // The three columns are tried one by one: quantity, price and discount. The cast gives the
    // list a single type to loop over.
    for (const int colonna : {int(col::ColQta), int(col::ColPrezzoIvaInclusa), int(col::ColScontoArt)}) {
        SCOPED_TRACE(colonna);
        const QString era = motore.doc.RigheFatt[3][std::size_t(colonna)];
        motore.doc.RigheFatt[3][std::size_t(colonna)] = QStringLiteral("1,2,3");
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Messaggio, QStringLiteral("della riga 4 non è un numero corretto"));
        EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::NumeroNonValido);
        EXPECT_EQ(memorizzate(), prima);
        // The good text goes back before the next column is tried, so each refusal is due to one
        // cell alone.
        motore.doc.RigheFatt[3][std::size_t(colonna)] = era;
    }
    motore.doc.DocumentoModificato = true;
    EXPECT_TRUE(motore.Registra_Click().registrato);
    // With the three cells restored, the save goes through and the rows are what they were before
    // the refusals: nothing of the wrong text has stayed behind.
    EXPECT_EQ(memorizzate(), prima);
}

} // namespace
