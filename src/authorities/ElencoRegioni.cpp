/*
 * Gives region names by ISTAT code, by a town's police code or as a sorted list, all from one
 * constant array.
 */
#include "authorities/ElencoRegioni.h"

#include <algorithm>
#include <array>

namespace vm::authorities {

namespace {

// Index plus one is the ISTAT code, so the order must not change.
constexpr std::array<const char *, ElencoRegioni::NumeroRegioni> kRegioni = {
    "Piemonte ",         "Valle d'Aosta ", "Lombardia ", "Trentino-Alto Adige ", "Veneto  ",
    "Friuli-Venezia Giulia ", "Liguria ",   "Emilia-Romagna ", "Toscana ",          "Umbria ",
    "Marche ",           "Lazio ",         "Abruzzo ",  "Molise ",               "Campania ",
    "Puglia ",           "Basilicata ",    "Calabria ", "Sicilia ",              "Sardegna ",
};

} // namespace

QString ElencoRegioni::nome(int codiceIstat)
{
    if (codiceIstat < 1 || codiceIstat > NumeroRegioni)
        return QString();
    return QString::fromUtf8(kRegioni[std::size_t(codiceIstat - 1)]);
}

QString ElencoRegioni::regioneDelComune(const QString &codiceComune)
{
    if (codiceComune.size() != 9 || !codiceComune.startsWith(u'4'))
        return QString();
    bool ok = false;
    // "412058091" yields 12, "Lazio "; "00" parses as well, and nome turns it into the empty text.
    const int codice = codiceComune.mid(1, 2).toInt(&ok);
    return ok ? nome(codice) : QString();
}

QStringList ElencoRegioni::nomi()
{
    QStringList out;
    for (const char *n : kRegioni)
        out << QString::fromUtf8(n);
    // Sorts only the copy; a position in this list is therefore no ISTAT code.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace vm::authorities
