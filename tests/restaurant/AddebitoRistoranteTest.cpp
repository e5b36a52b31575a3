/*
 * Checks how a restaurant booking is charged to a room booking, how the charge is taken back and
 * what deleting bookings does to it. A charge has two ends: a line in TabellaMovimenti and a link
 * to it stored on the restaurant booking, and the tests look at both. The booking is first read
 * into a RecordLetto, which is then handed to AddebitoRistorante within a transaction that the
 * caller opens and commits. With no reading, or the reading of another booking, nothing is
 * written. The last test covers the list of rooms in house on a given day.
 */
#include "restaurant/RestaurantTestArchive.h"

#include "restaurant/AddebitoRistorante.h"
#include "restaurant/EliminazionePrenotazioni.h"
#include "restaurant/RegistrazionePrenotazione.h"

#include "shared/RecordLetto.h"

#include "db/Database.h"

#include <gtest/gtest.h>

namespace vm::restaurant::test {
namespace {

// Each test starts with one room booking and one uncharged dinner of 35,50. The helpers pair a
// reading with the operation that needs it, so a test can also pass a wrong reading on purpose.
class AddebitoRistoranteTest : public ::testing::Test
{
protected:
    // Must stay the first member: the two bookings below are created through it, and members are
    // initialised in the order of declaration.
    ArchivioRistorante archivio;
    std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));
    std::int32_t cena = archivio.prenotazioneRistorante(giorno(10, 12, 2026), QStringLiteral("Rossi"), QStringLiteral("Cena"), 2, 35.5);

    // The booking as the list reads it when it shows it.
    shared::RecordLetto letta(std::int32_t indice) const
    {
        // Also usable for a key that is not stored; the charge then finds nothing to bill.
        return shared::RecordLetto::leggi(archivio.db(), RegistrazionePrenotazione::dichiarato(), indice);
    }
    // "ADDEBITA" of the booking as `lettura` read it.
    AddebitoRistorante::Risultato addebitaCome(std::int32_t indice, const shared::RecordLetto &lettura, double importo = 35.5) const
    {
        AddebitoRistorante::Addebito a{camera, QStringLiteral("101"), giorno(10, 12, 2026), QStringLiteral("Cena"), importo, 10};
        // The reading travels inside the request, so the charge can compare it with the booking
        // stored now.
        a.letta = lettura;
        const db::Database db = archivio.db();
        // The transaction belongs to the caller. It is committed whatever the outcome, so anything
        // written by a refused charge would show in the counts that follow.
        db::Transaction t(db);
        const auto esito = AddebitoRistorante::addebitaLetta(db, indice, a);
        t.commit();
        return esito;
    }
    // The booking loaded, then charged, as the list does.
    AddebitoRistorante::Esito addebita(std::int32_t indice, double importo = 35.5) const
    {
        // Reads immediately before charging, so the reading is up to date and the outcome depends
        // on the room and on the existing link.
        return addebitaCome(indice, letta(indice), importo).esito;
    }
    // "Cancella Addebito" of the booking loaded.
    std::optional<shared::AltraPostazione::Stato> cancella(std::int32_t indice) const
    {
        const shared::RecordLetto lettura = letta(indice);
        const db::Database db = archivio.db();
        db::Transaction t(db);
        // An empty result means the charge was taken back; a value says why it was not. That is
        // why the tests expect false on success.
        const auto esito = AddebitoRistorante::cancellaAddebitoLetta(db, indice, lettura);
        t.commit();
        return esito;
    }
    std::int64_t lineeRistorante() const
    {
        // Counts over the whole archive, not for one booking, so a line written to the wrong room
        // would be noticed too.
        return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    }
};

TEST_F(AddebitoRistoranteTest, TheChargeLineAndTheLink)
{
    db::Database db = archivio.db();
    archivio.rigaCamera(camera, QStringLiteral("101"), giorno(8, 12, 2026), giorno(12, 12, 2026), 480);
    // The stored total is brought in line with the room's 480, the starting point for the total
    // checked after the charge.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 480 WHERE Indice = ?"), {camera});
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    // The link holds the key of the line; 0 stands for a booking not charged.
    const std::int64_t linea = archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong();
    ASSERT_GT(linea, 0);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE Indice = ?"), {linea});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs[QStringLiteral("Descrizione")].toString(), QStringLiteral("Ristorazione: Cena"));
    EXPECT_EQ(rs[QStringLiteral("Tipo")].toString(), QStringLiteral("Accessori"));
    // The meal is one line of quantity 1 with its full amount, 35,50, in Avere.
    EXPECT_EQ(rs[QStringLiteral("Qta")].toDouble(), 1.0);
    EXPECT_EQ(rs[QStringLiteral("Avere")].toDouble(), 35.5);
    EXPECT_EQ(rs[QStringLiteral("Iva")].toDouble(), 10.0);
    EXPECT_EQ(rs[QStringLiteral("NroCamera")].toString(), QStringLiteral("101"));
    EXPECT_EQ(rs[QStringLiteral("IndicePrenotazioneAssociata")].toLong(), camera);
    EXPECT_EQ(rs[QStringLiteral("Data")].toDate(), giorno(10, 12, 2026));
    // The link works in both directions: the line names the room booking, and the restaurant
    // booking keeps the room number, that same booking and the line.
    EXPECT_EQ(archivio.campoRistorante(cena, "NroCameraDaAddebitare").toString(), QStringLiteral("101"));
    EXPECT_EQ(archivio.campoRistorante(cena, "IndicePrenotazioneDaAddebitare").toLong(), camera);
    // The room booking's stored total follows its lines.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {camera}).toDouble(), 515.5);

    // A second charge of the same booking, loaded again, writes nothing; a booking not stored has
    // nothing to charge.
    EXPECT_EQ(addebita(cena), AddebitoRistorante::Esito::GiaAddebitata);
    // A key with no record is reported as changed elsewhere, not as already charged.
    EXPECT_EQ(addebitaCome(9999, letta(9999)).altraPostazione, shared::AltraPostazione::Stato::Modificata);
    EXPECT_EQ(lineeRistorante(), 1);
}

TEST_F(AddebitoRistoranteTest, TakenBackAfterTheRoomBookingWasSavedAgain)
{
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    // Another extra of the room booking, and a line of another kind that holds no link.
    const std::int32_t altro = archivio.accessorio(camera, QStringLiteral("Bar"), QStringLiteral("Caffè"), 2);
    // The booking form writes its extras again, keeping their Indice.
    const db::Database db = archivio.db();
    // Position changes, key does not: the link rests on Indice, so the line is still found after
    // such a save.
    db.execute(QStringLiteral("UPDATE TabellaMovimenti SET IndiceRiga = 3 WHERE IndicePrenotazioneAssociata = ?"), {camera});
    EXPECT_FALSE(cancella(cena));
    EXPECT_EQ(lineeRistorante(), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Indice = ?"), {altro}), 1);
    // The three link fields are cleared together; one left behind would still point the meal at a
    // room.
    EXPECT_EQ(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);
    EXPECT_EQ(archivio.campoRistorante(cena, "IndicePrenotazioneDaAddebitare").toLong(), 0);
    EXPECT_EQ(archivio.campoRistorante(cena, "NroCameraDaAddebitare").toString(), QString());
    // Charged again.
    EXPECT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
}

// What another workstation did between the pick of the room and "ADDEBITA".
TEST_F(AddebitoRistoranteTest, AChargeGoesOnlyOnAnOpenRoomBookingAndStandsOnlyWhileItsLineStands)
{
    const db::Database db = archivio.db();
    // The meal's line taken off the room booking (its extras saved without it): charged again, once.
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    // The link on the dinner now points to a line that is gone. The charge goes by the line and
    // not by the number left in the link, so it goes through again instead of answering
    // GiaAddebitata.
    db.execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    EXPECT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    EXPECT_EQ(addebita(cena), AddebitoRistorante::Esito::GiaAddebitata);
    EXPECT_EQ(lineeRistorante(), 1);

    // The room booking closed, then deleted: nothing written, the meal left to charge.
    const std::int32_t pranzo =
        archivio.prenotazioneRistorante(giorno(10, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Pranzo"), 1, 20);
    // A closed room booking and a deleted one give the same outcome, and the lunch keeps a link of
    // 0 in both cases.
    db.execute(QStringLiteral("UPDATE TabellaPrenotazioni SET PrenotazioneChiusa = 1 WHERE Indice = ?"), {camera});
    EXPECT_EQ(addebita(pranzo), AddebitoRistorante::Esito::CameraNonAperta);
    db.execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {camera});
    EXPECT_EQ(addebita(pranzo), AddebitoRistorante::Esito::CameraNonAperta);
    // The one line is the dinner's from above: the statements touched the room booking and not its
    // lines.
    EXPECT_EQ(lineeRistorante(), 1);
    EXPECT_EQ(archivio.campoRistorante(pranzo, "IndiceMovimentoCreato").toLong(), 0);
}

// No reading of the booking, or a reading of another one, stands for nothing: neither the charge
// nor its taking back writes anything.
TEST_F(AddebitoRistoranteTest, NothingReadOrAnotherBookingReadIsNothingToBill)
{
    const std::int32_t pranzo =
        archivio.prenotazioneRistorante(giorno(10, 12, 2026), QStringLiteral("Bianchi"), QStringLiteral("Pranzo"), 1, 20);
    // The first reading is empty; the second is a real one, but of the lunch instead of the
    // dinner.
    for (const shared::RecordLetto &lettura : {shared::RecordLetto(), letta(pranzo)}) {
        const auto esito = addebitaCome(cena, lettura);
        EXPECT_EQ(esito.altraPostazione, shared::AltraPostazione::Stato::Modificata);
        // Code that looks at the outcome alone must not take the refusal for a charge made.
        EXPECT_NE(esito.esito, AddebitoRistorante::Esito::Addebitata);
    }
    EXPECT_EQ(lineeRistorante(), 0);
    EXPECT_EQ(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);

    // A charge has to exist before its taking back can be refused.
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    const db::Database db = archivio.db();
    for (const shared::RecordLetto &lettura : {shared::RecordLetto(), letta(pranzo)}) {
        // Committed although the call refuses, so that a deletion made in spite of the refusal
        // would appear in the checks below.
        db::Transaction t(db);
        EXPECT_EQ(AddebitoRistorante::cancellaAddebitoLetta(db, cena, lettura), shared::AltraPostazione::Stato::Modificata);
        t.commit();
    }
    EXPECT_EQ(lineeRistorante(), 1);
    EXPECT_GT(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);
}

TEST_F(AddebitoRistoranteTest, ALinkToAnotherKindOfLineDeletesNothing)
{
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    const std::int64_t linea = archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong();
    const db::Database db = archivio.db();
    // The key still matches but the line is now of another kind, so it no longer counts as the
    // meal's charge.
    db.execute(QStringLiteral("UPDATE TabellaMovimenti SET TipoAccessorio = 'Bar' WHERE Indice = ?"), {linea});
    EXPECT_FALSE(AddebitoRistorante::movimentoAddebitato(db, cena));
    // Taking back succeeds: it clears the link and leaves the line, which belongs to something
    // else.
    EXPECT_FALSE(cancella(cena));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Indice = ?"), {linea}), 1);
    EXPECT_EQ(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);
}

TEST_F(AddebitoRistoranteTest, DeletingTheListedBookingsTakesTheirChargesBack)
{
    const std::int32_t pranzo =
        archivio.prenotazioneRistorante(giorno(10, 12, 2026), QStringLiteral("Verdi"), QStringLiteral("Pranzo"), 1, 20);
    const std::int32_t restante =
        archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Neri"), QStringLiteral("Pranzo"), 1, 20);
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    const db::Database db = archivio.db();
    {
        db::Transaction t(db);
        // Of the three keys the last is not stored; it is skipped without failing the others,
        // hence 2. The dinner's line goes with its booking, while the lunch had none to lose.
        EXPECT_EQ(EliminazionePrenotazioni::eliminaElenco(db, {cena, pranzo, 424242}).eliminate, 2);
        t.commit();
    }
    EXPECT_EQ(lineeRistorante(), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 1);
    EXPECT_FALSE(archivio.campoRistorante(restante, "Tipo").isNull());
}

TEST_F(AddebitoRistoranteTest, DeletingOneBookingKeepsItsChargeWhenAsked)
{
    ASSERT_EQ(addebita(cena), AddebitoRistorante::Esito::Addebitata);
    const db::Database db = archivio.db();
    EXPECT_TRUE(AddebitoRistorante::movimentoAddebitato(db, cena));
    // With false the booking goes and its line stays on the room's account.
    EXPECT_EQ(EliminazionePrenotazioni::elimina(db, cena, false).eliminate, 1);
    EXPECT_EQ(lineeRistorante(), 1);
    // The booking is already gone, so asking for the charge as well finds nothing to delete and
    // counts 0.
    EXPECT_EQ(EliminazionePrenotazioni::elimina(db, cena, true).eliminate, 0);
}

TEST_F(AddebitoRistoranteTest, RoomsInHouseByNumberWithTheirArrivedGuests)
{
    const std::int32_t altra = archivio.prenotazione(2, giorno(1, 12, 2026));
    // Leaves on the very day asked for, while room 9 below arrives on it: both ends of a stay
    // count as in house.
    archivio.rigaCamera(camera, QStringLiteral("12"), giorno(8, 12, 2026), giorno(10, 12, 2026));
    archivio.rigaCamera(altra, QStringLiteral("9"), giorno(10, 12, 2026), giorno(14, 12, 2026));
    archivio.rigaCamera(altra, QStringLiteral("101"), giorno(1, 12, 2026), giorno(30, 12, 2026), 0, 1); // closed
    archivio.rigaCamera(altra, QStringLiteral("7"), giorno(11, 12, 2026), giorno(14, 12, 2026));       // not yet
    archivio.ospitePasti(altra, 3, QStringLiteral("Arrivato"), QStringLiteral("9"), giorno(10, 12, 2026), giorno(14, 12, 2026),
                         QStringLiteral("Mezza Pensione"));
    // The final 0 marks a guest who has not arrived; he is in room 9 on the right dates, so that
    // flag alone keeps him off the list.
    archivio.ospitePasti(altra, 4, QStringLiteral("Non arrivato"), QStringLiteral("9"), giorno(10, 12, 2026),
                         giorno(14, 12, 2026), QStringLiteral("Mezza Pensione"), 0);
    const auto camere = AddebitoRistorante::camereInCasa(archivio.db(), giorno(10, 12, 2026));
    // Two of the four rooms remain. They come in numeric order, 9 before 12, where sorting as text
    // would put "12" first.
    ASSERT_EQ(camere.size(), 2);
    EXPECT_EQ(camere[0].nroCamera, QStringLiteral("9"));
    EXPECT_EQ(camere[0].prenotazione, altra);
    EXPECT_EQ(camere[0].ospiti, QStringList{QStringLiteral("Arrivato")});
    EXPECT_EQ(camere[1].nroCamera, QStringLiteral("12"));
    // A room with no arrived guest is still listed, with an empty list of names.
    EXPECT_TRUE(camere[1].ospiti.isEmpty());
}

} // namespace
} // namespace vm::restaurant::test
