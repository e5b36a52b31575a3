/*
 * Pins down the lookups over the fixed ISTAT lists: by list name and position, and from a nation's
 * name to its entry in the list of countries. A lookup that finds nothing answers with empty text,
 * and the tests lean on this to walk a list to its end without asking for its length. The contents
 * and order of the provinces are compared with a full copy kept here.
 */
#include "authorities/ElencoIstat.h"

#include <gtest/gtest.h>

#include <QStringList>

using vm::authorities::ElencoIstat;

namespace {

TEST(ElencoIstat, VoceElencoIstat)
{
    struct Case {
        const char *elenco;
        int posizione;
        const char *voce;
    };
    // List names match in any case but must otherwise be exact: a leading blank or PAESI finds
    // nothing. Positions start at 1, so 0, negative numbers and the one after the last (58 for
    // PAESE, 111 for PROVINCIA) give empty text.
    const Case cases[] = {
        {"PAESE", 1, "Austria"},
        {"paese", 8, "Francia"},
        {"Paese", 20, "Rep. Ceca"},
        {"PAESE", 29, "Svizzera e Liechtenstein"},
        {"PAESE", 36, "Stati Uniti d'America"},
        {"PAESE", 37, "Altri paesi o territori nord-americani"},
        {"PAESE", 56, "Altri paesi o territori dell'Oceania"},
        {"PAESE", 57, "Non specificato/apolide"},
        {"PAESE", 58, ""},
        {"PAESE", 0, ""},
        {"PAESE", -1, ""},
        {"PROVINCIA", 1, "Agrigento"},
        {"Provincia", 37, "Forlì-Cesena"},
        {"PROVINCIA", 44, "La Spezia"},
        {"provincia", 45, "L'Aquila"},
        {"PROVINCIA", 46, "Latina"},
        {"PROVINCIA", 83, "Reggio nell'Emilia"},
        {"PROVINCIA", 110, "Viterbo"},
        {"PROVINCIA", 111, ""},
        {"PROVINCIA", 0, ""},
        {"REGIONE", 1, ""},
        {"", 1, ""},
        {" PAESE", 1, ""},
        {"PAESI", 1, ""},
    };
    // The list names are plain ASCII, but the expected entries are read as UTF-8 because of names
    // such as Forlì-Cesena.
    for (const Case &c : cases)
        EXPECT_EQ(ElencoIstat::VoceElencoIstat(QString::fromLatin1(c.elenco), c.posizione), QString::fromUtf8(c.voce))
            << c.elenco << " " << c.posizione;
}

TEST(ElencoIstat, EnumeratingAListStopsAtItsLength)
{
    struct Case {
        const char *elenco;
        int voci;
    };
    // Asks for position n + 1 until the answer is empty, so n ends as the number of entries: for
    // PAESE, 57 is filled and 58 is not. An unknown list stops at once with 0. An empty entry in
    // the middle would end the walk early and fail the count.
    for (const Case &c : {Case{"PAESE", 57}, Case{"PROVINCIA", 110}, Case{"ALTRO", 0}}) {
        int n = 0;
        while (!ElencoIstat::VoceElencoIstat(QString::fromLatin1(c.elenco), n + 1).isEmpty())
            ++n;
        EXPECT_EQ(n, c.voci) << c.elenco;
    }
}

TEST(ElencoIstat, PaeseElencoIstat)
{
    struct Case {
        const char *nazione;
        const char *paese;
    };
    // The answer is the country's entry in capitals, whatever the case of the question. Blanks at
    // either end are not trimmed, and another name for the same country, such as Repubblica Ceca,
    // is not recognised.
    const Case cases[] = {
        {"germania", "GERMANIA"},
        {"Germania", "GERMANIA"},
        {"Stati Uniti d'America", "STATI UNITI D'AMERICA"},
        {"rep. ceca", "REP. CECA"},
        {"NON SPECIFICATO/APOLIDE", "NON SPECIFICATO/APOLIDE"},
        {"italia", ""},
        {"", ""},
        {" Germania", ""},
        {"Germania ", ""},
        {"Repubblica Ceca", ""},
        {"Roma", ""}, // a province is not a country
    };
    for (const Case &c : cases)
        EXPECT_EQ(ElencoIstat::PaeseElencoIstat(QString::fromUtf8(c.nazione)), QString::fromUtf8(c.paese)) << c.nazione;
}

} // namespace

namespace {

// "PROVINCIA" is the ISTAT forms' list of the 110 provinces, letter for letter and in its order.
TEST(ElencoIstat, TheProvinceListHoldsTheIstatFormsProvincesInTheirOrder)
{
    const QStringList attese = QString::fromUtf8(
        "Agrigento;Alessandria;Ancona;Aosta;Arezzo;Ascoli Piceno;Asti;Avellino;Bari;Barletta-Andria-Trani;Belluno;Benevento;"
        "Bergamo;Biella;Bologna;Bolzano;Brescia;Brindisi;Cagliari;Caltanissetta;Campobasso;Carbonia-Iglesias;Caserta;Catania;"
        "Catanzaro;Chieti;Como;Cosenza;Cremona;Crotone;Cuneo;Enna;Fermo;Ferrara;Firenze;Foggia;Forlì-Cesena;Frosinone;Genova;"
        "Gorizia;Grosseto;Imperia;Isernia;La Spezia;L'Aquila;Latina;Lecce;Lecco;Livorno;Lodi;Lucca;Macerata;Mantova;"
        "Massa-Carrara;Matera;Medio Campidano;Messina;Milano;Modena;Monza e della Brianza;Napoli;Novara;Nuoro;Ogliastra;"
        "Olbia-Tempio;Oristano;Padova;Palermo;Parma;Pavia;Perugia;Pesaro e Urbino;Pescara;Piacenza;Pisa;Pistoia;Pordenone;"
        "Potenza;Prato;Ragusa;Ravenna;Reggio di Calabria;Reggio nell'Emilia;Rieti;Rimini;Roma;Rovigo;Salerno;Sassari;Savona;"
        "Siena;Siracusa;Sondrio;Taranto;Teramo;Terni;Torino;Trapani;Trento;Treviso;Trieste;Udine;Varese;Venezia;"
        "Verbano-Cusio-Ossola;Vercelli;Verona;Vibo Valentia;Vicenza;Viterbo")
                                  .split(u';');
    // Checks the literal above before it is used: a semicolon lost between two names would join
    // them and leave 109.
    ASSERT_EQ(attese.size(), 110);
    QStringList elenco;
    for (int i = 1; !ElencoIstat::VoceElencoIstat(QStringLiteral("PROVINCIA"), i).isEmpty(); ++i)
        elenco << ElencoIstat::VoceElencoIstat(QStringLiteral("PROVINCIA"), i);
    // Compares order as well as content, so two provinces swapped in the list fail here even
    // though the count still fits.
    EXPECT_EQ(elenco, attese);
}

} // namespace
