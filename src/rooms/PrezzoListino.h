#pragma once

#include "rooms/Rifiuto.h"

#include <QString>

#include <optional>

namespace vm::rooms {

// The price and the VAT rate of a row of the room and extras price lists: the price read by the
// shared reader of typed numbers and not 0, the rate read as AliquotaListino reads it and taken
// when it lies above 0 and up to 100. The rate's messages name it by `nomeImposta`.
class PrezzoListino
{
public:
    static std::optional<Rifiuto> controlla(const QString &prezzo, const QString &iva, const QString &nomeImposta);
};

} // namespace vm::rooms
