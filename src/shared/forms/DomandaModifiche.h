#pragma once

#include "shared/ControlloPermessi.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

namespace vm::ui {
class Dialogs;
class FlexGrid;
class Form;
class RecordMostrato;
}

namespace vm::shared {

// The question a form asks before it leaves a record with changes, for the forms whose design
// asks none: "Salvare le modifiche apportate?" (the booking form's). "Sì" saves through `registra`
// and lets the form go on only when the record shown is then the one stored; "No" drops the
// changes; "Annulla" goes back to the record. A user whom the area's rights keep from saving is
// not asked: nothing of it could be saved.
bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const StatoGlobale &stato, std::optional<ControlloPermessi::Area> area,
                       const vm::ui::RecordMostrato &record, const std::function<void()> &registra);
// The same for a table that any user may save.
bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const vm::ui::RecordMostrato &record, const std::function<void()> &registra);
// The same with the form's own question (a plan editor's), which its save asks too when run from
// its button: `chiesto` is set while "Sì" saves, so that the save does not ask it again.
bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const QString &domanda, const vm::ui::RecordMostrato &record, bool &chiesto,
                       const std::function<void()> &registra);

// The same for a window of several entry rows, each saved by its own button: asked once, "Sì" saves
// every row with changes (in the order given) and lets the window go on once none is left.
struct VoceDaSalvare {
    const vm::ui::RecordMostrato &record;
    std::function<void()> registra;
};
bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, std::initializer_list<VoceDaSalvare> voci);

// A row of a list window's grid picked to be shown in the entry boxes: the form's question first
// when the record shown has changes. The row to show, found again by its key (column
// `colonnaChiave`) when a save answered "Sì" refilled the list meanwhile; 0 when the operator stays
// on the record shown, or the row is no longer listed.
int RigaScelta(vm::ui::Form &form, const vm::ui::FlexGrid &griglia, int riga, int colonnaChiave = 0);
// The same for a window of two entry rows, each with its own record and question.
int RigaScelta(const vm::ui::RecordMostrato &record, const std::function<bool()> &domanda, const vm::ui::FlexGrid &griglia, int riga,
               int colonnaChiave = 0);

} // namespace vm::shared
