// The birth date reaching a guest by the panel's other ways: a year typed with four digits that is
// no year of the calendar ("0080" for 1980), a two-digit year, the registry card's own box and
// save, and the card picked in the panel as a guest of an earlier stay is. What the box calls no
// date is refused at "Inserisci" and at the card's save alike; what is stored reaches the police.
#include "bookings/forms/OspiteDigitatoTestSupport.h"

#include "authorities/InvioTelematico.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include <QLineEdit>

namespace vm::bookings::test {

namespace {

using vm::ui::Icon;

class ProvaNascitaTest : public OspiteDigitatoTest
{
protected:
    ProvaNascitaTest()
    {
        orologio.set(vm::DateTime::fromDateTime(2025, 8, 1, 11, 0));
        guests::GuestsForms::registerIn(ospiti);
    }

    // The stored birth date of the registry card of `cognome`, dd/mm/yyyy; "-" for no card.
    QString nascitaScheda(const char *cognome) const
    {
        const db::Value v = archivio.db().scalar(QStringLiteral("SELECT DataNascita FROM TabellaAnagrafiche WHERE Cognome = ?"),
                                                 {QString::fromLatin1(cognome)});
        if (archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaAnagrafiche WHERE Cognome = ?"), {QString::fromLatin1(cognome)}) == 0)
            return QStringLiteral("-");
        return v.kind() == db::Value::Kind::Date ? v.toDate().toDateText() : v.toString();
    }

    guests::GuestsContext ospiti{forms, dialogs, archivio.stato, errori, avvisi, province};
};

// "01/01/0080" in the panel: the box says "La data non è corretta", as for "31/02/1980". At
// "Inserisci" it is to be refused alike, not stored as the year 80.
TEST_F(ProvaNascitaTest, AYearThatIsNoYearIsRefusedAtInsertAsTheBoxSays)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    dialogs.expectMessage(QStringLiteral("La data non è corretta")).icon(Icon::Critical);
    compila(c, {"OSPITE SINGOLO", "", "Anno", "Elsa", "01/01/0080"});
    const int righe = c.GrigliaAnagrafiche->rows();
    dialogs.setUnexpectedHandler([](const QString &) {}); // what it tells is read below
    clic(c.Command4);
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "entered; told: " << dialogs.texts().join(u'|').toStdString();
    EXPECT_EQ(nascitaScheda("Anno"), QStringLiteral("-")) << "the registry card written with it";

    // A two-digit year is a year: 18/02/80 is 1980.
    ASSERT_NO_FATAL_FAILURE(inserisci(c, {"OSPITE SINGOLO", "", "Breve", "Ada", "18/02/80"}));
    clic(f.Registra);
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(campoOspite("DataNascita", "Breve", "Ada"), QStringLiteral("18/02/1980"));
    EXPECT_EQ(campoOspite("DataNascita", "Anno", "Elsa"), QString()) << "stored as a birth date";

    // Stored so, the police list calls her complete.
    const authorities::InvioTelematico invio{errori};
    const QList<authorities::SchedaOspite> righeElenco = invio.Elenco(archivio.db(), {"01/08/2025", "01/08/2025", true, QString()});
    const QStringList controlli = invio.ControllaElenco(archivio.db(), righeElenco, invio.Codici(archivio.db(), righeElenco),
                                                        vm::DateTime::fromDate(2025, 8, 1));
    for (qsizetype i = 0; i < righeElenco.size(); ++i) {
        if (righeElenco[i].Cognome == u"Anno") {
            EXPECT_FALSE(controlli[i].isEmpty()) << "\"Nessun Errore\" for a birth on " << righeElenco[i].DataNascita.toStdString();
        }
    }
}

// The registry card's own box and save: "31/02/1980" is refused at the save, "01/01/0080" is told
// at the box and must be refused at the save as well; "18/02/80" is 1980.
TEST_F(ProvaNascitaTest, TheRegistryCardRefusesWhatItsBoxCallsNoDate)
{
    const struct {
        const char *cognome, *nascita, *salvata;
        bool avvisoAllaCasella;
    } casi[] = {{"Febbraio", "31/02/1980", "-", true}, {"Anno", "01/01/0080", "-", true}, {"Breve", "18/02/80", "18/02/1980", false}};
    for (const auto &caso : casi) {
        SCOPED_TRACE(caso.nascita);
        auto &s = forms.show<guests::F_SchedaAnagrafica>();
        settle();
        s.Nuovo->click();
        s.Cognome->setEditText(QString::fromLatin1(caso.cognome));
        s.Nome->setEditText(QStringLiteral("Elsa"));
        if (caso.avvisoAllaCasella)
            dialogs.expectMessage(QStringLiteral("La data non è corretta"));
        s.DataNascita->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QTest::keyClicks(s.DataNascita, QString::fromLatin1(caso.nascita));
        vai(s.Indirizzo);
        dialogs.setUnexpectedHandler([](const QString &) {});
        s.Registra->click();
        settle();
        EXPECT_EQ(nascitaScheda(caso.cognome), QString::fromLatin1(caso.salvata)) << dialogs.texts().join(u'|').toStdString();
        dialogs.setUnexpectedHandler([](const QString &report) { ADD_FAILURE() << report.toStdString(); });
        forms.unloadAll();
        settle();
    }
}

// A guest of an earlier stay picked from the proposals: her card's birth date comes into the
// panel. A card holding the year 80 (as the card's save keeps it) is entered by "Inserisci".
TEST_F(ProvaNascitaTest, ACardOfAnEarlierStayBringsItsBirthDateToTheInsert)
{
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
    dialogs.setUnexpectedHandler([](const QString &) {});
    clic(c.Command4);
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), righe) << "entered; told: " << dialogs.texts().join(u'|').toStdString();
}

} // namespace

} // namespace vm::bookings::test
