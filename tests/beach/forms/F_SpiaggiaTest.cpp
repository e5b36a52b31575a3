/*
 * Tests the beach map window: the size and position of its cells, when it redraws, what single and
 * double clicks on a place do, the collecting of several places for one booking, and its pictures.
 * The fixture builds a small beach in a temporary archive and opens the map on 10 to 15 July 2025.
 * Places are found by number through the state's list, whose index matches that of the drawn
 * pictures, and are clicked at their centre. Bookings the map starts are recorded in `aperte`
 * instead of being made in a real form, and `prenotazioneAperta` plays the part of a form already
 * open.
 */
#include "beach/forms/MappaFormsTestSupport.h"

#include "beach/forms/F_ConfigurazioneSpiaggia.h"
#include "beach/forms/F_Spiaggia.h"
#include "beach/forms/MappaDisegno.h"

#include "support/AspettoPrenota.h"
#include "support/Operatore.h"

#include "core/FixedClock.h"
#include "ui/DatePicker.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace vm::beach::test {

namespace {

using vm::ui::Buttons;

const char *const SchedaAperta =
    "Attenzione, la scheda Prenotazione Spiaggia è già aperta: chiuderla prima di prenotare dalla spiaggia.";

// Gives the tests a pictures folder, a bookable and a non-bookable article type and a beach of 10
// rows by 14 columns, but no places. Tests that look places up by number must also set
// `statoDelTest`.
class F_SpiaggiaTest : public MappaFormsTest
{
protected:
    void SetUp() override
    {
        MappaFormsTest::SetUp();
        // The closing slash is needed because file names are appended to this path directly.
        archivio.stato.programma.CartellaImmaginiSpiaggia = archivio.dir.filePath(QStringLiteral("Immagini Spiaggia")) + u'/';
        QDir().mkpath(archivio.stato.programma.CartellaImmaginiSpiaggia);
        // A picture's name is the article code followed by "libero" or "occupato", so these two
        // serve the OMB type in its free and taken states.
        immagine(QStringLiteral("OMBlibero.png"), QColor(240, 200, 60));
        immagine(QStringLiteral("OMBoccupato.png"), QColor(200, 60, 40));
        spiaggia.articolo(QStringLiteral("OMB"), QStringLiteral("Ombrellone Test"), Rosso);
        spiaggia.articolo(QStringLiteral("PAS"), QStringLiteral("Passerella Test"), Azzurro, QStringLiteral("Non Prenotabile"));
        spiaggia.dimensioni(10, 14);
    }

    // A beach picture: an umbrella of the colour on a light ground.
    void immagine(const QString &nome, const QColor &colore) const
    {
        QImage img(40, 40, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(colore);
        p.setPen(Qt::black);
        // Qt measures these angles in sixteenths of a degree, so 180 * 16 is a half disc.
        p.drawPie(QRect(2, 4, 36, 30), 0, 180 * 16);
        p.drawLine(20, 19, 20, 38);
        // The painter is finished before the image is saved, so that the file holds the complete
        // drawing.
        p.end();
        img.save(archivio.stato.programma.CartellaImmaginiSpiaggia + nome);
    }

    F_Spiaggia &apri()
    {
        auto &f = forms.show<F_Spiaggia>();
        // A maximised window would not keep the size set next, and the geometry expected by the
        // tests comes from the window's size.
        f.setWindowState(Qt::WindowNoState);
        f.resize(1024, 700);
        f.Dal->setDate(QDate(2025, 7, 10));
        f.Al->setDate(QDate(2025, 7, 15));
        return f;
    }

    // The picture of the place, by its number in the drawing.
    static int indice(const F_Spiaggia &f, const QString &numero)
    {
        // Pictures are numbered from 1, which leaves 0 free to mean that no place has this number.
        for (int i = 1; i <= f.Articolo->conta(); ++i)
            if (numeroDi(f, i) == numero)
                return i;
        return 0;
    }
    static QString numeroDi(const F_Spiaggia &f, int i);

    // A failed assertion leaves only this helper, not the calling test, which goes on with its
    // next line.
    void doppioClick(F_Spiaggia &f, const QString &numero)
    {
        const int i = indice(f, numero);
        ASSERT_GT(i, 0) << numero.toStdString();
        QTest::mouseDClick(f.Articolo, Qt::LeftButton, {}, f.Articolo->elemento(i).area.center());
    }

    // A date in June, while `apri()` chooses a period in July: the calendar test expects the
    // details to start from GIUGNO.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 6, 15, 9, 0)};
};

// `numeroDi` is static and cannot reach the fixture's archive, so the state is passed through this
// pointer. It must be set for the running test before `indice` or `doppioClick` is called.
shared::StatoGlobale *statoDelTest = nullptr;

QString F_SpiaggiaTest::numeroDi(const F_Spiaggia &, int i)
{
    return statoDelTest->varie.ElencoArticoliSpiaggia[std::size_t(i)][2];
}

// Adds umbrellas in the states a double-click tells apart over 10 to 15 July: 1 and 4 free, 2 with
// one booking, 3 with two. P is a walkway that cannot be booked.
class F_SpiaggiaPostiTest : public F_SpiaggiaTest
{
protected:
    void SetUp() override
    {
        F_SpiaggiaTest::SetUp();
        statoDelTest = &archivio.stato;
        // The umbrellas stand in row 3 at columns 2, 4, 6 and 8.
        for (int n = 1; n <= 4; ++n)
            spiaggia.posto(QStringLiteral("OMB"), QString::number(n), 2 * n, 3, Rosso);
        spiaggia.posto(QStringLiteral("PAS"), QStringLiteral("P"), 1, 1, Azzurro);
        const std::int32_t p = spiaggia.prenotazione(7, 0, 0.0);
        spiaggia.riga(p, QStringLiteral("OMB"), QStringLiteral("2"), giorno(10, 7), giorno(20, 7));
        // The first booking ends on 11 July and the second starts on 14 July, so both touch the
        // map's period and neither can be picked without asking.
        spiaggia.riga(spiaggia.prenotazione(8, 0, 0.0), QStringLiteral("OMB"), QStringLiteral("3"), giorno(1, 7), giorno(11, 7));
        spiaggia.riga(spiaggia.prenotazione(9, 1, 0.0), QStringLiteral("OMB"), QStringLiteral("3"), giorno(14, 7), giorno(30, 7));
        prenotazione2 = p;
    }
    // Key of the booking on place 2, kept to check which booking the map opens.
    std::int32_t prenotazione2 = 0;
};

// Covers both ways of sizing a cell: from the window's height for 14 columns, and from its width
// for 20.
TEST_F(F_SpiaggiaTest, GeometriaAltaELarga)
{
    spiaggia.posto(QStringLiteral("OMB"), QStringLiteral("1"), 3, 2, Rosso);
    auto &f = apri();
    const double altezza = vm::ui::Twips::fromPixels(f.height()), larghezza = vm::ui::Twips::fromPixels(f.width());
    // The 10 rows need 11 cells of height below a strip of 2850 twips. At 700 pixels, or 10500
    // twips, a cell is 7650 / 11, about 695.
    EXPECT_DOUBLE_EQ(f.geometria().cella, (altezza - 2850) / 11);
    // Half the window less half the beach's 14 columns, which centres the drawing.
    EXPECT_DOUBLE_EQ(f.geometria().sinistra, larghezza / 2 - 14 * f.geometria().cella / 2);
    ASSERT_EQ(f.Articolo->conta(), 1);
    const QRect area = f.Articolo->elemento(1).area;
    const double cella = f.geometria().cella;
    // Coordinates give the middle of a place, not its corner: column 3 lies three cells from the
    // left edge of the beach. The tolerance absorbs the rounding to whole pixels.
    EXPECT_NEAR(area.center().x(), vm::ui::Twips::toPixelsF(3 * cella + f.geometria().sinistra), 2);
    EXPECT_NEAR(area.center().y(), vm::ui::Twips::toPixelsF(2 * cella + 2850), 2);
    EXPECT_NEAR(area.width(), vm::ui::Twips::toPixelsF(cella), 1);

    spiaggia.dimensioni(10, 20);
    // The new size is only in the archive until the map is told to refresh.
    QTest::mouseClick(f.Aggiorna, Qt::LeftButton);
    // 20 columns and a margin of one cell on each side make 22, so the left edge is exactly one
    // cell in.
    EXPECT_DOUBLE_EQ(f.geometria().cella, larghezza / 22);
    EXPECT_DOUBLE_EQ(f.geometria().sinistra, f.geometria().cella);
    EXPECT_FALSE(f.Errore->isVisible());
}

// The dates move at each click but the drawing waits for a timer, so that a burst of clicks costs
// a single redraw.
TEST_F(F_SpiaggiaTest, CinquePressioniRapideUnSoloRidisegno)
{
    auto &f = apri();
    const int prima = f.ridisegni();
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(f.PiuPartenza, Qt::LeftButton);
    // Nothing is drawn yet, although the five clicks have already moved the departure from 15 to
    // 20 July.
    EXPECT_EQ(f.ridisegni(), prima);
    EXPECT_EQ(f.Al->date(), QDate(2025, 7, 20));
    QTRY_COMPARE_WITH_TIMEOUT(f.ridisegni(), prima + 1, 10000);
    // The extra wait would let a second, unwanted redraw show itself.
    QTest::qWait(700);
    EXPECT_EQ(f.ridisegni(), prima + 1);
    // Dal = Al: moving the arrival on moves both.
    f.Dal->setDate(QDate(2025, 7, 20));
    QTest::mouseClick(f.PiuArrivo, Qt::LeftButton);
    EXPECT_EQ(f.Dal->date(), QDate(2025, 7, 21));
    EXPECT_EQ(f.Al->date(), QDate(2025, 7, 21));
    // Waits for the redraw still pending from the last clicks, so that the timer is not left
    // running when the test ends.
    QTRY_VERIFY_WITH_TIMEOUT(!f.TimerAggiorna->isActive(), 10000);
}

// The map's period typed whole, by mouse and by keys: the day typed, drawn once; a text that is
// no date told and refused.
TEST_F(F_SpiaggiaTest, UnaDataScrittaInteraELaDataScritta)
{
    auto &f = apri();
    const int prima = f.ridisegni();
    vm::test::scriviData(f.Al, QStringLiteral("21/07/2025"), vm::test::Con::Mouse);
    EXPECT_EQ(f.Al->date(), QDate(2025, 7, 21));
    // Checked without waiting: the redraw has happened by the time the date is typed, and only
    // once, not at each character.
    EXPECT_EQ(f.ridisegni(), prima + 1);
    vm::test::scriviData(f.Dal, QStringLiteral("12/07/2025"), vm::test::Con::Tasti);
    EXPECT_EQ(f.Dal->date(), QDate(2025, 7, 12));
    EXPECT_EQ(f.ridisegni(), prima + 2);
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).title(QStringLiteral("DATA"));
    // June has 30 days, so the text is refused. The box goes back to 12 July and the map is not
    // redrawn.
    vm::test::scriviData(f.Dal, QStringLiteral("31/06/2025"), vm::test::Con::Tasti);
    EXPECT_EQ(f.Dal->date(), QDate(2025, 7, 12));
    EXPECT_EQ(f.ridisegni(), prima + 2);
}

// What a double-click does depends on how many bookings the place has in the period: none starts a
// new one, one opens it, two ask which.
TEST_F(F_SpiaggiaPostiTest, DoppioClickApreOAvviaUnaPrenotazione)
{
    auto &f = apri();
    doppioClick(f, QStringLiteral("1")); // free: a new booking with the place and the period
    ASSERT_EQ(aperte.size(), 1);
    ASSERT_EQ(aperte[0].posti.size(), 1);
    EXPECT_EQ(aperte[0].posti[0].numero, "1");
    EXPECT_EQ(aperte[0].posti[0].dal, giorno(10, 7));
    EXPECT_EQ(aperte[0].posti[0].al, giorno(15, 7));
    EXPECT_EQ(aperte[0].indice, 0);
    // The hand-over list is filled from index 1. It must be empty once the places are taken, or
    // the next booking would receive them too.
    EXPECT_TRUE(archivio.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia[1][0].isEmpty());

    // Tells the map that the booking form is closed again; with the flag set, the next
    // double-click would be refused.
    prenotazioneAperta = false;
    doppioClick(f, QStringLiteral("2")); // one line: its booking, with the place's tab
    ASSERT_EQ(aperte.size(), 2);
    EXPECT_EQ(aperte[1].indice, prenotazione2);
    EXPECT_EQ(aperte[1].codiceSelezionato, "OMB");
    EXPECT_EQ(aperte[1].numeroSelezionato, "2");
    EXPECT_TRUE(aperte[1].posti.isEmpty());

    prenotazioneAperta = false;
    doppioClick(f, QStringLiteral("3")); // two lines: the picker, cancelled
    // The picker receives the code, the number and the map's period. Cancelling it opens nothing,
    // so the count stays at 2.
    EXPECT_EQ(selezioni, QStringList{"OMB|3|10/07/2025|15/07/2025"});
    EXPECT_EQ(aperte.size(), 2);
    doppioClick(f, QStringLiteral("P")); // not bookable: nothing
    EXPECT_EQ(aperte.size(), 2);
}

// While a booking form is open the map must hand nothing over, neither a place nor a key, and must
// leave nothing behind in the shared state for that form to find later.
TEST_F(F_SpiaggiaPostiTest, SchedaGiaApertaRifiutaLaConsegna)
{
    prenotazioneAperta = true;
    auto &f = apri();
    dialogs.expectMessage(QString::fromUtf8(SchedaAperta)).buttons(Buttons::Ok);
    doppioClick(f, QStringLiteral("1"));
    EXPECT_TRUE(aperte.isEmpty());
    EXPECT_TRUE(archivio.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia[1][0].isEmpty());
    dialogs.expectMessage(QString::fromUtf8(SchedaAperta)).buttons(Buttons::Ok);
    doppioClick(f, QStringLiteral("2"));
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire, 0);

    // The collection stays when "Prenota" is refused.
    QTest::mouseClick(f.PrenotazioneMultipla, Qt::LeftButton);
    // No message is queued for these two: collecting places is allowed while the form is open, and
    // only handing them over is refused.
    doppioClick(f, QStringLiteral("1"));
    doppioClick(f, QStringLiteral("4"));
    dialogs.expectMessage(QString::fromUtf8(SchedaAperta)).buttons(Buttons::Ok);
    QTest::mouseClick(f.Prenotazione, Qt::LeftButton);
    // A heading column and the two places collected, which are still there for another attempt.
    EXPECT_EQ(f.Griglia->cols(), 3);
    EXPECT_TRUE(f.PrenotazioneMultipla->isChecked());
    EXPECT_EQ(portatePrenotazioniAvanti, 3) << "each refusal brings the open form forward, to be closed";
}

TEST_F(F_SpiaggiaPostiTest, IlPulsantePrenotaMostraLaSuaImmagineARiposoEArmato)
{
    const QString cartella = archivio.dir.filePath(QStringLiteral("programma"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(vm::test::copiaImmaginiPrenota(cartella));
    // Set before the map opens, so that the button can find its pictures in this folder.
    archivio.stato.programma.PercorsoProgramma = cartella;
    auto &f = apri();
    QTest::mouseClick(f.PrenotazioneMultipla, Qt::LeftButton);
    ASSERT_TRUE(f.FramePrenotazioneMultipla->isVisible());
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("riposo #d4d0c8 disabilitato"));
    vm::test::TestPictures::save(f.Prenotazione->grab(), QStringLiteral("prenota-spiaggia-riposo.png"));
    // One collected place is enough to arm the button, and cancelling the collection puts it back
    // at rest.
    doppioClick(f, QStringLiteral("1"));
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("armato #ffffc0 abilitato"));
    vm::test::TestPictures::save(f.Prenotazione->grab(), QStringLiteral("prenota-spiaggia-armato.png"));
    vm::test::TestPictures::save(f.FramePrenotazioneMultipla->grab(), QStringLiteral("prenota-spiaggia-riquadro.png"));
    QTest::mouseClick(f.AnnullaPrenotazioneMultipla, Qt::LeftButton);
    EXPECT_EQ(vm::test::aspettoPrenota(*f.Prenotazione, cartella), QStringLiteral("riposo #d4d0c8 disabilitato"));
}

// Collects three entries, two of them for the same place in different periods, and checks that
// they arrive in the order chosen and that the map then returns to its normal state.
TEST_F(F_SpiaggiaPostiTest, PrenotazioneMultiplaConsegnaIPostiRaccolti)
{
    auto &f = apri();
    QTest::mouseClick(f.PrenotazioneMultipla, Qt::LeftButton);
    EXPECT_TRUE(f.FramePrenotazioneMultipla->isVisible());
    EXPECT_FALSE(f.Prenotazione->isEnabled());
    doppioClick(f, QStringLiteral("1"));
    EXPECT_TRUE(f.Prenotazione->isEnabled());
    // Same place and same period, 10 to 15 July, so the entry would be a duplicate and is not
    // added.
    dialogs.expectMessage(QStringLiteral("Attenzione articolo già selezionato!")).buttons(Buttons::Ok);
    doppioClick(f, QStringLiteral("1"));
    // Starts the day after the first entry's last day, so the two periods share no day and place 1
    // may be chosen again.
    f.Dal->setDate(QDate(2025, 7, 16));
    f.Al->setDate(QDate(2025, 7, 18));
    doppioClick(f, QStringLiteral("1")); // the same place for days that do not overlap
    doppioClick(f, QStringLiteral("4"));
    // The grid grows by a column for each entry: one for the headings and three for the places.
    ASSERT_EQ(f.Griglia->cols(), 4);
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), "Cod. Art.");
    QTest::mouseClick(f.Prenotazione, Qt::LeftButton);
    ASSERT_EQ(aperte.size(), 1);
    const QList<PostoSpiaggia> &posti = aperte[0].posti;
    ASSERT_EQ(posti.size(), 3);
    EXPECT_EQ(posti[0].numero, "1");
    EXPECT_EQ(posti[0].al, giorno(15, 7));
    EXPECT_EQ(posti[1].dal, giorno(16, 7));
    EXPECT_EQ(posti[2].numero, "4");
    EXPECT_TRUE(archivio.stato.consegne.ElencoPrenotazioneMultiplaSpiaggia[1][0].isEmpty());
    EXPECT_FALSE(f.PrenotazioneMultipla->isChecked());
    EXPECT_FALSE(f.FramePrenotazioneMultipla->isVisible());
    // Only the heading column remains, so the next collection starts empty.
    EXPECT_EQ(f.Griglia->cols(), 1);
}

TEST_F(F_SpiaggiaPostiTest, ClickMostraIDettagliEIlCalendario)
{
    auto &f = apri();
    const int i = indice(f, QStringLiteral("2"));
    QTest::mouseClick(f.Articolo, Qt::LeftButton, {}, f.Articolo->elemento(i).area.center());
    EXPECT_TRUE(f.dettagli->isVisible());
    EXPECT_EQ(f.DescrizioneArticolo->text(), "Ombrellone Test");
    // Cell 0 carries the month's name and cells 1 to 31 its days.
    EXPECT_EQ(f.giorno[0]->text(), "GIUGNO");
    EXPECT_FALSE(f.giorno[31]->isVisible()); // 31 June
    // A month takes 32 cells, so 32 + 10 is 10 July, the first day of both the chosen period and
    // the booking on place 2.
    EXPECT_TRUE(f.giorno[32 + 10]->font().bold());
    QTest::mouseClick(f.Command16, Qt::LeftButton); // June is as far back as the year allows... once
    EXPECT_EQ(f.giorno[0]->text(), "MAGGIO");
    QTest::mouseClick(f.Articolo, Qt::LeftButton, {}, QPoint(2, f.height() - 2)); // the background
    EXPECT_FALSE(f.dettagli->isVisible());
    EXPECT_TRUE(f.CodiceArticolo->text().isEmpty());
}

// On a new install the map finds the pictures of the article types an archive starts with, though
// the article types' window was never opened: drawn into the pictures folder, no missing-pictures line.
TEST_F(F_SpiaggiaTest, LeImmaginiPredefiniteCiSonoQuandoLaMappaNeHaBisogno)
{
    const QString cartella = archivio.stato.programma.CartellaImmaginiSpiaggia;
    // Makes sure that the pictures are missing at the start; otherwise finding them later would
    // prove nothing.
    for (const char *codice : {"01", "03"})
        ASSERT_FALSE(QFile::exists(cartella + QString::fromLatin1(codice) + QStringLiteral("libero.gif")));
    const int colore = int(archivio.db().scalar(QStringLiteral("SELECT Colore FROM TabellaTipologieArticoliSpiaggia WHERE CodiceArticolo = '01'")).toLong());
    for (int n = 1; n <= 6; ++n)
        spiaggia.posto(QStringLiteral("01"), QString::number(n), n + 1, 4, colore);
    // With one umbrella taken and five free, the beach has places in both states.
    spiaggia.riga(spiaggia.prenotazione(30, 1, 0.0), QStringLiteral("01"), QStringLiteral("2"), giorno(10, 7), giorno(15, 7));
    auto &f = apri();
    settle();
    EXPECT_FALSE(f.Errore->isVisible());
    EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("01libero.gif")));
    EXPECT_TRUE(QFile::exists(cartella + QStringLiteral("01occupato.gif")));
    // Counts the places that really received a picture, since the files could exist without being
    // drawn.
    int disegnati = 0;
    for (int i = 1; i <= f.Articolo->conta(); ++i)
        disegnati += !f.Articolo->elemento(i).immagine.isNull();
    EXPECT_EQ(disegnati, 6);
    screenshot(f, QStringLiteral("beach_map_default_pictures.png"));
}

// A large place at the top of a beach of big cells lies under the period bar and the details:
// both cover it whole, with their own background, their borders drawn.
TEST_F(F_SpiaggiaTest, LaBarraDelPeriodoEIDettagliCopronoLaMappa)
{
    // A flat colour that is easy to recognise, so that any of the place showing through the bar
    // can be found by comparing pixels.
    const QColor sabbia(238, 214, 160);
    QImage pannello(40, 20, QImage::Format_RGB32);
    pannello.fill(sabbia);
    ASSERT_TRUE(pannello.save(archivio.stato.programma.CartellaImmaginiSpiaggia + QStringLiteral("STAlibero.png")));
    spiaggia.articolo(QStringLiteral("STA"), QStringLiteral("Stabilimento"), 16384, QStringLiteral("Prenotabile"), 4, 2);
    // Few rows and columns make the cells big, which together with row 0 brings the place under
    // the period bar.
    spiaggia.dimensioni(3, 4);
    spiaggia.posto(QStringLiteral("STA"), QStringLiteral("S"), 1, 0, 16384);
    spiaggia.posto(QStringLiteral("OMB"), QStringLiteral("1"), 3, 2, Rosso);
    // Needed here because this test uses the base fixture, which does not set the pointer.
    statoDelTest = &archivio.stato;
    auto &f = apri();
    settle();
    const int sta = indice(f, QStringLiteral("S"));
    ASSERT_GT(sta, 0);
    const QRect area = f.Articolo->elemento(sta).area;
    // A precondition of the test: if the place did not reach under the bar, the pixel comparisons
    // below would pass without proving anything.
    ASSERT_LT(area.top(), f.Frame1->geometry().bottom()) << "the place reaches under the period bar";
    const int omb = indice(f, QStringLiteral("1"));
    ASSERT_GT(omb, 0);
    QTest::mouseClick(f.Articolo, Qt::LeftButton, {}, f.Articolo->elemento(omb).area.center());
    ASSERT_TRUE(f.dettagli->isVisible());
    ASSERT_TRUE(area.intersects(f.dettagli->geometry())) << "the place lies under the details";

    // What the frames show is the same with the drawing under them or without it.
    const QImage schermo = f.grab().toImage();
    // Hiding the drawing and grabbing again gives the reference picture: a frame that covers the
    // map looks the same in both.
    f.Articolo->hide();
    const QImage senzaDisegno = f.grab().toImage();
    f.Articolo->show();
    const int x = area.center().x();
    // The last four pixel rows of the bar, its lower border included, along the column through the
    // middle of the place.
    for (int y = f.Frame1->geometry().bottom() - 3; y <= f.Frame1->geometry().bottom(); ++y) {
        EXPECT_NE(schermo.pixelColor(x, y), sabbia) << "the period bar at " << y;
        EXPECT_EQ(schermo.pixelColor(x, y), senzaDisegno.pixelColor(x, y)) << "the period bar at " << y;
    }
    const QPoint libero(x - f.dettagli->x(), f.dettagli->height() - 3);
    // The point must fall on the bare frame; on a label, the comparison would test the label's
    // background instead.
    ASSERT_EQ(f.dettagli->childAt(libero), nullptr);
    const QPoint nellaFinestra = f.dettagli->mapTo(&f, libero);
    EXPECT_EQ(schermo.pixelColor(nellaFinestra), senzaDisegno.pixelColor(nellaFinestra)) << "the details on their own background";
    screenshot(f, QStringLiteral("mappa-spiaggia-barra-e-dettagli.png"));
}

TEST_F(F_SpiaggiaPostiTest, ConfigurazioneSoloPerLAmministratore)
{
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.programma.PasswordAmministratoreVerificata = false;
    auto &f = apri();
    EXPECT_FALSE(f.mConfigurazioneSpiaggia->isVisible());
    passwordVerificata = false;
    // `trigger` works on a hidden action too, so this checks that the command itself refuses
    // without the password and does not rely on the menu being hidden.
    f.mConfigurazioneSpiaggia->trigger();
    EXPECT_FALSE(forms.isLoaded<F_ConfigurazioneSpiaggia>());
}

// Produces a picture of a fuller beach and, on the way, counts the payment dots.
TEST_F(F_SpiaggiaPostiTest, Fotografia)
{
    // A beach of two rows of umbrellas along a walkway, some taken, with their payment dots.
    immagine(QStringLiteral("PASlibero.png"), QColor(150, 110, 70));
    // Numbers are the row followed by the column in two digits: row 6, column 4 is "604" and row
    // 8, column 9 is "809".
    for (int x = 1; x <= 12; ++x)
        for (int y : {6, 8})
            spiaggia.posto(QStringLiteral("OMB"), QStringLiteral("%1%2").arg(y).arg(x, 2, 10, QChar(u'0')), x, y, Rosso);
    spiaggia.riga(spiaggia.prenotazione(20, 0, 50.0), QStringLiteral("OMB"), QStringLiteral("604"), giorno(1, 7), giorno(31, 7));
    spiaggia.riga(spiaggia.prenotazione(21, 1, 0.0), QStringLiteral("OMB"), QStringLiteral("809"), giorno(1, 7), giorno(31, 7));
    auto &f = apri();
    // The dots are drawn only on request, so the option is switched on before they are counted.
    f.mVisualizzaPagamenti->trigger();
    const int i = indice(f, QStringLiteral("2"));
    QTest::mouseClick(f.Articolo, Qt::LeftButton, {}, f.Articolo->elemento(i).area.center());
    int pallini = 0;
    for (int k = 1; k <= f.Articolo->conta(); ++k)
        pallini += f.Articolo->elemento(k).pallino.isValid();
    // One dot for each taken place and not for each booking: place 3 has two bookings in the
    // period but counts once.
    EXPECT_EQ(pallini, 4); // 2, 3, 604 and 809
    screenshot(f, QStringLiteral("beach_map.png"));
}

} // namespace

} // namespace vm::beach::test
