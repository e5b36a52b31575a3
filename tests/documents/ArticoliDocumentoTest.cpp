/*
 * Checks how articles are looked up in the price list and how serial numbers are looked up in the
 * archive and in a document's lines. The fixture creates the two tables needed, the tests insert
 * their rows, and the searches run against that archive. List searches return rows of display
 * texts, while the lookup by full description returns one optional article. The check on the
 * document body is static and reads just the lines it is given.
 */
#include "documents/ArticoliDocumento.h"

#include "TabelleTest.h"

#include <gtest/gtest.h>

using vm::documents::ArticoliDocumento;
using vm::documents::RigaFatt;
using vm::documents::test::DocumentsTestArchive;

namespace {

using CampoArticolo = ArticoliDocumento::Campo;

class PriceListArticles : public ::testing::Test
{
protected:
    // Both tables must exist before the first insert or search; the constructor body runs once the
    // archive member is built.
    PriceListArticles() { vm::documents::test::creaTabelle(archivio, {"TabellaListinoAccessori", "Righe"}); }

    void articolo(const QString &tipo, const QString &descrizione, double prezzo, double iva)
    {
        archivio.add("TabellaListinoAccessori", {{"Tipo", tipo}, {"Descrizione", descrizione}, {"Prezzo", prezzo}, {"Iva", iva}});
    }
    // Reduces each row to its description, column 2, after the type in column 1. The order of the
    // rows is kept, so the comparisons check the sorting too.
    QStringList descrizioni(const ArticoliDocumento::Ricerca &ricerca) const
    {
        QStringList out;
        for (const QStringList &riga : articoli.Cerca(ricerca))
            out << riga.value(2);
        return out;
    }

    DocumentsTestArchive archivio;
    // Must stay declared after the archive: members are built in declaration order, and this one
    // is given the archive's state and error handler.
    ArticoliDocumento articoli{archivio.stato, archivio.errori};
};

TEST_F(PriceListArticles, SearchByTheStartOrAnywhereWithinTheType)
{
    articolo(QStringLiteral("Bar"), QStringLiteral("Caffè"), 1.2, 10);
    articolo(QStringLiteral("Bar"), QStringLiteral("Cappuccino"), 1.5, 10);
    articolo(QStringLiteral("Bar"), QStringLiteral("Acqua di Cassano"), 1, 10);
    articolo(QStringLiteral("Servizi"), QStringLiteral("Cassetta di sicurezza"), 5, 22);
    // A fresh search matches the start of the description without regard to case: "ca" finds three
    // articles over both types but not "Acqua di Cassano", where it comes later.
    ArticoliDocumento::Ricerca r;
    r.testo = QStringLiteral("ca");
    EXPECT_EQ(descrizioni(r), (QStringList{QStringLiteral("Caffè"), QStringLiteral("Cappuccino"), QStringLiteral("Cassetta di sicurezza")}));
    r.ovunque = true;
    // The type is matched without regard to case too, and it drops "Cassetta di sicurezza", which
    // the text alone would still find.
    r.tipo = QStringLiteral("bar");
    EXPECT_EQ(descrizioni(r), (QStringList{QStringLiteral("Acqua di Cassano"), QStringLiteral("Caffè"), QStringLiteral("Cappuccino")}));
    r = {};
    r.campo = CampoArticolo::Tipo;
    r.testo = QStringLiteral("Serv");
    const auto righe = articoli.Cerca(r);
    // Stops the test when the count is wrong, because taking the first element of an empty list is
    // undefined.
    ASSERT_EQ(righe.size(), 1);
    // Column 0 is skipped. The price is shown with two decimals and the rate without any, "5,00"
    // and "22".
    EXPECT_EQ(righe.first().mid(1), (QStringList{QStringLiteral("Servizi"), QStringLiteral("Cassetta di sicurezza"), QStringLiteral("5,00"),
                                                 QStringLiteral("22")}));
}

TEST_F(PriceListArticles, WildcardsAndApostrophesAreMatchedAsTyped)
{
    articolo(QStringLiteral("Bar"), QStringLiteral("Succo d'arancia"), 2, 10);
    articolo(QStringLiteral("Bar"), QStringLiteral("Sconto 10% bibite"), -1, 10);
    articolo(QStringLiteral("Bar"), QStringLiteral("Sconto 100 bibite"), -1, 10);
    ArticoliDocumento::Ricerca r;
    // The apostrophe must reach the query as data; placed raw inside an SQL literal it would end
    // the string early.
    r.testo = QStringLiteral("succo d'");
    EXPECT_EQ(descrizioni(r), QStringList{QStringLiteral("Succo d'arancia")});
    // As a wildcard, the percent sign would also let "Sconto 100 bibite" match, since that
    // contains 10.
    r.testo = QStringLiteral("10%");
    r.ovunque = true;
    EXPECT_EQ(descrizioni(r), QStringList{QStringLiteral("Sconto 10% bibite")});
    // As a wildcard, an underscore stands for one character of any kind and would list all three
    // articles; taken literally it matches none.
    r.testo = QStringLiteral("_");
    EXPECT_TRUE(descrizioni(r).isEmpty());
}

TEST_F(PriceListArticles, ATextListsAtMostAHundredAndNoTextListsAll)
{
    // Groups the 120 inserts into one transaction, which has to be committed before the searches
    // count the rows.
    vm::db::Transaction insieme(archivio.db);
    for (int i = 0; i < 120; ++i)
        articolo(QStringLiteral("Bar"), QStringLiteral("Bibita %1").arg(i, 3, 10, QChar(u'0')), 1, 10);
    insieme.commit();
    ArticoliDocumento::Ricerca r;
    EXPECT_EQ(articoli.Cerca(r).size(), 120);
    r.testo = QStringLiteral("Bib");
    EXPECT_EQ(articoli.Cerca(r).size(), ArticoliDocumento::RigheMassime);
    // The 120 rows share one type, so the list of types must name it once.
    EXPECT_EQ(articoli.Tipi(), QStringList{QStringLiteral("Bar")});
}

TEST_F(PriceListArticles, ADescriptionTypedWholeFindsItsArticle)
{
    articolo(QStringLiteral("Bar"), QStringLiteral("Caffè"), 1.2, 10);
    // The outer spaces and the lower-case initial must not prevent the match; "Caff" below finds
    // nothing, as the whole description is required.
    const auto a = articoli.PerDescrizione(QStringLiteral(" caffè "));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->tipo, QStringLiteral("Bar"));
    // The single article carries its price without padding, "1,2", unlike the two decimals of the
    // search list.
    EXPECT_EQ(a->prezzo, QStringLiteral("1,2"));
    EXPECT_EQ(a->iva, QStringLiteral("10"));
    EXPECT_FALSE(articoli.PerDescrizione(QStringLiteral("Caff")));
}

TEST_F(PriceListArticles, SerialNumbersInTheArchiveAndInTheBody)
{
    archivio.add("Righe", {{"TipoDoc", QStringLiteral("Fattura")}, {"NroDoc", 1}, {"RigaDoc", 1}, {"Matricola", QStringLiteral("SN-1")}});
    EXPECT_TRUE(articoli.MatricolaInArchivio(QStringLiteral("SN-1")));
    EXPECT_FALSE(articoli.MatricolaInArchivio(QStringLiteral("SN-2")));
    std::vector<RigaFatt> corpo(2);
    corpo[1][vm::documents::ColMatricola] = QStringLiteral("SN-2");
    EXPECT_TRUE(ArticoliDocumento::MatricolaNelCorpo(corpo, QStringLiteral("SN-2"), 1));
    EXPECT_FALSE(ArticoliDocumento::MatricolaNelCorpo(corpo, QStringLiteral("SN-2"), 2)) << "the row given is skipped";
    EXPECT_FALSE(ArticoliDocumento::MatricolaNelCorpo(corpo, QStringLiteral("sn-2"), 1)) << "compared exactly";
    EXPECT_FALSE(ArticoliDocumento::MatricolaNelCorpo({}, QStringLiteral("SN-2"), 0));
}

} // namespace
