#pragma once

// Support of the booking grouping's tests: the bookings tests' archive with the two bookings of
// the merge example, 12 (rooms 101 and 102, a deposit, a holder, a discount) and 7 (room 103, an
// extra, two guests, one of them holder, one on a board with a supplement), in July 2025.

#include "bookings/BookingsTestArchive.h"

#include <QStringList>

namespace vm::planning::test {

using bookings::test::giorno;

class ArchivioRaggruppamento : public bookings::test::ArchivioPrenotazioni
{
public:
    std::int32_t dodici = 0, sette = 0;

    void esempio()
    {
        dodici = prenotazione(12, giorno(1, 6, 2025));
        db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Abbuono = 10, NotePrenotazione = 'Gruppo' WHERE Indice = ?"),
                     {dodici});
        rigaCamera(dodici, QStringLiteral("101"), giorno(10, 7, 2025), giorno(14, 7, 2025), 400, 0, 1);
        rigaCamera(dodici, QStringLiteral("102"), giorno(10, 7, 2025), giorno(14, 7, 2025), 300, 0, 2);
        acconto(dodici, 100);
        ospite(dodici, QStringLiteral("Rossi Anna"), 1, 1);
        sette = prenotazione(7, giorno(5, 6, 2025));
        rigaCamera(sette, QStringLiteral("103"), giorno(11, 7, 2025), giorno(13, 7, 2025), 150);
        accessorio(sette, QStringLiteral("Bar"), QStringLiteral("Caffè"), 20, 1);
        ospite(sette, QStringLiteral("Bianchi Bruno"), 1, 1);
        const std::int32_t conTrattamento = ospite(sette, QStringLiteral("Verdi Carla"), 2);
        db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET TotalePrezzoTrattamento = 30 WHERE Indice = ?"),
                     {conTrattamento});
    }

    // Every booking's rows, to compare before and after a merge that must change nothing.
    QStringList istantanea() const
    {
        QStringList righe;
        for (const char *sql : {"SELECT * FROM TabellaPrenotazioni ORDER BY Indice", "SELECT * FROM TabellaMovimenti ORDER BY Indice",
                                "SELECT * FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY Indice"})
            for (db::Recordset rs = db().openRecordset(QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
                QStringList valori;
                for (int c = 0; c < rs.fieldCount(); ++c)
                    valori << rs.value(c).toString();
                righe << valori.join(u'|');
            }
        return righe;
    }
};

} // namespace vm::planning::test
