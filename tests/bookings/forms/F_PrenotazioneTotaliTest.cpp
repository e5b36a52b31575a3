/*
 * Checks how the amounts of a booking add up and what reaches the archive when it is saved or
 * deleted. Several tests open the booking stored by the fixture, change a discount, a filter or an
 * extra, and compare the total on the form with the one stored. The total is worked out from all
 * the extras of the booking, while the grid may be showing those of one type only. Other cases
 * take prices from the lists for rooms and extras, and the later ones pass bookings and rooms
 * between the room board, the list of bookings and the form.
 */
#include "bookings/forms/BookingsFormsTestSupport.h"

#include "bookings/forms/F_ListaPrenotazioni.h"
#include "bookings/forms/PannelloClienti.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// The fixture's parts make 500 + 35,50 + 12 + 84 = 631,50 before any discount, the figure from
// which the totals below are derived.
class F_PrenotazioneTotaliTest : public BookingsFormsTest
{
protected:
    // A booking of room 101 at 500,00 with a bar extra of 35,50, a telephone call of 12,00, a
    // deposit of 100,00 and a guest whose board comes to 84,00.
    std::int32_t prenotazione()
    {
        const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
        archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 500);
        archivio.accessorio(p, QStringLiteral("Bar"), QStringLiteral("Cena"), 35.5, 1);
        archivio.accessorio(p, QStringLiteral("Telefono"), QStringLiteral("Ora 10:00"), 12, 2);
        archivio.acconto(p, 100);
        // The guest row is written field by field because the tests need its board amounts: 84,00
        // is 5 nights at 16,80.
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", p},
                                                                                    {"RagSociale", QStringLiteral("Rossi Anna")},
                                                                                    {"IndiceRiga", 1},
                                                                                    {"NroCameraCliente", QStringLiteral("101")},
                                                                                    {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                                                                                    {"PrezzoTrattamento", 16.8},
                                                                                    {"TotalePrezzoTrattamento", 84.0}});
        return p;
    }
};

TEST_F(F_PrenotazioneTotaliTest, TheTotalAddsRoomsExtrasAndBoardLessTheDiscount)
{
    F_Prenotazione &f = apri(prenotazione());
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("500,00"));
    // Bar and telephone together: 35,50 + 12,00.
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("47,50"));
    EXPECT_EQ(f.Clienti->TotalePrezzoTrattamento->text(), QStringLiteral("84,00"));
    EXPECT_EQ(f.TotaleAcconto->text(), QStringLiteral("100,00")); // deposits are never deducted
    f.Abbuono->setText(QStringLiteral("20"));
    f.CalcolaTotale->click();
    // 500,00 + 47,50 + 84,00 − 20,00 = 611,50, with the deposit of 100,00 left out.
    EXPECT_EQ(f.Totale->text(), QStringLiteral("611,50"));
}

TEST_F(F_PrenotazioneTotaliTest, AFilteredExtrasGridDoesNotChangeTheTotal)
{
    const std::int32_t p = prenotazione();
    F_Prenotazione &f = apri(p);
    f.Abbuono->setText(QStringLiteral("20"));
    // The filter asks about the discount typed; No keeps it on the form, unsaved.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    f.TipoSel->setEditText(QStringLiteral("Bar"));
    f.TipoSel_Click();
    // The heading and the one Bar line; the telephone call is hidden but still belongs to the
    // booking.
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("35,50")); // the panel sums what it shows
    f.CalcolaTotale_Click();
    // Summing the visible grid would give 599,50. The 12,00 of the hidden call has to be counted
    // as well.
    EXPECT_EQ(f.Totale->text(), QStringLiteral("611,50"));

    // A charge made meanwhile by the restaurant counts too.
    archivio.accessorio(p, QStringLiteral("Ristorante"), QStringLiteral("Ristorazione: Pranzo"), 30);
    // The new charge went straight into the archive and the grid was not reloaded, so the total
    // must read the stored extras: 611,50 + 30,00 = 641,50.
    f.CalcolaTotale_Click();
    EXPECT_EQ(f.Totale->text(), QStringLiteral("641,50"));

    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, Abbuono FROM TabellaPrenotazioni")), QStringList{QStringLiteral("641,5|20")});
    // Saving while the filter is on must keep the lines it hides: the dinner, the call and the
    // restaurant charge are all still there.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE Tipo = 'Accessori'")), 3);
}

// The filter reloads the grid while a line is out in the entry row: the line put back replaces
// its stored original, and no line is stored or counted twice. Both ways: the filter that shows
// the original again, and the one that hides its type.
TEST_F(F_PrenotazioneTotaliTest, AnExtraTakenOutAcrossAFilterIsStoredOnceInItsPlace)
{
    for (const char *filtro : {"Bar", "Telefono"}) {
        SCOPED_TRACE(filtro);
        // The form goes first, then the rows behind it, so that each round starts from a single
        // booking and the unfiltered queries below see nothing of the round before.
        forms.unloadAll();
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaMovimenti"));
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaPrenotazioni"));
        archivio.db().execute(QStringLiteral("DELETE FROM TabellaAnagraficheAssociatePrenotazioni"));
        F_Prenotazione &f = apri(prenotazione());
        f.SSTab2->setCurrentIndex(1);
        // Takes the dinner out into the entry row, while its original stays stored until the
        // booking is saved.
        doppioClick(*f.RigheArt, 1, RigheAccessori::Descrizione);
        ASSERT_EQ(f.Descrizione->currentText(), QStringLiteral("Cena"));
        // The quantity is set before the amount because changing it can work the amount out again
        // from the unit price.
        f.Qta->setText(QStringLiteral("2"));
        f.Prezzo->setText(QStringLiteral("60"));
        // The line out is a change of the booking: the filter asks, and No leaves it out.
        dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
        f.TipoSel->setEditText(QString::fromLatin1(filtro));
        f.TipoSel_Click();
        f.Ins_Click();
        EXPECT_EQ(colonna(*f.RigheArt, RigheAccessori::Descrizione).count(QStringLiteral("Cena")), 1);
        // 500 + 60 + 12 + 84 = 656. Counting the stored 35,50 beside its replacement would give
        // 691,50.
        EXPECT_EQ(f.Totale->text(), QStringLiteral("656,00"));

        dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
        f.Registra_Click();
        ASSERT_TRUE(f.RegistrazioneCompletata);
        // One dinner with the new quantity and amount, and the call untouched, whichever of the
        // two was hidden by the filter.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Descrizione, Qta, Avere FROM TabellaMovimenti WHERE Tipo = 'Accessori'"
                                                " ORDER BY Descrizione")),
                  (QStringList{QStringLiteral("Cena|2|60"), QStringLiteral("Ora 10:00|1|12")}));
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("656")});
    }
}

// The discount box not left after its change (the form closed by its window's button, a save
// called by another form): the total stored is still what its parts make.
TEST_F(F_PrenotazioneTotaliTest, TheStoredTotalIsItsPartsWhateverTheBoxLeft)
{
    F_Prenotazione &f = apri(prenotazione());
    f.Abbuono->setText(QStringLiteral("20"));
    dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
    // Saved without CalcolaTotale having run since the discount was typed: the save has to work
    // out 631,50 − 20,00 itself instead of storing the figure shown.
    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale, Abbuono FROM TabellaPrenotazioni")), QStringList{QStringLiteral("611,5|20")});
}

TEST_F(F_PrenotazioneTotaliTest, AnIncompletePriceListIsWarnedOf)
{
    // Room 201 has no price in the list in use, which is what brings up the warning.
    consegna({{"201", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = apri();
    EXPECT_FALSE(f.Label10->isHidden());
    EXPECT_EQ(f.Label10->text(), QStringLiteral("ATTENZIONE! - IL LISTINO PREZZI NON E' COMPLETO PER IL PERIODO SELEZIONATO"));
    // A missing price becomes 0,00 and the line is still entered, so the warning is what tells the
    // operator that the total is short.
    EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(1, RigheCamere::Prezzo), QStringLiteral("0,00"));
    EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(1, RigheCamere::Iva), QStringLiteral("10")); // the room stays' rate

    // Per person the rooms carry no price and the warning goes.
    f.PrezziAPersona->click();
    EXPECT_TRUE(f.Label10->isHidden());
    // The price is emptied and not just hidden by the zero column width, so nothing of it can
    // enter the room total.
    EXPECT_EQ(f.GrigliaCamerePrenotate->textMatrix(1, RigheCamere::Prezzo), QString());
    EXPECT_EQ(f.GrigliaCamerePrenotate->colWidth(RigheCamere::Prezzo), 0);
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(f.AggiornaPrezzi->isHidden() || !f.AggiornaPrezzi->isEnabled());
}

// The room price list is chosen from its list, never typed; the arrow keys move through it, each
// list taken as a click takes it: remembered, and every room repriced.
TEST_F(F_PrenotazioneTotaliTest, TheArrowKeysChooseTheRoomPriceList)
{
    // Both lists price the same room type per single day, at 100 and at 50, so the total tells
    // which list was applied.
    for (const auto &[listino, prezzo] : {std::pair{"Alta", 100.0}, std::pair{"Bassa", 50.0}})
        archivio.riga(QStringLiteral("TabellaListinoCamere"),
                      {{"Listino", QString::fromLatin1(listino)}, {"CodiceTipologia", QStringLiteral("DBL")}, {"Dal", QString()},
                       {"Al", QString()}, {"Giorni", 1}, {"Prezzo", prezzo}, {"Iva", 10.0}});
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = apri();
    // The list must hold the focus in an active window for the keys to act on it as they would for
    // an operator.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.ListinoCamere->setFocus();
    settle();
    const QString prima = f.ListinoCamere->currentText();
    QTest::keyClick(f.ListinoCamere, Qt::Key_X); // never typed
    EXPECT_EQ(f.ListinoCamere->currentText(), prima);
    // With the arrows, to a list and to the one above it.
    const auto frecce = [&f](const char *voce) {
        // The position is looked up by name, so the test does not depend on the order in which the
        // lists are shown.
        const int meta = f.ListinoCamere->findText(QString::fromLatin1(voce));
        // A fatal failure inside the lambda leaves only the lambda; the checks after the call
        // still run.
        ASSERT_GE(meta, 0) << voce;
        // The limit of ten presses turns a list that does not react to the keys into a failed
        // check instead of an endless loop.
        for (int giri = 0; giri < 10 && f.ListinoCamere->currentIndex() != meta; ++giri)
            QTest::keyClick(f.ListinoCamere, f.ListinoCamere->currentIndex() < meta ? Qt::Key_Down : Qt::Key_Up);
    };
    frecce("Bassa");
    EXPECT_EQ(f.ListinoCamere->currentText(), QStringLiteral("Bassa"));
    // Three nights at 50 make 150,00. The total changes with the key press alone, without a click
    // or a recalculation asked for.
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("150,00"));
    frecce("Alta");
    EXPECT_EQ(f.ListinoCamere->currentText(), QStringLiteral("Alta"));
    EXPECT_EQ(f.TotaleCamerePrenotate->text(), QStringLiteral("300,00"));
}

TEST_F(F_PrenotazioneTotaliTest, ExtrasAreCheckedAndPricedFromTheList)
{
    archivio.riga(QStringLiteral("TabellaListinoAccessori"),
                  {{"Tipo", QStringLiteral("Bar")}, {"Descrizione", QStringLiteral("Caffè")}, {"Prezzo", 1.5}, {"Iva", 22.0}});
    F_Prenotazione &f = apri();
    f.SSTab2->setCurrentIndex(1);
    f.Tipo->setEditText(QStringLiteral("Bar"));
    // Only the beginning is typed: the change handler has to find the full description in the
    // price list and offer it first.
    f.Descrizione->setEditText(QStringLiteral("Ca"));
    f.Descrizione_Change();
    ASSERT_EQ(f.Descrizione->itemText(0), QStringLiteral("Caffè"));
    EXPECT_EQ(f.Descrizione->count(), 8);
    f.Descrizione->setCurrentIndex(0);
    // Choosing the description fills in the unit price and the rate from its row in the list.
    f.Descrizione_Click(0);
    EXPECT_EQ(f.PrezzoUnitario->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f.Iva->text(), QStringLiteral("22"));

    // The quantity is still empty, so the line is refused and the grid keeps its heading row
    // alone.
    dialogs.expectMessage(QStringLiteral("Valorizzare campo Qtà"));
    f.Ins_Click();
    EXPECT_EQ(f.RigheArt->rows(), 1);
    f.Qta->setText(QStringLiteral("2"));
    // The amount follows the quantity at once: 2 × 1,50 = 3,00.
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("3,00"));
    // Well formed, but February has no 31st: the check must be on the calendar and not just on the
    // shape of the text.
    f.Data->setText(QStringLiteral("31/02/2024"));
    dialogs.expectMessage(QStringLiteral("Valorizzare correttamente la data"));
    f.Ins_Click();
    f.Data->setText(QStringLiteral("02/08/2025"));
    f.Ins_Click();
    ASSERT_EQ(f.RigheArt->rows(), 2);
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigheAccessori::Descrizione), QStringLiteral("Caffè"));
    EXPECT_EQ(f.RigheArt->textMatrix(1, RigheAccessori::Prezzo), QStringLiteral("3,00"));
    EXPECT_EQ(f.TotaleAccessori->text(), QStringLiteral("3,00"));
    EXPECT_EQ(f.Data->text(), QStringLiteral("15/07/2025")); // the entry row cleared
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("0,00"));
    EXPECT_TRUE(f.hasUnsavedChanges());

    // An extra typed with its amount alone, no unit price: the entry row is cleared the same way.
    f.Tipo->setEditText(QStringLiteral("Varie"));
    f.Descrizione->setEditText(QStringLiteral("Lavanderia"));
    f.Qta->setText(QStringLiteral("1"));
    f.Prezzo->setText(QStringLiteral("12,00"));
    // Makes sure that the unit price from the coffee line was cleared; left there, it would make
    // this a different case from an amount typed alone.
    ASSERT_EQ(f.PrezzoUnitario->text(), QString());
    f.Ins_Click();
    ASSERT_EQ(f.RigheArt->rows(), 3);
    EXPECT_EQ(f.RigheArt->textMatrix(2, RigheAccessori::Prezzo), QStringLiteral("12,00"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("0,00"));
}

TEST_F(F_PrenotazioneTotaliTest, DeletingABookingLeavesNothingOfItAndKeepsTheDocuments)
{
    // A second booking and an issued document stand beside the one deleted, to show that the
    // deletion stops at its own rows.
    const std::int32_t p = prenotazione();
    const std::int32_t altra = archivio.prenotazione(9, giorno(1, 7, 2025));
    archivio.rigaCamera(altra, QStringLiteral("102"), giorno(1, 8, 2025), giorno(6, 8, 2025), 500);
    archivio.db().execute(QStringLiteral("INSERT INTO Testate (DataDoc, NroDoc, TipoDoc, RagSociale) VALUES (?, ?, ?, ?)"),
                          {giorno(1, 8, 2025), 1, QStringLiteral("Ricevuta"), QStringLiteral("Rossi Anna")});
    F_Prenotazione &f = apri(p);
    f.NotePrenotazione->setPlainText(QStringLiteral("non salvata")); // dropped without a question
    // Two confirmations in a row, and both need Yes before anything is deleted.
    dialogs.expectMessage(QStringLiteral("cancellerà la prenotazione e tutti i movimenti associati")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione cancellare la prenotazione?")).answer(Answer::Yes);
    f.Cancella_Click();
    EXPECT_FALSE(forms.isLoaded<F_Prenotazione>());
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    // Limited to the deleted booking, because the other one keeps its own room line in the same
    // table.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?"), {p}), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni")), 0);
    // The row that remains is booking 9.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 1);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM Testate")), 1);
}

TEST_F(F_PrenotazioneTotaliTest, ANewBookingHasNothingToDelete)
{
    F_Prenotazione &f = apri();
    dialogs.expectMessage(QStringLiteral("Attenzione nessuna prenotazione da cancellare!"));
    f.Cancella_Click();
    EXPECT_TRUE(forms.isLoaded<F_Prenotazione>());
    // Nothing was deleted, so no refresh of the start screen is asked for and the form stays open.
    EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);
}

TEST_F(F_PrenotazioneTotaliTest, TheRoomBoardHandsRoomsAndBookingsOver)
{
    const std::int32_t p = prenotazione();
    archivio.ospite(p, QStringLiteral("Bianchi Luca"), 2, 1);
    // Both bookings carry number 3, so the list can tell them apart only by their index.
    const std::int32_t q = archivio.prenotazione(3, giorno(1, 7, 2024)); // the same number, another year
    archivio.rigaCamera(q, QStringLiteral("101"), giorno(6, 8, 2025), giorno(8, 8, 2025));
    archivio.ospite(q, QStringLiteral("Verdi Ugo"), 1);

    BookingFormTarget target(ctx);
    target.showBookingsList(QStringLiteral("101"), QStringLiteral("01/08/2025"), QStringLiteral("10/08/2025"));
    auto *lista = forms.find<F_ListaPrenotazioni>();
    ASSERT_NE(lista, nullptr);
    // The number is shown on the first guest of each booking and left blank on the others. The
    // second 3 appears because it starts another booking, although the number is the same.
    EXPECT_EQ(colonna(*lista->RigheArt, PrenotazioniCamera::NumeroPrenotazione), (QStringList{"3", "", "3"}));
    EXPECT_EQ(colonna(*lista->RigheArt, PrenotazioniCamera::RagSociale), (QStringList{"Bianchi Luca", "Rossi Anna", "Verdi Ugo"}));
    EXPECT_TRUE(lista->RigheArt->cellFontBold(3, PrenotazioniCamera::RagSociale));

    // A row with a blank number is chosen on purpose: it must still lead to the booking its guest
    // belongs to.
    lista->RigheArt->setRow(2);
    lista->RigheArt_Click();
    lista->RigheArt_DblClick();
    ASSERT_TRUE(target.isBookingFormOpen());
    F_Prenotazione *f = forms.find<F_Prenotazione>();
    EXPECT_EQ(f->Indice->currentText(), QString::number(p));

    // The add-room mode fills the entry row of the open booking.
    target.addRoomToBooking(QStringLiteral("103"), QStringLiteral("10/08/2025"), QStringLiteral("12/08/2025"), QStringLiteral("DBL"));
    EXPECT_EQ(f->NC->text(), QStringLiteral("103"));
    // The price covers the whole stay, 2 nights at 100, and the rate comes along with it.
    EXPECT_EQ(f->PrezzoCamera->text(), QStringLiteral("200"));
    EXPECT_EQ(f->IvaCamera->text(), QStringLiteral("10"));
}

// A booking chosen in the list while the booking form is open: the form keeps its booking, the
// operator is asked to close it, and nothing is left for the next opening.
TEST_F(F_PrenotazioneTotaliTest, ABookingOfTheListIsNotHandedToAnOpenBookingForm)
{
    const std::int32_t p = prenotazione();
    const std::int32_t q = archivio.prenotazione(4, giorno(1, 7, 2025));
    archivio.rigaCamera(q, QStringLiteral("101"), giorno(6, 8, 2025), giorno(8, 8, 2025));
    // The form is opened on q, while the list row chosen below belongs to p, so a wrong handover
    // would show in the index.
    F_Prenotazione &f = apri(q);
    BookingFormTarget target(ctx);
    target.showBookingsList(QStringLiteral("101"), QStringLiteral("01/08/2025"), QStringLiteral("10/08/2025"));
    auto *lista = forms.find<F_ListaPrenotazioni>();
    ASSERT_NE(lista, nullptr);
    lista->RigheArt->setRow(1);
    lista->RigheArt_Click();
    ASSERT_EQ(lista->IndicePrenotazione->text(), QString::number(p));
    dialogs.expectMessage(QStringLiteral("Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di aprire"));
    lista->RigheArt_DblClick();
    EXPECT_EQ(f.Indice->currentText(), QString::number(q));
    // A refused opening must not leave its index waiting, or the next form opened would load p
    // without being asked to.
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0);

    forms.unload<F_Prenotazione>();
    settle();
    // The same row is still selected in the list: once the form has been closed, the double click
    // that was refused goes through.
    lista->RigheArt_DblClick();
    ASSERT_NE(forms.find<F_Prenotazione>(), nullptr);
    EXPECT_EQ(forms.find<F_Prenotazione>()->Indice->currentText(), QString::number(p));
}

TEST_F(F_PrenotazioneTotaliTest, TheFormWithABookingLoaded)
{
    // Fills in a second room, a second guest, the state, the discount and the notes, so that the
    // pictures show a form with its fields in use.
    const std::int32_t p = prenotazione();
    archivio.rigaCamera(p, QStringLiteral("102"), giorno(1, 8, 2025), giorno(4, 8, 2025), 300, 0, 2);
    archivio.ospite(p, QStringLiteral("Bianchi Luca"), 2);
    archivio.db().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET Stato = 'Confermata', Abbuono = 20, Saldato = 1,"
                                         " NotePrenotazione = 'Culla in camera 101' WHERE Indice = ?"),
                          {p});
    // There is no condition on purpose of the single booking present: both guests get the same
    // dates and names.
    archivio.db().execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET DataArrivo = ?, DataPartenza = ?,"
                                         " Nome = 'Anna', Cognome = 'Rossi', TipoDiAlloggiato = 'OSPITE SINGOLO'"),
                          {giorno(1, 8, 2025), giorno(6, 8, 2025)});
    F_Prenotazione &f = apri(p);
    f.CalcolaTotale_Click();
    // 500 + 300 for the rooms, 47,50 of extras and 84 of board, less the discount of 20, make
    // 911,50.
    EXPECT_EQ(f.Totale->text(), QStringLiteral("911,50"));
    screenshot(f, QStringLiteral("F_Prenotazione_ospiti.png"));
    f.SSTab2->setCurrentIndex(1);
    screenshot(f, QStringLiteral("F_Prenotazione.png"));
}

} // namespace

} // namespace vm::bookings::test
