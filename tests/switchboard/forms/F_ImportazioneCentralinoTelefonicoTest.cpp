/*
 * Exercises the switchboard form against a test archive: its settings boxes, the import of calls
 * from a line, the filtered call list, the deletions and the opening of a booking. A test prepares
 * rows, opens the form with apri(), acts through keys, clicks or the form's buttons, and then
 * compares the boxes, the tables and the program's settings in memory. Messages have to be
 * announced through dialogs before the action that raises them, since they are answered while it
 * runs. The text lines from the switchboard come from a QBuffer, or the import runs without a line
 * at all.
 */
#include "switchboard/forms/SwitchboardFormTest.h"

#include "switchboard/ImportaDaCom.h"
#include "switchboard/ImpostazioniCentralino.h"
#include "switchboard/forms/F_ImportazioneCentralinoTelefonico.h"

#include "db/TextRules.h"

#include "shared/Variabili.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace vm::switchboard;
using vm::DateTime;
using vm::switchboard::test::giorno;

namespace {

// Adds the operator's gestures and the access to the settings row that the tests share. The form
// is opened by name through comandi and then looked up in forms, so a test works on the instance
// the program itself would use.
class F_ImportazioneCentralinoTelefonicoTest : public test::SwitchboardFormTest
{
protected:
    // As the main window's switchboard button opens it.
    F_ImportazioneCentralinoTelefonico &apri()
    {
        EXPECT_TRUE(comandi.open(QStringLiteral("F_ImportazioneCentralinoTelefonico")));
        settle();
        F_ImportazioneCentralinoTelefonico *f = forms.find<F_ImportazioneCentralinoTelefonico>();
        EXPECT_NE(f, nullptr);
        // The window is made active because Qt gives keyboard focus to widgets of the active
        // window, and the tests depend on boxes gaining and losing it.
        f->activateWindow();
        return *f;
    }
    // The operator leaves a box with the Tab key.
    static void esci(QWidget *box)
    {
        // Focus is put on the box first, so that Tab really makes it lose focus, which is what
        // sets off the check made on leaving.
        box->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // The operator picks a state option with the mouse.
    static void scegli(QRadioButton *opzione)
    {
        // The click lands 8 pixels from the left edge at half height, on the round mark: the
        // middle of a wide radio button can lie outside the area that reacts.
        QTest::mouseClick(opzione, Qt::LeftButton, {}, QPoint(8, opzione->height() / 2));
        settle();
    }
    vm::db::Value impostazione(const char *campo) const
    {
        // The column name is put into the statement text because SQL cannot bind a name as a
        // parameter; callers pass literal column names.
        return archivio.db().scalar(QStringLiteral("SELECT %1 FROM Configurazioni").arg(QString::fromLatin1(campo)));
    }
    void impostazioni(std::initializer_list<std::pair<const char *, vm::db::Value>> valori)
    {
        // The old row goes first, so that the table holds a single row and impostazione(), which
        // selects without a condition, can read no other.
        archivio.db().execute(QStringLiteral("DELETE FROM Configurazioni"));
        archivio.riga(QStringLiteral("Configurazioni"), valori);
    }
};

TEST_F(F_ImportazioneCentralinoTelefonicoTest, TheIntervalIsHeldAt60AndTheCostsAreSavedAsShown)
{
    impostazioni({{"AbilitaGestioneCentralinoTelefonico", 1},
                  {"Centralino", "Vecchio"},
                  {"CostoAScattoCentralino", 0.1234},
                  {"SecondiAggiornamentoCentralino", 30.0}});
    F_ImportazioneCentralinoTelefonico &f = apri();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Gestione Centralino Telefonico"));
    EXPECT_TRUE(f.AbilitaGestioneCentralinoTelefonico->isChecked());
    EXPECT_EQ(f.Centralino->currentText(), QStringLiteral("Vecchio"));
    // This cost was not given to the row, and the box stays empty instead of showing 0,00.
    EXPECT_EQ(f.CostoAlMinutoCentralino->text(), QString());
    EXPECT_EQ(f.SecondiAggiornamentoCentralino->text(), QStringLiteral("30"));
    fotografa(&f, QStringLiteral("gestione-centralino-telefonico"));

    // Typing into the model box changes nothing; the list's entry is taken.
    f.Centralino->setFocus();
    QTest::keyClicks(f.Centralino, QStringLiteral("abc"));
    EXPECT_EQ(f.Centralino->currentText(), QStringLiteral("Vecchio"));
    f.Centralino->setCurrentIndex(0);
    // A point typed in the cost becomes a comma.
    f.CostoAlMinutoCentralino->setFocus();
    QTest::keyClicks(f.CostoAlMinutoCentralino, QStringLiteral("0.15"));
    EXPECT_EQ(f.CostoAlMinutoCentralino->text(), QStringLiteral("0,15"));

    // The box holds the stored 30, so merely leaving it brings the message and puts 60 in its
    // place, without a key typed into it.
    dialogs.expectMessage(QString::fromUtf8(ImpostazioniCentralino::MessaggioSecondi)).icon(vm::ui::Icon::Information);
    esci(f.SecondiAggiornamentoCentralino);
    EXPECT_EQ(f.SecondiAggiornamentoCentralino->text(), QStringLiteral("60"));
    esci(f.SecondiAggiornamentoCentralino); // 60 now: nothing said

    f.close(); // the window's close button saves as well
    settle();
    EXPECT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), nullptr);
    EXPECT_EQ(impostazione("Centralino").toString(), QString::fromLatin1(F_ImportazioneCentralinoTelefonico::ModelloCentralino));
    EXPECT_EQ(impostazione("CostoAlMinutoCentralino").toDouble(), 0.15);
    EXPECT_EQ(impostazione("CostoAScattoCentralino").toDouble(), 0.12) << "saved as shown";
    EXPECT_EQ(impostazione("SecondiAggiornamentoCentralino").toDouble(), 60);
    EXPECT_EQ(impostazione("UtilizzaTabelladiCorrispondenzaCamere").toLong(), 0);
    // The program's settings follow what was saved.
    EXPECT_EQ(archivio.stato.configurazione.CostoAlMinutoCentralino, 0.15);
    EXPECT_TRUE(archivio.stato.configurazione.AbilitaGestioneCentralinoTelefonico);

    // A fresh instance has to read the cost back from the archive and show it with a comma.
    F_ImportazioneCentralinoTelefonico &g = apri();
    EXPECT_EQ(g.CostoAlMinutoCentralino->text(), QStringLiteral("0,15"));
}

// The counterpart of the test above: the check on the interval belongs to leaving the box, so a
// form closed without entering it must write back 30 or even 0 unchanged and show no message.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, AnIntervalNeverEnteredIsSavedAgainAsItWas)
{
    // An archive that stores 0 keeps it (the main window then does not poll) until the box is typed into.
    for (const double secondi : {30.0, 0.0}) {
        impostazioni({{"SecondiAggiornamentoCentralino", secondi}});
        F_ImportazioneCentralinoTelefonico &f = apri();
        // click() presses the button without moving the focus, so the interval box is not entered
        // on the way out.
        f.Fine->click();
        settle();
        EXPECT_EQ(impostazione("SecondiAggiornamentoCentralino").toDouble(), secondi);
        EXPECT_EQ(impostazione("CostoAlMinutoCentralino").toDouble(), 0);
        EXPECT_FALSE(impostazione("CostoAlMinutoCentralino").isNull());
    }
}

// The same characters can give different results depending on how they arrive. Pasted, 1.234,50
// keeps its point as a thousands mark and is stored as 1234.5; typed, it turns into 1,234,50 and
// is refused. With 0.15 it is the reverse: typed it becomes 0,15 and is accepted, pasted it keeps
// the point and is refused. An empty box counts as 0, and 2147483648, one above the largest signed
// 32-bit integer, must survive whole.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, TheCostPerMinuteIsStoredAsTheNumberTypedOrRefusedByName)
{
    const struct {
        const char *testo;
        bool incollato;                // pasted: no key turns its point into a comma
        std::optional<double> salvato; // none: refused, nothing saved
        const char *mostrato;          // when the form opens again
    } casi[] = {
        {"1.234,50", true, 1234.5, "1.234,50"},
        {"1.234,50", false, std::nullopt, ""}, // typed: its points become commas, "1,234,50" is no number
        {"0.15", false, 0.15, "0,15"},
        {"0.15", true, std::nullopt, ""},
        {"1e5", false, std::nullopt, ""}, // an exponent is no number typed
        {"-1", false, -1, "-1,00"},
        {"", false, 0, "0,00"},
        {"abc", false, std::nullopt, ""},
        {"2147483648", false, 2147483648.0, "2.147.483.648,00"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.testo) + (c.incollato ? " pasted" : " typed"));
        // The starting cost of 0.5 matches no accepted value in the table, so a refused entry that
        // was saved anyway, or an accepted one that was not, shows up.
        impostazioni({{"CostoAlMinutoCentralino", 0.5}, {"SecondiAggiornamentoCentralino", 60.0}});
        F_ImportazioneCentralinoTelefonico &f = apri();
        QLineEdit *box = f.CostoAlMinutoCentralino;
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        // The box is emptied before the input; for the case with an empty text this deletion is
        // the whole edit.
        QTest::keyClick(box, Qt::Key_Delete);
        if (c.incollato) {
            // The paste goes through the real clipboard and Ctrl+V, so the box receives the text
            // in one piece and not key by key. The clipboard is emptied afterwards to leave
            // nothing for the next case.
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.testo));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QGuiApplication::clipboard()->clear();
        } else {
            QTest::keyClicks(box, QString::fromLatin1(c.testo));
        }
        if (!c.salvato) {
            // The expected fragment starts at the closing quote mark after the refused text, so it
            // fits every refused case while still naming the field.
            dialogs.expectMessage(QStringLiteral("» nel campo Costo al minuto non è un numero corretto")).icon(vm::ui::Icon::Critical);
            f.Fine->click();
            settle();
            ASSERT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), &f) << "the form stays on the box refused";
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(impostazione("CostoAlMinutoCentralino").toDouble(), 0.5);
            // A refused text would hold the form open again, so a valid 0,2 replaces it; this is
            // where the 0.2 in the value_or() calls below comes from.
            box->selectAll();
            QTest::keyClicks(box, QStringLiteral("0,2"));
        }
        f.close(); // the window's close button
        settle();
        ASSERT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), nullptr);
        EXPECT_EQ(impostazione("CostoAlMinutoCentralino").toDouble(), c.salvato.value_or(0.2));
        EXPECT_EQ(archivio.stato.configurazione.CostoAlMinutoCentralino, c.salvato.value_or(0.2));
        if (c.salvato) {
            EXPECT_EQ(apri().CostoAlMinutoCentralino->text(), QString::fromLatin1(c.mostrato));
        }
        // The check above may have opened the form again; it is unloaded so that the next case
        // starts from a new instance and a new settings row.
        forms.unloadAll();
        settle();
    }
}

// Checks both ways out of the interval box. With Tab the correction happens on leaving; with the
// window closed while the box still has focus, it must happen during the close, before the saving.
// Either way the row and the settings in memory end at 60.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, TheIntervalTypedIsHeldAt60WhenLeftOrWhenTheWindowIsClosedFromIt)
{
    const struct {
        const char *testo;
        bool lasciato; // the operator leaves the box (Tab) before closing; else closes the window from the box
    } casi[] = {
        {"1.234,50", true}, {"abc", true}, {"", true},  {"-1", true},  {"2147483648", true}, {"60", true}, {"60,0", true},
        {"30", false},      {"0", false},  {"", false}, {"abc", false}, {"-1", false},        {"1e5", false}, {"60", false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.testo) + (c.lasciato ? " left" : " closed from the box"));
        impostazioni({{"SecondiAggiornamentoCentralino", 60.0}});
        F_ImportazioneCentralinoTelefonico &f = apri();
        QLineEdit *box = f.SecondiAggiornamentoCentralino;
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.testo));
        // Any other interval is told and put back to 60, whichever way the box is left: 0 (no poll
        // at all) is never saved from the form.
        if (vm::db::TextRules::val(QString::fromLatin1(c.testo)) != 60)
            dialogs.expectMessage(QString::fromUtf8(ImpostazioniCentralino::MessaggioSecondi)).icon(vm::ui::Icon::Information);
        // One message is announced for either way out. After Tab the box already reads 60, so the
        // close that follows has nothing left to correct and must stay silent.
        if (c.lasciato) {
            QTest::keyClick(box, Qt::Key_Tab);
            EXPECT_EQ(vm::db::TextRules::val(box->text()), 60);
        }
        f.close(); // the window's close box
        settle();
        ASSERT_EQ(forms.find<F_ImportazioneCentralinoTelefonico>(), nullptr);
        EXPECT_EQ(impostazione("SecondiAggiornamentoCentralino").toDouble(), 60);
        EXPECT_EQ(archivio.stato.configurazione.SecondiAggiornamentoCentralino, 60);
    }
}

// A charge must not be repeated when its call has been deleted from the list. The test imports one
// call, deletes it, then runs a second importer on the same archive, as a restart would, and
// expects neither a new call nor a second charge.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, ACallDeletedFromTheListIsNotChargedAgainWhenTheProgramStartsAgain)
{
    const std::int32_t prenotazione = archivio.prenotazione(3, giorno(1, 12, 2026));
    // The stay from 15 to 18 December in room 101 gives the call a booking to be charged to. Its
    // 300 plus the call's 1,25 make the total of 301,25 checked below.
    archivio.rigaCamera(prenotazione, QStringLiteral("101"), giorno(15, 12, 2026), giorno(18, 12, 2026), 300);
    QBuffer linea;
    linea.setData(test::Record().riga());
    ASSERT_TRUE(linea.open(QIODevice::ReadOnly));
    // The lambda holds a reference to the local buffer, so the buffer has to outlive every import
    // started through ctx in this test.
    ctx.lineaCentralino = [&linea] { return &linea; };
    ctx.importazione.setAttesaLettura(0.01);

    F_ImportazioneCentralinoTelefonico &f = apri();
    f.Command2->click(); // "Importa Movimenti da Centralino"
    EXPECT_EQ(colonna(f.RigheArt, 12), QStringList{QStringLiteral("Addebitato")});
    EXPECT_EQ(archivio.addebiti().size(), 1);
    // The booking's stored total follows its lines.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT Totale FROM TabellaPrenotazioni")), QStringList{QStringLiteral("301,25")});

    // Row 0 is the heading, so row 1 is the first call; for the same reason an empty list has
    // rows() equal to 1.
    clicca(f.RigheArt, 1);
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazione)).answer(vm::ui::Answer::Yes);
    f.Command15->click();
    settle();
    EXPECT_TRUE(archivio.chiamate().isEmpty());

    // The program starts again: its first cycle finds the text it stored before.
    ImportaDaCom avvio(archivio.stato, errori, avvisi);
    // No line is passed, so this cycle can work just from what the archive already holds.
    avvio.Esegui_Click(nullptr);
    f.Command8->click();
    EXPECT_EQ(f.RigheArt->rows(), 1);
    EXPECT_TRUE(archivio.chiamate().isEmpty());
    // Still one charge: deleting the call left the existing charge in place, and the new cycle
    // added none.
    EXPECT_EQ(archivio.addebiti().size(), 1);
    EXPECT_FALSE(avvio.importazioneInSospeso());
}

// Separates three outcomes of a received line: a readable call is stored, a call whose amount is
// blank is stored at 0, and anything else is reported in a message instead of being dropped
// silently. The report is given once, whether the import was started from the form or ran while
// the form was closed.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, TheLinesReceivedThatGiveNoCallAreToldOnce)
{
    test::Record buona, illeggibile, vuota;
    illeggibile.numero = QStringLiteral("2");
    // The point in 12.50 is what makes this amount unreadable, while the field of blanks further
    // down counts as no amount.
    illeggibile.intero = QStringLiteral("   12.50");
    vuota.numero = QStringLiteral("3");
    vuota.intero = QStringLiteral("        ");
    vuota.decimali = QStringLiteral("   ");
    QBuffer linea;
    linea.setData(QByteArray("TRAFFICO TELEFONICO - PAGINA 1\r\n") + buona.riga() + illeggibile.riga() + vuota.riga());
    ASSERT_TRUE(linea.open(QIODevice::ReadOnly));
    ctx.lineaCentralino = [&linea] { return &linea; };
    ctx.importazione.setAttesaLettura(0.01);

    F_ImportazioneCentralinoTelefonico &f = apri();
    dialogs.expectMessage(QStringLiteral("non si leggono come chiamate e non sono state importate")).icon(vm::ui::Icon::Exclamation);
    f.Command2->click(); // "Importa Movimenti da Centralino"
    // value(0) yields an empty string if no message came, so the checks fail in the ordinary way
    // instead of reading past the list.
    const QString messaggio = dialogs.texts().value(0);
    // The message must end with the two rejected lines in the order received, the page heading and
    // then record 2; ending there also proves that the record with the blank amount is not among
    // them.
    EXPECT_TRUE(messaggio.endsWith(QStringLiteral("\nTRAFFICO TELEFONICO - PAGINA 1\n") + illeggibile.testo())) << messaggio.toStdString();
    EXPECT_TRUE(messaggio.contains(QStringLiteral("ImportazioniCentralinoOld"))) << messaggio.toStdString();
    // The call with no amount at all is stored at 0, the others that read as ever.
    EXPECT_EQ(archivio.righe(QStringLiteral("SELECT IndiceMovimentoCentralino, Importo FROM TabellaMovimentiCentralino ORDER BY Indice")),
              (QStringList{QStringLiteral("0001|1,25"), QStringLiteral("3|0")}));
    EXPECT_EQ(colonna(f.RigheArt, 9).size(), 2);

    // Told once: the next import and the next opening say nothing of them.
    f.Command2->click();
    // No further message is announced here, so the count of one after the new opening covers the
    // second import, the close and the opening together.
    f.Fine->click();
    settle();
    apri();
    EXPECT_EQ(dialogs.texts().size(), 1);

    // Lines the main window's cycle met while the window was closed are told when it opens.
    forms.find<F_ImportazioneCentralinoTelefonico>()->Fine->click();
    settle();
    QBuffer altra;
    altra.setData(QByteArray("RIGA SENZA CHIAMATA\r\n"));
    ASSERT_TRUE(altra.open(QIODevice::ReadOnly));
    // The importer shared through ctx is run directly, with the form closed; it has to keep the
    // rejected line until a form opens and can tell it.
    ctx.importazione.Esegui_Click(&altra);
    dialogs.expectMessage(QStringLiteral("\nRIGA SENZA CHIAMATA")).icon(vm::ui::Icon::Exclamation);
    apri();
    EXPECT_EQ(dialogs.texts().size(), 2);
}

// The three calls differ in time, so the time column alone shows which are listed and that the
// latest comes first. The room and the state are tried one after the other, and the chosen state
// must still be there when the form is opened again.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, TheListFollowsTheRoomTypedAndTheStateChosen)
{
    archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(9, 0), 1, QStringLiteral("Addebitato"));
    archivio.chiamata(QStringLiteral("101"), giorno(16, 12, 2026), DateTime::fromTime(10, 0), 1, QStringLiteral("Non Addebitato"));
    archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(11, 0)); // not tried yet
    F_ImportazioneCentralinoTelefonico &f = apri();
    EXPECT_TRUE(f.Tutti->isChecked());
    EXPECT_EQ(f.Tutti->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_EQ(colonna(f.RigheArt, 6), (QStringList{"11:00:00", "10:00:00", "09:00:00"}));

    f.NroCamera->setFocus();
    QTest::keyClicks(f.NroCamera, QStringLiteral("10"));
    EXPECT_EQ(colonna(f.RigheArt, 1), (QStringList{"10", "10"})) << "room 10, not 101";
    // Two Backspaces empty the room box again; otherwise the room filter would still hide the call
    // of room 101 in the state checks that follow.
    QTest::keyClick(f.NroCamera, Qt::Key_Backspace);
    QTest::keyClick(f.NroCamera, Qt::Key_Backspace);

    scegli(f.SoloAddebitati);
    EXPECT_EQ(colonna(f.RigheArt, 6), QStringList{"09:00:00"});
    EXPECT_EQ(f.SoloAddebitati->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    EXPECT_NE(f.Tutti->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    scegli(f.SoloNonAddebitati);
    EXPECT_EQ(colonna(f.RigheArt, 6), QStringList{"10:00:00"}) << "a call not tried yet is listed under MOSTRA TUTTI alone";
    // A separate reader checks the stored flags, one on and the other off, since the next opening
    // takes its chosen option from what was stored.
    vm::shared::Variabili variabili(archivio.stato, errori);
    EXPECT_TRUE(variabili.LeggiVariabileBoolean(QString::fromLatin1(F_ImportazioneCentralinoTelefonico::VariabileSoloNonAddebitati)));
    EXPECT_FALSE(variabili.LeggiVariabileBoolean(QString::fromLatin1(F_ImportazioneCentralinoTelefonico::VariabileSoloAddebitati)));

    f.Fine->click();
    settle();
    F_ImportazioneCentralinoTelefonico &g = apri();
    EXPECT_TRUE(g.SoloNonAddebitati->isChecked());
    scegli(g.Tutti);
    // Four rows are the heading and the three calls, among them the one not tried yet.
    EXPECT_EQ(g.RigheArt->rows(), 4);
}

// The deletion of the whole list works on the calls shown, not on whatever matches the filters at
// that moment. Of the five calls, state and dates leave two: the 14th and the 17th fall outside
// the range and one of the 15th is not charged. A sixth, added after the list was made, matches
// the filters yet must survive the first deletion.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, DeletingTheListedCallsDeletesExactlyThoseShown)
{
    // The day also serves as the minute, so a call of the 16th is at 12:16, the time quoted in the
    // message about the call left.
    const auto chiamata = [this](int g, const char *statoChiamata) {
        return archivio.chiamata(QStringLiteral("10"), giorno(g, 12, 2026), DateTime::fromTime(12, g), 1, QString::fromLatin1(statoChiamata));
    };
    chiamata(14, "Addebitato");
    const std::int32_t prima = chiamata(15, "Addebitato");
    chiamata(15, "Non Addebitato");
    const std::int32_t seconda = chiamata(16, "Addebitato");
    chiamata(17, "Addebitato");
    F_ImportazioneCentralinoTelefonico &f = apri();
    scegli(f.SoloAddebitati);
    f.Dal->setText(QStringLiteral("15/12/2026"));
    f.Al->setText(QStringLiteral("16/12/2026"));
    // The dates are set by code, and the list is made again with this button before its rows are
    // compared.
    f.Command8->click();
    EXPECT_EQ(colonna(f.RigheArt, 0), (QStringList{QString::number(seconda), QString::number(prima)}));
    // Stored by the poll after the list was made, within its filters: not shown, not deleted.
    const std::int32_t dopo = chiamata(16, "Addebitato");

    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::AvvisoCancellazioneElenco));
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazioneElenco)).answer(vm::ui::Answer::No);
    f.Command7->click();
    // Answering No leaves all six: the five from the start and the late one.
    EXPECT_EQ(archivio.chiamate().size(), 6);

    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::AvvisoCancellazioneElenco));
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazioneElenco)).answer(vm::ui::Answer::Yes);
    // and named as left
    dialogs.expectMessage(ElencoChiamate::messaggioNonCancellati({QStringLiteral("il movimento della camera 10 del 16/12/2026 alle 12:16:00")}));
    f.Command7->click();
    settle();
    // Six less the two shown makes four. The late call has the same room, day, time and state as
    // one of those deleted, so its index is what tells them apart.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino")), 4);
    EXPECT_TRUE(archivio.campo(prima, "Indice").isNull());
    EXPECT_TRUE(archivio.campo(seconda, "Indice").isNull());
    // The list is made again after the deletion, and the late call now appears in it.
    EXPECT_EQ(colonna(f.RigheArt, 0), QStringList{QString::number(dopo)});

    // Nothing picked: the single deletion asks for a call.
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::MessaggioNessuno)).icon(vm::ui::Icon::Critical);
    f.Command15->click();
    clicca(f.RigheArt, 1);
    EXPECT_EQ(f.Indice->text(), QString::number(dopo));
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazione)).answer(vm::ui::Answer::Yes);
    f.Command15->click();
    settle();
    EXPECT_TRUE(archivio.campo(dopo, "Indice").isNull());
    EXPECT_EQ(f.RigheArt->rows(), 1);

    // With nothing listed, the warning and the question still come first, and the message about
    // the empty list follows the Yes.
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::AvvisoCancellazioneElenco));
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::DomandaCancellazioneElenco)).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::MessaggioElencoVuoto));
    f.Command7->click();
    // The three left are those the filters kept out from the beginning: the 14th, the uncharged
    // one of the 15th and the 17th.
    EXPECT_EQ(archivio.conta(QStringLiteral("SELECT count(*) FROM TabellaMovimentiCentralino")), 3);
}

// Follows a call from import to booking. Room 10 has a stay covering 16 December and room 99 has
// none, so one call is charged and the other is marked as not charged; a double click then leads
// to a booking for the first alone.
TEST_F(F_ImportazioneCentralinoTelefonicoTest, ADoubleClickOpensTheBookingTheCallWasChargedTo)
{
    const std::int32_t prenotazione = archivio.prenotazione(3, giorno(1, 12, 2026));
    archivio.rigaCamera(prenotazione, QStringLiteral("10"), giorno(15, 12, 2026), giorno(18, 12, 2026));
    archivio.chiamata(QStringLiteral("10"), giorno(16, 12, 2026), DateTime::fromTime(15, 0));
    archivio.chiamata(QStringLiteral("99"), giorno(16, 12, 2026), DateTime::fromTime(14, 0));
    F_ImportazioneCentralinoTelefonico &f = apri();
    EXPECT_EQ(colonna(f.RigheArt, 12), (QStringList{QString(), QString()}));

    // The import on demand, with no line open: nothing read, the calls charged, the list refreshed.
    f.Command2->click();
    EXPECT_EQ(colonna(f.RigheArt, 12), (QStringList{"Addebitato", "Non Addebitato"}));

    // The latest call comes first, so row 1 is room 10 at 15:00 and row 2 is room 99 at 14:00; the
    // last argument makes it a double click.
    clicca(f.RigheArt, 2, true);
    EXPECT_TRUE(aperte.isEmpty()) << "a call charged to nobody opens nothing";
    clicca(f.RigheArt, 1, true);
    EXPECT_EQ(aperte, QList<std::int32_t>{prenotazione});

    prenotazioneAperta = true;
    // The index to hand over is reset first, so that a value left from the opening above cannot be
    // mistaken for one set by the next double click.
    archivio.stato.consegne.IndicePrenotazioneDaAprire = 0;
    dialogs.expectMessage(QString::fromUtf8(F_ImportazioneCentralinoTelefonico::MessaggioPrenotazioneAperta));
    clicca(f.RigheArt, 1, true);
    EXPECT_EQ(aperte, (QList<std::int32_t>{prenotazione, 0})) << "the open form brought forward, handed nothing";
    EXPECT_EQ(archivio.stato.consegne.IndicePrenotazioneDaAprire, 0) << "no key left behind for a later opening";
}

} // namespace
