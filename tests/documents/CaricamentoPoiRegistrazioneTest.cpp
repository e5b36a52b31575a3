// A save after a fresh load of the invoice: what the load read beside the document (its payment
// rows, its payment term, its numbering group) serves the save's checks only while nothing was
// written anywhere since and for the key and term the save stores; anything written after the
// load, here or at another workstation, and a key or term changed on the form, is found by the save.
#include "documents/TerminePagamento.h"

#include "MotoreTestSupport.h"

#include "db/Database.h"

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::MotivoRifiuto;
using vm::documents::MotoreDocumento;
using vm::documents::TerminePagamento;
using vm::documents::test::DialoghiScriptati;
using vm::documents::test::MotoreTest;
namespace col = vm::documents;

namespace {

QString domandaCollegate()
{
    return QStringLiteral("Ci sono delle operazioni effettuate collegate a questo documento");
}

class SaveAfterAFreshLoad : public MotoreTest
{
protected:
    // Invoice 7 of 10/03/2025, three lines of 100,00 at 10 %, a term of three instalments and one
    // of two, stored by this engine.
    void SetUp() override
    {
        archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        archivio.termine(QStringLiteral("30/60"), 2, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        fatturaSetteRegistrata(QStringLiteral("30/60/90"));
    }

    QStringList rate() const
    {
        return righe(QStringLiteral("SELECT TipoDiPagamento, NroDoc, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato FROM Pagamenti "
                                    "ORDER BY NroDoc, DataScadenzaRata, TipoDiPagamento"));
    }

    // What the form shows beside the document, and what a fresh load of the stored one shows.
    static QStringList accanto(const vm::documents::ModelloDocumento &doc)
    {
        return {QString::number(doc.Pagato) + QString::number(doc.PagatoAbilitato) + QString::number(doc.PagamentoInTabella),
                doc.MessaggioNumeroNelGruppo};
    }
    QStringList accantoOra(const QString &numero)
    {
        DialoghiScriptati altri;
        MotoreDocumento fresco(archivio.stato, archivio.errori, altri);
        fresco.doc.TipoDoc = fattura;
        fresco.doc.DataDoc = QStringLiteral("10/03/2025");
        fresco.doc.NroDoc = numero;
        EXPECT_EQ(fresco.Aggiorna_Click(), EsitoCaricamento::Caricato);
        return accanto(fresco.doc);
    }
};

// Each case: a fresh load, the third line's quantity changed (a new total: the instalments follow
// it), then what another workstation or this program writes, or the form's key or term changed,
// then the save.
TEST_F(SaveAfterAFreshLoad, FindsWhatWasWrittenSinceTheLoadAndTheKeyAndTermItStores)
{
    const QString saldo = QStringLiteral(
        "INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoSaldo, Saldato) "
        "SELECT max(Indice) + 1, 'Scadenze', TipoDoc, DataDoc, NroDoc, min(DataScadenzaRata), 50, 'Saldato' FROM Pagamenti WHERE NroDoc = 7");
    const QString nelGruppo = QStringLiteral(
        "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc) SELECT max(Indice) + 1, 'Fattura Differita', DataDoc, %1 FROM Testate");
    const struct {
        const char *caso;
        QString prima;    // before the load, by this program's connection
        QString dopo;     // after the load
        bool stessoProgramma; // `dopo` written on this program's connection, else on another workstation's
        bool durante;     // `dopo` written while the operator answers the question on the stored document
        QString numero;   // the number typed after the load
        QString termine;  // the term picked after the load
        bool collegate;   // the question on linked operations is asked (answered Yes)
        MotivoRifiuto motivo;
        QStringList rate; // the invoice's rows after the save
    } casi[] = {
        {"nothing written", QString(), QString(), false, false, QStringLiteral("7"), QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|13333|0|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito", "DocumentoNew|7|10/06/2025|13334|0|Credito"}},
        {"the term split in two elsewhere", QString(), QStringLiteral("UPDATE TabellaPagamenti SET NumeroDiRate = 2 WHERE DescrizionePagamento = '30/60/90'"),
         false, false, QStringLiteral("7"), QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|20000|0|Credito", "DocumentoNew|7|10/05/2025|20000|0|Credito"}},
        {"the term taken out here", QString(), QStringLiteral("DELETE FROM TabellaPagamenti WHERE DescrizionePagamento = '30/60/90'"), true, false,
         QStringLiteral("7"), QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno, {"DocumentoNew|7|10/03/2025|40000|0|Credito"}},
        {"the term split in two while the operator answers", QString(),
         QStringLiteral("UPDATE TabellaPagamenti SET NumeroDiRate = 2 WHERE DescrizionePagamento = '30/60/90'"), false, true,
         QStringLiteral("7"), QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|20000|0|Credito", "DocumentoNew|7|10/05/2025|20000|0|Credito"}},
        {"another term picked", QString(), QString(), false, false, QStringLiteral("7"), QStringLiteral("30/60"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|20000|0|Credito", "DocumentoNew|7|10/05/2025|20000|0|Credito"}},
        {"the group's other type takes the number elsewhere", QString(), nelGruppo.arg(7), false, false, QStringLiteral("7"),
         QStringLiteral("30/60/90"), false, MotivoRifiuto::NumeroNelGruppo,
         {"DocumentoNew|7|10/04/2025|10000|0|Credito", "DocumentoNew|7|10/05/2025|10000|0|Credito", "DocumentoNew|7|10/06/2025|10000|0|Credito"}},
        {"a number typed that the group's other type holds", nelGruppo.arg(8), QString(), false, false, QStringLiteral("8"),
         QStringLiteral("30/60/90"), false, MotivoRifiuto::NumeroNelGruppo,
         {"DocumentoNew|7|10/04/2025|10000|0|Credito", "DocumentoNew|7|10/05/2025|10000|0|Credito", "DocumentoNew|7|10/06/2025|10000|0|Credito"}},
        {"a settlement recorded elsewhere", QString(), saldo, false, false, QStringLiteral("7"), QStringLiteral("30/60/90"), true, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|13333|0|Credito", "Scadenze|7|10/04/2025|NULL|5000|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito",
          "DocumentoNew|7|10/06/2025|13334|0|Credito"}},
        {"a settlement recorded here", QString(), saldo, true, false, QStringLiteral("7"), QStringLiteral("30/60/90"), true, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|13333|0|Credito", "Scadenze|7|10/04/2025|NULL|5000|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito",
          "DocumentoNew|7|10/06/2025|13334|0|Credito"}},
        {"the settlement taken back elsewhere", saldo, QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento = 'Scadenze'"), false, false,
         QStringLiteral("7"), QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|13333|0|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito", "DocumentoNew|7|10/06/2025|13334|0|Credito"}},
        {"another number typed, of no document, with a settlement of the loaded one", saldo, QString(), false, false, QStringLiteral("9"),
         QStringLiteral("30/60/90"), false, MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|10000|0|Credito", "Scadenze|7|10/04/2025|NULL|5000|Saldato", "DocumentoNew|7|10/05/2025|10000|0|Credito",
          "DocumentoNew|7|10/06/2025|10000|0|Credito", "DocumentoNew|9|10/04/2025|13333|0|Credito", "DocumentoNew|9|10/05/2025|13333|0|Credito",
          "DocumentoNew|9|10/06/2025|13334|0|Credito"}},
        {"a settlement stored before the load", saldo, QString(), false, false, QStringLiteral("7"), QStringLiteral("30/60/90"), true,
         MotivoRifiuto::Nessuno,
         {"DocumentoNew|7|10/04/2025|13333|0|Credito", "Scadenze|7|10/04/2025|NULL|5000|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito",
          "DocumentoNew|7|10/06/2025|13334|0|Credito"}},
    };
    const QString percorso = archivio.stato.programma.PercorsoArchivio;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case from the invoice as the fixture stored it, saved again so.
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento IS NOT 'DocumentoNew'"));
        archivio.db.execute(QStringLiteral("DELETE FROM Testate WHERE TipoDoc = 'Fattura Differita' OR NroDoc = 9"));
        archivio.db.execute(QStringLiteral("DELETE FROM Righe WHERE NroDoc = 9"));
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti WHERE NroDoc = 9"));
        archivio.db.execute(QStringLiteral("UPDATE TabellaPagamenti SET NumeroDiRate = 3 WHERE DescrizionePagamento = '30/60/90'"));
        if (archivio.db.scalar(QStringLiteral("SELECT count(*) FROM TabellaPagamenti WHERE DescrizionePagamento = '30/60/90'")).toLong() == 0)
            archivio.termine(QStringLiteral("30/60/90"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
        chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("7"));
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        if (motore.doc.RigheFatt[2][col::ColQta] != QStringLiteral("1") || motore.doc.Pagamento != QStringLiteral("30/60/90")) {
            motore.doc.RigheFatt[2][col::ColQta] = QStringLiteral("1");
            motore.doc.Pagamento = QStringLiteral("30/60/90");
            motore.CalcolaFatt();
            motore.doc.DocumentoModificato = true;
            dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
            dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
            ASSERT_TRUE(motore.Registra_Click().registrato);
        }
        if (!c.prima.isEmpty())
            archivio.db.execute(c.prima);
        const QStringList primaDelSalvataggio = rate();

        // The load the save follows.
        ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
        motore.doc.RigheFatt[2][col::ColQta] = QStringLiteral("2");
        motore.doc.Pagamento = c.termine;
        motore.CalcolaFatt();
        ASSERT_TRUE(motore.doc.DatiPagamentoModificati);
        motore.doc.NroDoc = c.numero;
        motore.doc.DocumentoModificato = true;
        const auto scriviDopo = [&] {
            if (c.dopo.isEmpty())
                return;
            const vm::db::Database altra = c.stessoProgramma ? vm::db::Database::open(percorso) : vm::db::Database::openSeparate(percorso);
            altra.execute(c.dopo);
        };
        if (!c.durante)
            scriviDopo();

        if (c.motivo == MotivoRifiuto::NumeroNelGruppo) {
            dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Esiste già il documento Fattura Differita"));
        } else {
            if (c.collegate)
                dialoghi.attendi(Tipo::Domanda, domandaCollegate());
            if (c.numero == QStringLiteral("7"))
                dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"), true,
                                 [&] { if (c.durante) scriviDopo(); });
            dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
        }
        const auto esito = motore.Registra_Click();
        EXPECT_EQ(esito.motivo, c.motivo);
        EXPECT_EQ(esito.registrato, c.motivo == MotivoRifiuto::Nessuno);
        if (c.motivo == MotivoRifiuto::Nessuno) {
            EXPECT_EQ(rate(), c.rate);
            EXPECT_EQ(accanto(motore.doc), accantoOra(c.numero));
        } else {
            EXPECT_EQ(rate(), primaDelSalvataggio) << "nothing written";
            motore.doc.DocumentoModificato = false;
        }
    }
}

// The question on linked operations, answered No, stores nothing; asked again after another
// workstation took the settlement back, it is not asked and the save stores the instalments.
TEST_F(SaveAfterAFreshLoad, TheQuestionOnASettlementFollowsTheArchiveAsTheSaveFindsIt)
{
    archivio.db.execute(QStringLiteral(
        "INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, ImportoSaldo, Saldato) "
        "SELECT max(Indice) + 1, 'Scadenze', TipoDoc, DataDoc, NroDoc, min(DataScadenzaRata), 50, 'Saldato' FROM Pagamenti"));
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    motore.doc.RigheFatt[2][col::ColQta] = QStringLiteral("2");
    motore.CalcolaFatt();
    motore.doc.DocumentoModificato = true;
    const QStringList prima = rate();
    dialoghi.attendi(Tipo::Domanda, domandaCollegate(), false);
    EXPECT_EQ(motore.Registra_Click().motivo, MotivoRifiuto::OperazioniCollegate);
    EXPECT_EQ(rate(), prima);

    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento = 'Scadenze'"));
    dialoghi.attendi(Tipo::Domanda, QStringLiteral("si stà aggiornando un Documento già esistente"));
    dialoghi.attendi(Tipo::Notifica, QStringLiteral("Operazione Effettuata!"));
    ASSERT_TRUE(motore.Registra_Click().registrato);
    EXPECT_EQ(rate(), (QStringList{"DocumentoNew|7|10/04/2025|13333|0|Credito", "DocumentoNew|7|10/05/2025|13333|0|Credito",
                                   "DocumentoNew|7|10/06/2025|13334|0|Credito"}));
}

} // namespace
