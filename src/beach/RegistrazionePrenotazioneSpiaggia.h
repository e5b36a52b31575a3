#pragma once

#include "bookings/AddebitoCamera.h"

#include "beach/PostiPrenotazioneSpiaggia.h"
#include "beach/PrenotazioneSpiaggiaCaricata.h"

#include "documents/RighePagamenti.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::db {
class Database;
}

namespace vm::beach {

// Storing and deleting a beach booking, each in one operation. The save writes the header, the
// places, the priced lines and the customers, and leaves the deposits alone; inside it the number
// check and every place's availability are made again on the rows stored at that moment, so two
// workstations can neither store one number twice in a year nor book one place for the same day.
// A failure leaves the archive as it was.
//
// A stored booking is saved through the shared piece against what its form loaded
// (RecordPrenotazioneSpiaggia): places, lines and customers keep their stored rows; the charge's or document's reference and the
// settled flag stay as stored unless changed on the form; the deposits total and the total are
// worked out from the rows stored. A save that would undo another workstation's change, or store
// again a booking deleted elsewhere, writes nothing and tells so. A caller that did not load the
// booking saves it against what is stored when the save begins.
class RegistrazionePrenotazioneSpiaggia
{
public:
    enum class Esito { Registrata, NumeroUsato, PostoImpegnato, AltraPostazione, NonEseguita };
    struct Risultato {
        Esito esito = Esito::NonEseguita;
        std::int32_t indice = 0;
        PostoPrenotazioneSpiaggia posto; // the place taken
        shared::AltraPostazione::Conflitto conflitto; // AltraPostazione: the booking and what happened to it
        // The document whose billing the save would change, and the question naming it (nothing
        // written, esito NonEseguita): the caller asks and saves again with the operator's Yes.
        std::optional<documents::ChiaveDocumento> fatturato;
        QString domanda;
    };

    static QString messaggioNumeroUsato();
    static QString messaggioPostoImpegnato(const PostoPrenotazioneSpiaggia &posto);

    RegistrazionePrenotazioneSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // ControllaEsistenzaNumeroPrenotazione on the rows stored now; a number that cannot be
    // checked counts as free (the save checks it again).
    bool numeroLibero(const TestataPrenotazioneSpiaggia &testata) const;
    bool esiste(std::int32_t indice) const;
    // The first place another booking holds on one of its days (a place whose days do not read
    // counts as taken); nothing when all are free.
    std::optional<PostoPrenotazioneSpiaggia> postoImpegnato(std::int32_t indice, const QList<PostoPrenotazioneSpiaggia> &posti) const;

    // Stores the booking; `oggi` gives the year of the season the places' flags are measured by;
    // `caricata`: what the form loaded; `fatturatoAccettato`: the document the operator agreed to
    // leave without the changes.
    Risultato registra(const PrenotazioneSpiaggia &prenotazione, const PrenotazioneSpiaggiaCaricata &caricata, const vm::DateTime &oggi,
                       const std::optional<documents::ChiaveDocumento> &fatturatoAccettato = std::nullopt);
    Risultato registra(const PrenotazioneSpiaggia &prenotazione, const vm::DateTime &oggi)
    {
        return registra(prenotazione, {}, oggi);
    }
    // Deletes the header, every row of the booking (deposits included) and its customers, and
    // takes its charge line off the room booking (FatturatoPrenotazioneSpiaggia::togliAddebito).
    bool elimina(std::int32_t indice);
    // The same for a booking the form loaded (`caricata`, the header as it shows it): when
    // anything of it changed or came elsewhere since, nothing is deleted and `conflitto` names it.
    // A charge line on a room booking billed in full is, with Rifiuta, left for the operator's
    // question: nothing deleted, that booking's number in `fatturata`.
    bool elimina(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                 std::optional<shared::AltraPostazione::Conflitto> &conflitto,
                 bookings::AddebitoCamera::SeFatturata seFatturata = bookings::AddebitoCamera::SeFatturata::Addebita,
                 QString *fatturata = nullptr);

private:
    bool elimina(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                 std::optional<shared::AltraPostazione::Conflitto> &conflitto, bookings::AddebitoCamera::SeFatturata seFatturata,
                 QString *fatturata);
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
