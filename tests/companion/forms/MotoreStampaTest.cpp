/*
 * Runs stored layouts through the print engine and checks the pages it hands back: which records
 * land on which page, where the texts stand, how numbers and page counts read, and what a
 * condition or an unknown key does. Each test fills an archive with dati and stores a layout over
 * it, whose key stampa turns into a request. The engine passes its pages to a callback that files
 * them by number, while its result goes into the fixture's esito. Each further print overwrites
 * esito, so it must be read before the next call.
 */
#include "companion/forms/StampaTestSupport.h"

#include "companion/forms/MotoreStampa.h"

#include "companion/PianoDiEsempio.h"

#include "reports/TextMetrics.h"

#include <map>

using namespace vm::companion;
using test::dato;
using test::speciale;
using vm::reports::PageItem;
using vm::reports::ReportPage;

namespace {

// A field of size 10 is 240 twips high: its text's top lies that far above its y.
constexpr double kAltezza = 10 * 24 / 56.7;

class MotoreStampaTest : public test::StampaTest
{
protected:
    // The pages a print lays out, by number.
    std::map<std::int32_t, ReportPage> stampa(qint64 chiave, const QString &condizione = QString(), std::int32_t anteprima = 0)
    {
        // A new engine for each call, so a preview cannot lean on pages that an earlier print left
        // in the same object.
        MotoreStampa motore(ambiente, errori);
        MotoreStampa::Richiesta r;
        r.chiave = ArchivioConfigurazioni::Chiave(chiave);
        r.condizione = condizione;
        // Zero, the default, asks for the whole print; a positive number asks for the preview of
        // that page alone.
        r.anteprima = anteprima > 0;
        r.paginaAnteprima = anteprima;
        // Keyed by page number and not by order of arrival, so a preview of page 2 is found under
        // 2 although it is the only page.
        std::map<std::int32_t, ReportPage> pagine;
        esito = motore.Stampa(r, [&](std::int32_t n, const ReportPage &p) { pagine[n] = p; });
        return pagine;
    }
    // Keeps the order of the page's items, which the tests index into, and leaves out pictures, so
    // a background does not shift the positions.
    static std::vector<PageItem> testi(const ReportPage &p)
    {
        std::vector<PageItem> t;
        for (const PageItem &i : p.items)
            if (i.kind == PageItem::Kind::Text)
                t.push_back(i);
        return t;
    }
    MotoreStampa::Esito esito;
};

TEST_F(MotoreStampaTest, RecordsRunThroughThePagesAsThePlanSays)
{
    const QString archivio = dati(100);
    const qint64 chiave = layout(QStringLiteral("Elenco"), test::pianoDiEsempio(), archivio,
                                 {speciale(Sezioni::Intestazione, TipiCampo::Messaggio, 10, 20, 0, QStringLiteral("TESTA")),
                                  dato(Sezioni::Corpo, QStringLiteral("Dati"), QStringLiteral("Valore"), QStringLiteral("Numero"), 20, 4, 0, 2),
                                  speciale(Sezioni::PiePagina, TipiCampo::PagNdiM, 150, 30)});
    const auto pagine = stampa(chiave);
    ASSERT_TRUE(esito.trovata);
    // Page 1 holds 48 records and page 2 has room for 58, so the 52 left all fit there. The third
    // page exists only because the footer finds no room under them.
    EXPECT_EQ(esito.totalePagine, 3);
    ASSERT_EQ(pagine.size(), 3u);

    // Page 1: the header and records 0 to 47 from 50 mm down.
    const auto prima = testi(pagine.at(1));
    // One header text and 48 rows. The count is asserted first because the lines below index up to
    // 48.
    ASSERT_EQ(prima.size(), 1u + 48u);
    EXPECT_EQ(prima[0].text, QStringLiteral("TESTA"));
    EXPECT_EQ(prima[1].text, QStringLiteral("10,00"));
    // The body begins at 50 mm and the field lies at 4 mm within its row, hence 54. Adding
    // kAltezza turns the top of the text back into the field's y.
    EXPECT_NEAR(prima[1].rect.top() + kAltezza, 54, 1e-9);
    EXPECT_EQ(prima[48].text, QStringLiteral("480,00"));

    // Page 2: no header or footer; its 58 rows start 10 rows up, in the header's place; the last
    // 6 have no record.
    const auto seconda = testi(pagine.at(2));
    ASSERT_EQ(seconda.size(), 52u);
    EXPECT_EQ(seconda.front().text, QStringLiteral("490,00"));
    EXPECT_NEAR(seconda.front().rect.top() + kAltezza, 4, 1e-9);
    EXPECT_EQ(seconda.back().text, QStringLiteral("1.000,00"));
    // The 52nd row lies 51 steps of 5 mm below the first one.
    EXPECT_NEAR(seconda.back().rect.top() + kAltezza, 4 + 51 * 5, 1e-9);

    // Page 3: the footer alone below the header's and body's places, its rows without records.
    const auto terza = testi(pagine.at(3));
    ASSERT_EQ(terza.size(), 1u);
    EXPECT_EQ(terza[0].text, QStringLiteral("Pag. 3 di 3"));
    EXPECT_NEAR(terza[0].rect.top() + kAltezza, 30 + 250, 1e-9);

    // The preview of page 2 lays out only that page, from the records pages 1 used.
    const auto anteprima = stampa(chiave, QString(), 2);
    ASSERT_EQ(anteprima.size(), 1u);
    EXPECT_EQ(testi(anteprima.at(2)).front().text, QStringLiteral("490,00"));
    EXPECT_TRUE(stampa(chiave, QString(), 7).empty()) << "a page the print does not have shows nothing";
}

TEST_F(MotoreStampaTest, StoredNumbersArePrintedFromTheirValues)
{
    const QString archivio = dati(3);
    const vm::db::Database db = vm::db::Database::open(archivio);
    // In binary floating point the first sum is not zero but about 5.55e-17. Like 0.00001, it must
    // come out as plain "0,00", with no exponent and no stray digits.
    const double valori[] = {0.1 + 0.2 - 0.3, 0.00001, 1234.5};
    for (int i = 0; i < 3; ++i)
        db.execute(QStringLiteral("UPDATE Dati SET Valore = ? WHERE Indice = ?"), {valori[i], i + 1});
    const qint64 chiave = layout(QStringLiteral("Numeri"), test::pianoDiEsempio(), archivio,
                                 {dato(Sezioni::Corpo, QStringLiteral("Dati"), QStringLiteral("Valore"), QStringLiteral("Numero"), 20, 4, 0, 2)});
    const auto pagine = stampa(chiave);
    ASSERT_EQ(pagine.size(), 1u);
    const auto righe = testi(pagine.at(1));
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0].text, QStringLiteral("0,00"));
    EXPECT_EQ(righe[1].text, QStringLiteral("0,00"));
    EXPECT_EQ(righe[2].text, QStringLiteral("1.234,50"));
}

struct CasoRecord {
    int record;
    int pagine;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class PagineDeiRecord : public MotoreStampaTest, public ::testing::WithParamInterface<CasoRecord>
{
};

TEST_P(PagineDeiRecord, ThePageCountOfTheRecordsSelected)
{
    const qint64 chiave = layout(QStringLiteral("Elenco"), test::pianoDiEsempio(), dati(GetParam().record),
                                 {dato(Sezioni::Corpo, QStringLiteral("Dati"), QStringLiteral("Valore"), QStringLiteral("Numero"), 20, 4, 0, 2)});
    // The pages are dropped: only the count that stampa leaves in esito matters here.
    stampa(chiave);
    EXPECT_EQ(esito.totalePagine, GetParam().pagine);
}

// Pairs on either side of each page limit. A single page with header and footer holds 40 rows.
// Without the footer the first page holds 48, a middle page 58 and a last page with the footer 50,
// so two pages end at 48 + 50 = 98 records and three at 48 + 58 + 50 = 156.
INSTANTIATE_TEST_SUITE_P(Record, PagineDeiRecord,
                         ::testing::Values(CasoRecord{40, 1}, CasoRecord{41, 2}, CasoRecord{98, 2}, CasoRecord{99, 3},
                                           CasoRecord{156, 3}, CasoRecord{157, 4}),
                         [](const auto &caso) { return std::to_string(caso.param.record) + "record"; });

TEST_F(MotoreStampaTest, PageNumbersConditionsAndTheBackgroundPicture)
{
    // A body of 20 mm with rows of 10 mm holds two records a page, so the seven records need four
    // pages, the last one half filled.
    PianoPagine::Sezioni s;
    s.intestazione = 30;
    s.riga = 10;
    s.corpo = 20;
    s.intestazioneOgniPagina = true;
    const QString archivio = dati(7);
    const qint64 chiave = layout(QStringLiteral("Numeri"), s, archivio,
                                 {speciale(Sezioni::Intestazione, TipiCampo::PagNdiM, 150, 10, 1),
                                  speciale(Sezioni::Intestazione, TipiCampo::NumeroPagina, 100, 10, 3),
                                  dato(Sezioni::Corpo, QStringLiteral("Dati"), QStringLiteral("Valore"), QStringLiteral("Numero"), 20, 8, 1, 2)},
                                 true);
    const auto pagine = stampa(chiave);
    EXPECT_EQ(esito.totalePagine, 4);
    const auto seconda = testi(pagine.at(2));
    // The page number text "Pag. 2 di 4" and two records; the background is a picture and is not
    // counted.
    ASSERT_EQ(seconda.size(), 3u) << "alignment 3 draws nothing";
    EXPECT_EQ(seconda[0].text, QStringLiteral("Pag. 2 di 4"));
    // Right-aligned: the text ends at the box's right edge.
    vm::reports::TextMetrics misure;
    // The right edge at 180 mm is 30 mm beyond the field's x of 150.
    EXPECT_NEAR(seconda[0].rect.left() + misure.widthMm(seconda[0].font, seconda[0].text), 180, 1e-6);
    EXPECT_EQ(pagine.at(2).items.front().kind, PageItem::Kind::Picture);
    EXPECT_EQ(pagine.at(2).items.front().rect, QRectF(0, 0, 210, 297));
    EXPECT_TRUE(pagine.at(2).items.front().stretch);

    // A condition is bound on the counted table; one that cannot be read is refused whole.
    stampa(chiave, QStringLiteral("Valore >= 30 and indice < 6"));
    // The values run from 10 to 70 in steps of 10, so records 3, 4 and 5 meet both halves and fill
    // two pages. Either half alone would select five records and give three pages.
    EXPECT_EQ(esito.totalePagine, 2);
    EXPECT_TRUE(esito.rifiuto.isEmpty());
    const auto rifiutata = stampa(chiave, QStringLiteral("Valore > 0; DELETE FROM Dati"));
    EXPECT_TRUE(rifiutata.empty());
    EXPECT_EQ(esito.totalePagine, 0);
    EXPECT_TRUE(esito.rifiuto.contains(QStringLiteral("Errore nella formula"))) << esito.rifiuto.toStdString();
    // Well formed, but it names a column the table does not have: this too must yield no pages.
    const auto sconosciuta = stampa(chiave, QStringLiteral("Nessuna = 1"));
    EXPECT_TRUE(sconosciuta.empty());
    EXPECT_EQ(esito.totalePagine, 0);
    // Counted in the archive itself, to show that the DELETE typed after the semicolon never ran.
    EXPECT_EQ(vm::db::Database::open(archivio).scalar(QStringLiteral("SELECT count(*) FROM Dati")).toLong(), 7);

    // A key no layout has: nothing at all.
    EXPECT_TRUE(stampa(chiave + 100).empty());
    // Tells an unknown key apart from a refused condition, which also leaves the pages empty.
    EXPECT_FALSE(esito.trovata);
}

} // namespace
