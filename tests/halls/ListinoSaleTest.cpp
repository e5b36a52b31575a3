/*
 * Saves, searches and deletes hall and meal prices through ListinoSale and looks up the price of a
 * day or a meal through PrezziSale. Typed texts become numbers when saved and are formatted again
 * when searched, so the tests compare both the raw rows of the tables and the rows of the search.
 * RigheSale adds rows directly, past the checks and permissions of ListinoSale, to prepare what a
 * search, a deletion or a lookup then works on.
 */
#include "halls/ListinoSale.h"
#include "halls/PrezziSale.h"

#include "HallsTestArchive.h"

#include "db/DateTime.h"

using namespace vm::halls;

namespace {

class ListinoSaleTest : public ::testing::Test
{
protected:
    QStringList prezzi() const
    {
        // Gives the stored values in key order, such as 1250,5, where ListinoSale::righe gives the
        // display form 1250,50.
        return archivio.righe(QStringLiteral("SELECT Listino, CodiceTipologia, Evento, Giorno, Prezzo, Iva FROM TabellaListinoSale ORDER BY Indice"));
    }
    QStringList pasti() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, Evento, Colazione, Pranzo, Cena FROM TabellaPastiSale ORDER BY Indice"));
    }
    // Sets a user who may open the price lists but not change them. The administrator flag is
    // cleared too, so a later exemption can rest on the user name alone.
    void utenteSoloLettura()
    {
        archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
        archivio.stato.programma.UtenteAmministratore = false;
        archivio.stato.permessi.PermessoListini = true;
        archivio.stato.permessi.PermessoListiniSoloLettura = true;
    }

    vm::rooms::test::RoomsArchive archivio;
    test::RigheSale dati{archivio};
    vm::rooms::test::AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{archivio.stato, avvisi};
    ListinoSale listino{archivio.stato, errori};
};

// One row is completed step by step: each pass expects the first complaint still open, then fills
// in that field so that the next one comes up. Event and weekday stay empty to the end and are
// accepted.
TEST_F(ListinoSaleTest, TheChecksOfAHallPriceComeInTheirOrder)
{
    RigaListinoSale r;
    // The VAT rate takes two passes because an empty text and 0 are both refused; 10.5 is
    // accepted. Imposta in the message is the label handed to controlla.
    const struct {
        const char *messaggio;
        const char *campo;
        std::function<void()> poi;
    } passi[] = {
        {"Attenzione, inserire un listino!", "Listino", [&] { r.listino = QStringLiteral("STD"); }},
        {"Attenzione, inserire un codice tipologia!", "CodiceTipologia", [&] { r.codiceTipologia = QStringLiteral("CONV"); }},
        {"Attenzione, inserire un prezzo!", "Prezzo", [&] { r.prezzo = QStringLiteral("12,5"); }},
        {"Attenzione, inserire Imposta!", "Iva", [&] { r.iva = QStringLiteral("0"); }},
        {"Attenzione, inserire Imposta!", "Iva", [&] { r.iva = QStringLiteral("10.5"); }},
    };
    for (const auto &p : passi) {
        const auto rifiuto = ListinoSale::controlla(r, QStringLiteral("Imposta"));
        ASSERT_TRUE(rifiuto) << p.messaggio;
        EXPECT_EQ(rifiuto->messaggio, QString::fromUtf8(p.messaggio));
        EXPECT_EQ(rifiuto->campo, QString::fromLatin1(p.campo));
        // Runs after the comparison and changes r through its captured reference, so the next pass
        // checks the amended row.
        p.poi();
    }
    EXPECT_FALSE(ListinoSale::controlla(r, QStringLiteral("Iva")));
    EXPECT_TRUE(ListinoSale::controlla(RigaPastiSale{}));
}

TEST_F(ListinoSaleTest, SavesStoreTheWeekdayAllEqualRowsAndAPointedVatRate)
{
    // The empty weekday is stored as <Tutti>. In the price the point groups thousands and the
    // comma marks decimals, so 1.250,5 becomes 1250,5; in the VAT rate the point is the decimal
    // sign, so 10.5 becomes 10,5.
    const RigaListinoSale r{0, QStringLiteral("STD"), QStringLiteral("O'Hara"), QString(), QString(), QStringLiteral("1.250,5"),
                            QStringLiteral("10.5")};
    ASSERT_TRUE(listino.salva(r));
    // With key 0 each call adds a row, and a row equal to a stored one is not refused.
    ASSERT_TRUE(listino.salva(r));
    const QString attesa = QStringLiteral("STD|O'Hara||<Tutti>|1250,5|10,5");
    EXPECT_EQ(prezzi(), (QStringList{attesa, attesa}));
    // The whole value is searched, the hall type's apostrophe included.
    EXPECT_EQ(listino.righe(QStringLiteral("std"), QStringLiteral("O'Hara"), QString()).size(), 2);
    // O'Har is merely the beginning of the stored code and must find nothing. Empty search values,
    // as for the list here, do not restrict the search.
    EXPECT_EQ(listino.righe(QString(), QStringLiteral("O'Har"), QString()).size(), 0);
    EXPECT_EQ(listino.righe(QString(), QString(), QString()).value(0).mid(1),
              (QStringList{QStringLiteral("STD"), QStringLiteral("O'Hara"), QString(), QStringLiteral("<Tutti>"),
                           QStringLiteral("1250,50"), QStringLiteral("10,5")}));
    // Two rows with the same empty event give one entry.
    EXPECT_EQ(listino.eventi(), QStringList{QString()});

    // The lunch price left empty is stored as 0 and shown as 0,00.
    ASSERT_TRUE(listino.salva(RigaPastiSale{0, QStringLiteral("STD"), QString(), QStringLiteral("12,50"), QString(), QStringLiteral("30")}));
    EXPECT_EQ(pasti(), QStringList{QStringLiteral("STD||12,5|0|30")});
    EXPECT_EQ(listino.righePasti(QString(), QString()).value(0).mid(3),
              (QStringList{QStringLiteral("12,50"), QStringLiteral("0,00"), QStringLiteral("30,00")}));
}

// The choices come without repeats: BETA stands in two price rows but is listed once, ahead of
// ALFA. The search values must match together, so BETA, A1 and Nozze leave the row of 700 alone,
// though ALFA also has A1 with Nozze.
TEST_F(ListinoSaleTest, ChoicesComeDescendingAndTheMealSearchIgnoresTheHallType)
{
    dati.sala(QStringLiteral("A1"), QStringLiteral("Aula"), 0x102030);
    dati.sala(QStringLiteral("B2"), QStringLiteral("Blu"), 0x302010);
    dati.prezzo(QStringLiteral("ALFA"), QStringLiteral("A1"), QStringLiteral("Nozze"), QStringLiteral("Sabato"), 900);
    dati.prezzo(QStringLiteral("BETA"), QStringLiteral("B2"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 500);
    dati.prezzo(QStringLiteral("BETA"), QStringLiteral("A1"), QStringLiteral("Nozze"), QStringLiteral("<Tutti>"), 700);
    dati.pasti(QStringLiteral("BETA"), QStringLiteral("Nozze"), 5, 25, 35);
    dati.pasti(QStringLiteral("ALFA"), QStringLiteral("Nozze"), 6, 26, 36);
    EXPECT_EQ(listino.tipologie(), (QStringList{QStringLiteral("B2"), QStringLiteral("A1")}));
    EXPECT_EQ(listino.listini(), (QStringList{QStringLiteral("BETA"), QStringLiteral("ALFA")}));
    EXPECT_EQ(listino.eventi(), (QStringList{QStringLiteral("Nozze"), QStringLiteral("Convegno")}));

    const auto prezziTrovati = listino.righe(QStringLiteral("BETA"), QStringLiteral("A1"), QStringLiteral("Nozze"));
    ASSERT_EQ(prezziTrovati.size(), 1);
    EXPECT_EQ(prezziTrovati[0][5], QStringLiteral("700,00"));
    const auto pastiTrovati = listino.righePasti(QStringLiteral("BETA"), QStringLiteral("Nozze"));
    ASSERT_EQ(pastiTrovati.size(), 1);
    EXPECT_EQ(pastiTrovati[0][3], QStringLiteral("5,00"));
}

// Saving and deleting are refused for both prices and meals, and the prepared rows stay. The
// administrator then deletes by the same keys, which shows that the refusals did not come from
// wrong keys.
TEST_F(ListinoSaleTest, AReadOnlyUserWritesNothingAndTheAdministratorIsExempt)
{
    const std::int32_t indice = dati.prezzo(QStringLiteral("STD"), QStringLiteral("A1"), QString(), QStringLiteral("<Tutti>"), 100);
    const std::int32_t pasto = dati.pasti(QStringLiteral("STD"), QString(), 1, 2, 3);
    utenteSoloLettura();
    const RigaListinoSale r{0, QStringLiteral("STD"), QStringLiteral("A1"), QString(), QString(), QStringLiteral("5"), QStringLiteral("22")};
    EXPECT_FALSE(listino.salva(r));
    EXPECT_FALSE(listino.salva(RigaPastiSale{0, QStringLiteral("STD"), QString(), QString(), QString(), QString()}));
    EXPECT_FALSE(listino.cancella(indice));
    EXPECT_FALSE(listino.cancellaPasti(pasto));
    EXPECT_EQ(prezzi().size(), 1);
    EXPECT_EQ(pasti().size(), 1);

    // Just the name changes: the administrator flag is still false and the read-only permission
    // still set. Upper case makes no difference to the exemption.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("AMMINISTRATORE");
    EXPECT_TRUE(listino.cancella(indice));
    EXPECT_TRUE(listino.cancellaPasti(pasto));
    EXPECT_TRUE(prezzi().isEmpty());
    EXPECT_TRUE(pasti().isEmpty());
}

// The lookup tries the event on that weekday, then the event on all days, then the empty event on
// all days. Spelling <tutti> in lower case still counts as all days.
TEST_F(ListinoSaleTest, ADayIsPricedByItsWeekdayThenAllDaysThenTheEmptyEvent)
{
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("Venerdì"), 800, 22);
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QStringLiteral("Convegno"), QStringLiteral("<Tutti>"), 600, 10);
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QString(), QStringLiteral("Domenica"), 999);
    dati.prezzo(QStringLiteral("Standard"), QStringLiteral("SALA1"), QString(), QStringLiteral("<tutti>"), 300, 4);
    const vm::db::Database db = archivio.db();
    // The first date is a Friday, the second a Sunday.
    const auto venerdi = vm::DateTime::fromDate(2024, 5, 10), domenica = vm::DateTime::fromDate(2024, 5, 12);
    // On Sunday Convegno has no row for the day and falls back to its 600 for all days. Nozze has
    // no row at all and gets 300, passing over the 999 that the empty event has for Sunday; asking
    // for the empty event itself gets that 999.
    const struct {
        const char *evento;
        vm::DateTime giorno;
        double prezzo, iva;
    } casi[] = {
        {"convegno", venerdi, 800, 22}, // case is ignored
        {"Convegno", domenica, 600, 10},
        {"Nozze", domenica, 300, 4},    // a weekday row of the empty event serves no other event
        {"", domenica, 999, 22},
    };
    for (const auto &c : casi) {
        const auto p = PrezziSale::prezzoGiorno(db, QStringLiteral("Standard"), QStringLiteral("SALA1"), QString::fromUtf8(c.evento), c.giorno);
        ASSERT_TRUE(p) << c.evento;
        EXPECT_EQ(p->prezzo, c.prezzo) << c.evento;
        EXPECT_EQ(p->iva, c.iva) << c.evento;
    }
    EXPECT_FALSE(PrezziSale::prezzoGiorno(db, QStringLiteral("Altro"), QStringLiteral("SALA1"), QString(), venerdi));
    // Weekdays count from 1 for Sunday, so 6 is Friday; 8 is out of range and gives an empty text.
    EXPECT_EQ(PrezziSale::ConvertiInGiorno(1), QStringLiteral("Domenica"));
    EXPECT_EQ(PrezziSale::ConvertiInGiorno(6), QStringLiteral("Venerdì"));
    EXPECT_EQ(PrezziSale::ConvertiInGiorno(8), QString());
}

// Gala has no row of its own and takes the lunch price of 26 from Nozze, stored first, not the 25
// of Convegno. A list without rows gives no price.
TEST_F(ListinoSaleTest, MealPricesComeFromTheEventElseFromTheFirstRowOfTheList)
{
    dati.pasti(QStringLiteral("Standard"), QStringLiteral("Nozze"), 6, 26, 36);
    dati.pasti(QStringLiteral("Standard"), QStringLiteral("Convegno"), 5, 25, 35);
    const vm::db::Database db = archivio.db();
    EXPECT_EQ(PrezziSale::prezziPasti(db, QStringLiteral("Standard"), QStringLiteral("Convegno"))->pranzo, 25);
    EXPECT_EQ(PrezziSale::prezziPasti(db, QStringLiteral("Standard"), QStringLiteral("Gala"))->pranzo, 26);
    EXPECT_FALSE(PrezziSale::prezziPasti(db, QStringLiteral("Altro"), QStringLiteral("Gala")));
}

} // namespace
