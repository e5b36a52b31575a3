#pragma once

#include "guests/Anagrafica.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace vm::shared {
class Avvisi;
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The import of guests from the fixed-width file "sevrin.txt" (its first two lines are headings).
// Each record with a company name is merged into the stored guest of that company name (compared
// as the archive compares texts) or added as a new guest with the next free code. A merged guest
// keeps its code and every field the file does not carry; its notes receive the record's date
// line after its own. The whole import is one transaction: when it fails, nothing of it stays.
class ImportazioneAnagrafiche
{
public:
    struct Esito {
        bool eseguita = false;
        int lette = 0;            // records of the file
        int registrate = 0;       // records stored, added or merged
        Anagrafica ultima;        // the last record of the file, as the form shows it at the end
        std::int32_t indiceUltima = 0; // its key when it was added; 0 after a merge or when not stored
    };

    ImportazioneAnagrafiche(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori,
                            vm::shared::Avvisi &avvisi);

    // Reads the file first: a document type code outside the table is shown to the operator as it
    // stands (after `mostra` has been given the record) and kept as the type. A file that cannot be
    // read is told and changes nothing.
    Esito Importa(const QString &percorso, const std::function<void(const Anagrafica &)> &mostra);

private:
    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
    vm::shared::Avvisi &m_avvisi;
};

} // namespace vm::guests
