#pragma once

#include "beach/PrenotazioneSpiaggia.h"

#include "bookings/ClientiDaRegistrare.h"

#include "shared/RecordDichiarato.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::beach {

// The customers of a beach booking: the registry proposals while a name is typed, and the
// customers' list with its holder.
class ClientiPrenotazioneSpiaggia
{
public:
    enum class Campo { Cognome, Nome, RagSociale };
    struct Proposte {
        QStringList testi;            // at least 8 entries, the last ones empty
        QList<std::int32_t> indici;   // the registry key of each proposal that is not empty
    };
    static constexpr int MinimoProposte = 8;
    static constexpr int MassimoRighe = 99;

    // The registry rows from the typed text on, in the order of the field (not a prefix filter):
    // "Cognome - Nome", "Nome - Cognome" or the company name. Failures throw db::DbError.
    static Proposte cerca(const vm::db::Database &db, Campo campo, const QString &testo);

    // Puts the customer into the list: a new last row when `riga` is 0, else over row `riga`
    // (1-based; the stored row's Indice, booking and position stay). A holder takes the mark
    // from every other row. Returns the row written.
    static int inserisci(QList<ClienteSpiaggia> &clienti, int riga, const ClienteSpiaggia &cliente, bool intestatario);

    // The customers the save stores, from the grid as shown (bookings' shared rule: nameless rows
    // left out, one empty row when none would be stored; `conferma` asked for an empty grid).
    static std::optional<bookings::ClientiDaRegistrare::Scelta> daRegistrare(const QList<ClienteSpiaggia> &clienti,
                                                                           const std::function<bool()> &conferma);
    static bookings::RigheTesto righe(const QList<ClienteSpiaggia> &clienti);
    static QList<ClienteSpiaggia> clienti(const bookings::RigheTesto &righe);

    // The customer frame's cells with the column of a booking's customer row and the field of the
    // card each is stored in.
    struct CampoCliente {
        int cella;
        const char *riga;
        const char *scheda;
    };
    static const std::vector<CampoCliente> &campi();

    // The registry card as the customer frame writes it back: the frame's fifteen fields (names,
    // address, tax codes, telephones, notes, sex), and the empty e-mail and web a new card gets;
    // never the card's other fields.
    static const shared::TabellaRecord &scheda();
    // The frame's values (a customer's cells) as the card's fields; no sex chosen leaves it unset.
    static shared::RigaRecord valori(const ClienteSpiaggia &c, std::int32_t indice);
    // The same as a new card gets them.
    static shared::RigaRecord nuova(const ClienteSpiaggia &c);
};

} // namespace vm::beach
