#pragma once

#include <QPixmap>
#include <QString>

namespace vm::ui {

class PulsanteGrafico;

// The two looks of a "Prenota" button (the room board's, the planning chart's, the beach map's):
// at rest (back colour &HC8D0D4, the picture Prenotazione.bmp, disabled) with nothing to book, and
// armed (the form's own back colour, the picture Prenotazione2.bmp, enabled) once a selection is
// made. The pictures are files of the program folder, so that a picture placed there by the user
// is the one shown; the colour of a picture's top left pixel is its background, where the button's
// back colour shows through. A picture missing leaves the caption alone.
class PulsantePrenota
{
public:
    static constexpr const char *ImmagineRiposo = "Prenotazione.bmp";
    static constexpr const char *ImmagineArmato = "Prenotazione2.bmp";
    static constexpr int ColoreRiposo = 0xC8D0D4; // Windows RGB numbers, as the forms give them

    // `coloreArmato`: the form's armed back colour.
    static void imposta(PulsanteGrafico *pulsante, bool armato, int coloreArmato, const QString &cartellaProgramma);
    // The picture of a file as the button shows it, its background clear; none when the file is
    // missing or holds no picture.
    static QPixmap immagine(const QString &percorso);
};

} // namespace vm::ui
