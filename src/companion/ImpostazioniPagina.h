#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vm::companion {

// The settings of a whole layout as the designer holds them: heights, margins and the background
// picture's place in millimetres, and the check boxes ticked or not. A number is missing where its
// box holds no number: the load leaves such a box as it is when the column holds none either, and
// the save refuses it.
struct ImpostazioniPagina {
    QString NomeConfigurazione;
    QString PercorsoDBST;
    QString TabellaST;
    std::optional<double> H_IntestazioneST;
    std::optional<double> H_CorpoST;
    std::optional<double> HTot_CorpoST;
    std::optional<double> H_PiePaginaST;
    std::optional<double> DX;
    std::optional<double> DY;
    std::optional<double> Immagine_Left;
    std::optional<double> Immagine_Top;
    std::optional<double> Immagine_Height;
    std::optional<double> Immagine_Width;
    bool Immagine_Visibile = false;
    bool TuttiICampi = false;
    bool DataBaseLocale = false;
    bool IntestazioneOgniPagina = false;
    bool CorpoInizioPagina = false;
    bool PiePaginaOgniPagina = false;
    bool CorpoFinePagina = false;

    // The numbers, in the order of the layout row.
    std::array<std::optional<double> *, 10> numeri()
    {
        return {&H_IntestazioneST, &H_CorpoST, &HTot_CorpoST, &H_PiePaginaST, &DX, &DY,
                &Immagine_Left, &Immagine_Top, &Immagine_Height, &Immagine_Width};
    }

    bool operator==(const ImpostazioniPagina &) const = default;
};

} // namespace vm::companion
