#pragma once

#include <QLine>
#include <QRect>

namespace vm::frontdesk {

// Where the main window's fixed parts go for a window size (Ridimensiona), in twips: the toolbar
// across the top with "FINE" at its right edge, the command panel hanging below the toolbar, the
// multi-room frame above the bottom band, and the right-hand group of the toolbar shifted by the
// beach button, the pay-TV group and the company frame when they show. The beach button takes the
// slot after "Invio Telematico"; when the toolbar is too narrow for the whole group, the counters
// frame gives up width so that "Aggiorna Velmora" never reaches "FINE".
class MainWindowLayout
{
public:
    // Design sizes and places, in twips.
    static constexpr QRect Frame1Design{30, -60, 15105, 2295};
    static constexpr QRect FrameMenuDesign{90, 2280, 3075, 4005};
    static constexpr QRect FramePrenotazioneMultiplaDesign{0, 0, 5715, 1665};
    static constexpr QRect ShapeSky{6630, 210, 1150, 1035};
    static constexpr QRect Command14Design{6660, 240, 1100, 705};
    static constexpr QRect PulsanteAggiornaSkyDesign{6660, 930, 1100, 280};
    // The beach button: one step of the toolbar's row of buttons after "Invio Telematico".
    static constexpr QRect CSpiaggiaDesign{6570, 210, 1100, 1035};
    static constexpr QRect InvioTelematico{5490, 210, 1100, 1035};
    static constexpr QRect FMultiAziendaDesign{7800, 180, 960, 1065};
    static constexpr QRect FInfoDesign{9090, 140, 3705, 1110};
    static constexpr QRect AggiornamentoOnLineDesign{12840, 210, 1100, 1035};
    static constexpr QRect FineDesign{13920, 210, 1100, 1035};
    static constexpr QRect Shape2Design{90, 1350, 14925, 825};
    static constexpr QRect Shape8Design{75, 1335, 14960, 855};
    static constexpr QRect GrigliaDesign{90, 360, 3435, 1155};
    static constexpr QRect PrenotazioneDesign{3540, 360, 1200, 1155};
    static constexpr QRect AnnullaDesign{4740, 360, 800, 1155};
    static constexpr int Text7Height = 255;
    // The narrowest the counters frame gets on a narrow toolbar.
    static constexpr int FInfoMinimumWidth = 2400;

    struct Input {
        int width = 0;  // the window's client width
        int height = 0; // and height
        bool skyAbilitato = false;
        bool multiAzienda = false;
        bool spiaggia = false; // the beach button shows
    };
    struct Output {
        QRect frame1, frameMenu, framePrenotazioneMultipla;
        QRect annulla, prenotazione, griglia, text7; // relative to the multi-room frame
        QRect fine, frame1Ombra, ombra;              // fine relative to the toolbar
        QRect cSpiaggia, shapeSky, command14, pulsanteAggiornaSky; // relative to the toolbar
        QRect fMultiAzienda, fInfo, aggiornamentoOnLine, shape2, shape8;
        QRect quadrato; // the bottom band
        QLine linea;    // its top line
        // Where the room board lies: below the toolbar, above the bottom band.
        QRect boardArea;
    };

    static Output Ridimensiona(const Input &in);
};

} // namespace vm::frontdesk
