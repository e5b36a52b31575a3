#include "bookings/NumerazionePrenotazioni.h"

namespace vm::bookings {

namespace {

vm::db::Params anno(int y)
{
    return {vm::DateTime::fromDate(y, 1, 1), vm::DateTime::fromDate(y + 1, 1, 1)};
}

} // namespace

std::int32_t NumerazionePrenotazioni::prossimo(const vm::DateTime &oggi) const
{
    // The highest of the year's bookings, read through the index of the dates with the numbers
    // (a condition on the number would lead the engine to walk the numbers of every year); a
    // highest of 0 or less means no numbered booking.
    const vm::db::Value massimo = m_db.scalar(
        QStringLiteral("SELECT max(NumeroPrenotazione) FROM %1 WHERE DataPrenotazione >= ? AND DataPrenotazione < ?").arg(m_tabella),
        anno(oggi.year()));
    return massimo.isNull() || massimo.toLong() <= 0 ? 1 : std::int32_t(massimo.toLong() + 1);
}

bool NumerazionePrenotazioni::libero(std::int32_t indice, std::int32_t numero, const vm::DateTime &data) const
{
    return liberoComeSalvato(indice != 0 ? m_db.scalar(QStringLiteral("SELECT NumeroPrenotazione FROM %1 WHERE Indice = ?").arg(m_tabella),
                                                       {indice})
                                         : vm::db::Value(),
                             numero, data);
}

bool NumerazionePrenotazioni::liberoComeSalvato(const vm::db::Value &salvato, std::int32_t numero, const vm::DateTime &data) const
{
    if (!salvato.isNull() && salvato.toLong() == numero)
        return true;
    vm::db::Params params{numero};
    const vm::db::Params y = anno(data.year());
    params.insert(params.end(), y.begin(), y.end());
    return m_db
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE NumeroPrenotazione = ?"
                                      " AND DataPrenotazione >= ? AND DataPrenotazione < ?")
                           .arg(m_tabella),
                       params)
               .toLong()
           == 0;
}

} // namespace vm::bookings
