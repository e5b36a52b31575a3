#pragma once

#include <cstdint>

namespace vm::companion {

// How a layout's records run through its pages. The body holds as many rows per page as its total
// height holds rows; a page without the header (without the footer) may also fill the header's
// (footer's) section with rows when the layout's flags free it. Heights are millimetres.
class PianoPagine
{
public:
    struct Sezioni {
        double intestazione = 0; // H_IntestazioneST
        double riga = 0;         // H_CorpoST, one body row
        double corpo = 0;        // H_CorpoTotST, the whole body
        double piePagina = 0;    // H_PiePaginaST
        bool intestazioneOgniPagina = false;
        bool piePaginaOgniPagina = false;
        bool corpoInizioPagina = false;
        bool corpoFinePagina = false;
    };
    // The body rows of the four kinds of page.
    struct Righe {
        std::int32_t standard = 0; // the one page of a one-page print
        std::int32_t prima = 0;    // the first page: it may also fill the footer's section
        std::int32_t pagina = 0;   // a middle page: the header's and the footer's
        std::int32_t ultima = 0;   // the last page: the header's
    };
    // One page's body: how many rows it lays out and by how many rows it moves up into the
    // header's section.
    struct Corpo {
        std::int32_t righe = 0;
        std::int32_t scostamento = 0;
    };

    // The lowest body row a printer draws, in millimetres (a few dots at 600 dpi): a row height
    // above 0 and below it is refused, by the designer and by the print.
    static constexpr double RigaMinima = 0.1;

    explicit PianoPagine(const Sezioni &sezioni);

    const Righe &righe() const { return m_righe; }
    // The least pages whose rows hold `record` records; 1 with no records, and 1 whatever the
    // records when a middle page holds no row.
    std::int32_t totalePagine(std::int64_t record) const;
    Corpo corpo(std::int32_t pagina, std::int32_t totale) const;
    // The top of body row `riga` of a page, and of the footer, in millimetres from the sections'
    // origin (before the field's own y and the margin correction).
    double scostamentoRiga(std::int32_t riga, const Corpo &corpo) const;
    double scostamentoPiePagina() const;

private:
    Sezioni m_sezioni;
    Righe m_righe;
};

} // namespace vm::companion
