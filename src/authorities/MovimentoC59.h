#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// One line of the day's movement on the C/59: a country on the left (Des1, its arrivals Des2 and
// departures Des3) and an Italian province on the right (Des4, Des5, Des6), the two halves
// unrelated. A field not written stays NULL; counts are decimal texts.
struct RigaMovimentoC59 {
    std::array<std::optional<QString>, 6> des;

    bool operator==(const RigaMovimentoC59 &) const = default;
};

// The day's counts of every arrived guest, whatever the nation.
struct PresenzeC59 {
    std::int32_t PresentiNottePrecedente = 0;
    std::int32_t Arrivati = 0;
    std::int32_t Totale = 0; // PresentiNottePrecedente + Arrivati
    std::int32_t Partiti = 0;
    std::int32_t PresentiNellaNotte = 0;
};

// The daily ISTAT C/59: the arrivals and departures of a day by Italian province and by country,
// written into this workstation's rows of Stampa2, and the day's presence counts. Guests take part
// when arrived, of the company when one is chosen (OspitiIstat). A guest is Italian when Nazione
// is "Italia" in any case, foreign for any other value, the empty text included; a guest without
// a Nazione value is in no line but in the counts. Italians without a province count under the
// empty province.
class MovimentoC59
{
public:
    // A guest who arrives or departs on the day.
    struct Movimento {
        std::optional<QString> nazione; // none: no value stored
        QString provincia;              // a missing value reads as the empty text
        bool arriva = false;
        bool parte = false;
    };

    explicit MovimentoC59(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The lines of these movements, in the order they print: provinces with arrivals, then those
    // with departures only, in ascending order; countries fill the lines from the first, those
    // with arrivals first. Provinces and countries are grouped without regard to case. Without
    // any movement, one line whose Des4 is the empty text.
    static QList<RigaMovimentoC59> righe(const QList<Movimento> &movimenti);

    // The movements of the day in the archive, in the order they were stored. Throws the
    // archive's failure.
    static QList<Movimento> movimenti(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                      const std::optional<QString> &azienda);
    // CalcolaPresenze. Throws the archive's failure.
    static PresenzeC59 CalcolaPresenze(const vm::db::Database &archivio, const vm::DateTime &giorno,
                                       const std::optional<QString> &azienda);

    // PreparaStampaArriviPartenzeNew and CalcolaPresenze as one operation: the day's lines into
    // Stampa2 and its counts into `presenze`. False when nothing was written: the operator has been
    // told, and nothing is to be printed.
    bool prepara(const vm::db::Database &archivio, const vm::DateTime &giorno, const std::optional<QString> &azienda,
                 PresenzeC59 &presenze) const;

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
