#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::ui {
class Dialogs;
class FlexGrid;
} // namespace vm::ui

namespace vm::rooms {

// The save of a row that a window picked from its list into its boxes (a price row, a type), which
// may win over another workstation's change of that row only after the question: a row changed
// or deleted since the list read it is overwritten, or added again, after Yes; No writes nothing
// and offers to read the row again. The price lists and the tables of types save through it.
namespace RigaSceltaDaElenco {

// `salva` saves the row against `caricata` (the row as the list read it; after Yes, as stored
// when the question was asked) and gives back in its second argument the clash that kept it from
// writing; it answers whether the row was written. True when the row was saved; when the operator
// chose to read the row again, `ricarica` runs; otherwise the boxes keep what was typed.
bool salva(vm::ui::Dialogs &dialogs, const shared::RigheCaricate &caricata,
           const std::function<bool(const shared::RigheCaricate &caricata, std::optional<shared::AltraPostazione::Scontro> &scontro)> &salva,
           const std::function<void()> &ricarica);

// The same for a typed row that holds what the list read of it in its `caricata`: `salva(riga,
// &scontro)` saves it as `riga.caricata` stands.
template <class Riga, class Salva>
bool salvaRiga(vm::ui::Dialogs &dialogs, Riga &riga, Salva salvaRiga, const std::function<void()> &ricarica)
{
    return salva(
        dialogs, riga.caricata,
        [&](const shared::RigheCaricate &caricata, std::optional<shared::AltraPostazione::Scontro> &scontro) {
            riga.caricata = caricata;
            return salvaRiga(riga, &scontro);
        },
        ricarica);
}

// The delete of the row picked: `cancella` deletes it against the row as the list read it and
// gives back in its argument the clash that kept it from deleting; it answers whether the row was
// deleted. Refused, the operator is told and offered to read the row again (`ricarica`). True when
// the row was deleted.
bool cancella(vm::ui::Dialogs &dialogs, const std::function<bool(std::optional<shared::AltraPostazione::Conflitto> &conflitto)> &cancella,
              const std::function<void()> &ricarica);

// The row read again: the list refilled by `aggiorna`, then the row of key `indice` shown from
// it as a click on it shows it (`scegli`, given its row of the grid), or, when the list no longer
// holds it, the boxes emptied by `pulisci`.
void ricarica(const vm::ui::FlexGrid &griglia, std::int32_t indice, const std::function<void()> &aggiorna,
              const std::function<void(int riga)> &scegli, const std::function<void()> &pulisci);

} // namespace RigaSceltaDaElenco

} // namespace vm::rooms
