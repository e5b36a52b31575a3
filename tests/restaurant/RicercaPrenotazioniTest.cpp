/*
 * Checks the search over restaurant bookings and the saving of one booking. The search test stores
 * four bookings over three days, then narrows the filter step by step and compares the names in
 * the order returned, the cover totals and the formatted cells. The saving test follows one
 * booking through insert, update and insertion again after a delete, reading the columns straight
 * from the table to see which ones the save wrote.
 */
#include "restaurant/RestaurantTestArchive.h"

#include "restaurant/RegistrazionePrenotazione.h"
#include "restaurant/RicercaPrenotazioni.h"

#include "db/Database.h"

#include <gtest/gtest.h>

namespace vm::restaurant::test {
namespace {

using R = RicercaPrenotazioni;

class RicercaPrenotazioniTest : public ::testing::Test
{
protected:
    ArchivioRistorante archivio;

    // Gives the names in the order the search returns them, so comparing the list checks the
    // sorting as well as the filter.
    QStringList nomi(const FiltroPrenotazioni &f) const
    {
        QStringList n;
        for (const RigaPrenotazione &r : R::elenca(archivio.db(), f))
            n << r.celle[R::CRagSociale];
        return n;
    }
};

TEST_F(RicercaPrenotazioniTest, PeriodFiltersAndOrderByHour)
{
    archivio.prenotazioneRistorante(giorno(10, 12, 2026), QStringLiteral("Cena10"), QStringLiteral("Cena"), 2, 0,
                                    DateTime::fromTime(20, 0));
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Pranzo11"), QStringLiteral("Pranzo"), 3, 12.5,
                                    DateTime::fromTime(13, 0), QStringLiteral("Interna"));
    archivio.prenotazioneRistorante(giorno(12, 12, 2026), QStringLiteral("SenzaOra12"), QStringLiteral("Cena"), 4);
    const std::int32_t arrivato = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Arrivato11"),
                                                                  QStringLiteral("Colazione"), 1, 0, DateTime::fromTime(8, 0));
    // The insert helper does not write the arrival flag, so it is set afterwards.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET Arrivato = 1 WHERE Indice = ?"), {arrivato});
    const db::Database db = archivio.db();

    // Latest day first, but within a day the earliest hour first: on the 11th, 8:00 comes before
    // 13:00.
    EXPECT_EQ(nomi({}), (QStringList{"SenzaOra12", "Arrivato11", "Pranzo11", "Cena10"}));
    FiltroPrenotazioni f;
    f.al = giorno(11, 12, 2026);
    EXPECT_EQ(nomi(f), (QStringList{"Arrivato11", "Pranzo11", "Cena10"}));
    // Both ends of the period are included: with both on the 11th, the two bookings of that day
    // remain.
    f.dal = giorno(11, 12, 2026);
    EXPECT_EQ(nomi(f), (QStringList{"Arrivato11", "Pranzo11"}));
    // 1 cover at breakfast plus 3 at lunch; the next call narrows the total to one meal.
    EXPECT_EQ(R::personeTotali(db, f, QString()), 4);
    EXPECT_EQ(R::personeTotali(db, f, QStringLiteral("Pranzo")), 3);
    f.soloArrivati = true;
    EXPECT_EQ(nomi(f), QStringList{"Arrivato11"});
    EXPECT_EQ(R::personeTotali(db, f, QString()), 4); // "Solo Arrivati" counts every cover
    f = {};
    f.tipo = QStringLiteral("cena"); // letter case ignored
    EXPECT_EQ(nomi(f), (QStringList{"SenzaOra12", "Cena10"}));
    f = {};
    f.tipoPrenotazione = QStringLiteral("Interna");
    EXPECT_EQ(nomi(f), QStringList{"Pranzo11"});
    f = {};
    f.dal = giorno(12, 12, 2026);
    f.al = giorno(10, 12, 2026);
    EXPECT_TRUE(nomi(f).isEmpty());
    // A period that ends before it starts is not an error: it gives an empty list and a total of
    // 0.
    EXPECT_EQ(R::personeTotali(db, f, QString()), 0);
    // A state that reads like SQL is only a state.
    f = {};
    f.stato = QStringLiteral("' OR 1=1 --");
    EXPECT_TRUE(nomi(f).isEmpty());

    f = {};
    f.tipo = QStringLiteral("Pranzo");
    const QList<RigaPrenotazione> righe = R::elenca(db, f);
    ASSERT_EQ(righe.size(), 1);
    // Cells hold display text: the hour has a dot, the price a decimal comma and two decimals, so
    // 12.5 reads 12,50, and whole covers have no decimals. A booking with no room to charge gives
    // an empty cell.
    EXPECT_EQ(righe[0].celle.size(), R::Colonne);
    EXPECT_EQ(righe[0].celle[R::CData], QStringLiteral("11/12/2026"));
    EXPECT_EQ(righe[0].celle[R::COra], QStringLiteral("13.00"));
    EXPECT_EQ(righe[0].celle[R::CPrezzo], QStringLiteral("12,50"));
    EXPECT_EQ(righe[0].celle[R::CNroPersone], QStringLiteral("3"));
    EXPECT_EQ(righe[0].celle[R::CCameraAddebito], QString());
}

TEST_F(RicercaPrenotazioniTest, SavingWritesOnlyTheTypedFields)
{
    const db::Database db = archivio.db();
    DatiPrenotazione d;
    d.data = giorno(10, 12, 2026);
    d.ragSociale = QStringLiteral("Bianchi");
    d.nroPersone = 3;
    d.tipo = QStringLiteral("Cena");
    d.ora = DateTime::fromTime(19, 30);
    d.prezzo = 12.5;
    // Key 0 adds a new booking, and the result carries the key it was stored under.
    const auto nuova = std::int32_t(RegistrazionePrenotazione::registra(db, {}, 0, d).chiave);
    EXPECT_TRUE(RegistrazionePrenotazione::esiste(db, nuova));
    EXPECT_EQ(archivio.campoRistorante(nuova, "Prezzo").toDouble(), 12.5);
    EXPECT_EQ(archivio.campoRistorante(nuova, "Ora").toDate(), DateTime::fromTime(19, 30));
    EXPECT_TRUE(archivio.campoRistorante(nuova, "IndiceClientePrenotazione").isNull());

    // A stored automatic, charged booking keeps its links.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET IndiceClientePrenotazione = 5,"
                              " IndicePrenotazioneCamera = 6, IndiceMovimentoCreato = 7 WHERE Indice = ?"),
               {nuova});
    d.nroPersone = 3;
    // An hour left empty must clear the stored 19:30 to null, not leave it in place.
    d.ora.reset();
    EXPECT_EQ(RegistrazionePrenotazione::registra(db, {}, nuova, d).chiave, nuova);
    EXPECT_TRUE(archivio.campoRistorante(nuova, "Ora").isNull());
    // The data passed in has no values for these links, so they survive only because the update
    // leaves their columns alone.
    EXPECT_EQ(archivio.campoRistorante(nuova, "IndiceClientePrenotazione").toLong(), 5);
    EXPECT_EQ(archivio.campoRistorante(nuova, "IndiceMovimentoCreato").toLong(), 7);

    // One deleted meanwhile is added again.
    db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {nuova});
    EXPECT_FALSE(RegistrazionePrenotazione::esiste(db, nuova));
    const auto rifatta = std::int32_t(RegistrazionePrenotazione::registra(db, {}, nuova, d).chiave);
    // Saving under a key that is gone neither fails nor loses the typed data: the booking gets a
    // new key, so a caller must go on with the returned one.
    EXPECT_NE(rifatta, nuova);
    EXPECT_TRUE(RegistrazionePrenotazione::esiste(db, rifatta));
}

} // namespace
} // namespace vm::restaurant::test
