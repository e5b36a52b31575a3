/*
 * Judges one move of a booking form from its prompts and two snapshots, and appends each breach to
 * violazioni in words; it reads no database itself.
 */
#include "tools/soak/Scenario.h"

#include <QSet>

namespace vm::soak {

void controllaPrenotazioni(const Passo &passo, bool successo, const QMap<QString, QString> &prima, const QMap<QString, QString> &dopo,
                           std::int32_t chiavePrima, std::int32_t chiave, QStringList &violazioni)
{
    if (successo && passo.rifiutato())
        violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo un rifiuto");
    for (const auto &d : passo.domande)
        if (successo && d.risposta == vm::ui::Answer::No && d.testo.contains(QLatin1String("Continuare?")))
            violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo No a: ") + d.testo;

    // The union of both key sets makes a booking added or deleted count as changed, since its
    // missing side reads as an empty string.
    QSet<QString> chiavi(prima.keyBegin(), prima.keyEnd());
    chiavi.unite(QSet<QString>(dopo.keyBegin(), dopo.keyEnd()));
    for (const QString &k : std::as_const(chiavi)) {
        if (prima.value(k) == dopo.value(k))
            continue;
        // The booking shown, or the new one it became when first stored.
        const bool nuova = chiavePrima == 0 && !prima.contains(k);
        // With chiavePrima 0 and a key 12 absent from prima, 12 is accepted even if the form now
        // shows none.
        const bool mostrata = k.toInt() == chiavePrima || k.toInt() == chiave || nuova;
        if (!successo)
            violazioni << QStringLiteral("la prenotazione %1 è cambiata senza \"Operazione Effettuata!\"").arg(k);
        else if (!mostrata)
            violazioni << QStringLiteral("la prenotazione %1, non mostrata, è cambiata").arg(k);
    }
}

} // namespace vm::soak
