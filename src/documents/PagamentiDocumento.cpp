/*
 * Keeps the payment rows of a document in step with it and reports their state: it deletes or
 * reopens rows, marks an instalment, and tells whether linked operations call for a question
 * before the document changes. ChiaveDocumento supplies both the condition that selects a
 * document's rows and its parameters, which must be bound in the order of the placeholders.
 * LeggiRighe gathers in one read what the separate queries answer. Its result can be passed to
 * OperazioniCollegateDaChiedere, whose settlement count in turn lets CancellaNellaScrittura skip
 * an update.
 */
#include "documents/PagamentiDocumento.h"

#include "documents/RighePagamenti.h"

#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/ItalianFormat.h"
#include "db/Database.h"

#include <cmath>

namespace vm::documents {

namespace {

using R = RighePagamenti;

QString pagamentiNonAggiornati()
{
    return QStringLiteral("I pagamenti del documento non sono stati aggiornati.");
}

// The one condition for settlement rows, shared by the update and by the reads that count for it,
// so that a count of 0 means the update would touch nothing. It takes one parameter, and the
// parentheses keep its OR apart from the AND that callers append.
QString settlementRows()
{
    return QStringLiteral("(TipoDiPagamento = ? OR TipoDiPagamento IS NULL)");
}

// The key of the document form's fields as typed; nothing for a date or number that is none.
std::optional<ChiaveDocumento> chiaveDigitata(const QString &tipoDoc, const QString &dataDoc, const QString &nroDoc)
{
    const std::optional<vm::DateTime> data = vm::DateTime::parse(dataDoc.trimmed());
    const std::optional<double> numero = vm::core::ItalianFormat::parseNumber(nroDoc);
    // A number such as 12.5 is refused rather than cut to 12, and the range test comes before the
    // cast because a double outside the range of int32 has no defined conversion.
    if (!data || !numero || *numero != std::floor(*numero) || std::fabs(*numero) > 2147483647.0)
        return std::nullopt;
    return ChiaveDocumento{tipoDoc, *data, std::int32_t(*numero)};
}

} // namespace

PagamentiDocumento::PagamentiDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori)
    : m_stato(stato), m_errori(errori)
{
}

// True only when the write went through and no settlement row had to be reopened; false therefore
// does not by itself mean a failure.
bool PagamentiDocumento::CancellaPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc,
                                                    const vm::DateTime &dataDoc, std::int32_t nroDoc, const QString &azione)
{
    bool senzaSaldi = false;
    const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio, pagamentiNonAggiornati(), [&](const vm::db::Database &db) {
        senzaSaldi = CancellaNellaScrittura(db, tipoPagamento, ChiaveDocumento{tipoDoc, dataDoc, nroDoc}, azione);
    });
    return scritto && senzaSaldi;
}

// The same on a database the caller already holds open.
bool PagamentiDocumento::CancellaPagamentiDocumento(const vm::db::Database &db, const QString &tipoPagamento, const QString &tipoDoc,
                                                    const vm::DateTime &dataDoc, std::int32_t nroDoc, const QString &azione)
{
    bool senzaSaldi = false;
    const bool scritto = m_errori.write(db, pagamentiNonAggiornati(), [&] {
        senzaSaldi = CancellaNellaScrittura(db, tipoPagamento, ChiaveDocumento{tipoDoc, dataDoc, nroDoc}, azione);
    });
    return scritto && senzaSaldi;
}

// Deletes the rows of the given kind only when azione is Cancella; with another action it goes
// straight to the settlements. The settlement rows still there are then set to Credito, and the
// result is true when there were none. The order matters: rows just deleted are neither updated
// nor counted.
bool PagamentiDocumento::CancellaNellaScrittura(const vm::db::Database &db, const QString &tipoPagamento, const ChiaveDocumento &chiave,
                                                const QString &azione, const std::optional<Saldi> &letti)
{
    if (azione == R::Cancella())
        db.execute(QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento = ? AND ") + ChiaveDocumento::condizione(),
                   ChiaveDocumento::unisci({tipoPagamento}, chiave.parametri()));
    // An earlier count of 0 for this same key spares the update, and the deletion above cannot
    // raise it. It holds only if no settlement row was added since that reading. A count above 0
    // is not trusted as the result: the update runs and its own count decides.
    if (letti && letti->righe == 0 && letti->chiave.parametri() == chiave.parametri())
        return true;
    const int saldi = db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE ") + settlementRows() + QStringLiteral(" AND ")
                                     + ChiaveDocumento::condizione(),
                                 ChiaveDocumento::unisci({R::Credito(), R::Scadenze()}, chiave.parametri()));
    return saldi == 0;
}

int PagamentiDocumento::StatoPagamentoDocumento(const QString &tipoPagamento, const QString &tipoDoc,
                                                const vm::DateTime &dataDoc, std::int32_t nroDoc)
{
    return StatoEPagamentiDocumento(tipoPagamento, tipoDoc, dataDoc, nroDoc).saldato;
}

// Despite the name, 1 means that the document has no row of a kind other than DocumentoNew and
// Agente. This and StatoPagamentoDocumento each run the full query, so a caller that needs both
// values should call StatoEPagamentiDocumento once.
int PagamentiDocumento::EsistonoPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc,
                                                   const vm::DateTime &dataDoc, std::int32_t nroDoc)
{
    return StatoEPagamentiDocumento(tipoPagamento, tipoDoc, dataDoc, nroDoc).soloRate;
}

PagamentiDocumento::StatoPagamenti PagamentiDocumento::StatoEPagamentiDocumento(const QString &tipoPagamento, const QString &tipoDoc,
                                                                               const vm::DateTime &dataDoc, std::int32_t nroDoc)
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return {};
    return StatoEPagamentiDocumento(*db, tipoPagamento, tipoDoc, dataDoc, nroDoc);
}

PagamentiDocumento::StatoPagamenti PagamentiDocumento::StatoEPagamentiDocumento(const vm::db::Database &db, const QString &tipoPagamento,
                                                                               const QString &tipoDoc, const vm::DateTime &dataDoc,
                                                                               std::int32_t nroDoc)
{
    const ChiaveDocumento chiave{tipoDoc, dataDoc, nroDoc};
    StatoPagamenti stato;
    m_errori.step([&] {
        // One row of sums, read without a recordset.
        const vm::db::RowBlock somme = db.readRows(
            QStringLiteral("SELECT sum(TipoDiPagamento = ?), sum(TipoDiPagamento = ? AND Saldato = ?), "
                           "sum(TipoDiPagamento IS NULL OR TipoDiPagamento NOT IN (?, ?)) FROM Pagamenti WHERE ")
                + ChiaveDocumento::condizione(),
            ChiaveDocumento::unisci({tipoPagamento, tipoPagamento, R::Credito(), R::DocumentoNew(), R::Agente()}, chiave.parametri()));
        const vm::db::Value nessuna;
        const auto somma = [&](std::size_t c) -> const vm::db::Value & { return somme.rows() ? somme.row(0)[c] : nessuna; };
        // Paid means at least one row of the kind and none of them on credit: sums of 3 and 0 give
        // 1, 3 and 1 give 0. A document without rows has NULL sums, which count as 0, so saldato
        // is 0 and soloRate is 1.
        stato.saldato = somma(0).toLong() > 0 && somma(1).toLong() == 0 ? 1 : 0;
        stato.soloRate = somma(2).toLong() == 0 ? 1 : 0;
    });
    return stato;
}

// Writes the given state to the rows of the document with that due date. The number of rows
// changed is not looked at, so the result does not tell whether an instalment matched.
bool PagamentiDocumento::SegnaRataSaldata(const QString &tipoDoc, const vm::DateTime &dataDoc, const vm::DateTime &scadenza,
                                          std::int32_t nroDoc, const QString &stato)
{
    const ChiaveDocumento chiave{tipoDoc, dataDoc, nroDoc};
    return m_errori.write(m_stato.programma.PercorsoArchivio, QStringLiteral("Lo stato della rata non è stato aggiornato."),
                          [&](const vm::db::Database &db) {
                              db.execute(QStringLiteral("UPDATE Pagamenti SET Saldato = ? WHERE ") + ChiaveDocumento::condizione()
                                             + QStringLiteral(" AND ") + ChiaveDocumento::condizioneScadenza(),
                                         ChiaveDocumento::unisci(ChiaveDocumento::unisci({stato}, chiave.parametri()),
                                                                 ChiaveDocumento::parametriScadenza(scadenza)));
                          });
}

// True means that the operator was asked and declined, so the caller should stop. Silent mode, a
// key that cannot be read, an archive that does not open and a document without linked rows all
// give false without a question.
bool PagamentiDocumento::ControllaOperazioniCollegate(const QString &tipoDoc, const QString &dataDoc, const QString &nroDoc,
                                                      const std::function<bool(const QString &domanda)> &continuare)
{
    if (m_stato.fattura.ModalitaSilenziosa)
        return false;
    const std::optional<ChiaveDocumento> chiave = chiaveDigitata(tipoDoc, dataDoc, nroDoc);
    if (!chiave)
        return false;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return false;
    return collegate(*db, *chiave) && ChiediOperazioniCollegate(continuare);
}

// Only tells whether the question is due, leaving the asking to the caller. Rows read earlier are
// used in place of a new query when their key equals the typed one.
bool PagamentiDocumento::OperazioniCollegateDaChiedere(const vm::db::Database &db, const QString &tipoDoc, const QString &dataDoc,
                                                       const QString &nroDoc, std::optional<Saldi> *saldi, const Righe *lette)
{
    // Cleared before any return, so that a count from another document cannot reach the later
    // write; left empty, it makes that write run its update.
    if (saldi)
        saldi->reset();
    if (m_stato.fattura.ModalitaSilenziosa)
        return false;
    const std::optional<ChiaveDocumento> chiave = chiaveDigitata(tipoDoc, dataDoc, nroDoc);
    if (chiave && lette && lette->saldi.chiave.parametri() == chiave->parametri()) {
        if (saldi)
            *saldi = Saldi{*chiave, lette->saldi.righe};
        return lette->collegate;
    }
    return chiave && collegate(db, *chiave, saldi);
}

std::optional<PagamentiDocumento::Righe> PagamentiDocumento::LeggiRighe(const vm::db::Database &db, const QString &tipoPagamento,
                                                                       const ChiaveDocumento &chiave)
{
    Righe lette;
    const bool letto = m_errori.step([&] {
        // Each row with the conditions of the paid state's sums and of the settlements' update,
        // as the archive answers them; whether it is linked, from its kind as it stands.
        const vm::db::RowBlock righe = db.readRows(
            QStringLiteral("SELECT TipoDiPagamento, TipoDiPagamento = ?, TipoDiPagamento = ? AND Saldato = ?, "
                           "TipoDiPagamento IS NULL OR TipoDiPagamento NOT IN (?, ?), ")
                + settlementRows() + QStringLiteral(" FROM Pagamenti WHERE ") + ChiaveDocumento::condizione(),
            ChiaveDocumento::unisci({tipoPagamento, tipoPagamento, R::Credito(), R::DocumentoNew(), R::Agente(), R::Scadenze()},
                                    chiave.parametri()));
        // Set afresh inside the step, so that a second run of the body would not add to the counts
        // of a first.
        lette = Righe{{}, false, {chiave, 0}};
        bool delTipo = false, inCredito = false, altre = false;
        for (std::size_t r = 0; r < righe.rows(); ++r) {
            const std::span<const vm::db::Value> riga = righe.row(r);
            // A row with a null kind does not count as linked, although it does count as a
            // settlement and as another kind in the columns below.
            if (!riga[0].isNull() && riga[0].toString() != R::DocumentoNew())
                lette.collegate = true;
            delTipo = delTipo || riga[1].toLong() != 0;
            inCredito = inCredito || riga[2].toLong() != 0;
            altre = altre || riga[3].toLong() != 0;
            if (riga[4].toLong() != 0)
                ++lette.saldi.righe;
        }
        // The same rules as the sums in StatoEPagamentiDocumento, and they must change together. A
        // document with one DocumentoNew row and one Agente row gets soloRate 1, yet is linked
        // because of the Agente row.
        lette.stato = StatoPagamenti{delTipo && !inCredito ? 1 : 0, altre ? 0 : 1};
    });
    // Nothing is returned after a failed read, so that it cannot pass for a document without
    // payments.
    if (!letto)
        return std::nullopt;
    return lette;
}

bool PagamentiDocumento::collegate(const vm::db::Database &db, const ChiaveDocumento &chiave, std::optional<Saldi> *saldi)
{
    bool collegate = false;
    m_errori.step([&] {
        collegate = false;
        // Every row, with whether the settlements' update selects it (its very condition).
        const vm::db::RowBlock tipi = db.readRows(QStringLiteral("SELECT TipoDiPagamento, ") + settlementRows()
                                                      + QStringLiteral(" FROM Pagamenti WHERE ") + ChiaveDocumento::condizione(),
                                                  ChiaveDocumento::unisci({R::Scadenze()}, chiave.parametri()));
        Saldi letti{chiave, 0};
        for (std::size_t r = 0; r < tipi.rows(); ++r) {
            const std::span<const vm::db::Value> riga = tipi.row(r);
            if (!riga[0].isNull() && riga[0].toString() != R::DocumentoNew())
                collegate = true;
            if (riga[1].toLong() != 0)
                ++letti.righe;
        }
        // Filled only once all rows are counted; if the read fails, the caller's value stays as it
        // was.
        if (saldi)
            *saldi = letti;
    });
    return collegate;
}

bool PagamentiDocumento::ChiediOperazioniCollegate(const std::function<bool(const QString &domanda)> &continuare)
{
    // The answer is inverted: true means do not go on. An empty callback is tested first, since
    // calling it would throw, and counts as consent.
    return continuare && !continuare(DomandaOperazioniCollegate());
}

QString PagamentiDocumento::DomandaOperazioniCollegate()
{
    return QStringLiteral("ATTENZIONE!!!: Ci sono delle operazioni effettuate collegate a questo documento. ") + u'\r'
           + QStringLiteral("Ciò modifica in modo irreversibile i collegamenti esistenti. CONTINUARE ?");
}

} // namespace vm::documents
