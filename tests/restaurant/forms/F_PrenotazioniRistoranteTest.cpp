/*
 * Opens the restaurant booking form on stored rooms, guests and bookings, works its widgets, and
 * checks both what the form shows and what reaches the database. The fixture stores a room and its
 * guest before each test, and opening the form turns that guest into meal bookings, so the counts
 * below include two rows that no test adds itself. Bookings a test needs in the opening list are
 * stored before apri(). A message box is announced through dialogs before the action that raises
 * it, and settle() follows some actions before their results are read.
 */
#include "restaurant/forms/RestaurantFormTest.h"

#include "support/Operatore.h"
#include "support/TestPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

namespace vm::restaurant::test {
namespace {

using R = RicercaPrenotazioni;

// Stores one half-board guest, in room 101 from 10/12 to 12/12. On the 11th, the day the form
// opens on, this gives a breakfast and a dinner for one person each, so every test that opens the
// form starts from two meal rows and a total of 2 people.
class F_PrenotazioniRistoranteTest : public RestaurantFormTest
{
protected:
    // Initialised while the fixture is being constructed, so the room booking exists before
    // SetUp() hangs the room row and the guest on its index.
    std::int32_t camera = archivio.prenotazione(1, giorno(1, 12, 2026));

    void SetUp() override
    {
        archivio.rigaCamera(camera, QStringLiteral("101"), giorno(10, 12, 2026), giorno(12, 12, 2026));
        archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026),
                             giorno(12, 12, 2026), QStringLiteral("Mezza Pensione"));
    }

    // Counts the restaurant charge lines among the movements: 1 after a charge, 0 once it is taken
    // back.
    std::int64_t lineeRistorante() const
    {
        return archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'"));
    }
};

TEST_F(F_PrenotazioniRistoranteTest, OpeningMakesTheDaysMealsOfTheGuests)
{
    F_PrenotazioniRistorante &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Prenotazioni Ristorante"));
    EXPECT_EQ(f.Data->text(), QStringLiteral("11/12/2026"));
    // Half board on a day in the middle of the stay gives breakfast and dinner, each with its own
    // proposed hour.
    EXPECT_EQ(colonna(f.RigheArt, R::CTipo), (QStringList{"Colazione", "Cena"}));
    EXPECT_EQ(colonna(f.RigheArt, R::COra), (QStringList{"08.00", "20.30"}));
    // One guest at two meals counts as 1 + 1 = 2: the total adds up the rows, not the distinct
    // people.
    EXPECT_EQ(f.NroPersoneTotali->text(), QStringLiteral("2"));

    // The guest leaves the room booking: the next activation cancels the meals.
    archivio.db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
    f.AggiornaPrenotazioniAutomatiche->click();
    // The meals are not removed: both rows stay in the list with the cancelled state and 0 people,
    // which brings the total down to 0.
    EXPECT_EQ(colonna(f.RigheArt, R::CStato), (QStringList{"Pren. Cancellata", "Pren. Cancellata"}));
    EXPECT_EQ(colonna(f.RigheArt, R::CNroPersone), (QStringList{"0", "0"}));
    EXPECT_EQ(f.NroPersoneTotali->text(), QStringLiteral("0"));

    // The day after: breakfast only, and the period follows the day.
    archivio.ospitePasti(camera, 5, QStringLiteral("Rossi Mario"), QStringLiteral("101"), giorno(10, 12, 2026),
                         giorno(12, 12, 2026), QStringLiteral("Mezza Pensione"));
    // One click moves Dal from the 11th to the 12th and takes Al along, so the period stays a
    // single day. The 12th is the departure day, hence no dinner.
    f.DalPiu->click();
    EXPECT_EQ(f.Dal->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(f.Al->text(), QStringLiteral("12/12/2026"));
    EXPECT_EQ(colonna(f.RigheArt, R::CTipo), QStringList{"Colazione"});

    // A date box that holds no date refreshes nothing.
    f.Data->clear();
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire correttamente la data!")).icon(ui::Icon::Critical);
    f.AggiornaPrenotazioniAutomatiche->click();
}

TEST_F(F_PrenotazioniRistoranteTest, TheEntryProposesTheHourAndSaves)
{
    F_PrenotazioniRistorante &f = apri();
    f.RagSociale->setFocus();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("Bianchi"));
    QTest::keyClick(f.RagSociale->lineEdit(), Qt::Key_Return);
    // Enter in the customer box moves on to the number of people, so the keys that follow can be
    // typed without setting the focus.
    EXPECT_TRUE(f.NroPersone->hasFocus());
    QTest::keyClicks(f.NroPersone, QStringLiteral("4"));
    vm::test::scegli(f.Tipo, QStringLiteral("Cena"), vm::test::Con::Tasti);
    // Choosing the meal fills in its hour, the same 20.30 the guest's automatic dinner gets.
    EXPECT_EQ(f.Ora->text(), QStringLiteral("20.30"));
    f.Ora->setFocus();
    f.Ora->setText(QStringLiteral("1930"));
    // Moving the focus to the price makes the hour box lose it, and that is when 1930 is rewritten
    // as 19.30.
    f.Prezzo->setFocus();
    EXPECT_EQ(f.Ora->text(), QStringLiteral("19.30"));
    QTest::keyClicks(f.Prezzo, QStringLiteral("12.50"));
    // The decimal point is already a comma while the price box still has the focus, so it does not
    // wait for the box to be left.
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,50"));
    f.Registra->click();
    const int riga = rigaDi(f.RigheArt, QStringLiteral("Bianchi"));
    // Row 0 holds the headings, so a booking that was found has a row above 0. The test stops here
    // otherwise, because the cells below are read by this row.
    ASSERT_GT(riga, 0);
    EXPECT_EQ(f.RigheArt->textMatrix(riga, R::COra), QStringLiteral("19.30"));
    EXPECT_EQ(f.RigheArt->textMatrix(riga, R::CPrezzo), QStringLiteral("12,50"));
    // The 4 people just saved are added to the 2 of the guest's automatic meals.
    EXPECT_EQ(f.NroPersoneTotali->text(), QStringLiteral("6"));
    EXPECT_TRUE(f.RagSociale->currentText().isEmpty());

    // Changed and answered No: nothing written, the entry kept.
    clicca(f.RigheArt, riga);
    EXPECT_EQ(f.RagSociale->currentText(), QStringLiteral("Bianchi"));
    EXPECT_TRUE(f.CheckAddebitaConto->isEnabled());
    // The stored value is still 4. After No the box must show 9 while the table keeps 4, and the
    // second click then saves that same 9 without it being typed again.
    f.NroPersone->setText(QStringLiteral("9"));
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(ui::Answer::No);
    f.Registra->click();
    EXPECT_EQ(f.NroPersone->text(), QStringLiteral("9"));
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT NroPersone FROM TabellaPrenotazioniRistorante WHERE RagSociale = 'Bianchi'")),
              QStringList{"4"});
    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando")).answer(ui::Answer::Yes);
    f.Registra->click();
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT NroPersone FROM TabellaPrenotazioniRistorante WHERE RagSociale = 'Bianchi'")),
              QStringList{"9"});

    // The meal is required.
    f.RagSociale->setEditText(QStringLiteral("Verdi"));
    dialogs.expectMessage(QStringLiteral("Attenzione, inserire il tipo di prenotazione!"));
    f.Registra->click();
    EXPECT_TRUE(righeTabella(QStringLiteral("SELECT Indice FROM TabellaPrenotazioniRistorante WHERE RagSociale = 'Verdi'")).isEmpty());
}

// The form's picture with the open list of the box drawn on it (the list is a window of its own).
void fotografaTendina(QWidget &f, const QComboBox *box, const QString &nome)
{
    // The form's own picture lacks the list, so the list's window is grabbed separately and its
    // top left corner is converted from screen to form coordinates to draw it in place. The list
    // must be open when this is called.
    QPixmap schermo = f.grab();
    QWidget *tendina = box->view()->window();
    QPainter pittore(&schermo);
    pittore.drawPixmap(f.mapFromGlobal(tendina->mapToGlobal(QPoint(0, 0))), tendina->grab());
    // The painter has to finish with the pixmap before the picture is saved.
    pittore.end();
    vm::test::TestPictures::save(schermo, nome);
}

// The state lists offer the states the bookings hold, and only those: with none stored they are
// empty; a state typed and saved is offered from then on, in the entry and in the search.
TEST_F(F_PrenotazioniRistoranteTest, TheStateListsOfferTheStatesStored)
{
    // Stored without a state. Together with the two meals made on opening there are three
    // bookings, and the DISTINCT query below must reduce them to a single empty state.
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"), 2);
    F_PrenotazioniRistorante &f = apri();
    const auto voci = [](const QComboBox *box) {
        QStringList v;
        for (int i = 0; i < box->count(); ++i)
            v << box->itemText(i);
        return v;
    };
    ASSERT_EQ(righeTabella(QStringLiteral("SELECT DISTINCT Stato FROM TabellaPrenotazioniRistorante")), QStringList{""});
    vm::test::apriTendina(f.Stato, vm::test::Con::Mouse);
    // With no state to offer the list still has eight entries, all blank.
    EXPECT_EQ(voci(f.Stato), QStringList(8, QString()));
    fotografaTendina(f, f.Stato, QStringLiteral("ristorante-stato-senza-stati.png"));
    // The open list is a popup that takes the input, so it is closed before the entry is filled
    // in.
    QTest::keyClick(f.Stato->view(), Qt::Key_Escape);

    f.RagSociale->setFocus();
    QTest::keyClicks(f.RagSociale->lineEdit(), QStringLiteral("Bianchi"));
    QTest::keyClick(f.RagSociale->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(f.NroPersone, QStringLiteral("2"));
    vm::test::scegli(f.Tipo, QStringLiteral("Pranzo"), vm::test::Con::Tasti);
    f.Stato->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f.Stato->lineEdit(), QStringLiteral("Confermata"));
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT Stato FROM TabellaPrenotazioniRistorante WHERE RagSociale = 'Bianchi'")),
              QStringList{"Confermata"});

    f.StatoRic->setFocus(Qt::TabFocusReason);
    // The list keeps its eight entries: the one stored state comes first and seven blanks follow.
    QStringList attese(7, QString());
    attese.prepend(QStringLiteral("Confermata"));
    EXPECT_EQ(voci(f.StatoRic), attese);
    f.Stato->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(voci(f.Stato), attese);
    vm::test::apriTendina(f.StatoRic, vm::test::Con::Mouse);
    fotografaTendina(f, f.StatoRic, QStringLiteral("ristorante-stato-salvato.png"));
    QTest::keyClick(f.StatoRic->view(), Qt::Key_Escape);
}

TEST_F(F_PrenotazioniRistoranteTest, ChargedToARoomAndTakenBack)
{
    const std::int32_t cena = archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Esterno"), QStringLiteral("Cena"),
                                                              2, 35.5, DateTime::fromTime(21, 0));
    // A price of 0 makes this the booking that cannot be charged. It also serves at the end to
    // show that undoing the other charge leaves it in the table.
    const std::int32_t gratis =
        archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Gratis"), QStringLiteral("Pranzo"), 1, 0);
    F_PrenotazioniRistorante &f = apri();

    // A booking without a price cannot be charged.
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Gratis")));
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile addebitare una prenotazione con prezzo pari a zero"));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    // After the refusal the check box goes back to unchecked and the charge frame stays closed.
    EXPECT_FALSE(f.CheckAddebitaConto->isChecked());
    EXPECT_TRUE(f.Frame5->isHidden());

    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    ASSERT_TRUE(f.CheckAddebitaConto->isChecked());
    EXPECT_FALSE(f.Frame5->isHidden());
    EXPECT_EQ(f.PrezzoDaAddebitare->text(), QStringLiteral("35,50"));
    ASSERT_EQ(f.AlberoPrenotazioni->topLevelItemCount(), 1);
    QTreeWidgetItem *nodo = f.AlberoPrenotazioni->topLevelItem(0);
    EXPECT_EQ(nodo->text(0), QStringLiteral("Camera N° 101"));
    EXPECT_EQ(nodo->child(0)->text(0), QStringLiteral("Rossi Mario"));
    // Opening the frame is not enough: the charge button stays disabled until a room is picked in
    // the tree.
    EXPECT_FALSE(f.Addebita->isEnabled());
    f.AlberoPrenotazioni->setCurrentItem(nodo);
    // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not
    // to the tree widget itself.
    QTest::mouseClick(f.AlberoPrenotazioni->viewport(), Qt::LeftButton, {},
                      f.AlberoPrenotazioni->visualItemRect(nodo).center());
    EXPECT_EQ(f.NroCameraDaAddebitare->text(), QStringLiteral("101"));
    ASSERT_TRUE(f.Addebita->isEnabled());
    f.Addebita->click();
    settle();
    EXPECT_TRUE(f.Frame5->isHidden());
    EXPECT_EQ(lineeRistorante(), 1);
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT Descrizione FROM TabellaMovimenti WHERE TipoAccessorio = 'Ristorante'")),
              QStringList{"Ristorazione: Cena"});
    // The row is looked up again by customer after the charge instead of relying on an earlier
    // position in the list.
    const int riga = rigaDi(f.RigheArt, QStringLiteral("Esterno"));
    EXPECT_EQ(f.RigheArt->textMatrix(riga, R::CCameraAddebito), QStringLiteral("101"));
    EXPECT_EQ(f.RigheArt->cellBackColor(riga, R::CCameraAddebito), F_PrenotazioniRistorante::ColoreAddebitata);

    // A charged booking is not charged twice.
    clicca(f.RigheArt, riga);
    // Selecting the row is what sets this flag, and the check box then refuses a second charge.
    EXPECT_TRUE(f.MovimentoGiaAddebitato);
    dialogs.expectMessage(QStringLiteral("Attenzione, il movimento è già stato addebitato ad una camera"));
    QTest::mouseClick(f.CheckAddebitaConto, Qt::LeftButton);
    EXPECT_FALSE(f.CheckAddebitaConto->isChecked());

    // Taken back after the room booking's extras were written again (their Indice kept).
    archivio.db().execute(QStringLiteral("UPDATE TabellaMovimenti SET IndiceRiga = 2 WHERE IndicePrenotazioneAssociata = ?"), {camera});
    // The first question proposes No and gets it, and the line must still be there. The booking is
    // then selected again before the undo that is confirmed.
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito")).defaultButton(ui::Answer::No).answer(ui::Answer::No);
    f.Command3->click();
    EXPECT_EQ(lineeRistorante(), 1);
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Esterno")));
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare l'addebito")).answer(ui::Answer::Yes);
    f.Command3->click();
    settle();
    EXPECT_EQ(lineeRistorante(), 0);
    // The booking's link to the movement is cleared along with the line. A null field would also
    // read as 0 here.
    EXPECT_EQ(archivio.campoRistorante(cena, "IndiceMovimentoCreato").toLong(), 0);
    EXPECT_EQ(f.RigheArt->textMatrix(rigaDi(f.RigheArt, QStringLiteral("Esterno")), R::CCameraAddebito), QString());
    EXPECT_FALSE(archivio.campoRistorante(gratis, "Tipo").isNull());
}

TEST_F(F_PrenotazioniRistoranteTest, DeletingTheDisplayedBookingsDeletesWhatTheListShows)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Oggi"), QStringLiteral("Cena"), 2, 10);
    archivio.prenotazioneRistorante(giorno(20, 12, 2026), QStringLiteral("Dopo"), QStringLiteral("Cena"), 2, 10);
    F_PrenotazioniRistorante &f = apri();
    // The fourth row is the headings row. "Dopo", on the 20th, lies outside the day listed.
    ASSERT_EQ(f.RigheArt->rows(), 4); // two meals of the guest and "Oggi"
    // The period emptied without a new search: the list still shows the day.
    f.Dal->clear();
    f.Al->clear();
    dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(ui::Answer::No);
    f.Command5->click();
    // Two automatic meals, "Oggi" and "Dopo" make 4 stored bookings, and No leaves them all.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 4);
    dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(ui::Answer::Yes);
    f.Command5->click();
    settle();
    // With the period boxes empty, a deletion that went by them could have taken "Dopo" too. It
    // survives because only the listed bookings are deleted.
    EXPECT_EQ(righeTabella(QStringLiteral("SELECT RagSociale FROM TabellaPrenotazioniRistorante")), QStringList{"Dopo"});

    // One booking: "Elimina" asks, then deletes.
    f.Cerca->click();
    clicca(f.RigheArt, rigaDi(f.RigheArt, QStringLiteral("Dopo")));
    dialogs.expectMessage(QStringLiteral("Attenzione, cancellare la prenotazione selezionata?")).answer(ui::Answer::Yes);
    f.Cancella->click();
    settle();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 0);
    dialogs.expectMessage(QStringLiteral("Attenzione, nessuna prenotazione da cancellare"));
    f.Command5->click();
}

TEST_F(F_PrenotazioniRistoranteTest, WithoutTheRestaurantPermissionNothingIsSavedOrDeleted)
{
    archivio.prenotazioneRistorante(giorno(11, 12, 2026), QStringLiteral("Oggi"), QStringLiteral("Cena"), 2, 10);
    F_PrenotazioniRistorante &f = apri();
    // The rights are taken away after the form has opened, so the refusals below come from checks
    // made when the button is pressed. Administrator status, the verified password and the
    // permission are all switched off.
    auto &programma = archivio.stato.programma;
    programma.UtenteCorrente = QStringLiteral("Mario");
    programma.UtenteAmministratore = false;
    programma.PasswordAmministratoreVerificata = false;
    archivio.stato.permessi.PermessoPrenotazioniRistorante = false;
    // Two boxes follow one another: the confirmation comes first, and the permission is refused
    // only after Yes.
    dialogs.expectMessage(QStringLiteral("cancellerà tutte le prenotazioni visualizzate")).answer(ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("l'utente non ha il permesso"));
    f.Command5->click();
    f.RagSociale->setEditText(QStringLiteral("Verdi"));
    // The meal is filled in so that the save cannot stop at the missing meal and gets as far as
    // the permission.
    f.Tipo->setEditText(QStringLiteral("Pranzo"));
    dialogs.expectMessage(QStringLiteral("l'utente non ha il permesso"));
    f.Registra->click();
    // The two automatic meals and "Oggi" are still there, and "Verdi" was not added.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT COUNT(*) FROM TabellaPrenotazioniRistorante")), 3);
}

} // namespace
} // namespace vm::restaurant::test
