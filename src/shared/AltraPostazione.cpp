/*
 * Decides what a save does with each row when another workstation may have changed it, and words
 * the messages for the operator. The functions are static and keep no state: callers pass in the
 * row's state or the clash they found, and showing the text is left to them. The messages share
 * two helpers, one for what happened and one for the pronoun, so that gender agrees throughout.
 */
#include "shared/AltraPostazione.h"

namespace vm::shared {

namespace {

// "è stata modificata" or "è stato cancellato", as the record's gender asks.
QString accaduto(const AltraPostazione::Conflitto &c)
{
    // Every state other than Cancellata is worded as a change. A feminine record that was deleted
    // gives "è stata cancellata", a masculine one that was changed "è stato modificato".
    const bool cancellata = c.stato == AltraPostazione::Stato::Cancellata;
    const QString participio = cancellata ? QStringLiteral("cancellat") : QStringLiteral("modificat");
    const QString finale = c.record.femminile ? QStringLiteral("a") : QStringLiteral("o");
    return QStringLiteral("Attenzione, ") + c.record.nome + QStringLiteral(" è stat") + finale + QLatin1Char(' ') + participio
           + finale + QStringLiteral(" da un'altra postazione dopo la sua apertura");
}

// The pronoun is joined to an infinitive without its final e: "ricaricar" and "la" make
// "ricaricarla".
QString pronome(const AltraPostazione::Record &r)
{
    return r.femminile ? QStringLiteral("la") : QStringLiteral("lo");
}

} // namespace

// The operator's side is tested first: an untouched row is left alone even if it was deleted
// elsewhere, so a save never brings it back. A touched row is written only when its stored state
// is Invariata.
AltraPostazione::Scelta AltraPostazione::scegli(bool cambiataQui, Stato stato)
{
    if (!cambiataQui)
        return Scelta::Lascia;
    return stato == Stato::Invariata ? Scelta::Scrivi : Scelta::Rifiuta;
}

QString AltraPostazione::rifiuto(const Conflitto &c)
{
    return accaduto(c) + QStringLiteral(": ricaricar") + pronome(c.record) + QStringLiteral(" prima di registrare.");
}

QString AltraPostazione::rifiutoCancellazione(const Conflitto &c)
{
    return accaduto(c) + QStringLiteral(": ricaricar") + pronome(c.record) + QStringLiteral(" prima di eliminar") + pronome(c.record)
           + QLatin1Char('.');
}

// The action goes in as given and the full stop is added here, so it must come without one.
QString AltraPostazione::rifiutoPrimaDi(const Conflitto &c, const QString &azione)
{
    return accaduto(c) + QStringLiteral(": ricaricar") + pronome(c.record) + QStringLiteral(" prima di ") + azione + QLatin1Char('.');
}

// Takes a plain record rather than a clash: the unsaved changes are the operator's own, and no
// other workstation is mentioned.
QString AltraPostazione::daRegistrarePrimaDi(const Record &record, const QString &azione)
{
    const QString finale = record.femminile ? QStringLiteral("a") : QStringLiteral("o");
    return QStringLiteral("Attenzione, ") + record.nome + QStringLiteral(" è stat") + finale + QStringLiteral(" modificat") + finale
           + QStringLiteral(": registrar") + pronome(record) + QStringLiteral(" prima di ") + azione + QLatin1Char('.');
}

QString AltraPostazione::domanda(const Conflitto &c)
{
    if (c.stato == Stato::Cancellata)
        return accaduto(c) + QStringLiteral(". Registrar") + pronome(c.record) + QStringLiteral(" di nuovo?");
    return accaduto(c) + QStringLiteral(". Sovrascriver") + pronome(c.record) + QStringLiteral(" con i dati mostrati?");
}

QString AltraPostazione::ricarica(const Record &record)
{
    return QStringLiteral("Ricaricare ") + record.nome + QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse.");
}

} // namespace vm::shared
