#include "authorities/ElencoIstat.h"

#include <gtest/gtest.h>

using vm::authorities::ElencoIstat;

namespace {

TEST(ElencoIstat, VoceElencoIstat)
{
    struct Case {
        const char *elenco;
        int posizione;
        const char *voce;
    };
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
        {"Provincia", 36, "Forlì-Cesena"},
        {"PROVINCIA", 43, "La Spezia"},
        {"provincia", 44, "L'Aquila"},
        {"PROVINCIA", 45, "Latina"},
        {"PROVINCIA", 79, "Reggio nell'Emilia"},
        {"PROVINCIA", 90, "Sud Sardegna"},
        {"PROVINCIA", 107, "Viterbo"},
        {"PROVINCIA", 108, ""},
        {"PROVINCIA", 0, ""},
        {"REGIONE", 1, ""},
        {"", 1, ""},
        {" PAESE", 1, ""},
        {"PAESI", 1, ""},
    };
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
    for (const Case &c : {Case{"PAESE", 57}, Case{"PROVINCIA", 107}, Case{"ALTRO", 0}}) {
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
