/*
 * Checks the two money rounding rules, the comparison of amounts in whole cents, and the nine-slot
 * table of VAT rates. The rounding tests call free functions on literal values. The rate tests
 * share a fixture that writes settings rows into a test archive, loads them into the program state
 * and compares the whole table found there. Lookup and validation are then tried on objects built
 * straight from literal tables, so those cases do not depend on the archive.
 */
#include "documents/AliquoteIva.h"
#include "documents/Arrotondamenti.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

#include <cmath>

using vm::documents::AliquoteIva;
using vm::documents::ArrotondaAlCentesimoPari;
using vm::documents::ArrotondaValore;
using vm::documents::InCentesimi;
using vm::documents::test::DocumentsTestArchive;

namespace {

// Results are compared in the units of the decimals asked for (cents for 2).
std::int64_t unita(double valore, int decimali)
{
    // Rounding to an integer absorbs the binary error that the multiplication leaves; a plain cast
    // would cut a product just below a whole number down by one unit.
    return std::llround(valore * std::pow(10.0, decimali));
}

TEST(ArrotondaValore, AddsFiftyOneHundredthsOfTheLastUnitAndTakesTheFloor)
{
    const struct {
        double valore;
        int decimali;
        std::int64_t atteso; // in units of the last decimal kept
    } casi[] = {
        {2.675, 2, 268},     {1.005, 2, 101},    {1.23495, 2, 124}, {1.2345, 2, 123},   {0.00495, 2, 1},
        {0.0045, 2, 0},      {-1.235, 2, -123},  {-1.2352, 2, -124}, {-1.2358, 2, -124}, {-0.004, 2, 0},
        {-0.006, 2, -1},     {2.495, 0, 3},      {2.45, 0, 2},       {0, 2, 0},          {12.5, 2, 1250},
        {1234.56, 2, 123456}, {-7, 0, -7},       {0.1 + 0.2, 2, 30}, {99.994, 2, 9999},  {99.995, 2, 10000},
    };
    for (const auto &c : casi)
        EXPECT_EQ(unita(ArrotondaValore(c.valore, c.decimali), c.decimali), c.atteso) << c.valore << " to " << c.decimali;
}

TEST(ArrotondaValore, AValueThatRoundsToZeroHasNoSign)
{
    // The sign bit has to be read directly, because -0.0 == 0.0 holds and the integer comparison
    // used for the other cases drops the sign as well.
    EXPECT_FALSE(std::signbit(ArrotondaValore(-0.004, 2)));
}

TEST(ArrotondaAlCentesimoPari, HalfCentsGoToTheEvenCent)
{
    const struct {
        double valore;
        std::int64_t centesimi;
    } casi[] = {
        {0.125, 12},       {0.375, 38},      {406.666666, 40667}, {333.333333, 33333}, {500, 50000},
        {-406.666666, -40667}, {-0.125, -12}, {-0.375, -38},      {33.3336, 3333},     {0.004999, 0},
        {2.5, 250},        {0, 0},
    };
    for (const auto &c : casi)
        EXPECT_EQ(InCentesimi(ArrotondaAlCentesimoPari(c.valore)), c.centesimi) << c.valore;
}

TEST(InCentesimi, SumsThatBinaryFractionsMissAreEqualInCents)
{
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(InCentesimi(0.1 + 0.2), InCentesimi(0.3));
    // A floor would turn this into -40667, because the value lies a hair below -406.66; the
    // conversion has to take the nearest cent.
    EXPECT_EQ(InCentesimi(-406.66000000000003), -40666);
}

class AliquoteIvaTest : public ::testing::Test
{
protected:
    // Adds one more settings row at each call. The first value goes to ValIva1, not ValIva0, and a
    // list shorter than eight leaves the remaining columns unset.
    void configura(vm::db::Params valori)
    {
        vm::db::Recordset rs = archivio.db.openTable(QStringLiteral("Configurazioni"));
        rs.addNew();
        for (int slot = 0; slot < int(valori.size()); ++slot)
            rs.setValue(QStringLiteral("ValIva%1").arg(slot + 1), valori[slot]);
        rs.update();
    }
    // Loads into the shared program state and hands back a copy of the table, so a test can preset
    // the state first and see what the load changed.
    AliquoteIva::Tabella carica()
    {
        AliquoteIva::CaricaAliquoteIva(archivio.stato);
        return archivio.stato.fattura.AliquoteIva;
    }

    // GoogleTest builds a new fixture object for each test, so rows and state set by one test do
    // not reach the next.
    DocumentsTestArchive archivio;
};

TEST_F(AliquoteIvaTest, WithoutASettingsRowTheTableKeepsWhatItHeld)
{
    EXPECT_EQ(carica(), AliquoteIva::Tabella{}) << "nine zeros at start-up";
    // Different from both the zeros and the defaults, so the next load would show if a missing row
    // reset the table to either of them.
    archivio.stato.fattura.AliquoteIva = {0, 22, 10, 4, 5, 0, 0, 0, 0};
    EXPECT_EQ(carica(), (AliquoteIva::Tabella{0, 22, 10, 4, 5, 0, 0, 0, 0}));

    const AliquoteIva zeri(AliquoteIva::Tabella{});
    // Slot 0 is also the answer for a rate that is not found, so a result of 0 does not prove that
    // the rate is in the table.
    EXPECT_EQ(zeri.IndiceAliquotaIva(22), 0) << "every rate falls into slot 0";
    EXPECT_TRUE(zeri.IsAliquotaIvaValida(QStringLiteral("0")));
    EXPECT_TRUE(zeri.IsAliquotaIvaValida(QStringLiteral("0,0"))) << "its number is 0";
    EXPECT_FALSE(zeri.IsAliquotaIvaValida(QStringLiteral("22")));
}

TEST_F(AliquoteIvaTest, NullAndZeroFieldsTakeTheSlotsDefaults)
{
    configura({vm::db::Value(), vm::db::Value(), vm::db::Value(), vm::db::Value(), vm::db::Value(), vm::db::Value(),
               vm::db::Value(), vm::db::Value()});
    EXPECT_EQ(carica(), AliquoteIva::Predefinite);
    EXPECT_EQ(AliquoteIva::Predefinite, (AliquoteIva::Tabella{0, 20, 10, 4, 21, 23, 0, 0, 0}));

    // Mixes the cases in one row: 0 in ValIva1 gives the default 20, NULL in ValIva2 gives 10, and
    // the values 22 and 5.5 replace the zero defaults of slots 6 and 8. The 7 in ValIva0 must
    // leave slot 0 at 0.
    archivio.db.execute(QStringLiteral("UPDATE Configurazioni SET ValIva0 = 7, ValIva1 = 0, ValIva2 = NULL, ValIva6 = 22, "
                                       "ValIva8 = 5.5"));
    EXPECT_EQ(carica(), (AliquoteIva::Tabella{0, 20, 10, 4, 21, 23, 22, 0, 5.5})) << "ValIva0 is never read";
}

TEST_F(AliquoteIvaTest, OnlyTheFirstSettingsRowCounts)
{
    // Two values are enough to tell the rows apart: slots 1 and 2 show 22 and 10 from the first
    // row, and the later slots fall back to their defaults.
    configura({22.0, 10.0});
    configura({19.0, 7.0});
    EXPECT_EQ(carica(), (AliquoteIva::Tabella{0, 22, 10, 4, 21, 23, 0, 0, 0}));
}

TEST_F(AliquoteIvaTest, AMissingArchiveIsThrownToTheCallerAndLeavesTheTable)
{
    archivio.stato.fattura.AliquoteIva = AliquoteIva::Predefinite;
    // Points the state at another file name in the test folder, so the load fails when it tries to
    // read the settings.
    archivio.stato.programma.PercorsoArchivio = archivio.dir.filePath(QStringLiteral("Altro.mdb"));
    EXPECT_THROW(AliquoteIva::CaricaAliquoteIva(archivio.stato), vm::db::DbError);
    // The overload that takes the error handler must return normally where the other one throws.
    // The table is compared after both calls, so neither may clear it before failing.
    AliquoteIva::CaricaAliquoteIva(archivio.stato, archivio.errori); // the main window goes on
    EXPECT_EQ(archivio.stato.fattura.AliquoteIva, AliquoteIva::Predefinite);
}

// The comparison has no tolerance: 20.0000001 misses slot 1 and falls to 0, as do 22, which the
// defaults lack, and -20.
TEST_F(AliquoteIvaTest, ARateFindsTheLowestSlotThatHoldsItExactly)
{
    const AliquoteIva predefinite(AliquoteIva::Predefinite);
    const struct {
        double aliquota;
        int slot;
    } casi[] = {{0, 0}, {20, 1}, {10, 2}, {4, 3}, {21, 4}, {23, 5}, {22, 0}, {20.0000001, 0}, {-20, 0}};
    for (const auto &c : casi)
        EXPECT_EQ(predefinite.IndiceAliquotaIva(c.aliquota), c.slot) << c.aliquota;

    // 22 sits in slots 1 and 3, and 10 in slots 2 and 8; the lower slot must win, because amounts
    // are collected by slot.
    const AliquoteIva doppie(AliquoteIva::Tabella{0, 22, 10, 22, 5, 4, 0, 0, 10});
    EXPECT_EQ(doppie.IndiceAliquotaIva(22), 1);
    EXPECT_EQ(doppie.IndiceAliquotaIva(10), 2);
    EXPECT_EQ(doppie.IndiceAliquotaIva(0), 0) << "slots 6 and 7 hold 0 too";
}

TEST_F(AliquoteIvaTest, ATypedRateIsValidWhenItIsZeroOrTheRateOfASlot)
{
    // These defaults hold 0 in slots 6 to 8, so a text wrongly read as 0 would be accepted here.
    // The very long digit string checks that a number too large for a double is refused.
    const AliquoteIva predefinite(AliquoteIva::Predefinite);
    const struct {
        const char *testo;
        bool valida;
    } casi[] = {
        {"", false},    {"0", true},      {"20", true},   {"20,0", true},  {"20.0", false}, // "." is no decimal point
        {"22", false},  {"4", true},      {"1E+1", false}, {"2E1", false}, // an exponent is no rate typed
        // A code that does not read as a number is no rate, though slots 6 to 8 hold 0.
        {"abc", false}, {"ab", false},    {"21 %", false}, {"-", false},   {",", false},
        {"-20", false}, {"99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                         "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                         "99999999999999999999999999999999999999999999999999999999999999999999999999",
                         false},
    };
    for (const auto &c : casi)
        EXPECT_EQ(predefinite.IsAliquotaIvaValida(QString::fromLatin1(c.testo)), c.valida) << c.testo;

    // A pasted point is no thousands mark in a rate: "2.2" is no 22, "1.0" no 10.
    const AliquoteIva conVentidue(AliquoteIva::Tabella{0, 22, 10, 4, 5, 21, 20, 19, 7});
    for (const char *incollato : {"2.2", "1.0", "2.2.", "22."})
        EXPECT_FALSE(conVentidue.IsAliquotaIvaValida(QString::fromLatin1(incollato))) << incollato;
    EXPECT_TRUE(conVentidue.IsAliquotaIvaValida(QStringLiteral("22")));

    const AliquoteIva piene(AliquoteIva::Tabella{0, 22, 10, 4, 5, 21, 20, 19, 7});
    EXPECT_FALSE(piene.IsAliquotaIvaValida(QStringLiteral("abc"))) << "no slot 1 to 8 holds 0";
    EXPECT_TRUE(piene.IsAliquotaIvaValida(QStringLiteral("0")));
    // 7 is held by slot 8 alone, which shows that the search reaches the last slot.
    EXPECT_TRUE(piene.IsAliquotaIvaValida(QStringLiteral("7")));
}

} // namespace
