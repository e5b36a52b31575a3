// "Setta tutti come" in the deposits window after another workstation wrote the booking's deposits
// or deleted the booking: only the deposits listed take the mark, and the operator is told of the
// others or of the booking gone.
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_Acconti.h"

#include "db/Database.h"

#include <QPushButton>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;
using vm::ui::Icon;

// One thing done by the other workstation and what the button must then store and say. altrove is
// run with the booking's key as its one parameter, so each statement needs exactly one "?".
struct CasoSettaTutti {
    const char *nome;
    const char *altrove;  // SQL of the other workstation, "?" the booking's key
    bool fatturati;       // "Eseguita Fattura/R." (true) or "NON Eseguita Fattura/R."
    const char *avviso;   // what the operator is told after Yes; nullptr: nothing
    QStringList dopoSi;   // the deposits (Dare|mark) after Yes
};

void PrintTo(const CasoSettaTutti &c, std::ostream *os)
{
    *os << c.nome;
}

class SettaTuttiAcconti : public BookingsFormsTest, public ::testing::WithParamInterface<CasoSettaTutti>
{
protected:
    void SetUp() override
    {
        BookingsFormsTest::SetUp();
        prenotazione = archivio.prenotazione(12, giorno(1, 7, 2025));
        // The deposit starts with the opposite of the mark the button sets, so a button that did
        // nothing would be noticed.
        archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", prenotazione},
                                                           {"Tipo", QStringLiteral("Acconto")},
                                                           {"Data", giorno(2, 7, 2025)},
                                                           {"Descrizione", QStringLiteral("Caparra")},
                                                           {"Dare", 100.0},
                                                           {"EffettuataFatturaRicevuta", !GetParam().fatturati}});
        archivio.stato.consegne.IndicePrenotazioneDaAprire = prenotazione;
        archivio.stato.consegne.TipoPrenotazioneAcconti = QStringLiteral("Camere");
        // A connection of its own to the same archive file, so that the writes reach the window
        // only through the archive, as those of another workstation would.
        altra = db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    }

    // Sorted by amount, so the listed deposit of 100 comes before the 200 added elsewhere whatever
    // their keys are.
    QStringList depositi() const
    {
        return archivio.righe(QStringLiteral("SELECT Dare, EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto' ORDER BY Dare"));
    }

    std::int32_t prenotazione = 0;
    db::Database altra;
};

TEST_P(SettaTuttiAcconti, OnlyTheDepositsListedAreMarkedAndTheOthersAreTold)
{
    const CasoSettaTutti &caso = GetParam();
    F_Acconti &a = forms.show<F_Acconti>();
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    // Heading plus one deposit: the list is loaded before the other workstation writes, which is
    // what makes it out of date.
    ASSERT_EQ(a.RigheArt->rows(), 2);
    altra.execute(QString::fromUtf8(caso.altrove), {prenotazione});
    // Taken after the other workstation's write, so the comparison after No shows only what the
    // window itself did.
    const QStringList scrittoAltrove = depositi();
    QPushButton *bottone = caso.fatturati ? a.Command6 : a.Command1;
    const QString domanda = caso.fatturati ? QStringLiteral("Attenzione settare tutti i movimenti come Fatturati?")
                                           : QStringLiteral("Attenzione settare tutti i movimenti come NON Fatturati?");
    // No: nothing.
    dialogs.expectMessage(domanda).answer(Answer::No);
    // The button is pressed from the keyboard, with Tab focus and then Space, and the second press
    // below goes to the same button.
    bottone->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bottone, Qt::Key_Space);
    EXPECT_EQ(depositi(), scrittoAltrove);
    // Yes: the deposits listed only.
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    // A case without a notice scripts nothing beyond the question.
    if (caso.avviso)
        dialogs.expectMessage(QString::fromUtf8(caso.avviso));
    QTest::keyClick(bottone, Qt::Key_Space);
    settle();
    EXPECT_EQ(depositi(), caso.dopoSi);
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// from one another.
std::string nomeCasoSettaTutti(const ::testing::TestParamInfo<CasoSettaTutti> &caso)
{
    return caso.param.nome;
}

// Adds a deposit of 200, not invoiced, which the open list does not contain.
const char *const kAccontoAltrove = "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Descrizione, Dare,"
                                    " EffettuataFatturaRicevuta) VALUES (?, 'Acconto', 'Saldo', 200, 0)";
const char *const kAltriAcconti = "Attenzione, altri acconti della prenotazione sono stati inseriti da un'altra postazione dopo l'apertura"
                                  " dell'elenco: non sono stati modificati.";

// The first case sets Stato to itself, a write that changes nothing, so it takes the same path as
// the others and ends with the plain result. In the two cases with an added deposit the 100 takes
// the new mark and the 200 keeps its own, once in each direction. The last case deletes only the
// booking's row: the deposit is still there to be read, and its unchanged Falso shows that nothing
// was marked.
INSTANTIATE_TEST_SUITE_P(
    Casi, SettaTuttiAcconti,
    ::testing::Values(CasoSettaTutti{"NothingElsewhere", "UPDATE TabellaPrenotazioni SET Stato = Stato WHERE Indice = ?", true, nullptr,
                                     {"100|Vero"}},
                      CasoSettaTutti{"ADepositAddedReceipted", kAccontoAltrove, true, kAltriAcconti, {"100|Vero", "200|Falso"}},
                      CasoSettaTutti{"ADepositAddedNotReceipted",
                                     "INSERT INTO TabellaMovimenti (IndicePrenotazioneAssociata, Tipo, Dare, EffettuataFatturaRicevuta)"
                                     " VALUES (?, 'Acconto', 200, 1)",
                                     false, kAltriAcconti, {"100|Falso", "200|Vero"}},
                      CasoSettaTutti{"TheBookingDeleted", "DELETE FROM TabellaPrenotazioni WHERE Indice = ?", true,
                                     "Attenzione, la prenotazione è stata cancellata da un'altra postazione: i suoi acconti non si possono"
                                     " più modificare.",
                                     {"100|Falso"}}),
    nomeCasoSettaTutti);

} // namespace

} // namespace vm::bookings::test
