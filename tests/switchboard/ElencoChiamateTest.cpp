/*
 * Checks the list of switchboard calls and the settings form's values against a test archive.
 * Calls are inserted straight into the archive, then read through ElencoChiamate with a filter of
 * two date texts, a room and a state. The same reading can fill a RigheCaricate, which is what the
 * deletion takes to know the calls it was asked to remove. The last test follows one settings row
 * from its loading through its display texts to its saving.
 */
#include "switchboard/SwitchboardTestArchive.h"

#include "switchboard/ElencoChiamate.h"
#include "switchboard/ImpostazioniCentralino.h"

#include "shared/GestoreErrori.h"

#include <gtest/gtest.h>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;

namespace {

class ElencoChiamateTest : public ::testing::Test
{
protected:
    // "room day start state" of each row listed.
    QStringList elenco(const ElencoChiamate::Filtro &filtro) const
    {
        // Columns 1, 5, 6 and 12 are taken by position, so a change in the column order of Righe()
        // shows up here. A call with no state leaves a blank at the end of its text.
        QStringList out;
        for (const QStringList &r : ElencoChiamate(archivio.stato, errori).Righe(filtro))
            out << QStringList{r[1], r[5], r[6], r[12]}.join(u' ');
        return out;
    }

    test::ArchivioCentralino archivio;
    vm::bookings::test::AvvisiRegistrati avvisi;
    // Takes references to the state and the notices, so it is declared after both; mutable for the
    // sake of the const elenco().
    mutable vm::shared::GestoreErrori errori{archivio.stato, avvisi};
};

TEST_F(ElencoChiamateTest, TheFiltersSelectByPeriodExactRoomAndState)
{
    archivio.chiamata(QStringLiteral("10"), giorno(15, 12, 2026), DateTime::fromTime(9, 5), 1, QStringLiteral("Addebitato"));
    archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(8, 0), 1, QStringLiteral("Non Addebitato"));
    // No state is given, so this call stands for one not yet tried: neither charged nor refused.
    archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(22, 30), 0.3);
    archivio.chiamata(QStringLiteral("10"), giorno(17, 12, 2026), DateTime::fromTime(11, 0), 1, QStringLiteral("Addebitato"));

    using S = ElencoChiamate::Stato;
    // An empty filter lists everything, latest first by day and then by time: on the 16th the call
    // of 22:30 comes before that of 08:00.
    EXPECT_EQ(elenco({}), (QStringList{"10 17/12/2026 11:00:00 Addebitato", "10 16/12/2026 22:30:00 ",
                                       "101 16/12/2026 08:00:00 Non Addebitato", "10 15/12/2026 09:05:00 Addebitato"}));
    EXPECT_EQ(elenco({QString(), QString(), QStringLiteral("10"), S::Tutti}).size(), 3) << "room 10 only, not 101";
    EXPECT_EQ(elenco({QString(), QString(), QString(), S::SoloAddebitati}),
              (QStringList{"10 17/12/2026 11:00:00 Addebitato", "10 15/12/2026 09:05:00 Addebitato"}));
    EXPECT_EQ(elenco({QString(), QString(), QString(), S::SoloNonAddebitati}), QStringList{"101 16/12/2026 08:00:00 Non Addebitato"})
        << "a call not yet tried is listed under Tutti alone";
    // Both ends of the period are included: the two calls of the 16th are found with the 16th as
    // first and last day.
    EXPECT_EQ(elenco({QStringLiteral("16/12/2026"), QStringLiteral("16/12/2026"), QString(), S::Tutti}).size(), 2);
    EXPECT_EQ(elenco({QStringLiteral("16/12/2026"), QStringLiteral("dopodomani"), QString(), S::Tutti}).size(), 3)
        << "a box that holds no date is left out";
    // A year of two digits is accepted: 15/12/26 as last day leaves the one call of 15/12/2026.
    EXPECT_EQ(elenco({QString(), QStringLiteral("15/12/26"), QString(), S::Tutti}).size(), 1);

    const QList<QStringList> righe = ElencoChiamate(archivio.stato, errori).Righe({});
    // value(1) gives an empty row when the list is too short, so the test stops here instead of
    // indexing outside it below.
    ASSERT_EQ(righe.value(1).size(), ElencoChiamate::Colonne);
    // The call of 22:30 was stored at 0.3 and is shown with a decimal comma and two decimals.
    EXPECT_EQ(righe[1][9], QStringLiteral("0,30"));
    EXPECT_EQ(righe[1][7], QStringLiteral("00:02:00"));
    EXPECT_EQ(righe[1][14], QStringLiteral("0"));
}

// The deletion works on the rows that were listed, not on the filter: a and c fall on the 15th and
// go, b on the 16th was not listed and stays.
TEST_F(ElencoChiamateTest, TheListedCallsAreDeletedAllTogether)
{
    const std::int32_t a = archivio.chiamata(QStringLiteral("10"), giorno(15, 12, 2026), DateTime::fromTime(9, 5));
    const std::int32_t b = archivio.chiamata(QStringLiteral("11"), giorno(16, 12, 2026), DateTime::fromTime(9, 6));
    const std::int32_t c = archivio.chiamata(QStringLiteral("12"), giorno(15, 12, 2026), DateTime::fromTime(9, 7));
    ElencoChiamate elencoChiamate(archivio.stato, errori);
    vm::shared::RigheCaricate elencate;
    ASSERT_EQ(elencoChiamate.Righe({QStringLiteral("15/12/2026"), QStringLiteral("15/12/2026"), QString(), ElencoChiamate::Stato::Tutti},
                                   &elencate)
                  .size(),
              2);
    // The outcome tells three things apart: whether the deletion ran, how many calls went and
    // which were left.
    const ElencoChiamate::Cancellazione esito = elencoChiamate.CancellaElenco(elencate);
    ASSERT_TRUE(esito.eseguita);
    EXPECT_EQ(esito.cancellate, 2);
    EXPECT_TRUE(esito.lasciate.isEmpty());
    // A null Indice means that the row is no longer there.
    EXPECT_TRUE(archivio.campo(a, "Indice").isNull());
    EXPECT_TRUE(archivio.campo(c, "Indice").isNull());
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino")), 1);
    EXPECT_FALSE(archivio.campo(b, "Indice").isNull());
}

TEST_F(ElencoChiamateTest, TheSettingsAreShownAsTheFormShowsThemAndSavedAsShown)
{
    EXPECT_FALSE(ImpostazioniCentralino::carica(archivio.stato, errori).has_value()) << "no settings row: nothing to show";
    // Two settings are given a value; the others stay unset, to show what the loading makes of
    // them.
    archivio.riga(QStringLiteral("Configurazioni"), {{"CostoAlMinutoCentralino", 0.1234}, {"SecondiAggiornamentoCentralino", 30.0}});
    std::optional<ImpostazioniCentralino> letti = ImpostazioniCentralino::carica(archivio.stato, errori);
    ASSERT_TRUE(letti.has_value());
    // Unset values load in three ways: a switch as false, a text as empty, a cost as no value at
    // all, which is then shown as an empty box and not as 0.
    EXPECT_FALSE(letti->AbilitaGestioneCentralinoTelefonico);
    EXPECT_EQ(letti->Centralino, QString());
    EXPECT_FALSE(letti->CostoAScattoCentralino.has_value());
    EXPECT_EQ(ImpostazioniCentralino::testoCosto(letti->CostoAScattoCentralino), QString());
    EXPECT_EQ(ImpostazioniCentralino::testoCosto(letti->CostoAlMinutoCentralino), QStringLiteral("0,12"));
    EXPECT_EQ(ImpostazioniCentralino::testoSecondi(letti->SecondiAggiornamentoCentralino), QStringLiteral("30"));
    // An interval can be loaded and shown and still not be a valid choice: "30" is refused, while
    // "60 sec" is accepted with its unit.
    EXPECT_FALSE(ImpostazioniCentralino::intervalloValido(ImpostazioniCentralino::testoSecondi(letti->SecondiAggiornamentoCentralino)));
    EXPECT_TRUE(ImpostazioniCentralino::intervalloValido(QStringLiteral("60 sec")));

    // One switch is changed, so the row below shows both the change and what saving does to the
    // untouched values.
    letti->UtilizzaTabelladiCorrispondenzaCamere = true;
    ASSERT_TRUE(letti->salva(archivio.stato, errori));
    // Saving writes the values as displayed: 0.1234, shown as 0,12, is stored as 0.12, and the
    // cost that had no value becomes 0. Anyone who loads and saves without a change therefore
    // still alters the row.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT AbilitaGestioneCentralinoTelefonico, Centralino, CostoAScattoCentralino,"
                                            " CostoAlMinutoCentralino, SecondiAggiornamentoCentralino, UtilizzaTabelladiCorrispondenzaCamere"
                                            " FROM Configurazioni")),
              QStringList{QStringLiteral("0||0|0,12|30|1")});
}

} // namespace
