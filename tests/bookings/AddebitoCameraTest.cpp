/*
 * Checks how a charge is added to a room booking and how the booking's stored total follows it.
 * AddebitoCamera works on the caller's connection inside the caller's transaction: aggiungi writes
 * the line and the new total, allineaTotale the total alone, and annulla takes a line back with
 * the help of the Esito that aggiungi returned. Nothing lasts until the caller commits. The last
 * part puts the same charge to bookings in different states of invoicing and settlement, first
 * with refusal asked for and then, where it was refused, forced.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/AddebitoCamera.h"

#include "restaurant/PrenotazioneFatturata.h"

#include "db/Database.h"

#include <cmath>
#include <cstdint>
#include <iterator>

namespace vm::bookings::test {

namespace {

class AddebitoCameraTest : public BookingsRulesTest
{
protected:
    double totale(std::int32_t prenotazione) const
    {
        return archivio.db().scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {prenotazione}).toDouble();
    }
    // The commit is up to the caller: without it the transaction would be rolled back on leaving
    // the scope and the stored total would stay as it was.
    void allinea(std::int32_t prenotazione) const
    {
        const db::Database db = archivio.db();
        db::Transaction t(db);
        AddebitoCamera::allineaTotale(db, prenotazione);
        t.commit();
    }
    // A booking may have several of these rows, and its total takes in the sum of them.
    void trattamento(std::int32_t prenotazione, double totaleTrattamento) const
    {
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", prenotazione}, {"TotalePrezzoTrattamento", totaleTrattamento}});
    }
};

TEST_F(AddebitoCameraTest, TheStoredTotalIsTheBookingFormsTotalOfItsStoredLines)
{
    // The total is rooms plus extras less discount plus board: 500 + 47,5 - 20 + 84 = 611,5. It is
    // not held at zero, since 10 + 5 - 40 gives -25, and a null discount takes nothing off. In the
    // last case the two boards add up to 84,25, which with the extra of 60 makes 144,25.
    const struct {
        const char *caso;
        double camere;
        QList<double> accessori;
        db::Value abbuono;
        QList<double> trattamenti;
        QList<double> acconti;
        double atteso;
    } casi[] = {
        {"rooms, extras, discount and board", 500, {35.5, 12}, 20.0, {84}, {}, 611.5},
        {"deposits are never deducted", 300, {}, db::Value(), {}, {100}, 300},
        {"a discount larger than the amount", 10, {5}, 40.0, {}, {}, -25},
        {"the board of every guest", 0, {60}, 0.0, {40, 44.25}, {}, 144.25},
    };
    int numero = 0;
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // The cases share one archive, so each gets a booking of its own. The lines of the earlier
        // cases stay stored and must not enter the later totals.
        const std::int32_t p = archivio.prenotazione(++numero, giorno(1, 7, 2025));
        // 999 is no case's expected total, so a total left untouched cannot pass.
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 999, Abbuono = ? WHERE Indice = ?"),
                              {c.abbuono, p});
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 7, 2025), giorno(15, 7, 2025), c.camere);
        for (const double a : c.accessori)
            archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), a);
        for (const double t : c.trattamenti)
            trattamento(p, t);
        for (const double d : c.acconti)
            archivio.acconto(p, d);
        allinea(p);
        EXPECT_DOUBLE_EQ(totale(p), c.atteso);
    }
}

TEST_F(AddebitoCameraTest, ABookingWithNoAmountOnAnyLineTotalsZero)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 80, Abbuono = 10 WHERE Indice = ?"), {p});
    // Board less discount would be 50 - 10 = 40, but with no room or extra line carrying an amount
    // neither of them counts, and the old 80 gives way to 0.
    trattamento(p, 50);
    archivio.acconto(p, 30);
    allinea(p);
    EXPECT_EQ(totale(p), 0.0);
    // Asked apart from the value, because the total must be a stored 0 and not an empty field.
    EXPECT_FALSE(archivio.db().scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {p}).isNull());
}

TEST_F(AddebitoCameraTest, AChargeWritesItsLineAndTheTotalOfItsBookingAlone)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    const std::int32_t altra = archivio.prenotazione(2, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 7, 2025), giorno(15, 7, 2025), 400);
    archivio.rigaCamera(altra, QStringLiteral("102"), giorno(10, 7, 2025), giorno(15, 7, 2025), 250);
    // 7 is deliberately not the total of its line, which is 250: if the charge realigned other
    // bookings too, the 7 would be gone.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Totale = 7 WHERE Indice = ?"), {altra});

    std::int32_t linea = 0;
    {
        const db::Database db = archivio.db();
        db::Transaction t(db);
        // With no document and no settled mark on the booking, Rifiuta has nothing to refuse and
        // the charge is written.
        linea = AddebitoCamera::aggiungi(db,
                                         {p, vm::DateTime::fromDateTime(2025, 7, 12, 21, 30), QStringLiteral("Telefono"),
                                          QStringLiteral("Ora 21:30:00 - Durata: 00:02:00"), 0.3, 22, QStringLiteral("101")},
                                         AddebitoCamera::SeFatturata::Rifiuta)
                    .riga;
        t.commit();
    }
    // The charge leaves out its last field and IndiceAccessorio is stored as 0; the parameterised
    // test below passes std::nullopt there and finds null. The 1 that ends the expected text is
    // the result of the chain of IS NULL, so all those columns must be empty.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndicePrenotazioneAssociata, Tipo, IndiceAccessorio, Data, TipoAccessorio,"
                                            " Descrizione, Qta, Avere, Iva, NroCamera,"
                                            " Dal IS NULL AND Al IS NULL AND Dare IS NULL AND IndiceRiga IS NULL"
                                            " AND PrenotazioneChiusa IS NULL FROM TabellaMovimenti WHERE Tipo = 'Accessori'")),
              QStringList{QStringLiteral("%1|Accessori|0|12/07/2025|Telefono|Ora 21:30:00 - Durata: 00:02:00|1|0,3|22|101|1").arg(p)});
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Indice = ?"), {linea}), 1);
    // 400 + 0,3: the total is worked out from the stored lines, with no need of an allinea
    // beforehand.
    EXPECT_DOUBLE_EQ(totale(p), 400.3);
    EXPECT_EQ(totale(altra), 7.0);
}

TEST_F(AddebitoCameraTest, TheTotalOfManyChargesIsStoredToTheCent)
{
    // A season of calls and events on one booking: the sum of thousands of doubles drifts off the
    // cent (72090,0000000004), the stored total never does.
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 7, 2025), giorno(15, 7, 2025), 0.2);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Abbuono = 0.07 WHERE Indice = ?"), {p});
    trattamento(p, 0.01);
    const double importi[] = {0.1, 18.02, 0.3, 9.9, 0.25};
    // Counted in whole cents, so the expected figure cannot drift: 20 for the room, less 7 of
    // discount, plus 1 of board, makes 14 to start from.
    std::int64_t centesimi = 20 - 7 + 1;
    const db::Database db = archivio.db();
    // One transaction holds all the charges. The totals are read on the same connection, which
    // sees its own writes before the commit.
    db::Transaction t(db);
    for (int i = 0; i < 1500; ++i) {
        const double importo = importi[i % std::size(importi)];
        AddebitoCamera::aggiungi(db, {p, giorno(12, 7, 2025), QStringLiteral("Telefono"), QStringLiteral("Chiamata"), importo, 22,
                                      QStringLiteral("101")},
                                 AddebitoCamera::SeFatturata::Rifiuta);
        // Rounded rather than cut off, since a product that falls just under the whole number
        // would lose a cent.
        centesimi += std::llround(importo * 100);
        // Looks after charges 1, 101, 201 and so on, and once more after the last, the 1500th.
        if (i % 100 == 0 || i == 1499) {
            // Exact equality on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place and
            // could let a small drift through.
            ASSERT_EQ(db.scalar(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni WHERE Indice = ?"), {p}).toDouble(),
                      double(centesimi) / 100)
                << "after " << i + 1 << " charges";
        }
    }
    t.commit();
}

TEST_F(AddebitoCameraTest, AChargeWhoseTransactionIsRolledBackLeavesNeitherLineNorTotal)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(10, 7, 2025), giorno(15, 7, 2025), 400);
    // Commits a total of 400 first, so that there is a known figure to come back to.
    allinea(p);
    {
        const db::Database db = archivio.db();
        // No commit follows: t goes out of scope at the closing brace and undoes the charge.
        db::Transaction t(db);
        AddebitoCamera::aggiungi(db, {p, giorno(12, 7, 2025), QStringLiteral("Eventi Sky"), QStringLiteral("Acquisto eventi sky"),
                                      9.9, 22, QStringLiteral("101")},
                                 AddebitoCamera::SeFatturata::Rifiuta);
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
    // 409,9 here would mean that the total had been written outside the caller's transaction.
    EXPECT_EQ(totale(p), 400.0);
}

// A charge to a booking whose closing document is made, or marked settled with no document:
// refused for the operator's question, or charged and the booking left not settled. A deposits'
// document, or a reference to a document no longer stored, closes nothing.
struct CasoFatturata {
    const char *nome;
    // A plain function pointer is enough because the lambdas in the table below capture nothing.
    void (*documento)(const db::Database &db, std::int32_t prenotazione);
    bool chiusa;  // a closing document found
    bool saldata; // the booking stored settled
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const CasoFatturata &c, std::ostream *os)
{
    *os << c.nome;
}

// SaldataSenzaDocumento has only the settled mark and FatturaASaldoNonPiuSaldata only the closing
// document. Between them they show that either one alone is enough for the charge to be refused at
// first.
const CasoFatturata kCasiFatturata[] = {
    {"SenzaDocumento", [](const db::Database &, std::int32_t) {}, false, false},
    {"SaldataSenzaDocumento", [](const db::Database &, std::int32_t) {}, false, true},
    {"FatturaASaldo", [](const db::Database &db, std::int32_t p) { fatturaDellaPrenotazione(db, p, 1, giorno(6, 8, 2025), 1365); }, true,
     true},
    {"FatturaASaldoNonPiuSaldata",
     [](const db::Database &db, std::int32_t p) { fatturaDellaPrenotazione(db, p, 1, giorno(6, 8, 2025), 1365); }, true, false},
    {"FatturaDegliAcconti",
     [](const db::Database &db, std::int32_t p) { fatturaDellaPrenotazione(db, p, 2, giorno(1, 7, 2025), 300, GenereFattura::Acconti); },
     false, false},
    {"DocumentoCancellato",
     [](const db::Database &db, std::int32_t p) {
         fatturaDellaPrenotazione(db, p, 3, giorno(6, 8, 2025), 1365);
         db.execute(QStringLiteral("DELETE FROM Righe"));
         db.execute(QStringLiteral("DELETE FROM Testate"));
     },
     false, false},
};

class AddebitoCameraFatturata : public AddebitoCameraTest, public ::testing::WithParamInterface<CasoFatturata>
{
protected:
    // The charge is the same at each call and only se changes, so any difference in the outcome
    // comes from that choice and from the state of the booking.
    AddebitoCamera::Esito aggiungi(std::int32_t p, AddebitoCamera::SeFatturata se) const
    {
        const db::Database db = archivio.db();
        db::Transaction t(db);
        const AddebitoCamera::Esito e = AddebitoCamera::aggiungi(
            db, {p, giorno(7, 8, 2025), QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Cena"), 70, 10, QStringLiteral("101"),
                 std::nullopt},
            se);
        // Committed after a refusal as well, so the checks that nothing was written are not passed
        // thanks to a rollback.
        t.commit();
        return e;
    }
    QStringList saldatoETotale(std::int32_t p) const
    {
        return archivio.righe(QStringLiteral("SELECT Saldato, Totale FROM TabellaPrenotazioni WHERE Indice = %1").arg(p));
    }
};

TEST_P(AddebitoCameraFatturata, AChargeToABookingInvoicedInFullIsAskedAndLeavesItNotSettled)
{
    const CasoFatturata &caso = GetParam();
    const std::int32_t p = archivio.prenotazione(1, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 1365);
    allinea(p);
    caso.documento(archivio.db(), p);
    // Set after the document is made, so the mark is the one the case asks for, whatever the
    // making of the document left there.
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Saldato = ? WHERE Indice = ?"), {caso.saldata ? 1 : 0, p});
    const bool saldata = caso.saldata;
    // Looks for a document only: for SaldataSenzaDocumento it finds none, while fatturata below is
    // true because of the settled mark.
    EXPECT_EQ(AddebitoCamera::documentoDiChiusura(archivio.db(), p).has_value(), caso.chiusa);

    // Refused where the document closes the booking or it is settled: nothing is written, the
    // question named.
    AddebitoCamera::Esito e = aggiungi(p, AddebitoCamera::SeFatturata::Rifiuta);
    EXPECT_EQ(e.fatturata, caso.chiusa || caso.saldata);
    if (caso.chiusa || caso.saldata) {
        // Key 0 stands for no line written.
        EXPECT_EQ(e.riga, 0);
        EXPECT_EQ(AddebitoCamera::domandaFatturata(e.numeroPrenotazione),
                  QStringLiteral("Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: addebitare comunque?"));
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
        EXPECT_EQ(saldatoETotale(p), QStringList{QString::number(saldata ? 1 : 0) + QStringLiteral("|1365")});
        // Charged all the same: 1 365,00 + 70,00, on no document, so the booking is no longer settled.
        e = aggiungi(p, AddebitoCamera::SeFatturata::Addebita);
        // fatturata stays true although the charge went through, so it is riga that tells whether
        // a line was stored.
        EXPECT_TRUE(e.fatturata);
        EXPECT_EQ(saldatoETotale(p), QStringList{QStringLiteral("0|1435")});
        // The former mark is kept only where there was one to clear: filled for a settled booking,
        // null for FatturaASaldoNonPiuSaldata.
        EXPECT_EQ(e.saldatoPrima.isNull(), !saldata);
    } else {
        // 1 365,00 + 70,00, the settled mark as it was.
        EXPECT_EQ(saldatoETotale(p), QStringList{QString::number(saldata ? 1 : 0) + QStringLiteral("|1435")});
        // Null here too, even for a booking that is not settled: the mark was not touched, so
        // there is nothing to put back.
        EXPECT_TRUE(e.saldatoPrima.isNull());
    }
    // From here on e is the outcome of the charge that was written, whether at the first call or
    // at the forced one.
    EXPECT_GT(e.riga, 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Avere, Data, IndiceAccessorio IS NULL FROM TabellaMovimenti WHERE Indice = %1")
                                 .arg(e.riga)),
              QStringList{QStringLiteral("Ristorazione: Cena|70|07/08/2025|1")});

    // Taken back before its own area could mark it: the line goes, the booking is as it was.
    {
        const db::Database db = archivio.db();
        db::Transaction t(db);
        // The type must be the one the line was charged with. e carries the former settled mark,
        // so that a booking the forced charge left unsettled can be settled again.
        AddebitoCamera::annulla(db, e.riga, QStringLiteral("Ristorante"), e);
        t.commit();
    }
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 0);
    // Both effects are undone: 1435 - 70 = 1365, and the mark is back to 1 where the case had it.
    EXPECT_EQ(saldatoETotale(p), QStringList{QString::number(saldata ? 1 : 0) + QStringLiteral("|1365")});
}

// The name becomes part of the test's name, so each nome must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Documenti, AddebitoCameraFatturata, ::testing::ValuesIn(kCasiFatturata),
                         [](const auto &caso) { return std::string(caso.param.nome); });

} // namespace

} // namespace vm::bookings::test
