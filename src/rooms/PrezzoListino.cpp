/*
 * Checks the price first and then the rate, and returns the first refusal with the control to
 * focus; no value means that both passed.
 */
#include "rooms/PrezzoListino.h"

#include "rooms/AliquotaListino.h"

#include "shared/NumeroDigitato.h"

namespace vm::rooms {

std::optional<Rifiuto> PrezzoListino::controlla(const QString &prezzo, const QString &iva, const QString &nomeImposta)
{
    if (!shared::NumeroDigitatoCorretto(prezzo))
        return Rifiuto{shared::MessaggioNumeroErrato(QStringLiteral("Prezzo"), prezzo), QStringLiteral("Prezzo")};
    if (shared::LeggiNumeroDigitato(prezzo) == 0.0)
        return Rifiuto{QStringLiteral("Attenzione, inserire un prezzo!"), QStringLiteral("Prezzo")};
    const std::optional<double> aliquota = AliquotaListino::letta(iva);
    if (!aliquota)
        return Rifiuto{shared::MessaggioNumeroErrato(nomeImposta, iva), QStringLiteral("Iva")};
    // Reached with a rate that could be read, so this refusal concerns its range and the one above
    // its form.
    if (!AliquotaListino::ammessa(*aliquota))
        return Rifiuto{QStringLiteral("Attenzione, inserire ") + nomeImposta + u'!', QStringLiteral("Iva")};
    return std::nullopt;
}

} // namespace vm::rooms
