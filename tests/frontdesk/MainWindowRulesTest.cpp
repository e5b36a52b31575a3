// The main window's rules that need no window: layout, permissions, period and floor, timers,
// door styles.
#include "frontdesk/DoorStyle.h"
#include "frontdesk/MainTimers.h"
#include "frontdesk/MainWindowLayout.h"
#include "frontdesk/MainWindowPeriod.h"
#include "frontdesk/MainWindowPermissions.h"
#include "frontdesk/StartUpTestSupport.h"

#include "core/TextFile.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using vm::DateTime;

namespace {

TEST(MainWindowLayoutTest, TheRightHandGroupFollowsThePayTvGroupAndTheCompanyFrame)
{
    struct Case {
        bool sky;
        bool multi;
        int fMultiAziendaLeft;
        int fInfoLeft;
    };
    // Positions run from left to right. Without pay-TV the company frame sits at 6630, and with it
    // at 6630 + 1150 + 50 = 7830. fInfo follows the last group present: 6630 with neither, 7830
    // with pay-TV only, 7630 with the company frame only and 8830 with both. Without several
    // companies the frame's own left stays at 7800 and moves nothing.
    const Case cases[] = {
        {false, false, 7800, 5490 + 1100 + 40},
        {true, false, 7800, 6630 + 1150 + 50},
        {false, true, 6630, 6630 + 960 + 40},
        {true, true, 7830, 7830 + 960 + 40},
    };
    for (const Case &c : cases) {
        const auto o = MainWindowLayout::Ridimensiona({18000, 12000, c.sky, c.multi});
        EXPECT_EQ(o.fMultiAzienda.left(), c.fMultiAziendaLeft);
        EXPECT_EQ(o.fInfo.left(), c.fInfoLeft);
        // The update button is tied to fInfo and not to the window, so it shifts along in all four
        // cases.
        EXPECT_EQ(o.aggiornamentoOnLine.left(), c.fInfoLeft + 3705 + 50);
    }
}

TEST(MainWindowLayoutTest, FineKeepsToTheRightEdgeAndTheMultiRoomFrameToTheBottom)
{
    // The widths go from very narrow to very wide, because the distances to the edges must hold at
    // each of them.
    for (int width : {6000, 15300, 28000}) {
        const auto o = MainWindowLayout::Ridimensiona({width, 9000, false, false});
        EXPECT_EQ(o.frame1.width(), width - 120);
        // The position of fine counts from the left of frame1. At width 6000 the frame is 5880
        // wide and the button ends at 5750.
        EXPECT_EQ(o.fine.left() + o.fine.width(), o.frame1.width() - 130);
        EXPECT_EQ(o.framePrenotazioneMultipla.top() + o.framePrenotazioneMultipla.height(), 9000 - 700);
        EXPECT_EQ(o.annulla.left() + o.annulla.width(), o.framePrenotazioneMultipla.width() - 100);
        EXPECT_EQ(o.prenotazione.left() + o.prenotazione.width(), o.annulla.left()); // the two buttons touch
        EXPECT_EQ(o.frameMenu.top(), 2295 - 180);
        EXPECT_EQ(o.quadrato.top(), 9000 - 1250);
        EXPECT_EQ(o.boardArea.top(), o.frame1.top() + o.frame1.height());
        // The bottom() of an integer Qt rectangle is top + height - 1, so one is added to get the
        // real edge, here 9000 - 1260 = 7740.
        EXPECT_EQ(o.boardArea.bottom() + 1, 9000 - 1260);
    }
}

TEST(MainWindowPermissionsTest, AUserWithoutRightsLosesEveryCommandOfTheTable)
{
    // A default Permessi grants nothing, so the full table of restrictions applies.
    const vm::shared::StatoGlobale::Permessi none;
    const auto restrictions = MainWindowPermissions::restrictions(QStringLiteral("Rossi"), none);
    using E = MainWindowPermissions::Effect;
    // The lists are compared entry by entry, so the order counts as well as the effect. A rule
    // added to or moved in the table has to be changed here too.
    const QList<MainWindowPermissions::Restriction> expected = {
        {QStringLiteral("mConfigurazioni"), E::Hide}, {QStringLiteral("mBackup"), E::Hide},
        {QStringLiteral("mOttimizzazioneArchivio"), E::Hide}, {QStringLiteral("Command8"), E::Hide},
        {QStringLiteral("AggiornamentoOnLine"), E::Disable}, {QStringLiteral("Anagrafiche"), E::Disable},
        {QStringLiteral("Command2"), E::Disable}, {QStringLiteral("Command3"), E::Disable},
        {QStringLiteral("Command5"), E::Disable}, {QStringLiteral("CSpiaggia"), E::Disable},
        {QStringLiteral("Command9"), E::Disable}, {QStringLiteral("Command12"), E::Disable},
        {QStringLiteral("Command10"), E::Disable}, {QStringLiteral("Command11"), E::Disable},
        {QStringLiteral("Command7"), E::Disable}, {QStringLiteral("mCreditiDebiti"), E::Hide},
        {QStringLiteral("mListini"), E::Hide}, {QStringLiteral("Command15"), E::Disable},
        {QStringLiteral("mStampaIstat"), E::Hide}, {QStringLiteral("mStampaSituazione"), E::Hide},
        {QStringLiteral("Statistiche"), E::Disable}, {QStringLiteral("Command4"), E::Disable},
        {QStringLiteral("InvioTelematico"), E::Disable}, {QStringLiteral("m_CreditiPerCliente"), E::Disable},
    };
    EXPECT_EQ(restrictions, expected);
}

TEST(MainWindowPermissionsTest, FlagsLiftTheirOwnRestrictionsAndTheAdministratorHasNone)
{
    vm::shared::StatoGlobale::Permessi all;
    // A rule without a flag cannot be lifted by any right. The check is also needed because a null
    // member pointer must not be applied to an object.
    for (const auto &r : MainWindowPermissions::rules())
        if (r.flag)
            all.*r.flag = true;
    const auto restrictions = MainWindowPermissions::restrictions(QStringLiteral("Rossi"), all);
    // Of the 24 restrictions 19 are lifted by flags. The five left are the first five of the
    // table, ending with AggiornamentoOnLine.
    ASSERT_EQ(restrictions.size(), 5); // the administrator's own commands stay out of reach
    EXPECT_EQ(restrictions.last().control, QStringLiteral("AggiornamentoOnLine"));

    const vm::shared::StatoGlobale::Permessi none;
    // The name alone decides here: the administrator is free of restrictions even with no flag
    // set.
    for (const char *name : {"Amministratore", "amministratore", "AMMINISTRATORE"})
        EXPECT_TRUE(MainWindowPermissions::restrictions(QString::fromLatin1(name), none).isEmpty()) << name;

    vm::shared::StatoGlobale::Permessi booking;
    booking.PermessoPrenotazioni = true;
    EXPECT_TRUE(MainWindowPermissions::mayGroupBookings(QStringLiteral("Rossi"), booking));
    // The read-only flag outweighs the booking permission, which is still set at this point.
    booking.PermessoPrenotazioniSoloLettura = true;
    EXPECT_FALSE(MainWindowPermissions::mayGroupBookings(QStringLiteral("Rossi"), booking));
    EXPECT_TRUE(MainWindowPermissions::mayGroupBookings(QStringLiteral("amministratore"), none));
}

TEST(MainWindowPeriodTest, ThePeriodAlwaysEndsAfterItBegins)
{
    const DateTime d10 = DateTime::fromDate(2026, 5, 10);
    const DateTime d11 = d10.addDays(1);
    const DateTime d12 = d10.addDays(2);
    struct Case {
        void (MainWindowPeriod::*move)();
        DateTime dal, al, expectDal, expectAl;
    };
    // The date just moved is kept, and the other one gives way only if the order would break,
    // ending one day apart. PiuArrivo takes the arrival to the 11th, which is also the departure,
    // so the departure becomes the 12th. MenoArrivo only lengthens the stay and leaves the
    // departure alone. In the alCambiato case a departure on the 9th pulls the arrival back from
    // the 10th to the 8th.
    const Case cases[] = {
        {&MainWindowPeriod::PiuArrivo, d10, d11, d11, d12},
        {&MainWindowPeriod::MenoPartenza, d10, d11, d10.addDays(-1), d10},
        {&MainWindowPeriod::MenoArrivo, d10, d11, d10.addDays(-1), d11},
        {&MainWindowPeriod::PiuPartenza, d10, d11, d10, d12},
        {&MainWindowPeriod::dalCambiato, DateTime::fromDate(2026, 5, 15), d12, DateTime::fromDate(2026, 5, 15),
         DateTime::fromDate(2026, 5, 16)},
        {&MainWindowPeriod::alCambiato, d10, DateTime::fromDate(2026, 5, 9), DateTime::fromDate(2026, 5, 8),
         DateTime::fromDate(2026, 5, 9)},
    };
    for (const Case &c : cases) {
        // The period is set directly, so a case may start out of order, as it does after the user
        // edits one of the dates.
        MainWindowPeriod p{c.dal, c.al};
        (p.*c.move)();
        EXPECT_EQ(p.dal, c.expectDal);
        EXPECT_EQ(p.al, c.expectAl);
    }
    // The time of day is dropped: 22:05 on the 16th still gives the night from the 16th to the
    // 17th.
    const MainWindowPeriod today = MainWindowPeriod::oggi(DateTime::fromDateTime(2026, 12, 16, 22, 5));
    EXPECT_EQ(today.dal, DateTime::fromDate(2026, 12, 16));
    EXPECT_EQ(today.al, DateTime::fromDate(2026, 12, 17));

    // A text without digits gives no floor (0); one that is no whole number is never another floor.
    EXPECT_EQ(MainWindowPeriod::numeroPiano(QStringLiteral("piano")), 0);
    // The result is an optional, so 0 and a negative floor are real answers, distinct from the
    // refusal checked below.
    EXPECT_EQ(MainWindowPeriod::numeroPiano(QStringLiteral("-1")), -1);
    EXPECT_EQ(MainWindowPeriod::numeroPiano(QString()), 0);
    // The dot is read as a thousands separator here, while "1.5" is refused. The last refused
    // text, 2147483648, is one more than a 32-bit int can hold.
    EXPECT_EQ(MainWindowPeriod::numeroPiano(QStringLiteral("1.000")), 1000);
    for (const char *testo : {"2b", "1,5", "1.5", "1.234,50", "2147483648"})
        EXPECT_EQ(MainWindowPeriod::numeroPiano(QString::fromLatin1(testo)), std::nullopt) << testo;
}

TEST(MainTimersTest, TheAutomaticPayTvExchangeIsDueAfterTheIntervalOrWhenTheDayChanged)
{
    // Only times of day are compared, as no date is stored with them. This is why a stored time
    // later than now is taken to mean that a day has passed.
    const auto at = [](int h, int m) { return DateTime::fromTime(h, m); };
    struct Case {
        std::optional<DateTime> stored;
        DateTime now;
        int interval;
        bool due;
    };
    // The interval is in minutes and has to be exceeded. From 10:00 with 60 minutes, 11:00:00 is
    // not yet due and 11:00:01 is. A time that could not be read makes the exchange due at once.
    const Case cases[] = {
        {at(23, 50), at(23, 55), 60, false},
        {at(23, 50), at(0, 1), 60, true}, // the stored time lies ahead: a new day
        {at(10, 0), at(10, 59), 60, false},
        {at(10, 0), at(11, 0), 60, false},
        {at(10, 0), DateTime::fromTime(11, 0, 1), 60, true},
        {std::nullopt, at(9, 0), 60, true}, // unreadable
    };
    for (const Case &c : cases)
        EXPECT_EQ(MainTimers::skyExchangeDue(c.stored, c.now, c.interval), c.due) << c.now.toTimeText().toStdString();
}

TEST(MainTimersTest, TimerSkyTxtHoldsTheTimeOfTheLastExchange)
{
    test::TempHome home;
    // There is no file yet, and this result differs from that of a file with unreadable text,
    // which is tested at the end.
    EXPECT_FALSE(MainTimers::readTimerSky(home.program()));
    ASSERT_TRUE(MainTimers::writeTimerSky(home.program(), DateTime::fromDateTime(2026, 12, 16, 23, 50, 12)));
    // The date is left out and the line ends with CR LF. Reading the bytes checks the exact
    // content, which the round trip below would not show.
    EXPECT_EQ(vm::core::TextFile::readBytes(MainTimers::timerSkyPath(home.program())), QByteArray("23:50:12\r\n"));
    EXPECT_EQ(MainTimers::readTimerSky(home.program()), std::optional<DateTime>(DateTime::fromTime(23, 50, 12)));
    vm::core::TextFile::write(MainTimers::timerSkyPath(home.program()), QStringLiteral("mai\r\n"));
    const auto garbled = MainTimers::readTimerSky(home.program());
    // The outer value must exist before it is dereferenced: the file was found, and only the time
    // inside it is absent.
    ASSERT_TRUE(garbled);
    EXPECT_FALSE(*garbled); // there, but no time: due
}

TEST(MainTimersTest, TheExchangeButtonTurnsAndThePollFollowsItsSetting)
{
    QString caption = QStringLiteral("AGGIORNA SKY");
    QStringList seen;
    // Each result becomes the next input, since the caption itself holds the position of the
    // turning sign. After four steps the fifth caption equals the first.
    for (int i = 0; i < 5; ++i)
        seen << (caption = MainTimers::nextExchangeCaption(caption));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("IN CORSO ... \\"), QStringLiteral("IN CORSO ... |"),
                                 QStringLiteral("IN CORSO ... /"), QStringLiteral("IN CORSO ... -"),
                                 QStringLiteral("IN CORSO ... \\")}));
    // A caption that is not part of the sequence comes back unchanged, so the button's resting
    // text is not animated by mistake.
    EXPECT_EQ(MainTimers::nextExchangeCaption(QStringLiteral("Aggiorna")), QStringLiteral("Aggiorna"));

    // Seconds become whole milliseconds by rounding: 1.2345 gives 1234.5 and then 1235, while
    // 0.0004 gives 0.4 and then 0. Not-a-number needs its own care, because each ordered
    // comparison with it is false.
    EXPECT_EQ(MainTimers::switchboardIntervalMs(60), 60000);
    EXPECT_EQ(MainTimers::switchboardIntervalMs(1.2345), 1235);
    EXPECT_EQ(MainTimers::switchboardIntervalMs(120), 120000); // kept as set past 65 seconds
    // No period, no poll: never a timer of a millisecond that polls without pause.
    for (const double nessuno : {0.0, 0.0004, -5.0, std::nan("")})
        EXPECT_EQ(MainTimers::switchboardIntervalMs(nessuno), 0) << nessuno;
}

TEST(DoorStyleTest, TheRememberedValueChoosesTheStyleAndItsPictures)
{
    using S = DoorStyle::Style;
    EXPECT_EQ(DoorStyle::fromStored(0), S::PorteModerne);
    EXPECT_EQ(DoorStyle::fromStored(1), S::PorteClassiche);
    EXPECT_EQ(DoorStyle::fromStored(2), S::Simboli);
    // A value outside the three known ones, or between two of them, falls back to PorteModerne and
    // is not rounded to a neighbour.
    EXPECT_EQ(DoorStyle::fromStored(3), S::PorteModerne);
    EXPECT_EQ(DoorStyle::fromStored(1.5), S::PorteModerne);
    // Each style must survive being stored and read back, so a new one needs a value in both
    // directions.
    for (S s : DoorStyle::All)
        EXPECT_EQ(DoorStyle::fromStored(DoorStyle::storedValue(s)), s);
    EXPECT_EQ(DoorStyle::pictureFile(S::PorteModerne, DoorStyle::State::Libera),
              QStringLiteral("pictures/doors/Moderno_camera.svg"));
    EXPECT_EQ(DoorStyle::pictureName(S::Simboli, DoorStyle::State::PiuPrenotazioni),
              QStringLiteral("Simbolo_CameraPiuPrenotazioni"));
    EXPECT_EQ(DoorStyle::pictureSide(S::PorteClassiche), 200);
}

} // namespace
