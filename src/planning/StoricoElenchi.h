#pragma once

#include "planning/StoricoFiltri.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::planning {

// The lists of the booking history: the room bookings one row per guest, the hall bookings one
// row per booking, the beach bookings one row per customer; a booking without guests or customers
// is not listed. Column 0 holds the booking's key on every row. The rows of the rooms and the
// beach are striped by booking (the first grey) and a booking shows its own columns, in bold, on
// the first row of each run of its rows only; the halls' even rows are grey.
class StoricoElenchi
{
public:
    // Columns of the rooms' list.
    enum ColonnaCamere { CIndice, CNumero, CData, CAcconto, CTotale, CStato, CIndiceAssociata, CRagSociale, CNroCamera,
                         CArrivo, CPartenza, CTrattamento, ColonneCamere };
    static constexpr int ColonneSale = 7;
    static constexpr int ColonneSpiaggia = 10;

    struct Elenco {
        QList<QStringList> righe; // data rows, no title
        QList<bool> grigie;       // the row's stripe
        QList<bool> grassetto;    // the booking's columns 1 to 5 in bold
    };

    StoricoElenchi(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    Elenco elenco(TipoStorico tipo, const FiltriStorico &filtri) const;

    // The state list: "Saldato", then the room bookings' states and the hall bookings' states not
    // listed yet (case ignored), each in ascending order; empty and blank states left out.
    QStringList stati() const;

    // The titles and widths (twips) of a kind's columns; hidden columns are 0 wide.
    static QStringList titoli(TipoStorico tipo);
    static QList<int> larghezze(TipoStorico tipo);
    // The amount columns, right-aligned.
    static QList<int> colonneImporti(TipoStorico tipo);

    // Stripes and runs on rows already read (exposed for the tests of the run rules).
    static void raggruppa(Elenco &elenco, bool perPrenotazione);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::planning
