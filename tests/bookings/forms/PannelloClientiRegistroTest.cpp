// The guest panel and the guests' registry, a guest entered into the list or changed in it, and the
// police guest cards of the guests marked in the list.
#include "bookings/forms/OspitiFormsTestSupport.h"

#include "bookings/forms/PannelloDocumento.h"

#include "documents/AliquoteIva.h"
#include "reports/Printers.h"
#include "reports/ReportPreview.h"
#include "ui/FlexGrid.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

namespace vm::bookings::test {

namespace {

using vm::ui::Answer;

// Works the guest panel of a booking form through its widgets and checks the outcome in the
// panel's fields, in the guest grid and in the tables of a test archive. Registry persons and
// booking guests are written straight into the tables by persona and ospite, while nuovo fills the
// panel as typed input would. Command4 then enters the guest or rewrites the one loaded from the
// grid, and Registra_Click saves the booking with its list. A dialog is announced with
// expectMessage before the action that raises it, so the order of those two lines matters.
class PannelloClientiRegistroTest : public OspitiFormsTest
{
protected:
    // Puts a person into the registry without passing through the panel, so no panel check runs on
    // the row. RagSociale is built from the two names, Rossi and Anna giving "Rossi Anna", and
    // must keep that form to match what the panel composes. The index returned is the one the
    // panel later shows in IndiceCliente.
    std::int32_t persona(const QString &codice, const QString &cognome, const QString &nome,
                         std::initializer_list<std::pair<const char *, db::Value>> altri = {})
    {
        const std::int32_t indice = archivio.riga(QStringLiteral("TabellaAnagrafiche"), {{"CodiceAnagrafica", codice},
                                                                                       {"RagSociale", cognome + u' ' + nome},
                                                                                       {"Cognome", cognome},
                                                                                       {"Nome", nome}});
        // The extra columns go onto the row just made, so a test names just the ones it depends
        // on.
        altriCampi(QStringLiteral("TabellaAnagrafiche"), indice, altri);
        return indice;
    }

    // Stores a guest on booking p without a registry row. riga serves twice, as the code and as
    // IndiceRiga, the position in the list. The defaults are part of what the tests expect:
    // birthplace, birth date and citizenship come back in the police card as "Roma 01/02/2010
    // ITALIA". The head is named by text in capo, not by key, so it has to equal the head's
    // RagSociale letter for letter.
    std::int32_t ospite(std::int32_t p, int riga, const QString &cognome, const QString &nome, const QString &ruolo,
                        const QString &capo, std::initializer_list<std::pair<const char *, db::Value>> altri = {})
    {
        const std::int32_t indice = archivio.riga(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                                                  {{"IndicePrenotazioneAssociata", p},
                                                   {"RagSociale", cognome + u' ' + nome},
                                                   {"Cognome", cognome},
                                                   {"Nome", nome},
                                                   {"CodiceAnagrafica", QString::number(riga)},
                                                   {"TipoDiAlloggiato", ruolo},
                                                   {"CapoGruppoFamiglia", capo},
                                                   {"MaschioFemmina", QStringLiteral("Femmina")},
                                                   {"TipoTrattamento", QStringLiteral("Mezza Pensione")},
                                                   {"LuogoNascita", QStringLiteral("Roma")},
                                                   {"DataNascita", giorno(1, 2, 2010)},
                                                   {"Cittadinanza", QStringLiteral("ITALIA")},
                                                   {"DataArrivo", giorno(1, 8, 2025)},
                                                   {"DataPartenza", giorno(4, 8, 2025)},
                                                   {"NroCameraCliente", QStringLiteral("101")},
                                                   {"IndiceRiga", riga}});
        altriCampi(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), indice, altri);
        return indice;
    }

    // The panel filled for a new guest as the operator types it; a single guest unless another
    // role is remembered.
    static void nuovo(PannelloClienti &c, const QString &cognome, const QString &nome)
    {
        if (c.TipoDiAlloggiato->currentText().isEmpty())
            c.TipoDiAlloggiato->setEditText(QStringLiteral("OSPITE SINGOLO"));
        // RagSociale is left alone here: the panel composes it from these two fields, as the
        // "Rossi Anna" found in the grid shows.
        c.Cognome->setEditText(cognome);
        c.Nome->setEditText(nome);
        c.Femmina->setChecked(true);
        // The board has to be the one a test sets prices for: with the half board supplement at
        // 20, the panel shows 20,00 after this.
        c.TipoTrattamento->setEditText(QStringLiteral("Mezza Pensione"));
    }

    // Row 0 of the grid is the heading, so guests start at row 1 and an empty list still counts
    // one row.
    QString cella(const PannelloClienti &c, int riga, int colonna) const { return c.GrigliaAnagrafiche->textMatrix(riga, colonna); }

    // Turns a printed PDF into text that can be searched. It needs the pdftotext program on the
    // machine; if that cannot start, the wait returns false and the test fails. The checks are
    // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
    static QString pdfText(const QString &pdf)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        // The layout option pads columns with blanks, so runs of blanks and tabs shrink to one and
        // a phrase can be sought as written. Line breaks stay, so a phrase split over two lines
        // would not be found.
        return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }
};

TEST_F(PannelloClientiRegistroTest, RossiAnnaIsEnteredWithTheBoardOfHerStay)
{
    archivio.stato.configurazione.PrezzoAggiuntivoMezzaPensione = 20;
    // From 1 to 4 August is three nights, the factor behind the totals checked below.
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    // With no guest entered yet there is no last address to repeat; the button appears after the
    // first entry.
    EXPECT_TRUE(c.InserisciUltimiDatiInseriti->isHidden());
    nuovo(c, QStringLiteral("Rossi"), QStringLiteral("Anna"));
    c.Indirizzo->setText(QStringLiteral("Via Po 3"));
    c.Citta->setText(QStringLiteral("TORINO"));
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("20,00"));
    c.Command4->click();
    // Heading plus one guest. It is an ASSERT because the cells read next need that row.
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), 2);
    EXPECT_EQ(cella(c, 1, 6), QStringLiteral("Rossi Anna"));
    EXPECT_EQ(cella(c, 1, 30), QStringLiteral("20"));
    // 20 a night for three nights: column 30 holds the price, column 31 the total of 60.
    EXPECT_EQ(cella(c, 1, 31), QStringLiteral("60"));
    EXPECT_EQ(cella(c, 1, 23), QStringLiteral("101"));
    EXPECT_EQ(cella(c, 1, 0), QString()); // not saved yet
    EXPECT_EQ(cella(c, 1, 46), QStringLiteral("16"));
    EXPECT_EQ(c.TotalePrezzoTrattamento->text(), QStringLiteral("60,00"));
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 1 "));
    EXPECT_TRUE(f.hasUnsavedChanges());
    // Written into the registry at once, and linked.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, CodiceAnagrafica, RagSociale, MaschioFemmina, Comune FROM TabellaAnagrafiche")),
              QStringList{cella(c, 1, 22) + QStringLiteral("|1|Rossi Anna|Femmina|TORINO")});
    // The panel is ready for the next guest: a new code, the one room, the last address on request.
    EXPECT_EQ(c.Cognome->currentText(), QString());
    // The first guest took code 1, so the next one proposed is 2.
    EXPECT_EQ(c.CodiceAnagrafica->text(), QStringLiteral("2"));
    EXPECT_EQ(c.NroCameraCliente->currentText(), QStringLiteral("101"));
    ASSERT_FALSE(c.InserisciUltimiDatiInseriti->isHidden());
    c.InserisciUltimiDatiInseriti->click();
    EXPECT_EQ(c.Indirizzo->text(), QStringLiteral("Via Po 3"));
    EXPECT_EQ(c.Citta->text(), QStringLiteral("TORINO"));

    // A surname alone names the guest; per person the board price is the stay's. The booking is
    // not saved yet: the price mode asks first.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    f.PrezziAPersona->click();
    archivio.prezzo(QStringLiteral("Persone"), QStringLiteral("Mezza Pensione"), QString(), QString(), 1, 30, 10, true);
    // The price was added to the archive after the form had opened, so the list has to be loaded
    // again before its first entry can be chosen.
    c.CaricaListinoTrattamenti({QStringLiteral("Persone")});
    scegli(c.ListinoTrattamenti, 0);
    nuovo(c, QStringLiteral("Rossi"), QString());
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("90"));
    c.Command4->click();
    ASSERT_EQ(c.GrigliaAnagrafiche->rows(), 3);
    // The empty first name adds no trailing blank: "Rossi", not "Rossi ".
    EXPECT_EQ(cella(c, 2, 6), QStringLiteral("Rossi"));
    EXPECT_EQ(cella(c, 2, 30), QStringLiteral("90"));
    // The price already covers the whole stay in this mode, so the total repeats the 90 and is not
    // multiplied by the three nights.
    EXPECT_EQ(cella(c, 2, 31), QStringLiteral("90"));
}

// Reaches a stored person in three ways: from the proposals under the surname, by code and Enter,
// and by leaving the name fields with a full name that is already known. Two persons share the
// surname Rossi, so the surname alone does not decide which one is meant.
TEST_F(PannelloClientiRegistroTest, APersonOfTheRegistryIsProposedFoundByCodeAndOffered)
{
    const std::int32_t anna = persona(QStringLiteral("A1"), QStringLiteral("Rossi"), QStringLiteral("Anna"),
                                      {{"MaschioFemmina", QStringLiteral("Femmina")}, {"Nazione", QStringLiteral("FRANCIA")},
                                       {"ResidenzaEstera", true}, {"ResidenzaItaliana", false}, {"DataNascita", giorno(3, 4, 1980)}});
    persona(QStringLiteral("A2"), QStringLiteral("Rossi"), QStringLiteral("Mario"));
    const std::int32_t luca = persona(QStringLiteral("B7"), QStringLiteral("Bianchi"), QStringLiteral("Luca"));
    PannelloClienti &c = *attiva(apri()).Clienti;

    vai(c.Cognome);
    scrivi(QStringLiteral("ROS"));
    // "ROS" matches both Rossi whatever the case and leaves Bianchi out. The list keeps eight
    // entries, here two persons and six empty fillers.
    EXPECT_EQ(voci(c.Cognome), (QStringList{"Rossi - Anna", "Rossi - Mario", "", "", "", "", "", ""}));
    scegli(c.Cognome, 0);
    // The link to the registry is the person's index, the same value persona returned.
    EXPECT_EQ(c.IndiceCliente->currentText(), QString::number(anna));
    EXPECT_EQ(c.RagSociale->currentText(), QStringLiteral("Rossi Anna"));
    EXPECT_EQ(c.Cognome->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(c.CodiceAnagrafica->text(), QStringLiteral("A1"));
    EXPECT_TRUE(c.Femmina->isChecked());
    EXPECT_TRUE(c.ResidenzaEstera->isChecked());
    // With residence abroad ticked, the list opens with a foreign state.
    EXPECT_EQ(voci(c.ResidenzaIstat).first(), QStringLiteral("Austria"));
    EXPECT_TRUE(c.NascitaItalia->isChecked()); // nothing stored: the Italian default
    EXPECT_EQ(c.DataNascita->text(), QStringLiteral("03/04/1980"));
    ASSERT_TRUE(c.Command14->isEnabled());
    // The registry card can be opened because the panel is linked; once the link is gone the
    // button is disabled, as checked further down.
    c.Command14->click();
    EXPECT_EQ(schedeAperte, QList<std::int32_t>{anna});

    // A filler chosen empties the whole panel, link included.
    vai(c.Cognome);
    // Entry 5 is one of the fillers, which run from 2 to 7.
    scegli(c.Cognome, 5);
    EXPECT_EQ(c.IndiceCliente->currentText(), QString());
    EXPECT_EQ(c.CodiceAnagrafica->text(), QString());
    EXPECT_FALSE(c.Command14->isEnabled());

    // A code and Enter: the person of the code; a code of nobody leaves the panel as typed.
    vai(c.CodiceAnagrafica);
    scrivi(QStringLiteral("ZZ"));
    invio();
    EXPECT_EQ(c.IndiceCliente->currentText(), QString());
    // Enter moves on to the next step even though nobody has the code ZZ.
    EXPECT_EQ(nomeFocus(), QStringLiteral("RagSociale"));
    // Replaces the ZZ still in the field. The small letter is deliberate: the search by code finds
    // B7 from "b7".
    c.CodiceAnagrafica->setText(QStringLiteral("b7"));
    vai(c.CodiceAnagrafica);
    invio();
    EXPECT_EQ(c.IndiceCliente->currentText(), QString::number(luca));
    EXPECT_EQ(c.Nome->currentText(), QStringLiteral("Luca"));

    // An unlinked panel naming a stored person is offered to load it.
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    // Starts a fresh panel, without which Bianchi would still be linked and the offer below, meant
    // for an unlinked panel, would not be tested.
    c.Command1->click();
    vai(c.Cognome);
    scrivi(QStringLiteral("Rossi"));
    vai(c.Nome);
    scrivi(QStringLiteral("Mario"));
    dialogs.expectMessage(QStringLiteral("Attenzione la scheda cliente già esiste, caricarla?")).answer(Answer::Yes);
    // Moving out of the name fields is what sets off the check: surname and first name together
    // give "Rossi Mario", the person with code A2.
    vai(c.Indirizzo);
    EXPECT_EQ(c.CodiceAnagrafica->text(), QStringLiteral("A2"));
}

// Tries three ways in which an entry could overwrite Bianchi Luca: the same name, the same code
// under another name, and a linked guest with changed data. The registry has to come out of each
// one unchanged.
TEST_F(PannelloClientiRegistroTest, ThePersonWrittenBackIsNeverAnotherPersonOfTheRegistry)
{
    persona(QStringLiteral("B7"), QStringLiteral("Bianchi"), QStringLiteral("Luca"));
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    PannelloClienti &c = *attiva(apri()).Clienti;
    // Every column is taken, so a change to any field of the stored person shows up in the
    // comparisons with this copy.
    const QStringList prima = archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagrafiche"));

    nuovo(c, QStringLiteral("Bianchi"), QStringLiteral("Luca"));
    dialogs.expectMessage(QStringLiteral("Il cliente è già in archivio, selezionarlo dall'elenco"));
    c.Command4->click();
    // One row is the heading alone: the guest was refused for the list too, not just for the
    // registry.
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 1);

    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(Answer::No);
    c.Command1->click();
    nuovo(c, QStringLiteral("Verdi"), QStringLiteral("Ugo"));
    // The name Ugo Verdi is free, so it is the code that has to stop this entry. It is set after
    // nuovo, replacing the one the panel proposed.
    c.CodiceAnagrafica->setText(QStringLiteral("B7"));
    dialogs.expectMessage(QStringLiteral("Codice anagrafica già utilizzato da: Bianchi Luca"));
    c.Command4->click();
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 1);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagrafiche")), prima);

    // "Non Aggiornare Anagrafica": the linked person stays as stored; the box is remembered.
    QTest::mouseClick(c.NonModificareDatiCliente, Qt::LeftButton, {}, QPoint(8, c.NonModificareDatiCliente->height() / 2));
    settle();
    ASSERT_TRUE(c.NonModificareDatiCliente->isChecked());
    c.CodiceAnagrafica->setText(QStringLiteral("B7"));
    // Links the panel to Bianchi by code, so the entry below is for a known person and meets
    // neither of the two refusals above.
    c.CercaAnagrafica();
    c.Telefono->setText(QStringLiteral("0612345"));
    c.TipoTrattamento->setEditText(QStringLiteral("Pernottamento"));
    c.Command4->click();
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 2);
    // The new telephone goes to the guest of this booking, while the registry row stays without
    // it.
    EXPECT_EQ(cella(c, 1, 16), QStringLiteral("0612345"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT * FROM TabellaAnagrafiche")), prima);
    forms.unloadAll();
    settle();
    // The form was unloaded, so this is a new one and its tick can come just from what was
    // remembered.
    QCheckBox *casella = apri().Clienti->NonModificareDatiCliente;
    EXPECT_TRUE(casella->isChecked());
    // Changed with the keyboard, the box is not remembered.
    casella->setFocus();
    QTest::keyClick(casella, Qt::Key_Space);
    settle();
    EXPECT_FALSE(casella->isChecked());
    forms.unloadAll();
    settle();
    EXPECT_TRUE(apri().Clienti->NonModificareDatiCliente->isChecked());
}

// Covers a guest loaded from the grid and written back to the same row, and the ties between
// guests that a change could break: members to their head, the single holder of the invoice, and
// roles that need a head.
TEST_F(PannelloClientiRegistroTest, AGuestOfTheListIsChangedInPlaceAndHeadsKeepTheirMembers)
{
    const std::int32_t p = prenotazione();
    // A head names herself as her own head. Luca's row below holds the same text, which is the tie
    // the rename would cut.
    const std::int32_t anna = ospite(p, 1, QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("CAPOFAMIGLIA"),
                                     QStringLiteral("Rossi Anna"), {{"PrezzoTrattamento", 35.5}, {"ClienteIntestatario", 1}});
    ospite(p, 2, QStringLiteral("Rossi"), QStringLiteral("Luca"), QStringLiteral("FAMILIARE"), QStringLiteral("Rossi Anna"));
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;

    // A click on a row loads it, and from then on Command4 changes that guest instead of adding
    // one. The button's yellow shows this state, and the grey checked later shows that it has
    // ended.
    clicca(c, 1);
    EXPECT_EQ(c.PrezzoTrattamento->text(), QStringLiteral("35,50"));
    EXPECT_EQ(c.RagSocialePrecedente, QStringLiteral("Rossi Anna"));
    EXPECT_TRUE(c.Command4->styleSheet().contains(QStringLiteral("#ffff80")));
    EXPECT_TRUE(c.CapoGruppoFamiglia->isHidden());
    // A head that members name keeps its name.
    c.Nome->setEditText(QStringLiteral("Annamaria"));
    // If this went through, Luca would still point to "Rossi Anna", a head no longer in the list.
    c.RagSociale->setEditText(QStringLiteral("Rossi Annamaria"));
    dialogs.expectMessage(QStringLiteral("Impossibile modificare l'anagrafica in quanto ha delle anagrafiche già associate!"));
    c.Command4->click();
    EXPECT_EQ(cella(c, 1, 6), QStringLiteral("Rossi Anna"));
    // Changed in its telephone only, it is rewritten in its place with its key.
    c.RagSociale->setEditText(QStringLiteral("Rossi Anna"));
    c.Nome->setEditText(QStringLiteral("Anna"));
    c.Telefono->setText(QStringLiteral("0612345"));
    c.Command4->click();
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 3);
    EXPECT_EQ(cella(c, 1, 16), QStringLiteral("0612345"));
    // The same key in column 0 means that the save will find the stored row again, rather than
    // treat the guest as new.
    EXPECT_EQ(cella(c, 1, 0), QString::number(anna));
    // One value in two forms: 35,50 in the panel and 35,5 in the grid.
    EXPECT_EQ(cella(c, 1, 30), QStringLiteral("35,5"));
    EXPECT_TRUE(c.Command4->styleSheet().contains(QStringLiteral("#d4d0c8")));

    // A member shows its head; a second holder of the invoice takes it from the first.
    clicca(c, 2);
    EXPECT_FALSE(c.CapoGruppoFamiglia->isHidden());
    EXPECT_EQ(c.CapoGruppoFamiglia->currentText(), QStringLiteral("Rossi Anna"));
    c.ClienteIntestatario->setChecked(true);
    c.Command4->click();
    // One guest at a time holds the invoice: marking Luca empties Anna's cell.
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::ClienteIntestatario), (QStringList{"", "1"}));
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::CapoGruppoFamiglia), (QStringList{"Rossi Anna", "Rossi Anna"}));
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::OrdinamentoTipoAlloggiato), (QStringList{"1", "2"}));

    // A member whose booking has no head of its kind that day is refused, and nothing is written.
    const auto registro = archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche"));
    nuovo(c, QStringLiteral("Verdi"), QStringLiteral("Ugo"));
    // Set after nuovo, which keeps a role already in the panel. The CAPOFAMIGLIA in the list does
    // not help, since a group member needs a CAPOGRUPPO.
    c.TipoDiAlloggiato->setEditText(QStringLiteral("MEMBRO GRUPPO"));
    dialogs.expectMessage(QStringLiteral("Attenzione, impossibile inserire un MEMBRO GRUPPO in quanto non esiste nessun CAPOGRUPPO"));
    c.Command4->click();
    EXPECT_EQ(c.GrigliaAnagrafiche->rows(), 3);
    // The refusal comes before the registry is touched, so Ugo Verdi has not been left there
    // without a booking.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaAnagrafiche")), registro);
}

// A save that stops (No to the update question, or a write that fails) leaves the list as it was:
// the guest in the panel is still the one its row holds, and changing it changes that guest.
TEST_F(PannelloClientiRegistroTest, ASaveThatStopsLeavesTheListAndTheGuestInThePanel)
{
    for (const bool guasto : {false, true}) {
        SCOPED_TRACE(guasto ? "the write fails" : "No to the update");
        // Both passes share one archive, so the second has to start with no open form and with the
        // first one's rows removed.
        forms.unloadAll();
        for (const char *tabella : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni",
                                    "TabellaAnagrafiche"})
            archivio.db().execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabella));
        const std::int32_t p = prenotazione();
        // The save drops this row and renumbers the rest. Had a stopped save already taken it out
        // of the grid, Rossi Anna would have moved from row 2 to row 1, and a change meant for row
        // 2 would have landed on Bruno Carlo.
        archivio.ospite(p, QString(), 1); // a row without a name
        ospite(p, 2, QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("OSPITE SINGOLO"), QString());
        ospite(p, 3, QStringLiteral("Bruno"), QStringLiteral("Carlo"), QStringLiteral("OSPITE SINGOLO"), QString());
        F_Prenotazione &f = attiva(apri(p));
        PannelloClienti &c = *f.Clienti;
        clicca(c, 2);
        ASSERT_EQ(c.RagSociale->currentText(), QStringLiteral("Rossi Anna"));
        if (guasto) {
            // The trigger makes SQLite abort the update of the booking. The update question is
            // answered Yes in this pass, otherwise the save would stop before reaching the write.
            archivio.db().execute(QStringLiteral("CREATE TRIGGER guasto BEFORE UPDATE ON TabellaPrenotazioni"
                                                 " BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
            dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
            dialogs.expectMessage(QStringLiteral("Attenzione, la prenotazione non è stata salvata."));
        } else {
            dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::No);
        }
        f.Registra_Click();
        ASSERT_FALSE(f.RegistrazioneCompletata);
        EXPECT_EQ(notice(), QString());
        // The nameless row is still first, so the positions are those the panel was loaded from.
        EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), (QStringList{"", "Rossi Anna", "Bruno Carlo"}));
        if (guasto)
            archivio.db().execute(QStringLiteral("DROP TRIGGER guasto"));

        c.Telefono->setText(QStringLiteral("0612345"));
        c.Command4->click();
        EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), (QStringList{"", "Rossi Anna", "Bruno Carlo"}));
        dialogs.expectMessage(QStringLiteral("si stà aggiornando")).answer(Answer::Yes);
        f.Registra_Click();
        ASSERT_TRUE(f.RegistrazioneCompletata);
        // Now the nameless row is gone and the others have become 1 and 2. The telephone is on
        // Rossi Anna and not on her neighbour.
        EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceRiga, RagSociale, Telefono FROM TabellaAnagraficheAssociatePrenotazioni"
                                                " ORDER BY IndiceRiga")),
                  (QStringList{QStringLiteral("1|Rossi Anna|0612345"), QStringLiteral("2|Bruno Carlo|")}));
    }
}

// A name of blanks is no name: the guest is not entered, so nothing is counted that the save
// would then drop.
TEST_F(PannelloClientiRegistroTest, AGuestNamedWithBlanksOnlyIsNotEntered)
{
    consegna({{"101", "01/08/2025", "04/08/2025"}});
    F_Prenotazione &f = attiva(apri());
    PannelloClienti &c = *f.Clienti;
    // A proper guest goes in first, so the count has a known value of 1 that the blank one must
    // not raise.
    nuovo(c, QStringLiteral("Rossi"), QStringLiteral("Anna"));
    c.Command4->click();
    nuovo(c, QStringLiteral("   "), QString());
    // The full name is given blanks as well, so that none of the name fields holds a usable name.
    c.RagSociale->setEditText(QStringLiteral("   "));
    dialogs.expectMessage(QStringLiteral("Attenzione selezionare un cliente!"));
    c.Command4->click();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::RagSociale), QStringList{"Rossi Anna"});
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 1 "));

    f.Registra_Click();
    ASSERT_TRUE(f.RegistrazioneCompletata);
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT RagSociale FROM TabellaAnagraficheAssociatePrenotazioni")),
              QStringList{QStringLiteral("Rossi Anna")});
    // The count is the same before and after the save, so the panel and the stored rows agree.
    EXPECT_EQ(c.Label77->text(), QStringLiteral("N° Persone: 1 "));
}

// Follows the cards from marking to paper: a family of two and a single guest are in the list, the
// head and the single guest are marked, and the result is two cards, with the member written on
// the head's card.
TEST_F(PannelloClientiRegistroTest, ThePoliceCardsOfTheMarkedGuestsArePrinted)
{
    const std::int32_t p = prenotazione();
    const std::int32_t anna = ospite(p, 1, QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("CAPOFAMIGLIA"),
                                     QStringLiteral("Rossi Anna"));
    const std::int32_t luca = ospite(p, 2, QStringLiteral("Rossi"), QStringLiteral("Luca"), QStringLiteral("FAMILIARE"),
                                     QStringLiteral("Rossi Anna"));
    const std::int32_t ada = ospite(p, 3, QStringLiteral("Neri"), QStringLiteral("Ada"), QStringLiteral("OSPITE SINGOLO"),
                                    QStringLiteral("Neri Ada"), {{"TipoDocumento", QStringLiteral("PASSAPORTO ORDINARIO")},
                                                                 {"NroDocumento", QStringLiteral("YA1234567")}});
    QTemporaryDir cartella;
    // The form gets its printers from this function, which points the PDF printer at a temporary
    // folder. The folder is captured by reference, so it has to be declared here and outlive the
    // calls.
    ctx.printers = [&cartella] {
        reports::Printers stampanti({}, QString());
        stampanti.setPdfFolder(cartella.path());
        return stampanti;
    };
    archivio.stato.stampanti.StampanteDocs = reports::Printers::pdfPrinterName();
    archivio.stato.stampanti.StampanteDocsTrovata = true;
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;
    EXPECT_EQ(c.TipoStampaSchedaNotifica->currentText(), QStringLiteral("Scheda di notifica singola"));

    // While cards are being chosen a click on a row marks it, so the commands that clear or enter
    // a guest are disabled along with the other tab.
    c.ModalitaSchedaNotifica->click();
    EXPECT_FALSE(c.FrameStampaSchedeDiNotifica->isHidden());
    EXPECT_FALSE(c.Command1->isEnabled());
    EXPECT_FALSE(c.Command4->isEnabled());
    EXPECT_FALSE(f.SSTab2->isTabEnabled(1));
    // Nothing is marked yet, so printing is refused with a message.
    dialogs.expectMessage(QStringLiteral("Selezionare le anagrafiche da stampare"));
    c.StampaModuloArrivo->click();

    // Row 2 is clicked twice to show that a click toggles: marked, then unmarked, leaving rows 1
    // and 3.
    for (int riga : {1, 3, 2, 2})
        clicca(c, riga);
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::Segno), (QStringList{"X", "", "X"}));
    EXPECT_EQ(c.GrigliaAnagrafiche->cellBackColor(1, M::Segno), 0xBE9687);
    EXPECT_EQ(c.RagSociale->currentText(), QString()); // marked, not loaded
    screenshot(f, QStringLiteral("F_Prenotazione_schede.png"));
    c.StampaModuloArrivo->click();
    // Printing stores each head's companions on the head's row. Luca's name, birthplace, birth
    // date and citizenship form Anna's text; Luca, who heads nobody, and Ada, who is alone, have
    // an empty one.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Indice, PersoneAssociate FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga")),
              (QStringList{QStringLiteral("%1|Rossi Luca (Roma 01/02/2010 ITALIA) - ").arg(anna), QStringLiteral("%1|").arg(luca),
                           QStringLiteral("%1|").arg(ada)}));
    auto *anteprima = f.findChild<reports::ReportPreview *>();
    ASSERT_TRUE(anteprima);
    // One page for each marked guest, not for each guest in the list.
    EXPECT_EQ(anteprima->pageCount(), 2);
    anteprima->Stampa_Click();
    const QStringList pdf = QDir(cartella.path()).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdf.size(), 1);
    const QString testo = pdfText(QDir(cartella.path()).filePath(pdf.first()));
    // The heading appears once per card, so two of them confirm that both pages reached the PDF.
    EXPECT_EQ(testo.count(QStringLiteral("SCHEDA DI NOTIFICA")), 2);
    EXPECT_TRUE(testo.contains(QStringLiteral("Rossi Anna"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Neri Ada")));
    EXPECT_TRUE(testo.contains(QStringLiteral("YA1234567")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Rossi Luca (Roma 01/02/2010 ITALIA) -")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Firma del dichiarante")));
    anteprima->close();

    // Closing the card mode clears the marks and gives the commands back.
    c.Command16->click();
    EXPECT_FALSE(c.ModalitaSchedaNotifica->isChecked());
    EXPECT_TRUE(c.FrameStampaSchedeDiNotifica->isHidden());
    EXPECT_TRUE(f.SSTab2->isTabEnabled(1));
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::Segno), (QStringList{"", "", ""}));
    // Opening the mode again starts from no marks, so an earlier choice cannot be printed by
    // mistake.
    c.ModalitaSchedaNotifica->click();
    EXPECT_EQ(colonna(*c.GrigliaAnagrafiche, M::Segno), (QStringList{"", "", ""}));

    // The template chosen is remembered.
    scegli(c.TipoStampaSchedaNotifica, 3);
    forms.unloadAll();
    settle();
    EXPECT_EQ(apri().Clienti->TipoStampaSchedaNotifica->currentText(), QStringLiteral("Scheda di notifica compilata doppia"));
}

// The cards' lists the print stores on the guests' rows are this form's own write: the booking's
// document made next is no other workstation's business, and goes through without a reload.
TEST_F(PannelloClientiRegistroTest, AfterThePoliceCardsTheBookingIsBilledWithoutAReload)
{
    const std::int32_t p = prenotazione();
    ospite(p, 1, QStringLiteral("Rossi"), QStringLiteral("Anna"), QStringLiteral("CAPOFAMIGLIA"), QStringLiteral("Rossi Anna"),
           {{"ClienteIntestatario", 1}});
    ospite(p, 2, QStringLiteral("Rossi"), QStringLiteral("Luca"), QStringLiteral("FAMILIARE"), QStringLiteral("Rossi Anna"));
    // A deposit of 100 not yet billed: it is the amount the invoice has to carry.
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", p},
                                                       {"Tipo", QStringLiteral("Acconto")},
                                                       {"Data", giorno(2, 7, 2025)},
                                                       {"Descrizione", QStringLiteral("Caparra")},
                                                       {"Dare", 100.0},
                                                       {"EffettuataFatturaRicevuta", false}});
    archivio.stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
    // Replaced with a function that does nothing, so making the invoice does not go on to open it.
    ctx.apriDocumento = [] {};
    QTemporaryDir cartella;
    ctx.printers = [&cartella] {
        reports::Printers stampanti({}, QString());
        stampanti.setPdfFolder(cartella.path());
        return stampanti;
    };
    F_Prenotazione &f = attiva(apri(p));
    PannelloClienti &c = *f.Clienti;
    c.ModalitaSchedaNotifica->click();
    clicca(c, 1);
    // The preview is enough to store the companions on the rows; nothing has to be sent to a
    // printer.
    c.StampaModuloArrivo->click();
    // An ASSERT, because without this write there would be no change for the billing step to
    // mistake for someone else's, and the rest would prove nothing.
    ASSERT_EQ(archivio.righe(QStringLiteral("SELECT PersoneAssociate FROM TabellaAnagraficheAssociatePrenotazioni ORDER BY IndiceRiga")),
              (QStringList{"Rossi Luca (Roma 01/02/2010 ITALIA) - ", ""}));
    if (auto *anteprima = f.findChild<reports::ReportPreview *>())
        anteprima->close();
    c.Command16->click();
    attiva(f);

    // No dialog is announced for this step: the invoice is made directly on the form that printed
    // the cards.
    f.Command2->click();
    f.FrameCreaDoc->TrasformaIn->click();
    // The invoice is in the name of the guest marked as ClienteIntestatario, and its total is the
    // deposit of 100.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT TipoDoc, NroDoc, RagSociale, Totale FROM Testate")), QStringList{"Fattura|1|Rossi Anna|100"});
    // The deposit is now flagged as billed; the archive's text form of true is "Vero".
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT EffettuataFatturaRicevuta FROM TabellaMovimenti WHERE Tipo = 'Acconto'")),
              QStringList{"Vero"});
}

} // namespace

} // namespace vm::bookings::test
