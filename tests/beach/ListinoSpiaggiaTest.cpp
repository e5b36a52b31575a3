/*
 * Runs price rows through the same three steps the window uses: the check, the search for an
 * overlapping period, then the save. Each case builds a row with short dates, passes it through
 * those steps and compares both the returned text and what the table then holds. The reference
 * year is 2026 throughout, so the stored dates show how short ones were completed. The last case
 * calls the save directly, to see the permission rule act without the steps before it.
 */
#include "beach/ListinoSpiaggia.h"

#include "rooms/RoomsTestArchive.h"

using namespace vm::beach;

namespace {

class ListinoSpiaggiaTest : public vm::rooms::test::RoomsRulesTest
{
protected:
    // Dates go in as typed, so a case can pass "1/6" or an empty text. Everything but dates and
    // giorni is the same in each row, which makes two rows compete for the same price.
    static RigaListinoSpiaggia riga(const char *dal, const char *al, const char *giorni = "07")
    {
        RigaListinoSpiaggia r;
        r.listino = QStringLiteral("Estate");
        r.codice = QStringLiteral("01");
        r.descrizione = QStringLiteral("Ombrellone");
        r.dal = QString::fromLatin1(dal);
        r.al = QString::fromLatin1(al);
        r.settore = QStringLiteral("Prima fila");
        r.prezzo = QStringLiteral("12,5");
        r.iva = QStringLiteral("22");
        r.giorni = QString::fromLatin1(giorni);
        r.tipo = QStringLiteral("Articolo");
        return r;
    }
    // The checks and the save as the window runs them; the refusal's text, "" when stored.
    QString salva(RigaListinoSpiaggia r)
    {
        // The season start is given as "1/6", without zeros, while the stored season row is
        // expected to read 01/06/2026.
        if (const auto rifiuto = ListinoSpiaggia::controlla(r, 2026, QStringLiteral("Iva"), QStringLiteral("1/6"), QStringLiteral("15/09")))
            return rifiuto->messaggio;
        if (listino.periodoInUso(r, 2026))
            return QString::fromUtf8(ListinoSpiaggia::MessaggioPeriodoInUso);
        // Any outcome but Eseguito becomes one fixed text, so it cannot pass for a stored row or
        // for a refusal message.
        return listino.salva(r, 2026) == ListinoSpiaggia::Esito::Eseguito ? QString() : QStringLiteral("non salvato");
    }
    QStringList righe() const
    {
        // Ordering by Indice gives the rows in the order they were saved.
        return archivio.righe(QStringLiteral("SELECT Dal, Al, Prezzo, Giorni FROM TabellaListinoSpiaggia ORDER BY Indice"));
    }
    ListinoSpiaggia listino{archivio.stato, errori};
};

TEST_F(ListinoSpiaggiaTest, PeriodsOfOnePriceNeverMeetWhileOtherLengthsOfStayMay)
{
    EXPECT_EQ(salva(riga("01/06", "30/06")), QString());
    // Both ends of a period count: 30/06 is the last day of the first row and the first day of
    // this one, so they meet. Starting on 01/07 is accepted.
    EXPECT_EQ(salva(riga("30/06", "15/07")), QString::fromUtf8(ListinoSpiaggia::MessaggioPeriodoInUso));
    EXPECT_EQ(salva(riga("01/07", "15/07")), QString());
    // The same dates are accepted because giorni is "01" instead of "07".
    EXPECT_EQ(salva(riga("01/06", "30/06", "01")), QString());
    EXPECT_EQ(righe(), (QStringList{QStringLiteral("01/06/2026|30/06/2026|12,5|07"), QStringLiteral("01/07/2026|15/07/2026|12,5|07"),
                                    QStringLiteral("01/06/2026|30/06/2026|12,5|01")}));
    // A row saved again does not meet itself.
    RigaListinoSpiaggia stessa = riga("01/06", "30/06");
    // With its Indice set, the row replaces the stored one, so the count stays at 3.
    stessa.indice = 1;
    EXPECT_TRUE(listino.esiste(1));
    EXPECT_EQ(salva(stessa), QString());
    EXPECT_EQ(righe().size(), 3);
}

TEST_F(ListinoSpiaggiaTest, DatesAreCompletedAndCheckedAgainstTheReferenceYear)
{
    // rifiuto is the expected message, "" when the row is stored; salvata is null when nothing may
    // be stored. Two empty dates mean the whole year, but one alone is refused. 29/02 fails
    // because 2026 is not a leap year, and "Stag." replaces the typed February dates with the
    // season.
    const struct {
        const char *dal, *al, *giorni, *rifiuto, *salvata;
    } casi[] = {
        {"", "", "07", "", "01/01/2026|31/12/2026"},
        {"1/6", "30/6", "07", "", "01/06/2026|30/06/2026"},
        {"29/02", "10/03", "07", ListinoSpiaggia::MessaggioDate, nullptr},
        {"01/06", "", "07", ListinoSpiaggia::MessaggioDate, nullptr},
        {"30/06", "01/06", "07", "Attenzione, inserire correttamente le date", nullptr},
        {"01/02", "02/02", "Stag.", "", "01/06/2026|15/09/2026"},
    };
    for (const auto &c : casi) {
        // Without this the whole-year row of the first case would overlap the second case's June.
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaListinoSpiaggia"));
        EXPECT_EQ(salva(riga(c.dal, c.al, c.giorni)), QString::fromUtf8(c.rifiuto)) << c.dal << " " << c.al;
        const QString salvata = archivio.righe(QStringLiteral("SELECT Dal, Al FROM TabellaListinoSpiaggia")).value(0);
        EXPECT_EQ(salvata, c.salvata ? QString::fromLatin1(c.salvata) : QString()) << c.dal << " " << c.al;
    }
    EXPECT_EQ(ListinoSpiaggia::DataCorta(QStringLiteral("0106")), QStringLiteral("01/06"));
    EXPECT_EQ(ListinoSpiaggia::DataCorta(QStringLiteral("1/6")), QStringLiteral("1/6"));
    RigaListinoSpiaggia stagione = riga("", "", "Stag.");
    // A season row needs both season dates: an empty start is refused.
    EXPECT_EQ(ListinoSpiaggia::controlla(stagione, 2026, QStringLiteral("Iva"), QString(), QStringLiteral("15/09"))->messaggio,
              QString::fromUtf8(ListinoSpiaggia::MessaggioDate));
    RigaListinoSpiaggia lungo = riga("", "");
    lungo.listino = QString(51, u'L');
    EXPECT_EQ(ListinoSpiaggia::controlla(lungo, 2026, QStringLiteral("Iva"), QString(), QString())->campo, QStringLiteral("Listino"));
}

TEST_F(ListinoSpiaggiaTest, AReadOnlyUserStoresNothing)
{
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoListini = true;
    // The list permission is granted too, so the refusal comes from the read-only flag.
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    RigaListinoSpiaggia r = riga("01/06", "30/06");
    EXPECT_EQ(listino.salva(r, 2026), ListinoSpiaggia::Esito::Negato);
    EXPECT_TRUE(righe().isEmpty());
}

} // namespace
