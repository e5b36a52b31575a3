#pragma once

#include "rooms/ColoriCamere.h"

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
};

} // namespace vm::halls
