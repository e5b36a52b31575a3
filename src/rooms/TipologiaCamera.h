#pragma once

#include "rooms/ColoriCamere.h"

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>

namespace vm::rooms {

// A room type as the room types window holds it: the texts as typed and the swatch colour.
struct TipologiaCamera {
    std::int32_t indice = 0; // 0: a new type
    QString codiceTipologia;
    QString nroPersone;
    QString nomeTipologia;
    QString note;
    int colore = ColoriCamere::NessunColore;
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
};

} // namespace vm::rooms
