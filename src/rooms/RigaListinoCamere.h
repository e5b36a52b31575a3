#pragma once

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>

namespace vm::rooms {

// The two kinds of room price list: a price for a room of a type, or for one person on a board.
enum class TipoListino { PrezzoACamera, PrezzoAPersona };

// A room price row as the entry row holds it, every value as typed.
struct RigaListinoCamere {
    std::int32_t indice = 0; // 0: a new row
    QString listino;
    QString codice; // the room-type code, or the board per person
    QString dal;
    QString al;
    QString prezzo;
    QString iva;
    QString giorni;
    // The row as the list read it when the operator picked it; nothing read for a new row.
    shared::RigheCaricate caricata{};
};

} // namespace vm::rooms
