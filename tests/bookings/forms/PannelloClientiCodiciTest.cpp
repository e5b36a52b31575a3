// The guest panel driven from the keyboard: the Enter order, the town, state and document lookups
// against the police code tables, the Italy/abroad switches and the ISTAT residence, the checks
// while typing; new and removed guests.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "guests/forms/RicercaComune.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// Drives the guest panel of an opened booking form with keystrokes, clicks and focus changes, then
// compares focus, box texts, lists, grid rows and stored records with the expected ones. The form
// goes through attiva() first, because scrivi, tasto and invio send keys to whatever widget has
// the focus, which needs an active window. Several checks run as a box is entered or left, so
// vai() is often the step under test and not mere navigation. A message is queued on dialogs
// before the step that raises it. Each test starts from its own copy of the archive and with beep
// at zero.
class PannelloClientiCodiciTest : public OspitiFormsTest
{
};

// Walks the focus chain by recording nomeFocus() after every Enter and comparing the whole list,
// so a failure shows where the chain broke. A combo is recorded under its own name, because
// nomeFocus() maps its inner line edit to it.
TEST_F(PannelloClientiCodiciTest, EnterCarriesTheOperatorThroughThePanelInItsOrder)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}});
    PannelloClienti &c = *attiva(apri()).Clienti;
    const QStringList anagrafici = {"CodiceAnagrafica", "RagSociale",     "Cognome",        "Nome",          "Indirizzo",
                                    "Cap",              "Citta",          "Provincia",      "Nazione",       "ResidenzaIstat",
                                    "Piva",             "CodiceFiscale",  "Cellulare",      "Telefono",      "Fax",
                                    "Email",            "Web",            "DataNascita",    "LuogoNascita",  "ProvinciaDiNascita",
                                    "StatoDiNascita",   "Cittadinanza",   "TipoDocumento",  "NroDocumento",  "DataDocumento",
                                    "LuogoDocumento"};
    vai(c.CodiceAnagrafica);
    // The starting box is recorded before any key, so 26 names need 25 Enters; the 26th, sent
    // further down, is the one that tries to insert the guest.
    QStringList visti = {nomeFocus()};
    for (int i = 1; i < anagrafici.size(); ++i) {
        invio();
        visti << nomeFocus();
    }
    EXPECT_EQ(visti, anagrafici);
    // The last box enters the guest: with no name it is refused.
    dialogs.expectMessage(QStringLiteral("Attenzione selezionare un cliente!"));
    // The refusal also moves the focus to RagSociale, the box to fill in.
    invio();
    EXPECT_EQ(nomeFocus(), QStringLiteral("RagSociale"));

    // The stay, for a single guest and for a member, whose head is asked and rooms are not.
    for (const char *ruolo : {"OSPITE SINGOLO", "FAMILIARE"}) {
        SCOPED_TRACE(ruolo);
        // Set before the box is entered, because the role decides the path: FAMILIARE adds
        // CapoGruppoFamiglia and drops CamereOccupate.
        c.TipoDiAlloggiato->setEditText(QString::fromLatin1(ruolo));
        vai(c.TipoDiAlloggiato);
        visti = QStringList{nomeFocus()};
        // Both paths take exactly eight Enters to come back to CodiceAnagrafica. The limit keeps a
        // chain that never returns there from looping forever; the comparison below then fails
        // with the boxes visited.
        for (int i = 0; i < 8 && nomeFocus() != QLatin1String("CodiceAnagrafica"); ++i) {
            invio();
            visti << nomeFocus();
        }
        const bool membro = QLatin1String(ruolo) == QLatin1String("FAMILIARE");
        QStringList attesi = {"TipoDiAlloggiato", membro ? "CapoGruppoFamiglia" : "NroCameraCliente"};
        if (membro)
            attesi << QStringLiteral("NroCameraCliente");
        attesi << QStringLiteral("DataArrivo") << QStringLiteral("DataPartenza");
        if (!membro)
            attesi << QStringLiteral("CamereOccupate");
        attesi << QStringLiteral("TipoTurismo") << QStringLiteral("MezzoDiTrasporto") << QStringLiteral("TipoTrattamento")
               << QStringLiteral("CodiceAnagrafica");
        EXPECT_EQ(visti, attesi);
    }
}

// Covers the rules of single boxes: caret position, lists that refuse typing, the decimal comma
// and the length limits.
TEST_F(PannelloClientiCodiciTest, ABoxTakesTheCaretAfterItsTextAndPickListsTakeNoTyping)
{
    PannelloClienti &c = *attiva(apri()).Clienti;
    c.Indirizzo->setText(QStringLiteral("Via Roma 1"));
    // A selection left from before must not survive re-entry. Cognome takes the focus in between
    // so that entering Indirizzo is a real focus change; a plain QLineEdit would select its whole
    // text on the Tab reason that vai() passes.
    c.Indirizzo->setSelection(0, 3);
    vai(c.Cognome);
    vai(c.Indirizzo);
    EXPECT_FALSE(c.Indirizzo->hasSelectedText());
    // "Via Roma 1" has 10 characters, so position 10 is just after the last one.
    EXPECT_EQ(c.Indirizzo->cursorPosition(), 10);

    vai(c.TipoTurismo);
    scrivi(QStringLiteral("Mare"));
    EXPECT_EQ(c.TipoTurismo->currentText(), QString());
    invio();
    EXPECT_EQ(nomeFocus(), QStringLiteral("MezzoDiTrasporto"));
    EXPECT_EQ(voci(c.MezzoDiTrasporto).size(), 11);
    EXPECT_EQ(voci(c.TipoTurismo).first(), QStringLiteral("Affari"));

    vai(c.PrezzoTrattamento);
    scrivi(QStringLiteral("12.5"));
    // The typed point is turned into the Italian decimal comma.
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("12,5"));
    for (const auto &[box, massimo] : std::initializer_list<std::pair<QLineEdit *, int>>{
             {c.Indirizzo, 50}, {c.Piva, 20}, {c.CodiceFiscale, 30}, {c.Cellulare, 50}, {c.Email, 200}, {c.Web, 200}, {c.Cap, 5}})
        EXPECT_EQ(box->maxLength(), massimo) << box->objectName().toStdString();
}

// The lookup has two shapes: one matching town appears in CittaV and ProvinciaV, several appear in
// the CittaVL list. They also end differently, with the focus on Citta after the first and on
// Nazione after the second.
TEST_F(PannelloClientiCodiciTest, APostalCodeProposesItsTownAndEnterCopiesIt)
{
    PannelloClienti &c = *attiva(apri()).Clienti;
    guests::RicercaComune &r = *c.ricercaComune;
    vai(c.Cap);
    scrivi(QStringLiteral("00100"));
    EXPECT_TRUE(r.CittaV->isVisible());
    EXPECT_EQ(r.CittaV->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(r.ProvinciaV->text(), QStringLiteral("RM"));
    // Enter is pressed while the focus is still in Cap: it accepts the proposal, copies both
    // values and hides it.
    invio();
    EXPECT_EQ(c.Citta->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(c.Provincia->text(), QStringLiteral("RM"));
    EXPECT_EQ(nomeFocus(), QStringLiteral("Citta"));
    EXPECT_FALSE(r.CittaV->isVisible());

    // Three towns share a postal code: a list; the arrow enters it, Enter picks, the state follows.
    c.Citta->clear();
    // ROMA and RM from the first half would suppress the next proposal, as the end of this test
    // shows. Cap is emptied too, since its five characters are already used up and new digits
    // would not fit.
    c.Provincia->clear();
    c.Cap->clear();
    vai(c.Cap);
    scrivi(QStringLiteral("81016"));
    ASSERT_TRUE(r.CittaVL->isVisible());
    EXPECT_EQ(r.CittaVL->count(), 3);
    EXPECT_FALSE(r.CittaV->isVisible());
    // The first Down only moves the focus from Cap into the list; the second moves within it, and
    // Enter then picks the current town.
    tasto(Qt::Key_Down);
    EXPECT_EQ(nomeFocus(), QStringLiteral("CittaVL"));
    tasto(Qt::Key_Down);
    invio();
    EXPECT_EQ(c.Citta->text(), QStringLiteral("PIEDIMONTE MATESE"));
    EXPECT_EQ(c.Provincia->text(), QStringLiteral("CE"));
    EXPECT_EQ(c.Cap->text(), QStringLiteral("81016"));
    EXPECT_EQ(nomeFocus(), QStringLiteral("Nazione"));

    // While another address field holds text, typing proposes nothing.
    vai(c.Cap);
    // 81016 becomes 8101 while Citta and Provincia still hold the picked town, so the edit must
    // not open either form of proposal.
    tasto(Qt::Key_Backspace);
    EXPECT_FALSE(r.CittaV->isVisible());
    EXPECT_FALSE(r.CittaVL->isVisible());
}

// Typing refills a combo's list with matching entries while leaving the typed text alone. The
// Italy/abroad switches decide which table the list comes from, or whether there is one at all.
TEST_F(PannelloClientiCodiciTest, StatesTownsAndDocumentsAreOfferedFromTheTypedTextOn)
{
    PannelloClienti &c = *attiva(apri()).Clienti;
    vai(c.Nazione);
    // The box starts out holding ITALIA, which would otherwise stand in front of the typed
    // letters.
    c.Nazione->clearEditText();
    scrivi(QStringLiteral("zimb"));
    // A short result is padded with blank entries to eight: one match and seven blanks here. The
    // search ignores case, as "zimb" finds ZIMBABWE.
    EXPECT_EQ(voci(c.Nazione), (QStringList{"ZIMBABWE", "", "", "", "", "", "", ""}));
    EXPECT_EQ(c.Nazione->currentText(), QStringLiteral("zimb")); // the typed text stays
    scrivi(QStringLiteral("x"));
    // With no match the list is really empty, not eight blanks.
    EXPECT_TRUE(voci(c.Nazione).isEmpty());

    // The town of birth brings its province; a guest born abroad is offered no town.
    vai(c.LuogoNascita);
    scrivi(QStringLiteral("ROMA"));
    ASSERT_FALSE(voci(c.LuogoNascita).isEmpty());
    EXPECT_EQ(voci(c.LuogoNascita).first(), QStringLiteral("ROMA"));
    EXPECT_LE(voci(c.LuogoNascita).size(), 100);
    // scegli() also emits activated, which setCurrentIndex() alone does not do; the province is
    // filled in as for an operator's pick.
    scegli(c.LuogoNascita, 0);
    EXPECT_EQ(c.ProvinciaDiNascita->text(), QStringLiteral("RM"));
    c.NascitaEstero->click();
    // Switching to abroad drops the offered towns but keeps the text already in the box.
    EXPECT_TRUE(voci(c.LuogoNascita).isEmpty());
    EXPECT_EQ(c.LuogoNascita->currentText(), QStringLiteral("ROMA"));
    vai(c.LuogoNascita);
    scrivi(QStringLiteral("A"));
    EXPECT_TRUE(voci(c.LuogoNascita).isEmpty());

    // The place of issue: towns for a document issued in Italy, states for one issued abroad.
    vai(c.LuogoDocumento);
    scrivi(QStringLiteral("MILANO"));
    EXPECT_EQ(voci(c.LuogoDocumento).first(), QStringLiteral("MILANO"));
    c.DocumentoEstero->click();
    // MILANO stays in the box after the switch, so it is removed before a state is typed.
    c.LuogoDocumento->clearEditText();
    vai(c.LuogoDocumento);
    scrivi(QStringLiteral("FRANC"));
    EXPECT_EQ(voci(c.LuogoDocumento).first(), QStringLiteral("FRANCIA"));

    // The document types, from the code table, at least eight entries.
    const QStringList documenti = voci(c.TipoDocumento);
    // The count includes padding: the last entry is blank, so fewer than eight real types come
    // from the table.
    EXPECT_EQ(documenti.size(), 8);
    EXPECT_TRUE(documenti.contains(QStringLiteral("PASSAPORTO ORDINARIO")));
    EXPECT_EQ(documenti.last(), QString());
}

// Separates three ways of changing a switch: a mouse click writes the default states, while the
// keyboard and setChecked() leave them alone. The second half follows ResidenzaIstat as its list
// changes from provinces to countries.
TEST_F(PannelloClientiCodiciTest, TheSwitchesWriteTheirDefaultsWhenClickedAndTheIstatResidenceFollows)
{
    PannelloClienti &c = *attiva(apri()).Clienti;
    EXPECT_TRUE(c.ResidenzaItaliana->isChecked());
    EXPECT_EQ(c.Nazione->currentText(), QStringLiteral("ITALIA"));
    EXPECT_EQ(voci(c.ResidenzaIstat).first(), QStringLiteral("Agrigento"));

    // A click with the mouse, let go over the switch.
    const auto clicca = [](QRadioButton *r) {
        // Qt accepts a click on a radio button only over its indicator and label. The point 8
        // pixels from the left edge hits the indicator, whereas the widget's centre, the default,
        // may lie beyond the label.
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(8, r->height() / 2));
        settle();
    };
    c.Cittadinanza->setEditText(QStringLiteral("Italia"));
    clicca(c.NascitaEstero);
    EXPECT_TRUE(c.NascitaEstero->isChecked());
    EXPECT_EQ(c.StatoDiNascita->currentText(), QString());
    EXPECT_EQ(c.Cittadinanza->currentText(), QStringLiteral("Italia")); // not exactly "ITALIA"
    clicca(c.NascitaItalia);
    // Going back to Italy writes both boxes, so the hand-typed "Italia" is replaced by "ITALIA".
    EXPECT_EQ(c.StatoDiNascita->currentText(), QStringLiteral("ITALIA"));
    EXPECT_EQ(c.Cittadinanza->currentText(), QStringLiteral("ITALIA"));
    c.NascitaEstero->setChecked(true); // by code: no defaults
    EXPECT_EQ(c.StatoDiNascita->currentText(), QStringLiteral("ITALIA"));
    // Set with the keyboard: the switch changes, the states stay.
    c.NascitaItalia->setChecked(true);
    // FRANCIA serves as a marker: any default written by the key presses below would replace it.
    // Space makes a Qt button emit clicked just as the mouse does, so that signal alone cannot
    // tell the two apart.
    c.StatoDiNascita->setEditText(QStringLiteral("FRANCIA"));
    vai(c.NascitaEstero);
    QTest::keyClick(c.NascitaEstero, Qt::Key_Space);
    settle();
    EXPECT_TRUE(c.NascitaEstero->isChecked());
    vai(c.NascitaItalia);
    QTest::keyClick(c.NascitaItalia, Qt::Key_Space);
    settle();
    EXPECT_TRUE(c.NascitaItalia->isChecked());
    EXPECT_EQ(c.StatoDiNascita->currentText(), QStringLiteral("FRANCIA"));
    EXPECT_EQ(c.Cittadinanza->currentText(), QStringLiteral("ITALIA"));
    // The switch is already on, so its state does not change and no toggled signal comes, yet
    // FRANCIA gives way to ITALIA: the defaults follow the mouse click, not the change of state.
    clicca(c.NascitaItalia);
    EXPECT_EQ(c.StatoDiNascita->currentText(), QStringLiteral("ITALIA")) << "a click on the switch already set";

    // Italian residence: the province's name is proposed on entering the empty box.
    c.Provincia->setText(QStringLiteral("mi"));
    vai(c.ResidenzaIstat);
    // The lower-case "mi" is enough to find the province.
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QStringLiteral("Milano"));

    // Foreign residence: the list of countries; the state's entry is proposed. The click took the
    // focus while the box still listed the provinces.
    clicca(c.ResidenzaEstera);
    EXPECT_EQ(c.Nazione->currentText(), QString());
    EXPECT_EQ(voci(c.ResidenzaIstat).first(), QStringLiteral("Austria"));
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QStringLiteral("Milano")); // kept until the box is left
    // The box is entered only to be left again: the check runs on leaving, and Milano is now
    // compared with the countries. Being filled, the box gets no proposal on entry.
    vai(c.ResidenzaIstat);
    vai(c.Nazione);
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QString()); // no entry of the countries: emptied with a beep
    EXPECT_EQ(beep, 1);
    c.Nazione->setEditText(QStringLiteral("FRANCIA"));
    c.ProponiIstat->click();
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QStringLiteral("Francia"));
    c.Nazione->setEditText(QStringLiteral("ATLANTIDE"));
    // A state without an entry empties the box and beeps, so the earlier Francia does not remain
    // beside a different state.
    c.ProponiIstat->click();
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QString());
    EXPECT_EQ(beep, 2);
    vai(c.ResidenzaIstat);
    scrivi(QStringLiteral("francia"));
    vai(c.Piva);
    // On leaving, the entry is matched without regard to case and kept as typed; the beep count
    // stays at 2.
    EXPECT_EQ(c.ResidenzaIstat->currentText(), QStringLiteral("francia"));
    EXPECT_EQ(beep, 2);
}

// The two checks run at different moments: the tax code is judged at each keystroke and marked by
// its background, the VAT number only when its box is left, with a message.
TEST_F(PannelloClientiCodiciTest, TheTaxCodeAndTheVatNumberAreCheckedWhileTyping)
{
    PannelloClienti &c = *attiva(apri()).Clienti;
    vai(c.CodiceFiscale);
    scrivi(QStringLiteral("RSSMRA80A01H501A")); // the check character is U
    EXPECT_TRUE(sfondo(c.CodiceFiscale).contains(QStringLiteral("#ffc0c0")));
    tasto(Qt::Key_Backspace);
    // At 15 characters the code is incomplete rather than wrong, so the mark goes away until a
    // sixteenth is typed.
    EXPECT_EQ(sfondo(c.CodiceFiscale), QString());
    scrivi(QStringLiteral("U"));
    EXPECT_EQ(sfondo(c.CodiceFiscale), QString());

    vai(c.Piva);
    // Ten digits, one short of a VAT number's eleven.
    scrivi(QStringLiteral("1234567890"));
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva"));
    vai(c.Cellulare);
    c.Piva->setText(QStringLiteral(" 01234567897 "));
    // Text set by code is not checked by itself; entering and leaving the box runs the check.
    vai(c.Piva);
    vai(c.Cellulare); // a valid number with blanks passes
}

// Removal works on the panel's list first and reaches the archive only with the save, so the test
// counts the stored rows before and after it.
TEST_F(PannelloClientiCodiciTest, ARemovedGuestLeavesTheListAndTheSavedBooking)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 500);
    // The prices 10, 20 and 30 differ so that the total shows which guest went: without the second
    // it is 10 + 30 = 40.
    for (int i = 1; i <= 3; ++i)
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                      {{"IndicePrenotazioneAssociata", p},
                       {"RagSociale", QStringLiteral("Ospite %1").arg(i)},
                       {"CodiceAnagrafica", QString::number(i)},
                       {"TipoDiAlloggiato", QStringLiteral("OSPITE SINGOLO")},
                       {"TotalePrezzoTrattamento", 10.0 * i},
                       {"IndiceRiga", i}});
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 3 "));
    EXPECT_FALSE(c.Command10->isEnabled());

    dialogs.expectMessage(QStringLiteral("Selezionare il cliente da cancellare!"));
    // The slot is called directly because the button is disabled while no guest is selected, and
    // click() on a disabled button does nothing.
    c.Command10_Click();

    clicca(c, 2);
    EXPECT_EQ(c.RagSociale->currentText(), QStringLiteral("Ospite 2"));
    EXPECT_TRUE(c.Command10->isEnabled());
    dialogs.expectMessage(QStringLiteral("Attenzione eliminare il cliente selezionato dalla prenotazione?")).answer(Answer::No);
    c.Command10->click();
    // Three guests plus the heading row.
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 4);
    dialogs.expectMessage(QStringLiteral("Attenzione eliminare il cliente selezionato dalla prenotazione?")).answer(Answer::Yes);
    c.Command10->click();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), (QStringList{"Ospite 1", "Ospite 3"}));
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 2 "));
    EXPECT_EQ(c.TotalePrezzoTrattamento->text(), QStringLiteral("40,00"));
    EXPECT_EQ(c.RagSociale->currentText(), QString());
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Until the booking is saved the archive keeps the guest.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni")), 3);

    dialogs.expectMessage(QStringLiteral("Attenzione si stà aggiornando una prenotazione già esistente. Continuare?")).answer(Answer::Yes);
    f.Registra_Click();
    // Rows are renumbered without a gap: Ospite 3, stored as row 3 before, is now row 2.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga")),
              (QStringList{"1|Ospite 1", "2|Ospite 3"}));
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), (QStringList{"Ospite 1", "Ospite 3"}));
}

// Members point to their head by name in CapoGruppoFamiglia, so removing Rossi Anna would leave
// Rossi Luca without a head.
TEST_F(PannelloClientiCodiciTest, AHeadWithMembersIsNotRemovedAndEscapeStartsANewGuest)
{
    const std::int32_t p = archivio.prenotazione(3, giorno(1, 7, 2025));
    archivio.rigaCamera(p, QStringLiteral("101"), giorno(1, 8, 2025), giorno(6, 8, 2025), 500);
    const std::pair<const char *, const char *> ospiti[] = {{"Rossi Anna", "CAPOFAMIGLIA"}, {"Rossi Luca", "FAMILIARE"}};
    // Raised by ++i in CodiceAnagrafica and read again in IndiceRiga. This works because a braced
    // list is evaluated left to right: the guests get 1/1 and 2/2. With the two fields swapped,
    // the row numbers would start at 0.
    int i = 0;
    for (const auto &[nome, ruolo] : ospiti)
        archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", p},
                                                                                    {"RagSociale", QString::fromUtf8(nome)},
                                                                                    {"CodiceAnagrafica", QString::number(++i)},
                                                                                    {"TipoDiAlloggiato", QString::fromUtf8(ruolo)},
                                                                                    {"CapoGruppoFamiglia", QStringLiteral("Rossi Anna")},
                                                                                    {"IndiceRiga", i}});
    PannelloClienti &c = *attiva(apri(p)).Clienti;
    clicca(c, 1);
    dialogs.expectMessage(QStringLiteral("Attenzione eliminare il cliente selezionato dalla prenotazione?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Impossibile cancellare il CAPOFAMIGLIA in quanto ha dei FAMILIARI associati!"));
    // The question comes first and the refusal only after Yes, so both are queued in that order
    // before the click.
    c.Command10->click();
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 3);
    EXPECT_EQ(c.RagSociale->currentText(), QStringLiteral("Rossi Anna"));

    // Escape on the list empties the panel for a new guest, with the next code and the one room.
    vai(c.GrigliaAnagrafiche);
    tasto(Qt::Key_Escape);
    EXPECT_EQ(c.RagSociale->currentText(), QString());
    EXPECT_EQ(c.RigaClienteSelezionato->text(), QString());
    // The codes 1 and 2 carried by this booking's guests do not count towards the next code, which
    // is still 1.
    EXPECT_EQ(c.CodiceAnagrafica->text(), QStringLiteral("1"));
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("101"));
    EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("01/08/2025"));
    EXPECT_EQ(nomeFocus(), QStringLiteral("TipoDiAlloggiato"));
}

// Room 101 is booked for two separate stays, so a room number alone does not identify a stay: the
// chosen list entry decides the dates.
TEST_F(PannelloClientiCodiciTest, TheRoomOfAGuestIsOneOfTheBookedRooms)
{
    consegna({{"101", "01/08/2025", "05/08/2025"}, {"102", "03/08/2025", "06/08/2025"}, {"101", "10/08/2025", "12/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    c.Command1->click();
    EXPECT_EQ(c.NroCameraCliente->currentText(), QString()); // several rooms: none proposed
    EXPECT_EQ(nomeFocus(), QStringLiteral("NroCameraCliente"));
    EXPECT_EQ(voci(c.NroCameraCliente), (QStringList{"101", "102", "101"}));
    // The third entry is the second stay in 101; looking the room up by number would give 01/08 to
    // 05/08 instead.
    scegli(c.NroCameraCliente, 2);
    EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("10/08/2025"));
    EXPECT_EQ(c.DataPartenza->currentText(), QStringLiteral("12/08/2025"));
    scrivi(QStringLiteral("9"));
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("101"));
    // The digit opened the list to pick from; closed, the room stays.
    ASSERT_TRUE(c.NroCameraCliente->view()->isVisible());
    QTest::keyClick(c.NroCameraCliente->view(), Qt::Key_Escape);
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("101"));
    // The closed list may have left the window inactive, and keys need a focus widget, so the form
    // is made active again first.
    attiva(f);
    vai(c.NroCameraCliente);
    tasto(Qt::Key_Backspace);
    EXPECT_EQ(c.NroCameraCliente->currentText(), QString());
    // The dates came with the room, so clearing the room clears them too.
    EXPECT_EQ(c.DataArrivo->currentText(), QString());
    EXPECT_EQ(c.DataPartenza->currentText(), QString());

    // A typed date is written out when the box is left; rooms occupied are written plainly, and a
    // text that is no whole number stays as typed for the insertion to refuse, never cut to one.
    vai(c.DataArrivo);
    scrivi(QStringLiteral("020825"));
    vai(c.CamereOccupate);
    EXPECT_EQ(c.DataArrivo->currentText(), QStringLiteral("02/08/2025"));
    c.CamereOccupate->setText(QStringLiteral("2 camere"));
    vai(c.TipoTurismo);
    EXPECT_EQ(c.CamereOccupate->text(), QStringLiteral("2 camere"));
    c.CamereOccupate->setText(QStringLiteral("1.000"));
    vai(c.CamereOccupate);
    vai(c.TipoTurismo);
    // The point is read as a thousands separator, so 1.000 is one thousand and is written back
    // without it.
    EXPECT_EQ(c.CamereOccupate->text(), QStringLiteral("1000"));
    c.CamereOccupate->setText(QStringLiteral("0"));
    vai(c.CamereOccupate);
    vai(c.TipoTurismo);
    // Zero rooms counts as nothing entered and leaves the box empty.
    EXPECT_EQ(c.CamereOccupate->text(), QString());
}

} // namespace

} // namespace vm::bookings::test
