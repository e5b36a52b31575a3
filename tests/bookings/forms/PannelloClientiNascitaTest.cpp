// The birth date typed into the guest panel: a date that is no date is refused at "Inserisci" as
// one after today is, with the registry card left unwritten; no birth date at all is taken.
#include "bookings/forms/OspiteDigitatoTestSupport.h"

namespace vm::bookings::test {

namespace {

using vm::ui::Icon;

class PannelloClientiNascitaTest : public OspiteDigitatoTest
{
protected:
    int schede(const char *cognome) const
    {
        return int(
            archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagrafiche WHERE Cognome = ?"), {QString::fromLatin1(cognome)}));
    }
};

TEST_F(PannelloClientiNascitaTest, ABirthDateThatIsNoDateIsRefusedAtInsertAsOneAfterToday)
{
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    const struct {
        const char *cognome, *nascita;
    } rifiutate[] = {{"Febbraio", "31/02/1980"}, {"Bisestile", "29/02/2023"}, {"Mese", "12/13/1980"}, {"Futura", "18/08/2030"}};
    for (const auto &caso : rifiutate) {
        SCOPED_TRACE(caso.nascita);
        // Told on leaving the box, and again at the insert button, which takes nothing.
        dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
        compila(c, {"OSPITE SINGOLO", "", caso.cognome, "Elsa", caso.nascita});
        EXPECT_EQ(c.DataNascita->text(), QString::fromLatin1(caso.nascita)) << "left in the box as typed";
        const int righe = c.GrigliaAnagrafiche->rows();
        dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
        clic(c.Command4);
        EXPECT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "not entered";
        EXPECT_EQ(schede(caso.cognome), 0) << "no registry card";
        EXPECT_EQ(nomeFocus(), QStringLiteral("DataNascita"));
        // Typed over with a date: entered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        scrivi(QStringLiteral("18/02/1980"));
        clic(c.Command4);
        ASSERT_EQ(c.GrigliaAnagrafiche->rows(), righe + 1);
    }
    // No birth date at all is no wrong date: the guest is entered without one, as is a 29 February
    // of a leap year.
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Senza", "Elsa", ""}));
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Bisestile", "Ada", "29/02/1980"}));
    clic(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);

    for (const auto &caso : rifiutate) {
        EXPECT_EQ(campoOspite("DataNascita", caso.cognome, "Elsa"), QStringLiteral("18/02/1980")) << caso.cognome;
        EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagrafiche WHERE Cognome = ? AND DataNascita = ?"),
                                 {QString::fromLatin1(caso.cognome), giorno(18, 2, 1980)}),
                  1)
            << caso.cognome << ": the card with the date typed over";
    }
    EXPECT_EQ(campoOspite("DataNascita", "Senza", "Elsa"), QString());
    EXPECT_EQ(campoOspite("DataNascita", "Bisestile", "Ada"), QStringLiteral("29/02/1980"));
}

} // namespace

} // namespace vm::bookings::test
