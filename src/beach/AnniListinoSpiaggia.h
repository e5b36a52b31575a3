#pragma once

#include "db/DateTime.h"

#include <QString>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::beach {

// The beach price list year by year: a year's list is every row of TabellaListinoSpiaggia whose
// Dal lies in that year. A year is copied into another, or deleted, as one transaction; the season
// interval ("GG/MM" texts) is kept in Configurazioni and in the shared state. Each write checks the
// read-only permission of the price lists itself.
class AnniListinoSpiaggia
{
public:
    enum class Esito { Eseguito, AnnoVuoto, Negato, NonEseguito };

    AnniListinoSpiaggia(shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Whether the year has rows; false when it cannot be read.
    bool presente(int anno) const;
    // The day and month of `data` in `anno`; 29/02 in a common year becomes 28/02.
    static vm::DateTime nellAnno(const vm::DateTime &data, int anno);
    // Replaces the target year's rows with copies of the source year's, periods moved into the
    // target year. AnnoVuoto when the source year has no rows (nothing changed).
    Esito copia(int da, int a);
    // AnnoVuoto when the year has no rows.
    Esito cancella(int anno);

    // A season bound: "GG/MM" that, with the reference year, forms a date.
    static bool giornoStagionale(const QString &testo, int annoRiferimento);
    // Stores both texts as typed into Configurazioni and the shared state. The texts must have
    // passed giornoStagionale.
    Esito salvaStagione(const QString &dal, const QString &al);

private:
    bool consentito() const;

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
