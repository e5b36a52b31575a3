/*
 * Reads a typed VAT rate by turning points into decimal commas before the shared number readers
 * see it; leggi falls back to 0, while letta keeps an unreadable text apart from 0.
 */
#include "rooms/AliquotaListino.h"

#include "shared/Conversioni.h"
#include "shared/ErroreEsecuzione.h"
#include "shared/NumeroDigitato.h"

namespace vm::rooms {

double AliquotaListino::leggi(const QString &testo)
{
    QString virgola = testo;
    virgola.replace(u'.', u',');
    try {
        return shared::ConvertiInNumero(virgola);
    } catch (const shared::ErroreEsecuzione &) {
        return 0; // digits beyond any number: no rate
    }
}

std::optional<double> AliquotaListino::letta(const QString &testo)
{
    QString virgola = testo;
    return shared::LeggiNumeroDigitato(virgola.replace(u'.', u','));
}

} // namespace vm::rooms
