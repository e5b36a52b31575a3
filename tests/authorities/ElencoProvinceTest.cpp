/*
 * Checks the table of provinces, which starts out empty and has to be filled with
 * CaricaTabellaProvince before its lookups find anything. Once filled, it answers by two-letter
 * code or by row number, from 1 to NumeroProvince. The last test ties it to the ISTAT list of
 * provinces, which holds the same names in another order, so a row number of one must not be used
 * as a position in the other.
 */
#include "authorities/ElencoIstat.h"
#include "authorities/ElencoProvince.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <stdexcept>

using vm::authorities::ElencoIstat;
using vm::authorities::ElencoProvince;

namespace {

TEST(ElencoProvince, IsEmptyUntilFilled)
{
    const ElencoProvince elenco;
    for (const char *sigla : {"RM", "TO", "CI", ""})
        EXPECT_EQ(elenco.ProvinciaDaSigla(QString::fromLatin1(sigla)), QString()) << sigla;
    // The rows exist before the filling and are merely blank: a valid row number gives empty
    // fields and does not throw.
    EXPECT_EQ(elenco.riga(1).sigla, QString());
    EXPECT_EQ(elenco.riga(110).regione, QString());
}

TEST(ElencoProvince, ProvinciaDaSigla)
{
    ElencoProvince elenco;
    elenco.CaricaTabellaProvince();
    struct Case {
        const char *sigla;
        const char *nome;
    };
    // Codes match in any case, but blanks around them are not trimmed and a full name is not taken
    // for a code. An unknown code gives empty text, just as an empty one does.
    const Case cases[] = {
        {"RM", "Roma"},
        {"rm", "Roma"},
        {"Rm", "Roma"},
        {"fc", "Forlì-Cesena"},
        {"AQ", "L'Aquila"},
        {"re", "Reggio nell'Emilia"},
        {"VB", "Verbano-Cusio-Ossola"},
        {"BT", "Barletta-Andria-Trani"},
        {"CI", "Carbonia-Iglesias"},
        {"", ""},
        {"XX", ""},
        {"OT", "Olbia-Tempio"},
        {"og", "Ogliastra"},
        {"VS", "Medio Campidano"},
        {"SU", ""}, // not among the 110: a guest of South Sardinia is proposed no ISTAT residence
        {" RM", ""},
        {"RM ", ""},
        {"ROMA", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(elenco.ProvinciaDaSigla(QString::fromUtf8(c.sigla)), QString::fromUtf8(c.nome)) << c.sigla;
}

// Rows are grouped by region and not by name. Checking where a region begins and ends catches a
// row inserted, dropped or moved across a border, since the numbers after it shift: Lazio must
// still end at 69 and Abruzzo start at 70.
TEST(ElencoProvince, RowsInTheirOrderWithTheirRegions)
{
    ElencoProvince elenco;
    elenco.CaricaTabellaProvince();
    struct Case {
        int riga;
        const char *sigla;
        const char *nome;
        const char *regione;
    };
    // The first and last province of each region.
    const Case cases[] = {
        {1, "TO", "Torino", "Piemonte"},           {8, "VB", "Verbano-Cusio-Ossola", "Piemonte"},
        {9, "AO", "Aosta", "Valle d'Aosta"},       {10, "VA", "Varese", "Lombardia"},
        {21, "MB", "Monza e della Brianza", "Lombardia"}, {22, "BZ", "Bolzano", "Trentino Alto Adige"},
        {23, "TN", "Trento", "Trentino Alto Adige"}, {24, "VR", "Verona", "Veneto"},
        {30, "RO", "Rovigo", "Veneto"},            {31, "UD", "Udine", "Friuli Venezia Giulia"},
        {34, "PN", "Pordenone", "Friuli Venezia Giulia"}, {35, "IM", "Imperia", "Liguria"},
        {38, "SP", "La Spezia", "Liguria"},        {39, "PC", "Piacenza", "Emilia Romagna"},
        {46, "FC", "Forlì-Cesena", "Emilia Romagna"}, {47, "RN", "Rimini", "Emilia Romagna"},
        {48, "MS", "Massa-Carrara", "Toscana"},    {57, "PO", "Prato", "Toscana"},
        {58, "PG", "Perugia", "Umbria"},           {59, "TR", "Terni", "Umbria"},
        {60, "PU", "Pesaro e Urbino", "Marche"},   {64, "FM", "Fermo", "Marche"},
        {65, "VT", "Viterbo", "Lazio"},            {67, "RM", "Roma", "Lazio"},
        {69, "FR", "Frosinone", "Lazio"},          {70, "AQ", "L'Aquila", "Abruzzo"},
        {73, "CH", "Chieti", "Abruzzo"},           {74, "CB", "Campobasso", "Molise"},
        {75, "IS", "Isernia", "Molise"},           {76, "CE", "Caserta", "Campania"},
        {80, "SA", "Salerno", "Campania"},         {81, "FG", "Foggia", "Puglia"},
        {86, "BT", "Barletta-Andria-Trani", "Puglia"}, {87, "PZ", "Potenza", "Basilicata"},
        {88, "MT", "Matera", "Basilicata"},        {89, "CS", "Cosenza", "Calabria"},
        {91, "RC", "Reggio di Calabria", "Calabria"}, {93, "VV", "Vibo Valentia", "Calabria"},
        {94, "TP", "Trapani", "Sicilia"},          {102, "SR", "Siracusa", "Sicilia"},
        {103, "SS", "Sassari", "Sardegna"},        {110, "CI", "Carbonia-Iglesias", "Sardegna"},
    };
    for (const Case &c : cases) {
        const ElencoProvince::Provincia &p = elenco.riga(c.riga);
        EXPECT_EQ(p.sigla, QString::fromUtf8(c.sigla)) << c.riga;
        EXPECT_EQ(p.nome, QString::fromUtf8(c.nome)) << c.riga;
        EXPECT_EQ(p.regione, QString::fromUtf8(c.regione)) << c.riga;
    }
    QSet<QString> sigle;
    // Goes over the rows the table above leaves out too. Two capital letters are required of the
    // stored code, whatever case a caller may ask with.
    for (int i = 1; i <= ElencoProvince::NumeroProvince; ++i) {
        const QString sigla = elenco.riga(i).sigla;
        EXPECT_TRUE(sigla.size() == 2 && sigla == sigla.toUpper()) << i;
        sigle.insert(sigla);
    }
    // The set drops duplicates, so a code used by two rows would leave it one short of the number
    // of rows.
    EXPECT_EQ(sigle.size(), ElencoProvince::NumeroProvince);
    // Unlike an unknown code, a row number outside the table is an error and throws. Row 0 is
    // outside because counting starts at 1.
    EXPECT_THROW(elenco.riga(0), std::out_of_range);
    EXPECT_THROW(elenco.riga(111), std::out_of_range);
}

TEST(ElencoProvince, ASecondFillingChangesNothing)
{
    ElencoProvince elenco;
    elenco.CaricaTabellaProvince();
    // Taken as a copy, not a reference, so that the second filling cannot change the value it is
    // compared with.
    const ElencoProvince::Provincia before = elenco.riga(67);
    elenco.CaricaTabellaProvince();
    EXPECT_EQ(elenco.riga(67).nome, before.nome);
    EXPECT_EQ(elenco.ProvinciaDaSigla(QStringLiteral("rm")), QStringLiteral("Roma"));
}

// Keeps the two lists in step: a province renamed, added or removed in just one of them fails
// here. This matters because a name found by code is only of use as an ISTAT residence if the
// other list spells it identically.
TEST(ElencoProvince, TheIstatProvinceListNamesTheSameProvinces)
{
    ElencoProvince elenco;
    elenco.CaricaTabellaProvince();
    QStringList table, istat;
    for (int i = 1; i <= ElencoProvince::NumeroProvince; ++i) {
        table.append(elenco.riga(i).nome);
        istat.append(ElencoIstat::VoceElencoIstat(QStringLiteral("PROVINCIA"), i));
    }
    // Must come before the sorting, which destroys the original orders. Row 1 is Torino in the
    // table, while position 1 of the ISTAT list is Agrigento.
    EXPECT_NE(table, istat);
    table.sort();
    istat.sort();
    EXPECT_EQ(table, istat);
}

} // namespace
