/*
 * Checks the list of beach places handed over through the global state: written as texts, read
 * back as places, then emptied. Rows are filled from index 1, each with code, number, first day
 * and last day, and reading ends at the first empty row.
 */
#include "beach/ConsegnaPrenotazioneSpiaggia.h"

#include "shared/StatoGlobale.h"

#include <gtest/gtest.h>

using vm::DateTime;
using vm::beach::ConsegnaPrenotazioneSpiaggia;
using vm::beach::PostoSpiaggia;

TEST(ConsegnaPrenotazioneSpiaggia, ElencoScrittoELettoFinoAllaPrimaRigaVuota)
{
    vm::shared::StatoGlobale stato;
    // Placed right after the two rows about to be written: if it stayed, the reading would find
    // three places instead of two.
    stato.consegne.ElencoPrenotazioneMultiplaSpiaggia[3] = {"X", "9", "01/01/2025", "02/01/2025"};
    const QList<PostoSpiaggia> posti = {
        {"OMB", "5", DateTime::fromDate(2025, 7, 10), DateTime::fromDate(2025, 7, 20)},
        {"CAB", "1'A", DateTime::fromDate(2025, 7, 1), DateTime::fromDate(2025, 7, 1)},
    };
    EXPECT_EQ(ConsegnaPrenotazioneSpiaggia::scriviElenco(stato, posti), 2);
    const auto &elenco = stato.consegne.ElencoPrenotazioneMultiplaSpiaggia;
    EXPECT_EQ(elenco[1][0], "OMB");
    // Days are kept as day/month/year text, 10 July 2025 becoming "10/07/2025", and the reading
    // turns them back into dates.
    EXPECT_EQ(elenco[1][2], "10/07/2025");
    EXPECT_EQ(elenco[2][3], "01/07/2025");
    EXPECT_TRUE(elenco[3][0].isEmpty()); // what an earlier hand-over left is gone
    const auto letti = ConsegnaPrenotazioneSpiaggia::leggiElenco(stato);
    ASSERT_EQ(letti.size(), 2);
    EXPECT_EQ(letti[1].numero, "1'A");
    EXPECT_EQ(letti[0].al, DateTime::fromDate(2025, 7, 20));
    ConsegnaPrenotazioneSpiaggia::svuotaElenco(stato);
    EXPECT_TRUE(ConsegnaPrenotazioneSpiaggia::leggiElenco(stato).isEmpty());
}

TEST(ConsegnaPrenotazioneSpiaggia, AlPiuCentoPosti)
{
    vm::shared::StatoGlobale stato;
    QList<PostoSpiaggia> posti;
    // One place more than the list takes. The count returned is that of the places stored, 100,
    // and the 101st is dropped without disturbing the first ones.
    for (int i = 0; i < 101; ++i)
        posti.append({"OMB", QString::number(i + 1), DateTime::fromDate(2025, 7, 1), DateTime::fromDate(2025, 7, 2)});
    EXPECT_EQ(ConsegnaPrenotazioneSpiaggia::scriviElenco(stato, posti), 100);
    EXPECT_EQ(stato.consegne.ElencoPrenotazioneMultiplaSpiaggia[100][1], "100");
    EXPECT_EQ(ConsegnaPrenotazioneSpiaggia::leggiElenco(stato).size(), 100);
}
