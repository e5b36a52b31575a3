#pragma once

#include "rooms/forms/FormControls.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace vm::halls {

// The box a refusal names given the focus, its text selected to be typed over; an empty name
// leaves the focus where it is.
inline void campoRifiutato(QWidget &finestra, const QString &campo)
{
    if (campo.isEmpty())
        return;
    rooms::controls::focusTo(finestra, campo);
    if (auto *box = finestra.findChild<QLineEdit *>(campo))
        box->selectAll();
}

} // namespace vm::halls
