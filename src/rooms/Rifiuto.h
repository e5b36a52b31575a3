#pragma once

#include <QString>

namespace vm::rooms {

// An entry refused before anything is written: the designed message, and the control (by its
// name) that takes the focus; an empty name leaves the focus where it is.
struct Rifiuto {
    QString messaggio;
    QString campo;
    bool operator==(const Rifiuto &) const = default;
};

} // namespace vm::rooms
