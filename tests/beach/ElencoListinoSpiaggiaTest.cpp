/*
 * Checks the beach price list: which rows a year shows, how their cells are written, how the
 * search narrows them, and who may delete one. The fixture inserts prices with prezzo() and
 * compares the rows of the list as joined texts through celle().
 */
#include "beach/ElencoListinoSpiaggia.h"

#include "rooms/RoomsTestArchive.h"

using namespace vm::beach;

namespace {

class ElencoListinoSpiaggiaTest : public vm::rooms::test::RoomsRulesTest
{
protected:
    // Code, rate, days and sector are the same for every price, so tests tell rows apart by list,
    // description, dates, type and amount.
    std::int32_t prezzo(const QString &listino, const QString &descrizione, const vm::DateTime &dal, const vm::DateTime &al,
                        const QString &tipo = QStringLiteral("Articolo"), double importo = 12.5)
    {
        return archivio.riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", listino},
                                                                        {"Codice", QStringLiteral("01")},
                                                                        {"Descrizione", descrizione},
                                                                        {"Dal", dal},
                                                                        {"Al", al},
                                                                        {"Prezzo", importo},
                                                                        {"Iva", 22.0},
                                                                        {"Giorni", QStringLiteral("07")},
                                                                        {"Settore", QStringLiteral("Prima fila")},
                                                                        {"Tipo", tipo}});
    }
    static vm::DateTime g(int d, int m, int y = 2026) { return vm::DateTime::fromDate(y, m, d); }
    static QStringList celle(const QList<QStringList> &righe)
    {
        // The first cell of each row is dropped from the comparison; the rest are joined with "|".
        QStringList out;
        for (const QStringList &r : righe)
            out << r.mid(1).join(u'|');
        return out;
    }

    // Built once per test on the archive's state. A permission changed later in a test takes
    // effect at the next call, as the deletion test relies on.
    ElencoListinoSpiaggia elenco{archivio.stato, errori};
};

TEST_F(ElencoListinoSpiaggiaTest, AYearListsRowsWhollyInsideItWithOpenBoundsBlankAndTheSearchNarrows)
{
    // Runs from the first to the last day of the year, so both its dates are shown blank.
    prezzo(QStringLiteral("Estate"), QStringLiteral("Ombrellone"), g(1, 1), g(31, 12));
    prezzo(QStringLiteral("Estate"), QStringLiteral("Lettino"), g(1, 6), g(15, 9), QStringLiteral("Attrezzatura"), 1234.5);
    prezzo(QStringLiteral("Base"), QStringLiteral("Ombrellone"), g(15, 12), g(10, 1, 2027)); // ends in the next year
    // Starts in 2026 and ends in 2025, so neither year contains it whole: it must be missing from
    // both lists below.
    prezzo(QStringLiteral("Base"), QStringLiteral("O'Sole"), g(1, 6), g(30, 6, 2025));

    // Lettino comes first although inserted second. Dates lose the year, and 1234.5 is written
    // "1234,50", with two decimals and no thousands separator.
    EXPECT_EQ(celle(elenco.righe(2026, {})),
              (QStringList{QStringLiteral("Estate|01|Lettino|01/06|15/09|Prima fila|1234,50|22|07|Attrezzatura"),
                           QStringLiteral("Estate|01|Ombrellone|||Prima fila|12,50|22|07|Articolo")}));
    // The search takes list, description, sector and type, an empty text leaving that one open.
    // The type is given in the plural, "Articoli", and finds rows stored as "Articolo".
    EXPECT_EQ(celle(elenco.righe(2026, {QString(), QString(), QString(), QStringLiteral("Articoli")})).size(), 1);
    EXPECT_EQ(celle(elenco.righe(2026, {QStringLiteral("Estate"), QStringLiteral("Lettino"), QStringLiteral("Prima fila"),
                                        QStringLiteral("Attrezzature")}))
                  .size(),
              1);
    // The trailing quote must be searched for as text: it matches no list and doesn't break the
    // query.
    EXPECT_TRUE(elenco.righe(2026, {QStringLiteral("Estate'"), QString(), QString(), QString()}).isEmpty());
    EXPECT_TRUE(elenco.righe(2025, {}).isEmpty()); // a row starting in another year
    // Each list is named once, Estate despite its two rows, and Base is there although none of its
    // prices shows in 2026.
    EXPECT_EQ(elenco.listini(), (QStringList{QStringLiteral("Estate"), QStringLiteral("Base")}));
}

TEST_F(ElencoListinoSpiaggiaTest, DeletionRemovesExactlyOneRowAndAReadOnlyUserNone)
{
    const std::int32_t primo = prezzo(QStringLiteral("Estate"), QStringLiteral("Ombrellone"), g(1, 6), g(30, 6));
    // Same list, code and description as the first, with other dates: a deletion by anything less
    // than the key could take both.
    prezzo(QStringLiteral("Estate"), QStringLiteral("Ombrellone"), g(1, 7), g(30, 7));
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    // Stays true through both attempts, so the difference between refusal and deletion comes from
    // the read-only permission alone.
    archivio.stato.permessi.PermessoListini = true;
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    EXPECT_EQ(elenco.cancella(primo), ElencoListinoSpiaggia::Esito::Negato);
    EXPECT_EQ(celle(elenco.righe(2026, {})).size(), 2);
    archivio.stato.permessi.PermessoListiniSoloLettura = false;
    EXPECT_EQ(elenco.cancella(primo), ElencoListinoSpiaggia::Esito::Eseguito);
    // The July row is left, so the one deleted was the one whose key was passed.
    EXPECT_EQ(celle(elenco.righe(2026, {})), (QStringList{QStringLiteral("Estate|01|Ombrellone|01/07|30/07|Prima fila|12,50|22|07|Articolo")}));
    EXPECT_EQ(elenco.cancella(primo), ElencoListinoSpiaggia::Esito::Eseguito); // gone meanwhile: nothing more to do
}

} // namespace
