// The guests tab: the guest list with its colours and count, the lodging roles and the fields
// they require, the board price, the arrival numbers, and the guests saved with the booking.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// Looked for inside the text that sfondo() returns for a box; a box that is not required gives an
// empty text instead.
const QString kObbligatorio = QStringLiteral("#ffffc0");

// Adds stored guests to the forms fixture. A test writes its rows first and opens the booking
// afterwards, so that the panel under test is filled from the archive and not by typing.
class PannelloClientiTest : public OspitiFormsTest
{
protected:
    // A stored guest of booking `p`.
    std::int32_t ospite(std::int32_t p, int riga, const QString &nome, const QString &ruolo,
                        std::initializer_list<std::pair<const char *, db::Value>> altri = {})
    {
        // A guest with a name gets the row number as registry code and stands as his own head; an
        // empty name leaves the code empty too, which is how a test makes a row that cannot be
        // loaded. Arrival defaults to 01/08/2025.
        const std::int32_t indice = archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                                                  {{"IndicePrenotazioneAssociata", p},
                                                   {"RagSociale", nome},
                                                   {"CodiceAnagrafica", nome.isEmpty() ? QString() : QString::number(riga)},
                                                   {"TipoDiAlloggiato", ruolo},
                                                   {"CapoGruppoFamiglia", nome},
                                                   {"DataArrivo", giorno(1, 8, 2025)},
                                                   {"IndiceRiga", riga}});
        // Written after the row exists, so a test may also replace a default set above: guest 3 of
        // the role test passes 03/08/2025 over the common arrival date.
        altriCampi(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), indice, altri);
        return indice;
    }
};

TEST_F(PannelloClientiTest, TheGuestListShowsArrivalsAndCountsTheGuests)
{
    EXPECT_EQ(apri().Clienti->Label77->text(), QStringLiteral("N° Persone: 0 "));
    // The empty booking is closed before the guests are stored; the window opened next is the one
    // that must show them.
    forms.unloadAll();
    const std::int32_t p = prenotazione();
    ospite(p, 1, QStringLiteral("Rossi Anna"), QStringLiteral("OSPITE SINGOLO"), {{"Arrivato", 1}, {"NroArrivo", 12}});
    // A stored 0 stands for no arrival number: the grid is expected to show an empty cell for it,
    // as for the nameless third row.
    ospite(p, 2, QStringLiteral("Bianchi Luca"), QStringLiteral("OSPITE SINGOLO"), {{"NroArrivo", 0}});
    ospite(p, 3, QString(), QString());
    PannelloClienti &c = *attiva(apri(p)).Clienti;
    ui::FlexGrid &g = *c.GrigliaAnagrafiche;
    // Three rows are stored but two are counted, because the third has neither name nor code.
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 2 "));
    EXPECT_EQ(colonna(g, M::NroArrivo), (QStringList{"12", "", ""}));
    // Guest 1 is stored with Arrivato 1, so both his date cells carry the arrival colour; guest 2
    // has no such flag and must not have it.
    EXPECT_EQ(g.cellBackColor(1, M::DataArrivo), 0xBE9687);
    EXPECT_EQ(g.cellBackColor(1, M::DataPartenza), 0xBE9687);
    EXPECT_NE(g.cellBackColor(2, M::DataArrivo), 0xBE9687);
    for (const auto &[c0, titolo] : std::initializer_list<std::pair<int, const char *>>{
             {2, "Data Arrivo"}, {4, "Nro Arr."}, {23, "N° Cam."}, {33, "Tipo Alloggiato"}, {55, "X"}, {30, "Prezzo Trattamento"}})
        EXPECT_EQ(g.textMatrix(0, c0), QString::fromUtf8(titolo));
    EXPECT_EQ(g.colWidth(M::Segno), 260);
    // The key column stays in the grid at width 0: the row's key can be read from it without being
    // seen.
    EXPECT_EQ(g.colWidth(M::Indice), 0);

    // The row clicked is highlighted but for its arrival cells; the row before gives it back.
    clicca(c, 2);
    EXPECT_EQ(g.cellBackColor(2, M::RagSociale), 0xFFC0C0);
    // A guest without a number has none to restore.
    EXPECT_EQ(c.NroArrivo->text(), QString());
    // The proposal is the highest stored number plus one: 12 and 0 are stored, so 13.
    c.Command13->click();
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("13"));
    // The number is a change of the guest in the panel: another guest clicked asks about it.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    clicca(c, 1);
    EXPECT_EQ(g.cellBackColor(1, M::RagSociale), 0xFFC0C0);
    EXPECT_EQ(g.cellBackColor(1, M::DataArrivo), 0xBE9687);
    EXPECT_NE(g.cellBackColor(2, M::RagSociale), 0xFFC0C0);
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1"));
    // A row without a registry code is highlighted, not loaded.
    clicca(c, 3);
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1"));
    EXPECT_EQ(g.cellBackColor(3, M::RagSociale), 0xFFC0C0);
}

// A room line taken out for editing, or put back, while a guest of the list is shown in the panel
// starts a new guest entry: the panel empty, with the next guest code.
TEST_F(PannelloClientiTest, ARoomLineTakenOutOrPutBackStartsANewGuestWithItsCode)
{
    const std::int32_t p = prenotazione();
    ospite(p, 1, QStringLiteral("Rossi Anna"), QStringLiteral("OSPITE SINGOLO"));
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;
    // Takes the code proposed for a new guest as the reference. No guest is entered later in the
    // test, so the same code must come back both times.
    c.Command1->click();
    const QString nuovo = c.CodiceAnagrafica->text();
    // Without this check an empty code would make the later comparisons pass on two empty texts.
    ASSERT_FALSE(nuovo.isEmpty());

    clicca(c, 1);
    ASSERT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1"));
    ASSERT_EQ(c.RagSociale->currentText(), QStringLiteral("Rossi Anna"));
    // Row 0 holds the headings, so the booking's single room line is row 1. The handler is called
    // directly and works on the current row, which must therefore be set first.
    f.GrigliaCamerePrenotate->setRow(1);
    f.GrigliaCamerePrenotate_DblClick();
    EXPECT_EQ(f.NC->text(), QStringLiteral("101"));
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QString());
    EXPECT_EQ(c.RagSociale->currentText(), QString());
    EXPECT_EQ(c.CodiceAnagrafica->text(), nuovo);

    // The guest is loaded again because the first half has emptied the panel; otherwise putting
    // the line back would have nothing to clear.
    clicca(c, 1);
    ASSERT_EQ(c.RigaClienteSelezionato->text(), QStringLiteral("1"));
    f.Command7->click();
    // Two rows are the heading and the one room line.
    EXPECT_EQ(f.GrigliaCamerePrenotate->rows(), 2) << "the line is back";
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QString());
    EXPECT_EQ(c.CodiceAnagrafica->text(), nuovo);
}

TEST_F(PannelloClientiTest, TheRoleDecidesTheHeadListTheRoomsAndTheRequiredFields)
{
    const std::int32_t p = prenotazione();
    ospite(p, 1, QStringLiteral("Rossi Anna"), QStringLiteral("CAPOFAMIGLIA"));
    ospite(p, 2, QStringLiteral("Gita"), QStringLiteral("CAPOGRUPPO"));
    ospite(p, 3, QStringLiteral("Verdi Ugo"), QStringLiteral("CAPOFAMIGLIA"), {{"DataArrivo", giorno(3, 8, 2025)}});
    PannelloClienti &c = *attiva(apri(p)).Clienti;
    EXPECT_EQ(voci(c.TipoDiAlloggiato),
              (QStringList{"OSPITE SINGOLO", "CAPOFAMIGLIA", "CAPOGRUPPO", "FAMILIARE", "MEMBRO GRUPPO"}));
    EXPECT_EQ(c.TipoDiAlloggiato->currentText(), QStringLiteral("OSPITE SINGOLO"));
    EXPECT_TRUE(c.CapoGruppoFamiglia->isHidden());

    scegli(c.TipoDiAlloggiato, 3); // FAMILIARE
    EXPECT_FALSE(c.CapoGruppoFamiglia->isHidden());
    EXPECT_FALSE(c.Label45->isHidden());
    EXPECT_TRUE(c.CamereOccupate->isHidden());
    // The heads offered to a family member are the guests stored as CAPOFAMIGLIA. Gita, a
    // CAPOGRUPPO, is left out, while Verdi is offered although he arrives two days later than
    // Rossi.
    EXPECT_EQ(voci(c.CapoGruppoFamiglia), (QStringList{"Rossi Anna", "Verdi Ugo"}));
    EXPECT_TRUE(sfondo(c.DataNascita).contains(kObbligatorio));
    EXPECT_TRUE(sfondo(c.LuogoNascita).contains(kObbligatorio));
    EXPECT_EQ(sfondo(c.TipoDocumento), QString());
    scegli(c.CapoGruppoFamiglia, 1);
    // The head is chosen from the list, not typed: letters leave the name as it is, and a single
    // Backspace empties the whole box.
    vai(c.CapoGruppoFamiglia);
    scrivi(QStringLiteral("abc"));
    EXPECT_EQ(c.CapoGruppoFamiglia->currentText(), QStringLiteral("Verdi Ugo"));
    tasto(Qt::Key_Backspace);
    EXPECT_EQ(c.CapoGruppoFamiglia->currentText(), QString());

    // A member's data without a document is complete; a single guest's is not.
    c.DataArrivo->setEditText(QStringLiteral("01/08/2025"));
    c.Cognome->setEditText(QStringLiteral("Rossi"));
    c.Nome->setEditText(QStringLiteral("Luca"));
    c.DataNascita->setText(QStringLiteral("01/02/2010"));
    c.StatoDiNascita->setEditText(QStringLiteral("FRANCIA"));
    EXPECT_TRUE(c.ControllaRegole());
    // Back to a single guest: the head's box is hidden and emptied as well, so no head chosen
    // under the former role stays behind unseen.
    scegli(c.TipoDiAlloggiato, 0);
    EXPECT_TRUE(c.CapoGruppoFamiglia->isHidden());
    EXPECT_EQ(c.CapoGruppoFamiglia->currentText(), QString());
    EXPECT_FALSE(c.CamereOccupate->isHidden());
    EXPECT_TRUE(sfondo(c.TipoDocumento).contains(kObbligatorio));
    // The data that passed a moment ago now fails with nothing retyped: the new role requires the
    // document, which was never filled in.
    dialogs.expectMessage(QStringLiteral("Attenzione, uno o più campi non sono stati compilati correttamente!"));
    EXPECT_FALSE(c.ControllaRegole());

    // Born abroad: the town and province of birth are no longer required.
    c.NascitaEstero->setChecked(true);
    EXPECT_EQ(sfondo(c.LuogoNascita), QString());
    EXPECT_EQ(sfondo(c.ProvinciaDiNascita), QString());
    EXPECT_TRUE(sfondo(c.StatoDiNascita).contains(kObbligatorio));

    // The role chosen last is proposed for the next guest.
    vai(c.TipoDiAlloggiato);
    scegli(c.TipoDiAlloggiato, 2);
    // The choice is made between entering the role box and leaving it, as an operator would. The
    // panel still holds unsaved data, so asking for a new guest raises the question first.
    vai(c.NroCameraCliente);
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    c.Command1->click();
    EXPECT_EQ(c.TipoDiAlloggiato->currentText(), QStringLiteral("CAPOGRUPPO"));
}

TEST_F(PannelloClientiTest, TheBoardListAndTheBoardPricePerRoomAndPerPerson)
{
    archivio.stato.configurazione.PrezzoAggiuntivoMezzaPensione = 25;
    archivio.stato.configurazione.PrezzoAggiuntivoPensioneCompleta = 40;
    // Mezza Pensione is already among the four fixed boards and must not appear twice, whereas the
    // spelling in small letters must be kept apart from it.
    for (const char *t : {"Mezza Pensione", "Bed", "All inclusive", "mezza pensione"})
        archivio.prezzo(QStringLiteral("Persone"), QString::fromUtf8(t), QString(), QString(), 1, 55, 10, true);
    archivio.prezzo(QStringLiteral("Alta"), QStringLiteral("All inclusive"), QString(), QString(), 1, 90, 10, true);
    // From 01/08 to 04/08 is three nights, the factor in the per-person prices checked below.
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    const QStringList quattro = {"Pernottamento", "Pernottamento e Colazione", "Mezza Pensione", "Pensione Completa"};
    EXPECT_EQ(voci(c.TipoTrattamento), quattro);
    EXPECT_TRUE(c.ListinoTrattamenti->isHidden());

    // Per room: the day's supplement of the board chosen.
    scegli(c.TipoTrattamento, 2);
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("25,00"));
    c.PrezzoTrattamento->setText(QStringLiteral("22"));
    // Asking for the price again overwrites the 22 typed by hand with the configured 25,00.
    c.Command18->click();
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("25,00"));

    // Per person: the list's boards above the four, once each (a board spelt in small letters is a
    // board of its own); the price of the whole stay.
    f.PrezziAPersona->click();
    EXPECT_FALSE(c.ListinoTrattamenti->isHidden());
    EXPECT_EQ(voci(c.ListinoTrattamenti), (QStringList{"Alta", "Persone"}));
    // Changing to prices per person empties board and price, since the 25,00 was a room
    // supplement.
    EXPECT_EQ(c.TipoTrattamento->currentText(), QString());
    EXPECT_EQ(c.PrezzoTrattamento->text(), QString());
    const QStringList tratt = voci(c.TipoTrattamento);
    EXPECT_EQ(tratt.mid(tratt.size() - 4), quattro);
    // What stands before the last four entries comes from the price lists. All inclusive is in
    // both lists and is shown once.
    EXPECT_EQ(tratt.mid(0, tratt.size() - 4), (QStringList{"All inclusive", "Bed", "mezza pensione"}));
    scegli(c.ListinoTrattamenti, 1);
    scegli(c.TipoTrattamento, 0);
    // List Persone, board All inclusive: 55 for each of three nights makes 165.
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("165"));
    scegli(c.ListinoTrattamenti, 0); // another list: the price stays until asked again
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("165"));
    c.Command18->click();
    // The same board in list Alta: 90 for three nights makes 270.
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("270"));
    forms.unloadAll();
    settle();
    EXPECT_EQ(apri().Clienti->ListinoTrattamenti->currentText(), QStringLiteral("Alta")); // remembered
}

TEST_F(PannelloClientiTest, ArrivalNumbersAreProposedCheckedAndKeepTheGuestArrived)
{
    // A second booking of the same year, there to show that numbers are counted over the year and
    // not within one booking: 2 and 4 here, 9 there, so 10 is proposed.
    const std::int32_t altra = archivio.prenotazione(1, giorno(1, 3, 2025));
    ospite(altra, 1, QStringLiteral("Neri Ada"), QStringLiteral("OSPITE SINGOLO"), {{"NroArrivo", 9}});
    const std::int32_t p = prenotazione();
    ospite(p, 1, QStringLiteral("Rossi Anna"), QStringLiteral("OSPITE SINGOLO"), {{"NroArrivo", 2}, {"Arrivato", 1}});
    ospite(p, 2, QStringLiteral("Bianchi Luca"), QStringLiteral("OSPITE SINGOLO"), {{"NroArrivo", 4}, {"Arrivato", 1}});
    PannelloClienti &c = *attiva(apri(p)).Clienti;
    c.Command13->click();
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("10"));

    clicca(c, 2);
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("4"));
    // Guest 2 already has number 4. No gives him the next free number, Yes puts the 4 back, even
    // after the 10 has been shown in the box.
    dialogs.expectMessage(QStringLiteral("reimpostare il numero precedentemente associato?")).answer(Answer::No);
    c.Command13->click();
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("10"));
    dialogs.expectMessage(QStringLiteral("reimpostare il numero precedentemente associato?")).answer(Answer::Yes);
    c.Command13->click();
    EXPECT_EQ(c.NroArrivo->text(), QStringLiteral("4"));

    // Typing: a number of the year already stored turns the box red, a free one grey.
    vai(c.NroArrivo);
    c.NroArrivo->clear();
    scrivi(QStringLiteral("9"));
    EXPECT_TRUE(sfondo(c.NroArrivo).contains(QStringLiteral("#ff8080")));
    // The second key makes the text 99, which no guest has, so the colour changes while typing.
    // Leaving the box removes it.
    scrivi(QStringLiteral("9"));
    EXPECT_TRUE(sfondo(c.NroArrivo).contains(QStringLiteral("#e0e0e0")));
    vai(c.Cap);
    EXPECT_EQ(sfondo(c.NroArrivo), QString());

    // A guest with a number stays arrived until the number is cleared.
    ASSERT_TRUE(c.Arrivato->isChecked());
    dialogs.expectMessage(QStringLiteral("Attenzione operazione non possibile in quanto al cliente è già stato associato un N° di Arrivo!"));
    c.Arrivato->click();
    EXPECT_TRUE(c.Arrivato->isChecked());
    // With the number cleared the same click goes through, and no message is announced for it.
    c.CancellaNroArrivo->click();
    c.Arrivato->click();
    EXPECT_FALSE(c.Arrivato->isChecked());
}

TEST_F(PannelloClientiTest, TheGuestsAreSavedWithTheBookingOrNothingIsSaved)
{
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    c.Cognome->setEditText(QStringLiteral("Rossi"));
    c.Nome->setEditText(QStringLiteral("Anna"));
    c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
    c.Command4->click();
    ASSERT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), QStringList{"Rossi Anna"});

    // Makes the guest rows fail while the other tables can still be written. In SQLite ABORT
    // undoes just the failing statement, so the zero counts below depend on the save leaving no
    // booking or movement behind.
    archivio.db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON TabellaAnagraficheAssociatePrenotazioni"
                                         " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
    dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione non è stata salvata."));
    f.Registra_Click();
    EXPECT_FALSE(f.RegistrazioneCompletata);
    // A failed save must give the window no booking key, or the next attempt would be taken for a
    // change to a stored booking.
    EXPECT_EQ(f.Indice->currentText(), QString());
    EXPECT_EQ(notice(), QString()); // no success notice
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaPrenotazioni")), 0);
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimenti")), 0);

    // The second attempt uses the same window with nothing retyped, so the guest entered must have
    // survived the failure.
    archivio.db().execute(QStringLiteral("DROP TRIGGER guasto"));
    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    // The role is stored both as text and as its code, 16 for OSPITE SINGOLO. Room 101 was never
    // typed for the guest; it comes from the booking's only room.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale, TipoDiAlloggiato, CodiceTipoDiAlloggiato, NroCameraCliente"
                                            " FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("1|Rossi Anna|OSPITE SINGOLO|16|101")});
    // The list shows the stored rows, with their keys; the panel is ready for the next guest.
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::Indice),
              QStringList{QString::number(archivio.conta(QStringLiteral("SELECT Indice FROM TabellaAnagraficheAssociatePrenotazioni")))});
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("101"));
    EXPECT_EQ(c.Cognome->currentText(), QString());
}

} // namespace

} // namespace vm::bookings::test
