#pragma once

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::restaurant {

// The values a restaurant booking (a row of TabellaPrenotazioniRistorante) takes.
struct PrenotazioneRistorante {
    static constexpr const char *Colazione = "Colazione";
    static constexpr const char *Pranzo = "Pranzo";
    static constexpr const char *Cena = "Cena";
    static constexpr const char *Interna = "Interna";
    static constexpr const char *Esterna = "Esterna";
    static constexpr const char *Cancellata = "Pren. Cancellata";

    static constexpr const char *Tabella = "TabellaPrenotazioniRistorante";
};

// What the entry of the restaurant form saves (the fields the operator types).
struct DatiPrenotazione {
    vm::DateTime data;
    std::int64_t indiceCliente = 0;
    QString codiceAnagrafica, ragSociale;
    double nroPersone = 0;
    std::optional<vm::DateTime> ora;
    QString tipo, tipoPrenotazione, stato, nroCamera;
    double prezzo = 0;
};

} // namespace vm::restaurant
