#include "bookings/CampiScheda.h"

#include "rooms/LetturaCampi.h"

#include "core/ItalianFormat.h"
#include "db/TextRules.h"

namespace vm::bookings {

std::int32_t CampiScheda::chiave(const RigheTesto &righe, int riga, int colonna)
{
    // A key of up to nine digits is shown as its digits, which numero() reads back as the key.
    const std::int64_t letta = righe.chiaveLetta(riga);
    if (letta > 0 && letta <= 999999999)
        return std::int32_t(letta);
    return numero(righe.cella(riga, colonna));
}

std::int32_t CampiScheda::numero(const QString &testo)
{
    // Keys, positions and counters are written as a plain run of digits: read at once.
    if (testo.size() <= 9) {
        std::int32_t n = 0;
        bool cifre = true;
        for (const QChar c : testo) {
            if (c < u'0' || c > u'9') {
                cifre = false;
                break;
            }
            n = n * 10 + (c.unicode() - u'0');
        }
        if (cifre)
            return n;
    }
    return rooms::LetturaCampi::intero(testo);
}

double CampiScheda::importo(const QString &testo)
{
    return rooms::LetturaCampi::importo(testo);
}

bool CampiScheda::numerico(const QString &testo)
{
    return vm::core::ItalianFormat::parseNumber(testo).has_value();
}

std::optional<vm::DateTime> CampiScheda::data(const QString &testo)
{
    const std::optional<vm::DateTime> letta = vm::DateTime::parse(testo.trimmed());
    if (!letta || letta->isTimeOnly())
        return std::nullopt;
    return letta->dateOnly();
}

std::optional<vm::DateTime> CampiScheda::data(const RigheTesto &righe, int riga, int colonna)
{
    // A stored day of a four-digit year shows as dd/mm/yyyy, which data() reads back as that day.
    if (const std::optional<vm::db::Value> letto = righe.valoreLetto(riga, colonna); letto && letto->kind() == vm::db::Value::Kind::Date) {
        const vm::DateTime giorno = letto->toDate().dateOnly();
        if (giorno.year() >= 1000 && giorno.year() <= 9999)
            return giorno.isTimeOnly() ? std::nullopt : std::optional<vm::DateTime>(giorno);
    }
    return data(righe.cella(riga, colonna));
}

vm::db::Value CampiScheda::dataONull(const QString &testo)
{
    const auto giorno = data(testo);
    return giorno ? vm::db::Value(*giorno) : vm::db::Value();
}

QString CampiScheda::numeroSemplice(double valore)
{
    return vm::db::TextRules::textOfNumber(valore);
}

} // namespace vm::bookings
