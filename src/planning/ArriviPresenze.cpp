/*
 * Counts arrivals and nights of presence for a reference date and for its month so far. conta sets
 * the two periods and asks presenze and arrivi for each; both take whole days with the last one
 * included. presenze counts through the interval index where the archive has it, and otherwise
 * reads the overlapping stays and adds up notti for each. The two ways must keep the same rule:
 * the arrival day counts as a night, the departure day does not.
 */
#include "planning/ArriviPresenze.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/IntervalIndex.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace vm::planning {

ArriviPresenze::ArriviPresenze(const shared::StatoGlobale &stato, shared::GestoreErrori &errori) : m_stato(stato), m_errori(errori)
{
}

std::optional<std::pair<vm::DateTime, vm::DateTime>> ArriviPresenze::CalcolaDate(int mese, int anno)
{
    if (mese < 1 || mese > 12)
        return std::nullopt;
    // The length comes from the calendar, so February gives 29 days in 2024 and 28 in 2025.
    const int ultimo = QDate(anno, mese, 1).daysInMonth();
    return std::pair{vm::DateTime::fromDate(anno, mese, 1), vm::DateTime::fromDate(anno, mese, ultimo)};
}

std::int64_t ArriviPresenze::notti(const vm::DateTime &arrivo, const vm::DateTime &partenza, const vm::DateTime &inizio,
                                   const vm::DateTime &fine)
{
    // The days d with inizio <= d <= fine and arrivo <= d < partenza.
    const vm::DateTime da = std::max(arrivo.dateOnly(), inizio.dateOnly());
    // The end is exclusive on both sides of the comparison: the departure day itself, or the day
    // after the period. A stay from 10 to 13 July in a period from 12 to 31 July runs from 12 to
    // 13, which is one night.
    const vm::DateTime a = std::min(partenza.dateOnly(), fine.dateOnly().addDays(1));
    // A stay wholly outside the period gives a negative difference, which must not be taken off
    // the total; arrival and departure on the same day give 0.
    return std::max<std::int64_t>(0, da.daysTo(a));
}

std::int64_t ArriviPresenze::presenze(const vm::DateTime &inizio, const vm::DateTime &fine) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    const QString tabella = QStringLiteral("TabellaAnagraficheAssociatePrenotazioni");
    const QString indice = QStringLiteral("PeriodoSoggiorno_iv");
    std::int64_t somma = 0;
    m_errori.step([&] {
        // Set back to zero inside the step, so that running the block again cannot add the same
        // stays twice.
        somma = 0;
        if (vm::db::IntervalIndex::exists(*db, tabella, indice)) {
            // The stays of each night from the interval index of the arrived guests alone: arrived
            // on or before the day, departing after it.
            std::vector<vm::db::IntervalIndex::Box> notti;
            // One box for each night, so a guest is counted once for every night spent: a stay
            // from 10 to 13 July fits the boxes of 10, 11 and 12, while that of 13 asks for a
            // departure on 14 or later.
            for (std::int64_t d = inizio.dayNumber(); d <= fine.dayNumber(); ++d) {
                vm::db::IntervalIndex::Box notte;
                notte.fromMax = d;
                notte.toMin = d + 1;
                notti.push_back(notte);
            }
            somma = vm::db::IntervalIndex::count(*db, tabella, indice, notti);
            // Leaves the step only; the sum is returned by the method after it.
            return;
        }
        // The query just narrows the rows to stays that touch the period; notti then cuts each one
        // to the days inside it.
        for (vm::db::Recordset rs = db->openRecordset(
                 QStringLiteral("SELECT DataArrivo, DataPartenza FROM TabellaAnagraficheAssociatePrenotazioni"
                                " WHERE Arrivato = 1 AND DataArrivo < ? AND DataPartenza > ?"),
                 {fine.dateOnly().addDays(1), inizio.dateOnly()});
             !rs.eof(); rs.moveNext()) {
            if (rs.value(0).isNull() || rs.value(1).isNull())
                continue;
            somma += notti(rs.value(0).toDate(), rs.value(1).toDate(), inizio, fine);
        }
    });
    return somma;
}

std::int64_t ArriviPresenze::arrivi(const vm::DateTime &inizio, const vm::DateTime &fine) const
{
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db)
        return 0;
    // The upper bound is the day after the period, exclusive, so an arrival stored with a time on
    // the last day still counts.
    return m_errori.value(
        [&] {
            return db
                ->scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagraficheAssociatePrenotazioni"
                                        " WHERE Arrivato = 1 AND DataArrivo >= ? AND DataArrivo < ?"),
                         {inizio.dateOnly(), fine.dateOnly().addDays(1)})
                .toLong();
        },
        std::int64_t(0));
}

ArriviPresenze::Conteggi ArriviPresenze::conta(const vm::DateTime &riferimento) const
{
    const vm::DateTime giorno = riferimento.dateOnly();
    const vm::DateTime inizioMese = vm::DateTime::fromDate(giorno.year(), giorno.month(), 1);
    Conteggi c;
    // The month stops at the reference date: for 15 July it covers 1 to 15 July. On the first of a
    // month both periods are the same day and the month's counts equal the day's.
    c.presenzeMese = presenze(inizioMese, giorno);
    c.presenzeGiorno = presenze(giorno, giorno);
    c.arriviMese = arrivi(inizioMese, giorno);
    c.arriviGiorno = arrivi(giorno, giorno);
    return c;
}

} // namespace vm::planning
