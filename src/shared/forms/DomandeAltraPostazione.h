#pragma once

#include "shared/AltraPostazione.h"

#include "ui/Dialogs.h"

#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {

class GestoreErrori;

// What the operator is asked when a save finds that another workstation changed or deleted the
// record since the form loaded it.

// The save was refused: the refusal, then the offer to reload the record (asked, since what was
// typed would be lost). True when the operator chose to reload; the typing stays otherwise.
bool RifiutoAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto);

// A delete refused for the same reason: the refusal, then the offer to reload. True when the
// operator chose to reload.
bool RifiutoCancellazioneAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto);

// A command that bills the record (a document, a charge, a conversion, a merge) refused for the
// same reason: the refusal naming what it was to do, then the offer to reload. True when the
// operator chose to reload.
bool RifiutoPrimaDiAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto, const QString &azione);

// Where the last save may win, the save asks first.
enum class RispostaAltraPostazione {
    Sovrascrivi, // Yes: the save goes on as the form shows it
    Annulla,     // No, and the form stays as it is
    Ricarica,    // No, then Yes to reloading the record
};
RispostaAltraPostazione ChiediAltraPostazione(vm::ui::Dialogs &dialogs, const AltraPostazione::Conflitto &conflitto);

// The save of a record that the record's rules let win over another workstation's change after a
// question. `salva` runs the save against `caricate` (the rows as the form loaded them): inside
// its operation it writes and answers nothing when they stand as loaded, and otherwise writes
// nothing and answers the clash. Yes runs the save again against the rows as stored when the
// question was asked, so that a further change in between is asked again; No stops, with the offer
// to reload. Sovrascrivi when the save ran through (with no clash, or after Yes).
RispostaAltraPostazione SalvaDopoDomanda(
    vm::ui::Dialogs &dialogs, RigheCaricate caricate,
    const std::function<std::optional<AltraPostazione::Scontro>(const RigheCaricate &caricate)> &salva);

// The same, each run of the save one write operation on the archive at `percorso` (a failure told
// with `seNonEseguita`, nothing of it left). Nothing when a run failed.
std::optional<RispostaAltraPostazione> ScriviDopoDomanda(
    vm::ui::Dialogs &dialogs, GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita,
    const RigheCaricate &caricate,
    const std::function<std::optional<AltraPostazione::Scontro>(const vm::db::Database &db, const RigheCaricate &caricate)> &salva);

} // namespace vm::shared
