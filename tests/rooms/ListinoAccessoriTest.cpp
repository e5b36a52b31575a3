/*
 * Tests the accessory price list in two stages: first its check of a typed row, which needs no
 * archive, then saving, listing and deleting on the archive copy that the fixture makes for each
 * test. Rows built from literals go in through salva and are read back through righe, whose first
 * column is the row's index. User and permissions are changed in the shared state the list was
 * constructed on, and the next call is expected to follow them.
 */
#include "rooms/ListinoAccessori.h"

#include "RoomsTestArchive.h"

using namespace vm::rooms;
using vm::rooms::test::RoomsRulesTest;

namespace {

RigaListinoAccessori rigaAccessori(const char *tipo, const char *descrizione, const char *prezzo, const char *iva)
{
    return {0, QString::fromUtf8(tipo), QString::fromUtf8(descrizione), QString::fromUtf8(prezzo), QString::fromUtf8(iva)};
}

TEST(ListinoAccessoriChecks, DescriptionPriceAndRateInThisOrder)
{
    // Each row fills in what the earlier checks ask for, so the next one is reached. A price of 0
    // counts as missing and a rate of 101 is over the limit of 100; the kind stays empty even in
    // the accepted row.
    const struct {
        RigaListinoAccessori riga;
        const char *messaggio;
        const char *campo;
    } casi[] = {
        {rigaAccessori("", "", "", ""), "Attenzione, inserire una descrizione!", "Descrizione"},
        {rigaAccessori("", "Frigobar", "", ""), "Attenzione, inserire un prezzo!", "Prezzo"},
        {rigaAccessori("", "Frigobar", "0", "22"), "Attenzione, inserire un prezzo!", "Prezzo"},
        {rigaAccessori("", "Frigobar", "3,5", ""), "Attenzione, inserire Imposta!", "Iva"},
        {rigaAccessori("", "Frigobar", "3,5", "101"), "Attenzione, inserire Imposta!", "Iva"},
        {rigaAccessori("", "Frigobar", "3,5", "22"), "", ""},
    };
    for (const auto &c : casi) {
        const auto rifiuto = ListinoAccessori::controlla(c.riga, QStringLiteral("Imposta"));
        // An accepted row gives no refusal, which is compared here as two empty strings.
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), QString::fromUtf8(c.messaggio));
        EXPECT_EQ(rifiuto ? rifiuto->campo : QString(), QString::fromUtf8(c.campo));
    }
}

class ListinoAccessoriTest : public RoomsRulesTest
{
protected:
    ListinoAccessori listino{archivio.stato, errori};
};

TEST_F(ListinoAccessoriTest, RowsByKindAndDescriptionWithTheRateReadWithItsPoint)
{
    // Saved out of order, so the sorting seen below must come from righe.
    for (const auto &r : {rigaAccessori("Bar", "Caffè", "1,2", "10.5"), rigaAccessori("", "Parcheggio", "10", "22"), rigaAccessori("Bar", "Acqua", "1,5", "10"),
                          rigaAccessori("Servizi", "Lavanderia l'Ideale", "12", "22")})
        ASSERT_TRUE(listino.salva(r));
    QStringList mostrate;
    // The index in column 0 is dropped because the expected rows do not fix its value.
    for (const QStringList &r : listino.righe(QString()))
        mostrate << r.mid(1).join(u'|');
    EXPECT_EQ(mostrate, (QStringList{"|Parcheggio|10,00|22", "Bar|Acqua|1,50|10", "Bar|Caffè|1,20|10,5",
                                     "Servizi|Lavanderia l'Ideale|12,00|22"}));
    EXPECT_EQ(listino.righe(QStringLiteral("bar")).size(), 2);
    // An empty kind is the first of the kinds offered.
    EXPECT_EQ(listino.tipi(), (QStringList{"", "Bar", "Servizi"}));
}

TEST_F(ListinoAccessoriTest, ReadOnlyPriceListsNeitherSaveNorDelete)
{
    // Must be saved before the user changes below, or there would be no row to try deleting.
    ASSERT_TRUE(listino.salva(rigaAccessori("Bar", "Caffè", "1,2", "10")));
    const std::int32_t indice = listino.righe(QString()).value(0).value(0).toInt();
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    archivio.stato.permessi.PermessoListini = true;
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    EXPECT_FALSE(listino.cancella(indice));
    EXPECT_FALSE(listino.salva(rigaAccessori("Bar", "Tè", "1,2", "10")));
    EXPECT_EQ(listino.righe(QString()).size(), 1);
}

} // namespace
