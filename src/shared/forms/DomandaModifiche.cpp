/*
 * Guards the moment a form leaves a record with unsaved changes. The ChiediSalvataggio functions
 * wrap the form layer's question and judge a save by whether the record still counts as modified
 * afterwards. The RigaScelta functions build on such a question for grids: they settle the pending
 * changes first, then work out which row the operator's pick now stands on. True, or a row above
 * 0, means go on; false or 0 means stay.
 */
#include "shared/forms/DomandaModifiche.h"

#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/RecordMostrato.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace vm::shared {

bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const StatoGlobale &stato, std::optional<ControlloPermessi::Area> area,
                       const vm::ui::RecordMostrato &record, const std::function<void()> &registra)
{
    // True here means "go on": the changes are left behind without a question. With no area given,
    // the rights are not looked at.
    if (area && !ControlloPermessi(stato).consente(*area, ControlloPermessi::Azione::Modifica))
        return true;
    return ChiediSalvataggio(dialogs, record, registra);
}

bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const vm::ui::RecordMostrato &record, const std::function<void()> &registra)
{
    // Asked, and saved, under the name the record was loaded with, whatever was typed over it.
    vm::ui::RecordMostrato::Mostrato mostrato(record);
    const bool avanti = vm::ui::Form::askToSaveChanges(dialogs, [&] {
        registra();
        // registra answers nothing, so the record itself tells: if it still differs after the
        // save, the form stays on it.
        return !record.modificato();
    });
    if (!avanti)
        mostrato.tieni();
    return avanti;
}

bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, const QString &domanda, const vm::ui::RecordMostrato &record, bool &chiesto,
                       const std::function<void()> &registra)
{
    vm::ui::RecordMostrato::Mostrato mostrato(record);
    const bool avanti = vm::ui::Form::askToSave(dialogs, domanda, vm::ui::Icon::Question, [&] {
        // Set just around the save, not during the question, and put back to its earlier value
        // even if registra throws.
        const QScopedValueRollback<bool> durante(chiesto, true);
        registra();
        return !record.modificato();
    });
    if (!avanti)
        mostrato.tieni();
    return avanti;
}

bool ChiediSalvataggio(vm::ui::Dialogs &dialogs, std::initializer_list<VoceDaSalvare> voci)
{
    const auto modificate = [voci] {
        return std::any_of(voci.begin(), voci.end(), [](const VoceDaSalvare &v) { return v.record.modificato(); });
    };
    return vm::ui::Form::askToSaveChanges(dialogs, [&] {
        // Does not stop at a row that fails to save. With the first and third of three rows
        // changed, both are tried; if the third stays modified the answer is false, though the
        // first is already stored.
        for (const VoceDaSalvare &v : voci)
            if (v.record.modificato())
                v.registra();
        return !modificate();
    });
}

namespace {

int rigaDopoDomanda(bool modificato, const std::function<bool()> &domanda, const vm::ui::FlexGrid &griglia, int riga, int colonnaChiave)
{
    // Row 0 is never a pick, so 0 can serve as the "no row" answer.
    if (riga < 1 || riga >= griglia.rows())
        return 0;
    // A list whose current row loads as it moves asks once a click, at its end.
    if (griglia.clickInCorso() && modificato)
        return 0;
    // The key is read before the question because a save may refill the grid. If key "7" stood on
    // row 4 and a new row now comes above it, row 4 holds another key and the search below finds
    // "7" on row 5.
    const QString chiave = griglia.textMatrix(riga, colonnaChiave);
    if (modificato && !domanda())
        return 0;
    // The bound is checked again, since the refilled list may be shorter. With repeated keys the
    // picked row wins if its key still matches, otherwise the first match.
    if (riga < griglia.rows() && griglia.textMatrix(riga, colonnaChiave) == chiave)
        return riga;
    for (int r = 1; r < griglia.rows(); ++r)
        if (griglia.textMatrix(r, colonnaChiave) == chiave)
            return r;
    return 0;
}

} // namespace

int RigaScelta(vm::ui::Form &form, const vm::ui::FlexGrid &griglia, int riga, int colonnaChiave)
{
    return rigaDopoDomanda(form.hasUnsavedChanges(), [&form] { return form.confirmClose(); }, griglia, riga, colonnaChiave);
}

int RigaScelta(const vm::ui::RecordMostrato &record, const std::function<bool()> &domanda, const vm::ui::FlexGrid &griglia, int riga,
               int colonnaChiave)
{
    return rigaDopoDomanda(record.modificato(), domanda, griglia, riga, colonnaChiave);
}

} // namespace vm::shared
