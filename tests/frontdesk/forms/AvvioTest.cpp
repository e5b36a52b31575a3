/*
 * Drives the main window through its real widgets: commands and rights, the room board's floor and
 * dates, options remembered between sessions, the switchboard and pay-TV timers, and the layout.
 * The fixture makes an archive with a few rooms, then a test writes its users, settings and
 * options, puts its own functions into ctx, and calls loginAs, which hands back the window. That
 * preparation comes before the login because the window takes it up while loading. Afterwards the
 * tests compare widgets, the stored options and the shared stato. An expected message is queued
 * before the action that shows it.
 */
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/AspettoPrenota.h"
#include "support/TestPictures.h"
#include "support/TestiInteri.h"

#include "frontdesk/MainTimers.h"
#include "frontdesk/forms/BookingHandOverPanel.h"
#include "frontdesk/forms/CalendarStrip.h"
#include "frontdesk/forms/RoomBoard.h"
#include "frontdesk/forms/RoomCell.h"

#include "core/FixedClock.h"
#include "core/IniFile.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "shared/Variabili.h"
#include "ui/DatePicker.h"
#include "ui/FlexGrid.h"
#include "ui/PulsanteGrafico.h"
#include "ui/UpDown.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using vm::ui::Answer;

namespace {

// Rooms stand on floors 0 (001), 1 (101 and 102) and 3 (301). Floor 2 is left without rooms on
// purpose, and the tests of the floor arrows and of the free-room count depend on exactly this
// set.
class AvvioTest : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        // An override does not run the base version by itself; the program's surroundings must be
        // set up before an archive can be made in them.
        StartUpProgram::SetUp();
        archive = useBoardArchive();
        test::addRoom(archive, QStringLiteral("001"), 0, 0, 0);
        test::addRoom(archive, QStringLiteral("101"), 1, 0, 0);
        test::addRoom(archive, QStringLiteral("102"), 1, 1, 0);
        test::addRoom(archive, QStringLiteral("301"), 3, 2, 1);
    }

    // Each form the commands may open, recorded by name with the company handed over.
    void registerForms(const QStringList &names)
    {
        // To be called before loginAs: a command whose form is not registered is disabled in the
        // loaded window. The name is captured by copy because the handler runs long after the loop
        // has ended.
        for (const QString &name : names)
            ctx.commands.add(name, [this, name](const MainCommandForms::Request &) {
                // The company is read when the command runs, not at registration. With company B
                // the entry is "F_Sveglie|B"; with none chosen it ends in the bare bar,
                // "F_Sveglie|".
                opened << name + u'|' + ctx.AziendaSelezionata;
            });
    }

    // Room 101 booked by booking 7 from 09/05/2026 to 12/05/2026.
    static void prenota101(const vm::db::Database &db)
    {
        // Works on the caller's connection and adds the room's movement only, no guests. The 7 is
        // the key by which a test can attach guest rows to the same booking. The parsed dates are
        // dereferenced unchecked, so the literals must stay valid day/month/year dates.
        vm::db::Recordset line = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti"));
        line.addNew();
        line.setValue(QStringLiteral("Tipo"), QStringLiteral("PrenotazioneCamera"));
        line.setValue(QStringLiteral("NroCamera"), QStringLiteral("101"));
        line.setValue(QStringLiteral("Dal"), *vm::DateTime::parse(QStringLiteral("09/05/2026")));
        line.setValue(QStringLiteral("Al"), *vm::DateTime::parse(QStringLiteral("12/05/2026")));
        line.setValue(QStringLiteral("PrenotazioneChiusa"), 0);
        line.setValue(QStringLiteral("IndicePrenotazioneAssociata"), 7);
        line.update();
    }

    // Reads the option back through a Variabili made for the call, so a test compares what was
    // remembered and not the state of a widget. It is used after the login; a test that needs
    // Variabili earlier sets PercorsoArchivio itself.
    double option(const QString &name)
    {
        return vm::shared::Variabili(stato, errori).LeggiVariabileNumerica(name);
    }

    QString archive;
    // One entry for each registered form a command really opened, in the order of opening; a
    // refused command leaves no entry.
    QStringList opened;
};

// The administrator has every command shown here, and the window is at its defaults since no
// option was stored. The floor shown and the count of free rooms are separate things: floor 0 has
// one cell, while the count covers the whole house.
TEST_F(AvvioTest, TheAdministratorsMainWindow)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_EQ(startForm(), nullptr);
    EXPECT_TRUE(avvio.isVisible());
    EXPECT_EQ(avvio.windowTitle(), QStringLiteral("Velmora Ver.3.9.4 - (Utente: Amministratore)"));
    EXPECT_TRUE(avvio.mConfigurazioni->menuAction()->isVisible());
    EXPECT_TRUE(avvio.AggiornamentoOnLine->isEnabled());
    EXPECT_TRUE(avvio.AbilitaGestioneSpiaggia->isVisible()); // the beach switch is reachable
    EXPECT_FALSE(avvio.primaAttivazione());
    EXPECT_EQ(stato.programma.CartellaCondivisa, home.shared());
    EXPECT_EQ(vm::core::IniFile::readString(home.path(QStringLiteral("Condivisa/Quirendal.ini")), u"Config", u"PercorsoDB"),
              home.path(QStringLiteral("Archivi/")));

    // The board shows the remembered floor (none: 0) for today and tomorrow.
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("0"));
    EXPECT_EQ(avvio.tabellone->cellCount(), 1);
    // No clock is fixed in this test, so the two dates are compared with each other and never with
    // a given day.
    EXPECT_EQ(avvio.Al->value().dayNumber() - avvio.Dal->value().dayNumber(), 1);
    // 001, 101, 102 and 301: the four rooms of all the floors, none of them booked.
    EXPECT_EQ(avvio.LabelCamereLibere->text(), QStringLiteral("Camere Disponibili: 4"));

    // F8 in the floor box shows the purge to the administrator; no purge is there to run yet.
    EXPECT_FALSE(avvio.mOttimizzazioneDatabase->isVisible());
    // The same key does nothing for a user who is not the administrator, as the next test checks.
    QTest::keyClick(avvio.NroPiano, Qt::Key_F8);
    EXPECT_TRUE(avvio.mOttimizzazioneDatabase->isVisible());
    EXPECT_FALSE(avvio.mOttimizzazioneDatabase->isEnabled());

    // A maximised window would not keep the size asked for, so that state is dropped before the
    // resize.
    avvio.setWindowState(Qt::WindowNoState);
    avvio.resize(1280, 760);
    settle();
    avvio.UpDown1->stepUp();
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("1"));
    // From floor 0 to floor 1, where 101 and 102 stand: the cells go from one to two.
    EXPECT_EQ(avvio.tabellone->cellCount(), 2);
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("avvio-amministratore.png"));

    // "CAL." shows the calendar strip and is remembered; "Menù" opens the command panel.
    avvio.MostraCalendario->click();
    EXPECT_EQ(option(QStringLiteral("F_Avvio_MostraCalendario")), 1);
    // isHidden tells whether the strip itself was hidden, whatever the state of its parents;
    // isVisible would also depend on them.
    EXPECT_FALSE(avvio.calendario->isHidden());
    avvio.Menu->setChecked(true);
    // setChecked changes the button without any mouse release, so the handler of the release is
    // called here by hand.
    avvio.Menu_MouseUp();
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("avvio-menu-calendario.png"));
    avvio.MostraCalendario->click();
    EXPECT_TRUE(avvio.calendario->isHidden());
    EXPECT_TRUE(avvio.FrameMenu->isHidden()); // the refresh closes the panel
}

// Rossi is added with no list of rights. What he loses shows in three ways: a menu entry or button
// hidden, one shown but disabled, and a command that refuses when it is run directly.
TEST_F(AvvioTest, AUserWithoutRightsLosesTheCommandsAsTheTableSays)
{
    test::addUser(archive, QStringLiteral("Rossi"), QString());
    // These forms are registered so that a command missing below is missing for want of the right,
    // not for want of its form. F_GestioneCamereNEW is the one he may still open.
    registerForms({QStringLiteral("F_SchedaAnagrafica"), QStringLiteral("F_StampaSituazione"), QStringLiteral("F_Configurazioni"),
                   QStringLiteral("F_RaggruppaPrenotazioni"), QStringLiteral("F_GestioneCamereNEW")});
    Avvio &avvio = loginAs(QStringLiteral("Rossi"));
    EXPECT_EQ(avvio.windowTitle(), QStringLiteral("Velmora Ver.3.9.4 - (Utente: Rossi)"));

    struct Expect {
        const char *name;
        bool visible;
        // Compared only when the entry is visible. In a row such as mConfigurazioni, hidden and
        // "enabled", the second value is not checked.
        bool enabled;
    };
    const Expect menus[] = {
        {"mConfigurazioni", false, true}, {"mListini", false, true},     {"mCreditiDebiti", false, true},
        {"mBackup", false, false},        {"mOttimizzazioneArchivio", false, false},
        {"mStampaIstat", false, true},    {"mStampaSituazione", false, true},
        {"m_CreditiPerCliente", true, false}, {"mRaggruppaPrenotazioni", false, true},
        {"mStampaPianoCamere", true, true},
    };
    for (const Expect &e : menus) {
        QAction *action = avvio.findChild<QAction *>(QString::fromLatin1(e.name));
        // Stops the test on a name that matches no action, since the pointer is used right after.
        ASSERT_NE(action, nullptr) << e.name;
        EXPECT_EQ(action->isVisible(), e.visible) << e.name;
        if (e.visible) {
            EXPECT_EQ(action->isEnabled(), e.enabled) << e.name;
        }
    }
    // The casts give the braced list a single element type, which the loop needs to deduce it from
    // buttons of different classes.
    for (QWidget *disabled : {static_cast<QWidget *>(avvio.Anagrafiche), static_cast<QWidget *>(avvio.Command2),
                              static_cast<QWidget *>(avvio.Command3), static_cast<QWidget *>(avvio.Command5),
                              static_cast<QWidget *>(avvio.Statistiche), static_cast<QWidget *>(avvio.InvioTelematico),
                              static_cast<QWidget *>(avvio.AggiornamentoOnLine), static_cast<QWidget *>(avvio.Command9),
                              static_cast<QWidget *>(avvio.Command4), static_cast<QWidget *>(avvio.Command15)})
        EXPECT_FALSE(disabled->isEnabled()) << disabled->objectName().toStdString();
    EXPECT_TRUE(avvio.Command8->isHidden());

    // Every command checks its permission again when it runs.
    avvio.apriComando(QStringLiteral("Anagrafiche"));
    avvio.apriComando(QStringLiteral("mStampaSituazione"));
    avvio.apriComando(QStringLiteral("mConfigurazioniGenerali"));
    avvio.apriComando(QStringLiteral("mRaggruppaPrenotazioni"));
    avvio.apriComando(QStringLiteral("mStampaPianoCamere"));
    // Five commands were run and one opened. apriComando goes past the greyed buttons and hidden
    // entries, so the four absent names prove the check made at run time. No company is chosen,
    // hence nothing after the bar.
    EXPECT_EQ(opened, QStringList{QStringLiteral("F_GestioneCamereNEW|")});
    // The layout designer is handed nothing, nor started.
    avvio.mConfigurazioniStampe_Click();
    EXPECT_FALSE(QFileInfo::exists(home.path(QStringLiteral("Condivisa/QLConfig.ini"))));
    // ... and the purge is the administrator's alone.
    QTest::keyClick(avvio.NroPiano, Qt::Key_F8);
    EXPECT_FALSE(avvio.mOttimizzazioneDatabase->isVisible());
}

// Two forms are registered and the rest are not, for a user who lacks no right: here the
// registration alone decides which commands are enabled.
TEST_F(AvvioTest, CommandsOpenTheirFormsWhenRegisteredAndStayDisabledOtherwise)
{
    registerForms({QStringLiteral("F_ArriviPartenze"), QStringLiteral("F_Sveglie")});
    test::setSetting(archive, QStringLiteral("MultiAzienda"), true);
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_TRUE(avvio.Command2->isEnabled());
    EXPECT_TRUE(avvio.Command4->isEnabled());
    EXPECT_FALSE(avvio.Anagrafiche->isEnabled()); // F_SchedaAnagrafica belongs to a later area
    EXPECT_FALSE(avvio.mListinoCamere->isEnabled());
    EXPECT_FALSE(avvio.mImportazioneTabelle->isEnabled());
    EXPECT_FALSE(avvio.FMultiAzienda->isHidden());

    // Typed into the box and not picked from its list. It must reach ctx.AziendaSelezionata by the
    // time a command runs, which the "|B" of both entries shows.
    avvio.CodiceAzienda->setEditText(QStringLiteral("B"));
    avvio.Command2->click();
    avvio.Menu->setChecked(true);
    // The panel is opened again and checked open, otherwise finding it closed after Command4 would
    // prove nothing.
    avvio.Menu_MouseUp();
    EXPECT_FALSE(avvio.FrameMenu->isHidden());
    avvio.Command4->click();
    EXPECT_TRUE(avvio.FrameMenu->isHidden()); // the panel closes after its command
    EXPECT_EQ(opened, (QStringList{QStringLiteral("F_ArriviPartenze|B"), QStringLiteral("F_Sveglie|B")}));
    // Besides opening its form, the command leaves this field name among the hand-over values of
    // stato.
    EXPECT_EQ(stato.consegne.CampoFocusSveglie, QStringLiteral("NumeroCamera"));
}

// The styles exclude one another: choosing one unchecks the other, changes the board at once and
// stores a number, 2 for M_Simbolo. With nothing stored, M_Moderno is the one checked.
TEST_F(AvvioTest, TheDoorStyleIsRememberedForTheNextLoad)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_TRUE(avvio.M_Moderno->isChecked());
    avvio.M_Simbolo->trigger();
    EXPECT_EQ(option(QStringLiteral("Avvio_Grafica")), 2);
    EXPECT_TRUE(avvio.M_Simbolo->isChecked());
    EXPECT_FALSE(avvio.M_Moderno->isChecked());
    EXPECT_EQ(avvio.tabellone->doorStyle(), RoomBoardStyle::Simboli);

    // Changing user closes this window and brings back the login form, so `avvio` must not be used
    // from here on. The second login has its own reference, `again`.
    avvio.mCambiaUtente->trigger();
    settle();
    EXPECT_EQ(mainWindow(), nullptr);
    ASSERT_NE(startForm(), nullptr);
    Avvio &again = loginAs(QStringLiteral("Amministratore"));
    EXPECT_TRUE(again.M_Simbolo->isChecked());
    EXPECT_FALSE(again.M_Moderno->isChecked());
    EXPECT_EQ(again.tabellone->doorStyle(), RoomBoardStyle::Simboli);
}

// The options are written as an earlier session would have left them, before any window exists.
// Each is then checked by its effect as well as by its checked button, since a button restored
// without its effect would look right and do nothing.
TEST_F(AvvioTest, EveryToggleRestoredAtLoadTakesEffectAtOnce)
{
    // Today is 10/05/2026, so the board opens on the 10th to the 11th, inside the booking of the
    // 9th to the 12th. The clock has to be fixed before the login, when that first period is set.
    const vm::core::FixedClock clock(*vm::DateTime::parse(QStringLiteral("10/05/2026")));
    {
        // Room 101 is booked over the board's first period.
        const vm::db::Database db = vm::db::Database::open(archive);
        prenota101(db);
        // The names are chosen so that the two possible orders differ: Verdi has row 1 and Bianchi
        // row 2, while the alphabet would put Bianchi first. Both carry booking 7 and room 101,
        // the values written by prenota101.
        for (const char *name : {"Verdi Anna", "Bianchi Luca"}) {
            vm::db::Recordset guest = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni"));
            guest.addNew();
            guest.setValue(QStringLiteral("IndicePrenotazioneAssociata"), 7);
            guest.setValue(QStringLiteral("NroCameraCliente"), QStringLiteral("101"));
            guest.setValue(QStringLiteral("RagSociale"), QString::fromUtf8(name));
            guest.setValue(QStringLiteral("IndiceRiga"), name[0] == 'V' ? 1 : 2);
            guest.update();
        }
    }
    // What the last session left: every option the load restores, none at its default.
    stato.programma.PercorsoArchivio = archive;
    // No login has taken place yet, so this object depends on the archive path set by hand just
    // above.
    vm::shared::Variabili options(stato, errori);
    options.ScriviVariabileNumerica(QStringLiteral("F_Avvio_NroPiano"), 1);
    options.ScriviVariabileNumerica(QStringLiteral("F_Avvio_MostraCalendario"), 1);
    options.ScriviVariabileNumerica(QStringLiteral("Avvio_InformazioniCamera"), 1);
    options.ScriviVariabileNumerica(QStringLiteral("Avvio_Grafica"), 1);
    options.ScriviVariabileBoolean(QStringLiteral("F_Prenotazione_OrdinaperInserimento"), true);
    options.ScriviVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"), true);

    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // The floor and the door style: on the board drawn at the first showing.
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("1"));
    EXPECT_EQ(avvio.tabellone->cellCount(), 2);
    EXPECT_TRUE(avvio.M_Classico->isChecked());
    EXPECT_EQ(avvio.tabellone->doorStyle(), RoomBoardStyle::PorteClassiche);
    // "CAL.": the strip shows above the board.
    EXPECT_TRUE(avvio.MostraCalendario->isChecked());
    EXPECT_FALSE(avvio.calendario->isHidden());
    // The beach switch: its commands show.
    EXPECT_TRUE(avvio.AbilitaGestioneSpiaggia->isChecked());
    EXPECT_FALSE(avvio.CSpiaggia->isHidden());
    // " INF.": resting on the booked room shows its guests, in the order of entry.
    EXPECT_TRUE(avvio.InformazioniCamera->isChecked());
    // The stored option says "by order of entry" and this flag says "by customer", so the stored
    // true has to arrive here as false.
    EXPECT_FALSE(stato.varie.OrdinaPerCliente);
    const int cell = avvio.tabellone->cellOf(QStringLiteral("101"));
    // A room without a cell must stop the test before the index is used on the board.
    ASSERT_GT(cell, 0);
    // Called directly with the cell's index, so the result does not depend on where the pointer of
    // the test machine is.
    avvio.tabellone->Camera_MouseMove(cell);
    ASSERT_NE(avvio.tabellone->infoPanel(), nullptr);
    EXPECT_TRUE(avvio.tabellone->infoPanel()->isVisible());
    EXPECT_EQ(avvio.tabellone->infoPanel()->caption(),
              QStringLiteral("  Dal : 09/05/2026 Al : 12/05/2026  \r\n   - Verdi Anna \r\n   - Bianchi Luca "));

    // Restoring wrote nothing back; switching " INF." off and on works as before.
    EXPECT_EQ(option(QStringLiteral("Avvio_InformazioniCamera")), 1);
    avvio.InformazioniCamera->click();
    EXPECT_EQ(option(QStringLiteral("Avvio_InformazioniCamera")), 0);
    avvio.tabellone->clearHover();
    // The panel goes with a delay, so its hiding is waited for. Were it still showing from the
    // first time, the last check could not tell whether the new move had shown it again.
    QTRY_VERIFY_WITH_TIMEOUT(avvio.tabellone->infoPanel()->isHidden(), 2000);
    avvio.tabellone->Camera_MouseMove(cell);
    EXPECT_TRUE(avvio.tabellone->infoPanel()->isHidden());
}

// Floor 2 has no rooms, so the arrow goes from 1 to 3. At the highest and the lowest floor the
// arrows stay where they are.
TEST_F(AvvioTest, TheFloorArrowsStepOverMissingFloorsAndRememberTheFloor)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.NroPiano->setText(QStringLiteral("1"));
    avvio.UpDown1->stepUp();
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("3"));
    EXPECT_EQ(option(QStringLiteral("F_Avvio_NroPiano")), 3);
    avvio.UpDown1->stepUp();
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("3")); // no wrap-around
    avvio.NroPiano->setText(QStringLiteral("0"));
    avvio.UpDown1->stepDown();
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("0"));
    // Still 3, from the first step up. Text set in the box is not remembered by itself, and the
    // step down from floor 0 went nowhere, so nothing replaced it.
    EXPECT_EQ(option(QStringLiteral("F_Avvio_NroPiano")), 3);
}

// Two refusals are told apart: text that does not read as a number ("non è un numero corretto")
// and a number that cannot be a floor ("non è ammesso"). In both the box keeps what was typed, and
// neither the board nor the stored floor moves.
TEST_F(AvvioTest, AFloorTypedThatIsNoWholeNumberMovesToNoOtherFloor)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.activateWindow();
    // A widget has the keyboard focus only in an active window, and the loop below checks the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&avvio));
    // Typed with the keys, then an arrow: refused by the box's name, the floor box as typed.
    const struct {
        // The dot groups thousands and the comma marks decimals. So "1.5" is malformed, while
        // "1,5" and "1.234,50" are proper numbers that are not whole. 2147483648 is one more than
        // the largest signed 32-bit integer.
        const char *piano;
        const char *rifiuto;
    } casi[] = {{"1.5", "«1.5» nel campo Piano non è un numero corretto"},
                {"1,5", "«1,5» nel campo Piano non è ammesso"},
                {"1.234,50", "«1.234,50» nel campo Piano non è ammesso"},
                {"2b", "«2b» nel campo Piano non è un numero corretto"},
                {"2147483648", "«2147483648» nel campo Piano non è ammesso"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.piano);
        avvio.NroPiano->setFocus();
        avvio.NroPiano->selectAll();
        // The box is emptied first, so each case is typed from nothing and not added to the
        // refused text the case before left there.
        QTest::keyClick(avvio.NroPiano, Qt::Key_Delete);
        QTest::keyClicks(avvio.NroPiano, QString::fromUtf8(c.piano));
        dialogs.expectMessage(QString::fromUtf8(c.rifiuto));
        avvio.UpDown1->stepUp();
        EXPECT_EQ(avvio.NroPiano->text(), QString::fromUtf8(c.piano));
        EXPECT_TRUE(avvio.NroPiano->hasFocus());
    }
    EXPECT_EQ(option(QStringLiteral("F_Avvio_NroPiano")), 0) << "no floor remembered";
    // A whole number, "1.000" too, moves as designed; a text without digits is floor 0.
    avvio.NroPiano->setText(QStringLiteral("piano"));
    avvio.UpDown1->stepUp();
    // Text without digits counts as floor 0, and the next floor up from there is 1.
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("1"));
    avvio.NroPiano->setText(QStringLiteral("1.000"));
    avvio.UpDown1->stepDown();
    // "1.000" is one thousand; the nearest floor with rooms below it is 3.
    EXPECT_EQ(avvio.NroPiano->text(), QStringLiteral("3"));
}

// The one-day buttons change the dates at once but put off the redrawing of the board, so that
// quick presses share a single refresh.
TEST_F(AvvioTest, ABurstOfOneDayPressesRefreshesTheBoardOnce)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // A copy of the first date, taken before the presses change the box.
    const vm::DateTime dal = avvio.Dal->value();
    const int before = avvio.aggiornamenti();
    avvio.PiuArrivo->click();
    avvio.PiuArrivo->click();
    avvio.PiuPartenza->click();
    EXPECT_EQ(avvio.aggiornamenti(), before);
    EXPECT_EQ(avvio.Dal->value(), dal.addDays(2));
    // The departure starts at dal + 1. The two presses on the arrival carry it along to dal + 3,
    // and its own press makes it dal + 4, so the stay never shrinks to nothing.
    EXPECT_EQ(avvio.Al->value(), dal.addDays(4));
    // Keeps the event loop running longer than the delay. Exactly one refresh must follow: two
    // would mean that the presses were not gathered.
    QTest::qWait(500);
    EXPECT_EQ(avvio.aggiornamenti(), before + 1);
    EXPECT_EQ(avvio.TimerAggiorna->interval(), MainTimers::TimerAggiornaNext);
}

TEST_F(AvvioTest, ConfigurazioneCamereOpensBehindTheGateAndABusyGateEndsNothing)
{
    test::addUser(archive, QStringLiteral("Rossi"), QString());
    registerForms({QStringLiteral("F_ConfiguraGriglia")});
    bool through = false; // the gate's answer, as the operator left it
    // Captured by reference, so setting `through` later changes the answer of a service already
    // handed to the program.
    ctx.services.VerificaPasswordAmministratore = [&through] { return through; };
    Avvio &avvio = loginAs(QStringLiteral("Rossi"));

    // A gate left shut (an archive busy elsewhere that the operator gave up waiting for): no
    // form, and the program goes on. The gate itself ends it where a shut gate must.
    avvio.mConfigurazioniCamere_Click();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(dialogs.exitRequested());
    through = true;
    avvio.mConfigurazioniCamere_Click();
    // The single entry comes from the second call. Rossi was given no right, and the form opens
    // for him once the gate answers true.
    EXPECT_EQ(opened, QStringList{QStringLiteral("F_ConfiguraGriglia|")});
}

// The question comes before each update, and the outcome of the backup is told either way: a
// failure with its reason, a success without the path of the file.
TEST_F(AvvioTest, TheBackupBeforeAnUpdateTellsWhatItDid)
{
    // The button looks for this file in the program folder; without it the press ends at "Funzione
    // non disponibile" and no backup is offered. Its content plays no part in the messages checked
    // here.
    ASSERT_TRUE(vm::core::TextFile::writeBytes(vm::core::Paths::join(home.program(), QStringLiteral("Download.exe")), "updater"));
    EsitoBackup esito{EsitoBackup::Stato::NonEseguito, QStringLiteral("disco pieno.")};
    // Returns whatever `esito` holds at the moment of the press, so the second press can succeed
    // where the first failed.
    ctx.services.BackupAutomatico = [&] { return esito; };
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    dialogs.expectMessage(QStringLiteral("Effettuare un backup dei dati prima di eseguire l'aggiornamento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il backup non è stato effettuato: disco pieno."));
    avvio.AggiornamentoOnLine->click();
    esito = {EsitoBackup::Stato::Eseguito, QStringLiteral("/b/150325.mdb")};
    dialogs.expectMessage(QStringLiteral("Effettuare un backup dei dati prima di eseguire l'aggiornamento?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Backup Effettuato"));
    avvio.AggiornamentoOnLine->click();
}

// Without an updater the update button answers at once: no backup is offered for an update that
// cannot run.
TEST_F(AvvioTest, WithoutAnUpdaterTheUpdateButtonAnswersBeforeAnyBackup)
{
    int backup = 0;
    // Would report a success if it were called; the counter is what shows that it was not.
    ctx.services.BackupAutomatico = [&backup] {
        ++backup;
        return EsitoBackup{EsitoBackup::Stato::Eseguito, QStringLiteral("/b/150325.mdb")};
    };
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.activateWindow();
    dialogs.expectMessage(QStringLiteral("Funzione non disponibile")).icon(vm::ui::Icon::Exclamation);
    QTest::mouseClick(avvio.AggiornamentoOnLine, Qt::LeftButton);
    EXPECT_EQ(backup, 0);
}

// The menu entry asks and the button does not. The exits are recorded by the scripted dialogs, so
// the test goes on after each of them.
TEST_F(AvvioTest, TheWaysOut)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    dialogs.expectMessage(QStringLiteral("Terminare la sesione di lavoro?")).answer(Answer::No);
    avvio.mFine->trigger();
    EXPECT_FALSE(dialogs.exitRequested());
    dialogs.expectMessage(QStringLiteral("Terminare la sesione di lavoro?")).answer(Answer::Yes);
    avvio.mFine->trigger();
    avvio.Fine->click(); // never asks
    // Two exits with code 0: one from the menu answered with yes, one from the button. The no left
    // none.
    EXPECT_EQ(dialogs.exitRequests(), (QList<int>{0, 0}));
}

// ControllaImpostazioniCentralino brings the line and its timer into agreement with the settings
// each time it runs: it opens what is missing, leaves alone what is already open, and closes both
// when the setting is off.
TEST_F(AvvioTest, TheSwitchboardLineOpensOnItsDeviceWhileTheSettingIsOn)
{
    test::setSetting(archive, QStringLiteral("AbilitaGestioneCentralinoTelefonico"), 1);
    test::setSetting(archive, QStringLiteral("SecondiAggiornamentoCentralino"), 30);
    ctx.serialDevice = QStringLiteral("/dev/ttyTEST");
    QStringList devices;
    // An empty buffer takes the place of the serial port, and the list counts how often a line is
    // asked for.
    ctx.openSerialLine = [&devices](const QString &device) {
        devices << device;
        auto line = std::make_unique<QBuffer>();
        line->open(QIODevice::ReadOnly);
        return line;
    };
    int imports = 0;
    ctx.services.ImportaDaComEsegui = [&imports](QIODevice *) { ++imports; };
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_EQ(devices, QStringList{QStringLiteral("/dev/ttyTEST")});
    EXPECT_TRUE(avvio.lineaCentralinoAperta());
    EXPECT_TRUE(avvio.TimerCentralino->isActive());
    // 30 seconds in the settings become 30000 milliseconds on the timer.
    EXPECT_EQ(avvio.TimerCentralino->interval(), 30000);
    // Shortened only after the real interval has been checked, so that a poll comes within the
    // test's time.
    avvio.TimerCentralino->setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&imports] { return imports >= 1; }, 10000)); // one poll

    avvio.ControllaImpostazioniCentralino(); // a later activation: the line stays open
    EXPECT_EQ(devices.size(), 1);
    // Changed in memory and not in the archive: the next call works on stato.configurazione as it
    // stands.
    stato.configurazione.AbilitaGestioneCentralinoTelefonico = false;
    avvio.ControllaImpostazioniCentralino();
    EXPECT_FALSE(avvio.lineaCentralinoAperta());
    EXPECT_FALSE(avvio.TimerCentralino->isActive());
}

// A Qt timer started with interval 0 fires at every turn of the event loop, so a period of 0
// seconds has to leave it stopped. The line does not depend on the period and stays open.
TEST_F(AvvioTest, AnIntervalOfNoSecondsPollsNothingWhileTheLineStaysOpen)
{
    test::setSetting(archive, QStringLiteral("AbilitaGestioneCentralinoTelefonico"), 1);
    test::setSetting(archive, QStringLiteral("SecondiAggiornamentoCentralino"), 0);
    ctx.serialDevice = QStringLiteral("/dev/ttyTEST");
    ctx.openSerialLine = [](const QString &) {
        auto line = std::make_unique<QBuffer>();
        line->open(QIODevice::ReadOnly);
        return line;
    };
    int imports = 0;
    ctx.services.ImportaDaComEsegui = [&imports](QIODevice *) { ++imports; };
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_TRUE(avvio.lineaCentralinoAperta());
    EXPECT_FALSE(avvio.TimerCentralino->isActive());
    // Lets the event loop turn, so that a timer wrongly started would have had time to import.
    QTest::qWait(50);
    EXPECT_EQ(imports, 0);

    // A period set again is polled at the next activation; none again stops it.
    stato.configurazione.SecondiAggiornamentoCentralino = 30;
    avvio.ControllaImpostazioniCentralino();
    EXPECT_TRUE(avvio.TimerCentralino->isActive());
    EXPECT_EQ(avvio.TimerCentralino->interval(), 30000);
    stato.configurazione.SecondiAggiornamentoCentralino = 0;
    avvio.ControllaImpostazioniCentralino();
    EXPECT_FALSE(avvio.TimerCentralino->isActive());
    EXPECT_TRUE(avvio.lineaCentralinoAperta());
}

// The file in the program folder holds the time of the last exchange, and each tick decides from
// it. The ticks are called directly, which keeps the test from waiting for the timer.
TEST_F(AvvioTest, TheAutomaticPayTvExchangeFollowsTimerSkyTxt)
{
    int exchanges = 0;
    ctx.services.EseguiOperazioneSky = [&exchanges](const QString &, const QString &) { ++exchanges; };
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // Set after the login, on the settings in memory. The second tick follows the first at once,
    // well inside this interval, and so exchanges nothing.
    stato.configurazione.IntervalloAggiornamentoAutomaticoSky = 60;
    const QString file = MainTimers::timerSkyPath(home.program());

    avvio.TimerSky_Timer(); // first tick: the file is made, nothing exchanged
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(exchanges, 0);
    avvio.TimerSky_Timer();
    EXPECT_EQ(exchanges, 0);

    // Text that is not a time makes the exchange due. The tick inside the open save must still do
    // nothing, so the count passes from 0 to 1 only with the tick after it.
    vm::core::TextFile::write(file, QStringLiteral("nessuna ora\r\n"));
    // A tick while a save is open (waiting on a lock) leaves the exchange to the next tick.
    errori.write(archive, QString(), [&](const vm::db::Database &) { avvio.TimerSky_Timer(); });
    EXPECT_EQ(exchanges, 0);
    avvio.TimerSky_Timer(); // unreadable: due
    EXPECT_EQ(exchanges, 1);
    EXPECT_EQ(avvio.PulsanteAggiornaSky->text(), QStringLiteral("AGGIORNA SKY"));
    // The exchange replaced the unreadable text with a time that reads, from which the next
    // interval is counted.
    EXPECT_TRUE(MainTimers::readTimerSky(home.program()).value().has_value());
}

// The table disappears between the showing of the login form and the press of "Accedi", so it is
// the loading of the main window that finds it missing.
TEST_F(AvvioTest, AMissingSettingsTableIsRebuiltOnceAndTheWindowLoadsAgain)
{
    F_AvvioSelezioneUtente &form = start();
    vm::db::Database::open(archive).execute(QStringLiteral("DROP TABLE Configurazioni"));
    form.Accedi->click();
    settle();
    Avvio *avvio = mainWindow();
    ASSERT_NE(avvio, nullptr);
    EXPECT_TRUE(vm::db::Database::open(archive).tableExists(QStringLiteral("Configurazioni")));
    EXPECT_EQ(avvio->windowTitle(), QStringLiteral("Velmora Ver.3.9.4 - (Utente: Amministratore)"));
    // Records in ctx that the rebuild has taken place; the window that loads after it is the one
    // checked above.
    EXPECT_TRUE(ctx.avvioRicostruito);
}

// The toolbar at 1024 x 768 with every group it can show: the beach button, the pay-TV group,
// the company frame. Each button lies whole in the window, in a place of its own: a click at its
// centre reaches it, and no control covers another.
TEST_F(AvvioTest, AtTenTwentyFourByTheBeachButtonHasItsOwnPlaceAndEveryButtonIsReached)
{
    // Both forms are registered because their buttons are really clicked further down; an
    // unregistered one would be disabled and open nothing.
    registerForms({QStringLiteral("F_SchedaAnagrafica"), QStringLiteral("F_Spiaggia")});
    test::setSetting(archive, QStringLiteral("MultiAzienda"), true);
    test::setSetting(archive, QStringLiteral("Sky"), 1);
    stato.programma.PercorsoArchivio = archive;
    vm::shared::Variabili(stato, errori).ScriviVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"), true);
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.showNormal();
    avvio.resize(1024, 768);
    settle();
    // All that follows is about this size. If the window could not take it, the test stops here
    // instead of measuring another layout.
    ASSERT_EQ(avvio.size(), QSize(1024, 768));
    ASSERT_FALSE(avvio.CSpiaggia->isHidden());
    ASSERT_FALSE(avvio.Command14->isHidden());
    ASSERT_FALSE(avvio.FMultiAzienda->isHidden());
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("finestra-principale-1024x768.png"));

    const QList<QWidget *> controlli = {avvio.Anagrafiche, avvio.Command2, avvio.Command3, avvio.Command5, avvio.Statistiche,
                                        avvio.InvioTelematico, avvio.CSpiaggia, avvio.Command14, avvio.PulsanteAggiornaSky,
                                        avvio.FMultiAzienda, avvio.FInfo, avvio.AggiornamentoOnLine, avvio.Fine};
    const QRect finestra = avvio.rect();
    for (QWidget *w : controlli) {
        // The controls have different parents, so each position is brought into the window's
        // coordinates before any comparison.
        const QRect dove(w->mapTo(&avvio, QPoint(0, 0)), w->size());
        EXPECT_TRUE(finestra.contains(dove)) << w->objectName().toStdString();
        if (qobject_cast<QAbstractButton *>(w)) {
            // childAt gives the innermost widget at the point, so a label lying inside the button
            // counts as the button itself. It gives null where there is no child.
            QWidget *colpito = avvio.childAt(dove.center());
            EXPECT_TRUE(colpito == w || w->isAncestorOf(colpito))
                << w->objectName().toStdString() << " is covered by "
                << (colpito ? colpito->objectName().toStdString() : std::string("nothing"));
        }
        for (QWidget *altro : controlli) {
            // A control inside another necessarily overlaps it, so such pairs are left out.
            if (altro == w || w->isAncestorOf(altro) || altro->isAncestorOf(w))
                continue;
            // Both rectangles lose 2 pixels on every side, so an overlap of up to 4 passes. With
            // one button ending at 99 and the next starting at 96, the reduced edges are 97 and 98
            // and do not meet; starting at 95 they would.
            const QRect suo(altro->mapTo(&avvio, QPoint(0, 0)), altro->size());
            // The design's row of buttons overlaps by a pixel: a real cover is more.
            EXPECT_FALSE(dove.adjusted(2, 2, -2, -2).intersects(suo.adjusted(2, 2, -2, -2)))
                << w->objectName().toStdString() << " and " << altro->objectName().toStdString();
        }
    }
    EXPECT_TRUE(vm::test::testiInteri(avvio.Frame1)) << "the counters and the captions whole";

    // The guests' registry and the beach, each from its own button.
    QTest::mouseClick(avvio.Anagrafiche, Qt::LeftButton);
    QTest::mouseClick(avvio.CSpiaggia, Qt::LeftButton);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("F_SchedaAnagrafica|"), QStringLiteral("F_Spiaggia|")}));

    // The beach switch off: the beach button goes, and the group after "Invio Telematico" takes
    // its place back.
    const int gruppo = avvio.Command14->x();
    avvio.AbilitaGestioneSpiaggia->trigger();
    EXPECT_TRUE(avvio.CSpiaggia->isHidden());
    // The group moves to the left when the beach button goes, yet must still begin beyond the
    // right edge of "Invio Telematico".
    EXPECT_LT(avvio.Command14->x(), gruppo);
    EXPECT_GT(avvio.Command14->x(), avvio.InvioTelematico->x() + avvio.InvioTelematico->width());
}

// A room at the board's left edge, on a floor of many columns: its occupancy badge, left of the
// door, stays whole inside the window at any size.
TEST_F(AvvioTest, TheBadgeOfARoomAtTheLeftEdgeIsWhole)
{
    const vm::core::FixedClock clock(*vm::DateTime::parse(QStringLiteral("10/05/2026")));
    test::setSetting(archive, QStringLiteral("Righe"), 2);
    // Sixteen columns make the cells narrow, which leaves the least room for the badge beside the
    // door at the left edge.
    test::setSetting(archive, QStringLiteral("Colonne"), 16);
    {
        const vm::db::Database db = vm::db::Database::open(archive);
        vm::db::Recordset tipo = db.openRecordset(QStringLiteral("SELECT * FROM TabellaTipologieCamere"));
        tipo.addNew();
        tipo.setValue(QStringLiteral("CodiceTipologia"), QStringLiteral("QUA"));
        tipo.setValue(QStringLiteral("NroPersone"), 4);
        tipo.update();
        // Every room gets the new type, so room 101 has places to show. Its 4 is the second number
        // of the badge checked below.
        db.execute(QStringLiteral("UPDATE TabellaStrutturaCamere SET CodiceTipologia = 'QUA'"));
        prenota101(db);
    }
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.showNormal();
    avvio.UpDown1->stepUp();
    ASSERT_EQ(avvio.NroPiano->text(), QStringLiteral("1"));
    for (const QSize dimensione : {QSize(1600, 1000), QSize(1024, 768)}) {
        avvio.resize(dimensione);
        settle();
        // Looked up again after each resize and not kept from one size to the next, as the board
        // may have been drawn anew.
        const RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("101")));
        ASSERT_NE(cella, nullptr);
        ASSERT_EQ(cella->look().numeroPosti, QStringLiteral(" 0 | 4 "));
        // The whole cell is measured in the window's coordinates: a negative left edge would mean
        // that part of it is cut off.
        const QRect dove(cella->mapTo(&avvio, QPoint(0, 0)), cella->size());
        EXPECT_GE(dove.left(), 0) << dimensione.width();
        EXPECT_LE(dove.right(), avvio.width()) << dimensione.width();
    }
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("tabellone-camera-101-al-bordo.png"));
}

// "Abilita Gestione Spiaggia" chosen from its menu with the mouse: the choice is stored and the
// beach button and price list show (or go) at once, not at the next activation.
TEST_F(AvvioTest, TheBeachSwitchShowsOrHidesTheBeachButtonAsItIsStored)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    avvio.showNormal();
    avvio.resize(1024, 768);
    avvio.activateWindow();
    settle();
    ASSERT_TRUE(avvio.CSpiaggia->isHidden());
    // Goes through the menu as the mouse does: a click on its title, then one on the entry once
    // the menu is on screen. Entries are not widgets, so the points come from actionGeometry. A
    // failed ASSERT in here leaves only this function, and the test goes on with its checks.
    const auto scegli = [&avvio] {
        QMenu *menu = avvio.mConfigurazioni;
        QTest::mouseClick(avvio.menuBar, Qt::LeftButton, {}, avvio.menuBar->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(avvio.AbilitaGestioneSpiaggia).center());
        settle();
    };
    // Reads the stored choice afresh at each call, apart from the checked state of the menu entry.
    const auto memorizzata = [this] {
        return vm::shared::Variabili(stato, errori).LeggiVariabileBoolean(QStringLiteral("Avvio_AbilitaGestioneSpiaggia"));
    };
    scegli();
    EXPECT_TRUE(avvio.AbilitaGestioneSpiaggia->isChecked());
    EXPECT_TRUE(memorizzata());
    EXPECT_FALSE(avvio.CSpiaggia->isHidden());
    EXPECT_TRUE(avvio.mListinoSpiaggia->isVisible());
    vm::test::TestPictures::save(avvio.grab(), QStringLiteral("finestra-principale-spiaggia-abilitata.png"));
    // The same path a second time switches it off, and the stored value, the button and the price
    // list must all follow.
    scegli();
    EXPECT_FALSE(avvio.AbilitaGestioneSpiaggia->isChecked());
    EXPECT_FALSE(memorizzata());
    EXPECT_TRUE(avvio.CSpiaggia->isHidden());
    EXPECT_FALSE(avvio.mListinoSpiaggia->isVisible());
}

// "Prenota" of the multi-room frame shows the program folder's pictures: at rest before a room is
// chosen, armed once one is, at rest again after "Annulla".
TEST_F(AvvioTest, ThePrenotaButtonShowsItsPictureAtRestAndArmed)
{
    // The pictures must be in the program folder before the window loads; a failed copy stops the
    // test, since the comparisons below look in that folder.
    ASSERT_TRUE(vm::test::copiaImmaginiPrenota(home.program()));
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    QTest::mouseClick(avvio.PrenotazioneMultipla, Qt::LeftButton);
    settle();
    ASSERT_TRUE(avvio.FramePrenotazioneMultipla->isVisible());
    BookingHandOverPanel *pannello = avvio.tabellone->multiRoomPanel();
    ASSERT_NE(pannello, nullptr);
    vm::ui::PulsanteGrafico &prenota = *pannello->prenotazione();
    // The text joins the picture, the background colour and whether the button is enabled, so one
    // comparison covers all three.
    EXPECT_EQ(vm::test::aspettoPrenota(prenota, home.program()), QStringLiteral("riposo #d4d0c8 disabilitato"));
    vm::test::TestPictures::save(prenota.grab(), QStringLiteral("prenota-tabellone-riposo.png"));

    // Room 001 is on floor 0, which the board shows when no floor is remembered, so no arrow has
    // to be pressed first.
    vm::frontdesk::RoomCell *cella = avvio.tabellone->cell(avvio.tabellone->cellOf(QStringLiteral("001")));
    ASSERT_NE(cella, nullptr);
    QTest::mouseClick(cella, Qt::LeftButton, {}, cella->rect().center());
    settle();
    // In multi-room mode a click on a room adds it to the panel's grid. It is the first row there
    // that arms the button.
    EXPECT_EQ(pannello->griglia()->textMatrix(0, 1), QStringLiteral("001"));
    EXPECT_EQ(vm::test::aspettoPrenota(prenota, home.program()), QStringLiteral("armato #ffff80 abilitato"));
    EXPECT_FALSE(prenota.rettangoloImmagine().isEmpty());
    vm::test::TestPictures::save(prenota.grab(), QStringLiteral("prenota-tabellone-armato.png"));
    vm::test::TestPictures::save(avvio.FramePrenotazioneMultipla->grab(), QStringLiteral("prenota-tabellone-riquadro.png"));

    QTest::mouseClick(pannello->annulla(), Qt::LeftButton);
    settle();
    // Back to the very same look as before the room was chosen: "Annulla" must undo the picture,
    // the colour and the enabled state together.
    EXPECT_EQ(vm::test::aspettoPrenota(prenota, home.program()), QStringLiteral("riposo #d4d0c8 disabilitato"));
}

} // namespace
