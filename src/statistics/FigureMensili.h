#pragma once

#include "statistics/SelezioneGrafico.h"

#include "statistics/CondizioniQuery.h"

#include "db/Database.h"
#include "db/DateTime.h"

#include <QStringList>

#include <array>
#include <optional>

namespace vm::statistics {

// The monthly figures of the statistics window: for one year, the chosen figure of each of its
// twelve months under the window's filters, read from the archive (the database sums and counts;
// presences are the nights each stay spends in each month). Each reads the rows of its year alone,
// through an index, whatever the years of history before and after it.
//
// Hotel: takings (the bookings' totals other than 0, by the day each booking was taken), arrivals
// (arrived guests by their arrival day), presences, rooms let (room lines by their first day) and
// bookings received; the company, and the tour operator when its box is ticked, filter them all,
// the nation and the region the arrivals and presences. Halls: the takings of the hall bookings,
// filtered by company alone. Nothing else narrows a figure: closed bookings and guests of any
// role count.
class FigureMensili
{
public:
    struct Mese {
        vm::DateTime inizio; // the 1st
        vm::DateTime fine;   // the last day, included
    };
    // The first and last day of a month of a year (CalcolaDate): February ends on the 29th in a
    // leap year.
    static Mese CalcolaDate(int mese, int anno);
    // The years whose months have dates.
    static constexpr int AnnoMinimo = 100;
    static constexpr int AnnoMassimo = 9999;

    // `provinceRegione`: the provinces of the region chosen; none, the region filters nothing.
    FigureMensili(vm::db::Database archivio, SelezioneGrafico selezione, QStringList provinceRegione = {});

    // January to December of the year; 0 for a month with nothing, and for every month of a year
    // without dates or of a figure the window does not offer. Throws DbError.
    std::array<double, 12> anno(int anno) const;

private:
    std::optional<QString> tourOperator() const;
    void filtriPrenotazione(CondizioniQuery &c) const;
    QString ospiti(CondizioniQuery &c) const;
    // The guest's filters on the guest row named `g`, the tour operator's on its booking `p`.
    void filtriOspite(CondizioniQuery &c, const QString &g) const;
    // Whether an index of the table (the first of `tabella`) begins with the day field `data`.
    bool giorniInOrdine(const QString &tabella, const QString &data) const;
    // The rows of a query as (stored day, figure) of year `anno`, added up by the day's month into
    // `figure`.
    void perGiorno(const QString &sql, const vm::db::Params &params, int anno, std::array<double, 12> &figure) const;
    std::array<double, 12> perGiorno(const QString &sql, const vm::db::Params &params, int anno) const;
    // The room lines of the year by their room and first day (CameraDal_ind), room by room.
    std::array<double, 12> camereAffittate(int anno) const;
    // The arrived guests whose stay meets the year, through the interval index of the stays; on
    // an archive without it, by their dates.
    std::array<double, 12> presenze(int anno) const;
    std::array<double, 12> presenzeSenzaIndice(int anno) const;

    vm::db::Database m_archivio;
    SelezioneGrafico m_selezione;
    QStringList m_province;
};

} // namespace vm::statistics
