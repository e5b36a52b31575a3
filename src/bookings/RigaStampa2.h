#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace vm::bookings {

// One printed line as a row of the work table Stampa2: the row it refers to (the booking, for the
// booking sheet), whether it prints in bold (column headers; none on blank lines and on the board
// line), its cells Des1 to Des9 (the booking sheet's Des1 to Des6 each already padded to its width
// and closed by "|") and further cells by their field's name (G01A ...). A cell left unset stays
// NULL in the table.
struct RigaStampa2 {
    static constexpr int Celle = 9;

    std::int32_t indiceRif = 0;
    std::optional<std::int32_t> grassetto;
    std::array<std::optional<QString>, Celle> des;
    QList<std::pair<QString, QString>> altre; // field name, text

    // The line as it prints: its cells one after the other.
    QString testo() const
    {
        QString t;
        for (const std::optional<QString> &cella : des)
            if (cella)
                t += *cella;
        return t;
    }

    bool operator==(const RigaStampa2 &) const = default;
};

} // namespace vm::bookings
