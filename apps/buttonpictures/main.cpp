// Build step: draws the button pictures that the forms read from the program folder under fixed
// BMP names, from the SVG drawings committed under resources/pictures.
//   buttonpictures <side in pixels> <drawing.svg> <picture.bmp> [<drawing.svg> <picture.bmp> ...]

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // No screen is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool lato = false;
    const int side = args.size() > 1 ? args[1].toInt(&lato) : 0;
    if (!lato || side <= 0 || args.size() < 4 || args.size() % 2 != 0) {
        std::fprintf(stderr, "uso: buttonpictures <lato in pixel> <disegno.svg> <immagine.bmp> [...]\n");
        return 2;
    }
    for (int i = 2; i + 1 < args.size(); i += 2) {
        QSvgRenderer disegno(args[i]);
        if (!disegno.isValid()) {
            std::fprintf(stderr, "buttonpictures: disegno non leggibile: %s\n", qUtf8Printable(args[i]));
            return 1;
        }
        // BMP keeps no transparency: the drawing paints its own background.
        QImage immagine(side, side, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        pittore.setRenderHint(QPainter::Antialiasing);
        disegno.render(&pittore);
        pittore.end();
        if (!immagine.save(args[i + 1], "BMP")) {
            std::fprintf(stderr, "buttonpictures: impossibile scrivere %s\n", qUtf8Printable(args[i + 1]));
            return 1;
        }
    }
    return 0;
}
