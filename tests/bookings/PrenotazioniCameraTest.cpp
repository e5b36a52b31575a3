/*
 * Stores bookings, room lines and guests, then checks the rows listed for one room between 1 and
 * 10 August 2025. A booking is listed when it has a guest and a line of that room within the
 * period; its first row carries the number and the date, the others leave them blank. The helper
 * elenco flattens the rows to texts, so one comparison covers their order, their bold and their
 * cells.
 */
#include "bookings/BookingsTestArchive.h"

#include "bookings/PrenotazioniCamera.h"

namespace vm::bookings::test {

namespace {

class PrenotazioniCameraTest : public BookingsRulesTest
{
protected:
    // Each row as "booking|number|date|guest", "*" before the number of a bold row.
    QStringList elenco(const QString &camera) const
    {
        QStringList out;
        // The three cell texts go in through one arg call, so a percent sign followed by a digit
        // in a guest's name is not taken for a place marker.
        for (const PrenotazioniCamera::Riga &r :
             PrenotazioniCamera(archivio.stato, errori).righe(camera, giorno(1, 8, 2025), giorno(10, 8, 2025)))
            out << QStringLiteral("%1|%2%3|%4|%5")
                       .arg(r.prenotazione())
                       .arg(r.grassetto ? QStringLiteral("*") : QString())
                       .arg(r.celle[PrenotazioniCamera::NumeroPrenotazione], r.celle[PrenotazioniCamera::DataPrenotazione],
                            r.celle[PrenotazioniCamera::RagSociale]);
        return out;
    }
};

TEST_F(PrenotazioniCameraTest, OneGroupPerBookingWithItsInvoiceHolderFirst)
{
    // Two bookings numbered 5, of two years, both in the room for the period.
    const std::int32_t a = archivio.prenotazione(5, giorno(3, 5, 2025));
    archivio.rigaCamera(a, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025));
    archivio.ospite(a, QStringLiteral("Bianchi Luca"), 1);
    // On the second line but the invoice holder, so she must come out before Bianchi.
    archivio.ospite(a, QStringLiteral("Rossi Anna"), 2, 1);
    archivio.ospite(a, QStringLiteral("Verdi Ugo"), 3);
    const std::int32_t b = archivio.prenotazione(5, giorno(3, 5, 2024), 1); // closed, listed too
    archivio.rigaCamera(b, QStringLiteral("101"), giorno(5, 8, 2025), giorno(8, 8, 2025), 0, 1);
    archivio.ospite(b, QStringLiteral("Neri Eva"), 1);
    // Two lines of the room in the period: each guest twice, one group.
    const std::int32_t c = archivio.prenotazione(2, giorno(3, 5, 2025));
    archivio.rigaCamera(c, QStringLiteral("101"), giorno(8, 8, 2025), giorno(9, 8, 2025));
    // Runs past the end of the period; the days shared with it are enough.
    archivio.rigaCamera(c, QStringLiteral("101"), giorno(9, 8, 2025), giorno(12, 8, 2025), 0, 0, 2);
    archivio.ospite(c, QStringLiteral("Gialli Ada"), 1);
    // Not listed: no guests; ends on the first day; another room.
    const std::int32_t d = archivio.prenotazione(1, giorno(3, 5, 2025));
    archivio.rigaCamera(d, QStringLiteral("101"), giorno(2, 8, 2025), giorno(3, 8, 2025));
    const std::int32_t e = archivio.prenotazione(3, giorno(3, 5, 2025));
    archivio.rigaCamera(e, QStringLiteral("101"), giorno(28, 7, 2025), giorno(1, 8, 2025));
    archivio.ospite(e, QStringLiteral("Fuori Primo"), 1);
    archivio.rigaCamera(e, QStringLiteral("102"), giorno(1, 8, 2025), giorno(4, 8, 2025));

    // Number 2 comes before both numbers 5 though it was stored last. The rows of one booking
    // repeat its key, and Gialli Ada shows once for each of the two room lines.
    EXPECT_EQ(elenco(QStringLiteral("101")),
              (QStringList{QStringLiteral("%1|*2|03/05/2025|Gialli Ada").arg(c), QStringLiteral("%1|||Gialli Ada").arg(c),
                           QStringLiteral("%1|*5|03/05/2025|Rossi Anna").arg(a), QStringLiteral("%1|||Bianchi Luca").arg(a),
                           QStringLiteral("%1|||Verdi Ugo").arg(a), QStringLiteral("%1|*5|03/05/2024|Neri Eva").arg(b)}));
    EXPECT_TRUE(elenco(QStringLiteral("103")).isEmpty());
}

TEST_F(PrenotazioniCameraTest, ARoomNumberWithAnApostropheIsFoundLikeAnyOther)
{
    // The apostrophe would end the SQL text early if the room were pasted into the query
    // unescaped.
    const std::int32_t a = archivio.prenotazione(1, giorno(3, 5, 2025));
    archivio.rigaCamera(a, QStringLiteral("Suite d'Oro"), giorno(1, 8, 2025), giorno(5, 8, 2025));
    archivio.ospite(a, QStringLiteral("Rossi Anna"), 1);
    EXPECT_EQ(elenco(QStringLiteral("Suite d'Oro")), QStringList{QStringLiteral("%1|*1|03/05/2025|Rossi Anna").arg(a)});
}

} // namespace

} // namespace vm::bookings::test
