/*
 * Serves two fixed lists of residences, countries and provinces, by list name and 1-based
 * position, and turns a country name into its entry in the list. Both lists are constant arrays of
 * UTF-8 text, converted to QString at each request, so nothing has to be loaded first and no state
 * is kept. The country search has no access of its own to the array: it walks the positions
 * through the general lookup until the empty text marks the end.
 */
#include "authorities/ElencoIstat.h"

namespace vm::authorities {

namespace {

// The order is the numbering: an entry's index plus one is its position, so inserting or moving a
// name renumbers those after it. With fewer names than VociPaese the last pointers would be null
// and read as empty texts, ending an enumeration early.
constexpr const char *kPaese[ElencoIstat::VociPaese] = {
    "Austria",
    "Belgio",
    "Bulgaria",
    "Cipro",
    "Danimarca",
    "Estonia",
    "Finlandia",
    "Francia",
    "Germania",
    "Grecia",
    "Irlanda",
    "Lettonia",
    "Lituania",
    "Lussemburgo",
    "Malta",
    "Paesi Bassi",
    "Polonia",
    "Portogallo",
    "Regno Unito",
    "Rep. Ceca",
    "Romania",
    "Slovacchia",
    "Slovenia",
    "Spagna",
    "Svezia",
    "Ungheria",
    "Islanda",
    "Norvegia",
    "Svizzera e Liechtenstein",
    "Croazia",
    "Russia",
    "Turchia",
    "Ucraina",
    "Altri paesi europei",
    "Canada",
    "Stati Uniti d'America",
    "Altri paesi o territori nord-americani",
    "Argentina",
    "Brasile",
    "Messico",
    "Venezuela",
    "Altri paesi centro e sud-americani",
    "Cina",
    "Corea del Sud",
    "Giappone",
    "India",
    "Israele",
    "Altri paesi Asia occidentale",
    "Altri paesi asiatici",
    "Sud Africa",
    "Egitto",
    "Altri paesi Africa mediterranea",
    "Altri paesi africani",
    "Australia",
    "Nuova Zelanda",
    "Altri paesi o territori dell'Oceania",
    "Non specificato/apolide",
};

// The province names in alphabetical order, but for "La Spezia" before "L'Aquila" as the ISTAT
// form lists them.
constexpr const char *kProvincia[ElencoIstat::VociProvincia] = {
    "Agrigento",
    "Alessandria",
    "Ancona",
    "Aosta",
    "Arezzo",
    "Ascoli Piceno",
    "Asti",
    "Avellino",
    "Bari",
    "Barletta-Andria-Trani",
    "Belluno",
    "Benevento",
    "Bergamo",
    "Biella",
    "Bologna",
    "Bolzano",
    "Brescia",
    "Brindisi",
    "Cagliari",
    "Caltanissetta",
    "Campobasso",
    "Carbonia-Iglesias",
    "Caserta",
    "Catania",
    "Catanzaro",
    "Chieti",
    "Como",
    "Cosenza",
    "Cremona",
    "Crotone",
    "Cuneo",
    "Enna",
    "Fermo",
    "Ferrara",
    "Firenze",
    "Foggia",
    "Forlì-Cesena",
    "Frosinone",
    "Genova",
    "Gorizia",
    "Grosseto",
    "Imperia",
    "Isernia",
    "La Spezia",
    "L'Aquila",
    "Latina",
    "Lecce",
    "Lecco",
    "Livorno",
    "Lodi",
    "Lucca",
    "Macerata",
    "Mantova",
    "Massa-Carrara",
    "Matera",
    "Medio Campidano",
    "Messina",
    "Milano",
    "Modena",
    "Monza e della Brianza",
    "Napoli",
    "Novara",
    "Nuoro",
    "Ogliastra",
    "Olbia-Tempio",
    "Oristano",
    "Padova",
    "Palermo",
    "Parma",
    "Pavia",
    "Perugia",
    "Pesaro e Urbino",
    "Pescara",
    "Piacenza",
    "Pisa",
    "Pistoia",
    "Pordenone",
    "Potenza",
    "Prato",
    "Ragusa",
    "Ravenna",
    "Reggio di Calabria",
    "Reggio nell'Emilia",
    "Rieti",
    "Rimini",
    "Roma",
    "Rovigo",
    "Salerno",
    "Sassari",
    "Savona",
    "Siena",
    "Siracusa",
    "Sondrio",
    "Taranto",
    "Teramo",
    "Terni",
    "Torino",
    "Trapani",
    "Trento",
    "Treviso",
    "Trieste",
    "Udine",
    "Varese",
    "Venezia",
    "Verbano-Cusio-Ossola",
    "Vercelli",
    "Verona",
    "Vibo Valentia",
    "Vicenza",
    "Viterbo",
};

} // namespace

QString ElencoIstat::VoceElencoIstat(const QString &elenco, int posizione)
{
    const QString nome = elenco.toUpper();
    // The range is tested before the subtraction, so the index stays within 0 to 56: position 9
    // reads index 8, "Germania", and position 57 the last entry.
    if (nome == QLatin1String("PAESE") && posizione >= 1 && posizione <= VociPaese)
        return QString::fromUtf8(kPaese[posizione - 1]);
    if (nome == QLatin1String("PROVINCIA") && posizione >= 1 && posizione <= VociProvincia)
        return QString::fromUtf8(kProvincia[posizione - 1]);
    return QString();
}

// The match is on the whole name, so "rep. ceca" gives "REP. CECA" but "Repubblica Ceca" gives the
// empty text. The result is upper-cased, unlike the mixed-case text of VoceElencoIstat.
QString ElencoIstat::PaeseElencoIstat(const QString &nazione)
{
    if (nazione.isEmpty())
        return QString();
    const QString cercato = nazione.toUpper();
    // No upper bound is needed: "Italia" passes all 57 entries and stops at position 58, where the
    // lookup returns the empty text. An empty entry inside the list would hide those after it.
    for (int i = 1;; ++i) {
        const QString voce = VoceElencoIstat(QStringLiteral("PAESE"), i);
        if (voce.isEmpty())
            return QString();
        if (voce.toUpper() == cercato)
            return voce.toUpper();
    }
}

} // namespace vm::authorities
