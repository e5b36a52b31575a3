// The booking history's lists and totals, computed by the archive over the filters.
#include "planning/StoricoTestArchive.h"

#include "planning/StoricoElenchi.h"
#include "planning/StoricoTotali.h"

namespace vm::planning::test {

namespace {

// Each test writes booking rows into the archive and then asks for the list or the totals, so both
// are worked out from the same stored rows. GoogleTest builds a new fixture for each test; inside
// one test the rows add up until they are deleted.
class StoricoRegoleTest : public ::testing::Test
{
protected:
    // A new StoricoTotali is made for each call, so a test can add or delete rows between two
    // calls and compare the results. Without a second argument the filters keep their defaults.
    StoricoTotali::Totali totali(TipoStorico tipo, const FiltriStorico &f = {}) const
    {
        return StoricoTotali(archivio.stato, errori).totali(tipo, f);
    }
    StoricoElenchi::Elenco elenco(TipoStorico tipo, const FiltriStorico &f = {}) const
    {
        return StoricoElenchi(archivio.stato, errori).elenco(tipo, f);
    }
    // QStringList::value gives an empty string for a column the row does not have, so a short row
    // shows up as a failed comparison instead of stopping the run.
    static QStringList colonna(const StoricoElenchi::Elenco &e, int c)
    {
        QStringList out;
        for (const QStringList &r : e.righe)
            out << r.value(c);
        return out;
    }

    core::FixedClock orologio{vm::DateTime::fromDateTime(2025, 7, 15, 10, 0)};
    ArchivioStorico archivio;
    bookings::test::AvvisiRegistrati avvisi;
    // Takes references to the archive's state and to avvisi, so both must be declared before it.
    // It is mutable because the const helpers above hand it on as a non-const object.
    mutable shared::GestoreErrori errori{archivio.stato, avvisi};
};

TEST_F(StoricoRegoleTest, TheTotalsOfSettledAndUnsettledBookings)
{
    struct Caso {
        double totale, acconto;
        int saldato;
        const char *daIncassare, *incassato, *tot;
    };
    // An unsettled booking has its deposit collected and the rest to collect, with no floor at
    // zero: 100 less 150 gives -50. A settled one counts as collected in full, 200 and not the
    // deposit of 50. The third case covers rounding to cents and the dots between thousands; only
    // the grand total goes without the euro sign.
    const Caso casi[] = {
        {100, 150, 0, "-50,00 €", "150,00 €", "100,00"},
        {200, 50, 1, "0,00 €", "200,00 €", "200,00"},
        {1234567.891, 0, 0, "1.234.567,89 €", "0,00 €", "1.234.567,89"},
    };
    for (const Caso &c : casi) {
        // Each case must be alone in the table: with the first booking left in, the second case
        // would total 300,00 and the caption would count 2.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni"));
        archivio.camere({.totale = c.totale, .acconto = c.acconto, .saldato = c.saldato});
        const auto t = totali(TipoStorico::Camere);
        EXPECT_EQ(t.daIncassare, QString::fromUtf8(c.daIncassare)) << c.tot;
        EXPECT_EQ(t.incassato, QString::fromUtf8(c.incassato)) << c.tot;
        EXPECT_EQ(t.totale, QString::fromUtf8(c.tot));
        EXPECT_EQ(t.didascalia, QStringLiteral("TOTALE PRENOTAZIONI: 1"));
    }
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni"));
    const auto vuoto = totali(TipoStorico::Camere);
    EXPECT_EQ(vuoto.totale, QStringLiteral("0,00"));
    EXPECT_EQ(vuoto.daIncassare, QStringLiteral("0,00 €"));
    EXPECT_EQ(vuoto.incassato, QStringLiteral("0,00 €"));
    // The caption is optional: with no room bookings it is present but empty, while the beach
    // totals have none at all. A caller has to tell the two apart.
    EXPECT_EQ(vuoto.didascalia, QString());
    EXPECT_FALSE(totali(TipoStorico::Spiaggia).didascalia.has_value());
}

TEST_F(StoricoRegoleTest, ABookingWithoutASettledMarkIsStillToCollect)
{
    // A hall booking with no state, or the state "SALDATO" in capitals; a beach booking with no mark.
    archivio.sala({.totale = 300.0, .acconto = 100.0, .stato = db::Value()});
    // The state is compared without regard to case, so this booking counts as collected in full
    // although its deposit is 0.
    archivio.sala({.numero = 2, .totale = 50.0, .stato = QStringLiteral("SALDATO")});
    archivio.sala({.numero = 3, .totale = 20.0, .stato = QString()});
    const auto sale = totali(TipoStorico::Sale);
    // To collect: 300 - 100 from the first booking and 20 from the third, which has an empty
    // state. Collected: the deposit of 100 and the settled 50.
    EXPECT_EQ(sale.daIncassare, QStringLiteral("220,00 €"));
    EXPECT_EQ(sale.incassato, QStringLiteral("150,00 €"));
    EXPECT_EQ(sale.totale, QStringLiteral("370,00"));
    EXPECT_EQ(sale.didascalia, QStringLiteral("TOTALE PRENOTAZIONI: 3"));

    // A null mark counts as not settled: 80 - 30 = 50 stays to collect, and the deposit of 30 plus
    // the settled 10 makes 40 collected.
    archivio.spiaggia({.totale = 80.0, .acconto = 30.0, .saldato = db::Value()});
    archivio.spiaggia({.numero = 2, .totale = 10.0, .saldato = 1});
    const auto spiaggia = totali(TipoStorico::Spiaggia);
    EXPECT_EQ(spiaggia.daIncassare, QStringLiteral("50,00 €"));
    EXPECT_EQ(spiaggia.incassato, QStringLiteral("40,00 €"));
}

TEST_F(StoricoRegoleTest, ABookingWithThreeGuestsIsListedThreeTimesAndCountedOnce)
{
    const auto p = archivio.camere({.numero = 7, .totale = 100.0, .stato = QStringLiteral("Confermata")});
    archivio.ospiteCamera(p, QStringLiteral("Rossi Anna"), QStringLiteral("9"));
    archivio.ospiteCamera(p, QStringLiteral("Rossi Luca"), QStringLiteral("10"));
    archivio.ospiteCamera(p, QStringLiteral("Bianchi Eva"), QStringLiteral("10"));
    // A lower number but a later date than booking 7, so the expected order shows that the date
    // decides and not the number.
    const auto q = archivio.camere({.numero = 6, .data = giorno(2, 7, 2025), .totale = 50.0});
    archivio.ospiteCamera(q, QStringLiteral("Verdi Ugo"), QStringLiteral("1"));
    archivio.camere({.numero = 8, .totale = 30.0}); // no guests: summed, not listed

    const auto e = elenco(TipoStorico::Camere);
    // Newest first; within a booking by room as text (10 before 9), then by name.
    EXPECT_EQ(colonna(e, StoricoElenchi::CRagSociale),
              (QStringList{"Verdi Ugo", "Bianchi Eva", "Rossi Luca", "Rossi Anna"}));
    // Number and total stand only on a booking's first row, so adding up the column counts 100,00
    // once and not three times.
    EXPECT_EQ(colonna(e, StoricoElenchi::CNumero), (QStringList{"6", "7", "", ""}));
    EXPECT_EQ(colonna(e, StoricoElenchi::CTotale), (QStringList{"50,00", "100,00", "", ""}));
    // The booking's index is repeated on each of its rows, so a guest's row with no number still
    // leads to its booking.
    EXPECT_EQ(colonna(e, StoricoElenchi::CIndice),
              (QStringList{QString::number(q), QString::number(p), QString::number(p), QString::number(p)}));
    // The grey shade changes from booking to booking, not from row to row, and bold marks the row
    // that opens a booking.
    EXPECT_EQ(e.grigie, (QList<bool>{true, false, false, false}));
    EXPECT_EQ(e.grassetto, (QList<bool>{true, true, false, false}));
    EXPECT_EQ(totali(TipoStorico::Camere).didascalia, QStringLiteral("TOTALE PRENOTAZIONI: 3"));
}

TEST_F(StoricoRegoleTest, ThePeriodStateOpenClosedAndCompanyFilters)
{
    // With amounts of 10, 20 and 40 every choice of bookings has a different sum, so a total alone
    // tells which ones passed the filter: 30 can only be the first two.
    const auto giugno = archivio.camere({.numero = 1, .data = giorno(30, 6, 2025), .totale = 10.0, .chiusa = 1});
    // The apostrophe would end a text literal if the filter's state were pasted into the SQL as it
    // is.
    const auto luglio = archivio.camere({.numero = 2, .data = giorno(1, 7, 2025), .totale = 20.0, .stato = QStringLiteral("Conf'ermata"),
                                         .azienda = QStringLiteral("B")});
    const auto agosto = archivio.camere({.numero = 3, .data = giorno(2, 7, 2025), .totale = 40.0, .azienda = QStringLiteral("A")});
    // The list reaches room bookings through their guests; without a guest the list's sum would
    // fall short of the totals.
    for (auto p : {giugno, luglio, agosto})
        archivio.ospiteCamera(p, QStringLiteral("Ospite"), QStringLiteral("1"));
    struct Caso {
        FiltriStorico filtri;
        const char *totale;
    };
    using A = FiltriStorico::Apertura;
    // A period whose start lies after its end finds nothing, while dates that cannot be read set
    // no limit and let all 70 through. The company code counts only together with multiAzienda.
    const Caso casi[] = {
        {{.al = QStringLiteral("01/07/2025")}, "30,00"},             // up to and including that day
        {{.dal = QStringLiteral("01/07/2025")}, "60,00"},
        {{.dal = QStringLiteral("02/07/2025"), .al = QStringLiteral("01/07/2025")}, "0,00"},
        {{.dal = QStringLiteral("x"), .al = QStringLiteral("non data")}, "70,00"},
        {{.stato = QStringLiteral("CONF'ERMATA")}, "20,00"},
        {{.apertura = A::SoloChiuse}, "10,00"},
        {{.apertura = A::SoloAperte}, "60,00"},
        {{.codiceAzienda = QStringLiteral("A"), .multiAzienda = true}, "40,00"},
        {{.codiceAzienda = QStringLiteral("A"), .multiAzienda = false}, "70,00"},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(totali(TipoStorico::Camere, c.filtri).totale, QString::fromUtf8(c.totale)) << c.totale;
        // The list must add up to the same figure as the totals. Blank cells on a booking's
        // further rows convert to 0, and these amounts are too small for thousands dots, so
        // changing the comma is enough.
        double somma = 0;
        for (const QStringList &r : elenco(TipoStorico::Camere, c.filtri).righe)
            somma += r.value(StoricoElenchi::CTotale).replace(u',', u'.').toDouble();
        EXPECT_EQ(QString::number(somma, 'f', 2).replace(u'.', u','), QString::fromUtf8(c.totale)) << c.totale;
    }
    // The hall list ignores the open/closed choice and the company.
    archivio.sala({.totale = 5.0});
    EXPECT_EQ(totali(TipoStorico::Sale, {.apertura = A::SoloChiuse, .codiceAzienda = QStringLiteral("Z"), .multiAzienda = true}).totale,
              QStringLiteral("5,00"));
}

TEST_F(StoricoRegoleTest, TheHallListStripesItsEvenRowsAndTheBeachListGroupsItsCustomers)
{
    for (int n = 1; n <= 5; ++n)
        archivio.sala({.numero = n, .data = giorno(n, 7, 2025)});
    const auto sale = elenco(TipoStorico::Sale);
    EXPECT_EQ(colonna(sale, 1), (QStringList{"5", "4", "3", "2", "1"}));
    // Halls are shaded by row position, the second and the fourth, unlike the rooms, where the
    // shade follows the booking.
    EXPECT_EQ(sale.grigie, (QList<bool>{false, true, false, true, false}));

    const auto a = archivio.spiaggia({.numero = 1, .totale = 12.5});
    archivio.clienteSpiaggia(a, QStringLiteral("Neri"));
    archivio.clienteSpiaggia(a, QStringLiteral("Gialli"));
    archivio.spiaggia({.numero = 2}); // no customer: not listed
    const auto spiaggia = elenco(TipoStorico::Spiaggia);
    // The customers come by name, not in the order they were written, and the total goes to
    // whichever comes first.
    EXPECT_EQ(colonna(spiaggia, 7), (QStringList{"Gialli", "Neri"}));
    EXPECT_EQ(colonna(spiaggia, 4), (QStringList{"12,50", ""}));
    EXPECT_EQ(spiaggia.grigie, (QList<bool>{true, true}));
}

TEST_F(StoricoRegoleTest, TheStateListHoldsSaldatoThenTheRoomAndHallStatesOnce)
{
    // The first entry is fixed and is there even when the archive holds no booking.
    EXPECT_EQ(StoricoElenchi(archivio.stato, errori).stati(), QStringList{"Saldato"});
    archivio.camere({.stato = QStringLiteral("Opzione")});
    archivio.camere({.numero = 2, .stato = QStringLiteral("  ")});
    archivio.camere({.numero = 3, .stato = QStringLiteral("Confermata")});
    archivio.sala({.stato = QStringLiteral("CONFERMATA")});
    archivio.sala({.numero = 2, .stato = QStringLiteral("Annullata")});
    archivio.sala({.numero = 3, .stato = QStringLiteral("saldato")});
    // Blank states are dropped, and states that differ only in case are listed once, in the
    // spelling met first. Room states are sorted among themselves and come before the hall's, so
    // Annullata stands last.
    EXPECT_EQ(StoricoElenchi(archivio.stato, errori).stati(), (QStringList{"Saldato", "Confermata", "Opzione", "Annullata"}));
}

} // namespace

} // namespace vm::planning::test
