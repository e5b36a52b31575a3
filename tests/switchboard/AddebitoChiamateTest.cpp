/*
 * Checks how calls stored in a test archive are charged to room bookings. A test writes bookings,
 * their room rows and calls into the archive, runs the charging through the fixture, then reads
 * back the call rows and the charge lines. A call before the check-in hour is looked up under the
 * previous day, and the stay found must include that night, so the departure day itself is outside
 * it. The bookings and room rows must be in place before the charging runs, since a call's outcome
 * depends on what the archive holds at that moment.
 */
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/AddebitoChiamate.h"

#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;

namespace {

class AddebitoChiamateTest : public ::testing::Test
{
protected:
    // Builds a new AddebitoChiamate at each call, so a second charging in the same test can know
    // of the first only through what the archive and the fixture's state hold.
    AddebitoChiamate::Esito addebita() { return AddebitoChiamate(archivio.stato, errori, avvisi).AddebitaMovimenti(); }

    // Members are constructed in the order declared: errori takes archivio.stato and avvisi, so it
    // must stay after both.
    test::ArchivioCentralino archivio;
    vm::bookings::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
};

// With the check-in hour at 12.00, a booking of room 101 from 16/12 to 18/12: which calls it takes.
TEST_F(AddebitoChiamateTest, ACallGoesToTheBookingOfTheNightItBelongsTo)
{
    // The value returned is the index that ties the room row to its booking; the 6 is the booking
    // number, seen again in the description written on the call.
    const std::int32_t partita = archivio.prenotazione(6, giorno(1, 12, 2026));
    archivio.rigaCamera(partita, QStringLiteral("101"), giorno(14, 12, 2026), giorno(16, 12, 2026));
    const std::int32_t prenotazione = archivio.prenotazione(7, giorno(2, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(16, 12, 2026), giorno(18, 12, 2026));
    // The dates of room 102 include the night of 17/12, so the 14:00 call finds no booking because
    // of the closed state and not for want of a stay.
    const std::int32_t chiusa = archivio.prenotazione(8, giorno(3, 12, 2026), 1);
    archivio.rigaCamera(chiusa, QStringLiteral("102"), giorno(16, 12, 2026), giorno(18, 12, 2026), 0, 1);

    const struct {
        const char *camera;
        int giorno;
        int ora;
        std::int32_t attesa; // 0: "Non Addebitato"
    } casi[] = {
        {"101", 16, 14, prenotazione}, // its first night
        {"101", 16, 9, partita},       // searched on 15/12: the booking that leaves on 16/12
        {"101", 16, 12, prenotazione}, // exactly at the check-in hour: its own day
        {"101", 18, 9, prenotazione},  // the departure morning: the departing booking
        {"101", 18, 12, 0},            // the departure day from the check-in hour: the next night
        {"101", 14, 10, 0},            // the night before the first booking
        {"102", 17, 14, 0},            // a closed booking never takes a charge
        {"", 16, 14, 0},               // an extension without a room
    };
    // Filled in the order of casi, so that position i is the same call in both.
    QList<std::int32_t> chiamate;
    for (const auto &c : casi)
        chiamate << archivio.chiamata(QString::fromLatin1(c.camera), giorno(c.giorno, 12, 2026), DateTime::fromTime(c.ora, 0));

    const AddebitoChiamate::Esito esito = addebita();
    EXPECT_TRUE(esito.completo);
    EXPECT_EQ(esito.addebitate, 4);
    EXPECT_EQ(esito.nonAddebitate, 4);
    for (qsizetype i = 0; i < chiamate.size(); ++i) {
        const auto &c = casi[i];
        SCOPED_TRACE(testing::Message() << c.camera << " " << c.giorno << "/12 " << c.ora << ":00");
        EXPECT_EQ(archivio.campo(chiamate[i], "IndicePrenotazioneAssociata").toLong(), c.attesa);
        EXPECT_EQ(archivio.campo(chiamate[i], "Stato").toString(),
                  QString::fromLatin1(c.attesa ? AddebitoChiamate::Addebitato : AddebitoChiamate::NonAddebitato));
        // The description carries the booking's number and the date given to its header, here
        // 02/12 for number 7, not the dates of the stay.
        EXPECT_EQ(archivio.campo(chiamate[i], "AddebitatoA").toString(),
                  c.attesa == prenotazione ? QStringLiteral("Prenotazione N° 7 del: 02/12/2026")
                  : c.attesa == partita    ? QStringLiteral("Prenotazione N° 6 del: 01/12/2026")
                                           : QString::fromLatin1(AddebitoChiamate::NessunaPrenotazione));
    }
    // A call without a booking is an ordinary outcome: four of them raise no notice to the
    // operator.
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

TEST_F(AddebitoChiamateTest, TheChargeIsAnExtraOfTheCallsDayWithItsTimesAndAmount)
{
    // Set before the charging, because the rate is copied into the charge line, where it is the
    // last value read back.
    archivio.stato.configurazione.IvaCentralino = 22;
    const std::int32_t prenotazione = archivio.prenotazione(7, giorno(2, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026));
    // At 09:00 on 16/12 the search is on 15/12; the charge still carries 16/12.
    const std::int32_t chiamata = archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(9, 0, 0), 0.3);
    addebita();
    EXPECT_EQ(archivio.addebiti(), QStringList{QStringLiteral("%1|101|16/12/2026|Ora 09:00:00 - Durata: 00:02:00|0,3|22").arg(prenotazione)});
    // Quantity 1 and accessory 0 are written; the other five columns must read back empty. The
    // one-element list also proves that there is a single telephone line.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Qta, IndiceAccessorio, Dal, Al, Dare, IndiceRiga, PrenotazioneChiusa FROM TabellaMovimenti"
                                            " WHERE TipoAccessorio = 'Telefono'")),
              QStringList{QStringLiteral("1|0|||||")});
    EXPECT_EQ(archivio.campo(chiamata, "Stato").toString(), QStringLiteral("Addebitato"));

    // Charged once: a later charging leaves it and its line alone.
    const AddebitoChiamate::Esito ancora = addebita();
    // The sum is zero only if the charged call is skipped altogether, not counted again under
    // either outcome.
    EXPECT_EQ(ancora.addebitate + ancora.nonAddebitate, 0);
    EXPECT_EQ(archivio.addebiti().size(), 1);
}

TEST_F(AddebitoChiamateTest, ACallNotChargedIsChargedOnceABookingCoversItsNight)
{
    const std::int32_t chiamata = archivio.chiamata(QStringLiteral("205"), giorno(16, 12, 2026), DateTime::fromTime(20, 30));
    addebita();
    EXPECT_EQ(archivio.campo(chiamata, "Stato").toString(), QStringLiteral("Non Addebitato"));
    // A repeated run without a booking must leave the call open to later chargings and still write
    // no line.
    addebita();
    EXPECT_EQ(archivio.campo(chiamata, "Stato").toString(), QStringLiteral("Non Addebitato"));
    EXPECT_TRUE(archivio.addebiti().isEmpty());

    // At 20:30 the call is past the check-in hour, so it is looked up on 16/12, the single night
    // of this stay.
    const std::int32_t prenotazione = archivio.prenotazione(9, giorno(16, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("205"), giorno(16, 12, 2026), giorno(17, 12, 2026));
    addebita();
    EXPECT_EQ(archivio.campo(chiamata, "Stato").toString(), QStringLiteral("Addebitato"));
    EXPECT_EQ(archivio.campo(chiamata, "IndicePrenotazioneAssociata").toLong(), prenotazione);
    EXPECT_EQ(archivio.addebiti().size(), 1);
}

TEST_F(AddebitoChiamateTest, AMissingBookingHeaderStillTakesTheChargeWithoutADescription)
{
    // No header is created for 4242: the room row alone decides the match and supplies the index
    // stored on the call.
    archivio.rigaCamera(4242, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026));
    const std::int32_t chiamata = archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(15, 0));
    addebita();
    EXPECT_EQ(archivio.campo(chiamata, "Stato").toString(), QStringLiteral("Addebitato"));
    // QString treats null and empty as equal, so either passes here.
    EXPECT_EQ(archivio.campo(chiamata, "AddebitatoA").toString(), QString());
    EXPECT_EQ(archivio.campo(chiamata, "IndicePrenotazioneAssociata").toLong(), 4242);
}

} // namespace
