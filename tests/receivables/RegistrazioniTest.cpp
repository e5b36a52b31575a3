/*
 * Checks what registering payments, deleting them and entering amounts by hand leave in the
 * Pagamenti table. An instalment is a row with an invoiced amount; a payment on it is a further
 * row with the same document and due date, and all of them turn to "Saldato" once the residue is
 * covered. Marks are registered together with the list they were made on, so an instalment changed
 * since that reading stops the whole run. The tests write through `archivio`, call the class
 * concerned and compare the rows read back as text, with amounts in whole cents.
 */
#include "receivables/ElencoScadenze.h"
#include "receivables/MovimentiRegistrati.h"
#include "receivables/MovimentoManuale.h"
#include "receivables/RegistrazioneSaldi.h"

#include "ScadenzeTestArchive.h"

#include "core/FixedClock.h"

#include <gtest/gtest.h>

namespace vm::receivables::test {

namespace {

using vm::documents::test::fattura;

// Helpers that stand in for the form: they build marks, read the open list and register, making a
// new registering object for each call, so nothing passes from one call to the next except through
// the archive.
class Registrazioni : public ::testing::Test
{
protected:
    // A marked row of the list: the instalment of Fattura 5 of 10/03/2025 due on `scadenza`.
    static RegistrazioneSaldi::Saldo segnato(const char *scadenza, double importo, bool totale,
                                             const QString &nota = QStringLiteral("Acconto"))
    {
        RegistrazioneSaldi::Saldo s;
        // The document is fixed, so the due date alone decides which instalment a mark is for. A
        // test has to write its instalments under Fattura 5 of 10/03/2025 for the marks to find
        // them.
        s.rata.documento = {fattura, giorno("10/03/2025"), 5};
        s.rata.scadenza = giorno(scadenza);
        s.DesCliente = QStringLiteral("ROSSI MARIO");
        // A full payment is described as "Saldo" and a partial one by its note, which lets a test
        // tell the two apart in the rows.
        s.Descrizione = totale ? QStringLiteral("Saldo") : nota;
        s.Importo = importo;
        s.Totale = totale;
        s.CodCliente = QStringLiteral("7");
        s.TipoCliFor = QStringLiteral("CLIENTE");
        return s;
    }
    // The open rows as the settlement mode lists them now.
    vm::shared::RigheCaricate elenco() const
    {
        // Open rows alone: an instalment already settled is not in this list.
        FiltroScadenze f;
        f.SoloDaSaldare = true;
        return ElencoScadenze::leggiConPagamenti(archivio.db, f).pagamenti;
    }
    // Marks made on `elencate`, or on the list read just now.
    RegistrazioneSaldi::Esito registra(std::vector<RegistrazioneSaldi::Saldo> saldi, const vm::shared::RigheCaricate &elencate,
                                       const char *data = "20/03/2025")
    {
        return RegistrazioneSaldi(archivio.stato, archivio.errori).Registra(saldi, giorno(data), elencate);
    }
    // Reads the list immediately before registering, so nothing can count as changed elsewhere.
    // Tests about stale lists use the other overload and pass their own.
    RegistrazioneSaldi::Esito registra(std::vector<RegistrazioneSaldi::Saldo> saldi, const char *data = "20/03/2025")
    {
        return registra(saldi, elenco(), data);
    }
    // Kind, due date, invoiced, settled and state of every row.
    QStringList stati() const { return archivio.righe(QStringLiteral("TipoDiPagamento, DataScadenzaRata, ImportoFattura, ImportoSaldo, Saldato")); }

    // The reference (type "Nessuno", 15/03/2025, number 1) is the same in every call, so a second
    // entry replaces the first unless the test changes NroDoc.
    MovimentoManuale::Voci manuale(const QString &tipo, double importo, const QString &cliente = QStringLiteral("BIANCHI")) const
    {
        MovimentoManuale::Voci v;
        v.Tipo = tipo;
        v.TipoDoc = QStringLiteral("Nessuno");
        v.DataDoc = giorno("15/03/2025");
        v.NroDoc = 1;
        v.CodCliente = QStringLiteral("3");
        v.DesCliente = cliente;
        v.Importo = importo;
        v.Scadenza = giorno("15/03/2025");
        v.Nota = QStringLiteral("Prestito");
        return v;
    }
    MovimentoManuale::Esito registraManuale(const MovimentoManuale::Voci &v)
    {
        return MovimentoManuale(archivio.stato, archivio.errori, archivio.avvisi).Registra(v);
    }

    // Declared before `archivio`, so the fixed time is in place before the archive is built and
    // lasts until after it is gone.
    vm::core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 3, 15, 10, 30)};
    ScadenzeTestArchive archivio;
};

TEST_F(Registrazioni, PartialPaymentsThenTheRestSettleTheInstalmentAlone)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    archivio.rata(fattura, "10/03/2025", 5, "10/05/2025", 100.0);
    // 30,00 and then 20,00 leave 50,00 of the 100,00 open, so all rows are still "Credito". Each
    // payment adds a row of its own, and the instalment's row keeps its amount.
    ASSERT_TRUE(registra({segnato("10/04/2025", 30.0, false)}).scritto);
    ASSERT_TRUE(registra({segnato("10/04/2025", 20.0, false)}).scritto);
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|10000|0|Credito", "DocumentoNew|10/05/2025|10000|0|Credito",
                                    "Scadenze|10/04/2025|0|3000|Credito", "Scadenze|10/04/2025|0|2000|Credito"}));
    // The remaining 50,00 brings the residue to 0: the instalment and its three payments turn to
    // "Saldato", the earlier two included. The rows due 10/05/2025 do not move, so the state
    // follows document and due date together.
    const RegistrazioneSaldi::Esito esito = registra({segnato("10/04/2025", 50.0, true)}, "25/03/2025");
    EXPECT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.avvisi.isEmpty());
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|10000|0|Saldato", "DocumentoNew|10/05/2025|10000|0|Credito",
                                    "Scadenze|10/04/2025|0|3000|Saldato", "Scadenze|10/04/2025|0|2000|Saldato",
                                    "Scadenze|10/04/2025|0|5000|Saldato"}))
        << "the document's other instalment stays open";
    // The last payment written carries the date passed to Registra(), 25/03/2025, and not the
    // clock's day.
    EXPECT_EQ(archivio.righe(QStringLiteral("DataSaldo, DescrizionePagamento, CodCliente, TipoCliFor, DesCliente"),
                             QStringLiteral("TipoDiPagamento = 'Scadenze'"))
                  .last(),
              QStringLiteral("25/03/2025|Saldo|7|CLIENTE|ROSSI MARIO"));
}

TEST_F(Registrazioni, ANegativeResidualIsSettledNegative)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", -80.0);
    // The payment keeps the minus of the residue: -80,00 less -80,00 is 0, so both rows are
    // settled.
    ASSERT_TRUE(registra({segnato("10/04/2025", -80.0, true)}).scritto);
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|-8000|0|Saldato", "Scadenze|10/04/2025|0|-8000|Saldato"}));
}

// The list the marks were made on is older than what another workstation registered meanwhile:
// nothing is registered while any marked instalment changed since, and each changed one is named;
// marked again on the list read again, the rest is registered.
TEST_F(Registrazioni, MarksMadeOnAStaleListRegisterNothingUntilListedAgain)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    archivio.rata(fattura, "10/03/2025", 5, "10/05/2025", 100.0);
    archivio.rata(fattura, "10/03/2025", 5, "10/06/2025", 100.0);
    // Read before the other workstation writes: this is the list that goes stale.
    const vm::shared::RigheCaricate vecchia = elenco();
    // The other workstation, on its own list: the first settled in full, 70,00 of the second paid.
    vm::shared::StatoGlobale altroStato;
    // The second state has the same archive path and its own error handler, so it acts as another
    // workstation on the same data.
    altroStato.programma.PercorsoArchivio = archivio.stato.programma.PercorsoArchivio;
    vm::documents::test::Avvisi altriAvvisi;
    vm::shared::GestoreErrori altroErrori{altroStato, altriAvvisi};
    ASSERT_TRUE(RegistrazioneSaldi(altroStato, altroErrori)
                    .Registra({segnato("10/04/2025", 100.0, true), segnato("10/05/2025", 70.0, false)}, giorno("18/03/2025"), elenco())
                    .scritto);
    // What the other workstation left, and what the table must still hold after each refused run.
    const QStringList altrove = stati();

    // This one, from its list: the first in full, 50,00 of the second, the third (unchanged) in full.
    RegistrazioneSaldi::Esito esito = registra(
        {segnato("10/04/2025", 100.0, true), segnato("10/05/2025", 50.0, false), segnato("10/06/2025", 100.0, true)}, vecchia);
    // `scritto` is true although no row was added, so it does not say that the payments went in: a
    // caller has to look at `cambiate` too.
    ASSERT_TRUE(esito.scritto);
    EXPECT_EQ(stati(), altrove) << "nothing registered, the unchanged instalment neither";
    ASSERT_EQ(esito.cambiate.size(), 2);
    // With several instalments the message uses the plural and names one on each line; the third,
    // which had not changed, is not named.
    EXPECT_EQ(RegistrazioneSaldi::MessaggioCambiate(esito.cambiate),
              QStringLiteral("Attenzione, le rate seguenti sono state modificate da un'altra postazione dopo la loro apertura:"
                             " ricaricarle prima di registrare i pagamenti.\n"
                             "Fattura 5 del 10/03/2025, scadenza 10/04/2025\nFattura 5 del 10/03/2025, scadenza 10/05/2025"));
    EXPECT_EQ(vm::shared::AltraPostazione::ricarica(RegistrazioneSaldi::Cambiate(esito.cambiate)),
              QStringLiteral("Ricaricare le rate dall'archivio? Le modifiche non registrate andranno perse."));
    EXPECT_TRUE(esito.avvisi.isEmpty());

    // The settled one alone: refused as well, never paid twice.
    esito = registra({segnato("10/04/2025", 100.0, true)}, vecchia);
    // The old list still shows 100,00 open. Registered from it, the instalment would get a second
    // payment in full.
    EXPECT_EQ(stati(), altrove);
    ASSERT_EQ(esito.cambiate.size(), 1);
    // A single instalment gets its own wording, in the singular and on one line.
    EXPECT_EQ(RegistrazioneSaldi::MessaggioCambiate(esito.cambiate),
              QStringLiteral("Attenzione, la rata di Fattura 5 del 10/03/2025, scadenza 10/04/2025 è stata modificata da un'altra"
                             " postazione dopo la sua apertura: ricaricarla prima di registrare il pagamento."));

    // Listed again: what is open now, 30,00 of the second, is registered as marked.
    esito = registra({segnato("10/05/2025", 30.0, true), segnato("10/06/2025", 100.0, true)});
    ASSERT_TRUE(esito.scritto);
    EXPECT_TRUE(esito.cambiate.isEmpty());
    EXPECT_TRUE(esito.avvisi.isEmpty());
    // The 70,00 paid elsewhere was a partial payment and is now "Saldato" as well, since 70,00 and
    // 30,00 cover the instalment; it keeps its own description and date.
    EXPECT_EQ(archivio.righe(QStringLiteral("DataScadenzaRata, ImportoSaldo, Saldato, DescrizionePagamento, DataSaldo"),
                             QStringLiteral("TipoDiPagamento = 'Scadenze'")),
              (QStringList{"10/04/2025|10000|Saldato|Saldo|18/03/2025", "10/05/2025|7000|Saldato|Acconto|18/03/2025",
                           "10/05/2025|3000|Saldato|Saldo|20/03/2025", "10/06/2025|10000|Saldato|Saldo|20/03/2025"}));
}

// A mark on no list at all registers nothing.
TEST_F(Registrazioni, MarksWithoutTheirListRegisterNothing)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    const QStringList prima = stati();
    const RegistrazioneSaldi::Esito esito = registra({segnato("10/04/2025", 100.0, true)}, vm::shared::RigheCaricate());
    // An instalment that is not in the list passed counts as changed, so an empty list refuses the
    // mark instead of letting it through unchecked.
    EXPECT_EQ(esito.cambiate.size(), 1);
    EXPECT_EQ(stati(), prima);
}

// A settlement marked in full on an instalment whose residual grew meanwhile (a payment deleted
// elsewhere) is registered as the partial payment it now is.
TEST_F(Registrazioni, ATotalMarkBelowTheResidualNowOpenIsRegisteredAsPartial)
{
    archivio.rata(fattura, "10/03/2025", 5, "10/04/2025", 100.0);
    // The mark says "in full" but 60,00 does not cover the 100,00 open, so the amounts decide: the
    // payment is written, both rows stay "Credito", and a notice gives the residue found, 100,00.
    const RegistrazioneSaldi::Esito esito = registra({segnato("10/04/2025", 60.0, true)});
    ASSERT_TRUE(esito.scritto);
    EXPECT_EQ(stati(), (QStringList{"DocumentoNew|10/04/2025|10000|0|Credito", "Scadenze|10/04/2025|0|6000|Credito"}));
    ASSERT_EQ(esito.avvisi.size(), 1);
    EXPECT_TRUE(esito.avvisi[0].contains(QStringLiteral("il residuo è ora 100,00, registrato come pagamento parziale")));
}

TEST_F(Registrazioni, DeletingASettledRowOpensItsInstalmentAgain)
{
    // The apostrophe is there on purpose for the test: a type put unescaped into the text of a
    // statement would break it.
    const QString tipo = QStringLiteral("Fattura d'acconto");
    // Three cases side by side: an instalment settled by 60,00 and 40,00, another settled
    // instalment of the same document that has to stay so, and document 6 with an open payment of
    // 10,00.
    archivio.rata(tipo, "10/03/2025", 5, "10/04/2025", 100.0, QStringLiteral("ROSSI MARIO"), {{"Saldato", QStringLiteral("Saldato")}});
    const std::int64_t primo = archivio.saldo(tipo, "10/03/2025", 5, "10/04/2025", 60.0, QStringLiteral("Saldato"));
    const std::int64_t secondo = archivio.saldo(tipo, "10/03/2025", 5, "10/04/2025", 40.0, QStringLiteral("Saldato"));
    archivio.rata(tipo, "10/03/2025", 5, "10/05/2025", 100.0, QStringLiteral("ROSSI MARIO"), {{"Saldato", QStringLiteral("Saldato")}});
    const std::int64_t parziale = archivio.rata(tipo, "10/03/2025", 6, "10/04/2025", 100.0);
    const std::int64_t acconto = archivio.saldo(tipo, "10/03/2025", 6, "10/04/2025", 10.0);

    MovimentiRegistrati movimenti(archivio.stato, archivio.errori);
    // Read once, before any deletion, and used for both runs, so the second run works from a list
    // older than the first one's effect.
    const vm::shared::RigheCaricate elencate = vm::shared::RigheCaricate::leggi(archivio.db, {QStringLiteral("Pagamenti"), QString(), {}});
    ASSERT_TRUE(movimenti.Cancella({acconto}, elencate).eseguita);
    EXPECT_EQ(archivio.righe(QStringLiteral("Saldato"), QStringLiteral("NroDoc = 6")), QStringList{"Credito"})
        << "an open settlement deleted changes nothing else";
    // Both settlements of one settled instalment in one run, and a row gone meanwhile.
    const MovimentiRegistrati::Cancellazione esito = movimenti.Cancella({primo, 999999, secondo}, elencate);
    ASSERT_TRUE(esito.eseguita);
    EXPECT_TRUE(esito.lasciate.isEmpty()) << "the instalment reopened by the first delete is no change made elsewhere";
    EXPECT_EQ(archivio.righe(QStringLiteral("TipoDiPagamento, DataScadenzaRata, Saldato"), QStringLiteral("NroDoc = 5")),
              (QStringList{"DocumentoNew|10/04/2025|Credito", "DocumentoNew|10/05/2025|Saldato"}))
        << "the instalment open again, the other one as it was";
    // Document 6 keeps its instalment alone: the payment deleted in the first run is the one that
    // went.
    EXPECT_EQ(archivio.righe(QStringLiteral("Indice"), QStringLiteral("NroDoc = 6")), QStringList{QString::number(parziale)});
}

TEST_F(Registrazioni, AManualCreditOrDebitIsOneSignedRow)
{
    // The row is read back whole. A credit is stored positive with "CLIENTE", and the date given
    // as due fills both DataSaldo and DataScadenzaRata.
    ASSERT_EQ(registraManuale(manuale(QStringLiteral("CREDITO"), 1234.5)), MovimentoManuale::Esito::Registrato);
    const QString campi = QStringLiteral("TipoDiPagamento, TipoDoc, DataDoc, NroDoc, CodCliente, DesCliente, ImportoFattura, "
                                         "DataSaldo, DataScadenzaRata, DescrizionePagamento, ImportoSaldo, Saldato, TipoCliFor");
    EXPECT_EQ(archivio.righe(campi), QStringList{"Manuale|Nessuno|15/03/2025|1|3|BIANCHI|123450|15/03/2025|15/03/2025|Prestito|0|"
                                                 "Credito|CLIENTE"});
    MovimentoManuale::Voci debito = manuale(QStringLiteral("DEBITO"), 1234.5);
    // Another number makes another reference; with number 1 the debit would take the credit's
    // place.
    debito.NroDoc = 2;
    ASSERT_EQ(registraManuale(debito), MovimentoManuale::Esito::Registrato);
    // The amount was given as 1234.5 without a minus: the type "DEBITO" turns it to -123450 and
    // the party to "FORNITORE".
    EXPECT_EQ(archivio.righe(QStringLiteral("ImportoFattura, TipoCliFor"), QStringLiteral("NroDoc = 2")),
              QStringList{"-123450|FORNITORE"});
}

// A reference holds one manual entry, whoever its customer.
TEST_F(Registrazioni, AManualEntryReplacesTheReferencesEarlierOne)
{
    ASSERT_EQ(registraManuale(manuale(QStringLiteral("CREDITO"), 10.0, QStringLiteral("BIANCHI"))), MovimentoManuale::Esito::Registrato);
    ASSERT_EQ(registraManuale(manuale(QStringLiteral("CREDITO"), 20.0, QStringLiteral("VERDI"))), MovimentoManuale::Esito::Registrato);
    // Same reference, other customer: BIANCHI's 10,00 is gone and VERDI's 20,00 is the one row
    // left.
    EXPECT_EQ(archivio.righe(QStringLiteral("DesCliente, ImportoFattura")), QStringList{"VERDI|2000"});
}

TEST_F(Registrazioni, ATermSplitsTheAmountAndATermWithoutInstalmentsReplacesNothing)
{
    archivio.termine(QStringLiteral("30-60-90"), 3, QStringLiteral("Iva su tutte le rate"), 1, 0, 1);
    archivio.termine(QStringLiteral("Nessuna rata"), 0, QStringLiteral("Iva su tutte le rate"));
    MovimentoManuale::Voci v = manuale(QStringLiteral("CREDITO"), 100.0);
    v.Pagamento = QStringLiteral("30-60-90");
    ASSERT_EQ(registraManuale(v), MovimentoManuale::Esito::Registrato);
    // 100,00 in three parts is 33,33 each with one cent left over, which goes to the last: 3333 +
    // 3333 + 3334 = 10000. The dates step by a month from the document's 15/03/2025, and the
    // term's name takes the place of the note as description.
    const QStringList rate{"Manuale|15/04/2025|3333|30-60-90|Credito", "Manuale|15/05/2025|3333|30-60-90|Credito",
                           "Manuale|15/06/2025|3334|30-60-90|Credito"};
    const QString campi = QStringLiteral("TipoDiPagamento, DataScadenzaRata, ImportoFattura, DescrizionePagamento, Saldato");
    EXPECT_EQ(archivio.righe(campi), rate);

    v.Pagamento = QStringLiteral("Nessuna rata");
    // Same reference as before, so a normal entry would replace the three rows. A term that yields
    // no instalments has nothing to put in their place, so the entry is refused before they are
    // deleted for good and the user is told.
    EXPECT_EQ(registraManuale(v), MovimentoManuale::Esito::SenzaRate);
    EXPECT_EQ(archivio.righe(campi), rate) << "the earlier entry kept";
    EXPECT_EQ(archivio.avvisi.texts().last(), MovimentoManuale::MessaggioSenzaRate());
}

} // namespace

} // namespace vm::receivables::test
