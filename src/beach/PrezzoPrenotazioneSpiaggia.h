#pragma once

#include "beach/PostiPrenotazioneSpiaggia.h"

#include <QString>

namespace vm::db {
class Database;
}

namespace vm::beach {

// The price of a beach booking line from the beach price list: a line that covers exactly the
// season (the form passes the season of the line's own year) takes the season price ("Stag.");
// any other line prices each of its days by the row valid on it whose number of days is the
// largest not above the line's length, at that row's price divided by its days. Failures throw
// db::DbError.
class PrezzoPrenotazioneSpiaggia
{
public:
    // The price-list kind of the form's three options.
    static constexpr const char *Articolo = "Articolo";
    static constexpr const char *Attrezzatura = "Attrezzatura";
    static constexpr const char *Pacchetto = "Pacchetto";

    struct Richiesta {
        QString tipo, codice, listino, settore;
        vm::DateTime dal, al;
    };
    struct Prezzo {
        QString prezzoUnitario; // as the unit price box shows it; empty without a season price
        QString avviso;         // the warning of the line frame's caption, or ""
    };

    explicit PrezzoPrenotazioneSpiaggia(const vm::db::Database &db) : m_db(db) {}

    Prezzo prezzo(const Richiesta &r, const PostiPrenotazioneSpiaggia::Stagione &stagione) const;
    // CaricaIvaAttrezzatura: the VAT rate of the first price row of the code and kind, 0 without.
    double iva(const QString &codice, const QString &tipo) const;

    // The running total as the box shows it: comma decimal, up to 15 significant digits.
    static QString testoPrezzo(double valore);
    static QString avvisoStagione();
    static QString avvisoGiorno(const vm::DateTime &giorno);

private:
    const vm::db::Database &m_db;
};

} // namespace vm::beach
