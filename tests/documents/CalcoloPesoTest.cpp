/*
 * Checks how the weight of the goods on a document is added up, with one total for each unit of
 * measure. The fixture can create a small articles table with a weight and a unit, and each test
 * passes document lines whose article code is looked up there. The result holds the totals by
 * unit, a text that joins them, and a flag warning that some weight could not be counted. One test
 * leaves the table out on purpose.
 */
#include "documents/CalcoloPeso.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::CalcoloPeso;
using vm::documents::RigaFatt;
using vm::documents::test::DocumentsTestArchive;

namespace {

// An empty article code makes a free line, one that refers to no article and is left out of the
// weight.
RigaFatt riga(const QString &articolo, const QString &quantita)
{
    RigaFatt r;
    r[vm::documents::ColCodProdotto] = articolo;
    r[vm::documents::ColQta] = quantita;
    r[vm::documents::ColDescrizione] = QStringLiteral("articolo ") + articolo;
    return r;
}

class GoodsWeight : public ::testing::Test
{
protected:
    // The weights table that the archive creation does not make, as the weight reads it.
    void articoli()
    {
        // Each test that needs the table has to call this before adding articles.
        archivio.db.execute(QStringLiteral("CREATE TABLE Articoli (Indice INTEGER PRIMARY KEY, PesoOAltro REAL, UMPesoOAltro TEXT)"));
    }
    // Weight and unit are taken as database values and not as plain types, so that a test can
    // store NULL in either.
    void articolo(int indice, const vm::db::Value &peso, const vm::db::Value &unita)
    {
        archivio.db.execute(QStringLiteral("INSERT INTO Articoli (Indice, PesoOAltro, UMPesoOAltro) VALUES (?, ?, ?)"),
                            {indice, peso, unita});
    }
    CalcoloPeso::Esito calcola(const std::vector<RigaFatt> &righe) { return peso.Calcola(righe); }

    DocumentsTestArchive archivio;
    // Declared after the archive because it is built from the archive's state and error handler.
    CalcoloPeso peso{archivio.stato, archivio.errori};
};

TEST_F(GoodsWeight, LinesOfOneUnitAddUp)
{
    articoli();
    articolo(7, 1.5, QStringLiteral("kg"));
    // 2 * 1,5 + 3 * 1,5 = 7,5. The free line between them has quantity 9 but neither adds weight
    // nor raises the warning.
    const auto esito = calcola({riga(QStringLiteral("7"), QStringLiteral("2")), riga(QString(), QStringLiteral("9")),
                                riga(QStringLiteral("7"), QStringLiteral("3"))});
    EXPECT_EQ(esito.testo(), QStringLiteral("7,5 kg"));
    EXPECT_FALSE(esito.senzaPeso);
}

TEST_F(GoodsWeight, UnitsAreToldApartByTheirExactText)
{
    articoli();
    articolo(1, 1, QStringLiteral("kg"));
    articolo(2, 1, QStringLiteral("Kg"));
    articolo(3, 0.5, QStringLiteral("lt"));
    // The totals keep the order in which the units first appear on the lines, and the quantity of
    // -1 gives -1 * 0,5 = -0,5 in its own unit.
    const auto esito = calcola({riga(QStringLiteral("1"), QStringLiteral("2")), riga(QStringLiteral("2"), QStringLiteral("3")),
                                riga(QStringLiteral("3"), QStringLiteral("-1"))});
    EXPECT_EQ(esito.testo(), QStringLiteral("2 kg + 3 Kg + -0,5 lt")) << "a returned item lowers its unit's total";
    EXPECT_EQ(esito.unita.size(), 3U);
}

TEST_F(GoodsWeight, ArticlesWithoutWeightOrUnit)
{
    articoli();
    articolo(1, 2, vm::db::Value());            // a weight without a unit adds nothing, and warns of nothing
    articolo(2, 0, QStringLiteral("kg"));       // a unit with weight 0 opens the unit and warns
    articolo(3, vm::db::Value(), QStringLiteral("kg"));
    auto esito = calcola({riga(QStringLiteral("1"), QStringLiteral("4"))});
    EXPECT_TRUE(esito.unita.empty());
    EXPECT_FALSE(esito.senzaPeso);
    // Article 2 opens "kg" with 4 * 0 = 0, so a unit is listed although nothing was weighed, and
    // the warning tells that zero from a real one.
    esito = calcola({riga(QStringLiteral("2"), QStringLiteral("4")), riga(QStringLiteral("3"), QStringLiteral("1")),
                     riga(QStringLiteral("99"), QStringLiteral("1"))});
    EXPECT_EQ(esito.testo(), QStringLiteral("0 kg"));
    EXPECT_TRUE(esito.senzaPeso) << "a line whose article has no row adds nothing and is not a warning by itself";
}

TEST_F(GoodsWeight, AnIndexThatIsNoWholeNumberNamesNoArticle)
{
    articoli();
    // Article 5 exists, so reading just the leading digits of "5abc" would give 1 kg; the empty
    // result shows that the whole text must be a number.
    articolo(5, 1, QStringLiteral("kg"));
    const auto esito = calcola({riga(QStringLiteral("5abc"), QStringLiteral("1")), riga(QStringLiteral("abc"), QStringLiteral("1"))});
    EXPECT_TRUE(esito.unita.empty());
    EXPECT_TRUE(esito.senzaPeso) << "the line with 5abc could not be looked up; the one with letters names no article";
}

TEST_F(GoodsWeight, AnArchiveWithoutTheWeightsTableWeighsNothing)
{
    // The table is not created here. The line with a code cannot be weighed and sets the warning;
    // the free line alone, checked next, does not.
    const auto esito = calcola({riga(QStringLiteral("7"), QStringLiteral("2")), riga(QString(), QStringLiteral("1"))});
    EXPECT_TRUE(esito.unita.empty());
    EXPECT_TRUE(esito.senzaPeso);
    EXPECT_FALSE(calcola({riga(QString(), QStringLiteral("1"))}).senzaPeso) << "free lines are passed over";
    EXPECT_TRUE(archivio.avvisi.texts().isEmpty()) << "no error is shown for the missing table";
}

TEST_F(GoodsWeight, AtMost99Units)
{
    articoli();
    std::vector<RigaFatt> righe;
    // One transaction for the 100 inserts, committed before the lines are weighed.
    vm::db::Transaction insieme(archivio.db);
    for (int i = 1; i <= 100; ++i) {
        articolo(i, 1, QStringLiteral("u%1").arg(i));
        righe.push_back(riga(QString::number(i), QStringLiteral("1")));
    }
    insieme.commit();
    const auto esito = calcola(righe);
    // Stops here on a wrong count, since the last element is read next. That the last unit is u99
    // shows that the first 99 units are kept and the hundredth is dropped.
    ASSERT_EQ(esito.unita.size(), 99U);
    EXPECT_EQ(esito.unita.back().unita, QStringLiteral("u99"));
}

} // namespace
