/*
 * Tests the room price list: the check of a typed row, then storing, searching, rewriting and
 * deleting on an archive copy made for each test. A row goes through salva under one of two kinds,
 * per room or per person, which are kept apart, so an index or a list name found under one is not
 * found under the other. Results are read both through the list's own methods and by direct
 * queries, which show the stored values before righe formats them. Refusals that come from the
 * archive reach the recorded messages through the error routine.
 */
#include "rooms/ListinoCamere.h"

#include "RoomsTestArchive.h"

using namespace vm::rooms;
using vm::rooms::test::RoomsRulesTest;

namespace {

// The index starts at 0, so salva adds the row; a test that wants to rewrite a stored one sets
// indice afterwards.
RigaListinoCamere rigaCamere(const char *listino, const char *codice, const char *dal, const char *al, const char *prezzo,
                       const char *iva, const char *giorni)
{
    return {0,
            QString::fromUtf8(listino),
            QString::fromUtf8(codice),
            QString::fromUtf8(dal),
            QString::fromUtf8(al),
            QString::fromUtf8(prezzo),
            QString::fromUtf8(iva),
            QString::fromUtf8(giorni)};
}

TEST(ListinoCamereChecks, EachRefusalWithItsMessageAndField)
{
    // The comparison is exact, so the space at the end is part of the expected message.
    const QString data = QStringLiteral("Attenzione, inserire correttamente le date : formato GG/MM ");
    // The rows fail in the order of the checks: list, room type, price, tax, then dates. A price
    // of 0,00 is refused as missing, yet -5 is accepted. Both dates may be empty, but one without
    // the other is refused, and 29/02 is valid because a period belongs to no particular year. A
    // date refusal names no field, so its campo is empty.
    const struct {
        RigaListinoCamere riga;
        const char *sigla;
        QString messaggio; // empty: accepted
        QString campo;
    } casi[] = {
        {rigaCamere("", "", "", "", "", "", ""), "Iva", QStringLiteral("Attenzione, inserire un listino!"), QStringLiteral("Listino")},
        {rigaCamere("BASE", "", "", "", "", "", ""), "Iva", QStringLiteral("Attenzione, inserire un codice tipologia!"),
         QStringLiteral("CodiceTipologia")},
        {rigaCamere("BASE", "DOP", "", "", "0,00", "10", ""), "Iva", QStringLiteral("Attenzione, inserire un prezzo!"),
         QStringLiteral("Prezzo")},
        {rigaCamere("BASE", "DOP", "", "", "80", "", ""), "Iva", QStringLiteral("Attenzione, inserire Iva!"), QStringLiteral("Iva")},
        {rigaCamere("BASE", "DOP", "", "", "80", "0", ""), "Imp", QStringLiteral("Attenzione, inserire Imp!"), QStringLiteral("Iva")},
        {rigaCamere("BASE", "DOP", "", "", "80", "150", ""), "Iva", QStringLiteral("Attenzione, inserire Iva!"), QStringLiteral("Iva")},
        {rigaCamere("BASE", "DOP", "31/04", "30/05", "80", "10", "1"), "Iva", data, QString()},
        {rigaCamere("BASE", "DOP", "1/6", "", "80", "10", "1"), "Iva", data, QString()},
        {rigaCamere("BASE", "DOP", "", "30/9", "80", "10", "1"), "Iva", data, QString()},
        {rigaCamere("BASE", "DOP", "1/6", "30/9", "80", "10.5", "7"), "Iva", QString(), QString()},
        {rigaCamere("BASE", "DOP", "29/02", "31/03", "80", "10", "1"), "Iva", QString(), QString()},
        {rigaCamere("BASE", "DOP", "", "", "-5", "10", ""), "Iva", QString(), QString()},
    };
    for (const auto &c : casi) {
        // The tax label is passed in and appears in the message: with "Imp" the refusal reads
        // "inserire Imp!", while the field stays "Iva".
        const auto rifiuto = ListinoCamere::controlla(c.riga, QString::fromUtf8(c.sigla));
        EXPECT_EQ(rifiuto ? rifiuto->messaggio : QString(), c.messaggio) << c.riga.dal.toStdString();
        EXPECT_EQ(rifiuto ? rifiuto->campo : QString(), c.campo);
    }
}

class ListinoCamereTest : public RoomsRulesTest
{
protected:
    // Built from members of the base fixture, which are constructed before it and destroyed after
    // it.
    ListinoCamere listino{archivio.stato, errori};
};

TEST_F(ListinoCamereTest, RowsAreStoredAsTypedAndListedWithTheirPriceInTwoDecimals)
{
    // Nights that are no whole number write nothing, never rounded to another block.
    EXPECT_FALSE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("ESTATE", "DOP", "1/6", "30/9", "1.250,5", "10.5", "2.6")));
    // The point in 1.250,5 separates thousands, so the price is stored as 1250,5, while the point
    // in 10.5 is read as a decimal comma and gives 10,5.
    EXPECT_TRUE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("ESTATE", "DOP", "1/6", "30/9", "1.250,5", "10.5", "3")));
    // Nights left empty are stored as 1.
    EXPECT_TRUE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("BASE", "SIN", "", "", "80", "10", "")));
    EXPECT_TRUE(listino.salva(TipoListino::PrezzoAPersona, rigaCamere("BASE", "Mezza Pensione", "", "", "55,5", "10", "7")));

    // Just the two per-room rows are expected here, as the per-person row is not kept in this
    // table. They come in the order they were saved.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Listino, CodiceTipologia, Dal, Al, Prezzo, Iva, Giorni FROM TabellaListinoCamere"
                                            " ORDER BY Indice")),
              (QStringList{QStringLiteral("ESTATE|DOP|1/6|30/9|1250,5|10,5|3"), QStringLiteral("BASE|SIN|||80|10|1")}));
    // BASE comes first although it was saved second, because righe sorts by list name. Using
    // value(0) instead of an index makes a missing row fail the comparison rather than stop the
    // program.
    EXPECT_EQ(listino.righe(TipoListino::PrezzoACamera, QString(), QString()).value(0).mid(1),
              (QStringList{"BASE", "SIN", "", "", "80,00", "10", "1"}));
    EXPECT_EQ(listino.righe(TipoListino::PrezzoACamera, QString(), QString()).value(1).mid(1),
              (QStringList{"ESTATE", "DOP", "1/6", "30/9", "1250,50", "10,5", "3"}));
    EXPECT_EQ(listino.righe(TipoListino::PrezzoAPersona, QString(), QString()).value(0).mid(1),
              (QStringList{"BASE", "Mezza Pensione", "", "", "55,50", "10", "7"}));
}

TEST_F(ListinoCamereTest, SearchNamesAndChoicesCompareAsTheArchiveDoes)
{
    // The names differ in case and one holds an apostrophe, which has to survive both the saving
    // and the search below.
    for (const auto &r : {rigaCamere("l'estate", "DOP", "", "", "90", "10", "1"), rigaCamere("Base", "SIN", "", "", "70", "10", "1"),
                          rigaCamere("BASE", "DOP", "", "", "80", "10", "7"), rigaCamere("Alta", "dop", "", "", "95", "10", "1")})
        ASSERT_TRUE(listino.salva(TipoListino::PrezzoACamera, r));
    archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), 0x3050E0);
    archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), 0x20A020);

    // Reduces each row found to list/code, spelled as stored, so that a match ignoring case still
    // shows which row it was.
    const auto listini = [&](const char *l, const char *c) {
        QStringList out;
        for (const QStringList &r : listino.righe(TipoListino::PrezzoACamera, QString::fromUtf8(l), QString::fromUtf8(c)))
            out << r[1] + u'/' + r[2];
        return out;
    };
    // Both spellings match. SIN, with 1 night, comes before DOP, with 7, so the room type code
    // alone does not set the order within a list.
    EXPECT_EQ(listini("base", ""), (QStringList{"Base/SIN", "BASE/DOP"}));
    EXPECT_EQ(listini("", "DOP"), (QStringList{"Alta/dop", "BASE/DOP", "l'estate/DOP"}));
    EXPECT_EQ(listini("l'estate", "dop"), (QStringList{"l'estate/DOP"}));
    EXPECT_EQ(listino.listini(TipoListino::PrezzoACamera).size(), 3); // "Base" and "BASE" are one list
    EXPECT_EQ(listino.listini(TipoListino::PrezzoAPersona), QStringList());
    // The types were added as SIN, then DOP; the choices come back sorted by code.
    EXPECT_EQ(listino.tipologie(), (QStringList{"DOP", "SIN"}));
}

TEST_F(ListinoCamereTest, BoardsTypedBesideTheStandardOnesAreOfferedInOrder)
{
    for (const char *t : {"Pensione Completa", "pensione completa", "Solo Colazione", "All Inclusive"})
        ASSERT_TRUE(listino.salva(TipoListino::PrezzoAPersona, rigaCamere("BASE", t, "", "", "50", "10", "1")));
    // The standard boards compare exactly: another spelling is a board of its own, listed once.
    ASSERT_TRUE(listino.salva(TipoListino::PrezzoAPersona, rigaCamere("ALTO", "pensione completa", "", "", "60", "10", "1")));
    // "Pensione Completa" is left out as a standard board, while "pensione completa", saved under
    // both BASE and ALTO, appears once. The order ignores case: by character code the lower-case p
    // would come after "Solo Colazione".
    EXPECT_EQ(listino.trattamentiAggiunti(), (QStringList{"All Inclusive", "pensione completa", "Solo Colazione"}));
}

TEST_F(ListinoCamereTest, AChosenRowIsRewrittenAndOneDeletedMeanwhileIsAddedAgain)
{
    ASSERT_TRUE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("BASE", "DOP", "", "", "80", "10", "1")));
    // Column 0 of a listed row is its index, the key that esiste, cancella and a rewriting salva
    // work with.
    const std::int32_t indice = listino.righe(TipoListino::PrezzoACamera, QString(), QString()).value(0).value(0).toInt();
    ASSERT_TRUE(listino.esiste(TipoListino::PrezzoACamera, indice));
    EXPECT_FALSE(listino.esiste(TipoListino::PrezzoAPersona, indice));

    RigaListinoCamere cambiata = rigaCamere("BASE", "DOP", "", "", "85", "10", "1");
    // A stored index turns the next salva from an addition into a rewrite.
    cambiata.indice = indice;
    ASSERT_TRUE(listino.salva(TipoListino::PrezzoACamera, cambiata));
    // A single value shows that the row with price 80 was replaced and no second one added.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamere")), QStringList{"85"});

    ASSERT_TRUE(listino.cancella(TipoListino::PrezzoACamera, indice));
    EXPECT_FALSE(listino.esiste(TipoListino::PrezzoACamera, indice));
    // The index in cambiata no longer matches a row, so the same call now adds one instead of
    // losing what was typed.
    ASSERT_TRUE(listino.salva(TipoListino::PrezzoACamera, cambiata));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Prezzo FROM TabellaListinoCamere")), QStringList{"85"});
}

TEST_F(ListinoCamereTest, ReadOnlyPriceListsWriteNothingButTheAdministratorIsNeverRestricted)
{
    // The price list permission is granted as well, so the refusal below has to come from the
    // read-only flag.
    archivio.stato.permessi.PermessoListini = true;
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    EXPECT_FALSE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("BASE", "DOP", "", "", "80", "10", "1")));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice FROM TabellaListinoCamere")), QStringList());

    // The read-only flag is still set. The name is in capitals, unlike the fixture's
    // "Amministratore", so the user is recognised whatever the case.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("AMMINISTRATORE");
    EXPECT_TRUE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("BASE", "DOP", "", "", "80", "10", "1")));
}

TEST_F(ListinoCamereTest, ATextLongerThanItsFieldStoresNothingAndIsReported)
{
    // A valid row goes in first, so the query below can show that the failed save left the table
    // as it was.
    ASSERT_TRUE(listino.salva(TipoListino::PrezzoACamera, rigaCamere("BASE", "DOP", "", "", "80", "10", "1")));
    const QString lungo(51, u'X');
    RigaListinoCamere r = rigaCamere("", "DOP", "", "", "80", "10", "1");
    r.listino = lungo;
    EXPECT_FALSE(listino.salva(TipoListino::PrezzoACamera, r));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Listino FROM TabellaListinoCamere")), QStringList{"BASE"});
    // This must be an ASSERT, since the next line reads testi[0] and needs it to exist.
    ASSERT_EQ(avvisi.testi.size(), 1);
    EXPECT_TRUE(avvisi.testi[0].startsWith(QStringLiteral("La riga del listino non è stata salvata."))) << avvisi.testi[0].toStdString();
}

} // namespace
