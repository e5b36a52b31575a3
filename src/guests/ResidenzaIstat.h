#pragma once

#include <QString>
#include <QStringList>

namespace vm::authorities {
class ElencoProvince;
}

namespace vm::guests {

// The ISTAT class of a guest's residence: an Italian province by name for a resident of Italy, an
// ISTAT country or area for a resident abroad. The list of each kind, the proposal from the
// province code or the state of residence, and the check of a typed value.
class ResidenzaIstat
{
public:
    enum class Residenza { Nessuna, Italiana, Estera };

    // The entries of the ISTAT list "PROVINCIA" or "PAESE", ended by one empty entry.
    static QStringList voci(Residenza residenza);

    // The proposal: the province's name for a resident of Italy (empty for a code that is not a
    // province's); for a resident abroad the first entry of `elenco` equal to the state without
    // regard to case, else `attuale` unchanged. With no residence chosen, `attuale`.
    static QString proposta(Residenza residenza, const QString &provincia, const QString &nazione,
                            const QStringList &elenco, const QString &attuale,
                            const vm::authorities::ElencoProvince &province);

    // Whether a value typed in the box stays when it is left: an entry of the list in any letter
    // case, or blanks. Any other text is emptied.
    static bool accettata(const QString &testo, const QStringList &elenco);
};

} // namespace vm::guests
