/*
 * Checks how the exchange row of the pay-TV archive works as a lock. The rule that judges a mark
 * is tested first from plain values, then the fixture's tests take the mark on a stored row and
 * read it back. A take returns the time it wrote, and handing that time to a later take is how a
 * program gets past its own leftover. The clock stands at 10:00 until a test moves orologio.
 */
#include "paytv/PayTvTestArchive.h"

#include "paytv/RigaScambioSky.h"

#include "core/Clock.h"

namespace vm::paytv::test {

namespace {

using Marca = RigaScambioSky::Marca;

TEST(RigaScambioSky, OnlyAFreshRossoMarkThatIsNotOurOwnLeftoverKeepsTheExchangeBusy)
{
    // A mark has a time but no date, so its age is worked out across midnight. At 00:05, 23:55:01
    // is 9 minutes 59 seconds old and busy, while 23:55:00 has reached ten minutes and is free.
    const vm::DateTime adesso = vm::DateTime::fromDateTime(2025, 7, 15, 0, 5);
    const struct {
        const char *stato;
        std::optional<vm::DateTime> ora, lasciata;
        bool occupata;
    } casi[] = {
        {"Rosso", ora(0, 1), std::nullopt, true},
        {"Rosso", ora(23, 58), std::nullopt, true}, // set before midnight, seven minutes ago
        {"Rosso", ora(23, 55, 1), std::nullopt, true},
        {"Rosso", ora(23, 55), std::nullopt, false}, // ten minutes old
        {"Rosso", ora(0, 10), std::nullopt, false},  // ahead of the clock: yesterday's
        {"Rosso", std::nullopt, std::nullopt, false},
        {"Rosso", ora(0, 1), ora(0, 1), false}, // ours, with no client running
        {"Rosso", ora(0, 1), ora(0, 2), true},
        {"ROSSO", ora(0, 1), std::nullopt, false},
        {"rosso", ora(0, 1), std::nullopt, false},
        {"Rosso ", ora(0, 1), std::nullopt, false},
        {"Verde", ora(0, 1), std::nullopt, false},
        {"", ora(0, 1), std::nullopt, false},
    };
    // The state must match exactly: another case or a trailing blank leaves the exchange free.
    for (const auto &c : casi)
        EXPECT_EQ(RigaScambioSky::occupata(Marca{QString::fromLatin1(c.stato), c.ora}, adesso, c.lasciata), c.occupata)
            << c.stato << ' ' << (c.ora ? c.ora->toTimeText().toStdString() : "-");
}

class RigaScambioTest : public PayTvRulesTest
{
protected:
    RigaScambioSky riga{archivio.stato, errori};
};

TEST_F(RigaScambioTest, WithoutARowNothingIsWrittenAndTheStateReadsEmpty)
{
    EXPECT_TRUE(riga.ImpostaOperazioneSky(QStringLiteral("Get Events")));
    // With no row there is nothing to lock, so the take succeeds but returns no time, as none was
    // stored.
    const auto presa = riga.ImpostaApplicazioneOccupataSky(core::Clock::now(), std::nullopt);
    EXPECT_EQ(presa.esito, RigaScambioSky::Esito::Presa);
    EXPECT_FALSE(presa.ora);
    EXPECT_EQ(riga.LeggiStatoApplicazioneSky(), QString());
    EXPECT_TRUE(archivio.righeSky(QStringLiteral("SELECT * FROM TabellaConfigurazioniSky")).isEmpty());
}

TEST_F(RigaScambioTest, TheFirstRowTakesTheOperationAndTheMarkWhileFree)
{
    archivio.rigaScambio(QStringLiteral("Verde"));
    archivio.rigaScambio(QStringLiteral("Verde")); // ignored
    EXPECT_TRUE(riga.ImpostaOperazioneSky(QStringLiteral("Check Out")));
    auto presa = riga.ImpostaApplicazioneOccupataSky(core::Clock::now(), std::nullopt);
    EXPECT_EQ(presa.esito, RigaScambioSky::Esito::Presa);
    EXPECT_EQ(presa.ora, ora(10, 0));
    // The second row keeps its empty operation, its Verde and its missing time.
    EXPECT_EQ(archivio.righeSky(QStringLiteral("SELECT operazione, StatoApplicazione, Ora FROM TabellaConfigurazioniSky ORDER BY Indice")),
              (QStringList{QStringLiteral("Check Out|Rosso|10:00:00"), QStringLiteral("|Verde|")}));

    // A second exchange meets the mark, unless it is the leftover of this program's own.
    orologio.set(vm::DateTime::fromDateTime(2025, 7, 15, 10, 3));
    presa = riga.ImpostaApplicazioneOccupataSky(core::Clock::now(), std::nullopt);
    EXPECT_EQ(presa.esito, RigaScambioSky::Esito::Occupata);
    // The mark is three minutes old and still fresh, but 10:00 equals the time the first take
    // returned, so it counts as our own. Taking it again renews the time to 10:03.
    presa = riga.ImpostaApplicazioneOccupataSky(core::Clock::now(), ora(10, 0));
    EXPECT_EQ(presa.esito, RigaScambioSky::Esito::Presa);
    EXPECT_EQ(riga.LeggiMarca().Ora, ora(10, 3));
}

} // namespace

} // namespace vm::paytv::test
