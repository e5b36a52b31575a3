#pragma once

#include "db/Database.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::authorities {

// One row of the monthly ISTAT movement in Stampa2: its number (IndiceRif), its group (Des1
// "GRUPPO1" Italians, "GRUPPO2" foreigners, "GRUPPO3" the total), the province or nation (Des3)
// or the sub-total's name (Des4), and for each day its arrivals, departures and nights
// (G01A, G01P, G01N ... G31N) with the month's sums (G31AT, G31PT, G31NT). Every cell is a text.
struct RigaMese {
    std::int32_t indiceRif = 0;
    QString des1, des2, des3, des4;
    std::array<QString, 31> arrivi, partenze, notti; // [0] is the 1st
    QString totaleArrivi, totalePartenze, totaleNotti;

    bool operator==(const RigaMese &) const = default;
};

// The monthly ISTAT movement: day by day the guests arrived, departed and present for the night
// (arrival day on, departure day off), by Italian province and by foreign nation, with the
// Italians' and foreigners' sub-totals and a total. Guests take part when arrived, of the company
// when one is chosen (OspitiIstat). A guest is Italian when Nazione is "Italia" in any case; a
// missing province or nation reads as the empty text. Every guest present in the month counts,
// under his own province or nation only.
class MovimentoMensile
{
public:
    // A guest's stay, by day numbers (none where the date is missing).
    struct Soggiorno {
        QString nazione;
        QString provincia;
        std::optional<std::int64_t> arrivo;
        std::optional<std::int64_t> partenza;
    };
    // Where the preparation is: `fatti` of `totale` steps.
    using Avanzamento = std::function<void(int fatti, int totale)>;

    static constexpr const char *IndiceSoggiorni = "PeriodoSoggiorno_iv";

    explicit MovimentoMensile(shared::GestoreErrori &errori) : m_errori(errori) {}

    // The rows of the month for these stays, in the order they print: the provinces, "Italiani",
    // the nations, "Esteri", "Totale" (the sub-totals only after rows of their own). Days past the
    // month's end are empty in province and nation rows and 0 in the total rows. None for a month
    // that is no date.
    static QList<RigaMese> righe(const QList<Soggiorno> &soggiorni, int anno, int mese);

    // The stays that arrive, depart or spend a night in the month. Throws the archive's failure.
    static QList<Soggiorno> soggiorni(const vm::db::Database &archivio, int anno, int mese, const std::optional<QString> &azienda);

    // PreparaStampaArriviPartenzeMeseNew: the month's rows into Stampa2 in one operation. False when
    // nothing was written: the month is no date, or the operator has been told of a failure.
    bool prepara(const vm::db::Database &archivio, int anno, int mese, const std::optional<QString> &azienda,
                 const Avanzamento &avanzamento = {}) const;

private:
    shared::GestoreErrori &m_errori;
};

} // namespace vm::authorities
