/*
 * Carries a picked row's save, delete and reload through the clash with another workstation. The
 * callers supply the actual work as functions, so nothing here knows the kind of row. Both save
 * and delete answer true only when the row was really written or deleted.
 */
#include "rooms/forms/RigaSceltaDaElenco.h"

#include "rooms/LetturaCampi.h"

#include "shared/forms/DomandeAltraPostazione.h"

#include "ui/FlexGrid.h"

namespace vm::rooms::RigaSceltaDaElenco {

bool salva(vm::ui::Dialogs &dialogs, const shared::RigheCaricate &caricata,
           const std::function<bool(const shared::RigheCaricate &, std::optional<shared::AltraPostazione::Scontro> &)> &salva,
           const std::function<void()> &ricarica)
{
    bool salvata = false;
    const shared::RispostaAltraPostazione risposta =
        shared::SalvaDopoDomanda(dialogs, caricata, [&](const shared::RigheCaricate &confronto) {
            std::optional<shared::AltraPostazione::Scontro> scontro;
            // This may run again after the question, so salvata holds the result of the last
            // attempt.
            salvata = salva(confronto, scontro);
            return scontro;
        });
    if (risposta == shared::RispostaAltraPostazione::Ricarica)
        ricarica();
    return risposta == shared::RispostaAltraPostazione::Sovrascrivi && salvata;
}

bool cancella(vm::ui::Dialogs &dialogs, const std::function<bool(std::optional<shared::AltraPostazione::Conflitto> &)> &cancella,
              const std::function<void()> &ricarica)
{
    std::optional<shared::AltraPostazione::Conflitto> conflitto;
    if (cancella(conflitto))
        return true;
    // A delete that failed without a clash asks nothing here and simply answers false.
    if (conflitto && shared::RifiutoCancellazioneAltraPostazione(dialogs, *conflitto))
        ricarica();
    return false;
}

void ricarica(const vm::ui::FlexGrid &griglia, std::int32_t indice, const std::function<void()> &aggiorna,
              const std::function<void(int)> &scegli, const std::function<void()> &pulisci)
{
    // The list is refilled first, since the loop counts the new rows. Key 0 matches none and ends
    // in pulisci.
    aggiorna();
    for (int r = griglia.fixedRows(); r < griglia.rows(); ++r)
        if (indice != 0 && LetturaCampi::indice(griglia.textMatrix(r, 0)) == indice) {
            scegli(r);
            return;
        }
    pulisci();
}

} // namespace vm::rooms::RigaSceltaDaElenco
