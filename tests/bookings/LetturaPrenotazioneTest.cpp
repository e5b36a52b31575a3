/*
 * Stores bookings, room lines and extras in a test archive and checks what LetturaPrenotazione
 * makes of them: the header's texts, the order and cells of the lines, and the steps between
 * bookings. Rows are written first, through the archive's helpers or plain SQL, and a reader is
 * then made on the same archive. Amounts and dates are compared as the formatted text the form
 * shows, while keys and totals are compared as numbers.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/LetturaPrenotazione.h"

namespace vm::bookings::test {

namespace {

class LetturaTest : public BookingsRulesTest
{
protected:
    LetturaPrenotazione lettura() const { return LetturaPrenotazione(archivio.stato, errori); }
    // Changes one field of a stored booking. The name goes into the statement's text because it
    // cannot be bound; the value and the key are bound.
    void imposta(std::int32_t indice, const char *campo, const db::Value &valore) const
    {
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET %1 = ? WHERE Indice = ?").arg(QString::fromLatin1(campo)),
                              {valore, indice});
    }
};

TEST_F(LetturaTest, TheHeaderShowsItsFieldsAsTheFormDoes)
{
    const std::int32_t p = archivio.prenotazione(12, giorno(3, 5, 2025));
    LetturaPrenotazione::Testata t = lettura().testata(p);
    ASSERT_TRUE(t.trovata);
    EXPECT_EQ(t.campi.numeroPrenotazione, QStringLiteral("12"));
    EXPECT_EQ(t.campi.dataPrenotazione, QStringLiteral("03/05/2025"));
    // Fields never stored give an empty text, not a zero or a date.
    EXPECT_EQ(t.campi.abbuono, QString());
    EXPECT_EQ(t.campi.riferimentoData, QString());
    EXPECT_TRUE(t.campi.prezziACamera);

    // Comes back as 1.234,50, with the thousands dot and two decimals.
    imposta(p, "Abbuono", 1234.5);
    imposta(p, "RiferimentoData", giorno(4, 5, 2025));
    imposta(p, "Saldato", 1);
    imposta(p, "PrezziAPersona", true);
    t = lettura().testata(p);
    EXPECT_EQ(t.campi.abbuono, QStringLiteral("1.234,50"));
    EXPECT_EQ(t.campi.riferimentoData, QStringLiteral("04/05/2025"));
    EXPECT_TRUE(t.campi.saldato);
    EXPECT_TRUE(t.campi.prezziAPersona); // both flags set: per person
    EXPECT_FALSE(t.campi.prezziACamera);

    // Both flags take the same value, first false and then NULL, and the two read alike.
    for (const db::Value &v : {db::Value(false), db::Value()}) {
        imposta(p, "PrezziACamera", v);
        imposta(p, "PrezziAPersona", v);
        EXPECT_TRUE(lettura().testata(p).campi.prezziACamera); // neither: per room
    }
    // Only one booking exists, so the following key is missing; the result says so through
    // trovata.
    EXPECT_FALSE(lettura().testata(p + 1).trovata);
}

TEST_F(LetturaTest, RoomLinesComeInTheirOrderWithTheirPricesFormatted)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(3, 5, 2025));
    // Stored before room 101 but expected after it, so the lines cannot simply follow their keys.
    const std::int32_t due = archivio.rigaCamera(p, QStringLiteral("102"), giorno(2, 8, 2025), giorno(4, 8, 2025), 1234.5, 0, 2);
    const std::int32_t uno = archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400, 0, 1);
    // Only room 101 gets a rate; the line of 102 shows an empty cell for it.
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET Iva = 10 WHERE NroCamera = '101'"));
    const RigheCamere camere = lettura().camere(p);
    ASSERT_EQ(camere.conteggio(), 2);
    // Each line keeps its stored row's Indice, hidden, for the save.
    EXPECT_EQ(camere.righe().riga(0).join(u'|'), QStringLiteral("1|101||01/08/2025|05/08/2025|400,00|10|%1").arg(uno));
    EXPECT_EQ(camere.righe().riga(1).join(u'|'), QStringLiteral("2|102||02/08/2025|04/08/2025|1.234,50||%1").arg(due));
    // 400 + 1234.5, taken from both lines.
    EXPECT_DOUBLE_EQ(camere.totale(), 1634.5);

    const RigheCamere nessuna = lettura().camere(archivio.prenotazione(2, giorno(3, 5, 2025)));
    ASSERT_EQ(nessuna.conteggio(), 1); // the one empty line
    EXPECT_FALSE(nessuna.soggiorno(0));
}

TEST_F(LetturaTest, ExtrasWithoutALineNumberComeFirstAndTheFilterKeepsOneType)
{
    const std::int32_t p = archivio.prenotazione(1, giorno(3, 5, 2025));
    const std::int32_t caffe = archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Caffè"), 3, 1);
    // Given no line number, so it is listed first although it was stored after the coffee.
    const std::int32_t telefono = archivio.accessorio(p, QStringLiteral("Telefono"), QStringLiteral("Ora 10:00"), 1.5);
    // Belongs to another booking and must not show up in either list.
    archivio.accessorio(archivio.prenotazione(2, giorno(3, 5, 2025)), QStringLiteral("Bar"), QStringLiteral("Altro"), 9, 1);

    // An empty type keeps the extras of all types.
    RigheAccessori tutti = lettura().accessori(p, QString());
    ASSERT_EQ(tutti.conteggio(), 2);
    EXPECT_EQ(tutti.righe().riga(0).join(u'|'), QStringLiteral("%1||%2||01/07/2025|Telefono|Ora 10:00|1|1,50||").arg(telefono).arg(p));
    EXPECT_EQ(tutti.righe().riga(1).join(u'|'), QStringLiteral("%1|1|%2||01/07/2025|Bar|Caffè|1|3,00||").arg(caffe).arg(p));
    EXPECT_EQ(tutti.caricati(), (QList<std::int32_t>{telefono, caffe}));

    // The type matches whatever its case, and caricati then holds only the keys that were kept.
    const RigheAccessori bar = lettura().accessori(p, QStringLiteral("bar"));
    ASSERT_EQ(bar.conteggio(), 1);
    EXPECT_EQ(bar.caricati(), QList<std::int32_t>{caffe});
    EXPECT_DOUBLE_EQ(bar.totale(), 3.0);
}

TEST_F(LetturaTest, AStepGoesToTheNextOrPreviousKey)
{
    const std::int32_t a = archivio.prenotazione(1, giorno(3, 5, 2025));
    const std::int32_t b = archivio.prenotazione(2, giorno(3, 5, 2025));
    const std::int32_t c = archivio.prenotazione(3, giorno(3, 5, 2025));
    // Leaves a gap in the keys, so a step has to look for the nearest stored booking and cannot
    // just add or subtract one.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni WHERE Indice = ?"), {b});
    const LetturaPrenotazione l = lettura();
    // From 0, which is no booking's key, both directions lead to the last booking.
    EXPECT_EQ(l.passo(0, true), c);
    EXPECT_EQ(l.passo(0, false), c);
    EXPECT_EQ(l.passo(a, true), c);
    EXPECT_EQ(l.passo(c, false), a);
    // Past either end there is no key, and the step does not wrap around.
    EXPECT_EQ(l.passo(c, true), std::nullopt);
    EXPECT_EQ(l.passo(a, false), std::nullopt);
}

} // namespace

} // namespace vm::bookings::test
