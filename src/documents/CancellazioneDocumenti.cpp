/*
 * Deletes in bulk the documents whose headers an earlier reading holds, and tallies what became of
 * each. cancella checks the write permission, turns the reading into a sorted list of keys, then
 * runs one write per document. Inside that write the header is read again and compared before
 * anything is removed. The outcome comes back by two ways: the result of the write tells a
 * failure, the captured variable come tells a deletion from a document left alone. A last pass
 * reads the selection again to name what was added since the count.
 */
#include "documents/CancellazioneDocumenti.h"

#include "documents/AccontiDocumento.h"

#include "documents/ArchivioDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/PagamentiDocumento.h"

#include "shared/Avvisi.h"
#include "shared/ControlloPermessi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <algorithm>
#include <tuple>

namespace vm::documents {

CancellazioneDocumenti::CancellazioneDocumenti(shared::StatoGlobale &stato, shared::GestoreErrori &errori, shared::Avvisi &avvisi)
    : m_stato(stato), m_errori(errori), m_avvisi(avvisi)
{
}

QString CancellazioneDocumenti::nome(const ChiaveDocumento &chiave)
{
    return chiave.TipoDoc + QStringLiteral(" del ") + chiave.DataDoc.toDateText() + QStringLiteral(" n.ro ") + QString::number(chiave.NroDoc);
}

namespace {

ChiaveDocumento chiaveLetta(const shared::RigheCaricate &lette, std::int64_t indice)
{
    return {lette.valore(indice, QStringLiteral("TipoDoc")).toString(), lette.valore(indice, QStringLiteral("DataDoc")).toDate(),
            std::int32_t(lette.valore(indice, QStringLiteral("NroDoc")).toLong())};
}

} // namespace

CancellazioneDocumenti::Esito CancellazioneDocumenti::cancella(const SelezioneDocumenti &selezione, const shared::RigheCaricate &contati,
                                                               const std::function<void(int, int)> &avanzamento)
{
    Esito esito;
    // Checked before anything is read or counted: on refusal selezionati stays 0 and avanzamento
    // is never called.
    if (!MotoreDocumento::ScritturaConsentita(m_stato)) {
        m_avvisi.messaggio(shared::ControlloPermessi::messaggioNegato(), shared::Avvisi::Icona::Attenzione);
        esito.permessa = false;
        return esito;
    }
    // The documents counted, in the order type, date, number.
    std::vector<std::pair<ChiaveDocumento, std::int64_t>> documenti;
    // The index travels with its key, because after the sort it is still what finds the row in
    // contati.
    for (const std::int64_t indice : contati.chiavi())
        documenti.emplace_back(chiaveLetta(contati, indice), indice);
    std::sort(documenti.begin(), documenti.end(), [](const auto &a, const auto &b) {
        // The date weighs before the number: within one type, number 12 of 3 January comes before
        // number 5 of 4 January.
        return std::tie(a.first.TipoDoc, a.first.DataDoc, a.first.NroDoc) < std::tie(b.first.TipoDoc, b.first.DataDoc, b.first.NroDoc);
    });
    esito.selezionati = int(documenti.size());
    PagamentiDocumento pagamenti(m_stato, m_errori);
    int fatti = 0;
    for (const auto &[chiave, indice] : documenti) {
        enum class Come { Cancellato, Modificato, CancellatoAltrove } come = Come::Cancellato;
        const shared::RigheCaricate letta = contati.riga(indice);
        const bool scritto = m_errori.write(m_stato.programma.PercorsoArchivio,
                                            QStringLiteral("Il documento ") + nome(chiave) + QStringLiteral(" non è stato cancellato."),
                                            [&](const vm::db::Database &db) {
                                                // Set again at each run: the write may repeat this
                                                // function after a lock, and an outcome left by the
                                                // earlier run would be counted instead.
                                                come = Come::Cancellato;
                                                // The header as counted, still of the selection.
                                                const shared::RigheCaricate::Stato stato = letta.stato(letta.rileggi(db), indice);
                                                // Returning here ends the write normally with
                                                // nothing changed, so scritto is true and only come
                                                // tells that the document was skipped.
                                                if (stato == shared::RigheCaricate::Stato::Cancellata) {
                                                    come = Come::CancellatoAltrove;
                                                    return;
                                                }
                                                // comprende queries the archive only for a header
                                                // that is still there and unchanged.
                                                if (stato == shared::RigheCaricate::Stato::Modificata || !selezione.comprende(db, chiave)) {
                                                    come = Come::Modificato;
                                                    return;
                                                }
                                                // Its deposits are billed by no document once it goes.
                                                const QList<std::int32_t> acconti = AccontiDocumento::Fatturati(db, chiave);
                                                // The deposits are listed before this call and
                                                // released after it from that list, all within the
                                                // same write.
                                                ArchivioDocumento::cancella(db, chiave);
                                                AccontiDocumento::Sciogli(db, acconti);
                                                pagamenti.CancellaPagamentiDocumento(RighePagamenti::DocumentoNew(), chiave.TipoDoc,
                                                                                     chiave.DataDoc, chiave.NroDoc,
                                                                                     RighePagamenti::Cancella());
                                            });
        // Tested before come, which still says Cancellato when the deletion itself failed. With 10
        // documents, 1 failed, 2 changed and 1 deleted elsewhere, nonCancellati is 1, esclusi 3,
        // cancellati 6, and modificati holds 2 names.
        if (!scritto) {
            ++esito.nonCancellati;
        } else if (come != Come::Cancellato) {
            ++esito.esclusi;
            if (come == Come::Modificato)
                esito.modificati << nome(chiave);
        } else {
            ++esito.cancellati;
        }
        if (avanzamento)
            avanzamento(++fatti, esito.selezionati);
    }
    // What the selection picks now that the count never read: stored since, left.
    if (contati.letta())
        if (const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio))
            m_errori.step([&] {
                // Emptied first so that a repeated run of the step would not name a document
                // twice.
                esito.inseriti.clear();
                const shared::RigheCaricate ora = contati.rileggi(*db);
                for (const std::int64_t indice : contati.aggiunte(ora))
                    esito.inseriti << nome(chiaveLetta(ora, indice));
            });
    return esito;
}

} // namespace vm::documents
