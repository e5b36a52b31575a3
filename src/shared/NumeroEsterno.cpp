/*
 * Reads outside text by the rules for typed numbers, refusing blank text first because
 * LeggiNumeroCampo would take it as 0.
 */
#include "shared/NumeroEsterno.h"

namespace vm::shared {

std::optional<double> LeggiNumeroEsterno(const QString &testo, const RegolaNumero &regola)
{
    const QString t = testo.trimmed();
    if (t.isEmpty() || t.contains(u'e', Qt::CaseInsensitive))
        return std::nullopt;
    return LeggiNumeroCampo(t, QString(), regola).valore;
}

RegolaNumero RegolaImportoEsterno()
{
    RegolaNumero regola;
    regola.minimo = 0;
    return regola;
}

} // namespace vm::shared
