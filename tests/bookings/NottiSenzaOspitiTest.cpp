/*
 * Compares the nights of a booking's room lines with those of its guests, both ways, and checks
 * the exact question put to the user. Each case is a row of text data, turned into room lines and
 * guest lines by two helpers shared by both suites. The first suite asks only about nights of a
 * room without a guest; the second adds the nights of a guest that no room line covers. An empty
 * expected question means that the booking raises no doubt.
 */
#include "bookings/NottiSenzaOspiti.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

// Dates as day/month/year. An empty room or date stands for a cell left blank, which has rules of
// its own in the tables below.
struct OspiteNotte {
    const char *camera;
    const char *arrivo;
    const char *partenza;
};

// Shared by the two suites, which read the same fields but ask different questions of them.
struct CasoNotti {
    const char *nome;
    std::vector<std::array<const char *, 3>> camere; // room, arrival, departure
    std::vector<OspiteNotte> ospiti;
    // The whole text, compared word for word, so singular and plural forms and the joining of
    // periods are tested too.
    const char *domanda; // "" when nothing is asked
};

// Builds the room lines with the type and price fixed, as the cases differ only in room and dates.
RigheCamere camereDelCaso(const CasoNotti &caso)
{
    RigheCamere camere;
    for (const auto &[numero, arrivo, partenza] : caso.camere)
        camere.inserisci(0, {QString(), QString::fromLatin1(numero), QStringLiteral("DBL"), QString::fromLatin1(arrivo),
                             QString::fromLatin1(partenza), QStringLiteral("270")});
    return camere;
}

// The guests named "Ospite1", "Ospite2" ... in order.
RigheAnagrafiche ospitiDelCaso(const CasoNotti &caso)
{
    // Names come from the count before each line is added, so the first guest is Ospite1, the name
    // the expected questions use.
    RigheAnagrafiche ospiti;
    for (const OspiteNotte &o : caso.ospiti) {
        QStringList riga(M::Colonne);
        riga[M::RagSociale] = QStringLiteral("Ospite%1").arg(ospiti.conteggio() + 1);
        riga[M::NroCameraCliente] = QString::fromLatin1(o.camera);
        riga[M::DataArrivo] = QString::fromLatin1(o.arrivo);
        riga[M::DataPartenza] = QString::fromLatin1(o.partenza);
        ospiti.righe().aggiungi(riga);
    }
    return ospiti;
}

class NottiSenzaOspitiTest : public ::testing::TestWithParam<CasoNotti>
{
};

// Passes only the rooms' uncovered nights to the question, so a guest staying longer than the room
// goes unmentioned here.
TEST_P(NottiSenzaOspitiTest, TheRoomLinesNightsWithoutAGuestAreNamed)
{
    const CasoNotti &caso = GetParam();
    EXPECT_EQ(NottiSenzaOspiti::domanda(NottiSenzaOspiti::trova(camereDelCaso(caso), ospitiDelCaso(caso))),
              QString::fromUtf8(caso.domanda));
}

// A night is named by the day it begins, so the day of departure is not one: a room from 18/12 to
// 21/12 has the nights 18, 19 and 20, and a guest leaving on the 20th leaves the last one empty.
// Over the month end, guests cover only the nights of 30/12 and 01/01 out of 28/12 to 03/01, which
// leaves three separate periods. A room with no guest at all raises no question, and one booked
// twice is judged line by line.
const CasoNotti kCasiNotti[] = {
    {"OneGuestLeavingEarly", {{"103", "18/12/2026", "21/12/2026"}}, {{"103", "18/12/2026", "20/12/2026"}},
     "Attenzione, la camera 103 è prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la notte del 20/12. Registrare lo stesso?"},
    {"AFamilyMemberLeavingEarlyIsNoGap",
     {{"103", "18/12/2026", "21/12/2026"}},
     {{"103", "18/12/2026", "21/12/2026"}, {"103", "18/12/2026", "19/12/2026"}},
     ""},
    {"GuestsTakingTurnsCoverTheRoom",
     {{"103", "18/12/2026", "21/12/2026"}},
     {{"103", "18/12/2026", "19/12/2026"}, {"103", "19/12/2026", "21/12/2026"}},
     ""},
    {"LateArrivalAndEarlyLeavingOverAMonthEnd",
     {{"103", "28/12/2026", "04/01/2027"}},
     {{"103", "30/12/2026", "31/12/2026"}, {"103", "01/01/2027", "02/01/2027"}},
     "Attenzione, la camera 103 è prenotata dal 28/12 al 04/01 ma nessun ospite vi soggiorna le notti dal 28/12 al 29/12, del 31/12 e "
     "dal 02/01 al 03/01. Registrare lo stesso?"},
    {"EachRoomOfTheBookingIsNamed",
     {{"101", "18/12/2026", "21/12/2026"}, {"102", "18/12/2026", "21/12/2026"}},
     {{"101", "19/12/2026", "21/12/2026"}, {"102", "18/12/2026", "20/12/2026"}},
     "Attenzione, la camera 101 è prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la notte del 18/12; la camera 102 è "
     "prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la notte del 20/12. Registrare lo stesso?"},
    {"ARoomWithoutGuestsYetIsLeftAlone", {{"101", "18/12/2026", "21/12/2026"}, {"102", "18/12/2026", "21/12/2026"}},
     {{"101", "18/12/2026", "21/12/2026"}}, ""},
    {"AGuestWithoutDatesStaysAsTheRoom", {{"103", "18/12/2026", "21/12/2026"}}, {{"103", "", ""}}, ""},
    {"AGuestWithoutARoomIsNoGuestOfOne", {{"103", "18/12/2026", "21/12/2026"}}, {{"", "18/12/2026", "19/12/2026"}}, ""},
    {"TheSameRoomTwiceEachStayWithItsOwnGuests",
     {{"103", "01/12/2026", "03/12/2026"}, {"103", "18/12/2026", "21/12/2026"}},
     {{"103", "01/12/2026", "03/12/2026"}, {"103", "18/12/2026", "20/12/2026"}},
     "Attenzione, la camera 103 è prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la notte del 20/12. Registrare lo stesso?"},
    {"AGuestStayingLongerThanTheRoomCoversItsNights", {{"103", "18/12/2026", "21/12/2026"}}, {{"103", "17/12/2026", "23/12/2026"}}, ""},
};

// The suffix of each test is the case's nome, so it must be unique in its table and made only of
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Casi, NottiSenzaOspitiTest, ::testing::ValuesIn(kCasiNotti),
                         [](const auto &c) { return std::string(c.param.nome); });

// A type of its own, so that the second table runs only against the test below.
class OspitiOltreLeCamereTest : public ::testing::TestWithParam<CasoNotti>
{
};

// The other way round: a guest staying on nights no room line of its room covers (of any room,
// for a guest given none), asked about with the rooms' own nights.
TEST_P(OspitiOltreLeCamereTest, TheGuestsNightsNoRoomLineCoversAreNamed)
{
    const CasoNotti &caso = GetParam();
    // Kept in variables because both searches, trova and fuori, need the same lines.
    const RigheCamere camere = camereDelCaso(caso);
    const RigheAnagrafiche ospiti = ospitiDelCaso(caso);
    // With two arguments the question lists the rooms' gaps first and then the guests' nights,
    // joined by a semicolon.
    EXPECT_EQ(NottiSenzaOspiti::domanda(NottiSenzaOspiti::trova(camere, ospiti), NottiSenzaOspiti::fuori(camere, ospiti)),
              QString::fromUtf8(caso.domanda));
}

// A guest from 19/12 to 23/12 has the nights 19 to 22; a room left on the 20th covers only the
// first, so 20 to 22 are named. Lines of the same room add up: 18 to 20 and 20 to 22 together
// cover a stay from 18 to 22. Another room's line does not help a guest who has a room, while a
// guest without one is measured against all the lines. In the last case one question names the
// 18th for the room and the 21st for the guest.
const CasoNotti kCasiOltre[] = {
    {"AGuestStayingOnAfterTheRoom", {{"101", "19/12/2026", "20/12/2026"}}, {{"101", "19/12/2026", "23/12/2026"}},
     "Attenzione, l'ospite Ospite1 soggiorna le notti dal 20/12 al 22/12 ma la camera 101 non è prenotata per quelle notti. "
     "Registrare lo stesso?"},
    {"AGuestArrivingTheDayBefore", {{"101", "19/12/2026", "21/12/2026"}}, {{"101", "18/12/2026", "21/12/2026"}},
     "Attenzione, l'ospite Ospite1 soggiorna la notte del 18/12 ma la camera 101 non è prenotata per quella notte. "
     "Registrare lo stesso?"},
    {"TheRoomBookedTwiceCoversTheStay",
     {{"101", "18/12/2026", "20/12/2026"}, {"101", "20/12/2026", "22/12/2026"}},
     {{"101", "18/12/2026", "22/12/2026"}},
     ""},
    {"AnotherRoomsLineCoversNoNightOfTheGuest",
     {{"101", "18/12/2026", "19/12/2026"}, {"102", "18/12/2026", "22/12/2026"}},
     {{"101", "18/12/2026", "20/12/2026"}, {"102", "18/12/2026", "22/12/2026"}},
     "Attenzione, l'ospite Ospite1 soggiorna la notte del 19/12 ma la camera 101 non è prenotata per quella notte. "
     "Registrare lo stesso?"},
    {"AGuestWithoutARoomOutsideEveryLine", {{"101", "18/12/2026", "20/12/2026"}}, {{"", "18/12/2026", "21/12/2026"}},
     "Attenzione, l'ospite Ospite1 soggiorna la notte del 20/12 ma nessuna camera della prenotazione è prenotata per quella notte. "
     "Registrare lo stesso?"},
    {"AGuestWithoutDatesStaysAsTheRoom", {{"101", "18/12/2026", "20/12/2026"}}, {{"101", "", ""}}, ""},
    {"BothWaysInOneQuestion",
     {{"101", "18/12/2026", "21/12/2026"}},
     {{"101", "19/12/2026", "22/12/2026"}},
     "Attenzione, la camera 101 è prenotata dal 18/12 al 21/12 ma nessun ospite vi soggiorna la notte del 18/12; l'ospite Ospite1 "
     "soggiorna la notte del 21/12 ma la camera 101 non è prenotata per quella notte. Registrare lo stesso?"},
};

// Can reuse the prefix Casi because the fixture's name keeps the two suites apart.
INSTANTIATE_TEST_SUITE_P(Casi, OspitiOltreLeCamereTest, ::testing::ValuesIn(kCasiOltre),
                         [](const auto &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::bookings::test
