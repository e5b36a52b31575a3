/*
 * Drives the room grid editor through its own widgets and compares what it shows with what the
 * archive then holds. Each test seeds rooms, types or companies, opens the form, types or drags on
 * the grid, and reads the result back from the cells and from archivio.pianta(). Dialogs are
 * scripted: the expected messages and their answers are queued in the order they will appear,
 * before the click that raises them. The two parameterised suites at the end run the same scenario
 * once per combination of answers, for saves that take stored rooms out of the plan.
 */
#include "rooms/forms/F_ConfiguraGriglia.h"
#include "rooms/forms/F_TipologiaCamere.h"

#include "RoomsFormsTestSupport.h"

#include "support/CasiAltraPostazione.h"

#include "rooms/ColoriCamere.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace vm::rooms;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

using vm::rooms::test::Blu;
using vm::rooms::test::Verde;

// Every test starts from a grid of 3 rows by 4 columns and two room types, DOP in green and SIN in
// blue. The expected cells and colours below rest on these values, so a change here shifts many of
// them.
class ConfiguraGrigliaForm : public test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        archivio.dimensioni(3, 4);
        archivio.tipologia(QStringLiteral("DOP"), QStringLiteral("Doppia"), Verde);
        archivio.tipologia(QStringLiteral("SIN"), QStringLiteral("Singola"), Blu);
    }

    // Opened by each test and not by SetUp, because the form shows what the archive holds at that
    // moment: rooms must be seeded first.
    F_ConfiguraGriglia &open() { return forms.show<F_ConfiguraGriglia>(); }

    // Moves the current cell, then sends the keys to the grid. The keys add up to the cell's text
    // one character at a time, so a cell that already holds a room has to be emptied with
    // Backspace first.
    static void type(F_ConfiguraGriglia &f, int row, int col, const QString &text)
    {
        f.Griglia->setRow(row);
        f.Griglia->setCol(col);
        QTest::keyClicks(f.Griglia, text);
    }

    // The cells painted with the colour, as "row,col".
    static QStringList painted(const F_ConfiguraGriglia &f, int colour)
    {
        // The scan goes row by row and left to right, so expected lists must be in that order:
        // "0,2" comes before "1,0".
        QStringList cells;
        for (int r = 0; r < f.Griglia->rows(); ++r)
            for (int c = 0; c < f.Griglia->cols(); ++c)
                if (f.Griglia->cellBackColor(r, c) == colour)
                    cells << QStringLiteral("%1,%2").arg(r).arg(c);
        return cells;
    }

    void chooseType(F_ConfiguraGriglia &f, const QString &name)
    {
        // The name is looked up in column 1 of the type list and the first match is clicked. A
        // missing name is recorded as a failure but does not stop the test, so the type chosen
        // before would stay in force for the drags that follow.
        for (int r = 0; r < f.GrigliaTipologie->rows(); ++r)
            if (f.GrigliaTipologie->textMatrix(r, 1) == name) {
                click(*f.GrigliaTipologie, r, 1);
                return;
            }
        ADD_FAILURE() << "no type " << name.toStdString();
    }

    void save(F_ConfiguraGriglia &f)
    {
        // The answer is queued first because click() returns only after the save has run. This
        // suits saves that ask just the one question; a test that expects a refusal or a further
        // question queues the messages itself.
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).buttons(Buttons::YesNo).icon(Icon::Question).answer(Answer::Yes);
        f.Registra->click();
    }
};

TEST_F(ConfiguraGrigliaForm, OpensOnFloorZeroWithTheTypesAndTheRoomCount)
{
    // The arguments after the number are floor, column and row, in that order, while the grid is
    // read as row, column. Room 001 at column 1, row 0 is therefore found at textMatrix(0, 1).
    archivio.camera(QStringLiteral("001"), 0, 1, 0, QStringLiteral("DOP"));
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("SIN"));
    archivio.camera(QStringLiteral("901"), 1, 9, 9, QStringLiteral("SIN")); // outside the grid
    F_ConfiguraGriglia &f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Configurazione Camere"));
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("0"));
    // The count covers the stored rooms of all floors, not those on view: 001 on floor 0, 101 on
    // floor 1 and 901, which sits at column 9, row 9 and has no cell in a 3 by 4 grid.
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Righe->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Colonne->text(), QStringLiteral("4"));
    EXPECT_EQ(f.Griglia->rows(), 3);
    EXPECT_EQ(f.Griglia->cols(), 4);
    EXPECT_EQ(f.Griglia->textMatrix(0, 1), QStringLiteral("001"));
    EXPECT_EQ(f.Griglia->cellBackColor(0, 1), Verde);
    EXPECT_EQ(f.NomeTipologiaSelezionata->text(), QStringLiteral("Nessuna tipologia selezionata"));
    EXPECT_TRUE(f.F_MultiAzienda->isHidden());
    ASSERT_EQ(f.GrigliaTipologie->rows(), 2);
    EXPECT_EQ(f.GrigliaTipologie->textMatrix(0, 1), QStringLiteral("Doppia"));
    EXPECT_EQ(f.GrigliaTipologie->cellBackColor(1, 1), Blu);

    // Stepping to another floor loads it at once: 101 appears and the cell that held 001 on floor
    // 0 becomes empty.
    f.PianoPiu->click();
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("101"));
    EXPECT_EQ(f.Griglia->textMatrix(0, 1), QString());
    // Two steps down from floor 1 pass floor 0 and reach -1, so floors below zero are allowed.
    f.PianoMeno->click();
    f.PianoMeno->click();
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("-1"));
}

TEST_F(ConfiguraGrigliaForm, KeysTypeRoomNumbersIntoTheCurrentCell)
{
    F_ConfiguraGriglia &f = open();
    type(f, 1, 2, QStringLiteral("12A"));
    EXPECT_EQ(f.Griglia->textMatrix(1, 2), QStringLiteral("12A"));
    QTest::keyClick(f.Griglia, Qt::Key_Return); // no invisible character in a room number
    QTest::keyClick(f.Griglia, Qt::Key_Escape);
    EXPECT_EQ(f.Griglia->textMatrix(1, 2), QStringLiteral("12A"));
    QTest::keyClick(f.Griglia, Qt::Key_Backspace); // the whole cell
    EXPECT_EQ(f.Griglia->textMatrix(1, 2), QString());
    // Return, Escape and Backspace all leave the current cell where it was, so the operator can go
    // on typing in the same place.
    EXPECT_EQ(f.Griglia->row(), 1);
    EXPECT_EQ(f.Griglia->col(), 2);
}

// The drags build on each other: every expected list depends on the colours left by the steps
// before it.
TEST_F(ConfiguraGrigliaForm, DraggingPaintsTheRectangleEitherWay)
{
    F_ConfiguraGriglia &f = open();
    chooseType(f, QStringLiteral("Doppia"));
    EXPECT_EQ(f.NomeTipologiaSelezionata->text(), QStringLiteral("Doppia"));
    EXPECT_EQ(f.coloreSelezionato(), Verde);
    drag(*f.Griglia, 0, 0, 1, 2);
    const QStringList rectangle = {"0,0", "0,1", "0,2", "1,0", "1,1", "1,2"};
    EXPECT_EQ(painted(f, Verde), rectangle);

    // From the lower right corner up to the upper left one: the same kind of rectangle.
    chooseType(f, QStringLiteral("Singola"));
    // The start corner is below and to the right of the end corner, so rows 1 to 2 and columns 2
    // to 3 are painted. Cell 1,2 was green from the first drag and is now blue, which is why it
    // drops out of the green list.
    drag(*f.Griglia, 2, 3, 1, 2);
    EXPECT_EQ(painted(f, Blu), (QStringList{"1,2", "1,3", "2,2", "2,3"}));
    EXPECT_EQ(painted(f, Verde), (QStringList{"0,0", "0,1", "0,2", "1,0", "1,1"}));

    // Type removal gives the window background; with no type selected a drag paints nothing.
    f.Command1->click();
    EXPECT_EQ(f.NomeTipologiaSelezionata->text(), QStringLiteral("Pulisci Griglia"));
    // Clears rows 0 to 1 and columns 0 to 1. Of the five green cells left, four are inside that
    // square and only 0,2 remains.
    drag(*f.Griglia, 1, 1, 0, 0);
    EXPECT_EQ(painted(f, Verde), QStringList{"0,2"});
    // Cell 0,3 was never painted and is listed with the cleared ones, so a cleared cell and an
    // untouched one look the same. The list is cut at four entries; the later blank cells are not
    // compared.
    EXPECT_EQ(painted(f, ColoriCamere::SfondoFinestra).mid(0, 4), (QStringList{"0,0", "0,1", "0,3", "1,0"}));
    f.AnnullaSelezione->click();
    EXPECT_EQ(f.coloreSelezionato(), ColoriCamere::NessunColore);
    // The drag crosses 2,2 and 2,3, which are blue. Their staying blue tells "no type selected"
    // apart from type removal, which would have blanked them.
    drag(*f.Griglia, 2, 0, 2, 3);
    EXPECT_EQ(painted(f, Blu), (QStringList{"1,2", "1,3", "2,2", "2,3"}));
}

TEST_F(ConfiguraGrigliaForm, ARoomRepeatedOnTheFloorIsRefusedAndNothingIsWritten)
{
    archivio.camera(QStringLiteral("001"), 0, 3, 2, QStringLiteral("DOP"));
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("SIN"));
    // The plan is copied before the form opens, so the comparison after the refusal covers every
    // stored room on both floors, not just the cells typed.
    const QStringList prima = archivio.pianta();
    F_ConfiguraGriglia &f = open();
    type(f, 0, 0, QStringLiteral("12"));
    type(f, 1, 3, QStringLiteral("12"));
    // The order matters: the save question is answered first, and the search for repeated rooms
    // follows only after the "Yes".
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("La Camera N° 12 è ripetuta in più di un posto!")).buttons(Buttons::Ok).icon(Icon::None);
    f.Registra->click();
    EXPECT_EQ(archivio.pianta(), prima);
    EXPECT_EQ(notice(), QString()); // no "Operazione Effettuata!" after a refusal
    EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);
    // The grid keeps what was typed, to be mended.
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("12"));
    EXPECT_EQ(f.Griglia->textMatrix(1, 3), QStringLiteral("12"));
    // Room 001 was stored at column 3, row 2, and is still shown in its cell after the refusal.
    EXPECT_EQ(f.Griglia->textMatrix(2, 3), QStringLiteral("001"));
}

// A room number is unique across the whole plan, not within one floor. Having the same row and
// column on the other floor does not make it the same room.
TEST_F(ConfiguraGrigliaForm, ARoomOfAnotherFloorIsRefusedAlsoAtTheSameCell)
{
    archivio.camera(QStringLiteral("101"), 1, 0, 0, QStringLiteral("SIN"));
    archivio.camera(QStringLiteral("102"), 1, 1, 0, QStringLiteral("SIN"));
    const QStringList prima = archivio.pianta();
    F_ConfiguraGriglia &f = open();
    for (const QString &room : {QStringLiteral("101"), QStringLiteral("102")}) {
        // On the first pass the current cell (0,0) is already empty. On the second it still holds
        // the refused 101, which must go before 102 is typed.
        QTest::keyClick(f.Griglia, Qt::Key_Backspace);
        type(f, 0, 0, room); // 101 at its very cell on floor 0, 102 at another cell
        dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("La Camera N° %1 è ripetuta in più di un posto!").arg(room)).buttons(Buttons::Ok);
        f.Registra->click();
        EXPECT_EQ(archivio.pianta(), prima);
        EXPECT_EQ(notice(), QString());
    }
}

TEST_F(ConfiguraGrigliaForm, TheFloorIsSavedWithItsTypesAndTheMainWindowIsAskedToRedraw)
{
    archivio.camera(QStringLiteral("999"), 0, 3, 2, QStringLiteral("DOP"));
    F_ConfiguraGriglia &f = open();
    // A "No" leaves the form open and editable, and the test carries on with the same window.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::No);
    f.Registra->click();
    QTest::keyClick(f.Griglia, Qt::Key_Backspace); // the cell (0,0) is current
    // Room 999 is stored at column 3, row 2, so this is its cell. Emptying it is how a room is
    // taken off the floor: the saved plan below no longer lists it.
    f.Griglia->setRow(2);
    f.Griglia->setCol(3);
    QTest::keyClick(f.Griglia, Qt::Key_Backspace);
    type(f, 0, 0, QStringLiteral("1"));
    type(f, 0, 1, QStringLiteral("2"));
    type(f, 1, 0, QStringLiteral("3"));
    chooseType(f, QStringLiteral("Doppia"));
    drag(*f.Griglia, 0, 0, 0, 1);
    chooseType(f, QStringLiteral("Singola"));
    drag(*f.Griglia, 1, 0, 2, 2); // an empty cell painted is no room
    save(f);
    // Each entry reads floor|column|row|room|type|company. Room 2, typed at row 0, column 1, gives
    // "0|1|0|2|DOP|", and the last field is empty without a company.
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|0|0|1|DOP|", "0|1|0|2|DOP|", "0|0|1|3|SIN|"}));
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Griglia->cellBackColor(2, 2), ColoriCamere::SfondoFinestra); // reloaded: blank
    EXPECT_TRUE(f.ProgressBar->isHidden());
    EXPECT_FALSE(f.Griglia->isHidden());

    // Another floor typed into the box is saved as that floor without "Aggiorna"; the rooms
    // shown are those of floor 0, so each of them is refused there.
    f.NroPiano->setText(QStringLiteral("4"));
    // One refusal is queued for each room, since the save does not stop at the first repeated
    // number: 1, 2 and 3 are all named before it gives up.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
    for (const char *room : {"1", "2", "3"})
        dialogs.expectMessage(QStringLiteral("La Camera N° %1 è ripetuta").arg(QString::fromUtf8(room)));
    f.Registra->click();
    // The three rooms of floor 0 are removed from the grid only. They must leave it before floor 4
    // can be saved, or they would be refused again.
    for (const auto &[row, col] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}}) {
        f.Griglia->setRow(row);
        f.Griglia->setCol(col);
        QTest::keyClick(f.Griglia, Qt::Key_Backspace);
    }
    type(f, 2, 3, QStringLiteral("401"));
    save(f);
    // A save replaces just the floor named in the box: the rooms of floor 0 are still stored
    // although their cells were emptied above. Floor 4 held no rooms, so the save had no further
    // question to ask.
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|0|0|1|DOP|", "0|1|0|2|DOP|", "0|0|1|3|SIN|", "4|3|2|401||"}));
}

TEST_F(ConfiguraGrigliaForm, CompaniesArePaintedOverRoomsInMultiCompanyMode)
{
    // Set before the form is opened, since the company frame is expected to be visible as soon as
    // the window appears.
    multiAzienda = true;
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("AZ2")}, {"Attivo", true}});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("AZ1")}, {"Attivo", true}});
    archivio.riga(QStringLiteral("ConfigurazioneMultiAzienda"), {{"CodiceAzienda", QStringLiteral("OLD")}, {"Attivo", false}});
    archivio.camera(QStringLiteral("12"), 0, 0, 0, QStringLiteral("DOP"), QStringLiteral("AZ1"));
    F_ConfiguraGriglia &f = open();
    EXPECT_FALSE(f.F_MultiAzienda->isHidden());
    EXPECT_FALSE(f.CaricaGestioneMultiAzienda->isEnabled()); // no companies form in this program
    // Three companies are stored but OLD is not active, so two are offered. They are sorted by
    // code: AZ1 comes first although AZ2 was inserted before it.
    ASSERT_EQ(f.CodiceAzienda->count(), 2);
    EXPECT_EQ(f.CodiceAzienda->itemText(0), QStringLiteral("AZ1"));
    // In this mode a cell shows the room and its company joined by "»". A room without a company
    // shows its number alone, as 13 does after it is typed.
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("12»AZ1"));
    type(f, 0, 1, QStringLiteral("13"));

    f.Command4->click(); // company removal
    EXPECT_EQ(f.LabelDCA->text(), QStringLiteral("Pulisci Griglia"));
    EXPECT_TRUE(f.CodiceAzienda->isHidden());
    // Removal strips the company and leaves the room number: "12»AZ1" becomes "12".
    drag(*f.Griglia, 0, 0, 0, 2);
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("12"));
    f.Command3->click();
    EXPECT_EQ(f.LabelDCA->text(), QStringLiteral("Codice Azienda:"));
    EXPECT_FALSE(f.CodiceAzienda->isHidden());
    // Index 1 is AZ2 in the sorted list. The drag then runs from right to left, and covers the row
    // just as one from left to right would.
    f.CodiceAzienda->setCurrentIndex(1);
    drag(*f.Griglia, 0, 2, 0, 0);
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QStringLiteral("12»AZ2"));
    EXPECT_EQ(f.Griglia->textMatrix(0, 1), QStringLiteral("13»AZ2"));
    EXPECT_EQ(f.Griglia->textMatrix(0, 2), QString()); // an empty cell gets no company
    save(f);
    // Room 13 was typed but never painted with a type, so its type field is empty while its
    // company is stored. The empty cell 0,2 yields no entry.
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|0|0|12|DOP|AZ2", "0|1|0|13||AZ2"}));
}

TEST_F(ConfiguraGrigliaForm, ResizingStoresTheGridAndDeletingTheWholePlanAsksTwice)
{
    // Both rooms are in column 0 and within the first five rows, so the narrow grid asked for
    // below still has a cell for each and the resize goes through.
    archivio.camera(QStringLiteral("101"), 1, 0, 0);
    archivio.camera(QStringLiteral("001"), 0, 0, 2);
    F_ConfiguraGriglia &f = open();
    f.Righe->setText(QStringLiteral("5"));
    f.Colonne->setText(QStringLiteral("0"));
    f.Command22->click();
    // Zero columns is raised to 1, and the corrected value is both stored and written back into
    // the box.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Righe, Colonne FROM Configurazioni")), QStringList{"5|1"});
    EXPECT_EQ(f.Colonne->text(), QStringLiteral("1"));
    EXPECT_EQ(f.Griglia->rows(), 5);
    EXPECT_EQ(f.Griglia->cols(), 1);
    EXPECT_EQ(f.Griglia->textMatrix(2, 0), QStringLiteral("001"));
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("2"));
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);

    const QString avviso = QStringLiteral("ATTENZIONE! QUESTO COMANDO CANCELLERA' COMPLETAMENTE LA STRUTTURA DELLE CAMERE!");
    const QString conferma = QStringLiteral("PER EFFETTUARE L'OPERAZIONE DI CANCELLAZIONE: confermo");
    // Cancelling the warning ends the command there, so no request for the confirming word is
    // queued.
    dialogs.expectMessage(avviso).buttons(Buttons::OkCancel).answer(Answer::Cancel);
    f.Command15->click();
    // The word has to match exactly: capitals, a trailing space and an empty answer are all turned
    // down.
    for (const char *answer : {"CONFERMO", "confermo ", ""}) {
        dialogs.expectMessage(avviso).answer(Answer::Ok);
        dialogs.expectInput(conferma).answerText(QString::fromUtf8(answer));
        f.Command15->click();
    }
    dialogs.expectMessage(avviso).answer(Answer::Ok);
    dialogs.expectInput(conferma).cancel();
    f.Command15->click();
    // Five attempts have been made by now, and both rooms are still stored.
    EXPECT_EQ(archivio.pianta().size(), 2);

    dialogs.expectMessage(avviso).answer(Answer::Ok);
    dialogs.expectInput(conferma).answerText(QStringLiteral("confermo"));
    f.Command15->click();
    // The deletion covers every floor, not the one shown: 101 on floor 1 goes together with 001 on
    // floor 0.
    EXPECT_EQ(archivio.pianta(), QStringList());
    EXPECT_EQ(f.NCamere->text(), QStringLiteral("0"));
}

TEST_F(ConfiguraGrigliaForm, AGridSizeThatWouldHideRoomsOfAnyFloorIsRefusedNamingThem)
{
    // In a grid of 2 rows by 3 columns the valid rows are 0 to 1 and the valid columns 0 to 2.
    // Room 104 at column 3 and room 203 at row 2 fall outside; 001 at column 0, row 0 fits and is
    // not named.
    archivio.camera(QStringLiteral("001"), 0, 0, 0);
    archivio.camera(QStringLiteral("104"), 1, 3, 0);
    archivio.camera(QStringLiteral("203"), 2, 2, 2);
    F_ConfiguraGriglia &f = open();
    f.activateWindow();
    // The steps below depend on keyboard focus and the Tab key, which need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // The operator types the new size into the two boxes and presses "Ridimensiona".
    const auto ridimensiona = [&](const QString &righe, const QString &colonne) {
        f.Righe->setFocus(Qt::TabFocusReason);
        f.Righe->selectAll();
        QTest::keyClicks(f.Righe, righe);
        QTest::keyClick(f.Righe, Qt::Key_Tab);
        ASSERT_TRUE(f.Colonne->hasFocus());
        f.Colonne->selectAll();
        QTest::keyClicks(f.Colonne, colonne);
        QTest::mouseClick(f.Command22, Qt::LeftButton);
    };
    const QString rifiuto = QStringLiteral("Attenzione! Con 2 righe e 3 colonne queste camere resterebbero fuori dalla griglia:\n"
                                           "104 (piano 1), 203 (piano 2).");
    dialogs.expectMessage(rifiuto).buttons(Buttons::Ok).icon(Icon::Exclamation);
    // Cleared beforehand, so that a true value after the refusal could only come from the resize.
    archivio.stato.richieste.AvvioDaAggiornare = false;
    ridimensiona(QStringLiteral("2"), QStringLiteral("3"));
    // A refusal must leave four things alone: the stored size, the configuration in memory, the
    // grid on screen and the request to refresh the main window.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Righe, Colonne FROM Configurazioni")), QStringList{"3|4"});
    EXPECT_EQ(archivio.stato.configurazione.RigheCamere, 3);
    EXPECT_EQ(archivio.stato.configurazione.ColonneCamere, 4);
    EXPECT_EQ(f.Griglia->rows(), 3);
    EXPECT_EQ(f.Griglia->cols(), 4);
    EXPECT_FALSE(archivio.stato.richieste.AvvioDaAggiornare);
    {
        // What the operator sees: the editor, and the refusal over it.
        QMessageBox avviso(QMessageBox::Warning, f.windowTitle(),
                           StrutturaCamere::messaggioNascoste(2, 3, {QStringLiteral("104 (piano 1)"), QStringLiteral("203 (piano 2)")}),
                           QMessageBox::Ok);
        avviso.adjustSize();
        QPixmap schermo = f.grab();
        QPainter pittore(&schermo);
        const QPixmap box = avviso.grab();
        pittore.drawPixmap((schermo.width() - box.width()) / 2, (schermo.height() - box.height()) / 2, box);
        pittore.end();
        vm::test::TestPictures::save(schermo, QStringLiteral("configurazione-camere-dimensioni-rifiutate.png"));
    }

    // Both stored floors keep their rooms: another floor saved at the size shown loses none of them.
    f.PianoPiu->click();
    EXPECT_EQ(f.Griglia->textMatrix(0, 3), QStringLiteral("104"));
    // Saving floor 1 leaves floors 0 and 2 as they were, so the room 203 named in the refusal is
    // still in the plan.
    save(f);
    EXPECT_EQ(archivio.pianta(), (QStringList{"0|0|0|001||", "1|3|0|104||", "2|2|2|203||"}));

    // A size that holds every room is stored.
    ridimensiona(QStringLiteral("3"), QStringLiteral("5"));
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Righe, Colonne FROM Configurazioni")), QStringList{"3|5"});
    EXPECT_EQ(f.Griglia->cols(), 5);
    EXPECT_TRUE(archivio.stato.richieste.AvvioDaAggiornare);
}

TEST_F(ConfiguraGrigliaForm, TheTypesFormOpensFromTheEditorAndItsNewTypeIsOfferedOnReturn)
{
    F_ConfiguraGriglia &f = open();
    f.Command2->click();
    auto *tipologie = forms.find<F_TipologiaCamere>();
    ASSERT_NE(tipologie, nullptr);
    EXPECT_TRUE(tipologie->isVisible());
    tipologie->CodiceTipologia->setText(QStringLiteral("TRI"));
    tipologie->NroPersone->setText(QStringLiteral("3"));
    tipologie->NomeTipologia->setText(QStringLiteral("Tripla"));
    // Queued before the colour button is clicked, for the same reason as the messages.
    dialogs.expectColour().answerColour(0x10C0F0);
    tipologie->SelezionaColore->click();
    tipologie->Command2->click();
    tipologie->Fine->click();
    settle();
    EXPECT_FALSE(forms.isLoaded<F_TipologiaCamere>());
    EXPECT_EQ(f.GrigliaTipologie->rows(), 3); // activated again: the list is current

    // The plan was not edited here, so no save question is queued for closing the editor. Closing
    // it asks for the main grid to be built again.
    f.Fine->click();
    EXPECT_TRUE(archivio.stato.richieste.GrigliaDaRicreare);
    EXPECT_FALSE(forms.isLoaded<F_ConfiguraGriglia>());
}

// Floor 2 holds room 201, which a booking names, and room 202. On floor 0 the operator types 2
// into the floor box without loading it, a room into a cell, then "Registra": after the save's own
// question, one naming floor 2 and its rooms, then one naming 201, which the save takes out of the
// plan. "No" to either writes nothing; "Sì" to both writes the grid as floor 2.
struct PianoNonCaricato {
    // Becomes the last part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char *nome;
    Answer piano;
    Answer prenotata; // Ok: not reached
};

// Joins the fixture with the parameter interface, so that TEST_P has the grid helpers and
// GetParam() together.
class ConfiguraGrigliaPianoNonCaricato : public ConfiguraGrigliaForm, public ::testing::WithParamInterface<PianoNonCaricato>
{
};

TEST_P(ConfiguraGrigliaPianoNonCaricato, AFloorNeverLoadedIsWrittenOverOnlyAfterTheQuestionsNamingItsRooms)
{
    const PianoNonCaricato &caso = GetParam();
    archivio.camera(QStringLiteral("201"), 2, 0, 0, QStringLiteral("DOP"));
    archivio.camera(QStringLiteral("202"), 2, 1, 0, QStringLiteral("DOP"));
    // A booking is a TabellaMovimenti row of type PrenotazioneCamera that names the room in
    // NroCamera. Room 202 has none, so it is listed in the floor question but gets no question of
    // its own.
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"Tipo", QStringLiteral("PrenotazioneCamera")}, {"NroCamera", QStringLiteral("201")}});
    const QStringList prima = archivio.pianta();
    F_ConfiguraGriglia &f = open();
    vm::test::attiva(f);
    f.NroPiano->setFocus(Qt::TabFocusReason);
    f.NroPiano->selectAll();
    QTest::keyClicks(f.NroPiano, QStringLiteral("2"));
    click(*f.Griglia, 2, 3);
    QTest::keyClicks(f.Griglia, QStringLiteral("205"));
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione delle Camere?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione! Il piano 2 non è stato caricato: registrando, la griglia sostituisce le sue camere 201, 202."))
        .buttons(Buttons::YesNo)
        .icon(Icon::Question)
        .defaultButton(Answer::No)
        .answer(caso.piano);
    // After a "No" to the floor question the save ends, so the booking question is queued only
    // when it will be reached.
    if (caso.prenotata != Answer::Ok)
        dialogs.expectMessage(QStringLiteral("Attenzione! La camera 201 ha delle prenotazioni e verrà tolta dalla struttura delle camere."))
            .buttons(Buttons::YesNo)
            .defaultButton(Answer::No)
            .answer(caso.prenotata);
    QTest::mouseClick(f.Registra, Qt::LeftButton);
    settle();
    // Covers both ways of declining: the booking question answered "No", and the one never reached
    // because the floor was refused.
    if (caso.prenotata != Answer::Yes) {
        EXPECT_EQ(archivio.pianta(), prima);
        EXPECT_EQ(notice(), QString());
        EXPECT_EQ(f.Griglia->textMatrix(2, 3), QStringLiteral("205")) << "the grid keeps what was drawn";
        return;
    }
    // The whole floor is replaced, so 201 and 202 are both gone. Room 205 was drawn at row 2,
    // column 3 and is stored as column 3, row 2.
    EXPECT_EQ(archivio.pianta(), QStringList{"2|3|2|205||"});
    EXPECT_EQ(notice(), QStringLiteral("Operazione Effettuata!"));
}

const PianoNonCaricato kPianiNonCaricati[] = {
    {"PianoNo", Answer::No, Answer::Ok},
    {"PrenotataNo", Answer::Yes, Answer::No},
    {"EntrambeSi", Answer::Yes, Answer::Yes},
};

INSTANTIATE_TEST_SUITE_P(Risposte, ConfiguraGrigliaPianoNonCaricato, ::testing::ValuesIn(kPianiNonCaricati),
                         [](const ::testing::TestParamInfo<PianoNonCaricato> &c) { return std::string(c.param.nome); });

// A room that a booking names taken off the floor shown: its save, from "Registra" or from the
// question of "Esci", names it and asks; "No" writes nothing, "Sì" takes it out of the plan. Another
// floor typed meanwhile into the floor box (without loading it) is not the one the question saves.
struct CameraPrenotataTolta {
    const char *nome;
    // True closes the editor with Fine and saves from its question; false saves with Registra.
    bool daEsci;
    Answer risposta;
};

class ConfiguraGrigliaCameraPrenotata : public ConfiguraGrigliaForm, public ::testing::WithParamInterface<CameraPrenotataTolta>
{
};

TEST_P(ConfiguraGrigliaCameraPrenotata, ARoomWithBookingsLeavesThePlanOnlyAfterItsQuestion)
{
    const CameraPrenotataTolta &caso = GetParam();
    archivio.camera(QStringLiteral("001"), 0, 0, 0, QStringLiteral("DOP"));
    archivio.camera(QStringLiteral("002"), 0, 1, 0, QStringLiteral("DOP"));
    // Floor 3 holds a room so that a save aimed at the wrong floor would show: 301 must come
    // through every case unchanged.
    archivio.camera(QStringLiteral("301"), 3, 0, 0, QStringLiteral("DOP"));
    archivio.riga(QStringLiteral("TabellaMovimenti"), {{"Tipo", QStringLiteral("PrenotazioneCamera")}, {"NroCamera", QStringLiteral("001")}});
    const QStringList prima = archivio.pianta();
    F_ConfiguraGriglia &f = open();
    vm::test::attiva(f);
    click(*f.Griglia, 0, 0);
    QTest::keyClick(f.Griglia, Qt::Key_Backspace);
    if (caso.daEsci) {
        f.NroPiano->setFocus(Qt::TabFocusReason);
        f.NroPiano->selectAll();
        QTest::keyClicks(f.NroPiano, QStringLiteral("3"));
    }
    const QString domanda = QStringLiteral("Salvare la configurazione delle Camere?");
    dialogs.expectMessage(domanda).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione! La camera 001 ha delle prenotazioni e verrà tolta dalla struttura delle camere."))
        .answer(caso.risposta);
    // Both buttons lead to the same two questions, so one script serves both routes.
    QTest::mouseClick(caso.daEsci ? f.Fine : f.Registra, Qt::LeftButton);
    settle();
    if (caso.risposta == Answer::Yes) {
        EXPECT_EQ(archivio.pianta(), (QStringList{"0|1|0|002|DOP|", "3|0|0|301|DOP|"}));
        // After a "Yes" the editor is gone if the save came from Fine and still open if it came
        // from Registra.
        EXPECT_EQ(forms.isLoaded<F_ConfiguraGriglia>(), !caso.daEsci);
        return;
    }
    EXPECT_EQ(archivio.pianta(), prima);
    ASSERT_TRUE(forms.isLoaded<F_ConfiguraGriglia>()) << "the save declined keeps the editor open";
    EXPECT_EQ(f.Griglia->textMatrix(0, 0), QString());
    // On the Fine route the box read 3 before the click. After the refusal it shows 0 again, the
    // floor whose rooms are in the grid.
    EXPECT_EQ(f.NroPiano->text(), QStringLiteral("0")) << "the floor shown";
}

// Both routes crossed with both answers, four cases in all.
const CameraPrenotataTolta kCamerePrenotate[] = {
    {"RegistraSi", false, Answer::Yes},
    {"RegistraNo", false, Answer::No},
    {"EsciSi", true, Answer::Yes},
    {"EsciNo", true, Answer::No},
};

INSTANTIATE_TEST_SUITE_P(Vie, ConfiguraGrigliaCameraPrenotata, ::testing::ValuesIn(kCamerePrenotate),
                         [](const ::testing::TestParamInfo<CameraPrenotataTolta> &c) { return std::string(c.param.nome); });

} // namespace
