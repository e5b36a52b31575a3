/*
 * Leads the operator through a clash with another workstation's change. The three refusals show
 * their own message and then share one reload question. Where overwriting is allowed,
 * SalvaDopoDomanda alternates between trying the save and asking, until the save meets no clash or
 * the operator declines. ScriviDopoDomanda runs that same loop with each try as a write through
 * the error routine, and keeps a failed write apart from the operator's answers.
 */
#include "shared/forms/DomandeAltraPostazione.h"

#include "shared/GestoreErrori.h"

namespace vm::shared {

namespace {

// Anything other than Yes counts as no, so the typing is kept unless the operator clearly gives it
// up.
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

bool RifiutoCancellazioneAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto)
{
    dialogs.message(AltraPostazione::rifiutoCancellazione(conflitto), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
    return vuoleRicaricare(dialogs, conflitto.record);
}

bool RifiutoPrimaDiAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto, const QString &azione)
{
    dialogs.message(AltraPostazione::rifiutoPrimaDi(conflitto, azione), vm::ui::Buttons::Ok, vm::ui::Icon::Exclamation);
    return vuoleRicaricare(dialogs, conflitto.record);
}

RispostaAltraPostazione ChiediAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto)
{
    if (dialogs.message(AltraPostazione::domanda(conflitto), vm::ui::Buttons::YesNo, vm::ui::Icon::Question, QString(),
                        vm::ui::Answer::No)
        == vm::ui::Answer::Yes)
        return RispostaAltraPostazione::Sovrascrivi;
    // Reached on No to overwriting: a Yes here gives Ricarica, a second No gives Annulla.
    return vuoleRicaricare(dialogs, conflitto.record) ? RispostaAltraPostazione::Ricarica : RispostaAltraPostazione::Annulla;
}

RispostaAltraPostazione SalvaDopoDomanda(
    vm::ui::Dialogs &dialogs, RigheCaricate caricate,
    const std::function<std::optional<AltraPostazione::Scontro>(const RigheCaricate &caricate)> &salva)
{
    // There is no limit on the rounds; each new clash needs a new Yes. If the form loaded state A
    // and the archive holds B, the first try clashes; after Yes the save is compared with B, and
    // clashes again if C was stored meanwhile.
    for (;;) {
        std::optional<AltraPostazione::Scontro> scontro = salva(caricate);
        if (!scontro)
            return RispostaAltraPostazione::Sovrascrivi;
        const RispostaAltraPostazione risposta = ChiediAltraPostazione(dialogs, scontro->conflitto);
        if (risposta != RispostaAltraPostazione::Sovrascrivi)
            return risposta;
        // Without this step the next try would be compared with the rows first loaded and would
        // meet the same clash again.
        caricate = std::move(scontro->ora);
    }
}

std::optional<RispostaAltraPostazione> ScriviDopoDomanda(
    vm::ui::Dialogs &dialogs, GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita,
    const RigheCaricate &caricate,
    const std::function<std::optional<AltraPostazione::Scontro>(const vm::db::Database &db, const RigheCaricate &caricate)> &salva)
{
    // Needed because an empty answer from the save means success to SalvaDopoDomanda. A failed
    // write also has to answer empty to end the loop, so this flag tells the two apart.
    bool fallita = false;
    const RispostaAltraPostazione risposta =
        SalvaDopoDomanda(dialogs, caricate, [&](const RigheCaricate &confronto) -> std::optional<AltraPostazione::Scontro> {
            std::optional<AltraPostazione::Scontro> scontro;
            // The body may run again after a lock: only its last run counts.
            fallita = !errori.write(percorso, seNonEseguita, [&](const vm::db::Database &db) { scontro = salva(db, confronto); });
            // The write has returned by now, so the question about a clash is asked outside the
            // archive operation. After a failure any clash found is dropped and nothing is asked.
            return fallita ? std::nullopt : std::move(scontro);
        });
    // Checked before the answer is used: after a failed write, risposta holds Sovrascrivi although
    // nothing was saved.
    if (fallita)
        return std::nullopt;
    return risposta;
}

} // namespace vm::shared
