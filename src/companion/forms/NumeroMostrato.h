#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

#include <optional>

class QLineEdit;

namespace vm::ui {
class Dialogs;
}

namespace vm::companion {

// A number the program writes in a box (a stored value, a height dragged with the mouse) is kept
// whole behind its text: while the box shows that text, the number read from it is the one
// written, not the one its fifteen digits give back. A text the operator changes is read by the
// shared reader of typed numbers.
void mostraNumero(QLineEdit *box, double valore);
// Another box's number, text and value, as the body's total takes its row's height.
void copiaNumero(const QLineEdit *da, QLineEdit *a);

// The box's number when its rule takes it; nothing otherwise, without a word (for drawing while
// the operator types).
std::optional<double> numeroDelBox(const QLineEdit *box, const shared::RegolaNumero &regola);
// The box's number read at the form's edge: a text its rule refuses is told, naming the box
// (`campo`), the focus goes back to it with the text selected, and nothing is given.
std::optional<double> leggiNumeroDelBox(QLineEdit *box, const QString &campo, const shared::RegolaNumero &regola,
                                        ui::Dialogs &dialogs);

} // namespace vm::companion
