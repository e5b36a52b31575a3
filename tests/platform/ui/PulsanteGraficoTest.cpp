// The graphical command button (its picture above its caption) and the two looks of "Prenota",
// with the pictures the build ships for it.
#include "support/AspettoPrenota.h"
#include "support/TestiInteri.h"

#include "ui/PulsanteGrafico.h"
#include "ui/PulsantePrenota.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace vm::ui;

namespace {

TEST(ImmaginiPrenota, TheBuildShipsBothPicturesOnTheBackColourOfTheirState)
{
    // Each picture is paired with the colour its top left pixel must have, taken as the sample of
    // its background.
    const struct {
        const char *nome;
        QColor sfondo;
    } casi[] = {{PulsantePrenota::ImmagineRiposo, QColor(0xD4, 0xD0, 0xC8)}, {PulsantePrenota::ImmagineArmato, QColor(0xFF, 0xFF, 0xC0)}};
    for (const auto &c : casi) {
        const QString file = QStringLiteral(VM_RESOURCES_DIR "/") + QString::fromLatin1(c.nome);
        ASSERT_TRUE(QFileInfo(file).isFile()) << c.nome;
        EXPECT_EQ(QImageReader(file).format(), QByteArray("bmp")) << c.nome;
        const QImage immagine(file);
        EXPECT_EQ(immagine.size(), QSize(48, 48)) << c.nome;
        EXPECT_EQ(immagine.pixelColor(0, 0), c.sfondo) << c.nome;
        // What the button shows of it: the drawing, its background clear.
        const QImage mostrata = PulsantePrenota::immagine(file).toImage();
        // The corner must turn clear and a point inside the drawing must stay opaque, so neither a
        // picture left as it was nor one wiped out altogether would pass.
        EXPECT_EQ(mostrata.pixelColor(0, 0).alpha(), 0) << c.nome;
        EXPECT_EQ(mostrata.pixelColor(24, 30).alpha(), 255) << c.nome;
    }
    EXPECT_NE(QImage(QStringLiteral(VM_RESOURCES_DIR "/Prenotazione.bmp")),
              QImage(QStringLiteral(VM_RESOURCES_DIR "/Prenotazione2.bmp")));
}

TEST(PulsantePrenota, AtRestOrArmedWithThePictureOfTheProgramFolderOrItsCaptionAlone)
{
    // The second folder stays empty on purpose: it is the case in which no picture can be found
    // and the button has its caption alone.
    QTemporaryDir conImmagini, senza;
    ASSERT_TRUE(vm::test::copiaImmaginiPrenota(conImmagini.path()));
    const struct {
        bool armato;
        bool immagini;
        // The colour has red in its lowest byte, the reverse of the "#rrggbb" expected: 0x80FFFF
        // is blue 80, green FF, red FF, so "#ffff80". At rest it has no effect, as the first and
        // last rows show.
        int coloreArmato;
        const char *aspetto;
    } casi[] = {
        {false, true, 0x80FFFF, "riposo #d4d0c8 disabilitato"},
        {true, true, 0x80FFFF, "armato #ffff80 abilitato"},
        {true, true, 0xC0FFFF, "armato #ffffc0 abilitato"},
        {true, false, 0xC0FFFF, "nessuna #ffffc0 abilitato"},
        {false, false, 0xC0FFFF, "nessuna #d4d0c8 disabilitato"},
    };
    for (const auto &c : casi) {
        PulsanteGrafico pulsante(QStringLiteral("Prenota"));
        pulsante.resize(80, 77);
        pulsante.setStyleSheet(QStringLiteral("background-color: red;")); // a look set before goes
        const QString cartella = c.immagini ? conImmagini.path() : senza.path();
        PulsantePrenota::imposta(&pulsante, c.armato, c.coloreArmato, cartella);
        // The look is read back as one text: which picture, which colour, enabled or not. It is
        // compared with the pictures of the full folder even when the button was given the empty
        // one.
        EXPECT_EQ(vm::test::aspettoPrenota(pulsante, conImmagini.path()), QString::fromLatin1(c.aspetto));
        EXPECT_TRUE(pulsante.styleSheet().isEmpty());
        EXPECT_EQ(pulsante.rettangoloImmagine().isEmpty(), !c.immagini);
    }
}

TEST(PulsanteGrafico, ThePictureAboveTheCaptionSmallerWhenTheButtonIsSmall)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(vm::test::copiaImmaginiPrenota(cartella.path()));
    const QPixmap disegno = PulsantePrenota::immagine(cartella.filePath(QStringLiteral("Prenotazione2.bmp")));
    // From the usual size down to one too small for the full 48 pixel picture above the caption.
    for (const QSize lato : {QSize(80, 77), QSize(61, 73), QSize(81, 81), QSize(40, 40)}) {
        QWidget finestra;
        finestra.setObjectName(QStringLiteral("Prova"));
        finestra.resize(100, 100);
        // Declared after its parent window, so it is destroyed first and takes itself off the
        // parent, which would otherwise delete an object on the stack.
        PulsanteGrafico pulsante(QStringLiteral("Prenota"), &finestra);
        pulsante.setObjectName(QStringLiteral("Prenotazione"));
        pulsante.resize(lato);
        pulsante.setImmagine(disegno);
        finestra.show();
        const QRect immagine = pulsante.rettangoloImmagine();
        // The lowest row the picture may reach, counted up from the bottom of the button. With a
        // font 15 pixels high, a button of 77 gives 77 - 4 - 15 - 2 = 56.
        const int testo = pulsante.height() - 4 - pulsante.fontMetrics().height() - 2;
        ASSERT_FALSE(immagine.isEmpty()) << lato.width() << "x" << lato.height();
        EXPECT_LE(immagine.bottom(), testo) << "above the caption";
        EXPECT_TRUE(pulsante.rect().contains(immagine));
        EXPECT_LE(immagine.width(), 48);
        EXPECT_EQ(immagine.width(), immagine.height()) << "in proportion";
        // Twice the centres are compared, to stay in whole numbers. In a button 80 wide, a picture
        // 48 wide at 16 ends at 63, and 16 + 63 = 79 = 80 - 1. With an odd width such as 81 it
        // cannot be exact, hence the tolerance of 1.
        EXPECT_LE(std::abs((immagine.left() + immagine.right()) - (pulsante.width() - 1)), 1) << "centred across";
        // The 40 pixel button is left out: its caption is not required to fit.
        if (lato.width() >= 61) {
            EXPECT_TRUE(vm::test::testiInteri(&finestra)) << "the caption has the whole width";
        }
        const QImage visto = pulsante.grab().toImage();
        // The tick of the armed picture shows, on the button's face.
        EXPECT_NE(visto.pixelColor(immagine.center()), pulsante.palette().color(QPalette::Button));
    }
}

} // namespace
