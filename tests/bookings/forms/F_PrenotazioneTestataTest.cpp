/*
 * Exercises the upper part of the booking form: the lists of states and tour operators, the tick
 * that closes a booking, the price of a guest's board and the notes. Rows are written straight
 * into the archive and the form is opened on them, or reloaded after the rows change, so the tests
 * see how the lists are built and kept up to date. The board cases work through the guests' panel,
 * whose fields the form reads to price the stay. Some settings outlive the form, which is checked
 * by unloading and opening it again.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/PannelloClienti.h"

#include "authorities/ElencoProvince.h"
#include "guests/forms/F_TourOperator.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

class F_PrenotazioneTestataTest : public BookingsFormsTest
{
};

TEST_F(F_PrenotazioneTestataTest, TheListsOfStatesAndTourOperators)
{
    // Four bookings, one for each state, the last of them empty. The number is the count of stored
    // bookings plus one, so they are numbered 1 to 4 without a clash.
    for (const char *stato : {"Opzione", "Confermata", "Saldato", ""}) {
        const std::int32_t p = archivio.prenotazione(int(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni"))) + 1,
                                                     giorno(1, 3, 2025));
        archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = ? WHERE Indice = ?"), {QString::fromLatin1(stato), p});
    }
    archivio.prenotazione(10, giorno(1, 3, 2025)); // NULL state
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = NULL WHERE NumeroPrenotazione = 10"));
    for (const char *to : {"A", "C", "B"})
        archivio.riga(QStringLiteral("TabellaTourOperator"), {{"Codice", QStringLiteral("T") + QString::fromLatin1(to)},
                                                               {"RagSociale", QString::fromLatin1(to)}});
    F_Prenotazione &f = apri();
    // A state typed by hand is not in the list. Reloading the list must leave that text alone and
    // must not add it as an entry.
    f.Stato->setEditText(QStringLiteral("In attesa"));
    f.CaricaStato();
    QStringList stati;
    for (int i = 0; i < f.Stato->count(); ++i)
        stati << f.Stato->itemText(i);
    // Saldato, the empty state and NULL are left out; the rest comes from the states in use on
    // stored bookings.
    EXPECT_EQ(stati, (QStringList{"Opzione", "Confermata"}));
    EXPECT_EQ(f.Stato->currentText(), QStringLiteral("In attesa"));

    ASSERT_EQ(f.TourOperator->count(), 3);
    // Stored as A, C, B and listed as C, B, A: the names run in descending order, not in the order
    // of entry.
    EXPECT_EQ(f.TourOperator->itemText(0), QStringLiteral("C"));
    f.TourOperator->setCurrentIndex(1);
    // The name and code lists run in parallel, so choosing entry 1 must bring up TB beside B. The
    // choice also counts as a change to the booking.
    f.TourOperator_Click(1);
    EXPECT_EQ(f.TourOperator->currentText(), QStringLiteral("B"));
    EXPECT_EQ(f.CodiceTourOperator->currentText(), QStringLiteral("TB"));
    EXPECT_TRUE(f.hasUnsavedChanges());
}

// The tour operators opened without a booking form, which opens meanwhile: closing them reloads
// the booking form open then.
TEST_F(F_PrenotazioneTestataTest, ClosingTheTourOperatorsReloadsTheBookingFormOpenThen)
{
    authorities::ElencoProvince province;
    guests::GuestsContext ospiti(forms, dialogs, archivio.stato, errori, avvisi, province);
    // The tour operators form belongs to the guests' module, which has to be registered here
    // before it can be opened.
    guests::GuestsForms::registerIn(ospiti);
    BookingsForms::apriTourOperator(ctx);
    F_Prenotazione &f = apri();
    // The list is empty when the form loads, so an entry seen later can only come from a reload.
    ASSERT_EQ(f.TourOperator->count(), 0);
    archivio.riga(QStringLiteral("TabellaTourOperator"), {{"Codice", QStringLiteral("T1")}, {"RagSociale", QStringLiteral("Viaggi Sole")}});
    BookingsForms::apriTourOperator(ctx); // shown again: still one reload
    // The booking form is looked up when the tour operators close, not when they open: at the
    // first opening there was none.
    forms.unload<guests::F_TourOperator>();
    ASSERT_EQ(f.TourOperator->count(), 1);
    EXPECT_EQ(f.TourOperator->itemText(0), QStringLiteral("Viaggi Sole"));
}

TEST_F(F_PrenotazioneTestataTest, ClosingABookingAsksFirst)
{
    F_Prenotazione &f = apri();
    dialogs.expectMessage(QStringLiteral("Attenzione chiudere la prenotazione solo se si intende riaffittare le camere per lo stesso periodo!"))
        .buttons(ui::Buttons::OkCancel)
        .answer(Answer::Cancel);
    // The click ticks the box, so Cancel has to untick it again, and that correction must not
    // leave the form marked as changed.
    f.PrenotazioneChiusa->click();
    EXPECT_FALSE(f.PrenotazioneChiusa->isChecked());
    EXPECT_FALSE(f.hasUnsavedChanges()) << "left as it was: nothing to save";
    dialogs.expectMessage(QStringLiteral("Attenzione chiudere la prenotazione")).answer(Answer::Ok);
    f.PrenotazioneChiusa->click();
    EXPECT_TRUE(f.PrenotazioneChiusa->isChecked());
    EXPECT_TRUE(f.hasUnsavedChanges());
    f.PrenotazioneChiusa->click(); // unticking asks nothing
    EXPECT_FALSE(f.PrenotazioneChiusa->isChecked());
}

TEST_F(F_PrenotazioneTestataTest, TheBoardPriceOfAGuestPerRoomAndPerPerson)
{
    // Two prices for the same board: a supplement of 25 a day used with prices per room, and 55 a
    // day in the list used with prices per person.
    archivio.stato.configurazione.PrezzoAggiuntivoMezzaPensione = 25;
    archivio.prezzo(QStringLiteral("Persone"), QStringLiteral("Mezza Pensione"), QString(), QString(), 1, 55, 10, true);
    F_Prenotazione &f = apri();
    PannelloClienti &c = *f.Clienti;
    c.TipoTrattamento->setEditText(QStringLiteral("Mezza Pensione"));
    c.DataArrivo->setEditText(QStringLiteral("01/08/2025"));
    c.DataPartenza->setEditText(QStringLiteral("05/08/2025"));
    f.CalcolaTrattamento();
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("25,00"));
    // From the 1st to the 5th there are 4 nights, so 4 × 25 = 100. The price field itself keeps
    // the daily 25,00.
    EXPECT_DOUBLE_EQ(f.CalcolaTotalePrezzoTrattamento(), 100.0);
    c.TipoTrattamento->setEditText(QStringLiteral("All inclusive"));
    // A board with no supplement set for it adds nothing, even though the dates are still filled
    // in.
    EXPECT_DOUBLE_EQ(f.CalcolaTotalePrezzoTrattamento(), 0.0);

    f.PrezziAPersona->click();
    EXPECT_FALSE(c.ListinoTrattamenti->isHidden());
    c.TipoTrattamento->setEditText(QStringLiteral("Mezza Pensione"));
    c.ListinoTrattamenti->setEditText(QString());
    // An arbitrary value, used to see that the calculation leaves the field alone while no list is
    // chosen.
    c.PrezzoTrattamento->setText(QStringLiteral("7"));
    f.CalcolaTrattamento(); // no per-person list: nothing changes
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("7"));
    c.ListinoTrattamenti->setEditText(QStringLiteral("Persone"));
    f.CalcolaTrattamento();
    // Per person the field receives the price of the whole stay, 4 × 55 = 220, where per room it
    // held the price of one day.
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("220"));
}

TEST_F(F_PrenotazioneTestataTest, TheNotesButtonShowsWhetherThereAreNotes)
{
    F_Prenotazione &f = apri();
    EXPECT_TRUE(f.FrameNote->isHidden());
    f.Command5->click();
    EXPECT_FALSE(f.FrameNote->isHidden());
    f.NotePrenotazione->setPlainText(QStringLiteral("Culla"));
    // The colour follows the text as it changes, so notes can be noticed while their frame is
    // hidden.
    EXPECT_TRUE(f.Command5->styleSheet().contains(QStringLiteral("255, 255, 128")));
    f.NotePrenotazione->clear();
    EXPECT_TRUE(f.Command5->styleSheet().contains(QStringLiteral("212, 208, 200")));
    // The tick is kept outside the form: it is read back by a new form opened after this one has
    // been unloaded, without any save of the booking.
    f.StampaNote->click();
    forms.unloadAll();
    EXPECT_TRUE(apri().StampaNote->isChecked()); // remembered
}

} // namespace

} // namespace vm::bookings::test
