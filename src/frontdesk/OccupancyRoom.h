#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::frontdesk {

// The three states a room takes on the board for a period.
enum class OccupancyState {
    Libera,          // no open room line meets the period
    Occupata,        // exactly one does
    PiuPrenotazioni, // two or more do (two lines of one booking count as two)
};

// One room of the board's floor as the board draws it: its place, its type's look and its
// state for the period.
struct OccupancyRoom {
    QString nroCamera;
    int x = 0;
    int y = 0;
    QString codiceTipologia;
    QString codiceAzienda; // empty for a room of no company (empty or missing in the archive)

    std::optional<int> colore;              // the type's colour (Windows RGB); none without a type
    std::optional<std::int64_t> nroPersone; // the type's number of persons

    OccupancyState state = OccupancyState::Libera;
    int righe = 0;                 // open room lines that meet the period
    std::int64_t prenotazione = 0; // their booking when there is exactly one
    int personePresenti = 0;       // arrived guests of its open bookings present (read for a one-night board)

    // "Camera Libera", "Camera Occupata", "CameraPiuPrenotazioni": the state as the board names it.
    static QString kindText(OccupancyState state);
};

} // namespace vm::frontdesk
