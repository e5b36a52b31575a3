/*
 * Dresses a graphical button for one of two states, setting its back colour, picture and enabled
 * state together so that they never disagree. The picture is read from the program folder again at
 * each call, so a file replaced meanwhile shows at the next change of state.
 */
#include "ui/PulsantePrenota.h"

#include "ui/Colours.h"
#include "ui/PulsanteGrafico.h"

#include "core/Paths.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace vm::ui {

QPixmap PulsantePrenota::immagine(const QString &percorso)
{
    // The background is the colour of the top left pixel.
    if (!QFileInfo(percorso).isFile())
        return QPixmap();
    const QImage disegno(percorso);
    if (disegno.isNull())
        return QPixmap();
    QPixmap pixmap = QPixmap::fromImage(disegno);
    // MaskInColor makes the pixels of that colour transparent, wherever they are in the picture.
    pixmap.setMask(pixmap.createMaskFromColor(disegno.pixelColor(0, 0), Qt::MaskInColor));
    return pixmap;
}

void PulsantePrenota::imposta(PulsanteGrafico *pulsante, bool armato, int coloreArmato, const QString &cartellaProgramma)
{
    // A style sheet left on the button would win over the palette colour set below.
    pulsante->setStyleSheet(QString());
    QPalette colori = pulsante->palette();
    colori.setColor(QPalette::Button, Colours::toQColor(armato ? coloreArmato : ColoreRiposo));
    pulsante->setPalette(colori);
    pulsante->setAutoFillBackground(true);
    const QString nome = QString::fromLatin1(armato ? ImmagineArmato : ImmagineRiposo);
    pulsante->setImmagine(immagine(core::Paths::join(cartellaProgramma, nome)));
    pulsante->setEnabled(armato);
}

} // namespace vm::ui
