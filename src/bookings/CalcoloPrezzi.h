#pragma once

#include "bookings/SoggiornoListino.h"

#include <QHash>

#include "rooms/RigaListinoCamere.h"

#include "db/DateTime.h"

#include <QString>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

class RigheCamere;

// The stay-price engine: the price of a room of a type, or of one person on a board, for the
// nights from arrival to the night before departure, from the room price lists
// (TabellaListinoCamere by CodiceTipologia, TabellaListinoCamereAPersona by Trattamento) of the
// list named; and the VAT rate of a room type on a list. Each price reads the rows of its type and
// list afresh from the archive, so a change to a price list counts from the next price; a failure
// of the archive goes to the shared error routine, and rows it could not read price nothing.
// The result tells whether every night had a row; the booking form turns that into its warning.
class CalcoloPrezzi
{
public:
    using Prezzo = SoggiornoListino::Prezzo;

    CalcoloPrezzi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Prezzo CalcolaPrezzoSoggiornoCamera(const QString &tipologia, const vm::DateTime &arrivo,
                                        const vm::DateTime &partenza, const QString &listino) const;
    Prezzo CalcolaPrezzoSoggiornoPersona(const QString &trattamento, const vm::DateTime &arrivo,
                                         const vm::DateTime &partenza, const QString &listino) const;
    // The Iva of the type's first row on the list, with or without period; 0 when it has none.
    double TrovaIvaListinoCamera(const QString &tipologia, const QString &listino) const;

    // AggiornaPrezziCamere: every room line with readable dates gets the price of its stay and the
    // rate of its type on the list (`ivaPrenotazioni` where the list gives none); the rows of each
    // room type are read once for all its lines. Whether every night of every line had a price.
    struct Riprezzo {
        bool completo = true;
        int ricerche = 0; // block and rate lookups made
    };
    Riprezzo AggiornaPrezziCamere(RigheCamere &camere, const QString &listino, double ivaPrenotazioni) const;

private:
    // The rows of one room type (or board) on one list, and the rate of the first of them.
    struct Righe {
        std::vector<RigaPrezzo> righe;
        double iva = 0;
    };
    struct Listino {
        SoggiornoListino soggiorno;
        double iva = 0;
    };
    Righe leggi(rooms::TipoListino tipo, const QString &codice, const QString &listino) const;
    Prezzo calcola(rooms::TipoListino tipo, const QString &codice, const vm::DateTime &arrivo,
                   const vm::DateTime &partenza, const QString &listino) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
