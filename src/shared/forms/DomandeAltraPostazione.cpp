#include "shared/forms/DomandeAltraPostazione.h"

namespace vm::shared {

namespace {

bool vuoleRicaricare(vm::ui::Dialogs &dialogs, const AltraPostazione::Record &record)
{
    return dialogs.message(AltraPostazione::ricarica(record), vm::ui::Buttons::YesNo, vm::ui::Icon::Question, QString(),
                           vm::ui::Answer::No)
           == vm::ui::Answer::Yes;
}

} // namespace

bool RifiutoAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto)
{
    dialogs.message(AltraPostazione::rifiuto(conflitto), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
    return vuoleRicaricare(dialogs, conflitto.record);
}

RispostaAltraPostazione ChiediAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto)
{
    if (dialogs.message(AltraPostazione::domanda(conflitto), vm::ui::Buttons::YesNo, vm::ui::Icon::Question, QString(),
                        vm::ui::Answer::No)
        == vm::ui::Answer::Yes)
        return RispostaAltraPostazione::Sovrascrivi;
    return vuoleRicaricare(dialogs, conflitto.record) ? RispostaAltraPostazione::Ricarica : RispostaAltraPostazione::Annulla;
}

RispostaAltraPostazione SalvaDopoDomanda(
    vm::ui::Dialogs &dialogs, RigheCaricate caricate,
    const std::function<std::optional<AltraPostazione::Scontro>(const RigheCaricate &caricate)> &salva)
{
    for (;;) {
        std::optional<AltraPostazione::Scontro> scontro = salva(caricate);
        if (!scontro)
            return RispostaAltraPostazione::Sovrascrivi;
        const RispostaAltraPostazione risposta = ChiediAltraPostazione(dialogs, scontro->conflitto);
        if (risposta != RispostaAltraPostazione::Sovrascrivi)
            return risposta;
        caricate = std::move(scontro->ora);
    }
}

} // namespace vm::shared
