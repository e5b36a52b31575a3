/*
 * Drives the configuration form against an archive in the test's own folder and checks what it
 * shows, refuses and stores. A test seeds rows, opens the form with apri(), changes its controls,
 * saves with salva() and reads the archive back with campo() or righe(). Messages are queued in
 * dialogs before the step that raises them. A completed save leaves a notice that
 * notiziaSalvataggio() checks and closes, while a refused one is recognised by a settings table
 * that stays empty. Where it matters that a value comes from the archive and not from the
 * controls, the form is closed and opened again.
 */
#include "settings/forms/ConfigurazioniTestSupport.h"

#include "support/TestPictures.h"

#include "settings/forms/GruppoMultiAzienda.h"
#include "settings/forms/SchedaDatabase.h"
#include "settings/forms/SchedaGenerale.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/PasswordProgramma.h"
#include "settings/forms/SchedaSky.h"
#include "settings/forms/SchedaVerticalizzazioni.h"

#include "shared/AdminGate.h"
#include "shared/ConfigurationLoader.h"
#include "shared/forms/MessaggioBox.h"
#include "ui/Colours.h"

#include <QFile>
#include <QListWidget>
#include <QTabBar>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using vm::DateTime;
using vm::db::Value;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using namespace vm::settings;

namespace {

// The inherited SetUp logs in as Amministratore. The tests about the administrator gate log in
// again as Mario before they open the form.
class F_ConfigurazioniTest : public test::ConfigurazioniForm
{
protected:
    // The notice that follows a save that went through, closed again.
    bool notiziaSalvataggio()
    {
        // The text is read before the unload, which ends the box. A missing box and a box with
        // another text both give false, so a false result does not tell which of the two happened.
        auto *notizia = forms.find<vm::shared::MessaggioBox>();
        const bool vista = notizia && notizia->Scritta->toPlainText() == QStringLiteral("Operazione Effettuata!");
        forms.unload<vm::shared::MessaggioBox>();
        settle();
        return vista;
    }
    // Types into a field and leaves it, as the operator does.
    void digita(QLineEdit *campo, const QString &testo)
    {
        // Focus matters here: the boxes normalise their text when they are left, which a plain
        // setText does not bring about. Selecting and deleting first makes the typing replace the
        // old text, and an empty text simply leaves the box empty.
        campo->setFocus();
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
        campo->clearFocus();
        settle();
    }
    QString slot(F_Configurazioni &form, int n) { return form.parametri->Iva.at(size_t(n))->text(); }
    void testata(const char *numero, Value iva3)
    {
        // Adds a document header with the given value in iva3. A number there marks rate slot 3 as
        // used by a document, a null value does not.
        aggiungi(QStringLiteral("Testate"), {{"NroDoc", numero}, {"iva3", iva3}});
    }
};

TEST_F(F_ConfigurazioniTest, AnEmptySettingsTableShowsTheDefaultsAndStaysEmptyWithoutASave)
{
    F_Configurazioni &form = apri();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Configurazioni"));
    EXPECT_EQ(form.SSTab1->currentIndex(), F_Configurazioni::Generale);
    // Slots 0 to 5 have a default rate; slots 6 to 8 have none and must show empty rather than 0.
    const char *attesi[] = {"0", "20", "10", "4", "21", "23", "", "", ""};
    for (int n = 0; n < 9; ++n)
        EXPECT_EQ(slot(form, n), QString::fromLatin1(attesi[n])) << n;
    // Slot 0 is locked even though no document exists here.
    EXPECT_FALSE(form.parametri->Iva[0]->isEnabled());
    EXPECT_EQ(form.database->NumeroBackupDaMantenere->text(), QStringLiteral("20"));
    EXPECT_EQ(form.sky->IntervalloAggiornamentoAutomaticoSky->text(), QStringLiteral("60"));
    EXPECT_TRUE(form.sky->ProceduraManualeSky->isChecked());
    EXPECT_TRUE(form.parametri->UsaIva->isChecked());
    auto *multi = form.findChild<GruppoMultiAzienda *>();
    EXPECT_FALSE(multi->MultiAzienda->isChecked());
    EXPECT_FALSE(multi->CaricaGestioneMultiAzienda->isEnabled());
    // The manual and the automatic backups start from the same default folder.
    const QString predefinita = vm::shared::ConfigurationLoader::percorsoBackupPredefinito();
    EXPECT_EQ(form.database->PercorsoBackup->text(), predefinita);
    EXPECT_EQ(form.database->PercorsoBackupAutomatico->text(), predefinita);
    EXPECT_EQ(form.database->BackupNew->text(), dir.filePath(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb")));
    for (const char *vuoto : {"CheckInDalleOre", "OraPropostaColazione", "PrezzoAggiuntivoPernottamento", "CheckIn"})
        EXPECT_EQ(testo(form, QString::fromLatin1(vuoto)), QString()) << vuoto;
    EXPECT_EQ(form.parametri->IntervalloSale->currentText(), QString());
    EXPECT_EQ(form.parametri->prnDocs->currentText(), QString());
    // Every printer for reports and documents, those named PDF for the PDF printer.
    EXPECT_EQ(form.parametri->prnDocs->count(), 3);
    // The fixture offers Laser Ufficio and Ricevute PDF. With one further entry that makes 3 in
    // the box above, and 2 here, where only the second printer qualifies.
    EXPECT_EQ(form.parametri->prnPdf->count(), 2);
    // Sky unticked: its tab hidden (but not disabled); beach features off: their rates hidden.
    EXPECT_FALSE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
    EXPECT_TRUE(form.SSTab1->isTabEnabled(F_Configurazioni::Sky));
    EXPECT_TRUE(form.parametri->Frame23->isHidden());
    // The defaults on display do not count as changes: no question is expected on leaving, and no
    // row may appear in the table.
    form.Command1->click();
    settle();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);
    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);
}

TEST_F(F_ConfigurazioniTest, TheStoredSettingsShowAsTheirControlsWantThem)
{
    impostazioni({{"ValIva1", 0.0}, {"ValIva3", 22.0}, {"OraPropostaColazione", DateTime::fromTime(7, 30)},
                  {"PrezzoAggiuntivoMezzaPensione", 1234.5}, {"prnDocs", "Stampante Dismessa"}, {"UsaImposta", true},
                  {"ProceduraAutomaticaSky", true}, {"MultiAzienda", true}, {"Sky", 1}, {"NumeroBackupDaMantenere", 30},
                  {"NascondiSitoFornitore", 1}, {"RagSociale", "Albergo Centrale"}, {"Stelle", "3 Stelle sup."}});
    F_Configurazioni &form = apri();
    // A stored 0 and a value never stored are different things: ValIva1 is 0 and shows empty,
    // ValIva2 was left out and shows its default 10, and ValIva3 shows 22 instead of its default
    // 4.
    EXPECT_EQ(slot(form, 1), QString());
    EXPECT_EQ(slot(form, 2), QStringLiteral("10"));
    EXPECT_EQ(slot(form, 3), QStringLiteral("22"));
    EXPECT_EQ(testo(form, QStringLiteral("OraPropostaColazione")), QStringLiteral("07.30"));
    // Amounts are shown with a point for the thousands, a comma and two decimals: 1234.5 becomes
    // 1.234,50.
    EXPECT_EQ(testo(form, QStringLiteral("PrezzoAggiuntivoMezzaPensione")), QStringLiteral("1.234,50"));
    // This printer is not among the fixture's two. Its name must still be shown, or the save below
    // would lose it.
    EXPECT_EQ(form.parametri->prnDocs->currentText(), QStringLiteral("Stampante Dismessa"));
    EXPECT_EQ(form.generale->Stelle->currentText(), QStringLiteral("3 Stelle sup."));
    EXPECT_TRUE(form.parametri->UsaImposta->isChecked());
    EXPECT_TRUE(form.sky->ProceduraAutomaticaSky->isChecked());
    EXPECT_TRUE(form.findChild<GruppoMultiAzienda *>()->CaricaGestioneMultiAzienda->isEnabled());
    EXPECT_TRUE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
    EXPECT_EQ(form.database->NumeroBackupDaMantenere->text(), QStringLiteral("30"));
    EXPECT_EQ(form.generale->RagSociale->text(), QStringLiteral("Albergo Centrale"));

    // A save writes back what it loaded, the check box nobody sees included.
    salva(form);
    EXPECT_TRUE(notiziaSalvataggio());
    EXPECT_EQ(campo("NascondiSitoFornitore").toLong(), 1);
    EXPECT_EQ(campo("prnDocs").toString(), QStringLiteral("Stampante Dismessa"));
    EXPECT_TRUE(campo("UsaImposta").toBool());
    // The slot shown empty goes back as 0. Storing its default 20 instead would bring back a rate
    // that had been removed.
    EXPECT_EQ(campo("ValIva1").toDouble(), 0);
    EXPECT_EQ(campo("ValIva3").toDouble(), 22);
}

TEST_F(F_ConfigurazioniTest, TheChecksBeforeTheSaveRefuseWithTheirMessagesAndWriteNothing)
{
    F_Configurazioni &form = apri();
    // Check-in at 10.00 comes before check-out at 11.00, which the save must refuse; equal times
    // would be accepted.
    form.parametri->CheckInDalleOre->setText(QStringLiteral("10.00"));
    form.parametri->CheckOutEntroLeOre->setText(QStringLiteral("11.00"));
    dialogs.expectMessage(QStringLiteral("Attenzione l'ora di check-in delle camere deve essere maggiore o uguale a quella del check-out!"))
        .icon(Icon::Critical);
    salva(form);
    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);

    // The times are put right first, so that the next refusal can only come from the repeated
    // rate. Rates are compared as numbers: 10,0 in slot 5 equals the default 10 of slot 2.
    form.parametri->CheckInDalleOre->setText(QStringLiteral("14.00"));
    digita(form.parametri->Iva[5], QStringLiteral("10,0")); // slot 5 now repeats slot 2
    dialogs.expectMessage(QStringLiteral("Lo stesso valore Iva è ripetuto, Cancellare il valore ripetuto"))
        .icon(Icon::Exclamation)
        .buttons(Buttons::Ok);
    salva(form);
    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);
    // A refusal must not mark the configuration as saved.
    EXPECT_FALSE(form.ConfigurazioneSalvata());

    // A password typed in one box only is refused by the password rules.
    digita(form.parametri->Iva[5], QString());
    form.generale->Frame9->setFocus();
    // Slot 5 is empty again, so the rates pass, and what stops the save is the confirmation box
    // left blank.
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("Password")), QStringLiteral("abcd"));
    dialogs.expectMessage(QStringLiteral("Attenzione, valorizzare il campo: CONFERMA PASSWORD")).icon(Icon::Critical);
    salva(form);
    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);
}

// A text typed into a rate slot and what the slot shows once it is left; an empty mostrato means
// that the slot was emptied.
struct SlotDigitato {
    const char *digitato;
    const char *mostrato;
};

TEST_F(F_ConfigurazioniTest, ASlotLeftShowsItsRateNormalisedAndAnEmptiedSlotIsStoredAsZero)
{
    F_Configurazioni &form = apri();
    // A text that is no number stays as typed (the save refuses it), never emptied or read as another rate.
    const SlotDigitato casi[] = {{"10,00", "10"}, {"5,50", "5,5"}, {"150", ""}, {"abc", "abc"}, {"100", "100"}, {"22", "22"}};
    // All the cases go through the same slot, each replacing the one before, so their order
    // counts: the last leaves 22, which the save below stores as ValIva6. A number above 100, such
    // as 150, empties the slot, while 100 itself is kept.
    QLineEdit *sesto = form.parametri->Iva[6];
    for (const SlotDigitato &c : casi) {
        digita(sesto, QString::fromLatin1(c.digitato));
        EXPECT_EQ(sesto->text(), QString::fromLatin1(c.mostrato)) << c.digitato;
    }
    digita(form.parametri->Iva[2], QString()); // slot 2 emptied
    salva(form);
    ASSERT_TRUE(notiziaSalvataggio());
    EXPECT_EQ(campo("ValIva2").toDouble(), 0);
    EXPECT_EQ(campo("ValIva6").toDouble(), 22);
    // The VAT table of the documents follows the save at once: slot 2 back to its default.
    EXPECT_EQ(stato.fattura.AliquoteIva[6], 22);
    EXPECT_EQ(stato.fattura.AliquoteIva[2], 10);
    chiudi();

    F_Configurazioni &di_nuovo = apri();
    EXPECT_EQ(slot(di_nuovo, 2), QString()); // stored 0: empty, no default
    EXPECT_EQ(slot(di_nuovo, 6), QStringLiteral("22"));
}

TEST_F(F_ConfigurazioniTest, ASlotThatDocumentsUseIsLocked)
{
    // The headers must exist before the form opens. Only the first has a value in iva3; the second
    // shows that a null beside it does not lift the lock.
    testata("1", 3.96);
    testata("2", Value());
    F_Configurazioni &form = apri();
    // Starts at 1 because slot 0 is locked in any case. Only slot 3 may be locked among the
    // others.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(form.parametri->Iva[size_t(n)]->isEnabled(), n != 3) << n;
    // Locked does not mean blank: the slot goes on showing its rate.
    EXPECT_EQ(slot(form, 3), QStringLiteral("4"));
}

TEST_F(F_ConfigurazioniTest, TheAutomaticBackupFolderQuestionMayPutTheDefaultBack)
{
    F_Configurazioni &form = apri();
    const QString altrove = dir.filePath(QStringLiteral("Altrove/"));
    // A folder other than the default is what makes the save ask. No does not stop the save: it
    // puts the default back in the box and stores that.
    form.database->PercorsoBackupAutomatico->setText(altrove);
    dialogs.expectMessage(QStringLiteral("Attenzione è consigliato utilizzare la cartella di backup automatico "))
        .buttons(Buttons::YesNo)
        .answer(Answer::No);
    salva(form);
    ASSERT_TRUE(notiziaSalvataggio());
    const QString predefinita = vm::shared::ConfigurationLoader::percorsoBackupPredefinito();
    EXPECT_EQ(form.database->PercorsoBackupAutomatico->text(), predefinita);
    EXPECT_EQ(campo("PercorsoBackupAutomatico").toString(), predefinita);

    // The answer No has replaced the text of the box, so the other folder is typed again. This
    // time Yes stores it as it stands.
    form.database->PercorsoBackupAutomatico->setText(altrove);
    dialogs.expectMessage(QStringLiteral("Continuare ugualmente?")).answer(Answer::Yes);
    salva(form);
    ASSERT_TRUE(notiziaSalvataggio());
    EXPECT_EQ(campo("PercorsoBackupAutomatico").toString(), altrove);
    // The save wrote the archive location too, from the box as it stood.
    EXPECT_EQ(percorsoTxt(), form.database->BackupNew->text());
}

} // namespace

namespace {

TEST_F(F_ConfigurazioniTest, TheVatNumberAndTaxCodeAreCheckedAsTheyAreTyped)
{
    F_Configurazioni &form = apri();
    SchedaGenerale &g = *form.generale;
    const QColor grigia = vm::ui::Colours::toQColor(SchedaGenerale::EtichettaGrigia);
    // Ten digits are one short, so the label stays grey and leaving the box warns. The handler is
    // called directly, since setText moves no focus.
    g.Piva->setText(QStringLiteral("0123456789"));
    EXPECT_EQ(g.LabelPiva->palette().color(QPalette::WindowText), grigia);
    dialogs.expectMessage(QStringLiteral("Controllare Partita Iva")).icon(Icon::Exclamation);
    g.Piva_LostFocus();
    // The last digit checks the other ten: the digits in odd places add up to 20, those in even
    // places, doubled and reduced to one digit, to 23. The total of 43 needs 7 to reach the next
    // ten.
    g.Piva->setText(QStringLiteral("01234567897")); // 11 digits, right check digit
    EXPECT_EQ(g.LabelPiva->palette().color(QPalette::WindowText), QColor(Qt::black));
    g.Piva_LostFocus(); // no warning
    g.Piva->clear();
    // An empty box is allowed and raises no warning.
    g.Piva_LostFocus();

    g.CodFis->setFocus();
    // The label follows the length and the background follows the check character. After 15
    // characters the label is still grey; the sixteenth turns it black even when it is wrong.
    QTest::keyClicks(g.CodFis, QStringLiteral("RSSMRA80A01H501"));
    EXPECT_EQ(g.LabelCodFis->palette().color(QPalette::WindowText), grigia);
    QTest::keyClicks(g.CodFis, QStringLiteral("X")); // 16 characters, wrong check character
    EXPECT_EQ(g.LabelCodFis->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(g.CodFis->palette().color(QPalette::Base), vm::ui::Colours::toQColor(SchedaGenerale::SfondoErrato));
    QTest::keyClick(g.CodFis, Qt::Key_Backspace);
    // The first 15 characters give a check sum of 98, which leaves 20 when divided by 26. Counting
    // from A as 0 that is U, so X above is wrong and U clears the error background.
    QTest::keyClicks(g.CodFis, QStringLiteral("U"));
    EXPECT_NE(g.CodFis->palette().color(QPalette::Base), vm::ui::Colours::toQColor(SchedaGenerale::SfondoErrato));
    EXPECT_EQ(g.Provincia->maxLength(), 2);
    EXPECT_EQ(g.Piva->maxLength(), 30);
}

TEST_F(F_ConfigurazioniTest, EnterMovesAlongTheLetterheadFields)
{
    F_Configurazioni &form = apri();
    form.show();
    // hasFocus is true only in the active window, so the form has to be activated before focus is
    // followed from box to box.
    form.activateWindow();
    SchedaGenerale &g = *form.generale;
    g.Fax->setFocus();
    QTest::keyClick(g.Fax, Qt::Key_Return);
    EXPECT_TRUE(g.TipoEsercizio->hasFocus());
    QTest::keyClick(g.TipoEsercizio, Qt::Key_Return);
    EXPECT_TRUE(g.Stelle->hasFocus());
    // Stelle is an editable combo box: the key goes to the line edit inside it, while the focus
    // checks ask the combo box itself.
    QTest::keyClick(g.Stelle->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(g.Banca->hasFocus());
}

TEST_F(F_ConfigurazioniTest, AChosenLogoIsStoredAsABitmapAndShownAgainWhateverItsSize)
{
    // A tiny JPEG logo: far below 2048 bytes once a bitmap, it still comes back whole.
    QImage piccola(8, 6, QImage::Format_RGB32);
    piccola.fill(Qt::red);
    const QString jpeg = dir.filePath(QStringLiteral("logo.jpg"));
    ASSERT_TRUE(piccola.save(jpeg, "JPG"));
    F_Configurazioni &form = apri();
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(jpeg);
    form.generale->Command8->click();
    // The picture is shown as soon as it is chosen; the archive gets it only with the save below.
    EXPECT_FALSE(form.generale->immagineLogo().isNull());
    // The chosen path must not stay behind in the shared state once the picture has been taken
    // from it.
    EXPECT_TRUE(stato.consegne.PercorsoFileSelezionato.isEmpty());
    salva(form);
    ASSERT_TRUE(notiziaSalvataggio());
    const QByteArray memorizzato = campo("Logo").toBytes();
    // BM is the signature at the start of a bitmap file, so the JPEG was converted and not stored
    // as chosen.
    EXPECT_TRUE(memorizzato.startsWith("BM"));
    // Even at 32 bits a pixel, 8 x 6 pixels take 192 bytes plus the headers. Reading a picture
    // back must therefore not depend on its reaching 2048 bytes.
    EXPECT_LT(memorizzato.size(), 2048);
    // No temporary file may remain in the program folder after the save.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Programma/tmp.bin"))));
    chiudi();

    F_Configurazioni &di_nuovo = apri();
    // The form is new, so a picture of 8 x 6 can only come from the archive.
    EXPECT_EQ(di_nuovo.generale->immagineLogo().size(), QSize(8, 6));
    // A cancelled dialog changes nothing; "Cancella Immagine" without "Nessun logo.bmp" neither.
    dialogs.expectOpenFile().cancel();
    di_nuovo.generale->Command8->click();
    di_nuovo.generale->Command20->click();
    EXPECT_EQ(di_nuovo.generale->immagineLogo().size(), QSize(8, 6));
    // With it, the logo becomes that picture, which the next save stores.
    QImage nessuno(4, 3, QImage::Format_RGB32);
    nessuno.fill(Qt::white);
    ASSERT_TRUE(nessuno.save(dir.filePath(QStringLiteral("Programma/Nessun logo.bmp")), "BMP"));
    di_nuovo.generale->Command20->click();
    // The replacement is 4 x 3 on purpose: the size alone tells it from the 8 x 6 logo.
    EXPECT_EQ(di_nuovo.generale->immagineLogo().size(), QSize(4, 3));
}

TEST_F(F_ConfigurazioniTest, ATimeLeftIsNormalisedAndTheSupplementsTakeAPointAsAComma)
{
    F_Configurazioni &form = apri();
    // Four digits are split into hours and minutes, 2030 to 20.30, and a lone hour gets its
    // minutes, 9 to 9.00. An hour that does not exist, 25.00, empties the box.
    digita(form.parametri->OraPropostaCena, QStringLiteral("2030"));
    EXPECT_EQ(form.parametri->OraPropostaCena->text(), QStringLiteral("20.30"));
    digita(form.sky->CheckIn, QStringLiteral("9"));
    EXPECT_EQ(form.sky->CheckIn->text(), QStringLiteral("9.00"));
    digita(form.parametri->CheckInDalleOre, QStringLiteral("25.00"));
    EXPECT_EQ(form.parametri->CheckInDalleOre->text(), QString());
    // Only the separator changes on leaving: 12.5 becomes 12,5 and is not filled up to two
    // decimals as a loaded amount is.
    digita(form.parametri->PrezzoAggiuntivoMezzaPensione, QStringLiteral("12.5"));
    EXPECT_EQ(form.parametri->PrezzoAggiuntivoMezzaPensione->text(), QStringLiteral("12,5"));
    digita(form.database->NumeroBackupDaMantenere, QStringLiteral("5"));
    // A count of 5 is not accepted and goes back to 20, the default.
    EXPECT_EQ(form.database->NumeroBackupDaMantenere->text(), QStringLiteral("20"));
    digita(form.database->PercorsoBackup, QString());
    EXPECT_EQ(form.database->PercorsoBackup->text(), vm::shared::ConfigurationLoader::percorsoBackupPredefinito());
    // The hall interval only from its list: typing does nothing, Backspace empties it.
    form.parametri->IntervalloSale->setCurrentIndex(2);
    QTest::keyClicks(form.parametri->IntervalloSale->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(form.parametri->IntervalloSale->currentText(), QStringLiteral("1 Ora"));
    QTest::keyClick(form.parametri->IntervalloSale->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(form.parametri->IntervalloSale->currentText(), QString());
}

TEST_F(F_ConfigurazioniTest, TheSkyTabComesWithItsButtonOrF8AndGoesWhenLeftUnticked)
{
    F_Configurazioni &form = apri();
    ASSERT_FALSE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
    // The button shows the tab and also selects it. The tab stays only while it is the current one
    // or Sky is ticked, so going back to the first tab hides it again.
    form.verticalizzazioni->Command13->click();
    EXPECT_TRUE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
    EXPECT_EQ(form.SSTab1->currentIndex(), F_Configurazioni::Sky);
    form.SSTab1->setCurrentIndex(F_Configurazioni::Generale);
    EXPECT_FALSE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
    // F8 is sent to the tab bar, and only the tab's return is checked, not whether it is selected.
    QTest::keyClick(form.SSTab1->tabBar(), Qt::Key_F8);
    EXPECT_TRUE(form.SSTab1->isTabVisible(F_Configurazioni::Sky));
}

TEST_F(F_ConfigurazioniTest, AUserWhomTheGateCannotCheckEndsTheProgram)
{
    // Amministratore is replaced by a user who has to pass the gate, and the archive that the gate
    // would read does not exist.
    accedi(QStringLiteral("Mario"));
    stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivi/Mancante.mdb"));
    apri();
    // The test dialogs record the request to end the program, so it can be checked here while the
    // test process goes on.
    EXPECT_TRUE(dialogs.exitRequested());
}

// A user who must pass the administrator gate while another workstation holds the archive: the
// gate waits, asks, and the operator gives up. The form does not open, and the program goes on.
TEST_F(F_ConfigurazioniTest, ASettingsRowLockedElsewhereNeverEndsTheProgram)
{
    accedi(QStringLiteral("Mario"));
    // A connection of its own stands for the other workstation. The exclusive transaction keeps
    // the archive locked for as long as the form tries to open.
    vm::db::Database altra = vm::db::Database::openSeparate(stato.programma.PercorsoArchivio);
    altra.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    apri();
    // The lock is released before the checks, so that nothing after this point has to wait for it.
    altra.execute(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(avvisi.messaggi.contains(vm::shared::AdminGate::archivioOccupatoText()));
    EXPECT_FALSE(dialogs.exitRequested()) << "a lock never ends the program";
    EXPECT_FALSE(forms.isLoaded<F_Configurazioni>());
    // Giving up at the gate must not count as having passed it.
    EXPECT_FALSE(stato.programma.PasswordAmministratoreVerificata);
}

// A number too large for a whole-number setting is refused before the save by the box's name,
// never converted.
TEST_F(F_ConfigurazioniTest, ANumberTooLargeForAWholeNumberSettingIsRefused)
{
    F_Configurazioni &form = apri();
    // The first number exceeds even a 64-bit integer. The second fits in 64 bits but is above
    // 2147483647, the largest 32-bit one, so both limits are tried.
    for (const char *numero : {"99999999999999999999999999", "3000000000"}) {
        SCOPED_TRACE(numero);
        // The text is set without leaving the box, so the correction made on leaving does not
        // replace it before the save examines it.
        form.database->NumeroBackupDaMantenere->setText(QString::fromLatin1(numero));
        dialogs.expectMessage(QStringLiteral("nel campo N° di Backup da mantenere non è ammesso")).icon(Icon::Critical);
        salva(form);
        EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);
    }
    // A valid 30 clears the first box, so the refusal that follows can only concern the Sky
    // interval.
    form.database->NumeroBackupDaMantenere->setText(QStringLiteral("30"));
    form.sky->IntervalloAggiornamentoAutomaticoSky->setText(QStringLiteral("99999999999"));
    dialogs.expectMessage(QStringLiteral("«99999999999» nel campo Intervallo (minuti) non è ammesso")).icon(Icon::Critical);
    salva(form);
    EXPECT_EQ(righe(QStringLiteral("Configurazioni")), 0);
    EXPECT_FALSE(form.ConfigurazioneSalvata());
}

TEST_F(F_ConfigurazioniTest, AMissingArchiveIsToldAndTheFormKeepsItsFirstState)
{
    stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivi/Mancante.mdb"));
    // Opening and saving both tell the missing archive in the same words but with different icons:
    // Critical here, Information at the save.
    dialogs.expectMessage(QStringLiteral("Eseguire creazione database")).icon(Icon::Critical);
    F_Configurazioni &form = apri();
    EXPECT_EQ(slot(form, 4), QStringLiteral("21"));
    // The interval is empty and not 60, because nothing was loaded, while the VAT slots already
    // show their defaults: the form stays as it was before any loading.
    EXPECT_EQ(form.sky->IntervalloAggiornamentoAutomaticoSky->text(), QString());
    dialogs.expectMessage(QStringLiteral("Eseguire creazione database")).icon(Icon::Information);
    salva(form);
    EXPECT_FALSE(form.ConfigurazioneSalvata());
}

} // namespace

namespace {

TEST_F(F_ConfigurazioniTest, EveryTabRendersItsFrames)
{
    impostazioni({{"RagSociale", "Albergo Belvedere"}, {"Indirizzo", "Via del Lungomare, 12"}, {"Cap", "47921"},
                  {"Comune", "Rimini"}, {"Provincia", "RN"}, {"Piva", "01234567897"}, {"Tel", "0541 123456"},
                  {"TipoEsercizio", "Albergo"}, {"Stelle", "3 Stelle sup."}, {"Banca", "Banca di Romagna"},
                  {"Iban", "IT60X0542811101000000123456"}, {"MessaggioFineDoc", "Grazie e arrivederci!"},
                  {"ValIva1", 22.0}, {"IvaPrenotazioni", 10.0}, {"OraPropostaColazione", DateTime::fromTime(7, 30)},
                  {"PrezzoAggiuntivoMezzaPensione", 25.0}, {"IntervalloSale", "1 Ora"}, {"Sky", 1},
                  {"DNS", "hotel.example.it"}, {"MultiAzienda", true}});
    // This variable turns the beach features on, so that the frame with their rates is drawn as
    // well.
    aggiungi(QStringLiteral("Variabili"), {{"Nomevar", "Avvio_AbilitaGestioneSpiaggia"}, {"ValoreBoolean", true}});
    QImage logo(160, 90, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 140));
    F_Configurazioni &form = apri();
    // Puts the picture in place directly, with no file dialog to answer.
    form.generale->mostraLogo(logo);
    QDir().mkpath(dir.filePath(QStringLiteral("Backup")));
    // Opening each file for writing is enough to create it empty. The names follow the backups'
    // day, month and year pattern, which gives the list three entries.
    for (const char *nome : {"030325.mdb", "040325.mdb", "050325.mdb"})
        QFile(dir.filePath(QStringLiteral("Backup/") + QString::fromLatin1(nome))).open(QIODevice::WriteOnly);
    form.database->PercorsoArchivio->setText(dir.filePath(QStringLiteral("Backup/")));
    form.Command9_Click();
    // The row is selected before the click handler is called, so that the handler has a current
    // entry to work on.
    form.database->List1->setCurrentRow(0);
    form.List1_Click();
    form.resize(1280, 760);
    for (int scheda = 0; scheda < form.SSTab1->count(); ++scheda) {
        // A tab that the settings would hide is made visible before it is selected, so the loop
        // draws them all.
        form.SSTab1->setTabVisible(scheda, true);
        form.SSTab1->setCurrentIndex(scheda);
        settle();
        // The only check is that a picture was drawn. The pictures are saved under the tab's
        // number to be looked at.
        const QImage immagine = form.grab().toImage();
        ASSERT_FALSE(immagine.isNull());
        vm::test::TestPictures::save(immagine, QStringLiteral("configurazioni-%1.png").arg(scheda));
    }
}

} // namespace

namespace {

TEST_F(F_ConfigurazioniTest, TheHiddenTitleCasingRunsTheHandedCommandAndCountsItsRows)
{
    QList<int> chiamate;
    // The command is replaced before the form opens by one that reports rows 1, 2 and 3 through
    // the counter it is given. The list gets one entry for each run, so its size is the number of
    // calls.
    ctx.TrasformaInMaiuscole = [&](const std::function<void(int)> &contatore) {
        for (int righe = 1; righe <= 3; ++righe)
            contatore(righe);
        chiamate << 1;
    };
    F_Configurazioni &form = apri();
    EXPECT_FALSE(form.database->Command12->isVisible());
    EXPECT_FALSE(form.database->Contatore->isVisible());
    EXPECT_EQ(form.database->Command12->text(), QStringLiteral("Trasforma in Maiuscole"));
    // A click made by the program also works on a button that is not visible, provided it is
    // enabled.
    form.database->Command12->click();
    EXPECT_EQ(chiamate.size(), 1);
    // Each report replaces the one before, so the label ends on the last row number, 3.
    EXPECT_EQ(form.database->Contatore->text(), QStringLiteral("3"));
}

} // namespace
