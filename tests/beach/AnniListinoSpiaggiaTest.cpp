/*
 * Tests the yearly upkeep of the beach price list: copying one year's rows to another, deleting a
 * year, and storing the season's first and last day. Each test fills the price table through
 * `prezzo`, calls the object under test and compares the returned outcome with the rows read back
 * by `righe`. Permissions are switched in the shared state between calls, and the same object must
 * follow them.
 */
#include "beach/AnniListinoSpiaggia.h"

#include "rooms/RoomsTestArchive.h"

using namespace vm::beach;
using vm::DateTime;

namespace {

class AnniListinoSpiaggiaTest : public vm::rooms::test::RoomsRulesTest
{
protected:
    // Adds one price row. Apart from list name, period and price the values are fixed, so copied
    // rows can be compared whole.
    void prezzo(const QString &listino, const DateTime &dal, const DateTime &al, double prezzo = 12.5)
    {
        archivio.riga(QStringLiteral("TabellaListinoSpiaggia"), {{"Listino", listino},
                                                                 {"Codice", QStringLiteral("01")},
                                                                 {"Descrizione", QStringLiteral("Ombrellone")},
                                                                 {"Dal", dal},
                                                                 {"Al", al},
                                                                 {"Prezzo", prezzo},
                                                                 {"Iva", 22.0},
                                                                 {"Giorni", QStringLiteral("07")},
                                                                 {"Settore", QStringLiteral("Prima fila")},
                                                                 {"Tipo", QStringLiteral("Articolo")}});
    }
    QStringList righe() const
    {
        // Sorting by start date makes positions predictable: a row moved to a later year comes
        // after those of earlier years.
        return archivio.righe(QStringLiteral("SELECT Listino, Dal, Al, Prezzo, Giorni, Settore FROM TabellaListinoSpiaggia ORDER BY Dal, Indice"));
    }
    // Built once per test on the archive's state, before the tests change user and permissions
    // there; later calls must see those changes.
    AnniListinoSpiaggia anni{archivio.stato, errori};
};

TEST_F(AnniListinoSpiaggiaTest, AYearIsCopiedWithItsPeriodsMovedAndTheTargetYearReplaced)
{
    prezzo(QStringLiteral("Base"), DateTime::fromDate(2026, 6, 15), DateTime::fromDate(2026, 9, 15));
    prezzo(QStringLiteral("Base"), DateTime::fromDate(2024, 2, 29), DateTime::fromDate(2024, 3, 10));
    prezzo(QStringLiteral("Vecchio"), DateTime::fromDate(2027, 1, 1), DateTime::fromDate(2027, 12, 31), 99);
    EXPECT_EQ(anni.copia(2026, 2027), AnniListinoSpiaggia::Esito::Eseguito);
    // Three rows were stored, one was copied and the old 2027 row went: 3 + 1 - 1. By start date
    // they are 2024, 2026 and 2027, so the copy is at position 2.
    ASSERT_EQ(righe().size(), 3);
    EXPECT_EQ(righe().value(2), QStringLiteral("Base|15/06/2027|15/09/2027|12,5|07|Prima fila"));
    EXPECT_FALSE(righe().join(u' ').contains(QStringLiteral("Vecchio"))); // the target year's whole list goes
    // 29/02 into a common year becomes 28/02.
    EXPECT_EQ(anni.copia(2024, 2025), AnniListinoSpiaggia::Esito::Eseguito);
    // Each end of the period is moved by itself: 29/02/2024 has to give way to the 28th, while
    // 10/03 keeps its day and changes just the year.
    EXPECT_TRUE(righe().contains(QStringLiteral("Base|28/02/2025|10/03/2025|12,5|07|Prima fila")));
    // A source year without rows changes nothing.
    const QStringList prima = righe();
    // The target year 2027 does hold a row here, so this also shows that an empty source is
    // noticed without the target being emptied.
    EXPECT_EQ(anni.copia(2020, 2027), AnniListinoSpiaggia::Esito::AnnoVuoto);
    EXPECT_EQ(righe(), prima);
}

TEST_F(AnniListinoSpiaggiaTest, AYearIsDeletedWholeAndAReadOnlyUserChangesNothing)
{
    prezzo(QStringLiteral("Base"), DateTime::fromDate(2026, 6, 1), DateTime::fromDate(2026, 6, 30));
    // A period across New Year. It belongs to the year it starts in, so deleting 2026 takes it
    // along although it ends in 2027.
    prezzo(QStringLiteral("Base"), DateTime::fromDate(2026, 12, 20), DateTime::fromDate(2027, 1, 10));
    prezzo(QStringLiteral("Base"), DateTime::fromDate(2027, 6, 1), DateTime::fromDate(2027, 6, 30));

    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoListini = true;
    // The user may open the price lists but not change them. Copying, deleting and storing the
    // season must each be refused on this flag.
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    EXPECT_EQ(anni.cancella(2026), AnniListinoSpiaggia::Esito::Negato);
    EXPECT_EQ(anni.copia(2026, 2028), AnniListinoSpiaggia::Esito::Negato);
    EXPECT_EQ(anni.salvaStagione(QStringLiteral("1/6"), QStringLiteral("15/9")), AnniListinoSpiaggia::Esito::Negato);
    EXPECT_EQ(righe().size(), 3);

    // Nothing else about the user changes, so the success that follows is due to this flag alone.
    archivio.stato.permessi.PermessoListiniSoloLettura = false;
    EXPECT_EQ(anni.cancella(2026), AnniListinoSpiaggia::Esito::Eseguito);
    EXPECT_EQ(righe(), QStringList{QStringLiteral("Base|01/06/2027|30/06/2027|12,5|07|Prima fila")});
    // With the rows of 2026 gone, a second deletion reports an empty year instead of success.
    EXPECT_EQ(anni.cancella(2026), AnniListinoSpiaggia::Esito::AnnoVuoto);
}

TEST_F(AnniListinoSpiaggiaTest, TheSeasonIsStoredAsTypedOnceItsDaysFormDatesOfTheReferenceYear)
{
    // Day and month need the slash but no leading zeros, and a typed year is refused. The year
    // passed in decides about 29/02: refused for 2026, accepted for the leap year 2028.
    const struct {
        const char *testo;
        int anno;
        bool valido;
    } casi[] = {{"1/6", 2026, true}, {"01/06", 2026, true}, {"31/06", 2026, false}, {"", 2026, false},
                {"29/02", 2026, false}, {"29/02", 2028, true}, {"0106", 2026, false}, {"1/6/2026", 2026, false}};
    for (const auto &c : casi)
        EXPECT_EQ(AnniListinoSpiaggia::giornoStagionale(QString::fromLatin1(c.testo), c.anno), c.valido) << c.testo;

    // The two days are typed in different styles on purpose: "1/6" must come back as it is, not as
    // "01/06".
    EXPECT_EQ(anni.salvaStagione(QStringLiteral("1/6"), QStringLiteral("15/09")), AnniListinoSpiaggia::Esito::Eseguito);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT StagionaleDal, StagionaleAl FROM Configurazioni")),
              QStringList{QStringLiteral("1/6|15/09")});
    // The settings held in memory must change together with the stored row, so the new season
    // counts without a reload.
    EXPECT_EQ(archivio.stato.configurazione.StagionaleDal, QStringLiteral("1/6"));
    EXPECT_EQ(archivio.stato.configurazione.StagionaleAl, QStringLiteral("15/09"));
}

} // namespace
