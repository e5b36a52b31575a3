#pragma once

#include "bookings/SoggiornoListino.h"

#include "rooms/RigaListinoCamere.h"

#include "db/DateTime.h"

#include <QString>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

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

private:
    Prezzo calcola(rooms::TipoListino tipo, const QString &codice, const vm::DateTime &arrivo,
                   const vm::DateTime &partenza, const QString &listino) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
