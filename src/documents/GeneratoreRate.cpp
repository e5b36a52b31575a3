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

#include <cstdlib>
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

void GeneratoreRate::aggiornaStati(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito)
{
    const ChiaveDocumento chiave{richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc};
    // Each due date's sums, with the storage of its value and how many of its rows hold each state
    // otherwise than exactly; then the paid state's sums (as PagamentiDocumento reads them) and the
    // rows that may carry a commission or a commission paid (any the commission states could
    // update, and more: a kind that is no text). The rows without a due date are one group of their own.
    const vm::db::RowBlock somme = db.readRows(
        QStringLiteral("SELECT DataScadenzaRata, SUM(ImportoFattura), SUM(ImportoSaldo), typeof(DataScadenzaRata), "
                       "CAST(DataScadenzaRata AS REAL), SUM(Saldato COLLATE BINARY IS NOT ?), SUM(Saldato COLLATE BINARY IS NOT ?), "
                       "SUM(TipoDiPagamento = ?), SUM(TipoDiPagamento = ? AND Saldato = ?), "
                       "SUM(TipoDiPagamento IS NULL OR TipoDiPagamento NOT IN (?, ?)), "
                       "SUM(TipoDiPagamento IS NOT NULL AND (typeof(TipoDiPagamento) <> 'text' OR TipoDiPagamento COLLATE BINARY = ? "
                       "OR (TipoDiPagamento COLLATE BINARY = ? AND Agente IS NOT NULL "
                       "AND (typeof(Agente) <> 'text' OR Agente COLLATE BINARY <> '')))) "
                       "FROM Pagamenti WHERE ")
            + ChiaveDocumento::condizione() + QStringLiteral(" GROUP BY DataScadenzaRata"),
        ChiaveDocumento::unisci({R::Saldato(), R::Credito(), richiesta.TipoDiPagamento, richiesta.TipoDiPagamento, R::Credito(),
                                 R::DocumentoNew(), R::Agente(), R::Agente(), R::DocumentoNew()},
                                chiave.parametri()));
    struct Gruppo {
        vm::DateTime scadenza;
        bool saldato;
        std::int64_t giorno; // the first day of the day its update selects
        std::int64_t diversi[2]; // its rows not holding exactly "Saldato", "Credito"
        std::int64_t delTipo; // its rows of the kind
        std::int64_t delTipoInCredito; // those of them in "Credito"
    };
    std::vector<Gruppo> gruppi;
    // The paid state's sums of the rows that no state update selects, and the rows that may carry a commission.
    std::int64_t delTipo = 0;
    std::int64_t delTipoInCredito = 0;
    std::int64_t altri = 0;
    std::int64_t provvigioni = 0;
    // Whether every due date is a number within the day its update selects: then the rows each
    // update selects are those of the due dates of that day, and a day's rows end in the state of
    // its last due date.
    bool perGiorno = true;
    for (std::size_t r = 0; r < somme.rows(); ++r) {
        const std::span<const vm::db::Value> somma = somme.row(r);
        altri += somma[9].toLong();
        provvigioni += somma[10].toLong();
        if (somma[0].isNull()) {
            delTipo += somma[7].toLong();
            delTipoInCredito += somma[8].toLong();
            continue;
        }
        // Compared in cents: sums of binary fractions that are equal as money may differ as doubles.
        Gruppo g{somma[0].toDate(), InCentesimi(somma[1].toDouble()) == InCentesimi(somma[2].toDouble()), 0,
                 {somma[5].toLong(), somma[6].toLong()}, somma[7].toLong(), somma[8].toLong()};
        const QString memoria = somma[3].toString();
        const vm::db::Params giorno = ChiaveDocumento::parametriScadenza(g.scadenza);
        g.giorno = giorno[0].toLong();
        const double valore = somma[4].toDouble();
        perGiorno = perGiorno && (memoria == QLatin1String("integer") || memoria == QLatin1String("real"))
                    && giorno[0].kind() == vm::db::Value::Kind::Date && giorno[1].kind() == vm::db::Value::Kind::Date
                    && !giorno[0].toDate().hasTime() && !giorno[1].toDate().hasTime() && std::abs(g.giorno) < (std::int64_t(1) << 40)
                    && giorno[1].toLong() == g.giorno + 1 && double(g.giorno) <= valore && valore < double(g.giorno + 1);
        gruppi.push_back(g);
    }
    if (esito)
        esito->provvigioni = provvigioni > 0;
    if (!perGiorno) {
        for (const Gruppo &g : gruppi)
            AggiornaStatoRata(db, richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc, g.scadenza,
                              g.saldato ? R::Saldato() : R::Credito());
        return;
    }
    // Each day written once, in the state of its last due date, and only where a row holds another.
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        bool ultimo = true;
        for (std::size_t j = i + 1; j < gruppi.size() && ultimo; ++j)
            ultimo = gruppi[j].giorno != gruppi[i].giorno;
        if (!ultimo)
            continue;
        const int stato = gruppi[i].saldato ? 0 : 1;
        std::int64_t diversi = 0;
        std::int64_t delTipoDelGiorno = 0;
        std::int64_t inCreditoDelGiorno = 0;
        for (const Gruppo &g : gruppi)
            if (g.giorno == gruppi[i].giorno) {
                diversi += g.diversi[stato];
                delTipoDelGiorno += g.delTipo;
                inCreditoDelGiorno += g.delTipoInCredito;
            }
        // The day's rows as the update leaves them: each one in the day's state.
        delTipo += delTipoDelGiorno;
        delTipoInCredito += diversi > 0 ? (gruppi[i].saldato ? 0 : delTipoDelGiorno) : inCreditoDelGiorno;
        if (diversi > 0)
            AggiornaStatoRata(db, richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc, gruppi[i].scadenza,
                              gruppi[i].saldato ? R::Saldato() : R::Credito());
    }
    if (esito)
        esito->statoPagamenti = PagamentiDocumento::StatoPagamenti{delTipo > 0 && delTipoInCredito == 0 ? 1 : 0, altri == 0 ? 1 : 0};
}

namespace {

QString rateNonRegistrate()
{
    return QStringLiteral("Le rate del documento non sono state registrate.");
}

} // namespace

bool GeneratoreRate::GeneraRate(const Richiesta &richiesta, Esito *esito)
{
    bool generate = true;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, rateNonRegistrate(),
                                        [&](const vm::db::Database &db) { generate = genera(db, richiesta, esito); });
    return risposta(scritto, generate, esito);
}

bool GeneratoreRate::GeneraRate(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito)
{
    bool generate = true;
    const bool scritto = m_errori.write(db, rateNonRegistrate(), [&] { generate = genera(db, richiesta, esito); });
    return risposta(scritto, generate, esito);
}

bool GeneratoreRate::GeneraRateNellaScrittura(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito)
{
    return risposta(true, genera(db, richiesta, esito), esito);
}

bool GeneratoreRate::risposta(bool scritto, bool generate, Esito *esito)
{
    if (!scritto && esito) {
        esito->statoPagamenti.reset();
        esito->provvigioni = true;
    }
    if (scritto && !generate)
        m_avvisi.messaggio(MessaggioPagamentoEsistente(), shared::Avvisi::Icona::Nessuna);
    return scritto && generate;
}

bool GeneratoreRate::genera(const vm::db::Database &db, const Richiesta &richiesta, Esito *esito)
{
    const ChiaveDocumento chiave{richiesta.TipoDoc, richiesta.DataDoc, richiesta.NroDoc};
    const std::optional<TerminePagamento> termine =
        richiesta.TermineLetto ? *richiesta.TermineLetto : TerminiPagamento::leggi(db, richiesta.DescrizionePagamento);
    if (esito)
        *esito = Esito{termine.has_value(), std::nullopt, true};
    // A term whose count is missing splits like a missing term: one instalment.
    const int n = termine ? termine->NumeroDiRate.value_or(1) : 1;
    const QString ripartizione = termine ? termine->RipartizioneIva.value_or(QString()) : QString();
    const std::vector<RipartizioneRate::Rata> rate =
        RipartizioneRate::Ripartisci(richiesta.Totale, richiesta.Imponibile, richiesta.Provvigione, n, ripartizione);

    const bool esisteva = !richiesta.RateDelTipoCancellate
                          && db.scalar(QStringLiteral("SELECT COUNT(*) FROM Pagamenti WHERE TipoDiPagamento = ? AND ")
                                           + ChiaveDocumento::condizione(),
                                       ChiaveDocumento::unisci({richiesta.TipoDiPagamento}, chiave.parametri()))
                                     .toLong()
                                 > 0;
    if (!esisteva) {
        const bool saldato = richiesta.Saldato == R::Saldato();
        // Each instalment added through the connection's kept statement, numbered as a new row of a recordset is.
        static const QStringList campi = {
            QStringLiteral("TipoDiPagamento"), QStringLiteral("TipoDoc"), QStringLiteral("DataDoc"), QStringLiteral("NroDoc"),
            QStringLiteral("CodCliente"), QStringLiteral("DesCliente"), QStringLiteral("Agente"), QStringLiteral("PercentualeProvvigione"),
            QStringLiteral("ImportoFattura"), QStringLiteral("ValoreProvvigione"), QStringLiteral("ImportoSaldo"), QStringLiteral("DataSaldo"),
            QStringLiteral("Saldato"), QStringLiteral("Note"), QStringLiteral("DescrizionePagamento"), QStringLiteral("DataScadenzaRata"),
            QStringLiteral("TipoCliFor")};
        std::vector<vm::db::Value> valori;
        for (int k = 1; k <= int(rate.size()); ++k) {
            const RipartizioneRate::Rata &rata = rate[std::size_t(k - 1)];
            const vm::DateTime scadenza = CalcolaDataScadenzaRata(
                richiesta.DataBase, k, n, termine ? termine->GiorniDaPrimaRata.value_or(0) : 0,
                termine ? termine->GiorniTraRate.value_or(0) : 0, termine ? termine->MesiTraRate.value_or(0) : 0,
                termine ? termine->MesiDaPrimaRata.value_or(0) : 0,
                termine ? termine->DecorrenzaRate.value_or(QString()) : TerminePagamento::DataFattura());
            valori = {richiesta.TipoDiPagamento,
                      richiesta.TipoDoc,
                      richiesta.DataDoc.dateOnly(),
                      richiesta.NroDoc,
                      richiesta.CodCliente,
                      richiesta.DesCliente,
                      richiesta.Agente.left(50),
                      richiesta.PercentualeProvvigione,
                      rata.importo,
                      rata.provvigione,
                      saldato ? rata.importo : 0.0,
                      richiesta.DataBase.dateOnly(),
                      richiesta.Saldato,
                      QString(),
                      richiesta.DescrizionePagamento.left(50),
                      scadenza,
                      TipoCliFor(richiesta)};
            db.insertRow(QStringLiteral("Pagamenti"), campi, valori);
        }
    }
    aggiornaStati(db, richiesta, esito);
    return !esisteva;
}

} // namespace vm::documents
