/*
 * Runs GeneratoreRate on a test archive and compares the rows it leaves in Pagamenti with the
 * expected text. A test stores a payment term and, where needed, earlier payments of the document,
 * calls GeneraRate with a request and reads the table back. The call adds the instalments, then a
 * state pass sets Saldato or Credito on the document's rows, earlier ones included. A second call
 * for the same document finds its instalments and is refused, so tests that loop empty the tables
 * between rounds. The last tests put the call inside a failing save and compare the answers it
 * hands back with what the archive says.
 */
#include "documents/GeneratoreRate.h"
#include "documents/PagamentiDocumento.h"
#include "documents/ProvvigioniAgente.h"
#include "documents/TerminePagamento.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::GeneratoreRate;
using vm::documents::PagamentiDocumento;
using vm::documents::ProvvigioniAgente;
using vm::documents::TerminePagamento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::fattura;
using vm::documents::test::giorno;

namespace {

// A new fixture is built for each TEST_F, so no test sees the terms or payments of another.
class Instalments : public ::testing::Test
{
protected:
    // Fattura 12 of 31/01/2025 for 1.220,00 (1.000,00 taxable) to customer C1, as the document form saves it.
    static GeneratoreRate::Richiesta documento(const QString &termine, const QString &stato = QStringLiteral("Credito"))
    {
        // The two totals drive the split: 1220 less 1000 leaves 220 of tax, which some split modes
        // treat apart. The agent stays unset unless a test fills it in.
        GeneratoreRate::Richiesta r;
        r.TipoDiPagamento = QStringLiteral("DocumentoNew");
        r.TipoDoc = fattura;
        r.DataDoc = giorno("31/01/2025");
        r.NroDoc = 12;
        r.CodCliente = QStringLiteral("C1");
        r.DesCliente = QStringLiteral("Rossi Mario");
        r.Totale = 1220;
        r.Imponibile = 1000;
        // Due dates start from this date. As the last day of a long month, it makes one month
        // later fall on 28/02.
        r.DataBase = r.DataDoc;
        r.Saldato = stato;
        r.DescrizionePagamento = termine;
        return r;
    }
    // Gives one text per row of Pagamenti, whatever its kind. Money reads in cents and a Null as
    // NULL, so 406,67 is 40667 and an amount of 0 stays distinct from one that was not written.
    QStringList rate() const
    {
        return archivio.righe(QStringLiteral("TipoDiPagamento,DataScadenzaRata,ImportoFattura,ImportoSaldo,Saldato"));
    }

    DocumentsTestArchive archivio;
    // Built from parts of archivio, so it has to be declared after it: members are constructed in
    // the order of declaration.
    GeneratoreRate generatore{archivio.stato, archivio.errori, archivio.avvisi};
};

TEST_F(Instalments, ATermSplitsTheTotalIntoInstalmentsWithTheirDueDates)
{
    // The four numbers are the months and days to the first due date, then the months and days
    // between due dates. Counted from 31/01 and moved to the end of the month, they give 28/02,
    // 31/03 and 30/04.
    archivio.termine(QStringLiteral("30/60/90 fine mese"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0,
                     TerminePagamento::FineMeseDataFattura());
    // The request writes the term in capitals and the table does not: the lookup ignores case, and
    // the rows keep the request's spelling.
    ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("30/60/90 FINE MESE"))));
    // 1220 / 3 is rounded to 406,67 for the first two rows. The last takes what is left, 1220 -
    // 813,34 = 406,66, so that the three add up to the total.
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("DocumentoNew|28/02/2025|40667|0|Credito"),
                                   QStringLiteral("DocumentoNew|31/03/2025|40667|0|Credito"),
                                   QStringLiteral("DocumentoNew|30/04/2025|40666|0|Credito")}));
    // Without an agent the percentage and the commission are written as 0, while the settled
    // commission and the commission state stay Null.
    EXPECT_EQ(archivio.righe(QStringLiteral("TipoDoc,DataDoc,NroDoc,CodCliente,DesCliente,DataSaldo,Note,DescrizionePagamento,"
                                            "Agente,PercentualeProvvigione,ValoreProvvigione,ValoreSaldatoProvvigione,"
                                            "StatoProvvigione,Vuoto,TipoCliFor"))
                  .first(),
              QStringLiteral("Fattura|31/01/2025|12|C1|Rossi Mario|31/01/2025||30/60/90 FINE MESE||0|0|NULL|NULL|NULL|CLIENTE"));
    EXPECT_TRUE(archivio.avvisi.shown.empty());
}

// Only the spread of the tax changes between rounds. Tax alone first: 220, then 1000 / 2 = 500
// twice. All the tax on the first: 1000 / 3 = 333,33 plus 220 gives 553,33, then 333,33 and the
// remainder 333,34. The last mode text, in capitals, is not taken as either of these and gets the
// even split of 1220.
TEST_F(Instalments, EachSplitModeAsTheTermSays)
{
    const struct {
        QString ripartizione;
        QStringList importi;
    } casi[] = {
        {TerminePagamento::PrimaRataSoloIva(), {QStringLiteral("22000"), QStringLiteral("50000"), QStringLiteral("50000")}},
        {TerminePagamento::IvaTuttaSullaPrimaRata(), {QStringLiteral("55333"), QStringLiteral("33333"), QStringLiteral("33334")}},
        {QStringLiteral("1° RATA SOLO IVA"), {QStringLiteral("40667"), QStringLiteral("40667"), QStringLiteral("40666")}},
    };
    for (const auto &c : casi) {
        // The request has the same key each round: with the previous instalments left in place
        // GeneraRate would report them and return false.
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti"));
        archivio.db.execute(QStringLiteral("DELETE FROM TabellaPagamenti"));
        // Offsets in days alone: 31/01 plus 30 days is 02/03, as February 2025 has 28 days, then
        // 01/04 and 01/05.
        archivio.termine(QStringLiteral("Tre rate"), 3, c.ripartizione, 0, 30, 0, 30);
        ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Tre rate"))));
        EXPECT_EQ(archivio.righe(QStringLiteral("ImportoFattura")), c.importi) << c.ripartizione.toStdString();
        EXPECT_EQ(archivio.righe(QStringLiteral("DataScadenzaRata")),
                  (QStringList{QStringLiteral("02/03/2025"), QStringLiteral("01/04/2025"), QStringLiteral("01/05/2025")}));
    }
}

// A name that is not in the term table and an empty name are both taken as a single payment, not
// as an error.
TEST_F(Instalments, AMissingTermGivesOneInstalmentOfTheWholeTotalOnTheBaseDate)
{
    ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Contanti"))));
    ASSERT_TRUE(generatore.GeneraRate([] {
        auto r = documento(QString());
        // Number 13 makes this another document; under 12 the row just written would count as an
        // instalment already there.
        r.NroDoc = 13;
        return r;
    }()));
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("DocumentoNew|31/01/2025|122000|0|Credito"),
                                   QStringLiteral("DocumentoNew|31/01/2025|122000|0|Credito")}));
}

TEST_F(Instalments, ATermOfNoInstalmentsWritesNoRows)
{
    // A term that exists with a count of 0 does not fall back to one instalment as a missing term
    // does. The call still succeeds, so a true result does not prove that rows were written.
    archivio.termine(QStringLiteral("Nessuna"), 0, TerminePagamento::IvaSuTutteLeRate());
    EXPECT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Nessuna"))));
    EXPECT_TRUE(rate().isEmpty());
}

// With the state Saldato in the request each row gets ImportoSaldo equal to ImportoFattura, 610 of
// 610. The state pass then finds due and paid equal and the rows stay settled.
TEST_F(Instalments, GeneratedSettledEveryInstalmentIsSettledInFull)
{
    // The second due date is counted from 31/01 and gives 31/03; one month on from 28/02 would
    // give 28/03.
    archivio.termine(QStringLiteral("Due rate"), 2, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Due rate"), QStringLiteral("Saldato"))));
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("DocumentoNew|28/02/2025|61000|61000|Saldato"),
                                   QStringLiteral("DocumentoNew|31/03/2025|61000|61000|Saldato")}));
}

// The state pass adds up ImportoFattura and ImportoSaldo for each due date, over rows of different
// kinds, and takes the date as settled when the sums are equal. For 31/01 that is 406,67 due
// against 400 + 6,67 paid. For 15/02 nothing is due and 50 is paid, which is not equal and so
// gives Credito.
TEST_F(Instalments, TheStateOfEachDueDateFollowsWhatIsDueAndWhatIsSettled)
{
    archivio.termine(QStringLiteral("Tre rate"), 3, TerminePagamento::IvaSuTutteLeRate(), 0, 0, 1, 0);
    // Settlements recorded against the document before it is saved again: the first instalment in
    // full in two parts, a due date that the new instalments do not have.
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "31/01/2025", 12, giorno("31/01/2025"), {{"ImportoSaldo", 400.0}});
    // A row without a kind still counts in the sum and still receives the state.
    archivio.pagamento(vm::db::Value(), fattura, "31/01/2025", 12, giorno("31/01/2025"), {{"ImportoSaldo", 6.67}});
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "31/01/2025", 12, giorno("15/02/2025"), {{"ImportoSaldo", 50.0}});
    ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Tre rate"))));
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("Scadenze|31/01/2025|NULL|40000|Saldato"),
                                   QStringLiteral("NULL|31/01/2025|NULL|667|Saldato"),
                                   QStringLiteral("Scadenze|15/02/2025|NULL|5000|Credito"),
                                   QStringLiteral("DocumentoNew|31/01/2025|40667|0|Saldato"),
                                   QStringLiteral("DocumentoNew|28/02/2025|40667|0|Credito"),
                                   QStringLiteral("DocumentoNew|31/03/2025|40666|0|Credito")}));
}

// Sums are made for each exact due time, but the state goes to the rows of the whole day, so with
// two times on one day the later one decides. In the case where the evening is not settled,
// midnight has 406,67 due and paid, 18:00 has 0 due and 10 paid, and all three rows of that day
// end in Credito.
TEST_F(Instalments, EachDueDaysRowsEndInTheStateOfItsLastDueDateWrittenExactlyWhateverTheyHeld)
{
    using Valori = std::vector<std::pair<const char *, vm::db::Value>>;
    // A payment stored before the call; valori lists the columns to overwrite once the row is
    // there.
    struct Saldo {
        const char *tipo; // nullptr: a row without a kind
        vm::db::Value scadenza;
        Valori valori;
    };
    const vm::DateTime gennaio = giorno("31/01/2025");
    // The same day at 18:00. Both times print as 31/01/2025 in the expected rows, yet they are
    // summed apart.
    const vm::DateTime sera = vm::DateTime::fromDays(gennaio.dayNumber(), 18 * 3600);
    // Stored states are rewritten in the exact spelling: "CREDITO " with its trailing blank
    // becomes Credito. A due date held as a text is summed on its own, here 0 due and 0 paid,
    // which settles the instalment of that day while the text row keeps its Credito.
    const struct {
        const char *caso;
        std::vector<Saldo> saldi; // stored before the instalments are generated
        QStringList attese;       // every row's kind, due date and state after
    } casi[] = {
        {"one instalment paid in full in two parts, one in part though stored as paid",
         {{"Scadenze", gennaio, {{"ImportoSaldo", 400.0}, {"Saldato", "Credito"}}},
          {nullptr, gennaio, {{"ImportoSaldo", 6.67}}},
          {"Scadenze", giorno("28/02/2025"), {{"ImportoSaldo", 100.0}, {"Saldato", "Saldato"}}}},
         {"Scadenze|31/01/2025|Saldato", "NULL|31/01/2025|Saldato", "Scadenze|28/02/2025|Credito", "DocumentoNew|31/01/2025|Saldato",
          "DocumentoNew|28/02/2025|Credito", "DocumentoNew|31/03/2025|Credito"}},
        {"nothing paid, every row already in its state",
         {{"Scadenze", giorno("28/02/2025"), {{"ImportoSaldo", 50.0}, {"Saldato", "Credito"}}}},
         {"Scadenze|28/02/2025|Credito", "DocumentoNew|31/01/2025|Credito", "DocumentoNew|28/02/2025|Credito",
          "DocumentoNew|31/03/2025|Credito"}},
        {"states stored in other letters are written as the states are spelt",
         {{"Scadenze", gennaio, {{"ImportoSaldo", 406.67}, {"Saldato", "saldato"}}},
          {"Scadenze", giorno("28/02/2025"), {{"ImportoSaldo", 50.0}, {"Saldato", "CREDITO "}}}},
         {"Scadenze|31/01/2025|Saldato", "Scadenze|28/02/2025|Credito", "DocumentoNew|31/01/2025|Saldato",
          "DocumentoNew|28/02/2025|Credito", "DocumentoNew|31/03/2025|Credito"}},
        {"two due times on one day, the first paid, the last not: the day is not",
         {{"Scadenze", gennaio, {{"ImportoSaldo", 406.67}, {"Saldato", "Saldato"}}},
          {"Scadenze", sera, {{"ImportoSaldo", 10.0}, {"Saldato", "Saldato"}}}},
         {"Scadenze|31/01/2025|Credito", "Scadenze|31/01/2025|Credito", "DocumentoNew|31/01/2025|Credito",
          "DocumentoNew|28/02/2025|Credito", "DocumentoNew|31/03/2025|Credito"}},
        {"two due times on one day, the last settled: the whole day is",
         {{"Scadenze", gennaio, {{"ImportoSaldo", 100.0}}}, {"Scadenze", sera, {{"ImportoSaldo", 0.0}}}},
         {"Scadenze|31/01/2025|Saldato", "Scadenze|31/01/2025|Saldato", "DocumentoNew|31/01/2025|Saldato",
          "DocumentoNew|28/02/2025|Credito", "DocumentoNew|31/03/2025|Credito"}},
        {"a due date stored as a text settles the day it reads as, itself left as it was",
         {{"Scadenze", vm::db::Value(), {{"DataScadenzaRata", "31/01/2025"}, {"ImportoSaldo", 0.0}, {"Saldato", "Credito"}}}},
         {"Scadenze|31/01/2025|Credito", "DocumentoNew|31/01/2025|Saldato", "DocumentoNew|28/02/2025|Credito",
          "DocumentoNew|31/03/2025|Credito"}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti"));
        archivio.db.execute(QStringLiteral("DELETE FROM TabellaPagamenti"));
        archivio.termine(QStringLiteral("Tre rate"), 3, TerminePagamento::IvaSuTutteLeRate(), 0, 0, 1, 0);
        for (const Saldo &s : c.saldi) {
            // The row is stored with the document's key first and then changed through its Indice,
            // so a case can also put a text where a date belongs.
            const std::int64_t indice =
                archivio.pagamento(s.tipo ? vm::db::Value(s.tipo) : vm::db::Value(), fattura, "31/01/2025", 12, s.scadenza);
            // A placeholder can stand for a value but not for a column name, so the name is put
            // into the statement's text.
            for (const auto &[campo, valore] : s.valori)
                archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET %1 = ? WHERE Indice = ?").arg(QString::fromLatin1(campo)),
                                    {valore, indice});
        }
        ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Tre rate"))));
        QStringList attese;
        for (const QString &a : c.attese)
            attese << a;
        EXPECT_EQ(archivio.righe(QStringLiteral("TipoDiPagamento,DataScadenzaRata,Saldato")), attese);
    }
}

// As doubles, 0.1 + 0.2 is slightly more than 0.3, so a plain comparison would leave the
// instalment in credit. The sums have to be compared in whole cents, 10 + 20 against 30.
TEST_F(Instalments, SettlementsThatAddUpInCentsSettleTheInstalment)
{
    auto r = documento(QString());
    r.Totale = 0.3;
    r.Imponibile = 0.3;
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "31/01/2025", 12, giorno("31/01/2025"), {{"ImportoSaldo", 0.1}});
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "31/01/2025", 12, giorno("31/01/2025"), {{"ImportoSaldo", 0.2}});
    ASSERT_TRUE(generatore.GeneraRate(r));
    // Three rows: the two settlements and the one instalment that an empty term name gives.
    EXPECT_EQ(archivio.righe(QStringLiteral("Saldato")),
              (QStringList{QStringLiteral("Saldato"), QStringLiteral("Saldato"), QStringLiteral("Saldato")}));
}

// 0 due and 0 paid are equal, so the rows end as Saldato although the request says Credito. The
// term is stored without offsets, which puts both instalments on the base date.
TEST_F(Instalments, AnInstalmentOfNothingIsSettled)
{
    archivio.termine(QStringLiteral("Due rate"), 2, TerminePagamento::IvaSuTutteLeRate());
    auto r = documento(QStringLiteral("Due rate"));
    r.Totale = 0;
    r.Imponibile = 0;
    ASSERT_TRUE(generatore.GeneraRate(r));
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("DocumentoNew|31/01/2025|0|0|Saldato"),
                                   QStringLiteral("DocumentoNew|31/01/2025|0|0|Saldato")}))
        << "two instalments due on one day form one group";
}

// The refused call adds nothing and returns false, but it does not stop at the warning: the 610
// paid in between equals the 610 due on 28/02, and that instalment turns to Saldato.
TEST_F(Instalments, InstalmentsAlreadyThereAreReportedAndNoneIsAdded)
{
    archivio.termine(QStringLiteral("Due rate"), 2, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    ASSERT_TRUE(generatore.GeneraRate(documento(QStringLiteral("Due rate"))));
    archivio.pagamento(QStringLiteral("Scadenze"), fattura, "31/01/2025", 12, giorno("28/02/2025"), {{"ImportoSaldo", 610.0}});
    EXPECT_FALSE(generatore.GeneraRate(documento(QStringLiteral("Due rate"))));
    ASSERT_EQ(archivio.avvisi.texts(), QStringList{QStringLiteral("ERRORE: il pagamento che si stà registrando esiste già")});
    EXPECT_EQ(rate(), (QStringList{QStringLiteral("DocumentoNew|28/02/2025|61000|0|Saldato"),
                                   QStringLiteral("DocumentoNew|31/03/2025|61000|0|Credito"),
                                   QStringLiteral("Scadenze|28/02/2025|NULL|61000|Saldato")}))
        << "the state pass still runs";
    // The warning count goes from 1 to 2, so silent mode must not be used to hold this message
    // back.
    archivio.stato.fattura.ModalitaSilenziosa = true;
    EXPECT_FALSE(generatore.GeneraRate(documento(QStringLiteral("Due rate"))));
    EXPECT_EQ(archivio.avvisi.shown.size(), 2u) << "shown whatever the silent mode";
}

// The split keeps the sign: -1220 / 3 rounds to -406,67 twice and leaves -406,66. The rows carry
// the request's own kind and are marked FORNITORE, where the invoice in the first test gets
// CLIENTE.
TEST_F(Instalments, AManualDebtSplitsIntoASuppliersNegativeInstalments)
{
    archivio.termine(QStringLiteral("Tre rate"), 3, TerminePagamento::IvaSuTutteLeRate(), 1, 0, 1, 0);
    GeneratoreRate::Richiesta r;
    r.TipoDiPagamento = QStringLiteral("Manuale");
    r.TipoDoc = QStringLiteral("Fornitura");
    r.DataDoc = giorno("05/05/2025");
    r.NroDoc = 3;
    r.Totale = -1220;
    // Equal to the total, so there is no tax to spread.
    r.Imponibile = -1220;
    r.DataBase = r.DataDoc;
    r.Saldato = QStringLiteral("Credito");
    r.DescrizionePagamento = QStringLiteral("Tre rate");
    ASSERT_TRUE(generatore.GeneraRate(r));
    EXPECT_EQ(archivio.righe(QStringLiteral("TipoDiPagamento,ImportoFattura,TipoCliFor")),
              (QStringList{QStringLiteral("Manuale|-40667|FORNITORE"), QStringLiteral("Manuale|-40667|FORNITORE"),
                           QStringLiteral("Manuale|-40666|FORNITORE")}));
}

// Both texts have 60 characters and only the first 50 are stored; the excess does not make the
// call fail. No term has this name, hence the single row.
TEST_F(Instalments, LongNamesAreCutToTheirFields)
{
    auto r = documento(QString(60, u'P'));
    r.Agente = QString(60, u'A');
    ASSERT_TRUE(generatore.GeneraRate(r));
    EXPECT_EQ(archivio.righe(QStringLiteral("DescrizionePagamento,Agente")),
              QStringList{QString(50, u'P') + u'|' + QString(50, u'A')});
}

// The outer write holds the deletion, the generation and the failing statement as one unit.
// GeneraRate has to take part in it: if it committed by itself, its two rows would outlive the
// failed save.
TEST_F(Instalments, PartOfTheDocumentSaveTheyGoWhenTheSaveFails)
{
    archivio.termine(QStringLiteral("Due rate"), 2, TerminePagamento::IvaSuTutteLeRate());
    // The amount of 9, read back as 900, tells this old row from the new instalments of 610 each.
    archivio.pagamento(QStringLiteral("DocumentoNew"), fattura, "31/01/2025", 12, giorno("31/01/2025"), {{"ImportoFattura", 9.0}});
    PagamentiDocumento pagamenti(archivio.stato, archivio.errori);
    const bool salvato = archivio.errori.write(archivio.stato.programma.PercorsoArchivio, QStringLiteral("Documento non salvato."),
                                               [&](const vm::db::Database &db) {
                                                   // The old instalment has to go first, or GeneraRate
                                                   // would find one already there and add nothing.
                                                   pagamenti.CancellaPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura,
                                                                                        giorno("31/01/2025"), 12,
                                                                                        QStringLiteral("CANCELLA"));
                                                   generatore.GeneraRate(documento(QStringLiteral("Due rate")));
                                                   // The table does not exist, so the write fails after
                                                   // both earlier steps have done their work.
                                                   db.execute(QStringLiteral("INSERT INTO TabellaNonEsiste VALUES (1)"));
                                               });
    EXPECT_FALSE(salvato);
    EXPECT_EQ(rate(), QStringList{QStringLiteral("DocumentoNew|31/01/2025|900|NULL|NULL")}) << "nothing of the save stays";
    ASSERT_EQ(archivio.avvisi.shown.size(), 1u);
    EXPECT_TRUE(archivio.avvisi.shown[0].text.startsWith(QStringLiteral("Documento non salvato.")));
}

// GeneraRate can fill an Esito with what its state pass learnt, which spares the caller another
// reading. The archive's own answer after the call is the reference. One case shows why the state
// counts only after the pass: 28/02 has 100 + 406,67 due and 406,67 paid, so a document generated
// as settled goes back to credit.
TEST_F(Instalments, TheStatePassAnswersThePaidStateAndTheCommissionsAsTheArchiveDoesAfterIt)
{
    using Valori = std::vector<std::pair<const char *, vm::db::Value>>;
    struct Riga {
        vm::db::Value tipo;
        vm::db::Value scadenza;
        Valori valori;
    };
    const vm::DateTime gennaio = giorno("31/01/2025");
    const vm::DateTime sera = vm::DateTime::fromDays(gennaio.dayNumber(), 18 * 3600);
    const vm::db::Value scadenze(QStringLiteral("Scadenze"));
    const struct {
        const char *caso;
        std::vector<Riga> righe; // stored before the instalments are generated
        const char *saldato;     // the request's state
        const char *agente;
        // 1 when the instalments are all Saldato after the pass, whatever the request said:
        // payments of 406,67, 406,67 and 406,66 turn a Credito request into 1. The kind is matched
        // in any case, so a documentonew row still in credit makes it 0.
        int statoSaldato;        // the paid state as the archive answers it after
        // Falls to 0 once a row of another kind is there, such as Scadenze or a kind held as the
        // number 5. A row of kind Agente does not count as another kind.
        int soloRate;
        // False in the case of a due date held as a text: statoPagamenti is then left empty and
        // the caller has to ask the archive.
        bool dallaLettura;       // answered by the state pass itself
        // An agent in the request or on a stored Agente row makes this true. An empty agent does
        // not, nor does the agent on the lower-case instalment without a due date.
        bool provvigioni;        // a row may carry a commission
    } casi[] = {
        {"nothing else stored", {}, "Credito", "", 0, 1, true, false},
        {"generated settled", {}, "Saldato", "", 1, 1, true, false},
        {"the first due date settled by two rows, one without a kind",
         {{scadenze, gennaio, {{"ImportoSaldo", 400.0}}}, {vm::db::Value(), gennaio, {{"ImportoSaldo", 6.67}}}},
         "Credito", "", 0, 0, true, false},
        {"every due date settled: the state pass settles each",
         {{scadenze, gennaio, {{"ImportoSaldo", 406.67}}},
          {scadenze, giorno("28/02/2025"), {{"ImportoSaldo", 406.67}}},
          {scadenze, giorno("31/03/2025"), {{"ImportoSaldo", 406.66}}}},
         "Credito", "", 1, 0, true, false},
        {"generated settled, a due date paid in part: it goes back to credit",
         {{scadenze, giorno("28/02/2025"), {{"ImportoFattura", 100.0}, {"ImportoSaldo", 0.0}, {"Saldato", "Saldato"}}}},
         "Saldato", "", 0, 0, true, false},
        {"two due times on one day, the last settled: the whole day is",
         {{scadenze, gennaio, {{"ImportoSaldo", 100.0}, {"Saldato", "Credito"}}}, {scadenze, sera, {{"ImportoSaldo", 0.0}}}},
         "Credito", "", 0, 0, true, false},
        {"a commission paid: no other kind",
         {{QStringLiteral("Agente"), gennaio, {{"Agente", "Bianchi"}, {"ValoreSaldatoProvvigione", 5.0}}}},
         "Saldato", "", 1, 1, true, true},
        {"the instalments carry an agent", {}, "Credito", "Bianchi", 0, 1, true, true},
        {"an instalment in other letters without a due date, with an agent, still in credit",
         {{QStringLiteral("documentonew"), vm::db::Value(), {{"Agente", "Bianchi"}, {"Saldato", "Credito"}}}},
         "Saldato", "", 0, 1, true, false},
        {"an instalment without a due date and an empty agent",
         {{QStringLiteral("DocumentoNew"), vm::db::Value(), {{"Agente", ""}, {"Saldato", "Saldato"}}}},
         "Saldato", "", 1, 1, true, false},
        {"a kind written as a number", {{vm::db::Value(5), gennaio, {}}}, "Credito", "", 0, 0, true, false},
        {"a due date stored as a text: the archive asked after",
         {{scadenze, vm::db::Value(), {{"DataScadenzaRata", "31/01/2025"}, {"ImportoSaldo", 0.0}}}},
         "Credito", "", 0, 0, false, false},
    };
    PagamentiDocumento pagamenti(archivio.stato, archivio.errori);
    ProvvigioniAgente provvigioni(archivio.stato, archivio.errori);
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        archivio.db.execute(QStringLiteral("DELETE FROM Pagamenti"));
        archivio.db.execute(QStringLiteral("DELETE FROM TabellaPagamenti"));
        archivio.termine(QStringLiteral("Tre rate"), 3, TerminePagamento::IvaSuTutteLeRate(), 0, 0, 1, 0);
        for (const Riga &r : c.righe) {
            const std::int64_t indice = archivio.pagamento(r.tipo, fattura, "31/01/2025", 12, r.scadenza);
            for (const auto &[campo, valore] : r.valori)
                archivio.db.execute(QStringLiteral("UPDATE Pagamenti SET %1 = ? WHERE Indice = ?").arg(QString::fromLatin1(campo)),
                                    {valore, indice});
        }
        auto richiesta = documento(QStringLiteral("Tre rate"), QString::fromLatin1(c.saldato));
        richiesta.Agente = QString::fromLatin1(c.agente);
        // With this set the call returns true even in the cases that have stored an instalment of
        // the kind beforehand.
        richiesta.RateDelTipoCancellate = true; // as the document save asks, right after deleting them
        GeneratoreRate::Esito esito;
        ASSERT_TRUE(generatore.GeneraRate(richiesta, &esito));
        // Read after the call, because the state pass may have changed Saldato on the very rows
        // this looks at.
        const PagamentiDocumento::StatoPagamenti letto =
            pagamenti.StatoEPagamentiDocumento(QStringLiteral("DocumentoNew"), fattura, giorno("31/01/2025"), 12);
        EXPECT_EQ(std::pair(letto.saldato, letto.soloRate), std::pair(c.statoSaldato, c.soloRate));
        ASSERT_EQ(esito.statoPagamenti.has_value(), c.dallaLettura);
        if (esito.statoPagamenti) {
            EXPECT_EQ(std::pair(esito.statoPagamenti->saldato, esito.statoPagamenti->soloRate), std::pair(letto.saldato, letto.soloRate));
        }
        EXPECT_EQ(esito.provvigioni, c.provvigioni);
        // False tells the caller that the commission update can be skipped. That is tested by
        // running the update anyway and finding the rows unchanged; true only says that a row may
        // need it, so nothing is checked then.
        if (!esito.provvigioni) {
            const QString campi = QStringLiteral("Indice,TipoDiPagamento,Agente,StatoProvvigione");
            const QStringList prima = archivio.righe(campi);
            ASSERT_TRUE(provvigioni.AggiornaProvvigioniAgente(fattura, giorno("31/01/2025"), 12));
            EXPECT_EQ(archivio.righe(campi), prima) << "the commission states had something to update";
        }
    }
    EXPECT_TRUE(archivio.avvisi.shown.empty());
}

} // namespace
