#pragma once

#include "guests/Anagrafica.h"

#include "shared/RigheCaricate.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// Reading the registry TabellaAnagrafiche of the archive at PercorsoArchivio: a guest by its key
// or its code, and whether a room booking names a guest. Each call opens its own handle (joining
// a write under way on the archive); failures go to the shared error routine, and a read that
// cannot be done gives its not-found answer.
class RegistroAnagrafiche
{
public:
    RegistroAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // The guest whose Indice is the key; nothing for 0 or a key without a row. With `caricata`,
    // the guest's row read whole at the same moment: what the save of the record compares with.
    std::optional<Anagrafica> Carica(std::int32_t indice, vm::shared::RigheCaricate *caricata = nullptr) const;
    // The guest's row as a reading of its own (SalvataggioAnagrafica compares with it).
    static vm::shared::RigheCaricate::Selezione selezione(std::int32_t indice);
    // The Indice of the guest holding the code, compared as the archive compares texts; 0 when none.
    std::int32_t IndiceDaCodice(const QString &codice) const;
    // Whether a guest row of a room booking was taken from the guest (its IndiceCliente). Beach,
    // hall and document customers do not count. A registry that cannot be read answers true.
    bool ClientePresenteInPrenotazioni(std::int32_t indice) const;

    // The number a text of a key box stands for: its leading number, 0 when it has none.
    static std::int32_t indiceDaTesto(const QString &testo);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
