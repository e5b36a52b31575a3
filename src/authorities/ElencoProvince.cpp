/*
 * Holds the provinces as compiled-in rows of UTF-8 text and copies them into an object's own table
 * of QString, which the lookups then read. CaricaTabellaProvince has to run before the lookups
 * give anything but empty texts, since they never fill the table themselves. A province is reached
 * either by its code, through a scan from the first row, or by its row number, through a checked
 * index. The two differ on failure: an unknown code gives an empty text, a row number outside the
 * table an exception.
 */
#include "authorities/ElencoProvince.h"

#include <stdexcept>

namespace vm::authorities {

namespace {

// Plain pointers to literals let the whole table be constexpr; the QString copies are made only
// when an object is filled.
struct Riga {
    // Must not be empty in the first row, because CaricaTabellaProvince takes that row's code as
    // the sign that the table is filled.
    const char *sigla;
    // Spelled as in the "PROVINCIA" list of ElencoIstat, but the row numbers do not correspond:
    // Torino is row 1 here and position 97 there.
    const char *nome;
    // The spelling is not that of ElencoRegioni: "Emilia Romagna" here is "Emilia-Romagna " there,
    // with a hyphen and a trailing blank, so a comparison of the two has to allow for both.
    const char *regione;
};

// In their order: the provinces of one region are consecutive. The four Sardinian provinces that
// South Sardinia (SU) has since replaced stay, as the ISTAT forms name them; SU is not among them,
// so a guest of a town of SU is proposed no ISTAT residence and the operator picks it.
constexpr Riga kProvince[ElencoProvince::NumeroProvince] = {
    {"TO", "Torino", "Piemonte"},
    {"VC", "Vercelli", "Piemonte"},
    {"NO", "Novara", "Piemonte"},
    {"CN", "Cuneo", "Piemonte"},
    {"AT", "Asti", "Piemonte"},
    {"AL", "Alessandria", "Piemonte"},
    {"BI", "Biella", "Piemonte"},
    {"VB", "Verbano-Cusio-Ossola", "Piemonte"},
    {"AO", "Aosta", "Valle d'Aosta"},
    {"VA", "Varese", "Lombardia"},
    {"CO", "Como", "Lombardia"},
    {"SO", "Sondrio", "Lombardia"},
    {"MI", "Milano", "Lombardia"},
    {"BG", "Bergamo", "Lombardia"},
    {"BS", "Brescia", "Lombardia"},
    {"PV", "Pavia", "Lombardia"},
    {"CR", "Cremona", "Lombardia"},
    {"MN", "Mantova", "Lombardia"},
    {"LC", "Lecco", "Lombardia"},
    {"LO", "Lodi", "Lombardia"},
    {"MB", "Monza e della Brianza", "Lombardia"},
    {"BZ", "Bolzano", "Trentino Alto Adige"},
    {"TN", "Trento", "Trentino Alto Adige"},
    {"VR", "Verona", "Veneto"},
    {"VI", "Vicenza", "Veneto"},
    {"BL", "Belluno", "Veneto"},
    {"TV", "Treviso", "Veneto"},
    {"VE", "Venezia", "Veneto"},
    {"PD", "Padova", "Veneto"},
    {"RO", "Rovigo", "Veneto"},
    {"UD", "Udine", "Friuli Venezia Giulia"},
    {"GO", "Gorizia", "Friuli Venezia Giulia"},
    {"TS", "Trieste", "Friuli Venezia Giulia"},
    {"PN", "Pordenone", "Friuli Venezia Giulia"},
    {"IM", "Imperia", "Liguria"},
    {"SV", "Savona", "Liguria"},
    {"GE", "Genova", "Liguria"},
    {"SP", "La Spezia", "Liguria"},
    {"PC", "Piacenza", "Emilia Romagna"},
    {"PR", "Parma", "Emilia Romagna"},
    {"RE", "Reggio nell'Emilia", "Emilia Romagna"},
    {"MO", "Modena", "Emilia Romagna"},
    {"BO", "Bologna", "Emilia Romagna"},
    {"FE", "Ferrara", "Emilia Romagna"},
    {"RA", "Ravenna", "Emilia Romagna"},
    {"FC", "Forlì-Cesena", "Emilia Romagna"},
    {"RN", "Rimini", "Emilia Romagna"},
    {"MS", "Massa-Carrara", "Toscana"},
    {"LU", "Lucca", "Toscana"},
    {"PT", "Pistoia", "Toscana"},
    {"FI", "Firenze", "Toscana"},
    {"LI", "Livorno", "Toscana"},
    {"PI", "Pisa", "Toscana"},
    {"AR", "Arezzo", "Toscana"},
    {"SI", "Siena", "Toscana"},
    {"GR", "Grosseto", "Toscana"},
    {"PO", "Prato", "Toscana"},
    {"PG", "Perugia", "Umbria"},
    {"TR", "Terni", "Umbria"},
    {"PU", "Pesaro e Urbino", "Marche"},
    {"AN", "Ancona", "Marche"},
    {"MC", "Macerata", "Marche"},
    {"AP", "Ascoli Piceno", "Marche"},
    {"FM", "Fermo", "Marche"},
    {"VT", "Viterbo", "Lazio"},
    {"RI", "Rieti", "Lazio"},
    {"RM", "Roma", "Lazio"},
    {"LT", "Latina", "Lazio"},
    {"FR", "Frosinone", "Lazio"},
    {"AQ", "L'Aquila", "Abruzzo"},
    {"TE", "Teramo", "Abruzzo"},
    {"PE", "Pescara", "Abruzzo"},
    {"CH", "Chieti", "Abruzzo"},
    {"CB", "Campobasso", "Molise"},
    {"IS", "Isernia", "Molise"},
    {"CE", "Caserta", "Campania"},
    {"BN", "Benevento", "Campania"},
    {"NA", "Napoli", "Campania"},
    {"AV", "Avellino", "Campania"},
    {"SA", "Salerno", "Campania"},
    {"FG", "Foggia", "Puglia"},
    {"BA", "Bari", "Puglia"},
    {"TA", "Taranto", "Puglia"},
    {"BR", "Brindisi", "Puglia"},
    {"LE", "Lecce", "Puglia"},
    {"BT", "Barletta-Andria-Trani", "Puglia"},
    {"PZ", "Potenza", "Basilicata"},
    {"MT", "Matera", "Basilicata"},
    {"CS", "Cosenza", "Calabria"},
    {"CZ", "Catanzaro", "Calabria"},
    {"RC", "Reggio di Calabria", "Calabria"},
    {"KR", "Crotone", "Calabria"},
    {"VV", "Vibo Valentia", "Calabria"},
    {"TP", "Trapani", "Sicilia"},
    {"PA", "Palermo", "Sicilia"},
    {"ME", "Messina", "Sicilia"},
    {"AG", "Agrigento", "Sicilia"},
    {"CL", "Caltanissetta", "Sicilia"},
    {"EN", "Enna", "Sicilia"},
    {"CT", "Catania", "Sicilia"},
    {"RG", "Ragusa", "Sicilia"},
    {"SR", "Siracusa", "Sicilia"},
    {"SS", "Sassari", "Sardegna"},
    {"NU", "Nuoro", "Sardegna"},
    {"CA", "Cagliari", "Sardegna"},
    {"OR", "Oristano", "Sardegna"},
    {"OT", "Olbia-Tempio", "Sardegna"},
    {"OG", "Ogliastra", "Sardegna"},
    {"VS", "Medio Campidano", "Sardegna"},
    {"CI", "Carbonia-Iglesias", "Sardegna"},
};

} // namespace

void ElencoProvince::CaricaTabellaProvince()
{
    // The first code serves as the filled flag: it is empty in a new object and "TO" after the
    // loop, so no separate boolean is kept.
    if (!m_righe[0].sigla.isEmpty())
        return;
    for (int i = 0; i < NumeroProvince; ++i)
        m_righe[size_t(i)] = Provincia{QString::fromUtf8(kProvince[i].sigla), QString::fromUtf8(kProvince[i].nome),
                                       QString::fromUtf8(kProvince[i].regione)};
}

// The codes in the table are all different, so at most one filled row can match. "su" becomes
// "SU", matches no row and gives the empty text.
QString ElencoProvince::ProvinciaDaSigla(const QString &sigla) const
{
    const QString cercata = sigla.toUpper();
    // Before the table is filled an empty code equals the first row's empty code, and the name
    // returned is empty too, so the result is the same as for no match.
    for (const Provincia &p : m_righe)
        if (p.sigla.toUpper() == cercata)
            return p.nome;
    return QString();
}

// The reference points into this object's table, so it must not outlive the object; a caller that
// needs the row for longer copies it.
const ElencoProvince::Provincia &ElencoProvince::riga(int n) const
{
    // std::array's operator[] does not check its index, so this test is what keeps the access
    // below inside the table: row 1 is index 0, row 110 index 109.
    if (n < 1 || n > NumeroProvince)
        throw std::out_of_range("ElencoProvince: riga fuori dall'elenco");
    return m_righe[size_t(n - 1)];
}

} // namespace vm::authorities
