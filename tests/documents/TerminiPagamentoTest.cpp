/*
 * Checks the table of payment terms: validation of the typed entries, conversion of counts, and
 * saving, reading and deleting a term. Entries travel as text in a Voci, and Registra converts
 * them and stores the row that Leggi gives back. Validation is a separate step, ControlloCampi,
 * which Registra does not repeat: the tests save a count of "2,9" that ControlloCampi refuses.
 */
#include "documents/TerminiPagamento.h"

#include "shared/ErroreEsecuzione.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::TerminePagamento;
using vm::documents::TerminiPagamento;
using vm::documents::test::DocumentsTestArchive;

namespace {

// Fills what a valid term needs, so that each test changes only the entries it is about.
TerminiPagamento::Voci voci(const QString &descrizione, const QString &rate = QStringLiteral("1"))
{
    TerminiPagamento::Voci v;
    v.DescrizionePagamento = descrizione;
    v.NumeroDiRate = rate;
    v.DecorrenzaRate = TerminePagamento::DataFattura();
    v.RipartizioneIva = TerminePagamento::IvaSuTutteLeRate();
    return v;
}

TEST(PaymentTermEntries, ADescriptionAndAtLeastOneInstalmentAreRequired)
{
    // The order of the checks shows in the messages. A missing description is reported before a
    // wrong count. "0,9" counts as less than one instalment and gets the plain request, while
    // "2,9" and "999,9" are within range and are refused for their decimals. "1000" and beyond get
    // the upper limit, including 1E+300 and a run of nines several hundred digits long.
    const struct {
        const char *descrizione;
        const char *rate;
        const char *rifiuto;
    } casi[] = {
        {"", "3", "Immettere descrizione pagamento"}, {"", "0", "Immettere descrizione pagamento"},
        {"30 gg", "0", "Immettere Numero di rate"},   {"30 gg", "-1", "Immettere Numero di rate"},
        {"30 gg", "", "Immettere Numero di rate"},    {"30 gg", "abc", "Immettere Numero di rate"},
        {"30 gg", "0,9", "Immettere Numero di rate"}, {"30 gg", "1", ""},
        // A count is stored whole: a decimal or a text that is no number is refused by its name.
        {"30 gg", "2,9", "Attenzione, «2,9» nel campo Numero di rate non è ammesso: scrivere un numero intero da 1 a 999."},
        {"30 gg", "3 rate",
         "Attenzione, «3 rate» nel campo Numero di rate non è un numero corretto: scrivere un numero intero da 1 a 999."},
        // Every instalment is a row of each save: a count past 999 is refused.
        {"30 gg", "999", ""},
        {"30 gg", "999,9", "Attenzione, «999,9» nel campo Numero di rate non è ammesso: scrivere un numero intero da 1 a 999."},
        {"30 gg", "1000", "Immettere Numero di rate non superiore a 999"},
        {"30 gg", "100.000.000", "Immettere Numero di rate non superiore a 999"},
        {"30 gg", "1E+300", "Immettere Numero di rate non superiore a 999"},
        {"30 gg", "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
                  "99999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999",
         "Immettere Numero di rate non superiore a 999"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TerminiPagamento::ControlloCampi(voci(QString::fromUtf8(c.descrizione), QString::fromUtf8(c.rate))),
                  QString::fromUtf8(c.rifiuto))
            << c.descrizione << " / " << c.rate;
}

TEST(PaymentTermEntries, CountsKeepTheirWholePartTowardMinusInfinity)
{
    // Rounding goes down, not toward zero: "-2,5" gives -3 and "-0,1" gives -1. The dot separates
    // thousands, so "1.000" is 1000, and a text that is no number gives 0.
    const struct {
        const char *testo;
        std::int32_t valore;
    } casi[] = {{"2,9", 2}, {"", 0}, {"-2,5", -3}, {"30", 30}, {"abc", 0}, {"1.000", 1000}, {"-0,1", -1}};
    for (const auto &c : casi)
        EXPECT_EQ(TerminiPagamento::ParteIntera(QString::fromUtf8(c.testo)), c.valore) << c.testo;
    // 3000000000 is past 2147483647, the largest 32-bit value, and must raise an error rather than
    // wrap round.
    EXPECT_THROW(TerminiPagamento::ParteIntera(QStringLiteral("3000000000")), vm::shared::ErroreEsecuzione);
}

class PaymentTerms : public ::testing::Test
{
protected:
    // Declared before termini, which is built from its stato and errori.
    DocumentsTestArchive archivio;
    TerminiPagamento termini{archivio.stato, archivio.errori};
};

TEST_F(PaymentTerms, ANewDescriptionAddsATermAndAKnownOneRewritesIt)
{
    // The decimals are deliberate: "2,9" is stored as 2 and "-2,5" as -3, the same conversion that
    // ParteIntera makes.
    TerminiPagamento::Voci v = voci(QStringLiteral("RiBa 30/60"), QStringLiteral("2,9"));
    v.Nota = QStringLiteral("banca");
    v.GiorniDaPrimaRata = QStringLiteral("30");
    v.GiorniTraRate = QStringLiteral("30");
    v.MesiTraRate = QStringLiteral("-2,5");
    v.DecorrenzaRate = QStringLiteral("A fine trimestre");
    v.RipartizioneIva = TerminePagamento::PrimaRataSoloIva();
    v.InStampaRiba = true;
    ASSERT_TRUE(termini.Registra(v));

    // The search ignores letter case, while the description comes back as it was first typed.
    std::optional<TerminePagamento> t = termini.Leggi(QStringLiteral("riba 30/60"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->DescrizionePagamento, QStringLiteral("RiBa 30/60"));
    EXPECT_EQ(t->Nota, QStringLiteral("banca"));
    EXPECT_EQ(t->NumeroDiRate, 2);
    EXPECT_EQ(t->GiorniDaPrimaRata, 30);
    EXPECT_EQ(t->MesiDaPrimaRata, 0) << "an empty entry is 0";
    EXPECT_EQ(t->GiorniTraRate, 30);
    EXPECT_EQ(t->MesiTraRate, -3);
    EXPECT_EQ(t->DecorrenzaRate, QStringLiteral("A fine trimestre")) << "a text outside the list is kept as typed";
    EXPECT_EQ(t->RipartizioneIva, TerminePagamento::PrimaRataSoloIva());
    EXPECT_FALSE(t->SegnaPagato);
    EXPECT_TRUE(t->InStampaRiba);

    // Same description in other letters, so the existing row is rewritten. Entries left empty here
    // overwrite the old values: the note becomes empty, the 30 days become 0 and InStampaRiba goes
    // back to false.
    TerminiPagamento::Voci modificato = voci(QStringLiteral("RIBA 30/60"), QStringLiteral("4"));
    modificato.SegnaPagato = true;
    ASSERT_TRUE(termini.Registra(modificato));
    EXPECT_EQ(termini.Descrizioni(), QStringList{QStringLiteral("RiBa 30/60")}) << "the stored letters stay";
    t = termini.Leggi(QStringLiteral("RiBa 30/60"));
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NumeroDiRate, 4);
    EXPECT_EQ(t->Nota, QString());
    EXPECT_EQ(t->GiorniDaPrimaRata, 0);
    EXPECT_TRUE(t->SegnaPagato);
    EXPECT_FALSE(t->InStampaRiba);
}

TEST_F(PaymentTerms, ADescriptionWithAnApostropheIsSavedFoundAndDeleted)
{
    // An apostrophe would end a quoted SQL text early, so saving, finding and deleting are each
    // tried with one.
    ASSERT_TRUE(termini.Registra(voci(QStringLiteral("Rimessa d'acconto"))));
    EXPECT_TRUE(termini.Leggi(QStringLiteral("Rimessa d'acconto")));
    EXPECT_EQ(termini.Cancella(QStringLiteral("Rimessa d'acconto")), TerminiPagamento::Cancellazione::Cancellato);
    // Deleting the same term again reports NonEsiste, which shows that the first call removed the
    // row.
    EXPECT_EQ(termini.Cancella(QStringLiteral("Rimessa d'acconto")), TerminiPagamento::Cancellazione::NonEsiste);
    EXPECT_TRUE(termini.Descrizioni().isEmpty());
}

TEST_F(PaymentTerms, ADescriptionTooLongForItsFieldIsRefusedAndNothingStays)
{
    // Two different failures: a description of 51 characters does not fit its field, and a count
    // of 3000000000 does not fit its number type. Registra returns false for both and shows one
    // message each, without letting an exception out.
    EXPECT_FALSE(termini.Registra(voci(QString(51, u'x'))));
    EXPECT_FALSE(termini.Registra(voci(QStringLiteral("Troppe rate"), QStringLiteral("3000000000"))));
    EXPECT_TRUE(termini.Descrizioni().isEmpty());
    // ASSERT, because the two lines below index into the list.
    ASSERT_EQ(archivio.avvisi.shown.size(), 2u);
    EXPECT_TRUE(archivio.avvisi.shown[0].text.startsWith(QStringLiteral("Il pagamento non è stato registrato.")));
    EXPECT_TRUE(archivio.avvisi.shown[1].text.contains(QStringLiteral("Overflow")));
}

TEST_F(PaymentTerms, NullFieldsReadAsMissing)
{
    // Only the description is written, so the other columns of the row stay null.
    archivio.add("TabellaPagamenti", {{"DescrizionePagamento", QStringLiteral("Vuoto")}});
    const std::optional<TerminePagamento> t = termini.Leggi(QStringLiteral("Vuoto"));
    ASSERT_TRUE(t);
    // Null reads as an empty optional, unlike an entry saved empty, which reads as 0.
    EXPECT_FALSE(t->NumeroDiRate);
    EXPECT_FALSE(t->DecorrenzaRate);
    EXPECT_FALSE(t->SegnaPagato);
    // An unknown description gives no term at all, as distinct from a term with missing fields.
    EXPECT_FALSE(termini.Leggi(QStringLiteral("Altro")));
}

} // namespace
