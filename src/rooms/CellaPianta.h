#pragma once

#include <QString>

namespace vm::rooms {

// One cell of the room plan grid of a floor: column x and row y from 0, the text it shows
// (the room number, in multi-company mode followed by "»" and the company code) and its
// background, the colour of the room's type.
struct CellaPianta {
    int x = 0;
    int y = 0;
    QString testo;
    int colore = 0;
    bool operator==(const CellaPianta &) const = default;
};

} // namespace vm::rooms
