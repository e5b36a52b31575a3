#pragma once

#include "companion/ArchivioConfigurazioni.h"

#include "reports/ReportPage.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::reports {
class TextMetrics;
}

namespace vm::companion {

struct Ambiente;
class DatiStampa;

// Puts a stored layout on pages for the records its condition selects: the page count first, then
// page by page the background picture, the header, the body rows and the footer, each field at
// its place in millimetres from the top left corner of the printable area, shifted by the
// layout's margin corrections. The pages are handed on laid out; the runner draws them on the
// printer or the preview.
class MotoreStampa
{
public:
    struct Richiesta {
        ArchivioConfigurazioni::Chiave chiave = 0;
        QString condizione;      // the record filter; empty: every record
        QString codiceAzienda;   // the company whose letterhead the settings fields print
        bool anteprima = false;  // only page `paginaAnteprima` is laid out to be shown
        std::int32_t paginaAnteprima = 1;
    };
    struct Esito {
        bool trovata = false;        // the layout is stored: the print ran
        std::int32_t totalePagine = 0;
        QString rifiuto;             // the condition was refused: why
        QString errore;              // the print cannot be made (its data cannot be read, a body
                                     // row no printer draws): why; nothing is laid out
    };
    using Pagina = std::function<void(std::int32_t numero, const reports::ReportPage &pagina)>;

    MotoreStampa(const Ambiente &ambiente, shared::GestoreErrori &errori);

    Esito Stampa(const Richiesta &richiesta, const Pagina &disegna);

private:
    const Ambiente &m_ambiente;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::companion
