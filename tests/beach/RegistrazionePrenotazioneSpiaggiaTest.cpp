/*
 * Follows a beach booking through its whole life: getting a number, being saved, read back,
 * rewritten and deleted. Tests build the booking in memory, pass it to the save and then look at
 * the tables directly, so that what was stored is checked apart from the code that reads it. The
 * save reports its outcome as a value: stored with its key, number already used, or place taken.
 * Header, places, grid lines and customers hang together by the booking's key, while deposits are
 * rows of the same key that a rewrite must leave alone. The last tests cover the totals, the
 * document reference and moving between bookings.
 */
#include "beach/PrenotazioneSpiaggiaTestArchive.h"

#include "beach/LetturaPrenotazioneSpiaggia.h"
#include "beach/RegistrazionePrenotazioneSpiaggia.h"
#include "beach/TotaliPrenotazioneSpiaggia.h"

#include "bookings/NumerazionePrenotazioni.h"
#include "shared/Conversioni.h"

namespace vm::beach::test {

namespace {

using Esito = RegistrazionePrenotazioneSpiaggia::Esito;

class RegistrazioneSpiaggia : public SpiaggiaRulesTest
{
protected:
    // The header has no key, which makes the save treat it as a new booking. Grid lines are left
    // out, so a test that needs them adds them.
    PrenotazioneSpiaggia nuova(int numero, const QList<PostoPrenotazioneSpiaggia> &posti) const
    {
        PrenotazioneSpiaggia p;
        p.testata.numeroPrenotazione = QString::number(numero);
        p.testata.dataPrenotazione = QStringLiteral("15/07/2025");
        p.testata.stato = QStringLiteral("Confermata");
        p.testata.abbuono = QStringLiteral("0,00");
        p.posti = posti;
        // One blank customer stands in the list, the state of a form where nobody was entered.
        ClienteSpiaggia vuoto;
        p.clienti = {vuoto};
        return p;
    }
    RegistrazionePrenotazioneSpiaggia registrazione{archivio.stato, errori};
};

TEST_F(RegistrazioneSpiaggia, TheNumberFollowsTheHighestOfTheYearAndAUsedOneIsRefused)
{
    const auto db = archivio.db();
    const bookings::NumerazionePrenotazioni numeri(db, bookings::NumerazionePrenotazioni::Spiaggia);
    // A year without bookings starts at 1.
    EXPECT_EQ(numeri.prossimo(giornoSpiaggia(15, 7, 2025)), 1);
    archivio.prenotazione(3, giornoSpiaggia(1, 2, 2025));
    archivio.prenotazione(41, giornoSpiaggia(1, 3, 2025));
    archivio.prenotazione(90, giornoSpiaggia(1, 3, 2024)); // another year does not count
    // The highest number of 2025 is 41, so 42 follows; the gap between 3 and 41 is not filled, and
    // the 90 of 2024 is ignored.
    EXPECT_EQ(numeri.prossimo(giornoSpiaggia(15, 7, 2025)), 42);

    PrenotazioneSpiaggia p = nuova(41, {postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QStringLiteral("1"), QStringLiteral("10/07/2025"),
                                                      QStringLiteral("10/07/2025"))});
    EXPECT_FALSE(registrazione.numeroLibero(p.testata));
    const auto esito = registrazione.registra(p, giornoSpiaggia(15, 7, 2025));
    EXPECT_EQ(esito.esito, Esito::NumeroUsato);
    // The refusal must come before anything is written, so the place of the refused booking leaves
    // no row behind.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), 0);
    EXPECT_EQ(RegistrazionePrenotazioneSpiaggia::messaggioNumeroUsato(),
              QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero"));
    // The year is taken from the booking date in the header, not from today.
    p.testata.dataPrenotazione = QStringLiteral("15/07/2026"); // the number is free in another year
    EXPECT_TRUE(registrazione.numeroLibero(p.testata));
}

TEST_F(RegistrazioneSpiaggia, ANewBookingStoresItsPlacesLinesAndCustomerUnderItsNewIndice)
{
    const PostoPrenotazioneSpiaggia a = postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
    const PostoPrenotazioneSpiaggia b = postoPrenotazioneSpiaggia(QStringLiteral("CAB"), QStringLiteral("2"), QStringLiteral("11/07/2025"), QStringLiteral("12/07/2025"));
    // The order of this list sets the tab numbers: a is tab 1 and b is tab 2.
    PrenotazioneSpiaggia p = nuova(5, {a, b});
    // Two lines belong to the first place and one to the second, so line number and tab number
    // differ on the third line.
    p.righe = {rigaSpiaggia(QStringLiteral("OMB"), QStringLiteral("100"), 1, a), rigaSpiaggia(QStringLiteral("LET"), QStringLiteral("20,5"), 1, a),
               rigaSpiaggia(QStringLiteral("CAB"), QStringLiteral("30"), 2, b)};
    ClienteSpiaggia c;
    c[ClienteSpiaggia::CodiceAnagrafica] = QStringLiteral("000012");
    c[ClienteSpiaggia::RagSociale] = QStringLiteral("Rossi Mario");
    c[ClienteSpiaggia::IndiceCliente] = QStringLiteral("12");
    c[ClienteSpiaggia::ClienteIntestatario] = QStringLiteral("1");
    c[ClienteSpiaggia::MaschioFemmina] = QStringLiteral("Maschio");
    p.clienti = {c};
    // The total is 100 + 20,5 + 30, typed with a comma; the query below compares it as the number
    // 150.5.
    p.testata.totale = QStringLiteral("150,50");

    const auto esito = registrazione.registra(p, giornoSpiaggia(15, 7, 2025));
    ASSERT_EQ(esito.esito, Esito::Registrata);
    const db::Params chiave{esito.indice};
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ? AND Totale = 150.5"), chiave), 1);
    // The places are numbered 1 and 2 in IndiceRiga, following the order of the list.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'PrenotazioneArticolo' AND IndiceRiga IN (1, 2)"), chiave), 2);
    // Grid lines are stored in the same table under another Tipo, with a numbering of their own
    // that runs through the whole booking and does not restart for each place.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'Attrezzature' AND IndiceRiga IN (1, 2, 3)"), chiave), 3);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT IndiceTab FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"
                                            " AND Tipo = 'Attrezzature' AND IndiceRiga = 3"), chiave), 2);
    // The value compared is the customer's own key, 12, which went in as text.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT IndiceCliente FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia"
                                            " WHERE IndicePrenotazioneAssociata = ? AND IndiceRiga = 1 AND ClienteIntestatario = 1"), chiave), 12);

    // Read back as the form shows it.
    const auto letta = LetturaPrenotazioneSpiaggia(archivio.db()).leggi(esito.indice);
    ASSERT_TRUE(letta.has_value());
    // Each place with its stored row's Indice, by which the save finds it again.
    QList<PostoPrenotazioneSpiaggia> posti{a, b};
    // Sorting by IndiceRiga brings the keys in the order of the places, so key k belongs to place
    // k.
    const QStringList chiavi = archivio.righe(QStringLiteral("SELECT Indice FROM TabellaMovimentiSpiaggia WHERE Tipo = 'PrenotazioneArticolo'"
                                                             " ORDER BY IndiceRiga"));
    ASSERT_EQ(chiavi.size(), 2);
    for (int k = 0; k < 2; ++k)
        posti[k].indice = chiavi[k];
    // The comparison covers the keys as well, which is why they were copied into the expected
    // places.
    EXPECT_EQ(letta->posti, posti);
    ASSERT_EQ(letta->righe.size(), 3);
    // Line amounts come back with two decimals, "20,5" as "20,50", whereas the total further down
    // comes back as "150,5".
    EXPECT_EQ(letta->righe[1][RigaSpiaggia::Avere], QStringLiteral("20,50"));
    EXPECT_EQ(letta->righe[2][RigaSpiaggia::NumeroArticoloRiferimento], QStringLiteral("2"));
    ASSERT_EQ(letta->clienti.size(), 1);
    EXPECT_EQ(letta->clienti[0][ClienteSpiaggia::RagSociale], QStringLiteral("Rossi Mario"));
    EXPECT_EQ(letta->testata.totale, QStringLiteral("150,5"));
}

TEST_F(RegistrazioneSpiaggia, ABookingWithoutCustomersStoresOneEmptyCustomerRow)
{
    // A booking with no places at all is accepted too.
    const auto esito = registrazione.registra(nuova(1, {}), giornoSpiaggia(15, 7, 2025));
    ASSERT_EQ(esito.esito, Esito::Registrata);
    db::Recordset rs = archivio.db().openRecordset(
        QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {esito.indice});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(QStringLiteral("RagSociale")).toString(), QString());
    // The blank texts of the customer end up as 0 in the numeric columns.
    EXPECT_EQ(rs.value(QStringLiteral("IndiceCliente")).toLong(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("ClienteIntestatario")).toLong(), 0);
    EXPECT_EQ(rs.value(QStringLiteral("IndiceRiga")).toLong(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("MaschioFemmina")).toString(), QString());
    // Stepping past the first row and finding the end proves there is exactly one.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

TEST_F(RegistrazioneSpiaggia, ThePlaceFlagsFollowItsDaysAndTheSeasonOfThisYear)
{
    struct Caso {
        const char *dal, *al;
        bool giornaliero, periodo, stagionale;
    };
    // A single day sets no flag. Several days set giornaliero together with periodo, or together
    // with stagionale when they are exactly the season of the current year. The season days of
    // 2026 count as an ordinary period because today is in 2025.
    const Caso casi[] = {
        {"10/07/2025", "10/07/2025", false, false, false},
        {"10/07/2025", "20/07/2025", true, true, false},
        {"01/06/2025", "15/09/2025", true, false, true},
        {"01/06/2026", "15/09/2026", true, true, false}, // the season of another year
    };
    int numero = 1;
    for (const Caso &c : casi) {
        const auto esito = registrazione.registra(
            nuova(numero, {postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QString::number(numero), QString::fromLatin1(c.dal), QString::fromLatin1(c.al))}),
            giornoSpiaggia(15, 7, 2025));
        ++numero;
        ASSERT_EQ(esito.esito, Esito::Registrata) << c.dal;
        // These bookings have no grid lines or deposits, so the one movement row found is the
        // place.
        db::Recordset rs = archivio.db().openRecordset(
            QStringLiteral("SELECT * FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ?"), {esito.indice});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(QStringLiteral("Giornaliero")).toBool(), c.giornaliero) << c.dal << "-" << c.al;
        EXPECT_EQ(rs.value(QStringLiteral("Periodo")).toBool(), c.periodo) << c.dal << "-" << c.al;
        EXPECT_EQ(rs.value(QStringLiteral("Stagionale")).toBool(), c.stagionale) << c.dal << "-" << c.al;
    }
}

TEST_F(RegistrazioneSpiaggia, APlaceTakenOrUnreadableRefusesTheSaveAndARewriteKeepsTheDeposits)
{
    const std::int32_t altra = archivio.prenotazione(9, giornoSpiaggia(1, 7, 2025));
    // Place 7 is held from 20 to 25 July by booking 9, which the rest of the test clashes with and
    // then rewrites.
    archivio.posto(altra, QStringLiteral("OMB"), QStringLiteral("7"), giornoSpiaggia(20, 7, 2025), giornoSpiaggia(25, 7, 2025));
    // Meets the stored stay on the 20th alone and has the code in lower case; both must still
    // count as the same place taken.
    const PostoPrenotazioneSpiaggia preso = postoPrenotazioneSpiaggia(QStringLiteral("omb"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
    auto esito = registrazione.registra(nuova(1, {preso}), giornoSpiaggia(15, 7, 2025));
    EXPECT_EQ(esito.esito, Esito::PostoImpegnato);
    // The result carries the refused place as it was typed, so the caller can name it.
    EXPECT_EQ(esito.posto, preso);
    // 31 February does not exist, and number 8 is free, so the refusal can come from the date
    // alone. A place whose days cannot be read is treated as taken, not stored.
    const PostoPrenotazioneSpiaggia illeggibile = postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QStringLiteral("8"), QStringLiteral("31/02/2025"), QStringLiteral("20/07/2025"));
    EXPECT_EQ(registrazione.registra(nuova(1, {illeggibile}), giornoSpiaggia(15, 7, 2025)).esito, Esito::PostoImpegnato);
    // Just booking 9 is there: neither refused save left a header.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia")), 1);

    // The other booking rewritten keeps its own place (no clash with itself) and its deposit.
    archivio.acconto(altra, 50);
    // The new stay, 20 to 26 July, overlaps the stored one of the same booking, which must not
    // count as a clash.
    PrenotazioneSpiaggia p = nuova(9, {postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QStringLiteral("7"), QStringLiteral("20/07/2025"),
                                                     QStringLiteral("26/07/2025"))});
    // With the key set, the save rewrites that booking instead of adding one, and its own number 9
    // is not refused as used.
    p.testata.indice = QString::number(altra);
    p.testata.dataPrenotazione = QStringLiteral("01/07/2025");
    esito = registrazione.registra(p, giornoSpiaggia(15, 7, 2025));
    EXPECT_EQ(esito.esito, Esito::Registrata);
    EXPECT_EQ(esito.indice, altra);
    // The rewrite replaces the booking's places but must keep this row, although both are in the
    // same table.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE Tipo = 'Acconto' AND Dare = 50")), 1);
    EXPECT_EQ(LetturaPrenotazioneSpiaggia(archivio.db()).acconto(altra), QStringLiteral("50,00"));

    // Deleting takes the deposit as well, unlike a rewrite, and the three counts below show that
    // no row of the booking is left in any of its tables.
    EXPECT_TRUE(registrazione.elimina(altra));
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    // The refusals above came back as results; a recorded message would mean that an error was
    // reported on the way, and its text is printed.
    EXPECT_TRUE(avvisi.testi.isEmpty()) << avvisi.testi.join(u'|').toStdString();
}

TEST_F(RegistrazioneSpiaggia, TotalsAndTheDocumentReference)
{
    const PostoPrenotazioneSpiaggia a = postoPrenotazioneSpiaggia(QStringLiteral("OMB"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
    const QList<RigaSpiaggia> righe{rigaSpiaggia(QStringLiteral("OMB"), QStringLiteral("100"), 1, a)};
    // The line amounts to 100 and the second argument lowers it by 10. The total is a number, so
    // it is formatted before the comparison.
    EXPECT_EQ(shared::FormattaValuta(TotaliPrenotazioneSpiaggia::totale(righe, QStringLiteral("10"))), QStringLiteral("90,00"));
    // The date is written with two-digit day and month, whatever today's date is.
    EXPECT_EQ(TotaliPrenotazioneSpiaggia::riferimentoDocumento(QStringLiteral("Ricevuta Fiscale"), giornoSpiaggia(1, 8, 2024), QStringLiteral("7")),
              QStringLiteral("Ricevuta Fiscale del 01/08/2024 n.ro 7"));
}

TEST_F(RegistrazioneSpiaggia, NeighboursAndStates)
{
    const auto db = archivio.db();
    const LetturaPrenotazioneSpiaggia lettura(db);
    // An empty archive gives no neighbour, not a key of 0.
    EXPECT_FALSE(lettura.successiva(0).has_value());
    const auto uno = archivio.prenotazione(1, giornoSpiaggia(1, 7, 2025));
    const auto due = archivio.prenotazione(2, giornoSpiaggia(1, 7, 2025));
    // 0 stands for no current booking, and from there both directions lead to the last one.
    EXPECT_EQ(lettura.precedente(0), due);
    EXPECT_EQ(lettura.successiva(0), due);
    EXPECT_EQ(lettura.precedente(due), uno);
    // At either end there is no wrapping round: the first has no predecessor and the last no
    // successor.
    EXPECT_FALSE(lettura.precedente(uno).has_value());
    EXPECT_FALSE(lettura.successiva(due).has_value());
    // A booking without deposit rows gives a formatted zero, not an empty text.
    EXPECT_EQ(lettura.acconto(uno), QStringLiteral("0,00"));
}

} // namespace

} // namespace vm::beach::test
