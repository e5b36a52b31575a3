/*
 * Checks the automatic restaurant bookings that a refresh derives from the guests of room
 * bookings: which meals each board gives on which day, what a new row holds, that repeated and
 * concurrent refreshes add no duplicates, and how a changed or removed guest cancels and restores
 * meals. The tests seed guests through the archive helper, refresh one day of December 2026 at a
 * time, then read the table back. A refresh covers just the day it is given, so the meals of a
 * stay build up over several calls. Cancelled meals keep their row with 0 covers, so valid meals
 * and stored rows are checked separately.
 */
#include "restaurant/RestaurantTestArchive.h"

#include "restaurant/PrenotazioniAutomatiche.h"

#include "db/Database.h"
#include "db/DbError.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace vm::restaurant::test {
namespace {

using Pasti = std::set<std::tuple<int, QString>>; // (day of December, meal)

class PrenotazioniAutomaticheTest : public ::testing::Test
{
protected:
    ArchivioRistorante archivio;

    // Runs the refresh for day g of December 2026 in its own transaction and commits it, so that
    // other connections see its rows. If the refresh throws, the commit is not reached and the
    // exception goes on to the caller, which the concurrency test relies on.
    PrenotazioniAutomatiche::Esito aggiorna(int g, const db::Database &db) const
    {
        db::Transaction t(db);
        const auto esito = PrenotazioniAutomatiche::aggiorna(db, giorno(g, 12, 2026), archivio.orari());
        t.commit();
        return esito;
    }
    PrenotazioniAutomatiche::Esito aggiorna(int g) const { return aggiorna(g, archivio.db()); }

    // The automatic meals stored with their covers above 0.
    Pasti pastiValidi() const
    {
        Pasti pasti;
        // A booking typed by hand has no guest link and a cancelled meal has 0 covers, so the
        // WHERE clause drops both. The set keeps only the day of the month, so a test's dates must
        // stay within one month, and it merges duplicate rows, which only righe() would show.
        db::Recordset rs = archivio.db().openRecordset(QStringLiteral(
            "SELECT Data, Tipo FROM TabellaPrenotazioniRistorante WHERE IndiceClientePrenotazione > 0 AND NroPersone > 0"));
        for (; !rs.eof(); rs.moveNext())
            pasti.insert({rs.value(0).toDate().day(), rs.value(1).toString()});
        return pasti;
    }
    // Counts every stored row: valid, cancelled and typed by hand alike.
    std::int64_t righe() const { return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")); }
};

struct CasoTrattamento {
    const char *trattamento;
    Pasti attesi;
};

class PastiDelTrattamento : public PrenotazioniAutomaticheTest, public ::testing::WithParamInterface<CasoTrattamento>
{
};

TEST_P(PastiDelTrattamento, FromTheTenthToTheTwelfth)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.ospitePasti(p, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QString::fromLatin1(GetParam().trattamento));
    // The 9th and the 13th lie just outside the stay and must give no meal.
    for (int g = 9; g <= 13; ++g)
        aggiorna(g);
    EXPECT_EQ(pastiValidi(), GetParam().attesi);
}

// The arrival day gives dinner at most and the departure day breakfast at most. With full board,
// lunch therefore falls on the 11th alone, the one whole day: 2 breakfasts, 1 lunch and 2 dinners
// in all.
INSTANTIATE_TEST_SUITE_P(
    Trattamenti, PastiDelTrattamento,
    ::testing::Values(
        CasoTrattamento{"Mezza Pensione", {{11, "Colazione"}, {12, "Colazione"}, {10, "Cena"}, {11, "Cena"}}},
        CasoTrattamento{"Pensione Completa", {{11, "Colazione"}, {12, "Colazione"}, {11, "Pranzo"}, {10, "Cena"}, {11, "Cena"}}},
        CasoTrattamento{"Pernottamento e Colazione", {{11, "Colazione"}, {12, "Colazione"}}},
        CasoTrattamento{"Pernottamento", {}}));

TEST_F(PrenotazioniAutomaticheTest, TheRowTakesTheGuestAndTheMealTime)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 12, 2026));
    // The final 0 stores the guest as not arrived; the dinner of the arrival day is made all the
    // same.
    archivio.ospitePasti(p, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026),
                         QStringLiteral("Mezza Pensione"), 0);
    EXPECT_EQ(aggiorna(10).aggiunte, 1);
    db::Recordset rs = archivio.db().openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniRistorante"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[QStringLiteral("Tipo")].toString(), QStringLiteral("Cena"));
    // 20:30 is the dinner hour the archive helper puts in the configuration, handed to the refresh
    // through orari().
    EXPECT_EQ(rs[QStringLiteral("Ora")].toDate(), DateTime::fromTime(20, 30));
    EXPECT_EQ(rs[QStringLiteral("TipoPrenotazione")].toString(), QStringLiteral("Interna"));
    EXPECT_EQ(rs[QStringLiteral("NroCamera")].toString(), QStringLiteral("101"));
    EXPECT_EQ(rs[QStringLiteral("IndiceClientePrenotazione")].toLong(), 5);
    EXPECT_EQ(rs[QStringLiteral("IndicePrenotazioneCamera")].toLong(), p);
    EXPECT_EQ(rs[QStringLiteral("Arrivato")].toLong(), 0);
    EXPECT_EQ(rs[QStringLiteral("NroPersone")].toDouble(), 1.0);
    EXPECT_EQ(rs[QStringLiteral("Prezzo")].toDouble(), 0.0);
    EXPECT_TRUE(rs[QStringLiteral("IndiceMovimentoCreato")].isNull());
}

TEST_F(PrenotazioniAutomaticheTest, ASecondAndAConcurrentRefreshAddNothing)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 12, 2026));
    archivio.ospitePasti(p, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(13, 12, 2026),
                         QStringLiteral("Pensione Completa"));
    // Two guest rows of one guest in one booking give one meal.
    archivio.ospitePasti(p, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026), giorno(13, 12, 2026),
                         QStringLiteral("Pensione Completa"));
    // Full board on a whole day gives 3 meals; counting each guest row separately would give 6.
    EXPECT_EQ(aggiorna(11).aggiunte, 3);
    EXPECT_EQ(aggiorna(11).aggiunte, 0);

    // A second workstation refreshing while the first is in its write waits for it, then finds
    // every meal there.
    const db::Database a = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    const db::Database b = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    // Both connections run on this one thread, so the first cannot commit while the second waits:
    // the second can only time out. The 50 ms limit keeps that failure quick.
    b.setBusyTimeout(50);
    {
        db::Transaction t(a);
        EXPECT_EQ(PrenotazioniAutomatiche::aggiorna(a, giorno(12, 12, 2026), archivio.orari()).aggiunte, 3);
        // The first connection still holds its uncommitted write, so this refresh fails instead of
        // adding the same meals again. Once the commit below is done, the same call succeeds and
        // adds 0.
        EXPECT_ANY_THROW(aggiorna(12, b));
        t.commit();
    }
    EXPECT_EQ(aggiorna(12, b).aggiunte, 0);
    // 3 meals of the 11th plus 3 of the 12th.
    EXPECT_EQ(righe(), 6);

    // And the archive itself refuses a second row under one key.
    EXPECT_ANY_THROW(archivio.riga(QStringLiteral("TabellaPrenotazioniRistorante"), {{"IndiceClientePrenotazione", 5},
                                                                                       {"IndicePrenotazioneCamera", p},
                                                                                       {"Tipo", QStringLiteral("Pranzo")},
                                                                                       {"Data", giorno(12, 12, 2026)}}));
    // The refused row repeated a guest, room booking, meal and date already stored by the first
    // connection.
    EXPECT_EQ(righe(), 6);
}

TEST_F(PrenotazioniAutomaticheTest, TheRecheckCancelsAndRestores)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 12, 2026));
    const std::int32_t ospite = archivio.ospitePasti(p, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"),
                                                     giorno(10, 12, 2026), giorno(12, 12, 2026), QStringLiteral("Mezza Pensione"));
    // A booking typed in by hand is never touched.
    const std::int32_t aMano = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Cena"), 4);
    aggiorna(11);
    // Breakfast and dinner of the 11th, plus the dinner typed by hand.
    ASSERT_EQ(righe(), 3);

    // Covers changed by the operator go back to 1.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET NroPersone = 3 WHERE Tipo = 'Colazione'"));
    // The board changed to full board: breakfast and dinner cancelled (their rows hold the key),
    // the lunch made.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTrattamento = 'Pensione Completa'"
                                         " WHERE Indice = ?"),
                          {ospite});
    aggiorna(11);
    // The 3 earlier rows plus the new lunch: cancelling removed none.
    EXPECT_EQ(righe(), 4);
    EXPECT_EQ(pastiValidi(), (Pasti{{11, "Pranzo"}}));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante WHERE Stato = 'Pren. Cancellata'"
                                            " AND NroPersone = 0")),
              2);

    // Back to half board: breakfast and dinner valid again, the lunch cancelled.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TipoTrattamento = 'Mezza Pensione'"));
    // The cancelled rows are made valid again rather than replaced, which is why the total is
    // still 4 at the end of the test.
    aggiorna(11);
    EXPECT_EQ(pastiValidi(), (Pasti{{11, "Colazione"}, {11, "Cena"}}));

    // The guest removed from the room booking: every meal cancelled, none deleted.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni WHERE Indice = ?"), {ospite});
    aggiorna(11);
    EXPECT_EQ(pastiValidi(), Pasti{});
    EXPECT_EQ(righe(), 4);
    // This booking is a dinner on the same day as the automatic meals, yet its covers and empty
    // state come through all four refreshes.
    EXPECT_EQ(archivio.campoRistorante(aMano, "NroPersone").toDouble(), 4.0);
    EXPECT_TRUE(archivio.campoRistorante(aMano, "Stato").toString().isEmpty());
}

} // namespace
} // namespace vm::restaurant::test
