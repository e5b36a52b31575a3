/*
 * Checks the numbering of the daily ISTAT prints: the number proposed for a day, the check of a
 * day against a number, the storing of the pair, the year's list and deletion. Rows are put
 * straight into TabellaNumerazioneIstat, then the calls are judged by their results and by the
 * table read back. A print first asks verifica, which writes nothing, and then associa, which
 * checks the day again before it writes.
 */
#include "authorities/NumerazioneIstat.h"

#include "IstatTestArchive.h"

using namespace vm::authorities;
using vm::authorities::test::giorno;

namespace {

class Numerazione : public test::IstatTest
{
protected:
    // The number is stored as text, so a leading zero survives; without a third argument the row
    // belongs to no company.
    std::int32_t numero(const char *n, const vm::DateTime &data, const vm::db::Value &azienda = vm::db::Value()) const
    {
        return archivio.riga(QStringLiteral("TabellaNumerazioneIstat"),
                             {{"Numero", QString::fromLatin1(n)}, {"Data", data}, {"CodiceAzienda", azienda}});
    }
    QStringList numeri() const
    {
        return archivio.righe(QStringLiteral("SELECT Numero, Data, CodiceAzienda FROM TabellaNumerazioneIstat ORDER BY Indice"));
    }

    NumerazioneIstat numerazione{archivio.stato, errori};
    const vm::DateTime oggi = giorno(15, 7, 2025);
};

TEST_F(Numerazione, TheProposalIsTheHighestNumberOfTheYearPlusOne)
{
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, std::nullopt), QString()); // the first print of a year
    numero("9", giorno(3, 2, 2025));
    numero("10", giorno(4, 2, 2025));
    numero("40", giorno(30, 12, 2024), QStringLiteral("A")); // another year
    // The highest number is taken by value: 9 and 10 give 11, whereas in text order "9" would come
    // last. The 40 belongs to 2024 and does not count.
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, std::nullopt), QStringLiteral("11"));

    // A company's numbers neither block nor raise another's; without a company every row counts.
    numero("25", giorno(5, 2, 2025), QStringLiteral("B"));
    // Company A has just its 40 of 2024, so for 2025 it has no number yet and the proposal is
    // empty.
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, QStringLiteral("A")), QString());
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, QStringLiteral("b")), QStringLiteral("26"));
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, std::nullopt), QStringLiteral("26"));

    // Today already has its number: proposed again as stored.
    numero("07", oggi);
    EXPECT_EQ(numerazione.CalcolaProgressivo(oggi, std::nullopt), QStringLiteral("07"));
}

TEST_F(Numerazione, ADayKeepsItsNumber)
{
    numero("7", giorno(10, 7, 2025));
    using V = NumerazioneIstat::Verifica;
    EXPECT_EQ(numerazione.verifica(giorno(10, 7, 2025), 8, std::nullopt), V::Diverso);
    EXPECT_EQ(numerazione.verifica(giorno(10, 7, 2025), 7, std::nullopt), V::Uguale);
    // The row of 10/07 has no company, so a question asked for company A does not find it and the
    // day counts as free.
    EXPECT_EQ(numerazione.verifica(giorno(10, 7, 2025), 8, QStringLiteral("A")), V::Nessuno);
    EXPECT_EQ(numerazione.verifica(giorno(11, 7, 2025), 8, std::nullopt), V::Nessuno);

    using A = NumerazioneIstat::Associazione;
    EXPECT_EQ(numerazione.associa(giorno(11, 7, 2025), 8, std::nullopt), A::Associato);
    EXPECT_EQ(numerazione.associa(giorno(12, 7, 2025), 9, QStringLiteral("A")), A::Associato);
    // One row for each associa call and none for the four verifica calls.
    EXPECT_EQ(numeri(), (QStringList{"7|10/07/2025|", "8|11/07/2025|", "9|12/07/2025|A"}));
}

// Another connection takes the day between the check and the write. The number 8 is then refused,
// 9 is recognised as the one stored, and neither call adds or changes a row.
TEST_F(Numerazione, TheDayIsCheckedAgainInsideTheWrite)
{
    const vm::DateTime d = giorno(11, 7, 2025);
    ASSERT_EQ(numerazione.verifica(d, 8, std::nullopt), NumerazioneIstat::Verifica::Nessuno);
    // Meanwhile another workstation prints the day.
    vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("INSERT INTO TabellaNumerazioneIstat (Numero, Data) VALUES (?, ?)"), {QStringLiteral("9"), d});
    EXPECT_EQ(numerazione.associa(d, 8, std::nullopt), NumerazioneIstat::Associazione::Diverso);
    EXPECT_EQ(numerazione.associa(d, 9, std::nullopt), NumerazioneIstat::Associazione::Uguale);
    EXPECT_EQ(numeri(), QStringList{"9|11/07/2025|"});
}

// The rows are inserted out of date order, so the order of the list cannot come from the order of
// insertion.
TEST_F(Numerazione, TheListShowsTheYearNewestFirstAndADeletionLeavesAGap)
{
    const std::int32_t primo = numero("1", giorno(2, 1, 2025));
    numero("3", giorno(4, 1, 2025), QStringLiteral("A"));
    const std::int32_t secondo = numero("2", giorno(3, 1, 2025));
    numero("50", giorno(31, 12, 2024));
    const QList<NumeroIstat> elenco = numerazione.elenco(2025, std::nullopt);
    ASSERT_EQ(elenco.size(), 3);
    EXPECT_EQ(elenco[0].numero, QStringLiteral("3"));
    EXPECT_EQ(elenco[1], (NumeroIstat{secondo, giorno(3, 1, 2025), QStringLiteral("2")}));
    EXPECT_EQ(elenco[2].indice, primo);
    EXPECT_EQ(numerazione.elenco(2025, QStringLiteral("A")).size(), 1);
    EXPECT_EQ(numerazione.elenco(2024, std::nullopt).size(), 1);

    EXPECT_TRUE(numerazione.cancella(secondo));
    EXPECT_TRUE(numerazione.cancella(secondo)); // already gone: nothing to do
    EXPECT_EQ(numerazione.elenco(2025, std::nullopt).size(), 2);
    // 1 and 3 remain, and the proposal is 3 + 1 = 4: the deleted 2 is not given out again.
    EXPECT_EQ(numerazione.CalcolaProgressivo(giorno(5, 1, 2025), std::nullopt), QStringLiteral("4"));
    EXPECT_TRUE(avvisi.testi.isEmpty());
}

} // namespace
