#include "bookings/BookingsTestArchive.h"

#include "bookings/RegistrazionePrenotazione.h"

#include "support/IstruzioniContate.h"

namespace vm::bookings::test {

namespace {

using Esito = RegistrazionePrenotazione::Esito;

// The statements asking whether a room is taken.
constexpr char kRichiestaCamere[] = "PrenotazioneChiusa = 0 AND NroCamera";
using RichiesteCamere = vm::test::IstruzioniContate<kRichiestaCamere>;

class CamereOccupateTest : public BookingsRulesTest
{
};

// The room lines of a booking saved, against the lines another booking (or none) holds: the first
// line in the grid's order whose room is taken, or whose dates are wrong, stops the save, and
// every line before it is asked in one statement, however many there are.
TEST_F(CamereOccupateTest, TheFirstLineTakenOrWrongStopsTheSaveAndTheRoomsAreAskedTogether)
{
    struct Riga {
        const char *camera, *dal, *al;
    };
    struct Caso {
        const char *cosa;
        std::vector<Riga> righe; // the grid's lines, in order
        Esito esito;
        const char *camera; // the room the result names
        int richieste;      // statements asking for rooms
    };
    // Elsewhere: 102 from 04/08 to 06/08 (another booking), 104 from 01/08 to 03/08 (another
    // booking, leaving on the day the lines arrive), 105 from 01/08 to 10/08 (a closed booking),
    // 106 from 02/08 to 03/08 (a line of no booking).
    const std::vector<Caso> casi = {
        {"the third of four lines taken for one night", {{"101", "03/08/2025", "05/08/2025"}, {"103", "03/08/2025", "05/08/2025"},
                                                          {"102", "03/08/2025", "05/08/2025"}, {"104", "03/08/2025", "05/08/2025"}},
         Esito::CameraImpegnata, "102", 1},
        {"a line of no booking takes its room", {{"101", "01/08/2025", "05/08/2025"}, {"106", "01/08/2025", "05/08/2025"}},
         Esito::CameraImpegnata, "106", 1},
        {"wrong dates after a line taken", {{"101", "01/08/2025", "02/08/2025"}, {"102", "05/08/2025", "07/08/2025"},
                                            {"103", "05/08/2025", "04/08/2025"}},
         Esito::CameraImpegnata, "102", 1},
        {"wrong dates before a line taken", {{"101", "01/08/2025", "02/08/2025"}, {"103", "05/08/2025", ""},
                                             {"102", "05/08/2025", "07/08/2025"}},
         Esito::DateNonValide, "103", 1},
        {"the first line's dates wrong", {{"103", "05/08/2025", "05/08/2025"}, {"102", "05/08/2025", "07/08/2025"}},
         Esito::DateNonValide, "103", 0},
        // Each line against its own period: 102 and 104 are free only over their own nights, the
        // last line's room is taken over its own.
        {"each line asked over its own period", {{"102", "01/08/2025", "04/08/2025"}, {"104", "03/08/2025", "05/08/2025"},
                                                  {"106", "02/08/2025", "04/08/2025"}},
         Esito::CameraImpegnata, "106", 1},
        // Lines of one arrival: 102 is taken over its own departure only, not over the first line's.
        {"one arrival, the second line's departure later", {{"101", "01/08/2025", "04/08/2025"}, {"102", "01/08/2025", "05/08/2025"}},
         Esito::CameraImpegnata, "102", 1},
        // Stored: the last.
        {"free: left on the arrival day, a closed booking", {{"104", "03/08/2025", "05/08/2025"}, {"105", "03/08/2025", "05/08/2025"},
                                                               {"107", "01/08/2025", "20/08/2025"}},
         Esito::Registrata, "", 1},
    };
    const std::int32_t altra = archivio.prenotazione(8, giorno(1, 7, 2025));
    archivio.rigaCamera(altra, QStringLiteral("102"), giorno(4, 8, 2025), giorno(6, 8, 2025));
    archivio.rigaCamera(altra, QStringLiteral("104"), giorno(1, 8, 2025), giorno(3, 8, 2025));
    const std::int32_t chiusa = archivio.prenotazione(7, giorno(1, 7, 2025), 1);
    archivio.rigaCamera(chiusa, QStringLiteral("105"), giorno(1, 8, 2025), giorno(10, 8, 2025), 0, 1);
    const std::int32_t sola = archivio.rigaCamera(0, QStringLiteral("106"), giorno(2, 8, 2025), giorno(3, 8, 2025));
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET IndicePrenotazioneAssociata = NULL WHERE Indice = ?"), {sola});

    int numero = 20;
    for (const Caso &c : casi) {
        SchedaPrenotazione s;
        s.testata.numeroPrenotazione = QString::number(++numero);
        s.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        for (const Riga &r : c.righe) // each after the last
            s.camere.inserisci(0, {QString(), QString::fromLatin1(r.camera), QStringLiteral("DBL"),
                                                      QString::fromLatin1(r.dal), QString::fromLatin1(r.al), QStringLiteral("100")});
        const std::int64_t prima = archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti"));
        const RichiesteCamere tracciate; // for the connections the save opens
        const auto esito = RegistrazionePrenotazione(archivio.stato, errori, sky).registra(s, false);
        EXPECT_EQ(esito.esito, c.esito) << c.cosa;
        EXPECT_EQ(esito.camera, QString::fromLatin1(c.camera)) << c.cosa;
        EXPECT_EQ(RichiesteCamere::contate(), c.richieste) << c.cosa;
        const std::int64_t scritte = c.esito == Esito::Registrata ? std::int64_t(c.righe.size()) : 0;
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), prima + scritte) << c.cosa;
    }
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace

} // namespace vm::bookings::test
