// The load puts the stored lines into the grid as the body check leaves them, in one pass from the
// reading: each case is a stored line, and the grid must hold, cell for cell, what the lines' texts
// as stored give once the body check has brought them into their shown form.
#include "MotoreTestSupport.h"

#include "documents/ArchivioDocumento.h"
#include "documents/ControlloCorpo.h"

#include <gtest/gtest.h>

using vm::db::Value;
using vm::documents::EsitoCaricamento;
using vm::documents::test::giorno;
using vm::documents::test::MotoreTest;
namespace doc = vm::documents;

namespace {

// The seven amounts have no default, so a case has to give them, while the last four fall back to
// a plain line. They are Values rather than doubles because a case may need a real, a whole
// number, a text or Null in the same column.
struct RigaMemorizzata {
    const char *nome;
    Value qta, prezzo, prezzoIvato, iva, sconto, totale, totaleIvato;
    Value descrizione = QStringLiteral("Voce");
    Value codProdotto = Value();
    Value nroStampe = Value();
    // Null stores the line as number 2, between Prima and Terza. The cases that give 7 or 9 put it
    // after Quarta, and the expected order at the end of the test depends on this choice.
    Value rigaDoc = Value();
};

// GoogleTest finds this overload through the argument's type and prints the case's name when it
// reports a parameter. Without it, it would print the struct's raw bytes.
void PrintTo(const RigaMemorizzata &caso, std::ostream *os)
{
    *os << caso.nome;
}

// The character «, which the body check removes from the description of a priced line.
const QString marcaCella = QString(QChar(171));

// No expected texts are listed, because the test works them out from the stored row. The amounts
// are mostly consistent, so a row can be read as a sum: in DiscountKept 4 x 5,00 less 12,5% is
// 17,50, and 4 x 5,50 less 12,5% is 19,25. The price at the edge of its digits, 1.234567894999997,
// is 1.23456789500000 in fifteen digits and so gives 1.23456790 at eight decimals, where the
// stored value would give 1.23456789.
const RigaMemorizzata casi[] = {
    {"WholeCents", 2, 8.2, 10.0, 20, Value(), 16.4, 20.0},
    {"PriceWithManyDecimals", 3, 10.0 / 1.1, 10.0, 10, Value(), 27.27, 30.0},
    {"PriceOfAFraction", 20, 0.225, 0.27, 20, Value(), 4.5, 5.4},
    {"PriceBeyondEightDecimals", 1, 1.0 / 3.0, 0.4, 20, Value(), 0.33, 0.4},
    // Read back from its fifteen digits the price rounds up at its eighth decimal, as stored it would not.
    {"PriceAtTheEdgeOfItsFifteenDigits", 1, 1.234567894999997, 1.48, 20, Value(), 1.23, 1.48},
    {"PriceOfFractionsOfACent", 1, 0.000123456789, 0.0001481481468, 20, Value(), 0.0, 0.0},
    {"NegativeThirds", -1.0 / 3.0, 1.0 / 3.0, 0.4, 20, Value(), -1.0 / 9.0, -0.4 / 3.0},
    {"AmountBeyondTheCentsWrittenFromTheirDigits", 1, 12345678901234.56, 14814814681481.47, 20, Value(), 12345678901234.56,
     14814814681481.47},
    {"AmountOfMoreDigitsThanShown", 1, 99999999999999.9, 119999999999999.88, 20, Value(), 99999999999999.9, 119999999999999.88},
    {"QuantityOfThousands", 1234.5, 1.0, 1.2, 20, Value(), 1234.5, 1481.4},
    {"QuantityWithThreeDecimals", 0.125, 4.0, 4.4, 10, Value(), 0.5, 0.55},
    {"NegativeLine", -1, 50.0, 61.0, 22, Value(), -50.0, -61.0},
    {"NegativeCents", 1, -0.5, -0.61, 22, Value(), -0.5, -0.61},
    {"DiscountKept", 4, 5.0, 5.5, 10, 12.5, 17.5, 19.25},
    {"DiscountAboveAHundred", 1, 5.0, 5.5, 10, 150.0, 0.0, 0.0},
    {"DiscountNegative", 1, 5.0, 5.5, 10, -3.0, 5.0, 5.5},
    {"TinyPrice", 1, 0.00001, 0.000012, 20, Value(), 0.0, 0.0},
    {"HugeAmount", 1, 1e15, 1.2e15, 20, Value(), 1e15, 1.2e15},
    {"AmountsStoredAsWholeNumbers", std::int64_t(3), std::int64_t(7), std::int64_t(8), std::int64_t(4), std::int64_t(0),
     std::int64_t(21), std::int64_t(24)},
    {"AmountStoredAsText", 1, QStringLiteral("abc"), QStringLiteral("12,5"), 20, Value(), QStringLiteral("1.234,5"), 15.0},
    {"RateNotInTheTable", 1, 10.0, 11.7, 17, Value(), 10.0, 11.7},
    {"DescriptionWithTheEditMark", 1, 10.0, 12.0, 20, Value(), 10.0, 12.0, QString(QStringLiteral("Cena") + marcaCella)},
    {"WithAnArticleAndPrints", 2, 10.0, 12.0, 20, Value(), 20.0, 24.0, QStringLiteral("Vino"), QStringLiteral("A12"), 3.0},
    {"TextLineWithAmountsLeftOver", 0, 10.0, 12.0, 20, 5.0, 10.0, 12.0, QStringLiteral("Nota"), QStringLiteral("A12"), 1.0, 7},
    {"TextLineWithoutQuantity", Value(), 10.0, 12.0, 20, Value(), 10.0, 12.0, QStringLiteral("Nota"), Value(), Value(), 9},
};

class DocumentLinesLoad : public MotoreTest, public ::testing::WithParamInterface<RigaMemorizzata>
{
};

TEST_P(DocumentLinesLoad, TheGridHoldsTheStoredLineAsTheBodyCheckLeavesItsTexts)
{
    const RigaMemorizzata &c = GetParam();
    archivio.documento(fattura, "10/03/2025", 3);
    // The line of the case among plain ones, stored out of their order.
    const auto semplice = [&](int numero, const char *descrizione) {
        // A line that needs no correction: one piece at 10,00 net with 22% VAT is 12,20.
        archivio.add("Righe", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 3}, {"RigaDoc", numero},
                               {"Descrizione", QString::fromLatin1(descrizione)}, {"Qta", 1}, {"PrezzoIvaInclusa", 12.2},
                               {"Prezzo", 10.0}, {"Iva", 22}, {"Totale", 10.0}, {"TotaleIvato", 12.2}});
    };
    // The lines go in as 3, the case's own, 1, 4, so a load that returned them in the order of
    // insertion would fail the comparison at the end.
    semplice(3, "Terza");
    // CodArt and Matricola are filled for every case, so the text lines also show what becomes of
    // cells that a text line does not keep.
    archivio.add("Righe", {{"TipoDoc", fattura}, {"DataDoc", giorno("10/03/2025")}, {"NroDoc", 3},
                           {"RigaDoc", c.rigaDoc.isNull() ? Value(2) : c.rigaDoc}, {"Descrizione", c.descrizione},
                           {"CodProdotto", c.codProdotto}, {"CodArt", QStringLiteral("X")}, {"Matricola", QStringLiteral("M1")}});
    // Its numbers as another program may have stored them (a text in a number's column included).
    archivio.db.execute(QStringLiteral("UPDATE Righe SET Qta = ?, Prezzo = ?, PrezzoIvaInclusa = ?, Iva = ?, ScontoArt = ?, "
                                       "Totale = ?, TotaleIvato = ?, NroStampe = ? WHERE Descrizione = ?"),
                        {c.qta, c.prezzo, c.prezzoIvato, c.iva, c.sconto, c.totale, c.totaleIvato, c.nroStampe, c.descrizione});
    semplice(1, "Prima");
    semplice(4, "Quarta");

    // What the stored texts give once checked.
    doc::ModelloDocumento atteso;
    const doc::ChiaveDocumento k{fattura, giorno("10/03/2025"), 3};
    // The expected grid comes from the plain reading of the lines followed by the separate body
    // check. The load under test must reach the same cells in its single pass.
    atteso.RigheFatt = doc::ArchivioDocumento::leggiRighe(archivio.db, k);
    // The check works in place on atteso and also sets its validity flag. It takes the VAT rates
    // from the archive's own state, so a rate such as 17 is judged against the configured table.
    doc::Controlla_Corpo_Fattura(atteso, doc::AliquoteIva(archivio.stato.fattura.AliquoteIva));

    chiave(fattura, QStringLiteral("10/03/2025"), QStringLiteral("3"));
    // Starting from the opposite value means the last comparison of the flag can succeed only if
    // the load writes it.
    motore.doc.CorpoDocumentoValido = !atteso.CorpoDocumentoValido; // left from another document
    ASSERT_EQ(motore.Aggiorna_Click(), EsitoCaricamento::Caricato);
    // The loop below indexes both grids with the same r, so a difference in size has to end the
    // test here.
    ASSERT_EQ(motore.doc.RigheFatt.size(), atteso.RigheFatt.size());
    for (std::size_t r = 0; r < atteso.RigheFatt.size(); ++r)
        for (int colonna = 0; colonna < doc::NumeroColonne; ++colonna)
            EXPECT_EQ(motore.doc.RigheFatt[r][std::size_t(colonna)], atteso.RigheFatt[r][std::size_t(colonna)])
                << "line " << r + 1 << ", column " << doc::ArchivioDocumento::nomiCampiRiga()[std::size_t(colonna)].toStdString();
    EXPECT_EQ(motore.doc.CorpoDocumentoValido, atteso.CorpoDocumentoValido);
    // By line number.
    const QString caso = c.descrizione.toString();
    // A case without a number of its own comes second, and one numbered 7 or 9 comes last.
    const QStringList ordine = c.rigaDoc.isNull()
                                   ? QStringList{QStringLiteral("Prima"), caso, QStringLiteral("Terza"), QStringLiteral("Quarta")}
                                   : QStringList{QStringLiteral("Prima"), QStringLiteral("Terza"), QStringLiteral("Quarta"), caso};
    QStringList descrizioni;
    for (const doc::RigaFatt &r : motore.doc.RigheFatt)
        descrizioni << r[doc::ColDescrizione];
    // The grid shows "Cena" for the stored "Cena«". The entry is found without its last character
    // and replaced by the stored text, so one expected list serves both kinds of case.
    if (caso.endsWith(marcaCella))
        descrizioni.replace(descrizioni.indexOf(caso.chopped(1)), caso); // the check took the mark off
    EXPECT_EQ(descrizioni, ordine);
}

// GoogleTest builds the test's name from nome, so the names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casi, DocumentLinesLoad, ::testing::ValuesIn(casi),
                         [](const ::testing::TestParamInfo<RigaMemorizzata> &caso) { return std::string(caso.param.nome); });

} // namespace
