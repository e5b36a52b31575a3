/*
 * Builds the list of residence entries for a kind of residence, proposes one from the guest's
 * address, and checks typed text against the list. The same list is passed back to the proposal
 * and the check, including the empty entry that ends it.
 */
#include "guests/ResidenzaIstat.h"

#include "authorities/ElencoIstat.h"
#include "authorities/ElencoProvince.h"

namespace vm::guests {

QStringList ResidenzaIstat::voci(Residenza residenza)
{
    QStringList elenco;
    if (residenza == Residenza::Nessuna)
        return elenco;
    const QString tipo = residenza == Residenza::Italiana ? QStringLiteral("PROVINCIA") : QStringLiteral("PAESE");
    for (int n = 1;; ++n) {
        const QString voce = vm::authorities::ElencoIstat::VoceElencoIstat(tipo, n);
        // Appended before the test, so the empty entry that stops the loop also closes the list.
        elenco << voce;
        if (voce.isEmpty())
            break;
    }
    return elenco;
}

QString ResidenzaIstat::proposta(Residenza residenza, const QString &provincia, const QString &nazione,
                                 const QStringList &elenco, const QString &attuale,
                                 const vm::authorities::ElencoProvince &province)
{
    switch (residenza) {
    case Residenza::Italiana:
        return province.ProvinciaDaSigla(provincia);
    case Residenza::Estera:
        // An empty state equals the closing empty entry of the list, so the proposal is then empty
        // rather than the current value.
        for (const QString &voce : elenco)
            if (voce.toUpper() == nazione.toUpper())
                return voce;
        return attuale;
    case Residenza::Nessuna:
        break;
    }
    return attuale;
}

bool ResidenzaIstat::accettata(const QString &testo, const QStringList &elenco)
{
    if (testo.trimmed().isEmpty())
        return true;
    // The text is compared untrimmed: an entry typed with a space before it is not accepted.
    for (const QString &voce : elenco)
        if (voce.compare(testo, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace vm::guests
