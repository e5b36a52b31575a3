// The booking history as the operator uses it: its tabs and filters, the totals, the highlight,
// a double click that opens a booking, and "Stampa Visualizzati".
#include "planning/forms/StoricoArriviFormsTest.h"

#include "planning/forms/F_StoricoPrenotazioni.h"

#include "support/FlexGridMouse.h"
#include "support/UtenteConDiritti.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Acconti.h"
#include "halls/forms/F_PrenotazioneSale.h"
#include "halls/forms/HallsContext.h"
#include "halls/forms/HallsForms.h"

#include "ui/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace vm::planning::test {

namespace {

using vm::ui::Icon;

// Stands in for the booking form with two callbacks: one records the key it finds at each opening,
// the other reports whether that form is already open, as the test decides through schedaAperta.
class F_StoricoPrenotazioniTest : public StoricoArriviFormsTest
{
protected:
    void SetUp() override
    {
        StoricoArriviFormsTest::SetUp();
        // The key is read from the shared state at the moment of the call, so the list shows what
        // the booking form would have found there, 0 included.
        ctx.apriPrenotazione = [this] { aperte << archivio.stato.consegne.IndicePrenotazioneDaAprire; };
        ctx.prenotazioneAperta = [this] { return schedaAperta; };
    }
    F_StoricoPrenotazioni &apri() { return StoricoArriviFormsTest::apri<F_StoricoPrenotazioni>("F_StoricoPrenotazioni"); }
    // Reproduces the order in which Qt delivers a double click: press and release from the single
    // click, then the double click event and its release. The handlers of the single click
    // therefore run before the one of the double click, as they do under a real mouse.
    static void doppioClick(ui::FlexGrid &grid, int row, int col)
    {
        vm::test::clickCell(grid, row, col);
        const QPointF at = vm::test::cellCentre(grid, row, col);
        for (QEvent::Type t : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            // On a release, Qt's set of held buttons no longer includes the button that was let
            // go, hence NoButton there and LeftButton on the double click.
            QMouseEvent e(t, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    }
    // Sends a press and then a release at the given point of the widget itself, in its own
    // coordinates; the global position is worked out from them.
    static void rilascia(QWidget *w, QPoint dove)
    {
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, dove, w->mapToGlobal(dove), Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    }
    // The hall tab chosen with the mouse on the tab bar.
    static void schedaSale(F_StoricoPrenotazioni &f)
    {
        // Index 1 is the hall tab; 0 holds the rooms and 2 the beach.
        QTabBar *barra = f.SSTab1->tabBar();
        rilascia(barra, barra->tabRect(1).center());
    }

    // One entry for each call of the opening callback, in order.
    QList<std::int32_t> aperte;
    bool schedaAperta = false;
};

TEST_F(F_StoricoPrenotazioniTest, ItOpensOnThisYearsBookingsWithTwoTabsUnlessBeachManagementIsOn)
{
    // Dated one day before the period's first day, so it must stay out of both the rows and the
    // totals: 99,00 appears nowhere below.
    archivio.camere({.numero = 4, .data = giorno(31, 12, 2024), .totale = 99.0});
    const auto p = archivio.camere({.numero = 5, .totale = 100.0, .acconto = 150.0});
    archivio.ospiteCamera(p, QStringLiteral("Rossi"), QStringLiteral("1"));
    F_StoricoPrenotazioni &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Storico Prenotazioni"));
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/01/2025"));
    EXPECT_TRUE(f.Al->text().isEmpty());
    EXPECT_TRUE(f.Tutte->isChecked());
    EXPECT_FALSE(f.FMultiAzienda->isVisible());
    EXPECT_EQ(f.Label5->text(), QStringLiteral("ELENCO PRENOTAZIONI CAMERE / SALE"));
    EXPECT_FALSE(f.SSTab1->isTabVisible(2));
    // The heading and the single guest row of booking 5.
    EXPECT_EQ(f.RigheArt->rows(), 2);
    // The deposit exceeds the total, and the difference keeps its sign: 100 - 150 = -50. The
    // amount is not cut to zero.
    EXPECT_EQ(f.DaIncassare->text(), QStringLiteral("-50,00 €"));
    EXPECT_EQ(f.Incassato->text(), QStringLiteral("150,00 €"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("TOTALE PRENOTAZIONI: 1"));
    EXPECT_EQ(f.Stato->count(), 1);
    EXPECT_EQ(f.Stato->itemText(0), QStringLiteral("Saldato"));
    f.Fine->click();

    // The setting is changed after the first form was closed, and the checks are made on the form
    // opened afterwards.
    ctx.gestioneSpiaggia = [] { return true; };
    F_StoricoPrenotazioni &g = apri();
    EXPECT_EQ(g.Label5->text(), QStringLiteral("ELENCO PRENOTAZIONI CAMERE / SALE / SPIAGGIA"));
    EXPECT_TRUE(g.SSTab1->isTabVisible(2));
}

TEST_F(F_StoricoPrenotazioniTest, TheHallTabListsItsBookingsStripedAndTheOptionsReloadTheRooms)
{
    // Five hall bookings of 10,00 each give the 50,00 and the count of 5 expected below, and
    // enough rows to see the stripes alternate.
    for (int n = 1; n <= 5; ++n)
        archivio.sala({.numero = n, .data = giorno(n, 7, 2025), .totale = 10.0});
    // The one room booking is closed, so the filter on open bookings must leave the room list with
    // its heading alone.
    const auto chiusa = archivio.camere({.numero = 9, .totale = 70.0, .chiusa = 1});
    archivio.ospiteCamera(chiusa, QStringLiteral("Neri"), QStringLiteral("2"));
    F_StoricoPrenotazioni &f = apri();
    schedaSale(f);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.Frame7->isVisibleTo(&f));
    EXPECT_EQ(f.GrigliaSale->rows(), 6);
    // In this grid the even rows carry the stripe and the odd rows keep the grid's own background,
    // so rows 2 and 4 are grey.
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(f.GrigliaSale->cellBackColor(r, 3), r % 2 == 0 ? 0xEFEFEF : f.GrigliaSale->colour(ui::FlexGrid::ColourRole::BackColor))
            << r;
    EXPECT_EQ(f.Totale->text(), QStringLiteral("50,00"));
    EXPECT_EQ(f.Frame5->title(), QStringLiteral("TOTALE PRENOTAZIONI: 5"));
    // "SOLO APERTE" reloads the room list, whatever tab is shown: the frame holds its figures.
    f.SoloAperte->click();
    // Only the heading is left, the total falls to zero and the room frame loses its title instead
    // of announcing 0 bookings. The hall grid keeps its six rows, because the filter does not
    // touch it.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.Totale->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f.Frame1->title(), QString());
    EXPECT_EQ(f.GrigliaSale->rows(), 6);
}

TEST_F(F_StoricoPrenotazioniTest, ABookingWithoutTheSettledMarkIsStillToCollectOnEveryTab)
{
    // Bookings as an archive written outside the program may hold them: no settled mark at all.
    const auto camere = archivio.camere({.numero = 1, .totale = 200.0, .acconto = 50.0});
    // The archive helper writes a value in this column, so the NULL is put in afterwards by SQL.
    // The assertion that follows makes sure the test really starts from a missing mark.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = NULL WHERE Indice = ?"), {camere});
    ASSERT_TRUE(archivio.db().scalar(QStringLiteral("SELECT Saldato FROM TabellaPrenotazioni WHERE Indice = ?"), {camere}).isNull());
    archivio.ospiteCamera(camere, QStringLiteral("Rossi"), QStringLiteral("1"));
    archivio.camere({.numero = 2, .totale = 100.0, .saldato = 1});
    // An empty db::Value stands for NULL, here in the hall booking's state and below in the beach
    // booking's settled mark.
    archivio.sala({.numero = 1, .totale = 300.0, .acconto = 100.0, .stato = db::Value()});
    const auto spiaggia = archivio.spiaggia({.numero = 1, .totale = 80.0, .acconto = 30.0, .saldato = db::Value()});
    archivio.clienteSpiaggia(spiaggia, QStringLiteral("Neri"));
    ctx.gestioneSpiaggia = [] { return true; };
    struct Caso {
        int scheda;
        const char *daIncassare, *incassato, *totale;
    };
    // Halls: 300 - 100 leaves 200 to collect. Beach: 80 - 30 leaves 50. Rooms: booking 1 leaves
    // 200 - 50 = 150, while booking 2 is settled and counts as collected in full, so 50 + 100 =
    // 150 collected out of 300. The rooms come last because the form opens on them: each click
    // then really changes tab, and the room figures are in place for the filter that follows.
    const Caso casi[] = {{1, "200,00 €", "100,00 €", "300,00"}, {2, "50,00 €", "30,00 €", "80,00"}, {0, "150,00 €", "150,00 €", "300,00"}};
    F_StoricoPrenotazioni &f = apri();
    f.activateWindow();
    for (const Caso &c : casi) {
        QTabBar *barra = f.SSTab1->tabBar();
        rilascia(barra, barra->tabRect(c.scheda).center());
        // An assertion that stops the test, since the figures below would otherwise be compared
        // with those of another tab.
        ASSERT_EQ(f.SSTab1->currentIndex(), c.scheda);
        EXPECT_EQ(f.DaIncassare->text(), QString::fromUtf8(c.daIncassare)) << c.scheda;
        EXPECT_EQ(f.Incassato->text(), QString::fromUtf8(c.incassato)) << c.scheda;
        EXPECT_EQ(f.Totale->text(), QString::fromUtf8(c.totale)) << c.scheda;
    }
    // "SOLO APERTE" chosen by the mouse: the same room figures.
    QTest::mouseClick(f.SoloAperte, Qt::LeftButton);
    // Neither booking is closed, so the filter keeps both and the figures stay as they were. A
    // missing settled mark must not drop booking 1 from the list.
    EXPECT_EQ(f.DaIncassare->text(), QStringLiteral("150,00 €"));
    EXPECT_EQ(f.Frame1->title(), QStringLiteral("TOTALE PRENOTAZIONI: 2"));
    // Nothing was written.
    EXPECT_TRUE(archivio.db().scalar(QStringLiteral("SELECT Saldato FROM TabellaPrenotazioni WHERE Indice = ?"), {camere}).isNull());
}

TEST_F(F_StoricoPrenotazioniTest, ADayAndMonthWithoutTheYearBoundsThePeriodOnThisYear)
{
    // One booking on each side of 1 July, so that the new lower bound separates them.
    const auto giugno = archivio.camere({.numero = 1, .data = giorno(20, 6, 2025), .totale = 10.0});
    archivio.ospiteCamera(giugno, QStringLiteral("Rossi"), QStringLiteral("1"));
    const auto luglio = archivio.camere({.numero = 2, .data = giorno(2, 7, 2025), .totale = 20.0});
    archivio.ospiteCamera(luglio, QStringLiteral("Verdi"), QStringLiteral("2"));
    F_StoricoPrenotazioni &f = apri();
    f.activateWindow();
    // Keyboard focus and the loss of it depend on the active window, and the date is completed
    // when the field is left.
    QApplication::setActiveWindow(&f);
    ASSERT_EQ(f.RigheArt->rows(), 3);
    QTest::mouseClick(f.Dal, Qt::LeftButton);
    // Selecting the whole text first makes the typed characters replace 01/01/2025 instead of
    // being added to it.
    QTest::keyClick(f.Dal, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Dal, QStringLiteral("1/7"));
    // Tab takes the focus out of the field, which turns 1/7 into a full date with the current
    // year, 2025 here.
    QTest::keyClick(f.Dal, Qt::Key_Tab);
    EXPECT_EQ(f.Dal->text(), QStringLiteral("01/07/2025"));
    // The list is checked after this button is pressed: the booking of 20 June is out, which
    // leaves the heading and the row of 2 July.
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, 7), QStringLiteral("Verdi"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("20,00"));
}

TEST_F(F_StoricoPrenotazioniTest, ADoubleClickOpensTheBookingOfTheRowAndAnOpenFormRefusesIt)
{
    const auto p = archivio.camere({.numero = 1});
    archivio.ospiteCamera(p, QStringLiteral("Bianchi"), QStringLiteral("1"));
    archivio.ospiteCamera(p, QStringLiteral("Rossi"), QStringLiteral("1"));
    const auto q = archivio.camere({.numero = 2, .data = giorno(2, 7, 2025)});
    archivio.ospiteCamera(q, QStringLiteral("Verdi"), QStringLiteral("3"));
    F_StoricoPrenotazioni &f = apri();
    // One row for each guest and not for each booking: the heading, two guests of booking 1 and
    // one of booking 2.
    ASSERT_EQ(f.RigheArt->rows(), 4);
    // The header row opens nothing while no row was clicked.
    doppioClick(*f.RigheArt, 0, 7);
    EXPECT_TRUE(aperte.isEmpty());
    doppioClick(*f.RigheArt, 3, 7); // the second guest of booking 1, whose number is not shown
    EXPECT_EQ(aperte, QList<std::int32_t>{p});
    // The form also keeps the key of the clicked row in this field, where it must match the one
    // handed over.
    EXPECT_EQ(f.IndicePrenotazione->text(), QString::number(p));

    // The booking form is open: it keeps its booking, and no key is left for its next opening.
    schedaAperta = true;
    // The message is scripted before the double click, because the dialog is answered during the
    // click itself.
    dialogs.expectMessage(F_StoricoPrenotazioni::messaggioSchedaAperta()).icon(Icon::Exclamation);
    // The earlier double click left booking 1's key here. Clearing it lets the next check tell a
    // refused opening, which leaves 0, from one that writes a key.
    archivio.stato.consegne.IndicePrenotazioneDaAprire = 0;
    doppioClick(*f.RigheArt, 1, 7);
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
    // The callback is called this time too, but it finds no key: the second entry is 0, not the
    // key of the row.
    EXPECT_EQ(aperte, (QList<std::int32_t>{p, 0}));

    // Without a hall booking form a double click on a hall stores no key.
    archivio.sala({.numero = 3});
    schedaSale(f);
    doppioClick(*f.GrigliaSale, 1, 3);
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneSalaDaAprire, 0);
}

TEST_F(F_StoricoPrenotazioniTest, TheHighlightGivesTheRowClickedBeforeItsStripeBack)
{
    const auto p = archivio.camere({.numero = 1});
    archivio.ospiteCamera(p, QStringLiteral("Bianchi"), QStringLiteral("1"));
    const auto q = archivio.camere({.numero = 2});
    archivio.ospiteCamera(q, QStringLiteral("Verdi"), QStringLiteral("3"));
    F_StoricoPrenotazioni &f = apri();
    ui::FlexGrid &g = *f.RigheArt;
    const int sfondo = g.colour(ui::FlexGrid::ColourRole::BackColor);
    // Unlike the hall grid, the room grid stripes its first row, so row 1 is grey and row 2 has
    // the plain background. The two rows thus have different colours to give back.
    ASSERT_EQ(g.cellBackColor(1, 7), 0xEFEFEF);
    vm::test::clickCell(g, 1, 7);
    // The second click on the same row is the point of the test. If the form took the colour it
    // finds as the row's own, it would now remember the highlight, and leaving the row would
    // restore 0xFFC0C0 instead of the stripe.
    vm::test::clickCell(g, 1, 7);
    EXPECT_EQ(g.cellBackColor(1, 7), 0xFFC0C0);
    vm::test::clickCell(g, 2, 7);
    EXPECT_EQ(g.cellBackColor(1, 7), 0xEFEFEF);
    EXPECT_EQ(g.cellBackColor(2, 7), 0xFFC0C0);
    // Leaving the grid takes the highlight away and keeps the stripes.
    f.PulisciGriglia();
    EXPECT_EQ(g.cellBackColor(2, 7), sfondo);
    EXPECT_EQ(g.cellBackColor(1, 7), 0xEFEFEF);
}

TEST_F(F_StoricoPrenotazioniTest, ThePrintedLinesOfEachTab)
{
    F_StoricoPrenotazioni &f = apri();
    const QString regola145(145, u'-');
    const QStringList vuoto = f.righeStampa(TipoStorico::Camere);
    // With no bookings the page still has its frame: date, blank line, rule, headings, rule and
    // closing rule. The first booking, when there is one, therefore takes index 5.
    ASSERT_EQ(vuoto.size(), 6);
    EXPECT_EQ(vuoto[0], QStringLiteral("Data di Stampa: 15/07/2025"));
    EXPECT_EQ(vuoto[1], QString());
    EXPECT_EQ(vuoto[2], regola145);
    EXPECT_TRUE(vuoto[3].startsWith(QStringLiteral("Nro Pren|Data Pren.| Acconto|   Totale|Stato            |Ragione Sociale")));
    EXPECT_EQ(vuoto[4], regola145);
    EXPECT_EQ(vuoto[5], regola145);

    // The deposit is short enough to show right alignment in 8 characters, while the total is too
    // long for its column of 9.
    const auto p = archivio.camere({.numero = 12, .totale = 123456789.0, .acconto = 5.5});
    archivio.ospiteCamera(p, QStringLiteral("Rossi"), QStringLiteral("1"));
    archivio.sala({.numero = 3});
    const auto s = archivio.spiaggia({.numero = 4});
    archivio.clienteSpiaggia(s, QStringLiteral("Neri"));
    ctx.gestioneSpiaggia = [] { return true; };
    // The first form was opened on an empty archive and without the beach, so it is closed and a
    // new one opened before the lines are read.
    f.Fine->click();
    F_StoricoPrenotazioni &g = apri();
    const QString camere = g.righeStampa(TipoStorico::Camere).at(5);
    EXPECT_EQ(camere.size(), 144);
    // The total does not fit its 9 characters: it is not cut to its last digits.
    EXPECT_TRUE(camere.startsWith(QStringLiteral("12      |01/07/2025|    5,50|#########|"))) << camere.toStdString();
    schedaSale(g);
    EXPECT_EQ(g.righeStampa(TipoStorico::Sale).at(5).size(), 143);
    EXPECT_EQ(g.righeStampa(TipoStorico::Sale).at(2), QString(141, u'-'));
    EXPECT_EQ(g.righeStampa(TipoStorico::Spiaggia).at(5).size(), 145);
}

TEST_F(F_StoricoPrenotazioniTest, InMultiCompanyModeTheRoomsPrintWithoutACompanyIsRefused)
{
    // Set before the form opens, since the company frame is expected to be visible as soon as it
    // does.
    ctx.multiAzienda = [] { return true; };
    F_StoricoPrenotazioni &f = apri();
    EXPECT_TRUE(f.FMultiAzienda->isVisible());
    dialogs.expectMessage(QStringLiteral("ATTENZIONE! Selezionare Azienda")).icon(Icon::Information);
    // No company has been chosen, so the print button must end in the scripted message.
    f.Command5->click();
}

// The history hands a hall booking to the hall booking window as the program wires it.
class StoricoConPrenotazioneSale : public F_StoricoPrenotazioniTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the context whose printers and templates are
        // copied below.
        F_StoricoPrenotazioniTest::SetUp();
        sale.multiAzienda = [] { return false; };
        sale.printers = ctx.printers;
        sale.templates = ctx.templates;
        // Both modules register on the registry that the history uses, so the hall booking and
        // deposit forms can be found there by their type.
        halls::HallsForms::registerIn(sale, commands);
        bookings::BookingsForms::registerIn(prenotazioni, commands);
        // Here the callbacks act on the real hall form: the first asks the registry whether it is
        // loaded, the second shows it. The key travels through the shared state, not as an
        // argument.
        ctx.prenotazioneSalaAperta = [this] { return forms.isLoaded<halls::F_PrenotazioneSale>(); };
        ctx.apriPrenotazioneSala = [this] { forms.show<halls::F_PrenotazioneSale>(); };
    }
    // A picture of the hall bookings and their movements as text. Comparing two of them shows a
    // changed surname or total, a deleted booking or a movement added.
    QStringList salvate() const
    {
        return archivio.righe(QStringLiteral("SELECT Indice, NumeroPrenotazione, RagSociale, Cognome, Totale FROM TabellaPrenotazioniSale"))
               + archivio.righe(QStringLiteral("SELECT Indice, Tipo, Dare FROM TabellaMovimentiSale"));
    }

    // These contexts refer to members of the base fixture, which C++ builds before them and
    // destroys after them.
    halls::HallsContext sale{forms, dialogs, archivio.stato, errori, avvisi};
    bookings::BookingsContext prenotazioni{forms, dialogs, archivio.stato, errori, avvisi};
};

TEST_F(StoricoConPrenotazioneSale, AUserWithTheHistoryAloneOpensAHallBookingThatHeNeitherSavesNorDeletes)
{
    const auto p = archivio.sala({.numero = 3}, QStringLiteral("Congressi Spa"));
    // The user holds the right to the history and no other, so opening is allowed while each write
    // from the hall form must be refused.
    vm::test::accediCon(archivio.stato, errori, QStringLiteral("Luca"), {"StoricoPrenotazioni"});
    // Taken before the form opens, so that a write made by the opening itself would show as well.
    const QStringList prima = salvate();
    F_StoricoPrenotazioni &f = apri();
    schedaSale(f);
    doppioClick(*f.GrigliaSale, 1, 3);
    auto *s = forms.find<halls::F_PrenotazioneSale>();
    ASSERT_NE(s, nullptr) << "the history opens the booking";
    s->activateWindow();
    QCoreApplication::processEvents();
    // The form shows the key of the double-clicked row, so it has loaded that booking and not a
    // new one.
    EXPECT_EQ(s->Indice->text(), QString::number(p));

    const QString negato = QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione.");
    s->Cognome->setFocus();
    // The surname is part of the snapshot, so a save that went through would change it from its
    // starting value.
    QTest::keyClicks(s->Cognome, QStringLiteral("Rossi"));
    // One message is scripted for each attempt: save, delete and the deposits.
    dialogs.expectMessage(negato).icon(Icon::Critical);
    s->Registra->click();
    dialogs.expectMessage(negato).icon(Icon::Critical);
    s->Cancella->click();
    dialogs.expectMessage(negato).icon(Icon::Critical);
    bool acconti = false;
    // A modal form would hold the click below inside its own event loop. The timer still fires
    // there, notes that the deposits were open and closes them, so the test fails with a message
    // instead of hanging.
    QTimer::singleShot(100, &forms, [this, &acconti] { // the deposits, shown modally, would wait for the operator
        if (auto *a = forms.find<bookings::F_Acconti>()) {
            acconti = true;
            a->close();
        }
    });
    s->Command6->click();
    // Waits past the timer's 100 ms, so that when the deposits are refused it still fires before
    // the check, and while the local flag it writes to exists.
    QTest::qWait(150);
    EXPECT_FALSE(acconti) << "the deposits are not opened for writing";
    EXPECT_EQ(salvate(), prima);
}

} // namespace

} // namespace vm::planning::test
