// The charges other areas put on a room booking's bill (a restaurant meal, a beach booking, a
// telephone call, a pay-TV event) and the booking history: the stored total follows the booking's
// lines, so the history lists what the booking form shows.
#include "paytv/PayTvTestArchive.h"
#include "switchboard/SwitchboardTestArchive.h"

#include "beach/AddebitoPrenotazioneSpiaggia.h"
#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"
#include "paytv/ImportazioneEventiSky.h"
#include "paytv/forms/F_Sky.h"
#include "paytv/forms/PayTvContext.h"
#include "paytv/forms/PayTvForms.h"
#include "planning/forms/F_StoricoPrenotazioni.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviForms.h"
#include "restaurant/AddebitoRistorante.h"
#include "restaurant/RegistrazionePrenotazione.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"
#include "switchboard/forms/SwitchboardContext.h"
#include "switchboard/forms/SwitchboardForms.h"

#include "support/FlexGridMouse.h"
#include "support/GtestScriptedDialogs.h"

#include "frontdesk/MainWindowServices.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/GestoreErrori.h"
#include "shared/RecordLetto.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vm::planning::test {

namespace {

using bookings::test::giorno;
using paytv::test::ora;

// Runs the real forms of several areas over one test archive. The areas meet only in the stored
// rows and in the shared contexts, so a charge written by one is seen by the others through the
// booking's lines and its stored total.
class AddebitiCameraStoricoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        archivio.stato.configurazione.CheckInDalleOre = vm::DateTime::fromTime(12, 0);
        archivio.stato.configurazione.IvaCentralino = 22;
        archivio.stato.configurazione.IvaSpiaggia = 22;
        archivio.tipologia(QStringLiteral("DBL"), QStringLiteral("Doppia"), 0x00C0FF);
        archivio.camera(QStringLiteral("101"), 1, 1, 1, QStringLiteral("DBL"));
        // Points into another member of the fixture, so it stays valid as long as the forms that
        // use it, which TearDown unloads first.
        bookingsCtx.sky = &payTvCtx.code;
        // These two callbacks join the history to the booking form. The double click in the first
        // test opens the booking through apriPrenotazione.
        planningCtx.prenotazioneAperta = [this] { return forms.isLoaded<bookings::F_Prenotazione>(); };
        planningCtx.apriPrenotazione = [this] { forms.show<bookings::F_Prenotazione>(); };
        // Registration ties the command names to the forms; apri can open only what has been
        // registered here.
        bookings::BookingsForms::registerIn(bookingsCtx, commands);
        StoricoArriviForms::registerIn(planningCtx, commands);
        switchboard::SwitchboardForms::registerIn(switchboardCtx, services, commands);
        paytv::PayTvForms::registerIn(payTvCtx, services, commands);
    }
    void TearDown() override
    {
        // The forms go while the contexts, the archive and the dialogs they refer to still exist;
        // the members are destroyed only after TearDown.
        forms.unloadAll();
        // Deferred deletions are sent by name because processEvents does not deliver them outside
        // an event loop. The rounds are repeated since destroying one object can post the deletion
        // of another.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // Emptied last, so that nothing a closing form puts there is left over.
        archivio.stato.consegne = {};
        archivio.stato.griglia = {};
    }

    // A form opened from the main window's command, shown and active as the operator has it.
    template <class F>
    F &apri(const char *comando)
    {
        // The command is opened by its name and the form is then looked up by its type, so the
        // string and F must mean the same form.
        EXPECT_TRUE(commands.open(QString::fromLatin1(comando)));
        F *f = forms.find<F>();
        EXPECT_NE(f, nullptr);
        f->activateWindow();
        // activateWindow only asks the window system, which may answer late or not at all;
        // setActiveWindow makes the form active for Qt at once, and processEvents delivers what
        // follows from it.
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        return *f;
    }

    // Reads the column again on each call, so it gives what has been written to the archive and
    // not what a form still holds.
    double totaleRegistrato(std::int32_t p) const
    {
        return archivio.db().scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {p}).toDouble();
    }
    // The total as the booking form makes it of the stored lines: the amounts of every line, less
    // the discount, plus the guests' board.
    double totaleDelleRighe(std::int32_t p) const
    {
        // Takes the booking's index three times, once for each placeholder. SUM over no rows is
        // null and makes the whole expression null, so the booking needs at least one line and one
        // guest, as in the first test.
        return archivio.db()
            .scalar(QStringLiteral("SELECT (SELECT SUM(Avere) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?)"
                                   " - Abbuono + (SELECT SUM(TotalePrezzoTrattamento) FROM TabellaAnagraficheAssociatePrenotazioni"
                                   " WHERE IndicePrenotazioneAssociata = ?) FROM TabellaPrenotazioni WHERE Indice = ?"),
                    {p, p, p})
            .toDouble();
    }
    // Amounts are compared as whole cents. A sum such as 536.15 has no exact double, and cutting
    // off instead of rounding could give 53614.
    static long long centesimi(double euro) { return std::llround(euro * 100); }
    // The dinner as the restaurant's list reads it.
    shared::RecordLetto cenaLetta(std::int32_t cena) const
    {
        // Each call reads the row again, so taking a charge back starts from the dinner as it is
        // after the charge, not from the copy read before it.
        return shared::RecordLetto::leggi(archivio.db(), restaurant::RegistrazionePrenotazione::dichiarato(), cena);
    }
    // The dinner loaded, then charged to room 101 of booking `p` with the restaurant's "ADDEBITA".
    restaurant::AddebitoRistorante::Esito addebitaCena(std::int32_t cena, std::int32_t p)
    {
        restaurant::AddebitoRistorante::Addebito a{p, QStringLiteral("101"), giorno(15, 7, 2025), QStringLiteral("Cena"), 60, 10};
        a.letta = cenaLetta(cena);
        // Starts as a failure, so a write that never reaches the lambda cannot pass for a charge.
        auto esito = restaurant::AddebitoRistorante::Esito::NonTrovata;
        // The lambda may have set its result before the write failed as a whole, so a false return
        // overrides whatever esito holds by then.
        if (!errori.write(archivio.stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, addebito non eseguito."),
                          [&](const db::Database &db) { esito = restaurant::AddebitoRistorante::addebitaLetta(db, cena, a).esito; }))
            return restaurant::AddebitoRistorante::Esito::NonTrovata;
        return esito;
    }

    // The day after the charges of the first test, and inside room 101's stay from 14 to 20 July.
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 16, 10, 0)};
    paytv::test::ArchivioSky archivio;
    ui::GtestScriptedDialogs dialogs;
    // Notices pass through the scripted dialogs, so a test names the message it expects before the
    // step that raises it.
    shared::AvvisiForm avvisi{dialogs, archivio.stato};
    shared::GestoreErrori errori{archivio.stato, avvisi};
    ui::FormRegistry forms;
    frontdesk::MainWindowServices services;
    frontdesk::MainCommandForms commands;
    // The contexts take references to the members above, so they have to stay below them. All four
    // share one form registry, which is how a form opened from one area is found from another.
    bookings::BookingsContext bookingsCtx{forms, dialogs, archivio.stato, errori, avvisi};
    PlanningContext planningCtx{forms, dialogs, archivio.stato, errori, avvisi};
    switchboard::SwitchboardContext switchboardCtx{forms, dialogs, archivio.stato, errori, avvisi};
    paytv::PayTvContext payTvCtx{forms, dialogs, archivio.stato, errori, avvisi};
};

TEST_F(AddebitiCameraStoricoTest, AfterEveryKindOfChargeTheHistoryListsTheTotalTheBookingFormShows)
{
    // Room 101 at 400,00 with a discount of 10,00 and a guest's board of 50,00: 440,00 stored.
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    // The rows are written directly, so the discount and the matching total are set by hand: 400 -
    // 10 + 50 = 440. A wrong start would carry through all the sums that follow.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Abbuono = 10, Totale = 440 WHERE Indice = ?"), {p});
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(14, 7, 2025), giorno(20, 7, 2025), 400);
    // The guest brings the board of 50 into the total and also gives the booking its row in the
    // history, which lists rooms by guest.
    archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", p},
                                                                                {"RagSociale", QStringLiteral("Rossi Anna")},
                                                                                {"IndiceRiga", 1},
                                                                                {"NroCameraCliente", QStringLiteral("101")},
                                                                                {"Arrivato", 1},
                                                                                {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                                                                                {"TotalePrezzoTrattamento", 50.0}});

    // A dinner charged from the restaurant, as its "ADDEBITA" writes it.
    const std::int32_t cena = archivio.riga(QStringLiteral("TabellaPrenotazioniRistorante"),
                                            {{"Data", giorno(15, 7, 2025)}, {"RagSociale", QStringLiteral("Rossi Anna")},
                                             {"Tipo", QStringLiteral("Cena")}, {"Prezzo", 60.0}});
    // Stops the test on failure, because each later amount builds on this one: 440 + 60 = 500.
    ASSERT_EQ(addebitaCena(cena, p), restaurant::AddebitoRistorante::Esito::Addebitata);
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 50000);

    // A beach booking charged from the beach booking form.
    const std::int32_t spiaggia = archivio.riga(QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                                {{"NumeroPrenotazione", 12}, {"DataPrenotazione", giorno(15, 7, 2025)}});
    const QList<beach::AddebitoPrenotazioneSpiaggia::Camera> camere =
        beach::AddebitoPrenotazioneSpiaggia::camere(archivio.db(), giorno(15, 7, 2025));
    // Room 101 is the only one offered for 15 July, so camere[0] below is the room of booking p.
    ASSERT_EQ(camere.size(), 1);
    // Loaded, then charged.
    beach::AddebitoPrenotazioneSpiaggia::Addebito ombrellone{spiaggia, QStringLiteral("12"), QStringLiteral("15/07/2025"), camere[0], 25, true};
    ombrellone.letto = beach::LetturaPrenotazioneSpiaggia(archivio.db()).caricate(spiaggia).letto;
    // The charge is given the date of 16 July, apart from the beach booking's own 15 July. It adds
    // 25 to the 500 already stored.
    ASSERT_EQ(beach::AddebitoPrenotazioneSpiaggia(archivio.stato, errori).addebitaLetta(ombrellone, giorno(16, 7, 2025)).esito,
              beach::AddebitoPrenotazioneSpiaggia::Esito::Addebitato);
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 52500);

    // A call of room 101, imported and charged with the switchboard form's "Importa Movimenti da Centralino".
    switchboard::test::Record chiamata;
    // The exchange's record carries the year in two digits; the date falls inside the guest's
    // stay.
    chiamata.data = QStringLiteral("15/07/25");
    QBuffer linea;
    linea.setData(chiamata.riga());
    ASSERT_TRUE(linea.open(QIODevice::ReadOnly));
    // The import reads from this buffer in place of a real line. It is captured by reference, so
    // the buffer has to live until the import is over.
    switchboardCtx.lineaCentralino = [&linea] { return &linea; };
    // The buffer holds a single record and nothing more will arrive, so there is no point in a
    // long wait for further data.
    switchboardCtx.importazione.setAttesaLettura(0.01);
    auto &centralino = apri<switchboard::F_ImportazioneCentralinoTelefonico>("F_ImportazioneCentralinoTelefonico");
    QTest::mouseClick(centralino.Command2, Qt::LeftButton);
    // Row 0 holds the headings, so row 1 is the imported call. Its charge of 1,25 takes the total
    // from 525,00 to 526,25.
    EXPECT_EQ(centralino.RigheArt->textMatrix(1, 12), QStringLiteral("Addebitato"));
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 52625);

    // A pay-TV event of the room, imported with "IMPORTA EVENTI IN VELMORA".
    archivio.evento(QStringLiteral("101"), giorno(15, 7, 2025), ora(21, 0), QStringLiteral("9,90"));
    auto &sky = apri<paytv::F_Sky>("F_Sky");
    // Set before the click, because the message comes up while the click is still being handled.
    dialogs.expectMessage(QStringLiteral("Procedura Terminata"));
    QTest::mouseClick(sky.Command4, Qt::LeftButton);
    // One line each for the dinner, the beach booking, the call and the event. The room's own line
    // is of another kind and is not counted.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 4);

    // 400 + 60 + 25 + 1,25 + 9,90 - 10 + 50, in line with the stored lines.
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 53615);
    // The check above pins the figure itself; this one ties it to the lines. A total kept by
    // adding amounts could drift from the rows it stands for.
    EXPECT_EQ(centesimi(totaleRegistrato(p)), centesimi(totaleDelleRighe(p)));

    // The history lists it; a double click opens it in the booking form, which shows the same.
    auto &storico = apri<F_StoricoPrenotazioni>("F_StoricoPrenotazioni");
    // The headings and one row, since the booking has a single guest.
    ASSERT_EQ(storico.RigheArt->rows(), 2);
    const QString elencato = storico.RigheArt->textMatrix(1, 4);
    EXPECT_EQ(elencato, QStringLiteral("536,15"));
    // A real double click begins with an ordinary click, so that goes first; the loop below sends
    // the second press and its release.
    vm::test::clickCell(*storico.RigheArt, 1, 1);
    const QPointF punto = vm::test::cellCentre(*storico.RigheArt, 1, 1);
    for (QEvent::Type t : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // The buttons argument is the state after the event: still held for the double click, none
        // once the button is released.
        QMouseEvent e(t, punto, storico.RigheArt->viewport()->mapToGlobal(punto), Qt::LeftButton,
                      t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(storico.RigheArt->viewport(), &e);
    }
    // The form is looked up and not opened here, so it is found only if the double click in the
    // history opened it.
    auto *scheda = forms.find<bookings::F_Prenotazione>();
    ASSERT_NE(scheda, nullptr);
    scheda->activateWindow();
    QApplication::setActiveWindow(scheda);
    QCoreApplication::processEvents();
    // Compares the texts as shown, so the two forms must agree in format as well as in amount.
    EXPECT_EQ(scheda->Totale->text(), elencato);
}

TEST_F(AddebitiCameraStoricoTest, ARestaurantChargeTakenBackTakesItsAmountOffTheStoredTotal)
{
    // This booking gets no discount and no board from the test, so the total is the room's 400
    // plus whatever is charged.
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(14, 7, 2025), giorno(20, 7, 2025), 400);
    const std::int32_t cena = archivio.riga(QStringLiteral("TabellaPrenotazioniRistorante"),
                                            {{"Data", giorno(15, 7, 2025)}, {"Tipo", QStringLiteral("Cena")}, {"Prezzo", 60.0}});
    ASSERT_EQ(addebitaCena(cena, p), restaurant::AddebitoRistorante::Esito::Addebitata);
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 46000);
    // "Cancella Addebito" of the booking loaded.
    const shared::RecordLetto letta = cenaLetta(cena);
    // The return value of write tells only that the write went through. That no other workstation
    // stood in the way is told by this staying empty, and that the charge is gone by the total
    // falling from 460 to 400.
    std::optional<shared::AltraPostazione::Stato> altrove;
    ASSERT_TRUE(errori.write(archivio.stato.programma.PercorsoArchivio, QStringLiteral("Attenzione, non eseguito."),
                             [&](const db::Database &db) { altrove = restaurant::AddebitoRistorante::cancellaAddebitoLetta(db, cena, letta); }));
    EXPECT_FALSE(altrove);
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 40000);
}

TEST_F(AddebitiCameraStoricoTest, AChargeOfAnEventTakenBackForItsMarkLeavesTheTotalAsItWas)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("4"), giorno(10, 7, 2025), giorno(15, 7, 2025), 300);
    // The starting total matches the one room line of 300, so any trace of the event's 6 would
    // show as 306.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 300 WHERE Indice = ?"), {p});
    // Falls on a day of room 4's stay, so there is a booking to charge it to.
    archivio.evento(QStringLiteral("4"), giorno(12, 7, 2025), ora(20, 0), QStringLiteral("6"));
    // The pay-TV archive refuses the mark: the charge goes, and the total with it.
    archivio.sky().execute(QStringLiteral("CREATE TRIGGER nessun_segno BEFORE UPDATE ON TabellaRigheSky"
                                          " BEGIN SELECT RAISE(ABORT, 'archivio in sola lettura'); END"));
    // The trigger stops only updates of the table, so the event can still be read and the import
    // fails at the marking, after the charge.
    dialogs.expectMessage(QStringLiteral("Attenzione, l'evento Sky non è stato importato."));
    const auto esito = paytv::ImportazioneEventiSky(archivio.stato, errori).ImportaEventiSky();
    EXPECT_FALSE(esito.completata);
    // Bookings and pay-TV events are reached through separate databases, so the charge has to be
    // taken out of the booking's lines when the mark fails in the other one.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
    EXPECT_EQ(centesimi(totaleRegistrato(p)), 30000);
}

} // namespace

} // namespace vm::planning::test
