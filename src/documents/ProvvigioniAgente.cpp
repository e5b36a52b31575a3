/*
 * Marks agents' commissions as paid or open by comparing two kinds of payment rows of the same
 * document: instalments that carry an agent and the payments made to agents.
 * AggiornaNellaScrittura walks the document's rows, looks up the counterpart of each with the same
 * due date, collects the states that differ and writes them after the walk. The two
 * AggiornaProvvigioniAgente overloads run it inside a write of the error handler, on an archive
 * opened by path or on one already open; a caller with its own write can call it directly.
 */
#include "documents/ProvvigioniAgente.h"

#include "documents/Arrotondamenti.h"
#include "documents/RighePagamenti.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <vector>

namespace vm::documents {

namespace {

using R = RighePagamenti;

// The rows of one kind of a document with one due date.
vm::db::Recordset righe(const vm::db::Database &db, const char *campi, const QString &tipoPagamento, const QString &tipoDoc,
                        const vm::DateTime &dataDoc, std::int32_t nroDoc, const vm::DateTime &scadenza,
                        const QString &altraCondizione = QString(), const vm::db::Params &altriParametri = {})
{
    const ChiaveDocumento chiave{tipoDoc, dataDoc, nroDoc};
    // The parameters are joined in the order of the placeholders: kind, document key, due date,
    // then the caller's own. An extra condition must bring its leading AND and its values in
    // altriParametri. The order by Indice settles which row comes first for a caller that reads
    // just one.
    return db.openRecordset(QStringLiteral("SELECT %1 FROM Pagamenti WHERE TipoDiPagamento = ? AND ").arg(QLatin1String(campi))
                                + ChiaveDocumento::condizione() + QStringLiteral(" AND ") + ChiaveDocumento::condizioneScadenza()
                                + altraCondizione + QStringLiteral(" ORDER BY Indice"),
                            ChiaveDocumento::unisci(ChiaveDocumento::unisci(ChiaveDocumento::unisci({tipoPagamento}, chiave.parametri()),
                                                                            ChiaveDocumento::parametriScadenza(scadenza)),
                                                    altriParametri));
}

} // namespace

ProvvigioniAgente::ProvvigioniAgente(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

bool ProvvigioniAgente::LeggiProvvigioneSaldata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                                std::int32_t nroDoc, const vm::DateTime &scadenza, double provvigione,
                                                const QString &agente)
{
    for (vm::db::Recordset rs = righe(db, "Agente, ValoreSaldatoProvvigione", R::Agente(), tipoDoc, dataDoc, nroDoc, scadenza);
         !rs.eof(); rs.moveNext()) {
        const vm::db::Value agenteRiga = rs.value(0);
        // The agent is compared here and not in the SQL, so that letter case counts whatever the
        // column's collation. One row must match by itself, as amounts are not added up: two
        // payments of 50 against a commission of 100 answer false.
        if (!agenteRiga.isNull() && agenteRiga.toString() == agente
            && InCentesimi(shared::ConvertiInNumero(rs.value(1))) == InCentesimi(provvigione))
            return true;
    }
    return false;
}

bool ProvvigioniAgente::SommaProvvigioniRata(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                             std::int32_t nroDoc, const vm::DateTime &scadenza, double pagato,
                                             const QString &agente)
{
    const vm::db::Recordset rs = righe(db, "ValoreProvvigione", R::DocumentoNew(), tipoDoc, dataDoc, nroDoc, scadenza,
                                       QStringLiteral(" AND Agente = ?"), {agente});
    // Nothing is summed: the row with the lowest Indice decides, even when other instalments share
    // its due date and agent. No such row gives false, so a payment without its instalment stays
    // open.
    return !rs.eof() && InCentesimi(shared::ConvertiInNumero(rs.value(0))) == InCentesimi(pagato);
}

namespace {

QString provvigioniNonAggiornate()
{
    return QStringLiteral("Lo stato delle provvigioni non è stato aggiornato.");
}

} // namespace

bool ProvvigioniAgente::AggiornaProvvigioniAgente(const QString &tipoDoc, const vm::DateTime &dataDoc, std::int32_t nroDoc)
{
    return m_errori.write(m_stato.programma.PercorsoArchivio, provvigioniNonAggiornate(),
                          [&](const vm::db::Database &db) { AggiornaNellaScrittura(db, tipoDoc, dataDoc, nroDoc); });
}

bool ProvvigioniAgente::AggiornaProvvigioniAgente(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                                  std::int32_t nroDoc)
{
    return m_errori.write(db, provvigioniNonAggiornate(), [&] { AggiornaNellaScrittura(db, tipoDoc, dataDoc, nroDoc); });
}

void ProvvigioniAgente::AggiornaNellaScrittura(const vm::db::Database &db, const QString &tipoDoc, const vm::DateTime &dataDoc,
                                               std::int32_t nroDoc)
{
    const ChiaveDocumento chiave{tipoDoc, dataDoc, nroDoc};
    struct Stato {
        std::int64_t indice;
        QString valore;
    };
    // States are gathered during the walk and written after the loop has closed the recordset, so
    // no row changes while the rows are being read.
    std::vector<Stato> stati;
    // With each row, whether it holds each state exactly (a text of those very bytes) and whether
    // it is the only row its update by Indice selects (an integer Indice no other row has): such a
    // row that holds its state already is left as it is, as writing it again would leave it.
    for (vm::db::Recordset rs = db.openRecordset(
             QStringLiteral("SELECT Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DataScadenzaRata, Agente, "
                            "ValoreProvvigione, ValoreSaldatoProvvigione, "
                            "typeof(StatoProvvigione) = 'text' AND StatoProvvigione COLLATE BINARY = ?, "
                            "typeof(StatoProvvigione) = 'text' AND StatoProvvigione COLLATE BINARY = '', "
                            "typeof(Indice) = 'integer' AND NOT EXISTS (SELECT 1 FROM Pagamenti p WHERE p.Indice = Pagamenti.Indice "
                            "AND p._rowid_ <> Pagamenti._rowid_) "
                            "FROM Pagamenti WHERE ")
                 + ChiaveDocumento::condizione() + QStringLiteral(" ORDER BY Indice"),
             ChiaveDocumento::unisci({R::Saldato()}, chiave.parametri()));
         !rs.eof(); rs.moveNext()) {
        const QString tipo = rs[QStringLiteral("TipoDiPagamento")].toString();
        const vm::db::Value agente = rs[QStringLiteral("Agente")];
        const QString tipoRiga = rs[QStringLiteral("TipoDoc")].toString();
        const vm::DateTime dataRiga = rs[QStringLiteral("DataDoc")].toDate();
        const auto nroRiga = std::int32_t(rs[QStringLiteral("NroDoc")].toLong());
        const vm::DateTime scadenza = rs[QStringLiteral("DataScadenzaRata")].toDate();
        bool saldato = false;
        // An instalment with agent A1 and a commission of 25.00 becomes "Saldato" when an "Agente"
        // row for A1 with that due date has 25.00 paid; with 20.00 paid, both rows get the empty
        // state. An instalment without an agent falls to the last branch and keeps whatever state
        // it has.
        if (tipo == R::DocumentoNew() && !agente.isNull() && !agente.toString().isEmpty()) {
            saldato = LeggiProvvigioneSaldata(db, tipoRiga, dataRiga, nroRiga, scadenza,
                                              shared::ConvertiInNumero(rs[QStringLiteral("ValoreProvvigione")]),
                                              agente.toString());
        } else if (tipo == R::Agente()) {
            // A payment row without an agent is not skipped as such an instalment is: it counts as
            // open and gets the empty state.
            saldato = !agente.isNull()
                      && SommaProvvigioniRata(db, tipoRiga, dataRiga, nroRiga, scadenza,
                                              shared::ConvertiInNumero(rs[QStringLiteral("ValoreSaldatoProvvigione")]),
                                              agente.toString());
        } else {
            continue;
        }
        // Columns are counted from 0: 9 tells whether the row holds "Saldato", 10 whether it holds
        // the empty text, 11 whether its Indice is unique. A column added before them in the
        // SELECT would shift these numbers. A null state matches neither text, so it is written,
        // as empty text when the commission is open.
        const bool tiene = rs.value(saldato ? 9 : 10).toLong() != 0 && rs.value(11).toLong() != 0;
        if (!tiene)
            stati.push_back({rs[QStringLiteral("Indice")].toLong(), saldato ? R::Saldato() : QString()});
    }
    for (const Stato &s : stati)
        db.execute(QStringLiteral("UPDATE Pagamenti SET StatoProvvigione = ? WHERE Indice = ?"), {s.valore, s.indice});
}

} // namespace vm::documents
