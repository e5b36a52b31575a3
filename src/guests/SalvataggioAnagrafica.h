#pragma once

#include "guests/Anagrafica.h"

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// Saving and deleting a guest of the registry. Each write is one transaction on the archive at
// PercorsoArchivio in which the checks made before it (the code and the company name held by no
// other guest, the guest named in no room booking) are made again; a refusal is told once, after
// the transaction, and a failure is told by the shared error routine, never followed by a notice
// of success.
class SalvataggioAnagrafica
{
public:
    enum class Esito {
        Eseguito,   // written (or, for a deletion, the row is gone)
        Rifiutato,  // a check refused it, after its message
        Annullato,  // the operator answered No
        NonEseguito // the archive failed; nothing of it stays
    };

    static constexpr const char *MessaggioNonRegistrata = "L'anagrafica non è stata registrata.";
    static constexpr const char *MessaggioObbligatori = "Valorizzare i campi obbligatori";
    static constexpr const char *MessaggioRagioneSociale = "La Ragione Sociale è già utilizzata";
    // A date box holding a text that is no date (an empty box is no date, and is no refusal), or
    // a date of birth after today.
    static constexpr const char *MessaggioDataNascita =
        "Attenzione, la Data di Nascita non è una data corretta: l'anagrafica non è stata registrata.";
    static constexpr const char *MessaggioDataDocumento =
        "Attenzione, la Data del Documento non è una data corretta: l'anagrafica non è stata registrata.";
    static constexpr const char *MessaggioCodiceUsato = "Codice anagrafica già utilizzato da: ";
    static constexpr const char *DomandaAggiornamento =
        "Attenzione si stà aggiornando un Anagrafica già esistente. Continuare?";
    static constexpr const char *MessaggioNessunaAnagrafica = "Attenzione, selezionare l'anagrafica da cancellare!";
    static constexpr const char *MessaggioInPrenotazioni =
        "Attenzione il cliente è presente in una o più prenotazioni, impossibile cancellarlo!";
    static constexpr const char *DomandaCancellazione = "Sicuri di cancellare l'anagrafica selezionata?";

    SalvataggioAnagrafica(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                          vm::shared::Avvisi &avvisi);

    // "Registra": the guest `a` under the key `indice` (0 for a new guest). An empty code takes
    // the next free one and an empty company name is built from the names, both kept in `a`
    // even when a later check refuses; a new guest's key comes back in `indice`. `conferma`
    // asks before a stored guest is overwritten. `caricata`: the guest's row as the form loaded
    // it (nothing read for a new guest); when another workstation changed or deleted it since,
    // nothing is written (NonEseguito) and the clash comes back in `scontro`, for the operator
    // to be asked; once saved, it holds the row as written.
    Esito Registra(Anagrafica &a, std::int32_t &indice, const std::function<bool()> &conferma,
                   vm::shared::RigheCaricate *caricata = nullptr,
                   std::optional<vm::shared::AltraPostazione::Scontro> *scontro = nullptr);

    // "Elimina": the guest of the key, after `conferma`. `eliminata` tells whether a row was
    // deleted (another workstation may have deleted it already). When `caricata` (the guest's row
    // as the form loaded it) holds the guest and another workstation changed it since, nothing is
    // deleted (NonEseguito) and the clash comes back in `conflitto`.
    Esito Elimina(std::int32_t indice, const std::function<bool()> &conferma, bool &eliminata,
                  const vm::shared::RigheCaricate &caricata = {}, std::optional<vm::shared::AltraPostazione::Conflitto> *conflitto = nullptr);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
    vm::shared::Avvisi &m_avvisi;
};

} // namespace vm::guests
