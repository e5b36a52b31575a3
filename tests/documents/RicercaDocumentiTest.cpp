/*
 * Runs the document search against a small archive seeded anew for each test and fixes what it
 * finds, in which order and with which texts. A test fills in a filter, RicercaDocumenti::cerca
 * turns it into rows, and trovati() shortens them to strings that can be compared. The expected
 * lists and counts depend on the exact seed, so a row added there changes several tests.
 */
#include "documents/RicercaDocumenti.h"

#include "DocumentsTestArchive.h"

#include <gtest/gtest.h>

using vm::documents::RicercaDocumenti;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::giorno;

namespace {

// The rows are chosen to collide: invoices 4 and 7 share a day to test the tie-break, and the two
// L'ALBERGO names differ just where a percent sign or underscore read as a wildcard would match
// both.
class DocumentSearch : public ::testing::Test
{
protected:
    DocumentSearch()
    {
        doc("Fattura", "15/03/2024", 4, "ROSSI MARIO", 100.0, 122.0);
        doc("Fattura", "15/03/2024", 7, "DEL ROSSO ANNA", 50.5, 61.61);
        doc("Fattura", "02/01/2024", 1, "Bianchi & figli", 10.0, 12.2);
        doc("Fattura", "31/12/2023", 40, "ROSSI MARIO", 1.0, 1.22);
        doc("Bolla", "20/03/2024", 2, "ROSSI MARIO", 0.0, 0.0);
        doc("Fattura", "10/02/2024", 3, "L'ALBERGO 100%_SRL", 3.0, 3.66);
        doc("Fattura", "11/02/2024", 5, "L'ALBERGO 1000 SRL", 3.0, 3.66);
    }

    void doc(const char *tipo, const char *data, int numero, const char *nome, double imponibile, double totale) const
    {
        archivio.add("Testate", {{"TipoDoc", QString::fromUtf8(tipo)}, {"DataDoc", giorno(data)}, {"NroDoc", numero},
                                 {"RagSociale", QString::fromUtf8(nome)}, {"Citta", QStringLiteral("Rimini")},
                                 {"Imponibile", imponibile}, {"Totale", totale}});
    }

    // "type date number" of each row found.
    QStringList trovati(const RicercaDocumenti::Filtro &filtro) const
    {
        // Keeps the order cerca gave, so comparing these lists checks the sorting as well as the
        // selection.
        QStringList out;
        for (const RicercaDocumenti::Riga &r : RicercaDocumenti::cerca(archivio.db, filtro))
            out << r[0] + u' ' + r[1] + u' ' + r[2];
        return out;
    }

    DocumentsTestArchive archivio;
};

struct CasoNome {
    const char *nome;
    const char *testo;
    bool ricAvanzata;
    QStringList attesi;
};

TEST_F(DocumentSearch, ByTypeAndPeriodNewestFirstAndTheHigherNumberFirstOnOneDay)
{
    RicercaDocumenti::Filtro filtro;
    filtro.TipoDoc = QStringLiteral("Fattura");
    filtro.daData = giorno("01/01/2024");
    filtro.aData = giorno("15/03/2024");
    // Both ends of the period count: the rows of 15/03/2024, its last day, are in, while
    // 31/12/2023 falls one day before the first.
    EXPECT_EQ(trovati(filtro), (QStringList{"Fattura 15/03/2024 7", "Fattura 15/03/2024 4", "Fattura 11/02/2024 5",
                                            "Fattura 10/02/2024 3", "Fattura 02/01/2024 1"}));

    // An empty type: every type; open ends: every date.
    filtro = {};
    EXPECT_EQ(trovati(filtro).size(), 7);
    EXPECT_EQ(trovati(filtro).first(), QStringLiteral("Bolla 20/03/2024 2"));
    EXPECT_EQ(trovati(filtro).last(), QStringLiteral("Fattura 31/12/2023 40"));
}

TEST_F(DocumentSearch, ARowCarriesTheGridsTexts)
{
    RicercaDocumenti::Filtro filtro;
    filtro.RagSociale = QStringLiteral("DEL");
    const auto righe = RicercaDocumenti::cerca(archivio.db, filtro);
    ASSERT_EQ(righe.size(), 1u);
    const RicercaDocumenti::Riga atteso{"Fattura", "15/03/2024", "7", "DEL ROSSO ANNA", "", "Rimini", "", "50,50", "61,61"};
    EXPECT_EQ(righe[0], atteso);
}

TEST(DocumentSearchAmounts, TwoDecimalsCommaThousandsPoint)
{
    // An absent value gives an empty text, unlike zero, which gives 0,00. The sign follows the
    // rounded amount, so -0.004 has no minus, and 99.995 carries over to 100,00.
    const std::pair<vm::db::Value, const char *> casi[] = {
        {vm::db::Value(), ""},         {0.0, "0,00"},       {1234567.5, "1.234.567,50"}, {-3.456, "-3,46"},
        {1000.0, "1.000,00"},          {819.67, "819,67"},  {-12345.678, "-12.345,68"},
        {0.004, "0,00"},               {-0.004, "0,00"},    {std::int64_t(12), "12,00"}, {99.995, "100,00"},
    };
    for (const auto &[valore, atteso] : casi)
        EXPECT_EQ(RicercaDocumenti::Importo(valore), QString::fromLatin1(atteso)) << valore.toString().toStdString();
}

TEST_F(DocumentSearch, ByCustomerNameFromItsStartOrAnywhere)
{
    // Read as a wildcard, 100% would also find L'ALBERGO 1000 SRL and a lone % would find all
    // seven rows. ROS misses DEL ROSSO ANNA until the search runs anywhere in the name.
    const CasoNome casi[] = {
        {"from the start", "ROS", false, {"Bolla 20/03/2024 2", "Fattura 15/03/2024 4", "Fattura 31/12/2023 40"}},
        {"any letter case", "rossi m", false, {"Bolla 20/03/2024 2", "Fattura 15/03/2024 4", "Fattura 31/12/2023 40"}},
        {"anywhere", "ROS", true,
         {"Bolla 20/03/2024 2", "Fattura 15/03/2024 7", "Fattura 15/03/2024 4", "Fattura 31/12/2023 40"}},
        {"an apostrophe", "L'ALB", false, {"Fattura 11/02/2024 5", "Fattura 10/02/2024 3"}},
        {"a percent sign is a letter", "100%", true, {"Fattura 10/02/2024 3"}},
        {"an underscore is a letter", "%_S", true, {"Fattura 10/02/2024 3"}},
        {"a wildcard alone finds nothing", "%", false, {}},
        {"an ampersand", "Bianchi &", false, {"Fattura 02/01/2024 1"}},
    };
    for (const CasoNome &c : casi) {
        SCOPED_TRACE(c.nome);
        RicercaDocumenti::Filtro filtro;
        filtro.RagSociale = QString::fromUtf8(c.testo);
        filtro.RicAvanzata = c.ricAvanzata;
        EXPECT_EQ(trovati(filtro), c.attesi);
    }
}

TEST_F(DocumentSearch, TheValuesAreBoundNeverWrittenIntoTheQuery)
{
    RicercaDocumenti::Filtro filtro;
    filtro.TipoDoc = QStringLiteral("Fattura' OR 1=1 --");
    filtro.RagSociale = QStringLiteral("x' OR 'a'='a");
    filtro.daData = giorno("01/01/2024");
    const RicercaDocumenti::Query q = RicercaDocumenti::query(filtro);
    // Had the quote ended a literal, 1=1 would stand in the SQL; as bound values both texts are
    // merely compared and match no row.
    EXPECT_FALSE(q.sql.contains(QStringLiteral("1=1")));
    EXPECT_EQ(q.parametri.size(), 5u); // type, the names' range, the pattern, the day
    EXPECT_TRUE(trovati(filtro).isEmpty());
}

TEST_F(DocumentSearch, TheSuggestionsAndTheTypeLists)
{
    // The text is a starting point in the alphabet, not a filter: names from D onwards come back
    // sorted, and ROSSI MARIO appears once for three documents.
    EXPECT_EQ(RicercaDocumenti::Suggerimenti(archivio.db, QStringLiteral("D")),
              (QStringList{"DEL ROSSO ANNA", "L'ALBERGO 100%_SRL", "L'ALBERGO 1000 SRL", "ROSSI MARIO"}));
    {
        vm::db::Transaction tx(archivio.db);
        // Zero padding makes text order follow number order, M000 to M119. With ROSSI MARIO there
        // are 121 names from M on, so the size check tests the cap while MassimoSuggerimenti is
        // below 121.
        for (int i = 0; i < 120; ++i)
            doc("Preventivo", "01/04/2024", i + 1, QStringLiteral("M%1").arg(i, 3, 10, QChar(u'0')).toUtf8().constData(), 0, 0);
        tx.commit();
    }
    const QStringList nomi = RicercaDocumenti::Suggerimenti(archivio.db, QStringLiteral("M"));
    EXPECT_EQ(nomi.size(), RicercaDocumenti::MassimoSuggerimenti);
    EXPECT_EQ(nomi.first(), QStringLiteral("M000"));

    // A header without a type must not add a blank entry to the list.
    archivio.add("Testate", {{"TipoDoc", QString()}, {"DataDoc", giorno("01/01/2024")}, {"NroDoc", 9}});
    EXPECT_EQ(RicercaDocumenti::TipiInUso(archivio.db), (QStringList{"Bolla", "Fattura", "Preventivo"}));
}

} // namespace
