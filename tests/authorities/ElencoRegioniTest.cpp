/*
 * Checks the names of the regions, which exist in two orders: nomi() is alphabetical, while nome()
 * goes by a number from 1 to 20. It also checks how a region is read out of a town's nine-digit
 * police code.
 */
#include "authorities/ElencoRegioni.h"

#include <gtest/gtest.h>

using vm::authorities::ElencoRegioni;

namespace {

TEST(ElencoRegioni, NamesTheRegionsAsTheStatisticsWindowListsThem)
{
    // The trailing blanks, two of them after Veneto, are part of the names, so a comparison with
    // trimmed text fails.
    const QStringList atteso{"Abruzzo ",  "Basilicata ", "Calabria ", "Campania ", "Emilia-Romagna ", "Friuli-Venezia Giulia ",
                             "Lazio ",    "Liguria ",    "Lombardia ", "Marche ",  "Molise ",         "Piemonte ",
                             "Puglia ",   "Sardegna ",   "Sicilia ",  "Toscana ",  "Trentino-Alto Adige ", "Umbria ",
                             "Valle d'Aosta ", "Veneto  "};
    EXPECT_EQ(ElencoRegioni::nomi(), atteso);
    // Number 1 is Piemonte although nomi() begins with Abruzzo, so a number is not an index into
    // that list.
    EXPECT_EQ(ElencoRegioni::nome(1), u"Piemonte ");
    EXPECT_EQ(ElencoRegioni::nome(20), u"Sardegna ");
    EXPECT_EQ(ElencoRegioni::nome(0), u"");
    EXPECT_EQ(ElencoRegioni::nome(21), u"");
}

TEST(ElencoRegioni, ReadsTheRegionFromATownsPoliceCode)
{
    // The second and third digits select the region: 4-12-058091 is Lazio, 4-05-028001 is Veneto.
    // Refused below are a wrong length, a first digit other than 4, a non-digit, and the region
    // numbers 21 and 00.
    EXPECT_EQ(ElencoRegioni::regioneDelComune(QStringLiteral("412058091")), u"Lazio ");
    EXPECT_EQ(ElencoRegioni::regioneDelComune(QStringLiteral("405028001")), u"Veneto  ");
    for (const char *codice : {"", "41205809", "312058091", "4x2058091", "421058091", "400058091"})
        EXPECT_EQ(ElencoRegioni::regioneDelComune(QString::fromLatin1(codice)), u"") << codice;
}

} // namespace
