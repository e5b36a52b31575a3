#pragma once

#include "bookings/RigheTesto.h"

#include "db/DateTime.h"

#include <QString>

namespace vm::bookings {

// The room lines of a booking as the grid GrigliaCamerePrenotate holds them: one line per room
// for its stay, seven text columns that the save writes and the load fills, and a hidden eighth
// with the stored line's Indice, by which the save finds its row again (empty for a line added on
// the form). A booking starts with one empty line; a line with no room number and no dates is no
// stay: the save passes over it and the first line added takes its place.
class RigheCamere
{
public:
    enum Colonna {
        IndiceRiga = 0,     // position 1..n
        NroCamera = 1,      // "N°C."
        CodiceTipologia = 2,// "Cod. Tipologia"
        DataArrivo = 3,     // "Data Arr.", dd/mm/yyyy
        DataPartenza = 4,   // "Data Part."
        Prezzo = 5,         // price of the stay
        Iva = 6,            // VAT rate
        Indice = 7,         // the stored line's Indice, hidden; empty for a new line
        Colonne = 8
    };

    RigheCamere();

    RigheTesto &righe() { return m_righe; }
    const RigheTesto &righe() const { return m_righe; }
    int conteggio() const { return m_righe.righe(); }
    QString cella(int riga, Colonna colonna) const { return m_righe.cella(riga, colonna); }

    // Whether line `riga` is a stay: it has a room number or a date.
    bool soggiorno(int riga) const;
    // The stays of the booking, in grid order (the lines that are not stays left out).
    int soggiorni() const;

    // FormattaGriglia: every price that reads as a number is rewritten as an amount; the sum of
    // the prices (a text that is no plain number read as typed).
    double formatta();
    // The same rewriting without the sum, for a load that does not show it.
    void formattaPrezzi();
    double totale() const;

    // The clash of a room with the lines of this booking: the same room number (as written) for
    // nights that overlap (a departure day may be the next arrival).
    bool sovrapposta(const QString &nroCamera, const vm::DateTime &arrivo, const vm::DateTime &partenza) const;

    // Puts a line in: at position `posizione` (1-based, from a line taken out for editing; past
    // the end it goes last), or last for 0. Lines that are no stay make room for it. The lines are
    // numbered again; returns the index of the new line.
    int inserisci(int posizione, const QStringList &valori);
    // Takes a line out for editing: its cells, and the lines numbered again. With no line left the
    // grid keeps no line at all.
    QStringList togli(int riga);
    // Empty again, with its one empty line.
    void azzera();
    // The lines as loaded, each numbered by its own stored position.
    void carica(const RigheTesto &righe);

private:
    RigheTesto m_righe{Colonne};
};

} // namespace vm::bookings
