#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace vm::beach {

// The pictures of the five article types an archive starts with ("01libero.gif", "03occupato.jpg"
// and the rest), drawn here: each is written into the beach pictures folder when the folder lacks
// a file of its name, never over a file.
class ImmaginiPredefiniteSpiaggia
{
public:
    // The ten stored names.
    static QStringList nomi();
    // The picture of a stored name; a null image for a name not among them.
    static QImage disegna(const QString &nome);
    // Writes the missing ones into `cartella` (made when missing); the names written.
    static QStringList installa(const QString &cartella);
    // A GIF file of an image of up to 8 colours (more are brought to the nearest of the picture's palette).
    static QByteArray gif(const QImage &immagine);
};

} // namespace vm::beach
