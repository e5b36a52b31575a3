/*
 * Checks the pass that brings a document's body into its stored form and decides whether it is
 * valid. Each case builds a document in memory, runs Controlla_Corpo_Fattura on it with a table of
 * VAT rates and reads the result from the same object, since the check changes it in place. The
 * central distinction is between priced lines, which are formatted, renumbered and need a known
 * VAT code, and text lines with an empty or zero quantity, which keep little more than their
 * description. No archive is involved.
 */
#include "documents/ControlloCorpo.h"
#include "documents/ModelloDocumento.h"

#include "MotoreTestSupport.h"

#include <gtest/gtest.h>

using vm::documents::AliquoteIva;
using vm::documents::Controlla_Corpo_Fattura;
using vm::documents::ModelloDocumento;
using vm::documents::RigaFatt;
using vm::documents::test::riga;
namespace col = vm::documents;

namespace {

// The character «, which the cases append to a description or a VAT code.
const QString marca = QString(QChar(171));

// Every slot configured: a slot left at 0 would make any code that reads as 0 ("abc") a rate.
AliquoteIva aliquote()
{
    // The first slot holds 0, so the code "0" is accepted below, while an empty code is refused
    // although it might be read as zero.
    return AliquoteIva(AliquoteIva::Tabella{0, 20, 10, 4, 21, 23, 22, 5, 8});
}

TEST(BodyCheck, PricedLinesAreNumberedByTheirPosition)
{
    ModelloDocumento doc;
    // Numbers with gaps, so that renumbering by position shows: 1, 4, 7 become 1, 2, 3.
    for (const char *numero : {"1", "4", "7"}) {
        RigaFatt r = riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("80"), QStringLiteral("10"));
        r[col::ColRigaDoc] = QString::fromLatin1(numero);
        doc.RigheFatt.push_back(r);
    }
    Controlla_Corpo_Fattura(doc, aliquote());
    EXPECT_EQ(doc.RigheFatt[0][col::ColRigaDoc], QStringLiteral("1"));
    EXPECT_EQ(doc.RigheFatt[1][col::ColRigaDoc], QStringLiteral("2"));
    EXPECT_EQ(doc.RigheFatt[2][col::ColRigaDoc], QStringLiteral("3"));
    // The price typed as "80" also gets its two decimals.
    EXPECT_EQ(doc.RigheFatt[0][col::ColPrezzoIvaInclusa], QStringLiteral("80,00"));
    EXPECT_TRUE(doc.CorpoDocumentoValido);
}

TEST(BodyCheck, EveryPricedLineNeedsAVatCodeOfTheTable)
{
    // A code that is no number is refused even where a slot is left at 0, as by default.
    {
        ModelloDocumento doc;
        doc.RigheFatt.push_back(riga(QStringLiteral("Voce"), QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("ab")));
        Controlla_Corpo_Fattura(doc, AliquoteIva(AliquoteIva::Predefinite));
        EXPECT_FALSE(doc.CorpoDocumentoValido);
    }
    const struct {
        QStringList codici;
        // The wrong code is tried in first, middle and last place, because one bad line must make
        // the body invalid whatever follows it. The mark is ignored when the code is read: "20«"
        // passes as 20, and "ab«" still fails.
        bool valido;
    } casi[] = {
        {{"22", "abc", "22"}, false}, {{"abc", "22", "22"}, false}, {{"22", "22", "abc"}, false},
        {{"22", "0", "10"}, true},    {{"22", "", "10"}, false},    {{"22", "20" + marca, "4"}, true},
        {{"22", "ab", "10"}, false},  {{"ab" + marca}, false},
    };
    for (const auto &c : casi) {
        ModelloDocumento doc;
        for (const QString &codice : c.codici)
            doc.RigheFatt.push_back(riga(QStringLiteral("Voce"), QStringLiteral("1"), QStringLiteral("10"), codice));
        // A text line's code does not count.
        doc.RigheFatt.push_back(riga(QStringLiteral("Nota"), QString(), QString(), QStringLiteral("xyz")));
        // The text line added above carries the code "xyz", so the cases expected to be valid
        // would fail if text lines were checked too.
        Controlla_Corpo_Fattura(doc, aliquote());
        EXPECT_EQ(doc.CorpoDocumentoValido, c.valido) << c.codici.join(u',').toStdString();
    }
    ModelloDocumento vuoto;
    // Set to false first, so that the true below must come from the check.
    vuoto.CorpoDocumentoValido = false;
    Controlla_Corpo_Fattura(vuoto, aliquote());
    EXPECT_TRUE(vuoto.CorpoDocumentoValido) << "a body without lines is valid";
}

TEST(BodyCheck, QuantitiesAndDiscountsTakeTheirStoredForm)
{
    // Quantities below a thousand are written with two decimals, larger ones without padding or
    // thousands point: 1000 stays "1000" and 1234,567 becomes "1234,57". The form follows the
    // value before rounding, so 999,999 gives "1.000,00". Discounts are held between 0 and 100,
    // and 0 or less is written as an empty text.
    const struct {
        const char *qta;
        const char *sconto;
        const char *qtaAttesa;
        const char *scontoAtteso;
    } casi[] = {
        {"2", "10", "2,00", "10"},           {"1000", "-5", "1000", ""},          {"999,999", "150", "1.000,00", "100"},
        {"1.234,5", "0", "1234,5", ""},      {"1234,567", "12,5", "1234,57", "12,5"}, {"-3", "", "-3,00", ""},
    };
    for (const auto &c : casi) {
        ModelloDocumento doc;
        doc.RigheFatt = {riga(QStringLiteral("Voce"), QString::fromLatin1(c.qta), QStringLiteral("10"), QStringLiteral("10"),
                              QString::fromLatin1(c.sconto))};
        Controlla_Corpo_Fattura(doc, aliquote());
        EXPECT_EQ(doc.RigheFatt[0][col::ColQta], QString::fromLatin1(c.qtaAttesa)) << c.qta;
        EXPECT_EQ(doc.RigheFatt[0][col::ColScontoArt], QString::fromLatin1(c.scontoAtteso)) << c.sconto;
    }
}

TEST(BodyCheck, TextLinesKeepOnlyTheirDescriptionAndPricedLinesLoseTheMark)
{
    ModelloDocumento doc;
    // The quantity "0" makes this a text line in spite of its price and VAT code. The cells filled
    // below are there to be cleared.
    RigaFatt testo = riga(QStringLiteral("Arrivo il 12") + marca, QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("20"));
    testo[col::ColRigaDoc] = QStringLiteral("9");
    testo[col::ColCodProdotto] = QStringLiteral("14");
    testo[col::ColMatricola] = QStringLiteral("SN1");
    testo[col::ColTotaleIvato] = QStringLiteral("5,00");
    RigaFatt prezzo = riga(QStringLiteral("Ombrellone") + marca, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("22"));
    prezzo[col::ColCodArt] = QStringLiteral("A1");
    prezzo[col::ColTotale] = QStringLiteral("10");
    doc.RigheFatt = {testo, prezzo};
    Controlla_Corpo_Fattura(doc, aliquote());

    RigaFatt atteso;
    atteso[col::ColDescrizione] = QStringLiteral("Arrivo il 12") + marca;
    atteso[col::ColRigaDoc] = QStringLiteral("9");
    // Comparing the whole row means that any other cell left filled fails the test. The line keeps
    // its mark and its own number 9, although it stands first.
    EXPECT_EQ(doc.RigheFatt[0], atteso);
    EXPECT_EQ(doc.RigheFatt[1][col::ColDescrizione], QStringLiteral("Ombrellone"));
    EXPECT_EQ(doc.RigheFatt[1][col::ColCodArt], QString());
    // The total is formatted and not worked out again: 12,00 with 22% VAT included would be about
    // 9,84 net, yet the 10 stays.
    EXPECT_EQ(doc.RigheFatt[1][col::ColTotale], QStringLiteral("10,00"));
    EXPECT_EQ(doc.RigheFatt[1][col::ColTotaleIvato], QStringLiteral("0,00"));
    // The position counts text lines as well, so the first priced line gets number 2.
    EXPECT_EQ(doc.RigheFatt[1][col::ColRigaDoc], QStringLiteral("2"));
}

TEST(BodyCheck, TheGoodsDiscountDescriptionFollowsItsAmount)
{
    // The amount decides. With one, an empty description gets the default text and a typed one is
    // kept; with an empty or zero amount the description is cleared, even a typed one.
    const struct {
        const char *descrizione;
        const char *importo;
        const char *attesa;
    } casi[] = {
        {"", "5", "SCONTO MERCE"}, {"Omaggio cliente", "5", "Omaggio cliente"}, {"Omaggio cliente", "", ""},
        {"SCONTO MERCE", "0", ""}, {"", "", ""},
    };
    for (const auto &c : casi) {
        ModelloDocumento doc;
        doc.ScontoMerceDes = QString::fromUtf8(c.descrizione);
        doc.ScontoMerceVal = QString::fromLatin1(c.importo);
        // These documents have no lines, so the discount must be handled for an empty body too.
        Controlla_Corpo_Fattura(doc, aliquote());
        EXPECT_EQ(doc.ScontoMerceDes, QString::fromUtf8(c.attesa)) << c.descrizione << " / " << c.importo;
    }
}

} // namespace
