#pragma once

#include <QList>

#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

// The totals of a booking: the amount (rooms, plus extras, minus the discount, plus the guests'
// board totals; deposits are not deducted) and the deposits received.
class TotaliPrenotazione
{
public:
    // The stored lines of a booking, of every kind: the sum of Dare (deposits) and of Avere (rooms
    // and extras); nothing when no line has one.
    struct Archiviati {
        std::optional<double> dare;
        std::optional<double> avere;
    };

    TotaliPrenotazione(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // CalcolaTotale_Click: what the form shows, and every extra of the booking it does not show.
    static double totale(double camere, double accessori, double abbuono, double trattamenti)
    {
        return camere + accessori - abbuono + trattamenti;
    }

    // The stored extras of the booking that the form did not load: those its type filter hid and
    // those other subsystems charged since. 0 for a booking not saved.
    double accessoriNonCaricati(std::int32_t indice, const QList<std::int32_t> &caricati) const;
    // calcolatotali's sums.
    Archiviati archiviati(std::int32_t indice) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
