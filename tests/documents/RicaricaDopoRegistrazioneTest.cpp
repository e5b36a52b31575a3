// What the engine shows after a save is what is stored when the save commits: the same as a fresh
// load of the document, with what another workstation wrote before the save and the totals the
// save worked out; and a save that fails inside its write leaves the form as it was.
#include "documents/ArchivioDocumento.h"
#include "documents/TerminePagamento.h"

#include "MotoreTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

#include <functional>

using vm::documents::ArchivioDocumento;
using vm::documents::ChiaveDocumento;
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

// Everything the form shows of a document, one text per field or line.
QStringList mostrato(const ModelloDocumento &doc)
{
    QStringList out;
    const ChiaveDocumento chiave{doc.TipoDoc, *vm::DateTime::parse(doc.DataDoc), doc.NroDoc.toInt()};
    for (const auto &[nome, valore] : ArchivioDocumento::campiTestata(doc, chiave, false, doc.IndiceDocumentoCollegato))
        out << nome + u'=' + valore.toString();
    for (const vm::documents::RigaFatt &r : doc.RigheFatt)
        out << QStringList(r.begin(), r.end()).join(u'|');
    out << doc.txtImponibile << doc.txtTotale << doc.TotalePagato << doc.TotaleNonPagato;
    for (std::size_t i = 0; i < doc.txtIva.size(); ++i)
        out << doc.txtIva[i] + u'/' + doc.txtImp[i];
    out << QString::number(doc.Pagato) + QString::number(doc.PagatoAbilitato) + QString::number(doc.PagamentoInTabella)
               + QString::number(doc.DocumentoModificato);
    return out;
}

class DocumentShownAfterItsSave : public MotoreTest
{
protected:
    // Invoice 7 of 10/03/2025, forty lines and a payment term of three instalments, stored by
    // this engine and shown as its save left it.
    void SetUp() override
    {
        archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("7"));
        motore.doc.RagSociale = QStringLiteral("Rossi Mario");
        motore.doc.Pagamento = QStringLiteral("30/60/90");
        motore.doc.ScontoPerc = QStringLiteral("5");
        for (int r = 1; r <= 40; ++r)
            motore.doc.RigheFatt.push_back(riga(QStringLiteral("Voce %1").arg(r), QString::number(1 + r % 3),
                                                QStringLiteral("%1,50").arg(10 + r), r % 2 ? QStringLiteral("10") : QStringLiteral("20")));
        motore.doc.DocumentoModificato = true;
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
    }

    // The document as a fresh load on another engine shows it.
    QStringList caricatoOra()
    {
        DialoghiScriptati altri;
        MotoreDocumento fresco(archivio.stato, archivio.errori, altri);
        fresco.doc.TipoDoc = fattura;
        fresco.doc.DataDoc = QStringLiteral("10/03/2025");
        fresco.doc.NroDoc = QStringLiteral("7");
        EXPECT_EQ(fresco.Aggiorna_Click(), EsitoCaricamento::Caricato);
        return mostrato(fresco.doc);
    }

    // Another workstation's connection to the archive.
    void altrove(const QString &sql, const vm::db::Params &params = {}) const
    {
        vm::db::Database altra = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        altra.execute(sql, params);
    }

    // The operator's save of the shown document, answering Yes to every question.
    void registra(bool cambiatoAltrove)
    {
        dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
        if (cambiatoAltrove)
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("altra postazione"));
        dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        ASSERT_TRUE(motore.Registra_Click().registrato);
    }
};

TEST_F(DocumentShownAfterItsSave, TheFormShowsWhatAFreshLoadShowsWhateverTheSaveAndTheOtherWorkstationWrote)
{
    const QString uno = QStringLiteral("UPDATE Righe SET Descrizione = 'Cambiata altrove' WHERE RigaDoc = 3");
    const QString nome = QStringLiteral("UPDATE Testate SET RagSociale = 'Bianchi Anna'");
    const QString aggiunta = QStringLiteral(
        "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, PrezzoIvaInclusa, Iva) "
        "SELECT max(IndiceRiga) + 1, TipoDoc, DataDoc, NroDoc, max(RigaDoc) + 1, 'Aggiunta altrove', 2, 7.5, 10 FROM Righe");
    const struct {
        const char *caso;
        QStringList altrove; // written by another workstation between the load and the save
        std::function<void(ModelloDocumento &)> operatore;
    } casi[] = {
        {"one quantity changed", {}, [](ModelloDocumento &d) { d.RigheFatt[4][col::ColQta] = QStringLiteral("9"); }},
        {"the first line taken out, one added at the end", {},
         [](ModelloDocumento &d) {
             d.RigheFatt.erase(d.RigheFatt.begin());
             d.RigheFatt.push_back(riga(QStringLiteral("Nuova"), QStringLiteral("1"), QStringLiteral("3,00"), QStringLiteral("20")));
         }},
        {"a line inserted first: every line moves", {},
         [](ModelloDocumento &d) {
             d.RigheFatt.insert(d.RigheFatt.begin(), riga(QStringLiteral("Prima"), QStringLiteral("2"), QStringLiteral("8,00"), QStringLiteral("10")));
         }},
        {"the discount changed, a line and the name changed elsewhere", {uno, nome},
         [](ModelloDocumento &d) { d.ScontoPerc = QStringLiteral("10"); }},
        {"a line added elsewhere, a price changed here", {aggiunta},
         [](ModelloDocumento &d) { d.RigheFatt[0][col::ColPrezzoIvaInclusa] = QStringLiteral("99,90"); }},
        {"lines of the document taken out elsewhere", {QStringLiteral("DELETE FROM Righe WHERE RigaDoc > 30")},
         [](ModelloDocumento &d) { d.RigheFatt[1][col::ColQta] = QStringLiteral("4"); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        c.operatore(motore.doc);
        motore.doc.DocumentoModificato = true;
        for (const QString &sql : c.altrove)
            altrove(sql);
        registra(!c.altrove.isEmpty());
        EXPECT_EQ(mostrato(motore.doc), caricatoOra());

        // What the form holds is what is stored: the next save finds nothing changed elsewhere,
        // and stores the next change.
        motore.doc.RigheFatt[2][col::ColQta] = QStringLiteral("7");
        motore.doc.DocumentoModificato = true;
        registra(false);
        EXPECT_EQ(mostrato(motore.doc), caricatoOra());
        EXPECT_EQ(righe(QStringLiteral("SELECT Qta FROM Righe WHERE RigaDoc = 3")), QStringList{QStringLiteral("700")});
    }
}

TEST_F(DocumentShownAfterItsSave, ASaveThatFailsInsideItsWriteLeavesTheFormAsTyped)
{
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    const QStringList stored = righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc"));
    motore.doc.RigheFatt[5][col::ColQta] = QStringLiteral("8");
    motore.doc.RigheFatt.pop_back();
    motore.doc.DocumentoModificato = true;
    // The instalments, written after the header and the lines, cannot be stored.
    altrove(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON Pagamenti BEGIN SELECT RAISE(ABORT, 'guasto'); END"));
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::ErroreArchivio);
    EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc")), stored);
    // Not read again: the typing stays, with the totals the save worked out from it.
    EXPECT_TRUE(motore.doc.DocumentoModificato);
    ASSERT_EQ(motore.doc.RigheFatt.size(), 39u);
    EXPECT_EQ(motore.doc.RigheFatt[5][col::ColQta], QStringLiteral("8,00"));
    const QStringList comeOra = caricatoOra();
    EXPECT_NE(mostrato(motore.doc), comeOra);
    EXPECT_NE(motore.doc.txtTotale, comeOra[comeOra.size() - 13]);

    // The form still holds what it loaded: once the archive takes the instalments again, the
    // save asks nothing about other workstations and stores what was typed.
    altrove(QStringLiteral("DROP TRIGGER guasto"));
    registra(false);
    EXPECT_EQ(mostrato(motore.doc), caricatoOra());
    EXPECT_EQ(righe(QStringLiteral("SELECT count(*) FROM Righe")), QStringList{QStringLiteral("39")});
}

TEST_F(DocumentShownAfterItsSave, AwkwardStoredAmountsATypedCellAndALineChangedElsewhereAreShownAndStoredAsAFreshLoadHasThem)
{
    // Stored by another program: amounts with many decimals, negative, missing or out of step
    // with their line, a text line, a large quantity, texts missing or empty.
    const char *storiche[] = {
        "UPDATE Righe SET PrezzoIvaInclusa = 12.3456789, Totale = 1.005, TotaleIvato = NULL WHERE RigaDoc = 5",
        "UPDATE Righe SET Qta = -2, PrezzoIvaInclusa = -4.5 WHERE RigaDoc = 6",
        "UPDATE Righe SET ScontoArt = NULL, Descrizione = NULL, CodProdotto = '' WHERE RigaDoc = 7",
        "UPDATE Righe SET Qta = 0, Descrizione = 'Solo testo' WHERE RigaDoc = 8",
        "UPDATE Righe SET Qta = 1234.567, ScontoArt = 150 WHERE RigaDoc = 9",
        "UPDATE Righe SET Prezzo = NULL, Totale = NULL, ScontoArt = 12.5 WHERE RigaDoc = 10",
        "UPDATE Righe SET Qta = 0.001, PrezzoIvaInclusa = 0.999999999 WHERE RigaDoc = 11",
    };
    for (const char *sql : storiche)
        altrove(QString::fromLatin1(sql));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    EXPECT_EQ(mostrato(motore.doc), caricatoOra());

    // The operator types a cell the same amount written otherwise, and a new quantity; another
    // workstation changes a line the form never touched, between the load and the save.
    motore.doc.RigheFatt[1][col::ColScontoArt] = QStringLiteral("10");
    motore.doc.RigheFatt[4][col::ColQta] = QStringLiteral("3");
    motore.doc.RigheFatt[12][col::ColPrezzoIvaInclusa] = QStringLiteral("22,1");
    motore.doc.DocumentoModificato = true;
    altrove(QStringLiteral("UPDATE Righe SET Descrizione = 'Cambiata altrove', Qta = 5 WHERE RigaDoc = 20"));
    registra(true); // Yes: the document as the form holds it is stored over the other's change
    EXPECT_EQ(mostrato(motore.doc), caricatoOra());
    EXPECT_EQ(righe(QStringLiteral("SELECT Descrizione, Qta, ScontoArt FROM Righe WHERE RigaDoc IN (2, 5, 13, 20) ORDER BY RigaDoc")),
              (QStringList{QStringLiteral("Voce 2|300|1000"), QStringLiteral("Voce 5|300|0"), QStringLiteral("Voce 13|200|0"),
                           QStringLiteral("Voce 20|300|0")}));
    EXPECT_EQ(righe(QStringLiteral("SELECT PrezzoIvaInclusa FROM Righe WHERE RigaDoc = 13")), QStringList{QStringLiteral("2210")});

    // Shown again and saved unchanged, twice: what is stored stays as it is, and the form keeps
    // showing what a fresh load shows.
    const QStringList stored = righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc"));
    for (int volta = 0; volta < 2; ++volta) {
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        EXPECT_EQ(mostrato(motore.doc), caricatoOra());
        motore.doc.DocumentoModificato = true;
        registra(false);
        EXPECT_EQ(mostrato(motore.doc), caricatoOra());
        EXPECT_EQ(righe(QStringLiteral("SELECT * FROM Righe ORDER BY RigaDoc")), stored) << volta;
    }
}

} // namespace
