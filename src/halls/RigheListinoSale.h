#pragma once

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>

namespace vm::halls {

// A hall price row as the entry row holds it, every value as typed.
struct RigaListinoSale {
    std::int32_t indice = 0; // 0: a new row
    QString listino;
    QString codiceTipologia;
    QString evento;
    QString giorno; // a weekday text or "<Tutti>"; empty is saved as "<Tutti>"
    QString prezzo;
    QString iva;
    // The row as the list read it when the operator picked it; nothing read for a new row.
    shared::RigheCaricate caricata{};
};

// A meal price row of a list and event as the meal frame holds it.
struct RigaPastiSale {
    std::int32_t indice = 0;
    QString listino;
    QString evento;
    QString colazione;
    QString pranzo;
    QString cena;
    shared::RigheCaricate caricata{};
};

} // namespace vm::halls
