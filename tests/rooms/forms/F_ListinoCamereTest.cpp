/*
 * Opens the room price list form, works it through its own widgets and checks what the operator
 * would see against what reaches the archive. The fixture puts two room types and a default rate
 * in place before the form opens, since the form offers them. A test then fills the boxes, queues
 * the dialog it expects, and only afterwards clicks or presses Enter, because the queued answer
 * decides how the save or delete goes on. The outcome is read back with SQL as well as from the
 * grid. The last test follows the rows shown to text lines, a PDF and a preview.
 */
#include "rooms/forms/F_ListinoCamere.h"

#include "RoomsFormsTestSupport.h"

#include "shared/Variabili.h"
#include "shared/forms/EvidenziaRiga.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/FixedClock.h"
#include "reports/ReportPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace vm::rooms;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

class ListinoCamereForm : public test::RoomsFormsTest
{
protected:
    // Runs before the form exists, so a test that calls open() finds DOP and SIN already among the
    // choices.
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), 0x20A020);
        archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), 0xE05030);
        // This is the rate that Enter in the price box proposes; the first test expects to find
        // "10" in Iva because of it.
        archivio.stato.configurazione.IvaPrenotazioni = 10;
    }

    F_ListinoCamere &open() { return forms.show<F_ListinoCamere>(); }

    // Sets all seven boxes, so an empty string clears what an earlier call left there. The text is
    // set directly, without key events, and so skips whatever the form does key by key: a "10.5"
    // given here is still "10.5" when the save reads it.
    static void fill(F_ListinoCamere &f, const char *listino, const char *codice, const char *dal, const char *al,
                     const char *prezzo, const char *iva, const char *giorni)
    {
        f.Listino->setEditText(QString::fromUtf8(listino));
        f.CodiceTipologia->setEditText(QString::fromUtf8(codice));
        f.Dal->setText(QString::fromUtf8(dal));
        f.Al->setText(QString::fromUtf8(al));
        f.Prezzo->setText(QString::fromUtf8(prezzo));
        f.Iva->setText(QString::fromUtf8(iva));
        f.Giorni->setText(QString::fromUtf8(giorni));
    }

    // Gives one string per stored row, its columns joined by a bar, in the order of Indice.
    // Numbers come out with a decimal comma and no padding, so 1250 is "1250" and 10.5 is "10,5",
    // unlike the two decimals of the grid.
    QStringList perCamera() const
    {
        return archivio.righe(QStringLiteral("SELECT Listino, CodiceTipologia, Dal, Al, Prezzo, Iva, Giorni"
                                             " FROM TabellaListinoCamere ORDER BY Indice"));
    }

    // Collects one grid column from row 1 on, since row 0 holds the headings; a grid with headings
    // alone gives an empty list.
    static QStringList column(const F_ListinoCamere &f, int col)
    {
        QStringList out;
        for (int r = 1; r < f.RigheArt->rows(); ++r)
            out << f.RigheArt->textMatrix(r, col);
        return out;
    }
};

TEST_F(ListinoCamereForm, FirstOpeningShowsThePerRoomKind)
{
    F_ListinoCamere &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Listino Camere"));
    EXPECT_TRUE(f.PrezzoACamera->isChecked());
    EXPECT_EQ(f.Label4->text(), QStringLiteral("TIPO DI LISTINO: Prezzo a Camera"));
    // One row means the headings alone: no price has been stored yet.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(f.RigheArt->textMatrix(0, 2), QStringLiteral("Cod. Tipologia (Camera)"));
    EXPECT_FALSE(f.StampaPdf->isHidden());
    ASSERT_EQ(f.CodiceTipologia->count(), 2);
    EXPECT_EQ(f.CodiceTipologia->itemText(0), QStringLiteral("DOP"));

    // Per room no typed key reaches the type box; Backspace empties it, Enter moves on.
    f.CodiceTipologia->setEditText(QStringLiteral("DOP"));
    // Real key events are needed here, because setEditText goes past the key handling that this
    // check is about.
    QTest::keyClicks(f.CodiceTipologia, QStringLiteral("X1"));
    EXPECT_EQ(f.CodiceTipologia->currentText(), QStringLiteral("DOP"));
    QTest::keyClick(f.CodiceTipologia, Qt::Key_Backspace);
    EXPECT_EQ(f.CodiceTipologia->currentText(), QString());
    QTest::keyClick(f.CodiceTipologia, Qt::Key_Return);
    // The form's focusWidget() names the child that last received focus within it, so the check
    // holds even when the window is not the active one.
    EXPECT_EQ(f.focusWidget(), f.Dal);

    // A point typed in the price is its decimal comma; Enter proposes the rate of room stays.
    f.Prezzo->setFocus();
    QTest::keyClicks(f.Prezzo, QStringLiteral("12.5"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("12,5"));
    QTest::keyClick(f.Prezzo, Qt::Key_Return);
    EXPECT_EQ(f.Iva->text(), QStringLiteral("10"));
    EXPECT_EQ(f.focusWidget(), f.Iva);
}

// Each case fills in just enough to pass the checks before the one it is after, which pins their
// order: list, type, price, rate, dates. The third case leaves price, rate and dates empty, and
// only the price is reported.
TEST_F(ListinoCamereForm, EachRefusalHasItsMessageAndNothingIsWritten)
{
    F_ListinoCamere &f = open();
    // The focus column points at widgets of the open form, so the table can only be built after
    // open(). A rate of 0 or 101 is refused like a missing one, 31/04 fails because April has 30
    // days, and a start date without an end date is refused too.
    const struct {
        const char *listino, *codice, *dal, *al, *prezzo, *iva;
        const char *messaggio;
        // A null pointer means that the refusal moves the focus nowhere.
        QWidget *focus;
    } casi[] = {
        {"", "", "", "", "", "", "Attenzione, inserire un listino!", f.Listino},
        {"BASE", "", "", "", "", "", "Attenzione, inserire un codice tipologia!", f.CodiceTipologia},
        {"BASE", "DOP", "", "", "", "", "Attenzione, inserire un prezzo!", f.Prezzo},
        {"BASE", "DOP", "", "", "80", "0", "Attenzione, inserire Iva!", f.Iva},
        {"BASE", "DOP", "", "", "80", "101", "Attenzione, inserire Iva!", f.Iva},
        {"BASE", "DOP", "31/04", "30/05", "80", "10", "Attenzione, inserire correttamente le date : formato GG/MM ", nullptr},
        {"BASE", "DOP", "1/6", "", "80", "10", "Attenzione, inserire correttamente le date : formato GG/MM ", nullptr},
    };
    for (const auto &c : casi) {
        fill(f, c.listino, c.codice, c.dal, c.al, c.prezzo, c.iva, "");
        // Gives every case the same starting point. click() on a button does not take the focus,
        // so in the date cases it must still be in Giorni afterwards.
        f.Giorni->setFocus();
        dialogs.expectMessage(QString::fromUtf8(c.messaggio)).buttons(Buttons::Ok).icon(Icon::Critical);
        f.Ins->click();
        EXPECT_EQ(f.focusWidget(), c.focus ? c.focus : f.Giorni)
            << c.messaggio << " " << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "");
    }
    // Looked at once after the loop: a row written by any of the refused saves would still be
    // here.
    EXPECT_EQ(perCamera(), QStringList());
}

// Follows two rows from entry to storage, then changes the first one, answering No and then Yes.
// The two saves use different ways in, Enter in the last box and the button.
TEST_F(ListinoCamereForm, RowsAreSavedAsTypedAndChangedAfterTheQuestion)
{
    F_ListinoCamere &f = open();
    fill(f, "ESTATE", "DOP", "1/6", "30/9", "1250", "10.5", "3");
    QTest::keyClick(f.Giorni, Qt::Key_Return); // Enter in Giorni saves
    fill(f, "ESTATE", "SIN", "29/02", "31/03", "70", "10", "");
    f.Ins->click();
    // Dates are stored as typed, "1/6" without padding, and 29/02 passes although no year is
    // given. The rate typed as 10.5 is stored as a number and read back as 10,5, and the empty
    // Giorni of the second row becomes 1.
    EXPECT_EQ(perCamera(), (QStringList{"ESTATE|DOP|1/6|30/9|1250|10,5|3", "ESTATE|SIN|29/02|31/03|70|10|1"}));
    // The list name stays for the next row; the search boxes are emptied.
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("ESTATE"));
    EXPECT_EQ(f.Dal->text(), QString());
    EXPECT_EQ(f.ListinoRic->currentText(), QString());
    EXPECT_EQ(column(f, 5), (QStringList{"1250,00", "70,00"}));
    EXPECT_EQ(column(f, 6), (QStringList{"10,5", "10"}));

    // Clicking a grid row loads it into the boxes, and from then on Ins changes that row instead
    // of adding one. The price arrives in the grid's format, "1250,00".
    click(*f.RigheArt, 1, 2);
    EXPECT_EQ(f.CodiceTipologia->currentText(), QStringLiteral("DOP"));
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("1250,00"));
    EXPECT_EQ(f.RigheArt->cellBackColor(1, 3), vm::shared::ColoreRigaEvidenziata);
    f.Prezzo->setText(QStringLiteral("1300"));
    const QString domanda = QStringLiteral("Attenzione si stà aggiornando un prezzo già esistente. Continuare?");
    // Answering No must leave both sides alone: the box keeps the typed 1300 and the archive keeps
    // 1250.
    dialogs.expectMessage(domanda).buttons(Buttons::YesNo).defaultButton(Answer::Yes).answer(Answer::No);
    f.Ins->click();
    EXPECT_EQ(f.Prezzo->text(), QStringLiteral("1300"));
    EXPECT_EQ(perCamera().value(0), QStringLiteral("ESTATE|DOP|1/6|30/9|1250|10,5|3"));
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Ins->click();
    EXPECT_EQ(perCamera().value(0), QStringLiteral("ESTATE|DOP|1/6|30/9|1300|10,5|3"));
    // Still two rows, so the confirmed save rewrote the first one and added none.
    EXPECT_EQ(perCamera().size(), 2);
}

TEST_F(ListinoCamereForm, DeletingAsksWithNoAsDefaultAndShowsTheNotice)
{
    // Stored before open(), so the form's first reading of the list already includes it.
    archivio.riga(QStringLiteral("TabellaListinoCamere"),
                  {{"Listino", QStringLiteral("BASE")}, {"CodiceTipologia", QStringLiteral("DOP")}, {"Prezzo", 80.0}, {"Iva", 10.0}, {"Giorni", 1}});
    F_ListinoCamere &f = open();
    // With no row chosen the delete stops at this message, and no question is asked.
    dialogs.expectMessage(QStringLiteral("Attenzione, selezionare la riga da cancellare")).icon(Icon::Critical);
    f.Command15->click();
    click(*f.RigheArt, 1, 1);
    const QString domanda = QStringLiteral("Attenzione, cancellare la riga selezionata?");
    dialogs.expectMessage(domanda).defaultButton(Answer::No).answer(Answer::No);
    f.Command15->click();
    EXPECT_EQ(perCamera().size(), 1);
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    f.Command15->click();
    EXPECT_EQ(perCamera(), QStringList());
    // Only the headings are left, so the grid was read again after the delete.
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

// Switches the form to prices per person, whose rows live in a table of their own, and checks that
// the choice outlives the form.
TEST_F(ListinoCamereForm, TheKindIsRememberedAndPerPersonBoardsAreTyped)
{
    F_ListinoCamere &f = open();
    f.Listino->setEditText(QStringLiteral("BASE"));
    f.PrezzoAPersona->click();
    EXPECT_EQ(f.Label4->text(), QStringLiteral("TIPO DI LISTINO: Prezzo a Persona"));
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Trattamento / Tipo"));
    EXPECT_EQ(f.RigheArt->textMatrix(0, 2), QStringLiteral("Trattamento / Tipo"));
    EXPECT_EQ(f.Listino->currentText(), QStringLiteral("BASE"));
    EXPECT_EQ(f.CodiceTipologia->count(), 4); // no board of its own yet: no separator
    vm::shared::Variabili variabili(archivio.stato, errori);
    // The choice is kept as two stored flags, one for each kind, and both have to change at the
    // switch.
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(QStringLiteral("F_ListinoCamere_PrezzoAPersona")));
    EXPECT_FALSE(variabili.LeggiVariabileBoolean(QStringLiteral("F_ListinoCamere_PrezzoACamera")));

    f.CodiceTipologia->setFocus();
    QTest::keyClicks(f.CodiceTipologia, QStringLiteral("All Inclusive"));
    fill(f, "BASE", "All Inclusive", "", "", "90", "10", "7");
    f.Ins->click();
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Trattamento, Giorni FROM TabellaListinoCamereAPersona")),
              QStringList{"All Inclusive|7"});
    // Saving a board that was not on offer adds two entries to the four: the board itself and a
    // line of 48 dashes, 1 + 1 + 4 = 6. The line stands at index 1, and Pernottamento follows it
    // at 2.
    ASSERT_EQ(f.CodiceTipologia->count(), 6);
    EXPECT_EQ(f.CodiceTipologia->itemText(1), QString(48, u'-'));
    EXPECT_EQ(f.CodiceTipologia->itemText(2), QStringLiteral("Pernottamento"));

    f.unloadForm();
    settle();
    // A second form has to find the kind in the stored flags. Its two rows are the headings and
    // the board saved before, so it also read the right table.
    F_ListinoCamere &again = open();
    EXPECT_TRUE(again.PrezzoAPersona->isChecked());
    EXPECT_EQ(again.RigheArt->rows(), 2);
}

TEST_F(ListinoCamereForm, AReadOnlyUserFindsSaveAndDeleteDisabled)
{
    // User and permissions are set before open(), because the buttons are checked as soon as the
    // form is up.
    archivio.stato.programma.UtenteCorrente = QStringLiteral("Rossi");
    archivio.stato.permessi.PermessoListini = true;
    archivio.stato.permessi.PermessoListiniSoloLettura = true;
    F_ListinoCamere &f = open();
    EXPECT_FALSE(f.Ins->isEnabled());
    EXPECT_FALSE(f.Command15->isEnabled());
    // The row is complete and valid, so the refusal below can only come from the permission. Enter
    // in Giorni does not go through the disabled button, which is why the save has to check for
    // itself.
    fill(f, "BASE", "DOP", "", "", "80", "10", "1");
    dialogs.expectMessage(QStringLiteral("Attenzione, l'utente non ha il permesso per questa operazione."));
    QTest::keyClick(f.Giorni, Qt::Key_Return); // the save refused, and told
    EXPECT_EQ(perCamera(), QStringList());
}

TEST_F(ListinoCamereForm, TheRowsShownArePrintedAsTextLines)
{
    // Two BASE rows with an ESTATE2025 row between them: the search has one to leave out, and SIN
    // stored before DOP shows that the print keeps this order instead of sorting by code.
    for (const auto &[listino, codice, prezzo] : {std::tuple{"BASE", "SIN", 70.0}, std::tuple{"ESTATE2025", "DOP", 1250.0},
                                                  std::tuple{"BASE", "DOP", 80.0}})
        archivio.riga(QStringLiteral("TabellaListinoCamere"), {{"Listino", QString::fromUtf8(listino)},
                                                               {"CodiceTipologia", QString::fromUtf8(codice)},
                                                               {"Dal", QStringLiteral("1/6")},
                                                               {"Al", QStringLiteral("30/9")},
                                                               {"Prezzo", prezzo},
                                                               {"Iva", 10.0},
                                                               {"Giorni", 7}});
    F_ListinoCamere &f = open();
    // Typed in small letters on purpose: the search finds BASE whatever the case.
    f.ListinoRic->setEditText(QStringLiteral("base"));
    f.Cerca->click();
    click(*f.RigheArt, 2, 1);
    screenshot(f, QStringLiteral("listino-camere.png"));
    // Columns 5, 6 and 7 are the price, the rate and the days, set flush right. A text too long
    // for its column loses its far end: "Dal (gg/mm)" is cut to "Dal (gg/mm" in ten places, while
    // "Giorni", flush right in five, keeps "iorni". The date is passed in, so the first line is
    // fixed.
    const QStringList lines =
        vm::shared::StampaVisualizzati::righe(*f.RigheArt, {5, 6, 7}, vm::DateTime::fromDate(2025, 3, 7));
    const QString rule(141, u'-');
    // Each column as wide as its box: the list's name whole.
    EXPECT_EQ(lines, (QStringList{"Data di Stampa: 07/03/2025", "", rule,
                                  "Listino        |Cod. Tipologia (Camera)        |Dal (gg/mm|Al (gg/mm)|   Prezzo| Iva|iorni|", rule,
                                  "BASE           |SIN                            |1/6       |30/9      |    70,00|  10|    7|",
                                  "BASE           |DOP                            |1/6       |30/9      |    80,00|  10|    7|", rule}));

    // Straight to the PDF printer: the file holds the rows (pdftotext spaces the words by their
    // place on the page, so blanks are compared collapsed).
    const vm::core::FixedClock oggi(vm::DateTime::fromDateTime(2025, 3, 7, 10, 30));
    f.CL->click();
    f.Picture1_Click();
    // The rest depends on this tick, since without it Command1 opens a preview and writes no file.
    ASSERT_TRUE(f.AbilitaStampaPdf->isChecked());
    dialogs.expectMessage(QStringLiteral("Stampa salvata nel file: ")).icon(Icon::Information);
    f.Command1->click();
    const QString pdf = pdfStampato();
    ASSERT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    EXPECT_TRUE(pdf.startsWith(pdfDir.path()));
    // simplified() turns each run of blanks into one, so the padded "    70,00" is compared as "
    // 70,00".
    const QString text = pdfText(pdf).simplified();
    // All three rows are expected here, ESTATE2025 among them, although the search above had left
    // only the BASE ones. The clock fixed at 7 March 2025 makes the date line predictable.
    for (const char *expected : {"Data di Stampa: 07/03/2025", "Listino |Cod. Tipologia (Camera) |Dal (gg/mm|Al (gg/mm)| Prezzo| Iva|iorni|",
                                 "BASE |SIN |1/6 |30/9 | 70,00| 10| 7|", "BASE |DOP |1/6 |30/9 | 80,00| 10| 7|",
                                 "ESTATE2025 |DOP |1/6 |30/9 | 1250,00| 10| 7|"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The lines went into this workstation's own rows: another one sees none.
    const vm::db::Database other = vm::db::Database::openSeparate(archivio.stato.programma.PercorsoArchivio);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 0);

    // Unticked, the print opens in a preview window.
    f.AbilitaStampaPdf->setChecked(false);
    f.Command1->click();
    vm::reports::ReportPreview *preview = nullptr;
    // The click hands back no window, so the preview is looked for among the application's
    // top-level widgets, passing over hidden ones.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<vm::reports::ReportPreview *>(w); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), 1);
    // Deleted by hand, so that the window does not outlive the test among the top-level widgets.
    delete preview;
}

} // namespace
