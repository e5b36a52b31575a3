#pragma once

#include <QString>

namespace vm::companion {

// The settings of a whole layout as the designer's boxes hold them: heights, margins and the
// background picture's place as typed (millimetres, read with TestoInNumero when stored), and the
// check boxes ticked or not. The load writes stored numbers with the decimal comma.
struct ImpostazioniPagina {
    QString NomeConfigurazione;
    QString PercorsoDBST;
    QString TabellaST;
    QString H_IntestazioneST;
    QString H_CorpoST;
    QString HTot_CorpoST;
    QString H_PiePaginaST;
    QString DX;
    QString DY;
    QString Immagine_Left;
    QString Immagine_Top;
    QString Immagine_Height;
    QString Immagine_Width;
    bool Immagine_Visibile = false;
    bool TuttiICampi = false;
    bool DataBaseLocale = false;
    bool IntestazioneOgniPagina = false;
    bool CorpoInizioPagina = false;
    bool PiePaginaOgniPagina = false;
    bool CorpoFinePagina = false;

    bool operator==(const ImpostazioniPagina &) const = default;
};

} // namespace vm::companion
