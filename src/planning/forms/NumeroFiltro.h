#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

#include <cstdint>
#include <optional>

class QLineEdit;

namespace vm::ui {
class Dialogs;
}

namespace vm::planning {

// The whole number of a box that narrows what a form shows (the arrival number of the arrivals
// list, the floor of the planning chart). A text without any digit is no number and narrows
// nothing: it reads as 0, as these boxes have always taken it. Any other text is read by the shared
// reader with the field's rule; one the field does not take ("1.234,50", "12abc", a number out of
// its range) is refused as every number box refuses it (the message names the field, the focus goes
// back to the box with its text selected): nothing.
std::optional<std::int64_t> LeggiNumeroFiltro(QLineEdit *box, const QString &campo, const shared::RegolaNumero &regola,
                                              vm::ui::Dialogs &dialogs);

} // namespace vm::planning
