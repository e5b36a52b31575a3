#pragma once

#include "shared/NumeroDigitato.h"

#include <QString>

namespace vm::db {
class Database;
}

namespace vm::halls {

// The price proposed for a hall row from the price lists, day by day, and the time of a row
// brought onto the configured time slots.
class PrezzoRigaSala
{
public:
    // The entry fields of the row as typed.
    struct Riga {
        QString listino, codiceTipologia, evento, dal, al;
        QString colazioni, pranzi, cene;                       // counts per day, whole numbers from 0
        QString prezzoColazione, prezzoPranzo, prezzoCena;     // unit prices
        QString iva;                                           // kept when no day is priced
    };
    // What the pricing leaves in the fields: the price ("" when no day found a price), the VAT
    // rate of the last priced day, and the unit prices (a zero one filled from the meal list).
    struct Proposta {
        QString prezzoSala;
        QString iva;
        QString prezzoColazione, prezzoPranzo, prezzoCena;
        bool prezzoDaListino = false;
        bool colazioneDaListino = false, pranzoDaListino = false, cenaDaListino = false;
    };

    // TrovaPrezzoSala: every day from Dal to Al adds its hall price (the weekday's row of the list,
    // hall type and event, else its "<Tutti>" row, else the "<Tutti>" row of an empty event) and
    // that day's meals; a day without a price adds nothing. Dates missing or in the wrong order
    // give an empty price and change nothing else. A meal count or unit price that is no number
    // its field takes (read by the shared reader, as the row's entry reads them) gives an empty
    // price too, so that a row is never priced on another number than the one it stores. Throws
    // on a failure of the archive.
    static Proposta TrovaPrezzoSala(const vm::db::Database &db, const Riga &riga);

    // ArrotondaOra: the nearest slot boundary ("HH.MM"; halfway goes to the earlier one), "0.00"
    // with a single slot a day, "" for midnight or a text that is no time. `durataMinuti` is the
    // slot length.
    static QString ArrotondaOra(const QString &ora, int numeroIntervalli, int durataMinuti);

    // What a meal count of the row takes: a whole number from 0 (empty is none).
    static shared::RegolaNumero regolaConteggio() { return shared::RegolaNumero::numeroIntero(0, shared::kMassimoLong); }
};

} // namespace vm::halls
