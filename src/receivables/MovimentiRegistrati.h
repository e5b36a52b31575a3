#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::receivables {

// The changes the receivables window makes to stored rows of Pagamenti, found by their Indice:
// the payment description edited in place, and the deletion of the rows the operator selected.
// Each is one write operation on the archive at PercorsoArchivio: a failure leaves the rows as they
// were and the operator is told. Both act on the rows as the list read them (`elencate`, the rows of
// Pagamenti the list was made of), compared inside the write with what is stored then.
class MovimentiRegistrati
{
public:
    MovimentiRegistrati(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Stores the description. Not stored: the write failed (false, told by the error routine; a
    // text too long for the field fails), or another workstation deleted the row or changed its
    // description since the list (true, the clash in `conflitto`). Stored: `elencate` holds the row
    // as written.
    bool CambiaDescrizione(std::int64_t indice, const QString &descrizione, shared::RigheCaricate &elencate,
                           std::optional<shared::AltraPostazione::Conflitto> &conflitto);
    // Deletes the rows, in the order given, each only where it stands as listed: one changed since
    // stays, named in `lasciate`; one deleted since, or one the list never read, is passed over.
    // Deleting a settled row ("Saldato", exactly) opens its instalment again: every row of its
    // document and due date, whatever its kind, becomes "Credito".
    struct Cancellazione {
        bool eseguita = false; // false: the write failed, nothing deleted, the operator told
        QStringList lasciate;
    };
    Cancellazione Cancella(const std::vector<std::int64_t> &indici, const shared::RigheCaricate &elencate);
    // What the window tells of the rows left, each on a line of its own.
    static constexpr const char *NonCancellati = "Attenzione, questi pagamenti sono stati modificati da un'altra postazione"
                                                 " dopo l'apertura dell'elenco: non sono stati cancellati.";
    static QString messaggioNonCancellati(const QStringList &lasciate);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::receivables
