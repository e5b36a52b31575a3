// The date box is also the day of the dinner in the entry: the day buttons ("<", ">", the search's
// "C") ask first about a dinner changed there, so that it keeps its day; a refresh of the list
// under a changed dinner keeps the reading its save compares with.
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/UscitaElenco.h"

#include "db/Database.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vm::restaurant::test {
namespace {

using ui::Answer;

// Takes no parameter itself, because the two suites derived from it run on different case types.
class GiornoDellaVoce : public RestaurantFormTest
{
protected:
    // The focus moves to the button before it is pressed, so the box being typed in is left first,
    // as with a real operator. Any question the press brings must already be queued in dialogs.
    void premiTasto(QPushButton *tasto)
    {
        tasto->setFocus();
        QTest::keyClick(tasto, Qt::Key_Space);
        settle();
    }
    // Rossi's dinner picked in the list, three covers typed.
    void treCoperti(F_PrenotazioniRistorante &f)
    {
        const int riga = rigaDi(f.RigheArt, QStringLiteral("Rossi"));
        // Without a row there is nothing to click. The failed check ends this helper only; the
        // calling test goes on.
        ASSERT_GT(riga, 0);
        clicca(f.RigheArt, riga);
        ASSERT_EQ(f.RagSociale->currentText(), QStringLiteral("Rossi"));
        f.NroPersone->setFocus(Qt::TabFocusReason);
        // Selected so that the 3 replaces the stored 2.
        f.NroPersone->selectAll();
        QTest::keyClicks(f.NroPersone, QStringLiteral("3"));
    }
    // The day is among the fields here, as in "Rossi|11/12/2026|2|35,5", so a dinner moved to
    // another day shows up in the comparison.
    QStringList cene() const
    {
        return archivio.righe(QStringLiteral("SELECT RagSociale, Data, NroPersone, Prezzo FROM TabellaPrenotazioniRistorante ORDER BY Indice"));
    }
    // Opens a new connection at each call; in altra().execute(...) it is a temporary that lasts
    // until the end of that statement.
    db::Database altra() const { return db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio); }

    std::int32_t rossi = 0;
};

// One press of a day button while the entry holds unsaved typing, with the answer to the question
// it brings.
struct CasoGiorno {
    const char *nome;
    // Index into the tasti array of the test, so both must keep the same order.
    int tasto;         // 0 "<", 1 ">", 2 "C"
    int giornoCena;    // the dinner's day of December 2026; the list is moved there first with ">"
    int giornoMostrato; // the day the button shows
    Answer risposta;
};

void PrintTo(const CasoGiorno &c, std::ostream *os)
{
    *os << c.nome;
}

// Three buttons by three answers. From the 11th ">" shows the 12th and "<" the 10th; "C" needs a
// dinner on the 12th, because it goes back to the 11th, the day the form opens on. The day shown
// is not read for Cancel, which stays where it is.
const CasoGiorno kCasiGiorno[] = {
    {"DopoSi", 1, 11, 12, Answer::Yes},        {"DopoNo", 1, 11, 12, Answer::No},        {"DopoAnnulla", 1, 11, 12, Answer::Cancel},
    {"PrimaSi", 0, 11, 10, Answer::Yes},       {"PrimaNo", 0, 11, 10, Answer::No},       {"PrimaAnnulla", 0, 11, 10, Answer::Cancel},
    {"OggiSi", 2, 12, 11, Answer::Yes},        {"OggiNo", 2, 12, 11, Answer::No},        {"OggiAnnulla", 2, 12, 11, Answer::Cancel},
};

class GiornoDellaVoceTasti : public GiornoDellaVoce, public ::testing::WithParamInterface<CasoGiorno>
{
};

TEST_P(GiornoDellaVoceTasti, ADayButtonAsksFirstAndTheChangedDinnerKeepsItsDay)
{
    const CasoGiorno &caso = GetParam();
    const QString giornoCena = QStringLiteral("%1/12/2026").arg(caso.giornoCena);
    rossi = archivio.prenotazioneRistorante(giorno(caso.giornoCena, 12, 2026), QStringLiteral("Rossi"), QStringLiteral("Cena"), 2, 35.5,
                                            DateTime::fromTime(20, 30));
    F_PrenotazioniRistorante &f = apri();
    // One press is enough because the cases use only the 11th and the 12th; a later day would need
    // more.
    if (caso.giornoCena != 11)
        premiTasto(f.DalPiu); // nothing changed yet: no question
    // Has to stop here on a wrong day, since treCoperti() would look for Rossi in a list that does
    // not hold him.
    ASSERT_EQ(f.Data->text(), giornoCena);
    treCoperti(f);

    QPushButton *const tasti[] = {f.DalMeno, f.DalPiu, f.Command2};
    // Asked first with any answer. Only a Yes goes on to save, and so meets the second question,
    // about updating an existing booking.
    dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(caso.risposta);
    if (caso.risposta == Answer::Yes)
        dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    premiTasto(tasti[caso.tasto]);

    // Stored on its own day: with three covers after "Sì", as it was otherwise.
    EXPECT_EQ(cene(), QStringList{QStringLiteral("Rossi|") + giornoCena + (caso.risposta == Answer::Yes ? "|3|35,5" : "|2|35,5")});
    if (caso.risposta == Answer::Cancel) {
        EXPECT_EQ(f.Data->text(), giornoCena);
        EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
        EXPECT_EQ(rigaDi(f.RigheArt, QStringLiteral("Rossi")) > 0, true);
        // After Cancel the three covers are still unsaved, so closing the form below asks again.
        // The No drops them and the stored dinner keeps its 2 covers.
        dialogs.expectMessage(vm::test::kSalvareLeModifiche).answer(Answer::No);
    } else {
        EXPECT_EQ(f.Data->text(), QStringLiteral("%1/12/2026").arg(caso.giornoMostrato, 2, 10, QLatin1Char('0')));
        // The start of the search period has to move together with the date box.
        EXPECT_EQ(f.Dal->text(), f.Data->text());
        EXPECT_TRUE(f.RagSociale->currentText().isEmpty());
        EXPECT_TRUE(f.NroPersone->text().isEmpty());
        // Nothing is left to save, so closing with Fine must bring no question.
        EXPECT_FALSE(f.hasUnsavedChanges());
    }
    premiTasto(f.Fine);
    EXPECT_FALSE(forms.isLoaded<F_PrenotazioniRistorante>());
    // Field 1 counted from 0 is the day: "11/12/2026" out of "Rossi|11/12/2026|2|35,5". With no
    // row, value(0) gives an empty string and the check fails instead of crashing.
    EXPECT_EQ(cene().value(0).section(u'|', 1, 1), giornoCena);
}

INSTANTIATE_TEST_SUITE_P(Tasti, GiornoDellaVoceTasti, ::testing::ValuesIn(kCasiGiorno),
                         [](const auto &c) { return std::string(c.param.nome); });

// A refresh between the typing and "Registra", after the other workstation's write: the save still
// compares with the dinner as it was picked, and asks.
enum class Aggiornamento { PrenotazioniAutomatiche, Cerca, DataDigitata };
// Prezzo sets the stored price to 40, Cancellata deletes the row.
enum class Scritto { Prezzo, Cancellata };

struct CasoAggiornamento {
    const char *nome;
    Aggiornamento aggiornamento;
    Scritto altrove;
};

void PrintTo(const CasoAggiornamento &c, std::ostream *os)
{
    *os << c.nome;
}

// Cerca after a deletion has no row of its own, but the test presses Cerca before its second save
// in every case, so that pair is met as well.
const CasoAggiornamento kCasiAggiornamento[] = {
    {"AutomaticheDopoIlPrezzo", Aggiornamento::PrenotazioniAutomatiche, Scritto::Prezzo},
    {"CercaDopoIlPrezzo", Aggiornamento::Cerca, Scritto::Prezzo},
    {"DataDopoIlPrezzo", Aggiornamento::DataDigitata, Scritto::Prezzo},
    {"AutomaticheDopoLaCancellazione", Aggiornamento::PrenotazioniAutomatiche, Scritto::Cancellata},
    {"DataDopoLaCancellazione", Aggiornamento::DataDigitata, Scritto::Cancellata},
};

class GiornoDellaVoceAggiornata : public GiornoDellaVoce, public ::testing::WithParamInterface<CasoAggiornamento>
{
};

// The order is the point: pick and type, write elsewhere, refresh the list, save. If the refresh
// renewed the reading, the save would find no difference and overwrite without asking.
TEST_P(GiornoDellaVoceAggiornata, ARefreshKeepsTheReadingTheEntrysSaveComparesWith)
{
    const CasoAggiornamento &caso = GetParam();
    rossi = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Rossi"), QStringLiteral("Cena"), 2, 35.5,
                                            DateTime::fromTime(20, 30));
    F_PrenotazioniRistorante &f = apri();
    treCoperti(f);
    const bool cancellata = caso.altrove == Scritto::Cancellata;
    if (cancellata)
        altra().execute(QStringLiteral("DELETE FROM TabellaPrenotazioniRistorante WHERE Indice = ?"), {rossi});
    else
        altra().execute(QStringLiteral("UPDATE TabellaPrenotazioniRistorante SET Prezzo = 40 WHERE Indice = ?"), {rossi});
    // What a No must leave untouched: "Rossi|11/12/2026|2|40" after the price change, an empty
    // list after the deletion.
    const QStringList scrittoAltrove = cene();

    // The day expected after the Yes. Only typing in the date box changes it, because that box is
    // the day of the entry too.
    QString giornoSalvato = QStringLiteral("11/12/2026");
    switch (caso.aggiornamento) {
    case Aggiornamento::PrenotazioniAutomatiche:
        premiTasto(f.AggiornaPrenotazioniAutomatiche);
        break;
    case Aggiornamento::Cerca:
        premiTasto(f.Cerca);
        break;
    case Aggiornamento::DataDigitata:
        giornoSalvato = QStringLiteral("12/12/2026");
        f.Data->setFocus(Qt::TabFocusReason);
        f.Data->selectAll();
        QTest::keyClicks(f.Data, giornoSalvato);
        // Leaving the date box for the next one ends the typing, as Tab would.
        f.Ora->setFocus(Qt::TabFocusReason);
        settle();
        break;
    }
    // The saves below mean something only if the typed covers outlived the refresh, hence ASSERT.
    ASSERT_EQ(f.NroPersone->text(), QStringLiteral("3"));

    // The day named is 11/12 even when 12/12 has been typed: the question speaks of the dinner as
    // it was picked.
    const QString domanda = cancellata ? QStringLiteral("Attenzione, la prenotazione del ristorante di Rossi del 11/12 è stata cancellata da"
                                                        " un'altra postazione dopo la sua apertura. Registrarla di nuovo?")
                                       : QStringLiteral("Attenzione, la prenotazione del ristorante di Rossi del 11/12 è stata modificata da"
                                                        " un'altra postazione dopo la sua apertura. Sovrascriverla con i dati mostrati?");
    // Queues the questions in the order they come, then presses the button. A deleted dinner is no
    // longer an existing booking, so its first question is left out.
    const auto registra = [&](Answer risposta) {
        if (!cancellata)
            dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?"))
                .answer(Answer::Yes);
        dialogs.expectMessage(domanda).defaultButton(Answer::No).answer(risposta);
        if (risposta == Answer::No)
            dialogs.expectMessage(QStringLiteral(" dall'archivio? Le modifiche non registrate andranno perse.")).answer(Answer::No);
        premiTasto(f.Registra);
    };
    // No, no reload: nothing written, the entry keeps the typing; asked again after a second refresh.
    registra(Answer::No);
    EXPECT_EQ(cene(), scrittoAltrove);
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("3"));
    // Neither the No nor a further refresh may replace the reading; if one did, the question
    // queued next would not be asked.
    premiTasto(f.Cerca);
    registra(Answer::Yes);
    // One row in either case: the changed dinner is overwritten, 35,5 over 40, and the deleted one
    // is added again, on the day the box showed.
    EXPECT_EQ(cene(), QStringList{QStringLiteral("Rossi|") + giornoSalvato + QStringLiteral("|3|35,5")});
}

INSTANTIATE_TEST_SUITE_P(Aggiornamenti, GiornoDellaVoceAggiornata, ::testing::ValuesIn(kCasiAggiornamento),
                         [](const auto &c) { return std::string(c.param.nome); });

} // namespace
} // namespace vm::restaurant::test
