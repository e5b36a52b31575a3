#pragma once

#include <QString>

namespace vm::authorities {

// The two ordered ISTAT lists of the residence of a guest: "PAESE" (57 countries and groups of
// countries, Italy not among them) and "PROVINCIA" (the 110 provinces by name). Constants.
class ElencoIstat
{
public:
    static constexpr int VociPaese = 57;
    static constexpr int VociProvincia = 110;

    // Entry `posizione` (from 1) of the list named `elenco`, the name compared after
    // upper-casing ("paese" is "PAESE"). The empty text for a position outside the list or
    // another list name: callers enumerate a list until the empty text comes back.
    static QString VoceElencoIstat(const QString &elenco, int posizione);

    // The "PAESE" entry equal to `nazione` without regard to case, upper-cased
    // ("germania" gives "GERMANIA"); the empty text for an empty name or one not in the list.
    static QString PaeseElencoIstat(const QString &nazione);
};

} // namespace vm::authorities
