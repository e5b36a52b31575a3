#include "documents/GeneratoreRate.h"

#include "documents/Arrotondamenti.h"
#include "documents/RighePagamenti.h"
#include "documents/RipartizioneRate.h"
#include "documents/ScadenzaRata.h"
#include "documents/TerminiPagamento.h"

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <vector>

namespace vm::documents {

namespace {

using R = RighePagamenti;

} // namespace

GeneratoreRate::GeneratoreRate(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

QString GeneratoreRate::MessaggioPagamentoEsistente()
{
    return QStringLiteral("ERRORE: il pagamento che si stà registrando esiste già");
}

QString GeneratoreRate::TipoCliFor(const Richiesta &richiesta)
{
    if (richiesta.TipoDiPagamento == R::Manuale() && richiesta.Totale < 0)
        return R::Fornitore();
    return R::Cliente();
}

void GeneratoreRate::AggiornaStatoRata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                       std::int32_t nroDoc, const vm::DateTime &scadenza, const QString &stato)
{
    const ChiaveDocumento chiave{tipoDoc, dataDoc, nroDoc};
    db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE ") + ChiaveDocumento::condizione() + QStringLiteral(" AND ")
                   + ChiaveDocumento::condizioneScadenza(),
               ChiaveDocumento::unisci(ChiaveDocumento::unisci({stato}, chiave.parametri()),
                                       ChiaveDocumento::parametriScadenza(scadenza)));
}

void GeneratoreRate::aggiornaStati(const vm::db::Database &db, const Richiesta &richiesta)
{
    const ChiaveDocumento chiave{richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc};
    struct Gruppo {
        vm::DateTime scadenza;
        bool saldato;
    };
    std::vector<Gruppo> gruppi;
    const vm::db::RowBlock somme =
        db.readRows(QStringLiteral("SELECT DataScadenzaRata, SUM(ImportoFattura), SUM(ImportoSaldo) FROM Pagamenti WHERE ")
                        + ChiaveDocumento::condizione()
                        + QStringLiteral(" AND DataScadenzaRata IS NOT NULL GROUP BY DataScadenzaRata"),
                    chiave.parametri());
    for (std::size_t r = 0; r < somme.rows(); ++r) {
        const std::span<const vm::db::Value> somma = somme.row(r);
        // Compared in cents: sums of binary fractions that are equal as money may differ as doubles.
        gruppi.push_back({somma[0].toDate(), InCentesimi(somma[1].toDouble()) == InCentesimi(somma[2].toDouble())});
    }
    for (const Gruppo &g : gruppi)
        AggiornaStatoRata(db, richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc, g.scadenza,
                          g.saldato ? R::Saldato() : R::Credito());
}

bool GeneratoreRate::GeneraRate(const Richiesta &richiesta)
{
    const ChiaveDocumento chiave{richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc};
    bool esisteva = false;
    const bool scritto = m_errori.write(
        m_stato.programma.PercorsoArchivio, QStringLiteral("Le rate del documento non sono state registrate."),
        [&](const vm::db::Database &db) {
            esisteva = false;
            const std::optional<TerminePagamento> termine = TerminiPagamento::leggi(db, richiesta.DescrizionePagamento);
            // A term whose count is missing splits like a missing term: one instalment.
            const int n = termine ? termine->NumeroDiRate.value_or(1) : 1;
            const QString ripartizione = termine ? termine->RipartizioneIva.value_or(QString()) : QString();
            const std::vector<RipartizioneRate::Rata> rate =
                RipartizioneRate::Ripartisci(richiesta.Totale, richiesta.Imponibile, richiesta.Provvigione, n, ripartizione);

            esisteva = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pagamenti WHERE TipoDiPagamento = ? AND ")
                                     + ChiaveDocumento::condizione(),
                                 ChiaveDocumento::unisci({richiesta.TipoDiPagamento}, chiave.parametri()))
                           .toLong()
                       > 0;
            if (!esisteva) {
                const bool saldato = richiesta.Saldato == R::Saldato();
                // An empty selection to add to: the table itself would be read whole first.
                vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Pagamenti WHERE 1 = 0"));
                for (int k = 1; k <= int(rate.size()); ++k) {
                    const RipartizioneRate::Rata &rata = rate[std::size_t(k - 1)];
                    const vm::DateTime scadenza = CalcolaDataScadenzaRata(
                        richiesta.DataBase, k, n, termine ? termine->GiorniDaPrimaRata.value_or(0) : 0,
                        termine ? termine->GiorniTraRate.value_or(0) : 0, termine ? termine->MesiTraRate.value_or(0) : 0,
                        termine ? termine->MesiDaPrimaRata.value_or(0) : 0,
                        termine ? termine->DecorrenzaRate.value_or(QString()) : TerminePagamento::DataFattura());
                    rs.addNew();
                    rs.setValue(QStringLiteral("TipoDiPagamento"), richiesta.TipoDiPagamento);
                    rs.setValue(QStringLiteral("TipoDoc"), richiesta.TipoDoc);
                    rs.setValue(QStringLiteral("DataDoc"), richiesta.DataDoc.dateOnly());
                    rs.setValue(QStringLiteral("NroDoc"), richiesta.NroDoc);
                    rs.setValue(QStringLiteral("CodCliente"), richiesta.CodCliente);
                    rs.setValue(QStringLiteral("DesCliente"), richiesta.DesCliente);
                    rs.setValue(QStringLiteral("Agente"), richiesta.Agente.left(50));
                    rs.setValue(QStringLiteral("PercentualeProvvigione"), richiesta.PercentualeProvvigione);
                    rs.setValue(QStringLiteral("ImportoFattura"), rata.importo);
                    rs.setValue(QStringLiteral("ValoreProvvigione"), rata.provvigione);
                    rs.setValue(QStringLiteral("ImportoSaldo"), saldato ? rata.importo : 0.0);
                    rs.setValue(QStringLiteral("DataSaldo"), richiesta.DataBase.dateOnly());
                    rs.setValue(QStringLiteral("Saldato"), richiesta.Saldato);
                    rs.setValue(QStringLiteral("Note"), QString());
                    rs.setValue(QStringLiteral("DescrizionePagamento"), richiesta.DescrizionePagamento.left(50));
                    rs.setValue(QStringLiteral("DataScadenzaRata"), scadenza);
                    rs.setValue(QStringLiteral("TipoCliFor"), TipoCliFor(richiesta));
                    rs.update();
                }
            }
            aggiornaStati(db, richiesta);
        });
    if (scritto && esisteva)
        m_avvisi.messaggio(MessaggioPagamentoEsistente(), shared::Avvisi::Icona::Nessuna);
    return scritto && !esisteva;
}

} // namespace vm::documents
