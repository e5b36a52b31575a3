/*
 * Drives the beach booking form through its own widgets and checks both what it shows and what
 * reaches the archive's tables. Bookings, places and hand-over values in `archivio.stato.consegne`
 * are prepared before `apri()`, since the form reads them while opening. Clicks and key entries
 * then run the form's handlers, and `conta` counts the rows they left. Answers to message boxes
 * are queued on `dialogs` before the click that raises them, because the handler asks while the
 * click is still running.
 */
#include "beach/forms/PrenotazioneSpiaggiaFormTest.h"

#include "support/TestPictures.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace vm::beach::test {

namespace {

using ui::Answer;

// Place 7 is held from 10 to 20 July, 11 days with both ends counted, and place 8 for 2 days. The
// amounts expected below depend on these lengths.
const PostoPrenotazioneSpiaggia kPosto1 = postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("7"), QStringLiteral("10/07/2025"), QStringLiteral("20/07/2025"));
const PostoPrenotazioneSpiaggia kPosto2 = postoPrenotazioneSpiaggia(QStringLiteral("01"), QStringLiteral("8"), QStringLiteral("12/07/2025"), QStringLiteral("13/07/2025"));

class FormPrenotazioneSpiaggia : public PrenotazioneSpiaggiaFormTest
{
};

// Follows one booking from the hand-over to a refused second save. The steps build on each other:
// the key read after the first save serves the later counts, and the second save is an update only
// because the first one succeeded.
TEST_F(FormPrenotazioneSpiaggia, ANewBookingFromTheMapIsNumberedPricedSavedAndShownAgain)
{
    // The highest number in the archive is 41, so the form has to propose 42.
    archivio.prenotazione(41, giornoSpiaggia(2, 1, 2025));
    consegnaPosti({kPosto1, kPosto2});
    F_PrenotazioneSpiaggia &f = apri();
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("42"));
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("15/07/2025"));
    // Tabs of places not yet stored end with three spaces; after the save the same caption is
    // expected without them. The last tab is the one for adding a place.
    EXPECT_EQ(schede(f), (QStringList{QStringLiteral("(01) Ombrellone N°7  (10/07/2025 - 20/07/2025)   "),
                                      QStringLiteral("(01) Ombrellone N°8  (12/07/2025 - 13/07/2025)   "), QStringLiteral("  Aggiungi ...")}));
    EXPECT_EQ(f.TabArticoli->currentIndex(), 0);
    // Hidden while the booking is not stored; the same button is expected to show after the save.
    EXPECT_FALSE(f.Command9->isVisible());

    // Two lines under the first place, one under the second.
    f.Articoli->setChecked(true);
    // `setChecked` does not emit `clicked`, so the handler is called by hand.
    f.Tipo_Click(f.Articoli);
    rigaDigitata(f, QStringLiteral("01"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigaSpiaggia::PrezzoUnitario), QStringLiteral("165")); // 11 days at 15
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigaSpiaggia::Avere), QStringLiteral("165"));
    QTest::mouseClick(f.Attrezzature, Qt::LeftButton);
    rigaDigitata(f, QStringLiteral("LET"));
    // Lines typed from here on belong to the second place, so the equipment is charged for its 2
    // days instead of 11.
    f.TabArticoli->setCurrentIndex(1);
    rigaDigitata(f, QStringLiteral("LET"));
    // One grid holds the lines of both places: a heading and three lines. Changing tab only sets
    // the height of the other place's rows to 0, so row numbers do not shift.
    EXPECT_EQ(f.RigheArt->rows(), 4);
    EXPECT_EQ(f.RigheArt->rowHeight(1), 0); // the first place's lines are hidden
    EXPECT_GT(f.RigheArt->rowHeight(3), 0);
    f.Abbuono->setText(QStringLiteral("10"));
    f.CalcolaTotale_Click();
    // The equipment costs 5 a day: 11 days make 55 and 2 days make 10. The allowance of 10 is
    // taken from `Totale` only, hence 230 here and 220 below.
    EXPECT_EQ(f.TotaleAttrezzature->text(), QStringLiteral("230,00")); // 165 + 55 + 10
    EXPECT_EQ(f.Totale->text(), QStringLiteral("220,00"));

    dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(Answer::Yes);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    // The key exists only after the save, so it is read from the form. Empty text would convert to
    // 0, which the next check rules out before the key is used in the counts.
    const db::Params chiave{std::int32_t(f.Indice->currentText().toInt())};
    EXPECT_GT(chiave[0].toLong(), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE Indice = ? AND NumeroPrenotazione = 42"
                                   " AND Totale = 220 AND Abbuono = 10"), chiave), 1);
    // One row for each place, apart from the lines typed in the grid.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'PrenotazioneArticolo'"), chiave), 2);
    // `IndiceTab` counts from 1 while the tab widget counts from 0, so the tab at index 1 is
    // stored as 2.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia WHERE IndicePrenotazioneAssociata = ? AND Tipo = 'Attrezzature'"
                                   " AND IndiceTab = 2 AND NumeroArticoloRiferimento = '8'"), chiave), 1);
    // A row is written here even though the booking was confirmed without customers.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioniSpiaggia WHERE IndicePrenotazioneAssociata = ?"), chiave), 1);
    // Shown again as stored: the form's tabs carry the stored places.
    EXPECT_EQ(schede(f).value(0), QStringLiteral("(01) Ombrellone N°7  (10/07/2025 - 20/07/2025)"));
    EXPECT_TRUE(f.Command9->isVisibleTo(&f));
    f.TabArticoli->setCurrentIndex(0);
    settle();
    vm::test::TestPictures::save(f.grab(), QStringLiteral("F_PrenotazioneSpiaggia.png"));

    // A second save asks before rewriting; No leaves the archive as it was.
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::No);
    // The text serves as a marker: finding it in the table would mean that the refused update was
    // written.
    f.NotePrenotazione->setText(QStringLiteral("non salvata"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia WHERE NotePrenotazione = 'non salvata'")), 0);
}

// Three saves are stopped one after the other, each time with the previous fault corrected. The
// question about customers is queued only for the third, so the number and the date have to be
// checked before it, and the place after it.
TEST_F(FormPrenotazioneSpiaggia, AUsedNumberABadDateAndATakenPlaceWriteNothing)
{
    const std::int32_t altra = archivio.prenotazione(3, giornoSpiaggia(2, 1, 2025));
    // The other booking starts on 20 July, the last day of `kPosto1`. Sharing that single day is
    // enough for the place to count as taken.
    archivio.posto(altra, QStringLiteral("01"), QStringLiteral("7"), giornoSpiaggia(20, 7, 2025), giornoSpiaggia(22, 7, 2025));
    consegnaPosti({kPosto1});
    F_PrenotazioneSpiaggia &f = apri();
    f.NumeroPrenotazione->setText(QStringLiteral("3"));
    dialogs.expectMessage(QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    f.NumeroPrenotazione->setText(QStringLiteral("4"));
    f.DataPrenotazione->setText(QStringLiteral("31/02/2025"));
    dialogs.expectMessage(QStringLiteral("Attenzione valorizzare correttamente la data di prenotazione"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    f.DataPrenotazione->setText(QStringLiteral("15/07/2025"));
    // The place was booked by another workstation after it was put on the form.
    dialogs.expectMessage(QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("ATTENZIONE L'ARTICOLO SELEZIONATO E' GIA' IMPEGNATO PER IL PERIODO SCELTO"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    // Only the seeded booking and its one line are left, and the form has taken no key.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia")), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), 1);
    EXPECT_EQ(f.Indice->currentText(), QString());
}

TEST_F(FormPrenotazioneSpiaggia, LoadingAnotherBookingEmptiesThePlacesAndNavigationMovesByIndice)
{
    const std::int32_t uno = archivio.prenotazione(1, giornoSpiaggia(2, 7, 2025));
    archivio.posto(uno, QStringLiteral("01"), QStringLiteral("1"), giornoSpiaggia(1, 8, 2025), giornoSpiaggia(2, 8, 2025), 1);
    const std::int32_t due = archivio.prenotazione(2, giornoSpiaggia(3, 7, 2025));
    // The place of the second tab is stored first, so the tabs can come out as 4 and then 5 only
    // if they follow the tab index and not the order of the rows.
    archivio.posto(due, QStringLiteral("01"), QStringLiteral("5"), giornoSpiaggia(3, 8, 2025), giornoSpiaggia(4, 8, 2025), 2);
    archivio.posto(due, QStringLiteral("01"), QStringLiteral("4"), giornoSpiaggia(3, 8, 2025), giornoSpiaggia(4, 8, 2025), 1);
    archivio.acconto(due, 100);
    archivio.acconto(due, 50.5);
    // The key says which booking to load, and the code and number say which of its tabs to show.
    // Place 5 is on the second tab, so index 1 is expected.
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = due;
    archivio.stato.consegne.CodiceArticoloSpiaggiaSelezionato = QStringLiteral("01");
    archivio.stato.consegne.NumeroArticoloSpiaggiaSelezionato = QStringLiteral("5");
    F_PrenotazioneSpiaggia &f = apri();
    // The test empties the selected place itself, whereas the booking key must already be back at
    // 0 from the opening.
    archivio.stato.consegne.CodiceArticoloSpiaggiaSelezionato.clear();
    archivio.stato.consegne.NumeroArticoloSpiaggiaSelezionato.clear();
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire, 0);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("2"));
    EXPECT_EQ(schede(f).size(), 3);
    EXPECT_TRUE(schede(f).value(0).contains(QStringLiteral("N°4")));
    EXPECT_EQ(f.TabArticoli->currentIndex(), 1); // the map's place
    EXPECT_EQ(f.Num->text(), QStringLiteral("5"));
    f.calcolaAcconto();
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("150,50"));

    QTest::mouseClick(f.Indietro, Qt::LeftButton);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("1"));
    // The list is compared whole, so a tab left over from booking 2 would fail the test.
    EXPECT_EQ(schede(f), (QStringList{QStringLiteral("(01) Ombrellone N°1  (01/08/2025 - 02/08/2025)"), QStringLiteral("  Aggiungi ...")}));
    QTest::mouseClick(f.Indietro, Qt::LeftButton); // nothing before the first
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("1"));
    QTest::mouseClick(f.Avanti, Qt::LeftButton);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("2"));
}

// Covers the two ways a place enters the form: typed in the adding frame, where Command5 checks it
// and Command2 adds it, and handed over by the map to a form that is already open.
TEST_F(FormPrenotazioneSpiaggia, APlaceIsAddedOnlyAfterItsCheckAndPlacesFromTheMapJoinAnOpenForm)
{
    F_PrenotazioneSpiaggia &f = apri();
    // With no place handed over, the adding tab is the only one, so its frame shows at once.
    ASSERT_EQ(f.TabArticoli->count(), 1);
    EXPECT_TRUE(f.FrameAggiungiArticolo->isVisible());
    f.AggiungiCodiceArticolo->setText(QStringLiteral("01"));
    f.AggiungiDescrizioneArticolo->setEditText(QStringLiteral("Ombrellone"));
    f.AggiungiNumeroArticolo->setText(QStringLiteral("9"));
    f.AggiungiDal->setText(QStringLiteral("20/07/2025"));
    // The end comes before the start, 10 July against 20 July, so the check stops at the dates.
    f.AggiungiAl->setText(QStringLiteral("10/07/2025"));
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare correttamente le date"));
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    f.AggiungiAl->setText(QStringLiteral("25/07/2025"));
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    EXPECT_EQ(f.StatoArticolo->text(), QStringLiteral("ARTICOLO LIBERO"));
    EXPECT_TRUE(f.Command2->isEnabled());
    // A check is valid only for the number it was made on. Without this rule, place 10 could be
    // added on the strength of the answer given for place 9.
    f.AggiungiNumeroArticolo->setText(QStringLiteral("10")); // changed after the check
    EXPECT_FALSE(f.Command2->isEnabled());
    QTest::mouseClick(f.Command5, Qt::LeftButton);
    QTest::mouseClick(f.Command2, Qt::LeftButton);
    EXPECT_EQ(schede(f), (QStringList{QStringLiteral("(01) Ombrellone N°10  (20/07/2025 - 25/07/2025)   "), QStringLiteral("  Aggiungi ...")}));
    EXPECT_FALSE(f.FrameAggiungiArticolo->isVisible());

    // The map hands over a place while the form is open: it joins the booking shown.
    consegnaPosti({kPosto2});
    // Returns true and reuses the open form, so `f` stays valid and gains a tab ahead of the
    // adding one.
    EXPECT_TRUE(PrenotazioneSpiaggiaForms::apri(ctx));
    EXPECT_EQ(schede(f).size(), 3);
    EXPECT_EQ(f.TabArticoli->currentIndex(), 1);
    // A booking key is refused: the form keeps what it shows.
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = 77;
    dialogs.expectMessage(QStringLiteral("chiudere la prenotazione della spiaggia aperta"));
    EXPECT_FALSE(PrenotazioneSpiaggiaForms::apri(ctx));
    // The key is cleared even when refused; left at 77, it would be there for the next opening to
    // load.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire, 0);
    EXPECT_EQ(schede(f).size(), 3);
}

TEST_F(FormPrenotazioneSpiaggia, DeletingAsksTwiceRemovesEveryRowAndClosesTheForm)
{
    const std::int32_t uno = archivio.prenotazione(1, giornoSpiaggia(2, 7, 2025));
    archivio.posto(uno, QStringLiteral("01"), QStringLiteral("1"), giornoSpiaggia(1, 8, 2025), giornoSpiaggia(2, 8, 2025));
    archivio.acconto(uno, 20);
    archivio.stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = uno;
    F_PrenotazioneSpiaggia &f = apri();
    dialogs.expectMessage(QStringLiteral("cancellerà la prenotazione")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::No);
    QTest::mouseClick(f.Cancella, Qt::LeftButton);
    // The place and the deposit are rows of the same table, which makes two. Yes to the first
    // question alone must leave both.
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), 2);
    dialogs.expectMessage(QStringLiteral("cancellerà la prenotazione")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    QTest::mouseClick(f.Cancella, Qt::LeftButton);
    // Lets the pending events run, so that the closed form is gone before it is looked for.
    settle();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiSpiaggia")), 0);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioniSpiaggia")), 0);
    EXPECT_EQ(forms.find<F_PrenotazioneSpiaggia>(), nullptr);
}

} // namespace

} // namespace vm::beach::test
