/*
 * Checks when a room, a beach place or a hall counts as taken for a period, with the rules in
 * memory (`AvailabilityRules`) and with the questions put to the archive (`Availability`). The
 * case tables are run through both, so the two must give the same answer. A test stores booking
 * lines with the fixture's helpers, then asks for a period, passing the booking that asks so that
 * its own lines are left out. Rooms count nights, beach places and halls count whole days, and
 * halls compare their hours too.
 */
#include "shared/Availability.h"
#include "shared/AvailabilityRules.h"

#include "LookupsTestArchive.h"

#include <gtest/gtest.h>

using vm::DateTime;
using vm::shared::Availability;
using vm::shared::AvailabilityRules;
using vm::shared::lookupstest::LookupsTestArchive;

namespace {

// The cases write a date as a day of June 2024, so the numbers go from 1 to 30.
DateTime june(int day)
{
    return DateTime::fromDate(2024, 6, day);
}

// The stored period is the one already booked, the asked one the new request, both as days of
// June. `why` is shown with a failure, to tell which case broke.
struct PeriodCase {
    int storedFrom, storedTo, askedFrom, askedTo;
    bool taken;
    const char *why;
};

// Rooms are let by the night: a departure day may be the next arrival day.
const PeriodCase kRoomCases[] = {
    {1, 5, 5, 8, false, "departure day equal to the next arrival day"},
    {5, 8, 1, 5, false, "requested departure on the stored arrival day"},
    {3, 4, 3, 4, true, "two one-night stays on the same night"},
    {3, 4, 4, 5, false, "consecutive one-night stays"},
    {1, 5, 1, 5, true, "identical periods"},
    {1, 10, 3, 5, true, "requested inside stored"},
    {3, 5, 1, 10, true, "stored inside requested"},
    {1, 5, 4, 8, true, "partial overlap"},
    {3, 3, 3, 4, true, "a stored line of no nights on the first requested night"},
    {5, 3, 1, 10, true, "a stored line back to front inside the request"},
    {1, 2, 20, 25, false, "a stored line weeks before the request"},
};

// Beach places and the days of halls include their last day.
const PeriodCase kDayCases[] = {
    {1, 5, 5, 8, true, "last day equal to the next first day: day 5 is shared"},
    {1, 5, 6, 8, false, "the next period starts the day after"},
    {3, 3, 3, 3, true, "one-day periods on the same day"},
    {3, 3, 4, 4, false, "one-day periods on consecutive days"},
    {1, 5, 1, 5, true, "identical periods"},
    {1, 10, 3, 5, true, "requested inside stored"},
    {3, 5, 1, 10, true, "stored inside requested"},
};

// The same for hours within one day, written as text in the form "9.00". An end of "0.00" is the
// midnight that closes the day.
struct SlotCase {
    const char *storedFrom, *storedTo, *askedFrom, *askedTo;
    bool taken;
    const char *why;
};

// Slots that only touch do not clash: 09.00 to 11.00 leaves 11.00 to 13.00 free. From 20.00 to
// 0.00 runs to the end of the day, so it clashes with 21.00 to 23.00, while 0.00 to 0.00 is the
// whole day.
const SlotCase kSlotCases[] = {
    {"11.00", "13.00", "09.00", "11.00", false, "the requested slot ends when the stored one begins"},
    {"09.00", "11.00", "11.00", "13.00", false, "the requested slot begins when the stored one ends"},
    {"10.00", "11.00", "09.00", "12.00", true, "stored inside requested"},
    {"10.00", "12.00", "10.00", "12.00", true, "identical slots"},
    {"21.00", "23.00", "20.00", "0.00", true, "the requested slot runs to midnight"},
    {"20.00", "0.00", "21.00", "23.00", true, "the stored slot runs to midnight"},
    {"22.00", "0.00", "08.00", "10.00", false, "an evening slot to midnight and a morning slot"},
    {"0.00", "0.00", "10.00", "12.00", true, "the stored row takes the whole day"},
    {"10.00", "12.00", "0.00", "0.00", true, "the requested slot is the whole day"},
    {"9.00", "10.00", "09.00", "10.00", true, "9.00 and 09.00 are the same hour"},
};

// For valid hours only: the result of `hourOf` is used without asking whether there is one.
DateTime timeOf(const char *hour)
{
    const int seconds = *AvailabilityRules::hourOf(QString::fromLatin1(hour));
    // Seconds since midnight are split into hours and minutes: "11.00" is 39600, which gives 39600
    // / 3600 = 11 and 660 % 60 = 0.
    return DateTime::fromTime(seconds / 3600, (seconds / 60) % 60);
}

class AvailabilityTest : public ::testing::Test
{
protected:
    // The test framework builds a new fixture for each test, so every test starts with booking
    // tables of its own.
    AvailabilityTest() { archive.bookingTables(); }

    // A table name cannot be a bound parameter, so it is put into the SQL text; the callers pass
    // fixed names only.
    void clear(const char *table) const { archive.db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))); }

    // A line is open unless told otherwise: `closed` 1 is a closed booking and an empty `Value`
    // leaves the flag without a value. The index of the new line is returned.
    std::int64_t roomLine(std::int64_t booking, const QString &room, const DateTime &from, const DateTime &to,
                          vm::db::Value closed = 0) const
    {
        return archive.insert(QStringLiteral("TabellaMovimenti"),
                              {{"IndicePrenotazioneAssociata", booking}, {"Tipo", "PrenotazioneCamera"},
                               {"NroCamera", room}, {"Dal", from}, {"Al", to}, {"PrenotazioneChiusa", closed}});
    }
    // The place is the same each time, article OMB number 12, so tests vary only the booking and
    // the days.
    void beachLine(std::int64_t booking, const DateTime &from, const DateTime &to) const
    {
        archive.insert(QStringLiteral("TabellaMovimentiSpiaggia"),
                       {{"IndicePrenotazioneAssociata", booking}, {"Tipo", "PrenotazioneArticolo"},
                        {"CodiceArticolo", "OMB"}, {"Numero", "12"}, {"Dal", from}, {"Al", to}});
    }
    // The hall is CONGRESSI each time. The hours are passed as values, not times, so that a row
    // can be stored without one.
    void hallRow(std::int64_t booking, const DateTime &from, const DateTime &to, vm::db::Value daOra,
                 vm::db::Value aOra) const
    {
        archive.insert(QStringLiteral("TabellaMovimentiSale"),
                       {{"IndicePrenotazioneAssociata", booking}, {"Tipo", "PrenotazioneSala"},
                        {"CodiceTipologia", "CONGRESSI"}, {"Dal", from}, {"Al", to}, {"DaOra", daOra}, {"AOra", aOra}});
    }

    // Must stay declared before `availability`, which is built from the archive's `stato` and
    // `errori`.
    LookupsTestArchive archive;
    Availability availability{*archive.stato, *archive.errori};
};

TEST_F(AvailabilityTest, RoomsAreLetByTheNightInMemoryAndInTheArchive)
{
    for (const PeriodCase &c : kRoomCases) {
        SCOPED_TRACE(c.why);
        const DateTime dal = june(c.storedFrom), al = june(c.storedTo), d1 = june(c.askedFrom), d2 = june(c.askedTo);
        // Stored 1 to 5 takes the nights from the 1st to the 4th, so a request from 5 to 8 is
        // free. A stored line from 3 to 3 still takes the night of the 3rd.
        EXPECT_EQ(AvailabilityRules::roomNightsOverlap(dal, al, d1, d2), c.taken);
        // The same room on both sides, so the period alone decides.
        EXPECT_EQ(AvailabilityRules::SovrapposizioneCamere(QStringLiteral("101"), dal, al, QStringLiteral("101"), d1, d2),
                  c.taken);

        // Each case needs its line alone in the table, or the line of an earlier case could take
        // the room.
        clear("TabellaMovimenti");
        // A time of day on the stored dates does not count.
        roomLine(7, QStringLiteral("101"), dal.addSeconds(15 * 3600), al.addSeconds(10 * 3600));
        // The line belongs to booking 7 and the request comes from booking 0, so it is not passed
        // over as the request's own.
        EXPECT_EQ(availability.CameraOccupata(0, QStringLiteral("101"), d1, d2), c.taken);
        EXPECT_FALSE(availability.CameraOccupata(0, QStringLiteral("102"), d1, d2));
    }
    // None of the questions above may have shown the operator a notice.
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

TEST_F(AvailabilityTest, OnlyLinesOfOtherOpenBookingsTakeARoom)
{
    // Four lines for the same days, each in a room of its own: closed, without a flag, open, and
    // open but of another type. Only the open room booking may take its room.
    const std::int64_t closed = roomLine(1, QStringLiteral("101"), june(1), june(5), 1);
    roomLine(2, QStringLiteral("102"), june(1), june(5), vm::db::Value()); // flag empty
    roomLine(3, QStringLiteral("103"), june(1), june(5));
    archive.insert(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", 4}, {"Tipo", "Acconto"},
                                                        {"NroCamera", "104"}, {"Dal", june(1)}, {"Al", june(5)},
                                                        {"PrenotazioneChiusa", 0}});
    // Makes sure the closed line was really stored; otherwise its room would be free for lack of a
    // line.
    ASSERT_GT(closed, 0);

    EXPECT_FALSE(availability.CameraOccupata(0, QStringLiteral("101"), june(1), june(5))) << "a closed booking never blocks";
    // A flag without a value does not count as open.
    EXPECT_FALSE(availability.CameraOccupata(0, QStringLiteral("102"), june(1), june(5)));
    // The deposit line names a room and a period and is not closed, but its type is not a room
    // booking.
    EXPECT_FALSE(availability.CameraOccupata(0, QStringLiteral("104"), june(1), june(5)));
    EXPECT_TRUE(availability.CameraOccupata(0, QStringLiteral("103"), june(1), june(5)));
    // The same line asked about by two bookings: for booking 2 it belongs to another, for booking
    // 3 it is its own and does not stand in the way when that booking is changed.
    EXPECT_TRUE(availability.CameraOccupata(2, QStringLiteral("103"), june(1), june(5)));
    EXPECT_FALSE(availability.CameraOccupata(3, QStringLiteral("103"), june(1), june(5))) << "the booking's own line";
}

TEST_F(AvailabilityTest, RoomNumbersDifferingInCaseAreOneRoomInTheArchiveOnly)
{
    roomLine(1, QStringLiteral("A1"), june(1), june(5));
    // The archive finds "A1" for "a1 ", so neither case nor the space at the end makes another
    // room.
    EXPECT_TRUE(availability.CameraOccupata(0, QStringLiteral("a1 "), june(2), june(3)));
    // In memory the two numbers are compared as written, so the same pair counts as two rooms.
    EXPECT_FALSE(AvailabilityRules::SovrapposizioneCamere(QStringLiteral("A1"), june(1), june(5), QStringLiteral("a1"),
                                                          june(2), june(3)));
}

TEST_F(AvailabilityTest, BeachPlacesAndHallDaysIncludeTheirLastDay)
{
    for (const PeriodCase &c : kDayCases) {
        SCOPED_TRACE(c.why);
        const DateTime dal = june(c.storedFrom), al = june(c.storedTo), d1 = june(c.askedFrom), d2 = june(c.askedTo);
        // Here the last day counts: 1 to 5 and 5 to 8 share day 5 and clash, while 1 to 5 and 6 to
        // 8 do not.
        EXPECT_EQ(AvailabilityRules::daysOverlap(dal, al, d1, d2), c.taken);
        // The asked period is passed first here and the stored one second; sharing a day does not
        // depend on the order.
        EXPECT_EQ(AvailabilityRules::SovrapposizioneArticoliSpiaggia(QStringLiteral("OMB"), QStringLiteral("12"), d1, d2,
                                                                     QStringLiteral("OMB"), QStringLiteral("12"), dal, al),
                  c.taken);
        // The hours 9.00 to 12.00 and 10.00 to 11.00 overlap in every case, so the days alone
        // decide the answer.
        EXPECT_EQ(AvailabilityRules::ControllaSovrapposizioneRigaSala(
                      QStringLiteral("C"), dal, al, QStringLiteral("9.00"), QStringLiteral("12.00"), QStringLiteral("C"),
                      d1, d2, QStringLiteral("10.00"), QStringLiteral("11.00")),
                  c.taken);

        // Both tables are emptied, since each case stores one line in each.
        clear("TabellaMovimentiSpiaggia");
        clear("TabellaMovimentiSale");
        beachLine(7, dal, al);
        hallRow(7, dal, al, DateTime::fromTime(9, 0), DateTime::fromTime(12, 0));
        EXPECT_EQ(availability.ArticoloSpiaggiaOccupato(0, QStringLiteral("OMB"), QStringLiteral("12"), d1, d2), c.taken);
        // Another number of the same article is another place and stays free.
        EXPECT_FALSE(availability.ArticoloSpiaggiaOccupato(0, QStringLiteral("OMB"), QStringLiteral("13"), d1, d2));
        // Booking 7 owns the line, so its own request finds the place free even when the days
        // overlap.
        EXPECT_FALSE(availability.ArticoloSpiaggiaOccupato(7, QStringLiteral("OMB"), QStringLiteral("12"), d1, d2));
        // The hall was stored as CONGRESSI and is asked for in small letters: the archive takes
        // them as one hall.
        EXPECT_EQ(availability.ControllaDisponibilitaSala(0, QStringLiteral("congressi"), d1, d2, QStringLiteral("10.00"),
                                                          QStringLiteral("11.00")),
                  c.taken);
        EXPECT_FALSE(availability.ControllaDisponibilitaSala(7, QStringLiteral("CONGRESSI"), d1, d2,
                                                             QStringLiteral("10.00"), QStringLiteral("11.00")));
    }
}

TEST_F(AvailabilityTest, HallSlotsClashByTheirHoursWithMidnightAsTheEndOfTheDay)
{
    for (const SlotCase &c : kSlotCases) {
        SCOPED_TRACE(c.why);
        const QString sFrom = QString::fromLatin1(c.storedFrom), sTo = QString::fromLatin1(c.storedTo);
        const QString rFrom = QString::fromLatin1(c.askedFrom), rTo = QString::fromLatin1(c.askedTo);
        // In memory the row already in the grid (row 2) is the stored one.
        EXPECT_EQ(AvailabilityRules::ControllaSovrapposizioneRigaSala(QStringLiteral("C"), june(3), june(3), rFrom, rTo,
                                                                      QStringLiteral("C"), june(3), june(3), sFrom, sTo),
                  c.taken);
        clear("TabellaMovimentiSale");
        // The stored hours go in as times while the asked ones stay text. "9.00" and "09.00"
        // therefore have to be read as the same hour, and a stored time of 0:00 as midnight at the
        // end of the day.
        hallRow(1, june(3), june(3), timeOf(c.storedFrom), timeOf(c.storedTo));
        EXPECT_EQ(availability.ControllaDisponibilitaSala(0, QStringLiteral("CONGRESSI"), june(3), june(3), rFrom, rTo),
                  c.taken);
    }
}

TEST_F(AvailabilityTest, HallRowsClashOnlyWhenDaysAndHoursBothOverlap)
{
    // One row to ask against: 1 to 3 June, from 9.00 to 12.00.
    hallRow(1, june(1), june(3), DateTime::fromTime(9, 0), DateTime::fromTime(12, 0));
    const QString hall = QStringLiteral("CONGRESSI");
    // Shares day 3 and the hour from 11.00 to 12.00, so it clashes.
    EXPECT_TRUE(availability.ControllaDisponibilitaSala(0, hall, june(3), june(5), "11.00", "13.00"));
    // Shares day 2 but not the hours.
    EXPECT_FALSE(availability.ControllaDisponibilitaSala(0, hall, june(2), june(2), "14.00", "16.00"));
    // The same hours, but on the day after the row ends.
    EXPECT_FALSE(availability.ControllaDisponibilitaSala(0, hall, june(4), june(4), "09.00", "12.00"));
    EXPECT_FALSE(availability.ControllaDisponibilitaSala(0, QStringLiteral("BANCHETTI"), june(2), june(2), "09.00", "12.00"));

    // Hours that are no time count as taken once a row shares a day, never otherwise.
    EXPECT_TRUE(availability.ControllaDisponibilitaSala(0, hall, june(2), june(2), "", "12.00"));
    // 25.00 is past the end of a day, so it is no hour and is treated like a missing one.
    EXPECT_TRUE(availability.ControllaDisponibilitaSala(0, hall, june(2), june(2), "25.00", "26.00"));
    // "pranzo" is no hour either, but the 9th is not among the row's days, so the hours do not
    // matter.
    EXPECT_FALSE(availability.ControllaDisponibilitaSala(0, hall, june(9), june(9), "pranzo", "12.00"));
    // The rule in memory answers as the archive does: an hour missing on a shared day means taken.
    EXPECT_TRUE(AvailabilityRules::ControllaSovrapposizioneRigaSala("C", june(2), june(2), "10.00", "11.00", "C", june(2),
                                                                    june(2), "", "12.00"));
    // Halls C and D differ, which settles the answer before the unreadable hours can count.
    EXPECT_FALSE(AvailabilityRules::ControllaSovrapposizioneRigaSala("C", june(2), june(2), "x", "y", "D", june(2),
                                                                     june(2), "10.00", "12.00"));

    // A stored row without hours takes the hall on every day it shares.
    hallRow(2, june(10), june(10), vm::db::Value(), DateTime::fromTime(12, 0));
    // The row has an end at 12.00 but no start. Evening hours clash as well, so the row is not
    // read as a slot that ends at noon.
    EXPECT_TRUE(availability.ControllaDisponibilitaSala(0, hall, june(10), june(10), "20.00", "21.00"));
}

TEST_F(AvailabilityTest, AStoredLineWithoutAPeriodNeverTakesAPlace)
{
    roomLine(1, QStringLiteral("101"), DateTime(), DateTime());
    // Clears both dates in the table itself, so the line has no period whatever an empty
    // `DateTime` was stored as. The beach line below gets there by leaving its dates out.
    archive.db.execute(QStringLiteral("UPDATE TabellaMovimenti SET Dal = NULL, Al = NULL"));
    archive.insert(QStringLiteral("TabellaMovimentiSpiaggia"), {{"IndicePrenotazioneAssociata", 1},
                                                               {"Tipo", "PrenotazioneArticolo"},
                                                               {"CodiceArticolo", "OMB"}, {"Numero", "12"}});
    // Asked for the whole month, so that no choice of days can explain the answer.
    EXPECT_FALSE(availability.CameraOccupata(0, QStringLiteral("101"), june(1), june(30)));
    EXPECT_FALSE(availability.ArticoloSpiaggiaOccupato(0, QStringLiteral("OMB"), QStringLiteral("12"), june(1), june(30)));
}

TEST_F(AvailabilityTest, ATestThatCannotReadTheArchiveAnswersTaken)
{
    archive.db.execute(QStringLiteral("DROP TABLE TabellaMovimenti"));
    // A failed reading must not look like a free room, or the room could be let twice.
    EXPECT_TRUE(availability.CameraOccupata(0, QStringLiteral("101"), june(1), june(5)));

    LookupsTestArchive missing;
    // The path is changed before `Availability` is built, so it is set on a file that does not
    // exist from the start.
    missing.stato->programma.PercorsoArchivio = missing.dir.filePath(QStringLiteral("Nessuno.mdb"));
    Availability elsewhere(*missing.stato, *missing.errori);
    // The same answer is required of all three questions, rooms, beach places and halls, when
    // there is no archive to read.
    EXPECT_TRUE(elsewhere.CameraOccupata(0, QStringLiteral("101"), june(1), june(5)));
    EXPECT_TRUE(elsewhere.ArticoloSpiaggiaOccupato(0, QStringLiteral("OMB"), QStringLiteral("1"), june(1), june(5)));
    EXPECT_TRUE(elsewhere.ControllaDisponibilitaSala(0, QStringLiteral("C"), june(1), june(5), "9.00", "10.00"));
}

} // namespace
