/*
 * Runs the contact list, its printed form and the tour operators' store, the archive being a
 * temporary one with real tables. The list tests start from the same four guests and read the list
 * whole, by page and filtered, comparing the counts with it. The print test needs no archive: it
 * hands over ready rows and column widths and looks at the lines that come back. The tour operator
 * test is one sequence, in which later steps rely on the rows that earlier ones left.
 */
#include "guests/GuestsTestArchive.h"

#include "guests/ArchivioTourOperator.h"
#include "guests/ElencoContatti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace vm::guests;
using vm::guests::test::GuestsTestArchive;

namespace {

// googletest builds a new fixture for each test, so rows that one test adds are never seen by
// another.
class ElencoContattiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order of entry differs from all four ascending orders, so rows returned merely as
        // stored would fail. The lower-case alfa would come last if names were compared by
        // character code.
        archivio.anagrafica({{"CodiceAnagrafica", "10"}, {"RagSociale", "Delta"}, {"Comune", "Firenze"}, {"Provincia", "FI"}});
        archivio.anagrafica({{"CodiceAnagrafica", "9"}, {"RagSociale", "alfa"}, {"Comune", "Prato"}, {"Provincia", "PO"}});
        archivio.anagrafica({{"CodiceAnagrafica", "A1"}, {"RagSociale", "Charlie"}, {"Comune", "Sant'Angelo"}, {"Provincia", "FI"}});
        archivio.anagrafica({{"CodiceAnagrafica", "A"}, {"RagSociale", "Bravo"}, {"Comune", "Firenze"}, {"Provincia", "FI"}});
    }

    // Takes one column of the list, in list order. Columns count from 0: 1 is the code, 2 the
    // company name, 5 the town, 6 the province. c must be within the row.
    QStringList colonna(const ElencoContatti::Filtro &filtro, int c)
    {
        QStringList valori;
        for (const QStringList &r : ElencoContatti(archivio.stato, archivio.errori).Righe(filtro))
            valori << r[c];
        return valori;
    }

    GuestsTestArchive archivio;
};

TEST_F(ElencoContattiTest, FourOrdersAscendingAndDescending)
{
    using O = ElencoContatti::Ordine;
    // Codes that are numbers sort by value: 9 comes before 10, though as text "10" would come
    // first. A and A1 come before both.
    const struct {
        O ordine;
        int colonna;
        QStringList crescente;
    } casi[] = {
        {O::Codice, 1, {"A", "A1", "9", "10"}},
        {O::RagioneSociale, 2, {"alfa", "Bravo", "Charlie", "Delta"}},
        {O::Comune, 5, {"Firenze", "Firenze", "Prato", "Sant'Angelo"}},
        {O::Provincia, 6, {"FI", "FI", "FI", "PO"}},
    };
    for (const auto &c : casi) {
        ElencoContatti::Filtro filtro;
        filtro.ordine = c.ordine;
        EXPECT_EQ(colonna(filtro, c.colonna), c.crescente) << int(c.ordine);
        // Descending must be the exact reverse. Equal values, such as the three FI, read the same
        // both ways, so this says nothing of the order among them.
        filtro.decrescente = true;
        QStringList decrescente = c.crescente;
        std::reverse(decrescente.begin(), decrescente.end());
        EXPECT_EQ(colonna(filtro, c.colonna), decrescente) << int(c.ordine);
    }
    EXPECT_EQ(ElencoContatti::ordineDaTesto(QStringLiteral("Codice")), O::Codice);
    EXPECT_EQ(ElencoContatti::ordineDaTesto(QString()), O::RagioneSociale);
}

// Read a page at a time, the list is the whole list read at once, in every order both ways: equal
// values, empty values and missing ones (Null) included, each row once.
TEST_F(ElencoContattiTest, PagesOfTheListFollowOneAnotherInEveryOrder)
{
    using O = ElencoContatti::Ordine;
    // With the four guests of SetUp these make nine rows that test the borders between pages:
    // BRAVO and "bravo " beside Bravo, two Null names beside an empty one, 010 beside 10, and
    // fields left out altogether.
    const std::initializer_list<std::pair<const char *, vm::db::Value>> altri[] = {
        {{"CodiceAnagrafica", QStringLiteral("11")}, {"RagSociale", QStringLiteral("BRAVO")}, {"Comune", QStringLiteral("Firenze")}},
        {{"CodiceAnagrafica", vm::db::Value()}, {"RagSociale", vm::db::Value()}, {"Comune", vm::db::Value()}, {"Provincia", vm::db::Value()}},
        {{"CodiceAnagrafica", QStringLiteral("")}, {"RagSociale", QStringLiteral("")}, {"Comune", QStringLiteral("")}, {"Provincia", QStringLiteral("PO")}},
        {{"CodiceAnagrafica", QStringLiteral("010")}, {"RagSociale", QStringLiteral("bravo ")}, {"Provincia", QStringLiteral("FI")}},
        {{"RagSociale", vm::db::Value()}, {"Comune", QStringLiteral("Prato")}},
    };
    for (const auto &a : altri)
        archivio.anagrafica(a);
    // A row without a key above 0 is neither listed nor counted.
    archivio.db.execute(QStringLiteral("INSERT INTO TabellaAnagrafiche (Indice, CodiceAnagrafica, RagSociale) VALUES (0, 'Z', 'Zero')"));
    const ElencoContatti elenco(archivio.stato, archivio.errori);
    for (const O ordine : {O::Codice, O::RagioneSociale, O::Comune, O::Provincia})
        for (const bool decrescente : {false, true})
            for (const QString &provincia : {QString(), QStringLiteral("FI")}) {
                ElencoContatti::Filtro filtro;
                filtro.ordine = ordine;
                filtro.decrescente = decrescente;
                filtro.provincia = provincia;
                const QList<QStringList> intero = elenco.Righe(filtro);
                for (const int quante : {1, 2, 3}) {
                    SCOPED_TRACE(testing::Message() << int(ordine) << (decrescente ? " descending" : " ascending") << ", "
                                                    << provincia.toStdString() << ", pages of " << quante);
                    QList<QStringList> letto;
                    // An empty position asks for the first page; after that it holds where the
                    // last page ended, and the next call goes on from there.
                    std::optional<ElencoContatti::Posizione> dopo;
                    // Nine rows at one a page need about ten rounds, so twenty are enough, and a
                    // list that never sets finita ends the loop instead of hanging the test.
                    for (int pagine = 0; pagine < 20; ++pagine) {
                        const ElencoContatti::Pagina p = elenco.Righe(filtro, dopo, quante);
                        EXPECT_LE(p.righe.size(), quante);
                        letto << p.righe;
                        dopo = p.ultima;
                        if (p.finita)
                            break;
                    }
                    EXPECT_EQ(letto, intero);
                }
                // Every one left after a page.
                const ElencoContatti::Pagina prima = elenco.Righe(filtro, std::nullopt, 2);
                EXPECT_EQ(prima.righe + elenco.Righe(filtro, prima.ultima, 0).righe, intero);
            }
    ElencoContatti::Filtro filtro;
    EXPECT_EQ(elenco.Righe(filtro).size(), 9);
    EXPECT_EQ(elenco.Conta(filtro), 9);
    // Null first, then the values, equal ones by their entry.
    QStringList nomi;
    for (const QStringList &r : elenco.Righe(filtro))
        nomi << r[2];
    // The three empty texts are two Null names and one stored empty. Case and trailing blanks are
    // ignored, so Bravo, BRAVO and "bravo " are equal and keep the order in which they were added.
    EXPECT_EQ(nomi, (QStringList{"", "", "", "alfa", "Bravo", "BRAVO", "bravo ", "Charlie", "Delta"}));
}

TEST_F(ElencoContattiTest, FiltersByProvinceAndTownAndTheirLists)
{
    const ElencoContatti elenco(archivio.stato, archivio.errori);
    ElencoContatti::Filtro filtro;
    filtro.provincia = QStringLiteral("fi");
    EXPECT_EQ(colonna(filtro, 2), (QStringList{"Bravo", "Charlie", "Delta"}));
    EXPECT_EQ(elenco.Conta(filtro), 3);
    filtro.comune = QStringLiteral("sant'angelo");
    EXPECT_EQ(colonna(filtro, 2), QStringList{"Charlie"});
    EXPECT_EQ(elenco.Conta(filtro), 1);
    // Both filters must hold at once: Sant'Angelo is in FI, so PO leaves nothing.
    filtro.provincia = QStringLiteral("PO");
    EXPECT_EQ(elenco.Conta(filtro), 0);
    EXPECT_EQ(elenco.Conta({}), 4);

    // Firenze is stored twice but listed once. Empty entries fill each list to seven: three towns
    // and four blanks, two provinces and five blanks.
    EXPECT_EQ(elenco.Comuni(), (QStringList{"Firenze", "Prato", "Sant'Angelo", "", "", "", ""}));
    EXPECT_EQ(elenco.Province(), (QStringList{"FI", "PO", "", "", "", "", ""}));
}

TEST(ElencoContattiStampaTest, GridLinesAndHyphenLinesAre146Characters)
{
    // One width for each cell of a row, in the same order. The first is 0 and its cell, 5, is not
    // printed: the line starts with the code 12.
    const QList<int> larghezze{0, 800, 3500, 3200, 700, 3200, 500, 1500, 1500};
    const QList<QStringList> righe{
        {"", "Codice", "Ragione Sociale", "Indirizzo", "Cap", "Comune", "Pr.", "Tel.", "Cell."},
        {"5", "12", "Una ragione sociale davvero molto più lunga di trentatré", "Via Roma 1", "50100", "Firenze", "FI", "055 1", ""},
    };
    const QStringList linee = ElencoContatti::righeStampa(righe, larghezze, vm::DateTime::fromDate(2025, 7, 1), QStringLiteral("FI"),
                                                          QString(), QStringLiteral("1"));
    const QString trattini(146, u'-');
    ASSERT_EQ(linee.size(), 10);
    EXPECT_EQ(linee[0], QStringLiteral("Data di Stampa: 01/07/2025"));
    EXPECT_EQ(linee[1], QStringLiteral("Provincia: FI"));
    EXPECT_EQ(linee[2], QString());
    EXPECT_EQ(linee[3], trattini);
    EXPECT_EQ(linee[4].size(), 146);
    EXPECT_TRUE(linee[4].startsWith(QStringLiteral("Codice |Ragione Sociale                  |Indirizzo")));
    EXPECT_EQ(linee[5], trattini);
    EXPECT_EQ(linee[6].size(), 146);
    // Width 800 gives 7 characters, so 12 is followed by five blanks; width 3500 gives 33, so the
    // name is cut after "molto".
    EXPECT_TRUE(linee[6].startsWith(QStringLiteral("12     |Una ragione sociale davvero molto|Via Roma 1")));
    EXPECT_EQ(linee[7], trattini);
    EXPECT_EQ(linee[8], QString());
    EXPECT_EQ(linee[9], QStringLiteral("Totale Anagrafiche: 1"));
}

TEST(ArchivioTourOperatorTest, CodesAreUniqueAndRequired)
{
    GuestsTestArchive archivio;
    ArchivioTourOperator archivioTo(archivio.stato, archivio.errori, archivio.avvisi);
    using E = ArchivioTourOperator::Esito;
    auto si = [] { return true; };

    TourOperator alpitour;
    alpitour.Codice = QStringLiteral("ALP");
    alpitour.RagSociale = QStringLiteral("Alpitour");
    EXPECT_EQ(archivioTo.Registra(alpitour, si), E::Eseguito);
    TourOperator altro = alpitour;
    altro.RagSociale = QStringLiteral("Altro");
    altro.Codice = QStringLiteral("alp");
    EXPECT_EQ(archivioTo.Registra(altro, si), E::CodiceInUso);
    // With both texts empty only the code is reported: the checks stop at the first failure, and
    // the code comes before the company name.
    altro.Codice = QString();
    altro.RagSociale = QString();
    EXPECT_EQ(archivioTo.Registra(altro, si), E::CodiceMancante);
    altro.Codice = QStringLiteral("  ");
    EXPECT_EQ(archivioTo.Registra(altro, si), E::RagioneSocialeMancante);
    EXPECT_EQ(archivio.avvisi.testi(), (QStringList{"Attenzione, il codice è già in uso!", "Attenzione, inserire un codice!",
                                                    "Attenzione, inserire una ragione sociale!"}));
    altro.RagSociale = QStringLiteral("Blu Viaggi");
    EXPECT_EQ(archivioTo.Registra(altro, si), E::Eseguito) << "a code of blanks passes";

    QList<TourOperator> elenco = archivioTo.Elenco();
    ASSERT_EQ(elenco.size(), 2);
    EXPECT_EQ(elenco[0].RagSociale, QStringLiteral("Alpitour"));
    // The entry comes from Elenco with its stored indice, so registering it changes that row
    // instead of adding one; the count stays 2.
    TourOperator modificato = elenco[0];
    modificato.Codice = QStringLiteral("ALP2");
    EXPECT_EQ(archivioTo.Registra(modificato, [] { return false; }), E::Annullato);
    EXPECT_EQ(archivioTo.Elenco()[0].Codice, QStringLiteral("ALP"));
    EXPECT_EQ(archivioTo.Registra(modificato, si), E::Eseguito);
    EXPECT_EQ(archivioTo.Elenco()[0].Codice, QStringLiteral("ALP2"));
    EXPECT_EQ(archivio.conta("TabellaTourOperator"), 2);

    // Key 0 means nothing is selected and is turned away, although the confirmation would say yes.
    EXPECT_EQ(archivioTo.Elimina(0, si), E::NessunoSelezionato);
    EXPECT_EQ(archivioTo.Elimina(modificato.indice, [] { return false; }), E::Annullato);
    EXPECT_EQ(archivioTo.Elimina(modificato.indice, si), E::Eseguito);
    EXPECT_EQ(archivio.conta("TabellaTourOperator"), 1);
}

} // namespace
