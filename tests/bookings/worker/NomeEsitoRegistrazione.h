#pragma once

#include "bookings/RegistrazionePrenotazione.h"

namespace vm::test {

// A booking save's outcome as the race programs print it.
inline const char *nomeEsitoRegistrazione(bookings::RegistrazionePrenotazione::Esito esito)
{
    using E = bookings::RegistrazionePrenotazione::Esito;
    switch (esito) {
    case E::Registrata: return "Registrata";
    case E::NumeroUsato: return "NumeroUsato";
    case E::CameraImpegnata: return "CameraImpegnata";
    case E::DateNonValide: return "DateNonValide";
    case E::AltraPostazione: return "AltraPostazione";
    case E::NonEseguita: return "NonEseguita";
    }
    return "?";
}

} // namespace vm::test
