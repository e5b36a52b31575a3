#include "bookings/NottiSenzaOspiti.h"

#include "bookings/MappaAnagrafiche.h"
#include "bookings/RigheAnagrafiche.h"
#include "bookings/RigheCamere.h"

#include <gtest/gtest.h>

namespace vm::bookings::test {

namespace {

using M = MappaAnagrafiche;

struct OspiteNotte {
    const char *camera;
    const char *arrivo;
    const char *partenza;
};

struct CasoNotti {
    const char *nome;
    std::vector<std::array<const char *, 3>> camere; // room, arrival, departure
    std::vector<OspiteNotte> ospiti;
    const char *domanda; // "" when nothing is asked
};

class NottiSenzaOspitiTest : public ::testing::TestWithParam<CasoNotti>
{
};

TEST_P(NottiSenzaOspitiTest, TheRoomLinesNightsWithoutAGuestAreNamed)
{
    const CasoNotti &caso = GetParam();
    RigheCamere camere;
    for (const auto &[numero, arrivo, partenza] : caso.camere)
        camere.inserisci(0, {QString(), QString::fromLatin1(numero), QStringLiteral("DBL"), QString::fromLatin1(arrivo),
                             QString::fromLatin1(partenza), QStringLiteral("270")});
    RigheAnagrafiche ospiti;
    for (const OspiteNotte &o : caso.ospiti) {
        QStringList riga(M::Colonne);
        riga[M::RagSociale] = QStringLiteral("OspiteNotte");
        riga[M::NroCameraCliente] = QString::fromLatin1(o.camera);
        riga[M::DataArrivo] = QString::fromLatin1(o.arrivo);
        riga[M::DataPartenza] = QString::fromLatin1(o.partenza);
        ospiti.righe().aggiungi(riga);
    }
    EXPECT_EQ(NottiSenzaOspiti::domanda(NottiSenzaOspiti::trova(camere, ospiti)), QString::fromUtf8(caso.domanda));
}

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

INSTANTIATE_TEST_SUITE_P(Casi, NottiSenzaOspitiTest, ::testing::ValuesIn(kCasiNotti),
                         [](const auto &c) { return std::string(c.param.nome); });

} // namespace

} // namespace vm::bookings::test
