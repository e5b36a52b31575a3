/*
 * Drives the booking form through its own widgets and click handlers, then checks the result both
 * on the form and in the archive's tables. A test first stores rows through archivio, or hands
 * rooms over with consegna(), and then opens the form with apri(): without an index for a new
 * booking, with one for a stored booking. Questions and refusals are announced to dialogs before
 * the action that raises them, so the order of those lines matters. The cases cover numbering,
 * room lines, saving, stepping between bookings, leaving the form and permissions.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/PannelloClienti.h"

#include "ui/UpDown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

const QString kImpegnato = QStringLiteral("Attenzione il periodo è già impegnato da una prenotazione");
// Asked when a booking without guests is saved: No stops the save before anything is written, Yes
// lets it go on.
const QString kSenzaClienti = QStringLiteral("Attenzione non ci sono clienti associati alla prenotazione, continuare?");
// Asked when the booking being saved is already stored; No leaves the stored row as it was.
const QString kEsistente = QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?");

class F_PrenotazioneTest : public BookingsFormsTest
{
};

TEST_F(F_PrenotazioneTest, ANewBookingTakesTheYearsNextNumber)
{
    // Number 30 belongs to 2024 and the form works in 2025, so it must not count: the new booking
    // gets 1, not 31.
    archivio.prenotazione(30, giorno(10, 12, 2024));
    EXPECT_EQ(apri().NumeroPrenotazione->text(), QStringLiteral("1"));
    forms.unloadAll();
    // The gap between 2 and 7 tells the possible rules apart: the highest number plus one gives 8,
    // while the first free number would be 3 and the count plus one would be 4.
    for (int n : {1, 2, 7})
        archivio.prenotazione(n, giorno(1, 3, 2025));
    F_Prenotazione &f = apri();
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("8"));
    EXPECT_EQ(f.DataPrenotazione->text(), QStringLiteral("15/07/2025"));
    // A new booking has no index until it is stored, and the number and date filled in on opening
    // do not count as changes.
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_FALSE(f.hasUnsavedChanges());
}

TEST_F(F_PrenotazioneTest, ANumberInUseIsRefusedAndNothingIsStored)
{
    // The number is taken within the same year, so typing it over the one proposed must make the
    // save fail. A room is handed over so that the booking is not refused for being empty of
    // rooms.
    archivio.prenotazione(7, giorno(1, 3, 2025));
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = apri();
    f.NumeroPrenotazione->setText(QStringLiteral("7"));
    dialogs.expectMessage(QStringLiteral("Il numero di prenotazione è già utilizzato: utilizzarne uno libero"));
    f.Registra_Click();
    // The one row left is the booking stored at the start: the refusal comes before any insert.
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 1);
}

TEST_F(F_PrenotazioneTest, RoomLinesAreCheckedAgainstOtherBookingsAndEachOther)
{
    // Room 101 is held from 1 to 5 August by an open booking, and room 102 for the same days by a
    // closed one. The lines entered below differ only in which of the two they meet.
    const std::int32_t altra = archivio.prenotazione(1, giorno(1, 3, 2025));
    archivio.rigaCamera(altra, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025));
    const std::int32_t chiusa = archivio.prenotazione(2, giorno(1, 3, 2025), 1);
    archivio.rigaCamera(chiusa, QStringLiteral("102"), giorno(1, 8, 2025), giorno(5, 8, 2025), 0, 1);
    F_Prenotazione &f = apri();

    // The departure day is not a night of the stay, so a line from the 5th to the 7th can follow
    // one that ends on the 5th.
    camera(f, "101", "05/08/2025", "07/08/2025"); // arrives on the other's departure day
    dialogs.expectMessage(kImpegnato);
    camera(f, "101", "04/08/2025", "06/08/2025"); // one night of overlap
    EXPECT_EQ(f.NC->text(), QStringLiteral("101")); // a refusal keeps the entry row
    camera(f, "102", "02/08/2025", "04/08/2025"); // a closed booking never blocks
    dialogs.expectMessage(kImpegnato);
    // Nights of the 3rd overlap the 102 line accepted just before, from the 2nd to the 4th. That
    // line exists only in the grid, so the check has to look there as well as in the archive.
    camera(f, "102", "03/08/2025", "06/08/2025"); // a line of this booking
    dialogs.expectMessage(QStringLiteral("Valorizzare correttamente le date"));
    // Arrival and departure on the same day make no night at all, which is refused as a wrong date
    // rather than as an occupied room.
    camera(f, "103", "06/08/2025", "06/08/2025");
    dialogs.expectMessage(QStringLiteral("Selezionare correttamente i campi"));
    camera(f, "", "06/08/2025", "07/08/2025");

    // Of the six lines tried only two were accepted, and the refused ones used up no row index.
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), (QStringList{"101", "102"}));
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::IndiceRiga), (QStringList{"1", "2"}));
    // Priced from the remembered list: 2 nights at 100,00.
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::Prezzo), (QStringList{"200,00", "200,00"}));
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("400,00"));
    EXPECT_TRUE(f.hasUnsavedChanges());
}

TEST_F(F_PrenotazioneTest, ALineTakenOutGoesBackToItsPlace)
{
    consegna({{"101", "01/08/2025", "03/08/2025"}, {"102", "01/08/2025", "03/08/2025"}, {"103", "01/08/2025", "03/08/2025"}});
    F_Prenotazione &f = apri();
    // Row 0 holds the headings, so three rooms make four rows.
    ASSERT_EQ(f.GrigliaCamerePrenotate->rows(), 4);
    f.SSTab2->setCurrentIndex(1);
    // The double click moves the line out of the grid into the entry row. Its index goes to
    // IndiceRigaCamere, which is how the line finds its place again.
    doppioClick(*f.GrigliaCamerePrenotate, 2, RigheCamere::NroCamera);
    EXPECT_EQ(f.NC->text(), QStringLiteral("102"));
    EXPECT_EQ(f.IndiceRigaCamere->text(), QStringLiteral("2"));
    // The line out no longer counts: three rooms of 2 nights at 100,00 make 600,00, less the
    // 200,00 taken out.
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("400,00"));
    f.Partenza->setText(QStringLiteral("04/08/2025"));
    f.Command7_Click();
    // The line returns as the second row with its new departure. Appending it would give 101, 103,
    // 102.
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), (QStringList{"101", "102", "103"}));
    EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(2, RigheCamere::DataPartenza), QStringLiteral("04/08/2025"));
}

TEST_F(F_PrenotazioneTest, ANewBookingOfTwoRoomsWithoutGuestsIsStoredAfterTheQuestion)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}, {"201", "02/08/2025", "04/08/2025"}});
    F_Prenotazione &f = apri();
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::CodiceTipologia), (QStringList{"DBL", "SGL"}));
    f.NotePrenotazione->setPlainText(QStringLiteral("Arrivo in tarda serata"));

    // The same save is tried twice. After No the form must still hold everything, because the
    // second attempt relies on the rooms and the note entered before the first.
    dialogs.expectMessage(kSenzaClienti).answer(Answer::No);
    f.Registra_Click();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 0);

    dialogs.expectMessage(kSenzaClienti).answer(Answer::Yes);
    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_FALSE(f.hasUnsavedChanges());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    // A completed save also asks for the start screen to be refreshed through this shared flag.
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
    const QString indice = f.Indice->currentText();
    // The form now carries the index of the stored row, which is what makes the next save an
    // update and not a second insert.
    EXPECT_NE(indice.toInt(), 0);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT NumeroPrenotazione, NotePrenotazione, ListinoCamere FROM TabellaPrenotazioni")),
              QStringList{QStringLiteral("1|Arrivo in tarda serata|Estate")});
    // Room 101 costs 4 nights at 100, so 400. Room 201 is an SGL without a price in the list: it
    // is stored at 0 but still with the 10 rate.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, NroCamera, Avere, Iva FROM TabellaMovimenti ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("1|101|400|10"), QStringLiteral("2|201|0|10")}));
    // A booking without guests still gets one guest row, with an empty name.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("1|")});

    // Saved again: the question for an existing booking; No writes nothing.
    f.NotePrenotazione->setPlainText(QStringLiteral("Cambiate"));
    dialogs.expectMessage(kEsistente).answer(Answer::No);
    f.Registra_Click();
    // The flag was true after the earlier save, so a refused save has to bring it back to false.
    EXPECT_FALSE(f.RegistrazioneCompletata);
    EXPECT_TRUE(f.hasUnsavedChanges());
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni WHERE NotePrenotazione = 'Cambiate'")), 0);
}

TEST_F(F_PrenotazioneTest, ABookingIsLoadedAndStepped)
{
    // Two consecutive bookings that differ in room, guest and deposit, so that anything left over
    // from the first shows up after stepping to the second.
    const std::int32_t a = archivio.prenotazione(4, giorno(2, 3, 2025));
    archivio.rigaCamera(a, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    archivio.acconto(a, 100);
    const std::int32_t b = archivio.prenotazione(5, giorno(3, 3, 2025));
    archivio.rigaCamera(b, QStringLiteral("102"), giorno(2, 8, 2025), giorno(4, 8, 2025), 180);
    archivio.ospite(b, QStringLiteral("Rossi Anna"), 1);

    F_Prenotazione &f = apri(a);
    // The index handed over is used up by the opening; if it stayed, the next form opened would
    // load this booking again.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("4"));
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), QStringList{"101"});
    // The deposit is shown apart and leaves the total at the full 400,00.
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00"));
    EXPECT_EQ(f.Totale->text(), QStringLiteral("400,00"));
    EXPECT_FALSE(f.hasUnsavedChanges());

    f.NotePrenotazione->setPlainText(QStringLiteral("non salvata"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No); // dropped
    // Stepping replaces the form's content, so the question about the unsaved note comes first. No
    // drops the note and lets the step go on.
    f.UpDown1->stepUp();
    EXPECT_EQ(f.Indice->currentText(), QString::number(b));
    EXPECT_EQ(f.NumeroPrenotazione->text(), QStringLiteral("5"));
    EXPECT_EQ(f.NotePrenotazione->toPlainText(), QString());
    EXPECT_EQ(colonna(*f.GrigliaCamerePrenotate, RigheCamere::NroCamera), QStringList{"102"});
    EXPECT_EQ(colonna(*f.Clienti->GrigliaAnagrafiche, MappaAnagrafiche::RagSociale), QStringList{"Rossi Anna"});
    // The second booking has no deposit: the 100,00 of the first must be cleared, not kept.
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(f.hasUnsavedChanges());
    f.UpDown1->stepUp(); // past the last: nothing changes
    EXPECT_EQ(f.Indice->currentText(), QString::number(b));
    f.UpDown1->stepDown();
    EXPECT_EQ(f.Indice->currentText(), QString::number(a));
}

TEST_F(F_PrenotazioneTest, LeavingAChangedBookingAsksToSaveIt)
{
    const std::int32_t a = archivio.prenotazione(4, giorno(2, 3, 2025));
    archivio.rigaCamera(a, QStringLiteral("101"), giorno(1, 8, 2025), giorno(5, 8, 2025), 400);
    // With a guest present the question about missing guests does not come up, which leaves just
    // the two questions expected below.
    archivio.ospite(a, QStringLiteral("Rossi Anna"), 1);
    F_Prenotazione &f = apri(a);
    f.Stato->setEditText(QStringLiteral("Confermata"));
    // Two questions follow each other: whether to save on leaving, then whether to update the
    // stored booking. Both need Yes before the form writes and closes.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::Yes);
    dialogs.expectMessage(kEsistente).answer(Answer::Yes);
    f.Fine_Click();
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Stato FROM TabellaPrenotazioni")), QStringList{QStringLiteral("Confermata")});
}

TEST_F(F_PrenotazioneTest, AReadOnlyUserCannotSaveOrDelete)
{
    // Read-only needs all of these: a user who is not an administrator, the permission for
    // bookings, and the flag that limits it to reading.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoPrenotazioni = true;
    archivio.stato.permessi.PermessoPrenotazioniSoloLettura = true;
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = apri();
    EXPECT_FALSE(f.Registra->isEnabled());
    EXPECT_FALSE(f.Cancella->isEnabled());
    EXPECT_FALSE(f.Command11->isEnabled());
    // Nor enter or remove a guest, nor take deposits, nor make a document without leave to.
    EXPECT_FALSE(f.Clienti->Command4->isEnabled());
    EXPECT_FALSE(f.Clienti->Command10->isEnabled());
    EXPECT_FALSE(f.Command6->isEnabled());
    EXPECT_FALSE(f.Command2->isEnabled());
    // Choosing a guest is a moment when the panel updates its buttons, and it must not give
    // Command10 back to a read-only user.
    f.Clienti->ColoraInserisci(QStringLiteral("Rosso")); // a guest of the list chosen
    EXPECT_FALSE(f.Clienti->Command10->isEnabled());
    dialogs.expectMessage(QStringLiteral("non ha il permesso"));
    // The handler is called directly, past the disabled button, so it has to check the permission
    // itself.
    f.Registra_Click();
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 0);
    f.NotePrenotazione->setPlainText(QStringLiteral("x"));
    f.Fine_Click(); // closes without a question, the change is lost
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
}

TEST_F(F_PrenotazioneTest, AUserWhoMayOnlyReadDocumentsMakesNoneFromABooking)
{
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Mario");
    archivio.stato.programma.UtenteAmministratore = false;
    archivio.stato.permessi.PermessoPrenotazioni = true;
    // Here it is the documents permission that is limited to reading. Only Command2 is lost;
    // saving and deposits depend on the bookings permission and stay available.
    archivio.stato.permessi.PermessoDocumenti = true;
    archivio.stato.permessi.PermessoDocumentiSoloLettura = true;
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    F_Prenotazione &f = apri();
    EXPECT_FALSE(f.Command2->isEnabled());
    EXPECT_TRUE(f.Registra->isEnabled());
    EXPECT_TRUE(f.Command6->isEnabled());
}

} // namespace

} // namespace vm::bookings::test
