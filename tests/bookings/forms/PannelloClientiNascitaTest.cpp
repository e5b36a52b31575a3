// The birth date typed into the guest panel: a date that is no date is refused at "Inserisci" as
// one after today is, with the registry card left unwritten; no birth date at all is taken. What
// the box calls no date (a four-digit year below 100, "0080" for 1980) is refused alike at
// "Inserisci", at the registry card's own save and when a card of an earlier stay brings it; one
// an older save stored reaches the police list named.
#include "bookings/forms/OspiteDigitatoTestSupport.h"

#include "authorities/InvioTelematico.h"
#include "guests/SalvataggioAnagrafica.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include <QLineEdit>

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
    // The stored birth date of the registry card of `cognome`, dd/mm/yyyy; "-" for no card.
    QString nascitaScheda(const char *cognome) const
    {
        if (schede(cognome) == 0)
            return QStringLiteral("-");
        const db::Value v = archivio.db().scalar(QStringLiteral("SELECT DataNascita FROM TabellaAnagrafiche WHERE Cognome = ?"),
                                                 {QString::fromLatin1(cognome)});
        return v.kind() == db::Value::Kind::Date ? v.toDate().toDateText() : v.toString();
    }

    guests::GuestsContext ospiti{forms, dialogs, archivio.stato, errori, avvisi, province};
};

TEST_F(PannelloClientiNascitaTest, ABirthDateThatIsNoDateIsRefusedAtInsertAsOneAfterToday)
{
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    const struct {
        const char *cognome, *nascita;
    } rifiutate[] = {{"Febbraio", "31/02/1980"}, {"Bisestile", "29/02/2023"}, {"Mese", "12/13/1980"}, {"Futura", "18/08/2030"},
                     {"Anno", "01/01/0080"}};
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
    // of a leap year; a two-digit year is a year ("80" is 1980).
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Senza", "Elsa", ""}));
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Bisestile", "Ada", "29/02/1980"}));
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Breve", "Ada", "18/02/80"}));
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
    EXPECT_EQ(campoOspite("DataNascita", "Breve", "Ada"), QStringLiteral("18/02/1980"));
}

// The registry card's own box and save: what the box calls no date is refused at "Registra" too,
// nothing stored; "18/02/80" is 1980.
TEST_F(PannelloClientiNascitaTest, TheRegistryCardRefusesWhatItsBoxCallsNoDate)
{
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
    guests::GuestsForms::registerIn(ospiti);
    const struct {
        const char *cognome, *nascita, *salvata;
    } casi[] = {
        {"Febbraio", "31/02/1980", "-"}, {"Anno", "01/01/0080", "-"}, {"Futura", "18/08/2030", "-"}, {"Breve", "18/02/80", "18/02/1980"}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nascita);
        const bool rifiutata = *caso.salvata == '-';
        auto &s = forms.show<guests::F_SchedaAnagrafica>();
        settle();
        s.Nuovo->click();
        s.Cognome->setEditText(QString::fromLatin1(caso.cognome));
        s.Nome->setEditText(QStringLiteral("Elsa"));
        if (rifiutata)
            dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
        s.DataNascita->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(s.DataNascita, QString::fromLatin1(caso.nascita));
        vai(s.Indirizzo);
        if (rifiutata)
            dialogs.expectMessage(QString::fromUtf8(guests::SalvataggioAnagrafica::MessaggioDataNascita)).icon(Icon::Exclamation);
        s.Registra->click();
        settle();
        EXPECT_EQ(nascitaScheda(caso.cognome), QString::fromLatin1(caso.salvata));
        forms.unloadAll();
        settle();
    }
}

// A guest of an earlier stay picked from the proposals brings her card's birth date into the
// panel: a card an older save kept with the year 80 is refused at "Inserisci" as the typed date
// is. A guest row an older save stored so is named by the police list, never "Nessun Errore".
TEST_F(PannelloClientiNascitaTest, ACardOfAnEarlierStayBringsItsBirthDateToTheInsert)
{
    orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
    const std::int32_t scheda = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", QStringLiteral("A1")},
                                                                                    {"RagSociale", QStringLiteral("Vecchia Elsa")},
                                                                                    {"Cognome", QStringLiteral("Vecchia")},
                                                                                    {"Nome", QStringLiteral("Elsa")}});
    altriCampi(QStringLiteral("TabellaAnagrafiche"), scheda,
               {{"DataNascita", vm::DateTime::fromDate(80, 1, 1)}, {"MaschioFemmina", QStringLiteral("Femmina")}});
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    clic(c.Command1);
    voce(c.TipoDiAlloggiato, "OSPITE SINGOLO");
    vai(c.Cognome);
    scrivi(QStringLiteral("Vecc"));
    ASSERT_EQ(c.Cognome->itemText(0), QStringLiteral("Vecchia - Elsa"));
    scegli(c.Cognome, 0);
    EXPECT_EQ(c.DataNascita->text(), QStringLiteral("01/01/0080"));
    voce(c.TipoTrattamento, "Pernottamento");
    const int righe = c.GrigliaAnagrafiche->rows();
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    clic(c.Command4);
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "not entered";
    EXPECT_EQ(nomeFocus(), QStringLiteral("DataNascita"));

    // Typed complete, she is entered and stored; an older workstation's save then keeps her birth
    // year as 80: the police list names it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    scrivi(QStringLiteral("18/02/1980"));
    clic(c.Command4);
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), righe + 1);
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Moro", "Elsa", "18/02/1980", "ROMA", "", "", true}));
    clic(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    forms.unloadAll();
    settle();
    const authorities::InvioTelematico invio{errori};
    const auto controlli = [&] {
        const QList<authorities::SchedaOspite> elenco = invio.Elenco(archivio.db(), {"01/08/2025", "01/08/2025", true, QString()});
        QStringList trovati;
        const QStringList esiti =
            invio.ControllaElenco(archivio.db(), elenco, invio.Codici(archivio.db(), elenco), vm::DateTime::fromDate(2025, 8, 1));
        for (qsizetype i = 0; i < elenco.size(); ++i)
            if (elenco[i].Cognome == u"Moro")
                trovati << elenco[i].DataNascita + u' ' + esiti[i];
        return trovati;
    };
    EXPECT_EQ(controlli(), QStringList{"18/02/1980 "}) << "complete as typed";
    db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio)
        .execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataNascita = ? WHERE Cognome = 'Moro'"),
                 {vm::DateTime::fromDate(80, 2, 18)});
    EXPECT_EQ(controlli(), QStringList{"18/02/0080 Data di Nascita anteriore al 1900"});
}

} // namespace

} // namespace vm::bookings::test
