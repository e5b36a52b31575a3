/*
 * Builds the rule that each kind of typed number must meet and offers a reading that yields only
 * the number, without reporting a refusal.
 */
#include "companion/RegoleNumeri.h"

#include <limits>

namespace vm::companion::RegoleNumeri {

using shared::RegolaNumero;

RegolaNumero misura()
{
    return RegolaNumero::misura();
}

RegolaNumero posizione()
{
    RegolaNumero r = RegolaNumero::misura();
    // Only the lower bound is lifted; the rest of the rule stays that of a size.
    r.minimo = -std::numeric_limits<double>::infinity();
    return r;
}

RegolaNumero allineamento()
{
    return RegolaNumero::numeroIntero(0, 2);
}

RegolaNumero decimali()
{
    return RegolaNumero::numeroIntero(0, 8);
}

RegolaNumero copie()
{
    return RegolaNumero::numeroIntero(1, MassimoCopie);
}

RegolaNumero pagina()
{
    return RegolaNumero::numeroIntero(1, shared::kMassimoLong);
}

std::optional<double> numeroSeValido(const QString &testo, const RegolaNumero &regola)
{
    // Just the value is kept, so a refused text shows up merely as no number.
    return shared::LeggiNumeroCampo(testo, QString(), regola).valore;
}

} // namespace vm::companion::RegoleNumeri
