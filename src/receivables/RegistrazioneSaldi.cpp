/*
 * Registers the settlements marked on the receivables list, in one write on the archive. It works
 * in two passes: first each marked instalment is compared with the list's reading, and a single
 * difference stops the whole registration; then each mark is measured against the residual open in
 * the archive and registered, reduced or skipped with a warning. A caller has to look at three
 * things in the result: whether the write succeeded, which instalments had changed, and which
 * warnings were collected. The remaining functions turn those lists into the operator's messages.
 */
#include "receivables/RegistrazioneSaldi.h"

#include "receivables/MarcatureScadenze.h"

#include "documents/Arrotondamenti.h"
#include "documents/SaldoRata.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/RecordDichiarato.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <cstdlib>

namespace vm::receivables {

namespace {

using R = vm::documents::RighePagamenti;
using vm::documents::ChiaveDocumento;
using vm::documents::InCentesimi;

// What the instalment's open rows are still due, in cents.
std::int64_t residuoAperto(const vm::db::Database &db, const ChiaveRata &rata)
{
    const vm::db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT SUM(ImportoFattura), SUM(ImportoSaldo) FROM Pagamenti WHERE Saldato = ? AND ") + rata.condizione(),
        ChiaveDocumento::unisci({R::Credito()}, rata.parametri()));
    // Each sum is brought to cents before subtracting, so the result is exact: 100.00 due and
    // 30.00 settled leave 7000.
    return InCentesimi(rs.value(0).toDouble()) - InCentesimi(rs.value(1).toDouble());
}

QString importo(std::int64_t centesimi)
{
    return shared::FormattaValuta(double(centesimi) / 100);
}

// Whether the row `chiave` of a reading of Pagamenti is one of the instalment's, as its condition
// picks them: the type as the archive compares texts, the days by the day.
bool dellaRata(const shared::RigheCaricate &lette, std::int64_t chiave, const ChiaveRata &rata)
{
    const auto giorno = [](const vm::db::Value &v) { return v.toDate().dateOnly(); };
    if (!shared::TabellaRecord::stessoValore(lette.valore(chiave, QStringLiteral("TipoDoc")), rata.documento.TipoDoc))
        return false;
    const vm::db::Value data = lette.valore(chiave, QStringLiteral("DataDoc"));
    // A row without a document date belongs to no instalment.
    if (data.isNull() || giorno(data) != rata.documento.DataDoc.dateOnly()
        || lette.valore(chiave, QStringLiteral("NroDoc")).toLong() != rata.documento.NroDoc)
        return false;
    const vm::db::Value scadenza = lette.valore(chiave, QStringLiteral("DataScadenzaRata"));
    // An instalment without a due date takes only the rows that have none either; it is not a
    // wildcard for every due date.
    return rata.scadenza ? !scadenza.isNull() && giorno(scadenza) == rata.scadenza->dateOnly() : scadenza.isNull();
}

// Whether the instalment's rows that the list was made of stand now as listed (`ora`, the list's
// selection read again): none of them changed or gone (settled elsewhere, it leaves an open list),
// and no other row of the instalment come.
bool rataComeElencata(const shared::RigheCaricate &elencate, const shared::RigheCaricate &ora, const QList<std::int64_t> &aggiunte,
                      const ChiaveRata &rata)
{
    // Without a reading there is nothing to compare with, and the mark is refused.
    if (!elencate.letta())
        return false;
    bool letta = false;
    for (const std::int64_t k : elencate.chiavi()) {
        if (!dellaRata(elencate, k, rata))
            continue;
        letta = true;
        if (elencate.stato(ora, k) != shared::RigheCaricate::Stato::Invariata)
            return false;
    }
    // Listed rows may be unchanged while a row has been added to the instalment, such as a partial
    // payment entered elsewhere. That too alters what is due, so it counts as a change.
    for (const std::int64_t k : aggiunte)
        if (dellaRata(ora, k, rata))
            return false;
    // A mark on an instalment the list did not read is no mark on what the operator saw.
    return letta;
}

} // namespace

RegistrazioneSaldi::RegistrazioneSaldi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

RegistrazioneSaldi::Esito RegistrazioneSaldi::Registra(const std::vector<Saldo> &saldi, const vm::DateTime &dataSaldo,
                                                       const shared::RigheCaricate &elencate)
{
    Esito esito;
    esito.scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("I pagamenti non sono stati registrati."), [&](const vm::db::Database &db) {
            esito.avvisi.clear();
            esito.cambiate.clear();
            // Every marked instalment as the list showed it, or nothing registered.
            const shared::RigheCaricate ora = elencate.letta() ? elencate.rileggi(db) : shared::RigheCaricate();
            const QList<std::int64_t> aggiunte = elencate.letta() ? elencate.aggiunte(ora) : QList<std::int64_t>();
            // The check covers all the marks before the first is registered, because registering
            // writes to the same table and would no longer match the list's reading. It also
            // gathers every changed instalment, so that the operator sees them together.
            for (const Saldo &s : saldi)
                if (!rataComeElencata(elencate, ora, aggiunte, s.rata))
                    esito.cambiate << shared::AltraPostazione::Conflitto{{QStringLiteral("la rata di ") + s.rata.descrizione()},
                                                                         shared::AltraPostazione::Stato::Modificata};
            // Nothing has been written at this point, yet the write counts as successful: the
            // caller recognises the refusal by the changed instalments, not by the flag.
            if (!esito.cambiate.isEmpty())
                return;
            for (const Saldo &s : saldi) {
                // Read at each turn, so that what an earlier mark has written to the same
                // instalment is taken into account.
                const std::int64_t aperto = residuoAperto(db, s.rata);
                std::int64_t centesimi = InCentesimi(s.Importo);
                // An amount must have the sign of the residual: a mark of -20.00 against 50.00
                // open is skipped with a warning, while the other marks go on.
                if (aperto == 0 || (aperto > 0) != (centesimi > 0)) {
                    esito.avvisi << s.rata.descrizione() + QStringLiteral(": ")
                                        + (aperto == 0 ? QStringLiteral("già saldata, non registrato")
                                                       : QStringLiteral("il residuo è ora ") + importo(aperto)
                                                             + QStringLiteral(", non registrato"));
                    continue;
                }
                double valore = s.Importo;
                // Absolute values let one test serve credits and debits. With 4000 cents open and
                // 6000 marked, 40.00 is registered; with -4000 and -6000, -40.00.
                if (std::abs(centesimi) > std::abs(aperto)) {
                    esito.avvisi << s.rata.descrizione() + QStringLiteral(": il residuo è ora ") + importo(aperto)
                                        + QStringLiteral(", registrato il residuo");
                    centesimi = aperto;
                    valore = double(aperto) / 100;
                }
                // Whether the instalment closes depends on the residual found now, not on the
                // mark: 50.00 marked as total against 80.00 open becomes a partial payment, with a
                // warning.
                const bool totale = centesimi == aperto;
                if (s.Totale && !totale)
                    esito.avvisi << s.rata.descrizione() + QStringLiteral(": il residuo è ora ") + importo(aperto)
                                        + QStringLiteral(", registrato come pagamento parziale");
                vm::documents::SaldoRata saldo;
                saldo.documento = s.rata.documento;
                saldo.scadenza = s.rata.scadenza;
                saldo.importo = valore;
                saldo.totale = totale;
                saldo.dataSaldo = dataSaldo;
                // A mark made as partial that turns out to cover the residual takes the note of a
                // total settlement instead of its own.
                saldo.descrizione = totale && !s.Totale ? MarcatureScadenze::NotaSaldo() : s.Descrizione;
                saldo.codCliente = s.CodCliente;
                saldo.desCliente = s.DesCliente;
                saldo.tipoCliFor = s.TipoCliFor;
                saldo.registra(db);
            }
        });
    // After a failed write the warnings would speak of settlements that were not stored, so both
    // lists are emptied.
    if (!esito.scritto) {
        esito.avvisi.clear();
        esito.cambiate.clear();
    }
    return esito;
}

QString RegistrazioneSaldi::MessaggioCambiate(const QList<shared::AltraPostazione::Conflitto> &cambiate)
{
    if (cambiate.size() == 1)
        return shared::AltraPostazione::rifiutoPrimaDi(cambiate.front(), Azione());
    QStringList rate;
    // Strips the words that Registra puts before each instalment's description, since the sentence
    // below already speaks of instalments. The two texts must stay the same, or the names are cut
    // in the wrong place.
    for (const shared::AltraPostazione::Conflitto &c : cambiate)
        rate << c.record.nome.mid(QStringLiteral("la rata di ").size());
    return QStringLiteral("Attenzione, le rate seguenti sono state modificate da un'altra postazione dopo la loro apertura:"
                          " ricaricarle prima di registrare i pagamenti.")
           + u'\n' + rate.join(u'\n');
}

shared::AltraPostazione::Record RegistrazioneSaldi::Cambiate(const QList<shared::AltraPostazione::Conflitto> &cambiate)
{
    // One changed instalment is named by its own record; otherwise a generic plural stands for
    // them.
    return cambiate.size() == 1 ? cambiate.front().record : shared::AltraPostazione::Record{QStringLiteral("le rate")};
}

QString RegistrazioneSaldi::Messaggio(const QStringList &avvisi)
{
    return QStringLiteral("Alcuni pagamenti non sono stati registrati come indicato:") + u'\n' + avvisi.join(u'\n');
}

} // namespace vm::receivables
