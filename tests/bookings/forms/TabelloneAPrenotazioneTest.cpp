// From the main window to the booking form as the receptionist goes: the period picked on the
// board's drop-down calendars, a free room clicked, and the booking form open on that room for
// those nights. The pictures of the two windows, and of the whole screen (a real one under an X
// server), are among the tests' pictures.
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_Prenotazione.h"

#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomCell.h"
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/Operatore.h"
#include "support/TestPictures.h"

#include "bookings/RigheCamere.h"
#include "core/FixedClock.h"
#include "db/Database.h"
#include "db/Recordset.h"
#include "ui/FlexGrid.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

using vm::test::Con;

class TabelloneAPrenotazione : public vm::frontdesk::test::StartUpProgram, public ::testing::WithParamInterface<Con>
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        const QString archivio = useArchive();
        vm::frontdesk::test::setSetting(archivio, QStringLiteral("Righe"), 3);
        vm::frontdesk::test::setSetting(archivio, QStringLiteral("Colonne"), 5);
        const db::Database db = db::Database::open(archivio);
        const auto riga = [&db](const char *tabella, std::initializer_list<std::pair<const char *, db::Value>> valori) {
            db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(tabella));
            rs.addNew();
            for (const auto &[campo, valore] : valori)
                rs.setValue(QString::fromLatin1(campo), valore);
            rs.update();
        };
        riga("TabellaTipologieCamere",
             {{"CodiceTipologia", QStringLiteral("DBL")}, {"NomeTipologia", QStringLiteral("Doppia")}, {"NroPersone", 2},
              {"Colore", double(0x20A020)}});
        int x = 0;
        for (const char *camera : {"101", "102", "103"})
            riga("TabellaStrutturaCamere", {{"NroCamera", QString::fromLatin1(camera)}, {"NroPiano", 1}, {"X", x++}, {"Y", 0},
                                            {"CodiceTipologia", QStringLiteral("DBL")}});
        prenotazioni.printers = ctx.printers;
        BookingsForms::registerIn(prenotazioni, ctx.commands);
        ctx.bookingTarget = &scheda;
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2026, 12, 17, 9, 0)};
    BookingsContext prenotazioni{forms, dialogs, stato, errori, avvisi};
    BookingFormTarget scheda{prenotazioni};
};

TEST_P(TabelloneAPrenotazione, TheRoomClickedIsBookedForTheNightsPickedOnTheCalendars)
{
    vm::frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&avvio));
    ASSERT_EQ(avvio.NroPiano->text(), QStringLiteral("1")) << "the first floor with rooms";
    vm::test::scegliGiorno(avvio.Dal, QDate(2026, 12, 19), GetParam());
    vm::test::scegliGiorno(avvio.Al, QDate(2026, 12, 22), GetParam());
    settle();
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("tabellone-periodo-scelto.png"));
    // The screen as the receptionist sees it (a real one under an X server): the board, then the
    // booking form in front of it.
    QScreen *schermo = GetParam() == Con::Mouse ? QGuiApplication::primaryScreen() : nullptr;
    if (schermo)
        vm::test::TestPictures::save(schermo->grabWindow(0), QStringLiteral("schermo-tabellone-periodo-scelto.png"));

    vm::frontdesk::RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("102")));
    ASSERT_NE(cella, nullptr);
    QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
    settle();
    F_Prenotazione *f = forms.find<F_Prenotazione>();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowHandle()->transientParent(), nullptr) << "a window of its own beside the main window";
    const ui::FlexGrid &righe = *f->GrigliaCamerePrenotate;
    ASSERT_EQ(righe.rows(), 2);
    EXPECT_EQ(righe.textMatrix(1, RigheCamere::NroCamera), QStringLiteral("102"));
    EXPECT_EQ(righe.textMatrix(1, RigheCamere::DataArrivo), QStringLiteral("19/12/2026"));
    EXPECT_EQ(righe.textMatrix(1, RigheCamere::DataPartenza), QStringLiteral("22/12/2026"));
    vm::test::TestPictures::save(f->grab(), QStringLiteral("prenotazione-dal-tabellone.png"));
    if (schermo)
        vm::test::TestPictures::save(schermo->grabWindow(0), QStringLiteral("schermo-tabellone-e-prenotazione.png"));
}

// The booking form minimised behind the main window: a click on another room refuses the hand-over
// (the open form reads none) and brings the form back, restored and in front, with its booking.
using SchedaAperta = TabelloneAPrenotazione;

TEST_F(SchedaAperta, AMinimisedBookingFormComesBackWhenItRefusesARoom)
{
    vm::frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.activateWindow();
    const auto clicca = [&avvio](const char *camera) {
        vm::frontdesk::RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QString::fromLatin1(camera)));
        ASSERT_NE(cella, nullptr);
        QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
        settle();
    };
    clicca("102");
    F_Prenotazione *f = forms.find<F_Prenotazione>();
    ASSERT_NE(f, nullptr);
    f->showMinimized(); // as its title bar's button does
    forms.show(&avvio);
    settle();
    ASSERT_TRUE(f->isMinimized());
    ASSERT_EQ(forms.activeForm(), &avvio);

    dialogs.expectMessage(QStringLiteral("Attenzione, la scheda Prenotazione è già aperta")).icon(vm::ui::Icon::Critical);
    clicca("103");
    EXPECT_FALSE(f->isMinimized());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(forms.activeForm(), f);
    ASSERT_EQ(f->GrigliaCamerePrenotate->rows(), 2) << "the open booking took nothing";
    EXPECT_EQ(f->GrigliaCamerePrenotate->textMatrix(1, RigheCamere::NroCamera), QStringLiteral("102"));
    EXPECT_TRUE(stato.consegne.ElencoPrenotazioneMultipla[1][0].isEmpty());
    vm::test::TestPictures::save(f->grab(), QStringLiteral("prenotazione-riportata-davanti.png"));
}

INSTANTIATE_TEST_SUITE_P(ConMouseETastiera, TabelloneAPrenotazione, ::testing::Values(Con::Mouse, Con::Tasti),
                         [](const auto &caso) { return std::string(vm::test::nome(caso.param)); });

} // namespace

} // namespace vm::bookings::test
