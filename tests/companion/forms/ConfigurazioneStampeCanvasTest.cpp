#include "companion/forms/ConfigurazioneStampeFixture.h"

#include "companion/forms/GeometriaTwips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWindow>

using namespace vm::companion;

namespace {

class ConfigurazioneStampeCanvasTest : public test::ConfigurazioneStampeFixture
{
protected:
    static QLineEdit *casella(ConfigurazioneStampe &f, const QString &sezione, int n) { return f.casellePer(sezione)->value(n); }
    // The pointer moving over a control with no button down, as the window system reports it
    // (QTest moves the cursor instead, and sends nothing when it is there already).
    static void passaSopra(QWidget *w, const QPoint &punto)
    {
        QMouseEvent e(QEvent::MouseMove, punto, w->mapToGlobal(punto), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    // The window system's own mouse pressed at one point of the form, moved across it in steps and
    // released at another: the events go where the window system sends them (to the control pressed).
    static void trascina(ConfigurazioneStampe &f, const QPoint &da, const QPoint &a)
    {
        QWindow *finestra = f.windowHandle();
        ASSERT_NE(finestra, nullptr);
        QTest::mouseMove(finestra, da);
        QTest::mousePress(finestra, Qt::LeftButton, {}, da);
        for (int passo = 1; passo <= 10; ++passo)
            QTest::mouseMove(finestra, da + (a - da) * passo / 10);
        QTest::mouseRelease(finestra, Qt::LeftButton, {}, a);
        settle();
    }
    // The point of an entry of the special fields' list, in the form.
    static QPoint voceSpeciale(ConfigurazioneStampe &f, int riga)
    {
        const QRect voce = f.ListCampiSpeciali->visualItemRect(f.ListCampiSpeciali->item(riga));
        return f.ListCampiSpeciali->viewport()->mapTo(&f, voce.center());
    }
};

TEST_F(ConfigurazioneStampeCanvasTest, AFieldDroppedFromTheListIsCentredAcrossTheDropPoint)
{
    ConfigurazioneStampe &f = apri();
    // The selected-field frame as a blank layout has it: 30 mm, size 9.
    f.ListCampiSpeciali->setCurrentRow(2);
    f.ListCampiSpeciali_MouseDown(300, 100);
    EXPECT_TRUE(f.TrascinaNuovoCampo);
    EXPECT_EQ(f.CampoSpecialeTrascinato, QStringLiteral("Pag. n di m"));
    f.Sezione_DragDrop(Sezioni::Intestazione, 2000, 500);
    EXPECT_FALSE(f.TrascinaNuovoCampo);
    const CampoStampa &c = f.CampiStampa[1];
    EXPECT_DOUBLE_EQ(c.x, 1149.5);
    EXPECT_DOUBLE_EQ(c.y, 629.6);
    EXPECT_DOUBLE_EQ(c.Lunghezza, 1701);
    EXPECT_EQ(c.Tipo, QStringLiteral("Pag. n di m"));
    EXPECT_EQ(c.NomeCampo, QStringLiteral("Pag. n di m"));
    EXPECT_TRUE(c.Formato.isEmpty());
    EXPECT_TRUE(c.NomeTabellaDB.isEmpty());
    ASSERT_NE(casella(f, Sezioni::Intestazione, 1), nullptr);
    EXPECT_EQ(casella(f, Sezioni::Intestazione, 1)->text(), QStringLiteral("Pag. n di m"));
    EXPECT_EQ(f.IndiceCampoSelezionato, 1);
    EXPECT_TRUE(f.RimuoviCampo->isEnabled());
    EXPECT_TRUE(f.SelFormato->isHidden()) << "a special field has no format";

    // Dropped on a box of the body: inserted in the body at the point, the box stays where it is.
    campo(f, 2, Sezioni::Corpo, 3000, 255, QStringLiteral("Descrizione"));
    f.ListCampiSpeciali->setCurrentRow(0);
    f.ListCampiSpeciali_MouseDown(300, 100);
    f.Campo_DragDrop(Sezioni::Corpo, 2, 30, 60);
    EXPECT_EQ(f.CampiStampa[3].SezioneST, QStringLiteral("CorpoST"));
    EXPECT_DOUBLE_EQ(f.CampiStampa[3].x, 3030 - 850.5);
    EXPECT_DOUBLE_EQ(twipsDi(casella(f, Sezioni::Corpo, 2)).left(), 3000);
    EXPECT_EQ(f.FrameSelezionato, QStringLiteral("CorpoST"));
}

// The window system's own mouse: pressed on a list entry, moved across the form and released over
// the body band, the events going where the window system sends them (to the control pressed).
TEST_F(ConfigurazioneStampeCanvasTest, AFieldDraggedWithTheMouseOntoTheBodyBandAppearsThere)
{
    ConfigurazioneStampe &f = apriAttiva();
    QWindow *finestra = f.windowHandle();
    ASSERT_NE(finestra, nullptr);
    const QPoint da = voceSpeciale(f, 1);
    const QPoint nelCorpo(f.CorpoST->width() / 3, f.CorpoST->height() / 2);
    trascina(f, da, f.CorpoST->mapTo(&f, nelCorpo));

    ASSERT_EQ(f.CampoCorpoST.indexes(), QList<int>{1});
    QLineEdit *box = casella(f, Sezioni::Corpo, 1);
    EXPECT_TRUE(box->isVisibleTo(&f));
    EXPECT_EQ(box->text(), QStringLiteral("Numero Pagina"));
    EXPECT_TRUE(f.CorpoST->rect().intersects(box->geometry())) << "drawn inside the body band";
    // Centred across the drop point, as the frame "Campo Selezionato" gives its length (30 mm).
    EXPECT_NEAR(f.CampiStampa[1].x, nelCorpo.x() * 15 - 850.5, 1e-9);
    EXPECT_EQ(f.CampiStampa[1].SezioneST, QStringLiteral("CorpoST"));
    EXPECT_EQ(f.IndiceCampoSelezionato, 1);
    fotografa(&f, QStringLiteral("quirendal-campo-trascinato-nel-corpo"));

    // Again, the window system placing the window on the screen elsewhere than it said (a window
    // manager's frame just drawn around it): the pointer's screen position is off by the frame,
    // its place in the window is not.
    const QPoint cornice(7, 31);
    const auto evento = [&](QEvent::Type tipo, Qt::MouseButtons premuti, QPoint locale) {
        QTest::lastMouseTimestamp += 1000;
        qt_handleMouseEvent(finestra, locale, finestra->mapToGlobal(locale) + cornice, premuti,
                            tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tipo, Qt::NoModifier,
                            QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    };
    const QPoint a2 = f.CorpoST->mapTo(&f, QPoint(2 * f.CorpoST->width() / 3, f.CorpoST->height() / 2));
    evento(QEvent::MouseMove, Qt::NoButton, da);
    evento(QEvent::MouseButtonPress, Qt::LeftButton, da);
    for (int passo = 1; passo <= 10; ++passo)
        evento(QEvent::MouseMove, Qt::LeftButton, da + (a2 - da) * passo / 10);
    evento(QEvent::MouseButtonRelease, Qt::NoButton, a2);
    settle();
    ASSERT_EQ(f.CampoCorpoST.indexes(), (QList<int>{1, 2}));
    EXPECT_NEAR(f.CampiStampa[2].x, (2 * f.CorpoST->width() / 3) * 15 - 850.5, 1e-9);
    EXPECT_TRUE(f.CampoCorpoST[2].isVisibleTo(&f));

    // Stored with the body.
    scriviNome(f, QStringLiteral("Trascinata"));
    registraNuova(f);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE SezioneST = 'CorpoST'"), 2);
}

// The blue band under the body row is the body's own: a field dropped on it lands in the body, on
// the row, where the pointer is across; a field dropped near an edge lands inside the page.
TEST_F(ConfigurazioneStampeCanvasTest, FieldsDroppedOnTheBlueBodyBandOrByTheEdgeLandInsideThePage)
{
    ConfigurazioneStampe &f = apriAttiva();
    const QRect riga = f.CorpoST->geometry();
    const QRect banda = f.CorpoTotST->geometry();
    ASSERT_GT(banda.bottom(), riga.bottom() + 40) << "the body's total height reaches below its row";
    const QPoint sullaBanda(riga.width() / 2, riga.height() + 40); // in the body's coordinates
    trascina(f, voceSpeciale(f, 1), f.CorpoST->mapTo(&f, sullaBanda));
    ASSERT_EQ(f.CampoCorpoST.indexes(), QList<int>{1});
    QLineEdit *box = casella(f, Sezioni::Corpo, 1);
    EXPECT_EQ(f.CampiStampa[1].SezioneST, QStringLiteral("CorpoST"));
    EXPECT_NEAR(f.CampiStampa[1].x, sullaBanda.x() * 15 - 850.5, 1e-9) << "across, where the pointer is";
    EXPECT_TRUE(f.CorpoST->rect().contains(box->geometry())) << "wholly on the body row";
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].y, twipsDi(f.CorpoST).height()) << "at the foot of the row";
    EXPECT_EQ(f.FrameSelezionato, QStringLiteral("CorpoST"));

    // Near the header's left edge: the box centred across the pointer would start 13 mm off the page.
    trascina(f, voceSpeciale(f, 0), f.IntestazioneST->mapTo(&f, QPoint(2, 30)));
    ASSERT_NE(casella(f, Sezioni::Intestazione, 2), nullptr);
    EXPECT_DOUBLE_EQ(f.CampiStampa[2].x, 0);
    EXPECT_EQ(f.SelDX->text(), QStringLiteral("0"));
    EXPECT_TRUE(f.IntestazioneST->rect().contains(casella(f, Sezioni::Intestazione, 2)->geometry()));

    // A box grabbed and dropped past the right edge, and one moved onto the blue band.
    QLineEdit *intestazione = casella(f, Sezioni::Intestazione, 2);
    trascina(f, intestazione->mapTo(&f, QPoint(5, 5)), f.IntestazioneST->mapTo(&f, QPoint(f.IntestazioneST->width() - 3, 30)));
    EXPECT_DOUBLE_EQ(f.CampiStampa[2].x + f.CampiStampa[2].Lunghezza, twipsDi(f.IntestazioneST).width());
    trascina(f, intestazione->mapTo(&f, QPoint(5, 5)), f.CorpoST->mapTo(&f, QPoint(200, riga.height() + 60)));
    ASSERT_NE(casella(f, Sezioni::Corpo, 2), nullptr);
    EXPECT_EQ(f.CampiStampa[2].SezioneST, QStringLiteral("CorpoST"));
    EXPECT_DOUBLE_EQ(f.CampiStampa[2].x, (200 - 5) * 15);
    EXPECT_TRUE(f.CorpoST->rect().contains(casella(f, Sezioni::Corpo, 2)->geometry()));
    fotografa(&f, QStringLiteral("quirendal-campi-sulla-banda-blu"));

    // Stored as placed.
    scriviNome(f, QStringLiteral("Banda"));
    registraNuova(f);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE SezioneST = 'CorpoST'"), 2);
    EXPECT_EQ(conta("SELECT count(*) FROM TabellaAssociataConfigurazioneStampa WHERE x < 0"), 0);
}

TEST_F(ConfigurazioneStampeCanvasTest, MovingAndWideningABoxFollowTheMouse)
{
    ConfigurazioneStampe &f = apri();
    campo(f, 4, Sezioni::Intestazione, 1500, 1500, QStringLiteral("Cliente"));
    // Grabbed 300 twips from its left edge, released 1000 twips further right over itself.
    f.Campo_MouseDown(Sezioni::Intestazione, 4, 300, 100);
    EXPECT_EQ(f.IndiceCampoSelezionato, 4);
    f.Campo_DragDrop(Sezioni::Intestazione, 4, 1300, 100);
    EXPECT_DOUBLE_EQ(f.CampiStampa[4].x, 2500);
    EXPECT_DOUBLE_EQ(f.CampiStampa[4].y, 1500);
    EXPECT_EQ(f.SelDX->text(), QStringLiteral("44,1"));
    EXPECT_EQ(f.CampiStampa[4].SezioneST, QStringLiteral("IntestazioneST"));

    // 99 twips from the right edge the pointer widens the box; at 100 it moves it.
    QLineEdit *box = casella(f, Sezioni::Intestazione, 4);
    f.Campo_MouseMove(Sezioni::Intestazione, 4, false, 1701 - 100);
    EXPECT_EQ(puntatoreDi(box), Puntatore::Freccia);
    f.Campo_MouseMove(Sezioni::Intestazione, 4, false, 1701 - 99);
    EXPECT_EQ(puntatoreDi(box), Puntatore::Orizzontale);
    f.Campo_MouseDown(Sezioni::Intestazione, 4, 1650, 100);
    f.Campo_MouseMove(Sezioni::Intestazione, 4, true, 2000);
    EXPECT_DOUBLE_EQ(f.CampiStampa[4].Lunghezza, 2000);
    EXPECT_DOUBLE_EQ(twipsDi(box).width(), 2000);
    EXPECT_EQ(f.SelLunghezza->text(), QStringLiteral("35,3"));
    f.Campo_MouseUp(Sezioni::Intestazione, 4);
    EXPECT_EQ(puntatoreDi(box), Puntatore::Freccia);

    // A header box dropped on the body keeps its number, is drawn there and stored with it.
    f.Campo_MouseDown(Sezioni::Intestazione, 4, 300, 100);
    f.Sezione_DragDrop(Sezioni::Corpo, 1000, 200);
    EXPECT_EQ(f.CampiStampa[4].SezioneST, QStringLiteral("CorpoST"));
    EXPECT_EQ(casella(f, Sezioni::Intestazione, 4), nullptr);
    ASSERT_NE(casella(f, Sezioni::Corpo, 4), nullptr);
    EXPECT_DOUBLE_EQ(f.CampiStampa[4].x, 700);
    EXPECT_DOUBLE_EQ(f.CampiStampa[4].y, 100 + 240);
    EXPECT_EQ(f.FrameSelezionato, QStringLiteral("CorpoST"));
    EXPECT_EQ(f.UltimoCampoColorato, 4);
    EXPECT_EQ(f.CercaCampoVuoto(), 1);
    scriviNome(f, QStringLiteral("Spostata"));
    registraNuova(f);
    EXPECT_EQ(stampe().scalar(QStringLiteral("SELECT SezioneST FROM TabellaAssociataConfigurazioneStampa WHERE IndiceCampo = 4")).toString(),
              QStringLiteral("CorpoST"));
}

TEST_F(ConfigurazioneStampeCanvasTest, TheOperatorMovesWidensRemovesAndTypesWithMouseAndKeys)
{
    ConfigurazioneStampe &f = apri();
    campo(f, 1, Sezioni::Intestazione, 1500, 1500, QStringLiteral("Cliente"));
    f.CampiStampa[1].Lunghezza = 1500;
    f.DisegnaCampo(1, Sezioni::Intestazione, QStringLiteral("Muovi"));
    QLineEdit *box = casella(f, Sezioni::Intestazione, 1);
    ASSERT_EQ(box->geometry(), QRect(100, 84, 100, 16));

    // Pressed, dragged over the body and released there: the box lands where the pointer took it.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(15, 8));
    QTest::mouseMove(f.CorpoST, QPoint(600, 12));
    QTest::mouseRelease(f.CorpoST, Qt::LeftButton, {}, QPoint(600, 12));
    ASSERT_NE(casella(f, Sezioni::Corpo, 1), nullptr);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].x, 600 * 15 - 225);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].y, 12 * 15 - 120 + 240);
    box = casella(f, Sezioni::Corpo, 1);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(255, 192, 192));

    // Its right edge taken to 990 twips wide... then its left edge to 990 twips.
    passaSopra(box, QPoint(95, 5));
    EXPECT_EQ(puntatoreDi(box), Puntatore::Orizzontale);
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(95, 5));
    QTest::mouseMove(box, QPoint(66, 5));
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(66, 5));
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].Lunghezza, 990);
    EXPECT_EQ(f.SelLunghezza->text(), QStringLiteral("17,5"));
    f.CampiStampa[1].x = 990;
    f.DisegnaCampo(1, Sezioni::Corpo, QStringLiteral("Muovi"));
    f.LeggiParametriCampo(1);
    EXPECT_EQ(f.SelDX->text(), QStringLiteral("17,5"));
    // A write-back from any editor stores what the editors show: 17.5 mm.
    f.SelFont->setCurrentIndex(1);
    emit f.SelFont->activated(1);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].x, 992.25);
    EXPECT_EQ(f.CampiStampa[1].Font, QStringLiteral("Courier New"));

    // The body's boxes take no typing; a footer box's typed text is its field's text.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    EXPECT_EQ(f.CampiStampa[1].NomeCampo, QStringLiteral("Cliente"));
    campo(f, 2, Sezioni::PiePagina, 600, 600, QStringLiteral("Messaggio"));
    QLineEdit *piede = casella(f, Sezioni::PiePagina, 2);
    QTest::mousePress(piede, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(piede, Qt::LeftButton, {}, QPoint(5, 5));
    piede->end(false);
    QTest::keyClicks(piede, QStringLiteral(" finale"));
    EXPECT_EQ(f.CampiStampa[2].NomeCampo, QStringLiteral("Messaggio finale"));

    // Delete removes the selected field; its number is free again and nothing else changes.
    QTest::keyClick(piede, Qt::Key_Delete);
    EXPECT_EQ(casella(f, Sezioni::PiePagina, 2), nullptr);
    EXPECT_FALSE(f.RimuoviCampo->isEnabled());
    EXPECT_EQ(f.CercaCampoVuoto(), 2);
    EXPECT_EQ(f.IndiceCampoSelezionato, 0);
    f.SelDX->setText(QStringLiteral("5"));
    QTest::keyClick(f.SelDX, Qt::Key_0);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].x, 992.25) << "with no field selected the editors change nothing";
}

TEST_F(ConfigurazioneStampeCanvasTest, FreeNumbersAreSharedByTheThreeSections)
{
    ConfigurazioneStampe &f = apri();
    for (int n = 1; n <= 5; ++n)
        campo(f, n, Sezioni::Intestazione, 100 * n, 300, QStringLiteral("C%1").arg(n));
    f.IndiceCampoSelezionato = 3;
    f.RimuoviCampo_Click();
    EXPECT_EQ(f.CercaCampoVuoto(), 3);
    for (int n = 3; n <= 222; ++n) {
        if (n != 4 && n != 5)
            campo(f, n, n % 2 ? Sezioni::Corpo : Sezioni::PiePagina, 100, 300, QString());
    }
    EXPECT_EQ(f.CercaCampoVuoto(), 0);
    // A drop then makes no field, and the operator is told.
    f.ListCampiSpeciali->setCurrentRow(0);
    f.ListCampiSpeciali_MouseDown(100, 100);
    dialogs.expectMessage(QStringLiteral("non se ne possono aggiungere altri"));
    f.Sezione_DragDrop(Sezioni::PiePagina, 500, 500);
    EXPECT_EQ(f.FrameSelezionato, QStringLiteral("PiePaginaST"));
}

TEST_F(ConfigurazioneStampeCanvasTest, SectionHeightsAreDraggedTypedAndHeldToTheirLimits)
{
    ConfigurazioneStampe &f = apri();
    f.H_IntestazioneST->setText(QStringLiteral("40"));
    f.PosizizionaSezioni_Click();
    EXPECT_DOUBLE_EQ(twipsDi(f.IntestazioneST).height(), 2268);
    f.Sezione_MouseMove(Sezioni::Intestazione, false, 2268 - 100);
    EXPECT_EQ(puntatoreDi(f.IntestazioneST), Puntatore::Freccia);
    f.Sezione_MouseMove(Sezioni::Intestazione, false, 2268 - 99);
    EXPECT_EQ(puntatoreDi(f.IntestazioneST), Puntatore::Verticale);
    f.Sezione_MouseMove(Sezioni::Intestazione, true, 2835);
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(twipsDi(f.CorpoST).top(), 567 + 2835 + 45.36);
    f.Sezione_MouseUp(Sezioni::Intestazione, 1020);
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("17,989417989418"));

    // Typed heights: below 0 and above 300 are held; the body's total is never less than a row.
    f.H_IntestazioneST->setText(QStringLiteral("-5"));
    f.H_PiePaginaST->setText(QStringLiteral("350"));
    f.H_CorpoST->setText(QStringLiteral("12"));
    f.HTot_CorpoST->setText(QStringLiteral("10"));
    QTest::keyClick(f.HTot_CorpoST, Qt::Key_Return);
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("0"));
    EXPECT_EQ(f.H_PiePaginaST->text(), QStringLiteral("300"));
    EXPECT_EQ(f.HTot_CorpoST->text(), QStringLiteral("12"));
    EXPECT_DOUBLE_EQ(twipsDi(f.CorpoTotST).height(), 12 * 56.7);
    EXPECT_DOUBLE_EQ(twipsDi(f.IntestazioneST).height(), 283.5) << "a header of no height is a grey strip";
    f.HTot_CorpoST->setText(QStringLiteral("500"));
    QTest::keyClick(f.HTot_CorpoST, Qt::Key_Enter);
    EXPECT_EQ(f.HTot_CorpoST->text(), QStringLiteral("500"));
    // A typed point is a comma in the height and margin boxes.
    f.H_CorpoST->clear();
    QTest::keyClicks(f.H_CorpoST, QStringLiteral("5.5"));
    EXPECT_EQ(f.H_CorpoST->text(), QStringLiteral("5,5"));
    f.DX->clear();
    QTest::keyClicks(f.DX, QStringLiteral("1.5"));
    EXPECT_EQ(f.DX->text(), QStringLiteral("1,5"));

    // The scroll bar lifts the page by 10 mm a step.
    f.VScrollFrame->setValue(2);
    EXPECT_DOUBLE_EQ(twipsDi(f.CorpoDocumento).top(), 12 - 2 * 567);
}

TEST_F(ConfigurazioneStampeCanvasTest, TheNumberEditorsGoWithTheNumberFormat)
{
    ConfigurazioneStampe &f = apri();
    EXPECT_TRUE(f.SelDecimali->isHidden());
    EXPECT_TRUE(f.SelParametri->isHidden());
    campo(f, 1, Sezioni::Corpo, 500, 300, QStringLiteral("Importo"));
    f.CampiStampa[1].Formato = QStringLiteral("Testo");
    f.CampiStampa[1].Parametri.clear();
    f.Campo_MouseDown(Sezioni::Corpo, 1, 10, 10);
    f.Campo_DragDrop(Sezioni::Corpo, 1, 10, 10);
    EXPECT_FALSE(f.SelFormato->isHidden());
    f.SelFormato->setFocus();
    f.SelFormato->setCurrentIndex(0);
    QTest::keyClick(f.SelFormato, Qt::Key_Down);
    EXPECT_EQ(f.SelFormato->currentText(), QStringLiteral("Numero"));
    EXPECT_FALSE(f.SelDecimali->isHidden());
    EXPECT_FALSE(f.SelParametri->isHidden());
    EXPECT_FALSE(f.LNroDec->isHidden());
    EXPECT_EQ(f.LNroDec->text(), QStringLiteral("Nro Dec."));
    EXPECT_EQ(f.LParametri->text(), QStringLiteral("Parametri"));
    ASSERT_EQ(f.SelParametri->count(), 1);
    EXPECT_EQ(f.SelParametri->itemText(0), QStringLiteral("Ometti se Zero"));
    EXPECT_EQ(f.CampiStampa[1].Formato, QStringLiteral("Numero"));

    // The option chosen stays through a change of format and is stored with it.
    f.SelParametri->setCurrentIndex(0);
    emit f.SelParametri->activated(0);
    QTest::keyClick(f.SelFormato, Qt::Key_Down);
    EXPECT_EQ(f.SelFormato->currentText(), QStringLiteral("Data"));
    EXPECT_TRUE(f.SelDecimali->isHidden());
    EXPECT_EQ(f.SelParametri->count(), 0);
    EXPECT_EQ(f.CampiStampa[1].Parametri, QStringLiteral("Ometti se Zero"));
    f.SelFormato->setEditText(QStringLiteral("numero"));
    EXPECT_TRUE(f.SelDecimali->isHidden()) << "the format is matched exactly";

    // Size, alignment and bold redraw the box at once; bold from the mouse only.
    f.SelFontDim->setFocus();
    f.SelFontDim->setEditText(QString());
    QTest::keyClicks(f.SelFontDim, QStringLiteral("32"));
    EXPECT_DOUBLE_EQ(twipsDi(&f.CampoCorpoST[1]).height(), 768);
    f.SelAllineamento->setEditText(QStringLiteral("abc"));
    dialogs.expectMessage(QStringLiteral("«abc» nel campo Allin. non è un numero corretto"));
    emit f.SelAllineamento->activated(0);
    EXPECT_EQ(f.CampiStampa[1].Allineamento, 1) << "a text that is no alignment changes nothing";
    f.SelAllineamento->setEditText(QStringLiteral("0"));
    emit f.SelAllineamento->activated(0);
    EXPECT_EQ(f.CampiStampa[1].Allineamento, 0);
    f.SelGrassetto->setChecked(false);
    emit f.SelFontDim->activated(0);
    EXPECT_FALSE(f.CampoCorpoST[1].font().bold());
    QTest::mouseClick(f.SelGrassetto, Qt::LeftButton, {}, QPoint(f.SelGrassetto->width() - 6, f.SelGrassetto->height() / 2));
    EXPECT_TRUE(f.SelGrassetto->isChecked());
    EXPECT_TRUE(f.CampoCorpoST[1].font().bold());
    QTest::keyClick(f.SelGrassetto, Qt::Key_Space);
    EXPECT_FALSE(f.SelGrassetto->isChecked());
    EXPECT_TRUE(f.CampiStampa[1].Grassetto) << "the space bar waits for the next write-back";

    // Values far beyond a page are kept, and drawn within reach.
    f.SelFontDim->setEditText(QStringLiteral("9999"));
    emit f.SelFontDim->activated(0);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].FontDim, 9999);
    EXPECT_DOUBLE_EQ(twipsDi(&f.CampoCorpoST[1]).height(), 12000);
    f.SelDX->setText(QString(20, u'9'));
    QTest::keyClick(f.SelDX, Qt::Key_9);
    EXPECT_GT(f.CampiStampa[1].x, 1e20);
    EXPECT_LT(f.CampoCorpoST[1].x(), 1000000);
}

TEST_F(ConfigurazioneStampeCanvasTest, PictureOptionsAndBlankLayout)
{
    ConfigurazioneStampe &f = apri();
    // The header on every page takes the body's option away; off again, the option is offered clear.
    EXPECT_TRUE(f.CorpoInizioPagina->isHidden());
    f.IntestazioneOgniPagina->click();
    EXPECT_FALSE(f.CorpoInizioPagina->isHidden());
    f.CorpoInizioPagina->click();
    f.IntestazioneOgniPagina->click();
    EXPECT_TRUE(f.CorpoInizioPagina->isHidden());
    EXPECT_TRUE(f.CorpoInizioPagina->isChecked());
    f.IntestazioneOgniPagina->click();
    EXPECT_FALSE(f.CorpoInizioPagina->isChecked());

    // A picture chosen is shown where the boxes put it; the pieces of the three sections continue it.
    const QString file = percorso("Programma/logo.bmp");
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_TRUE(logo.save(file, "BMP"));
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(file);
    QTest::mouseClick(f.SelezionaImmagine, Qt::LeftButton);
    EXPECT_EQ(QFileInfo(QDir::currentPath()), QFileInfo(ambiente.PercorsoProgramma));
    EXPECT_TRUE(f.Immagine_Visibile->isChecked());
    EXPECT_FALSE(f.ImmagineCorpoST->isHidden());
    EXPECT_DOUBLE_EQ(twipsDi(f.ImmagineCorpoST).top(), -50 * 56.7);
    EXPECT_DOUBLE_EQ(twipsDi(f.ImmaginePiePaginaST).top(), -80 * 56.7);
    f.Immagine_Top->clear();
    QTest::keyClicks(f.Immagine_Top, QStringLiteral("2.5"));
    EXPECT_EQ(f.Immagine_Top->text(), QStringLiteral("2,5")) << "a typed point is a comma there too";
    EXPECT_DOUBLE_EQ(twipsDi(f.ImmagineIntestazioneST).top(), 2.5 * 56.7);
    f.a4->click();
    EXPECT_EQ(f.Immagine_Height->text(), QStringLiteral("297"));
    EXPECT_EQ(f.Immagine_Width->text(), QStringLiteral("210"));
    EXPECT_EQ(f.Immagine_Top->text(), QStringLiteral("0"));

    // A new field dropped on the body's picture lands where it would beside the picture.
    f.ListCampiSpeciali->setCurrentRow(1);
    f.ListCampiSpeciali_MouseDown(10, 10);
    f.Immagine_DragDrop(Sezioni::Corpo, 2000, 50 * 56.7 + 100);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].x, 2000 - 850.5);
    EXPECT_DOUBLE_EQ(f.CampiStampa[1].y, 100 + 129.6);
    fotografa(&f, QStringLiteral("quirendal-configurazione-immagine"));

    // "Cancella Immagine" puts the plain picture back; the boxes stay.
    f.CancellaImmagine->click();
    EXPECT_FALSE(f.ImmagineIntestazioneST->pixmap().isNull());
    EXPECT_EQ(f.ImmagineIntestazioneST->pixmap().size(), QSize(80, 60));
    EXPECT_TRUE(f.Immagine_Visibile->isChecked());

    // "Nuovo": the blank layout after the question about the one changed, the picture box kept as it was.
    dialogs.expectMessage(QStringLiteral("registrare le modifiche?")).answer(vm::ui::Answer::No);
    f.Nuovo->click();
    EXPECT_EQ(f.H_IntestazioneST->text(), QStringLiteral("50"));
    EXPECT_EQ(f.Immagine_Height->text(), QStringLiteral("297"));
    EXPECT_TRUE(f.Immagine_Visibile->isChecked());
    EXPECT_EQ(f.CampoCorpoST.count(), 0);
}

} // namespace
