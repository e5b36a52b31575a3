#pragma once

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>

namespace vm::rooms {

// An extra's price row as the entry row holds it, every value as typed.
struct RigaListinoAccessori {
    std::int32_t indice = 0; // 0: a new row
    QString tipo;
    QString descrizione;
    QString prezzo;
    QString iva;
    // The row as the list read it when the operator picked it; nothing read for a new row.
    shared::RigheCaricate caricata{};
};

} // namespace vm::rooms
