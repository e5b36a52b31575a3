/*
 * Checks the small questions that Lookups asks of the archive: names, colours and codes from the
 * catalogue tables, guards before a deletion, police codes and guest codes. Each test builds only
 * the tables it needs in a temporary archive, inserts a few rows and compares the answers. A plain
 * search that finds nothing answers quietly with an empty text or a default, whereas the guards
 * and the check of guest codes also tell the operator why they refuse, which is read back from the
 * recorded notices.
 */
#include "shared/Lookups.h"

#include "LookupsTestArchive.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <functional>

using vm::DateTime;
using vm::shared::Avvisi;
using vm::shared::Lookups;
using vm::shared::lookupstest::LookupsTestArchive;

namespace {

// Writes a colour as whole digits so that it can be compared as text. The default format keeps six
// significant digits and would turn 16711680 into 1.67117e+07.
QString num(double v)
{
    return QString::number(v, 'f', 0);
}

class LookupsTest : public ::testing::Test
{
protected:
    // Creates the tables empty; each text gives a column's name and then its type. It is called by
    // the tests that need it and not in a SetUp, because one test depends on the tables being
    // absent.
    void catalogue() const
    {
        archive.table(QStringLiteral("TabellaTipologieCamere"), {"NomeTipologia T250", "Colore F", "CodiceTipologia T50"});
        archive.table(QStringLiteral("TabellaTipologieSale"), {"CodiceTipologia T50", "Colore F"});
        archive.table(QStringLiteral("TabellaTipologieArticoliSpiaggia"),
                      {"Articolo T250", "Colore F", "CodiceArticolo T50", "Tipo T250"});
        archive.table(QStringLiteral("TabellaTipologieAttrezzatureSpiaggia"), {"CodiceAttrezzatura T50", "Attrezzatura T250"});
        archive.table(QStringLiteral("TabellaTipologiePacchettiSpiaggia"), {"CodicePacchetto T50", "Pacchetto T250"});
        archive.table(QStringLiteral("TabellaSettoriSpiaggia"), {"CodiceSettore T50", "Settore T250", "Colore F"});
        archive.table(QStringLiteral("TabellaStrutturaCamere"), {"NroCamera T50", "CodiceTipologia T50"});
        archive.table(QStringLiteral("TabellaStrutturaSpiaggia"), {"CodiceArticolo T50"});
        archive.table(QStringLiteral("TabellaListinoSpiaggia"), {"Tipo T250", "Codice T50"});
        archive.table(QStringLiteral("TabellaPrenotazioni"), {"NumeroPrenotazione L", "DataPrenotazione D"});
    }

    // Adds the guest table together with an index named SecondaryKey on the guest code.
    void registry() const
    {
        archive.table(QStringLiteral("TabellaAnagrafiche"), {"CodiceAnagrafica T250", "RagSociale T250"});
        archive.db.appendIndex(QStringLiteral("TabellaAnagrafiche"),
                               vm::db::IndexDef{QStringLiteral("SecondaryKey"), QStringLiteral("CodiceAnagrafica"), false, true});
    }

    // Must stay before lookups, which is built from the state, the error handler and the notices
    // held in it.
    LookupsTestArchive archive;
    Lookups lookups{*archive.stato, *archive.errori, archive.avvisi};
};

TEST_F(LookupsTest, CatalogueLookupsFindTheFirstMatchingRowOrTheirNotFoundValue)
{
    catalogue();
    // Red is in the lowest byte and blue in the highest, so blue is 16711680 and red 255.
    const int blue = 0xFF0000, red = 0x0000FF;
    archive.insert("TabellaTipologieCamere", {{"CodiceTipologia", "DOP"}, {"NomeTipologia", "Doppia"}, {"Colore", blue}});
    // Shares its colour with DOP on purpose: the search by colour must give the row inserted
    // first.
    archive.insert("TabellaTipologieCamere", {{"CodiceTipologia", "TRI"}, {"NomeTipologia", "Tripla"}, {"Colore", blue}});
    // The name is stored as null, which the name lookup must return as an empty text.
    archive.insert("TabellaTipologieCamere", {{"CodiceTipologia", "SIN"}, {"NomeTipologia", vm::db::Value()}});
    archive.insert("TabellaTipologieSale", {{"CodiceTipologia", "CONGRESSI"}, {"Colore", red}});
    archive.insert("TabellaTipologieArticoliSpiaggia",
                   {{"CodiceArticolo", "OMB"}, {"Articolo", "Ombrellone"}, {"Colore", red}, {"Tipo", "Prenotabile"}});
    archive.insert("TabellaTipologieArticoliSpiaggia",
                   {{"CodiceArticolo", "PAL"}, {"Articolo", "Palma"}, {"Colore", 5}, {"Tipo", "Non Prenotabile"}});
    // Differs from the PAL row in the case of its Tipo. Only the exact spelling "Non Prenotabile"
    // makes an article not bookable, so BAR counts as bookable.
    archive.insert("TabellaTipologieArticoliSpiaggia",
                   {{"CodiceArticolo", "BAR"}, {"Articolo", "Bar"}, {"Colore", 6}, {"Tipo", "non prenotabile"}});
    archive.insert("TabellaTipologieAttrezzatureSpiaggia", {{"CodiceAttrezzatura", "LET"}, {"Attrezzatura", "Lettino"}});
    archive.insert("TabellaTipologiePacchettiSpiaggia", {{"CodicePacchetto", "FAM"}, {"Pacchetto", "Famiglia"}});
    archive.insert("TabellaSettoriSpiaggia", {{"CodiceSettore", "A"}, {"Settore", "Prima fila"}, {"Colore", 7}});
    archive.insert("TabellaStrutturaCamere", {{"NroCamera", "101"}, {"CodiceTipologia", "DOP"}});

    // Every result is turned into text so that colours, names and yes or no answers fit in one
    // table; yes becomes 1 and no becomes 0. The codes asked for vary in case, and "dop " has a
    // blank at the end, since neither may prevent a match.
    const struct {
        const char *what;
        // Runs only in the loop below, after all rows have been inserted.
        std::function<QString()> lookup;
        QString expected;
    } cases[] = {
        {"room type colour", [&] { return num(lookups.ColoreTipologiaCamera("dop ")); }, num(blue)},
        {"missing room type: black", [&] { return num(lookups.ColoreTipologiaCamera("XXX")); }, "0"},
        {"hall colour", [&] { return num(lookups.TrovaColoreTipologiaSala("Congressi")); }, num(red)},
        {"missing hall: window background",
         [&] { return num(lookups.TrovaColoreTipologiaSala("XXX")); },
         num(-2147483643.0)},
        {"room type name", [&] { return lookups.NomeTipologiaCamera("DOP"); }, "Doppia"},
        {"empty room type name", [&] { return lookups.NomeTipologiaCamera("SIN"); }, ""},
        {"article name", [&] { return lookups.NomeArticoloSpiaggia("omb"); }, "Ombrellone"},
        {"missing article", [&] { return lookups.NomeArticoloSpiaggia("XXX"); }, ""},
        {"sector name", [&] { return lookups.NomeSettoreSpiaggia("a"); }, "Prima fila"},
        {"equipment name", [&] { return lookups.NomeAttrezzaturaSpiaggia("LET"); }, "Lettino"},
        {"package name", [&] { return lookups.NomePacchettoSpiaggia("FAM"); }, "Famiglia"},
        {"room's type", [&] { return lookups.TipologiaDellaCamera("101"); }, "DOP"},
        {"missing room's type", [&] { return lookups.TipologiaDellaCamera("999"); }, ""},
        {"room exists", [&] { return QString::number(lookups.EsisteCamera("101")); }, "1"},
        {"room missing", [&] { return QString::number(lookups.EsisteCamera("102")); }, "0"},
        {"colour shared by two room types: the first", [&] { return lookups.TipologiaCameraDaColore(blue); }, "DOP"},
        {"unknown colour", [&] { return lookups.TipologiaCameraDaColore(1); }, ""},
        {"article code by colour", [&] { return lookups.CodiceArticoloSpiaggiaDaColore(red); }, "OMB"},
        {"article name by colour", [&] { return lookups.NomeArticoloSpiaggiaDaColore(5); }, "Palma"},
        {"sector by colour", [&] { return lookups.CodiceSettoreDaColore(7); }, "A"},
        {"bookable article", [&] { return QString::number(lookups.ArticoloSpiaggiaPrenotabile("OMB")); }, "1"},
        {"not bookable", [&] { return QString::number(lookups.ArticoloSpiaggiaPrenotabile("pal")); }, "0"},
        {"kind in small letters counts as bookable", [&] { return QString::number(lookups.ArticoloSpiaggiaPrenotabile("BAR")); }, "1"},
        {"unknown article is bookable", [&] { return QString::number(lookups.ArticoloSpiaggiaPrenotabile("XXX")); }, "1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.lookup(), c.expected) << c.what;
    // None of these searches may show a box, not even those that find nothing.
    EXPECT_TRUE(archive.avvisi.shown.empty());
}

// The booking is looked up by the value that insert returned for its row, not by its number 12 or
// 13. A missing date leaves the text ending after "del: ", while an unknown row gives no text at
// all.
TEST_F(LookupsTest, BookingDescriptionNamesNumberAndDay)
{
    catalogue();
    const auto full = archive.insert("TabellaPrenotazioni", {{"NumeroPrenotazione", 12}, {"DataPrenotazione", DateTime::fromDate(2024, 5, 3)}});
    const auto noDate = archive.insert("TabellaPrenotazioni", {{"NumeroPrenotazione", 13}});
    EXPECT_EQ(lookups.DescrizionePrenotazione(std::int32_t(full)), QStringLiteral("Prenotazione N° 12 del: 03/05/2024"));
    EXPECT_EQ(lookups.DescrizionePrenotazione(std::int32_t(noDate)), QStringLiteral("Prenotazione N° 13 del: "));
    EXPECT_EQ(lookups.DescrizionePrenotazione(999), QString());
}

// A guard answers true when the item is still in use, which means that the deletion must not go
// ahead, and shows the reason. False comes without a box, so six calls leave exactly three
// messages, in the order of the calls.
TEST_F(LookupsTest, DeleteGuardsRefuseItemsInUseWithTheirMessage)
{
    catalogue();
    archive.insert("TabellaListinoSpiaggia", {{"Tipo", "Articolo"}, {"Codice", "OMB"}});
    archive.insert("TabellaStrutturaSpiaggia", {{"CodiceArticolo", "OMB"}});
    archive.insert("TabellaStrutturaCamere", {{"NroCamera", "101"}, {"CodiceTipologia", "DOP"}});

    EXPECT_TRUE(lookups.ArticoloInListinoSpiaggia("omb", "Articolo"));
    // The same code under another kind is a different item: OMB is in the price list as Articolo,
    // not as Pacchetto.
    EXPECT_FALSE(lookups.ArticoloInListinoSpiaggia("OMB", "Pacchetto"));
    EXPECT_TRUE(lookups.ArticoloInStrutturaSpiaggia("OMB"));
    EXPECT_FALSE(lookups.ArticoloInStrutturaSpiaggia("PAL"));
    EXPECT_TRUE(lookups.TipologiaInStrutturaCamere("DOP"));
    EXPECT_FALSE(lookups.TipologiaInStrutturaCamere("TRI"));
    EXPECT_EQ(archive.avvisi.texts(),
              QStringList({"Attenzione, impossibile cancellare l'articolo in quanto è presente nel listino prezzi",
                           "Attenzione, impossibile cancellare l'articolo in quanto è presente nella spiaggia",
                           "Attenzione, impossibile cancellare la camera in quanto è presente nella configurazione"}));
    for (const auto &shown : archive.avvisi.shown)
        EXPECT_EQ(shown.icon, Avvisi::Icona::Errore);
}

// If the count fails, use cannot be ruled out, so the guard answers true as if the item were in
// use. The operator sees one box, not one for the failure and another for the refusal.
TEST_F(LookupsTest, AGuardThatCannotCountRefusesTheDeletion)
{
    // No tables at all.
    EXPECT_TRUE(lookups.TipologiaInStrutturaCamere("DOP"));
    EXPECT_EQ(archive.avvisi.texts().size(), 1);
}

// TrovaCodice takes a name and the kind that selects the table to search. The name matches
// whatever its case and the blanks after it; the kind must be spelled exactly, so "comune" finds
// nothing even though Roma is there.
TEST_F(LookupsTest, PoliceCodesAreFoundByNameWithinTheirKind)
{
    // These tables have no Provincia column, and a call without a province must work on them.
    archive.table("TabellaCodiciComuni", {"Codice T250", "Comune T250"});
    archive.table("TabellaCodiciStati", {"Codice T250", "Stato T250"});
    archive.table("TabellaCodiciDocumenti", {"Codice T250", "Documento T250"});
    archive.table("TabellaCodiciTipoAlloggiato", {"Codice T250", "TipoAlloggiato T250"});
    archive.insert("TabellaCodiciComuni", {{"Codice", "405058091"}, {"Comune", "ROMA"}});
    archive.insert("TabellaCodiciStati", {{"Codice", "100000219"}, {"Stato", "GERMANIA"}});
    archive.insert("TabellaCodiciDocumenti", {{"Codice", "IDENT"}, {"Documento", "CARTA DI IDENTITA'"}});
    archive.insert("TabellaCodiciTipoAlloggiato", {{"Codice", "16"}, {"TipoAlloggiato", "Ospite Singolo"}});

    // Each row holds the name, the kind and the expected code; an empty code means not found.
    const char *cases[][3] = {
        {"Roma", "Comune", "405058091"},
        {"roma  ", "Comune", "405058091"},
        {"Milano", "Comune", ""},
        {"Germania", "Stato", "100000219"},
        {"carta di identita'", "Documento", "IDENT"},
        {"OSPITE SINGOLO", "Tipo Alloggiato", "16"},
        {"Roma", "comune", ""},
        {"Roma", "Stato", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lookups.TrovaCodice(c[0], c[1]), QString::fromUtf8(c[2])) << c[0] << " / " << c[1];
}

// The province is a preference and not a condition. It picks between two towns called CASTRO, but
// when it is empty or matches none of them, the first town of that name is taken rather than
// nothing.
TEST_F(LookupsTest, TownsOfOneNameAreToldApartByTheirProvince)
{
    archive.table("TabellaCodiciComuni", {"Codice T250", "Comune T250", "Provincia T250"});
    archive.insert("TabellaCodiciComuni", {{"Codice", "403016065"}, {"Comune", "CASTRO"}, {"Provincia", "BG"}});
    archive.insert("TabellaCodiciComuni", {{"Codice", "416075096"}, {"Comune", "CASTRO"}, {"Provincia", "LE"}});
    archive.insert("TabellaCodiciComuni", {{"Codice", "412058091"}, {"Comune", "ROMA"}, {"Provincia", "RM"}});

    // Each row holds the town, the province and the expected code. Case does not matter in the
    // province either: "le" finds the row with LE.
    const char *cases[][3] = {
        {"CASTRO", "BG", "403016065"},
        {"Castro", "le", "416075096"},
        {"CASTRO", "", "403016065"},   // no province: the first town of the name
        {"CASTRO", "XX", "403016065"}, // none of the name there: likewise
        {"ROMA", "RM", "412058091"},
        {"ROMA", "MI", "412058091"},   // a province typed wrong still finds the one Rome
        {"MILANO", "MI", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lookups.TrovaCodice(c[0], QStringLiteral("Comune"), c[1]), QString::fromUtf8(c[2])) << c[0] << " / " << c[1];
    // The province tells towns apart only.
    archive.table("TabellaCodiciStati", {"Codice T250", "Stato T250", "Provincia T250"});
    // The row carries a province that differs from the one asked for, yet the country must be
    // found by its name alone.
    archive.insert("TabellaCodiciStati", {{"Codice", "100000215"}, {"Stato", "FRANCIA"}, {"Provincia", "ES"}});
    EXPECT_EQ(lookups.TrovaCodice("Francia", "Stato", "XX"), QStringLiteral("100000215"));
}

// The new code is the largest number at the start of a code, plus one; codes that start with a
// letter do not count and an empty table gives 1. With 7, 12 and 3A the largest is 12, so 13
// follows; 120B then counts as 120 and gives 121.
TEST_F(LookupsTest, NewGuestCodesFollowTheLargestNumericCode)
{
    registry();
    EXPECT_EQ(lookups.NuovoCodiceAnagrafica(), QStringLiteral("1"));
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "A1"}});
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "B2"}});
    EXPECT_EQ(lookups.NuovoCodiceAnagrafica(), QStringLiteral("1")) << "codes that are no numbers";
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "7"}});
    // Compared as texts, "7" would come after "12" and the next code would be 8, so this row shows
    // that numbers are compared.
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "12"}});
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "3A"}});
    EXPECT_EQ(lookups.NuovoCodiceAnagrafica(), QStringLiteral("13"));
    archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "120B"}});
    EXPECT_EQ(lookups.NuovoCodiceAnagrafica(), QStringLiteral("121")) << "12 < 120: numbers, not texts";
}

// The second argument is the row of the guest being edited, which may keep its own code; 0 stands
// for a guest that has no row yet. A code held by another row answers true and names its holder in
// a box.
TEST_F(LookupsTest, AGuestCodeIsUsedWhenAnotherGuestHoldsIt)
{
    registry();
    const auto rossi = archive.insert("TabellaAnagrafiche", {{"CodiceAnagrafica", "7"}, {"RagSociale", "Rossi Mario"}});
    EXPECT_FALSE(lookups.CodiceAnagraficaUsato("7", std::int32_t(rossi))) << "the guest itself";
    EXPECT_FALSE(lookups.CodiceAnagraficaUsato("8", 0));
    EXPECT_TRUE(archive.avvisi.shown.empty());
    EXPECT_TRUE(lookups.CodiceAnagraficaUsato("7", 0));
    // The blank after the 7 does not make it another code, and a row other than that of Rossi
    // makes the code count as taken.
    EXPECT_TRUE(lookups.CodiceAnagraficaUsato("7 ", std::int32_t(rossi + 1)));
    EXPECT_EQ(archive.avvisi.texts(), QStringList({"Codice anagrafica già utilizzato da: Rossi Mario",
                                                   "Codice anagrafica già utilizzato da: Rossi Mario"}));

    // A registry that cannot be read never clears a code.
    archive.db.execute("DROP TABLE TabellaAnagrafiche");
    // Code 9 was free a moment ago, but without the table nobody can tell, so the answer is used:
    // a false no could give two guests the same code.
    EXPECT_TRUE(lookups.CodiceAnagraficaUsato("9", 0));
}

} // namespace
