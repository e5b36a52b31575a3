#pragma once

#include "rooms/ColoriCamere.h"

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>

namespace vm::halls {

// A hall type as the hall types window holds it: the texts as typed and the swatch colour.
struct TipologiaSala {
    std::int32_t indice = 0; // 0: a new hall
    QString codiceTipologia;
    QString nroPersone;
    QString nomeTipologia;
    QString note;
    int colore = rooms::ColoriCamere::NessunColore;
    QString codiceAzienda; // written only in multi-company mode
    // The row as the list read it when the operator picked it; nothing read for a new one.
    shared::RigheCaricate caricata{};
};

} // namespace vm::halls
