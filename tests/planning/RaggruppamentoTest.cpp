/*
 * Drives the merge of several bookings into one main booking, from the list the operator marks
 * them on to the rows left in the archive. A test fills the archive, reads the list as a Letto,
 * and marcate() pairs each marked booking with its record as that list read it. raggruppa compares
 * those records with the archive, so what counts is when the list was read: a fresh list lets the
 * merge go on, an older one makes it refuse. Refusals are proved by taking istantanea() before the
 * call and comparing it afterwards, and invoiced bookings go through a second call that hands back
 * what the first one asked about.
 */
#include "planning/RaggruppamentoTestArchive.h"

#include "planning/RaggruppamentoElenco.h"
#include "planning/RaggruppamentoPrenotazioni.h"

#include "bookings/NumerazionePrenotazioni.h"
#include "bookings/RecordPrenotazione.h"
#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

namespace vm::planning::test {
namespace {

using E = RaggruppamentoPrenotazioni::Esito;

// Members are built in the order they are declared, so archivio and avvisi must stay above errori,
// and errori and sky above raggruppamento, which are constructed from them. GoogleTest makes a new
// fixture for each test, so no rows pass from one test to the next. archivio.dodici and
// archivio.sette are 0 until esempio() has run, so it must come before marcate().
class RaggruppamentoTest : public ::testing::Test
{
protected:
    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioRaggruppamento archivio;
    rooms::test::AvvisiRegistrati avvisi;
    shared::GestoreErrori errori{archivio.stato, avvisi};
    bookings::ServiziSky sky;
    RaggruppamentoPrenotazioni raggruppamento{archivio.stato, errori, sky};

    // Writes each listed room line as "booking:room", for example "5:301", so that one comparison
    // of string lists checks both which lines are listed and their order.
    QStringList camere(const vm::DateTime &dal, const vm::DateTime &al, const QString &azienda = QString()) const
    {
        QStringList out;
        for (const RigaRaggruppamento &r : RaggruppamentoElenco::elenca(archivio.db(), dal, al, azienda))
            out << QStringLiteral("%1:%2").arg(r.numero, r.camera);
        return out;
    }
    // Bookings 12 and 7 marked, as the list shows them (read now, when not given).
    QList<RaggruppamentoPrenotazioni::Marcata> marcate(const RaggruppamentoElenco::Letto &elenco) const
    {
        // Booking 12 goes before 7, the order in which the expected messages and questions name
        // them. The record comes from the list passed in and is not read again here, which is how
        // a test can hold on to a list that has grown old.
        return {{archivio.dodici, QStringLiteral("12"), elenco.prenotazioni.value(archivio.dodici)},
                {archivio.sette, QStringLiteral("7"), elenco.prenotazioni.value(archivio.sette)}};
    }
    // Reads the list at the moment of the call, so changes a test made earlier are already in the
    // records. To test a change made after the list, keep a Letto and pass it to the other
    // overload.
    QList<RaggruppamentoPrenotazioni::Marcata> marcate() const { return marcate(elenco()); }
    RaggruppamentoElenco::Letto elenco() const
    {
        // The period holds every stay of esempio(): rooms 101 and 102 from the 10th to the 14th,
        // room 103 from the 11th to the 13th.
        return RaggruppamentoElenco::leggi(archivio.db(), giorno(10, 7, 2025), giorno(20, 7, 2025), QString());
    }
    double campo(const char *sql, std::int32_t indice) const { return archivio.db().scalar(QString::fromLatin1(sql), {indice}).toDouble(); }
};

// A line is listed when it arrives before the last day of the period and leaves after the first.
// For 10 to 20 July, room 201 leaves on the 10th and room 202 arrives on the 20th, so both stay
// out, while 203, from 1 to 30 July, is in.
TEST_F(RaggruppamentoTest, TheListTakesTheRoomLinesWithANightInThePeriod)
{
    const std::int32_t tre = archivio.prenotazione(3, giorno(1, 6, 2025));
    archivio.rigaCamera(tre, QStringLiteral("201"), giorno(5, 7, 2025), giorno(10, 7, 2025));  // leaves on the first day
    archivio.rigaCamera(tre, QStringLiteral("202"), giorno(20, 7, 2025), giorno(22, 7, 2025)); // arrives on the last day
    archivio.rigaCamera(tre, QStringLiteral("203"), giorno(1, 7, 2025), giorno(30, 7, 2025));  // spans the period
    const std::int32_t cinque = archivio.prenotazione(5, giorno(1, 6, 2025));
    archivio.rigaCamera(cinque, QStringLiteral("302"), giorno(12, 7, 2025), giorno(14, 7, 2025));
    archivio.rigaCamera(cinque, QStringLiteral("301"), giorno(11, 7, 2025), giorno(12, 7, 2025));
    archivio.rigaCamera(cinque, QStringLiteral("303"), giorno(1, 8, 2025), giorno(3, 8, 2025)); // outside
    // Its nights fall inside the period, so it is being closed that keeps this booking out of the
    // list.
    const std::int32_t chiusa = archivio.prenotazione(9, giorno(1, 6, 2025), 1);
    archivio.rigaCamera(chiusa, QStringLiteral("401"), giorno(12, 7, 2025), giorno(14, 7, 2025));

    // Booking 5 comes before 3, and 301 before 302 although it was added after it: the order is
    // not that of insertion.
    EXPECT_EQ(camere(giorno(10, 7, 2025), giorno(20, 7, 2025)), (QStringList{"5:301", "5:302", "3:203"}));
    // One day: only the stays across it; one arriving that day is not.
    EXPECT_EQ(camere(giorno(12, 7, 2025), giorno(12, 7, 2025)), QStringList{"3:203"});
}

TEST_F(RaggruppamentoTest, TheMarkedBookingsAreTakenOncePerRunInListOrder)
{
    // The two lists run in parallel, one entry per listed row: the booking's index and whether the
    // row is marked. A booking with two rooms has two rows, so 12 marked twice gives 12 once.
    EXPECT_EQ(RaggruppamentoElenco::marcate({12, 12, 7, 5, 5}, {true, true, true, false, false}), (QList<std::int32_t>{12, 7}));
    // The unmarked 7 between them drops out, and the two marked rows of 12 still count as one.
    EXPECT_EQ(RaggruppamentoElenco::marcate({12, 7, 12}, {true, false, true}), QList<std::int32_t>{12});
    EXPECT_TRUE(RaggruppamentoElenco::marcate({3}, {false}).isEmpty());
}

TEST_F(RaggruppamentoTest, MergingSevenIntoTwelveMovesEverythingAndStoresTheTotals)
{
    archivio.esempio();
    // A dinner and a call charged to booking 7: charged to booking 12 once merged.
    archivio.db().execute(QStringLiteral("INSERT INTO TabellaPrenotazioniRistorante (RagSociale, IndicePrenotazioneDaAddebitare)"
                                         " VALUES ('Bianchi Bruno', ?)"),
                          {archivio.sette});
    archivio.db().execute(QStringLiteral("INSERT INTO TabellaMovimentiCentralino (NroCamera, Stato, IndicePrenotazioneAssociata)"
                                         " VALUES ('103', 'Addebitato', ?)"),
                          {archivio.sette});
    // The number alone does not identify a booking: the date must match too. Booking 12 is dated 1
    // June 2025, so the same number with 2024 gives 0, the result for none found.
    ASSERT_EQ(raggruppamento.TrovaIndicePrenotazioneMadre(12, QStringLiteral("01/06/2025")), archivio.dodici);
    EXPECT_EQ(raggruppamento.TrovaIndicePrenotazioneMadre(12, QStringLiteral("01/06/2024")), 0);
    EXPECT_TRUE(raggruppamento.conOspiti(marcate()));

    // marcate() reads the list again here, after the dinner and the call were added, so neither
    // can pass for a change made since the list.
    const auto esito = raggruppamento.raggruppa(marcate(), archivio.dodici, false);
    ASSERT_EQ(esito.esito, E::Raggruppata);
    // Only the main booking's header is left; that of booking 7 is deleted once its rows have
    // moved.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 1);
    const db::Params dodici{archivio.dodici};
    // Rooms 101 and 102 were already on booking 12, and 103 came from 7.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'PrenotazioneCamera'"),
                             dodici),
              3);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'Accessori' AND Avere = 20"),
                             dodici),
              1);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'Acconto' AND Dare = 100"),
                             dodici),
              1);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata <> ?"), dodici), 0);
    // One guest of booking 12 and two of booking 7.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?"),
                             dodici),
              3);
    // Each booking came with a holder of its own, Rossi Anna on 12 and Bianchi Bruno on 7; the one
    // read back is the main booking's.
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni"
                                                  " WHERE ClienteIntestatario <> 0")).toString(),
              QStringLiteral("Rossi Anna"));
    // 400 + 300 + 150 rooms, 20 the extra, less 10, plus the 30 of the board.
    EXPECT_DOUBLE_EQ(campo("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?", archivio.dodici), 890);
    // The deposit is kept in a field of its own and is not taken off the 890 of Totale.
    EXPECT_DOUBLE_EQ(campo("SELECT TotaleAcconto FROM TabellaPrenotazioni WHERE Indice = ?", archivio.dodici), 100);
    EXPECT_EQ(archivio.db().scalar(QStringLiteral("SELECT NotePrenotazione FROM TabellaPrenotazioni")).toString(), QStringLiteral("Gruppo"));
    // With its header gone, number 7 can be given out again.
    EXPECT_TRUE(bookings::NumerazionePrenotazioni(archivio.db()).libero(0, 7, giorno(1, 6, 2025)));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniRistorante WHERE IndicePrenotazioneDaAddebitare = ?"),
                             dodici),
              1);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino WHERE IndicePrenotazioneAssociata = ?"),
                             dodici),
              1);
}

TEST_F(RaggruppamentoTest, ARefusedOrFailedMergeLeavesEveryBookingAsItWas)
{
    archivio.esempio();
    // Room 103 taken meanwhile by an open booking outside the merge.
    const std::int32_t altra = archivio.prenotazione(20, giorno(1, 6, 2025));
    // Overlaps booking 7's stay in room 103, 11 to 13 July, on the night of the 12th.
    archivio.rigaCamera(altra, QStringLiteral("103"), giorno(12, 7, 2025), giorno(15, 7, 2025));
    const QStringList prima = archivio.istantanea();
    auto esito = raggruppamento.raggruppa(marcate(), archivio.dodici, false);
    EXPECT_EQ(esito.esito, E::CameraImpegnata);
    EXPECT_EQ(RaggruppamentoPrenotazioni::messaggio(esito), QStringLiteral("Attenzione la camera 103 è già impegnata nel periodo selezionato"));
    EXPECT_EQ(archivio.istantanea(), prima);

    // The main booking deleted meanwhile.
    esito = raggruppamento.raggruppa(marcate(), 999, false);
    // Room 103 is still taken at this point, yet the outcome is the missing booking: the main
    // booking is looked for before the rooms are checked.
    EXPECT_EQ(esito.esito, E::NonTrovata);
    EXPECT_EQ(archivio.istantanea(), prima);

    // The archive refuses a write halfway: nothing of the merge stays, the operator is told.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti WHERE Indice = (SELECT max(Indice) FROM TabellaMovimenti)"));
    // The row just deleted is the last movement added, booking 20's line for room 103. With the
    // room free again the merge gets as far as writing, and the state to compare with must be
    // taken anew.
    const QStringList senzaAltra = archivio.istantanea();
    // In SQLite, RAISE(ABORT) undoes only the statement that failed and keeps the earlier ones of
    // the same transaction. The unchanged archive below therefore shows that the merge itself
    // rolls back what it had already written.
    archivio.db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON TabellaPrenotazioni"
                                         " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    esito = raggruppamento.raggruppa(marcate(), archivio.dodici, false);
    EXPECT_EQ(esito.esito, E::NonEseguita);
    EXPECT_EQ(archivio.istantanea(), senzaAltra);
    EXPECT_TRUE(avvisi.testi.join(u'\n').contains(QStringLiteral("il raggruppamento non è stato eseguito")));
}

// The list reads every booking it shows whole, at the moment it lists them.
TEST_F(RaggruppamentoTest, TheListReadsEachBookingItShowsWhole)
{
    archivio.esempio();
    const RaggruppamentoElenco::Letto letto = elenco();
    // Three rows, one for each room, but two bookings: the records are kept per booking, not per
    // row.
    EXPECT_EQ(letto.righe.size(), 3);
    ASSERT_EQ(letto.prenotazioni.size(), 2);
    const shared::RecordLetto &sette = letto.prenotazioni.value(archivio.sette);
    ASSERT_TRUE(sette.trovato());
    // Rows are grouped by kind, and booking 7 has one room, one extra and two guests. A kind
    // missing from the record could not be compared later, and a change to it would go unnoticed.
    EXPECT_EQ(sette.chiavi(bookings::RecordPrenotazione::Camere).size(), 1);
    EXPECT_EQ(sette.chiavi(bookings::RecordPrenotazione::Accessori).size(), 1);
    EXPECT_EQ(sette.chiavi(bookings::RecordPrenotazione::Anagrafiche).size(), 2);
    EXPECT_EQ(letto.prenotazioni.value(archivio.dodici).chiavi(bookings::RecordPrenotazione::Acconti).size(), 1);
}

// Runs the test below once for each entry of kScrittureAltrove, each time with a new archive.
class RaggruppamentoDopoAltraPostazione : public RaggruppamentoTest, public ::testing::WithParamInterface<ScritturaAltrove>
{
};

// Whatever the other workstation changed after the list, nothing is written and each booking it
// changed is named, the main one too.
TEST_P(RaggruppamentoDopoAltraPostazione, NothingIsMergedAndEachChangedBookingIsNamed)
{
    archivio.esempio();
    // Must exist before the list is read, for the case in which the other workstation merges 7
    // into it. It has no room lines, so it is not listed itself.
    const std::int32_t venti = archivio.prenotazione(20, giorno(2, 6, 2025));
    const RaggruppamentoElenco::Letto letto = elenco();
    GetParam().fa(db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio), archivio.dodici, archivio.sette, venti);
    // Taken after the other workstation has written: the refused merge must leave that change in
    // place, not bring back the earlier state.
    const QStringList dopo = archivio.istantanea();
    const auto esito = raggruppamento.raggruppa(marcate(letto), archivio.dodici, false);
    EXPECT_EQ(esito.esito, E::AltraPostazione);
    EXPECT_EQ(RaggruppamentoPrenotazioni::messaggio(esito), QString::fromUtf8(GetParam().rifiuto));
    EXPECT_EQ(shared::AltraPostazione::ricarica(RaggruppamentoPrenotazioni::cambiate(esito.conflitti)),
              QString::fromUtf8(GetParam().ricarica));
    EXPECT_EQ(archivio.istantanea(), dopo);
    // False where booking 7 was deleted, merged elsewhere or closed: it is no longer in a new
    // list, so there is nothing to try again.
    if (!GetParam().ancoraElencate)
        return;
    // Listed again: merged, once the operator agreed to what the question names.
    const QList<RaggruppamentoPrenotazioni::Marcata> dopoLista = marcate();
    auto ancora = raggruppamento.raggruppa(dopoLista, archivio.dodici, false);
    // Set only for the closing invoice case. The other cases still listed are merged at the first
    // attempt, the list now being up to date.
    if (GetParam().fatturata) {
        ASSERT_EQ(ancora.esito, E::Fatturata);
        EXPECT_EQ(RaggruppamentoPrenotazioni::domandaFatturate(ancora.fatturate), QString::fromUtf8(GetParam().fatturata));
        EXPECT_EQ(archivio.istantanea(), dopo);
        // Same records as in the first call, plus the invoiced bookings it returned: handing them
        // back is how the operator's agreement is given.
        ancora = raggruppamento.raggruppa(dopoLista, archivio.dodici, false, ancora.fatturate);
    }
    EXPECT_EQ(ancora.esito, E::Raggruppata) << "listed again";
}

// GoogleTest accepts only letters, digits and underscores in these names and wants each one
// different, so a new case needs a nome that keeps to this.
INSTANTIATE_TEST_SUITE_P(Casi, RaggruppamentoDopoAltraPostazione, ::testing::ValuesIn(kScrittureAltrove),
                         [](const auto &caso) { return std::string(caso.param.nome); });

// Nobody changed the archive here, but the records are empty. A record that was never read counts
// as a conflict, one for each booking, and not as a booking without changes.
TEST_F(RaggruppamentoTest, BookingsNotReadByAListMergeNothing)
{
    archivio.esempio();
    const QStringList prima = archivio.istantanea();
    const auto esito = raggruppamento.raggruppa({{archivio.dodici, QStringLiteral("12"), {}}, {archivio.sette, QStringLiteral("7"), {}}},
                                                archivio.dodici, false);
    EXPECT_EQ(esito.esito, E::AltraPostazione);
    EXPECT_EQ(esito.conflitti.size(), 2);
    EXPECT_EQ(archivio.istantanea(), prima);
}

// A booking the list showed invoiced in full (7: Fattura 1, 170,00) is merged only as the operator
// agreed, having been told of it: asked first (nothing written), merged once agreed to, and the
// main booking then stored not settled, so that what came with 7 is billed. The agreement holds
// for the bookings and documents it named: one found invoiced since is asked about again, one
// changed since is refused by the comparison with the list.
TEST_F(RaggruppamentoTest, ABookingInvoicedBeforeTheListIsMergedOnlyAsAgreedAndLeftNotSettled)
{
    archivio.esempio();
    // Invoiced before the list is read, so the record already holds the reference and the
    // comparison finds no difference: what remains is the question.
    fatturaDellaSette(archivio.db(), archivio.sette);
    // Marks 12 settled without giving it a document, so the question names only 7. Being settled
    // does not make a booking invoiced.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = 1 WHERE Indice = ?"), {archivio.dodici});
    const QStringList prima = archivio.istantanea();
    const RaggruppamentoElenco::Letto letto = elenco();

    auto esito = raggruppamento.raggruppa(marcate(letto), archivio.dodici, false);
    ASSERT_EQ(esito.esito, E::Fatturata);
    EXPECT_EQ(RaggruppamentoPrenotazioni::domandaFatturate(esito.fatturate), QString::fromUtf8(kDomandaSetteFatturata));
    // The text of this outcome comes from domandaFatturate; messaggio has words only for refusals.
    EXPECT_TRUE(RaggruppamentoPrenotazioni::messaggio(esito).isEmpty());
    EXPECT_EQ(archivio.istantanea(), prima);
    const QList<RaggruppamentoPrenotazioni::Fatturata> accettate = esito.fatturate;

    // Agreed to another document than the one stored: asked again.
    QList<RaggruppamentoPrenotazioni::Fatturata> altre = accettate;
    // The stored document is Fattura 1, so an agreement that names number 2 does not cover it,
    // although booking and type are the same.
    altre.front().documento.numero = QStringLiteral("2");
    EXPECT_EQ(raggruppamento.raggruppa(marcate(letto), archivio.dodici, false, altre).esito, E::Fatturata);
    EXPECT_EQ(archivio.istantanea(), prima);

    // Booking 12's closing invoice made elsewhere after the question: refused as changed.
    const RaggruppamentoElenco::Letto primaDellaFattura = elenco();
    {
        // The inner block ends this second connection's life before the archive is read again.
        const db::Database altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
        documentoDellaPrenotazione(altra, archivio.dodici, QStringLiteral("Fattura"), 2, giorno(15, 7, 2025), QStringLiteral("Rossi Anna"),
                                   {{"Camera 101 dal 10/07/2025 al 14/07/2025", 400}, {"Camera 102 dal 10/07/2025 al 14/07/2025", 300}});
    }
    const QStringList fatturata = archivio.istantanea();
    // Booking 12 is now both changed and invoiced without agreement, and the change wins: the
    // comparison with the list comes before the question about invoices.
    esito = raggruppamento.raggruppa(marcate(primaDellaFattura), archivio.dodici, false, accettate);
    EXPECT_EQ(esito.esito, E::AltraPostazione);
    EXPECT_EQ(RaggruppamentoPrenotazioni::messaggio(esito),
              QStringLiteral("Attenzione, la prenotazione N° 12 è stata modificata da un'altra postazione dopo la sua apertura:"
                             " ricaricarla prima di raggrupparla."));
    EXPECT_EQ(archivio.istantanea(), fatturata);
    // Listed again: both named, in list order; agreed to, merged.
    const RaggruppamentoElenco::Letto ancora = elenco();
    // The agreement still covers 7 but not 12. One booking not agreed to is enough to stop the
    // merge, and the question then names both again.
    esito = raggruppamento.raggruppa(marcate(ancora), archivio.dodici, false, accettate);
    ASSERT_EQ(esito.esito, E::Fatturata);
    EXPECT_EQ(RaggruppamentoPrenotazioni::domandaFatturate(esito.fatturate),
              QStringLiteral("Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 2 del 15/07/2025 e la"
                             " prenotazione N° 7 con Fattura n.ro 1 del 15/07/2025: raggrupparle comunque?"));
    EXPECT_EQ(raggruppamento.raggruppa(marcate(ancora), archivio.dodici, false, esito.fatturate).esito, E::Raggruppata);

    // 12 keeps its own reference and is no more settled; 7's header went with its reference; the
    // documents stay as they were.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NumeroPrenotazione, Totale, RiferimentoDoc, RiferimentoNumero, Saldato"
                                            " FROM TabellaPrenotazioni")),
              QStringList{"12|890|Fattura|2|0"});
    // The merge bills nothing by itself: the two documents still add up to 870, while the merged
    // booking comes to 890 with the discount of 10 and the board of 30.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, Totale FROM Testate ORDER BY NroDoc")),
              (QStringList{"Fattura|1|170", "Fattura|2|700"}));
}

// Several invoiced at once are named in one question, each with its document, in list order.
TEST_F(RaggruppamentoTest, TheQuestionNamesEachInvoicedBookingWithItsDocument)
{
    using F = RaggruppamentoPrenotazioni::Fatturata;
    // The index is left at 0 because the question is made from the booking's number and its
    // document alone.
    const auto fattura = [](const char *numero, const char *tipo, const char *doc, int g) {
        return F{0, QString::fromLatin1(numero), {QString::fromUtf8(tipo), QString::fromLatin1(doc), giorno(g, 7, 2025)}};
    };
    // A comma separates the bookings and "e" comes before the last, with "è già stata fatturata"
    // said once, for the first. The type loses its backslash and what follows, so "Ricevuta
    // Fiscale\2" reads "Ricevuta Fiscale".
    EXPECT_EQ(RaggruppamentoPrenotazioni::domandaFatturate(
                  {fattura("12", "Fattura", "2", 14), fattura("9", "Ricevuta Fiscale\\2", "5", 15), fattura("7", "Fattura", "1", 15)}),
              QStringLiteral("Attenzione, la prenotazione N° 12 è già stata fatturata con Fattura n.ro 2 del 14/07/2025, la prenotazione"
                             " N° 9 con Ricevuta Fiscale n.ro 5 del 15/07/2025 e la prenotazione N° 7 con Fattura n.ro 1 del 15/07/2025:"
                             " raggrupparle comunque?"));
}

} // namespace
} // namespace vm::planning::test
