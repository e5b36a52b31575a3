/*
 * Runs the start-up form against temporary archives and scripted dialogs, from the opening of the
 * archive to the login. A test first prepares the archive and the one-line files of the program
 * folder, then queues the messages it expects, and then calls start(), because the form checks the
 * archive version and may speak while it loads. What follows is read from the form, from the
 * shared stato and from the files on disk. Actions that replace the form or open the main window
 * need settle() before their result is looked at.
 */
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/TestPictures.h"

#include "core/Passwords.h"
#include "core/Paths.h"
#include "core/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using vm::ui::Answer;
using vm::ui::Icon;

namespace {

// Adds nothing to the base; it gives the tests below their suite name.
class StartUpFormTest : public test::StartUpProgram
{
};

TEST_F(StartUpFormTest, WithoutAnArchiveTheAccessErrorOffersTheCreation)
{
    // A QPointer, because creating the archive replaces the form: it turns null when the old one
    // is destroyed, where a plain reference would dangle.
    QPointer<F_AvvioSelezioneUtente> form = &start();
    EXPECT_TRUE(QFileInfo(home.path(QStringLiteral("Documenti/Archivi Velmora"))).isDir());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Velmora ver. 3.9.4"));
    ASSERT_FALSE(form->ErroreAvvio->isHidden());
    EXPECT_EQ(form->ErroreAvvio->toPlainText(),
              QStringLiteral("ATTENZIONE!!!    PROBLEMI DI ACCESSO AI DATI (Controllare il percorso dell'archivio e "
                             "verificare che sia raggiungibile) \n\nERRORE: Archivio non trovato"));
    EXPECT_FALSE(form->Accedi->isEnabled());
    EXPECT_TRUE(form->Command5->isEnabled());
    EXPECT_TRUE(form->Impostazioni->isEnabled()); // the archive section stays reachable
    EXPECT_EQ(form->altezza(), F_AvvioSelezioneUtente::AltezzaErrore);
    EXPECT_EQ(form->PercorsoDataBase->toPlainText(), home.defaultArchive());
    // The month names are filled in even though the archive could not be opened.
    EXPECT_EQ(stato.programma.NomiMesi[12], QStringLiteral("Dicembre"));

    vm::test::TestPictures::save(form->grab(), QStringLiteral("startup-access-error.png"));

    // "Crea nuovo Archivio in percorso selezionato...": created, then the form loads again and
    // stamps the new archive without a notice.
    form->Command5->click();
    test::StartUpProgram::settle();
    EXPECT_TRUE(form.isNull());
    F_AvvioSelezioneUtente *again = startForm();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->ErroreAvvio->isHidden());
    // Comparing the whole list also proves that the archive holds a single version entry.
    EXPECT_EQ(test::versions(home.defaultArchive()), QStringList{QStringLiteral("3.9.4")});
    EXPECT_TRUE(again->Ver->text().isEmpty());
    EXPECT_TRUE(again->Accedi->isEnabled());
    EXPECT_EQ(again->Utente->count(), 0);
    // The name shown does not come from the list, which is empty in a new archive.
    EXPECT_EQ(again->Utente->currentText(), QStringLiteral("Amministratore"));
    EXPECT_EQ(again->altezza(), F_AvvioSelezioneUtente::AltezzaChiusa);
}

TEST_F(StartUpFormTest, AnOlderArchiveIsUpgradedAndSaysSo)
{
    const QString archive = useArchive();
    // Set before start(), since the version is compared while the form loads.
    test::setVersion(archive, QStringLiteral("3.8.9"));
    F_AvvioSelezioneUtente &form = start();
    EXPECT_EQ(form.Ver->text(), QStringLiteral("Aggiornamento eseguito alla versione: 3.9.4"));
    EXPECT_EQ(test::versions(archive), QStringList{QStringLiteral("3.9.4")});
    EXPECT_FALSE(stato.programma.AggiornamentoEseguito); // lowered once shown
    EXPECT_TRUE(form.Accedi->isEnabled());
    // The folder is kept with its closing slash.
    EXPECT_EQ(stato.programma.CartellaArchivio, home.path(QStringLiteral("Archivi/")));
    vm::test::TestPictures::save(form.grab(), QStringLiteral("startup-login.png"));
}

TEST_F(StartUpFormTest, ChangesTheUpgradeCouldNotMakeAreToldAndTheLoginStaysOpen)
{
    const QString archive = home.archive();
    test::olderArchiveWithTwinRoomTypes(archive);
    // Written by hand because this archive is not set up through useArchive().
    StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), archive);
    // Two room types alike keep the SecondaryKey index from being made. The upgrade names that
    // change in its notice, yet still stamps the archive 3.9.4 and leaves the login open.
    dialogs.expectMessage(QStringLiteral("ma queste modifiche non sono state apportate:\r\n- TabellaTipologieCamere indice SecondaryKey"))
        .icon(Icon::Exclamation);
    F_AvvioSelezioneUtente &form = start();
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(form.Ver->text(), QStringLiteral("Aggiornamento eseguito alla versione: 3.9.4"));
    EXPECT_EQ(test::versions(archive), QStringList{QStringLiteral("3.9.4")});
    ASSERT_TRUE(form.Accedi->isEnabled());

    // The administrator logs in to mend the room types; the next start asks nothing.
    form.Accedi->click();
    settle();
    EXPECT_NE(mainWindow(), nullptr);
    // The notice of the upgrade is the one prompt in the whole run; the login adds none.
    EXPECT_EQ(dialogs.prompts().size(), 1);
    EXPECT_TRUE(dialogs.unexpected().isEmpty());
}

// Two separate locks are at work. The version keeps Accedi disabled whatever is typed, while
// Impostazioni and AggiornamentoOnLine follow the administrator's password alone. The archive must
// also keep its 4.0.0, as an older program may not stamp it down.
TEST_F(StartUpFormTest, ANewerArchiveRefusesTheLoginButNotTheAdministratorsButtons)
{
    const QString archive = useArchive();
    test::setVersion(archive, QStringLiteral("4.0.0"));
    test::setAdminPassword(archive, vm::core::Passwords::hash(QStringLiteral("capo")));
    dialogs.expectMessage(QStringLiteral("Attenzione, la versione del database è più aggiornata rispetto a quella del "
                                         "programma!\r\nEseguire l'aggiornamento del programma"))
        .icon(Icon::Critical);
    F_AvvioSelezioneUtente &form = start();
    EXPECT_FALSE(form.Accedi->isEnabled());
    EXPECT_EQ(test::versions(archive), QStringList{QStringLiteral("4.0.0")});
    EXPECT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
    ASSERT_FALSE(form.Password->isHidden());
    EXPECT_FALSE(form.Impostazioni->isEnabled());

    // The password is checked on Enter, not at every key.
    QTest::keyClicks(form.Password, QStringLiteral("capo"));
    EXPECT_FALSE(form.Impostazioni->isEnabled());
    QTest::keyClick(form.Password, Qt::Key_Return);
    EXPECT_TRUE(form.Impostazioni->isEnabled());
    EXPECT_TRUE(form.AggiornamentoOnLine->isEnabled());
    // One more key makes the accepted password stale, so the buttons close again. Deleting the X
    // restores the text "capo", but Enter is still needed to have it checked anew.
    QTest::keyClick(form.Password, Qt::Key_X);
    EXPECT_FALSE(form.Impostazioni->isEnabled());

    QTest::keyClick(form.Password, Qt::Key_Backspace);
    QTest::keyClick(form.Password, Qt::Key_Return);
    form.Impostazioni->click();
    EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaArchivio);
    EXPECT_TRUE(dialogs.exitRequests().isEmpty());
}

// A path of blanks is told apart from a missing archive: the form gives a message instead of the
// ErroreAvvio panel, and neither lists users nor lets anyone log in.
TEST_F(StartUpFormTest, ABlankPercorsoTxtWithoutTheDefaultArchiveIsNotAnArchiveOfOurs)
{
    StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), QStringLiteral("   "));
    dialogs.expectMessage(QStringLiteral("Attenzione l'archivio selezionato non è corretto!")).icon(Icon::Critical);
    F_AvvioSelezioneUtente &form = start();
    EXPECT_TRUE(form.ErroreAvvio->isHidden());
    EXPECT_FALSE(form.Accedi->isEnabled());
    EXPECT_EQ(form.Utente->count(), 0);
}

TEST_F(StartUpFormTest, AWrongPasswordAndAnInactiveUserAreRefused)
{
    const QString archive = useArchive();
    test::addUser(archive, QStringLiteral("Rossi"), vm::core::Passwords::hash(QStringLiteral("segreta")));
    // The last argument makes Verdi inactive.
    test::addUser(archive, QStringLiteral("Verdi"), vm::core::Passwords::hash(QStringLiteral("segreta")), true);
    F_AvvioSelezioneUtente &form = start();
    // Rossi, Verdi and the administrator already in the archive.
    EXPECT_EQ(form.Utente->count(), 3);

    choose(form, QStringLiteral("Rossi"));
    // The name is stored as soon as it is chosen, before any login succeeds.
    EXPECT_EQ(StartUpFiles::readLine(StartUpFiles::utenteFile(home.program())), QStringLiteral("Rossi"));
    ASSERT_FALSE(form.Password->isHidden());
    EXPECT_FALSE(form.LabelPwd->isHidden());
    QTest::keyClicks(form.Password, QStringLiteral("sbagliata"));
    dialogs.expectMessage(QStringLiteral("Password errata!")).icon(Icon::Critical);
    form.Accedi->click();
    // The refused password is left selected, so the next key typed replaces it.
    EXPECT_EQ(form.Password->selectedText(), QStringLiteral("sbagliata"));
    EXPECT_EQ(mainWindow(), nullptr);

    // The active test comes before the password.
    choose(form, QStringLiteral("Verdi"));
    // This is Verdi's right password, which leaves the inactive mark as the reason for the
    // refusal.
    QTest::keyClicks(form.Password, QStringLiteral("segreta"));
    dialogs.expectMessage(QStringLiteral("Attenzione, Utente non attivo")).icon(Icon::Critical);
    form.Accedi->click();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_EQ(startForm(), &form);
}

TEST_F(StartUpFormTest, TheArrowsChooseNamesOtherKeysTypeNothingAndEnterLogsIn)
{
    const QString archive = useArchive();
    test::addUser(archive, QStringLiteral("Bianchi"), QString());
    test::addUser(archive, QStringLiteral("Rossi"), QString());
    F_AvvioSelezioneUtente &form = start();
    form.Utente->setCurrentIndex(0);
    // Keys go to the line edit of the combo box, the part that has the focus when a user types.
    // Rossi is the entry just below index 0.
    QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Down);
    EXPECT_EQ(form.Utente->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(StartUpFiles::readLine(StartUpFiles::utenteFile(home.program())), QStringLiteral("Rossi"));
    // Letters must change neither the text nor the choice, so the box cannot hold a name outside
    // the list.
    QTest::keyClicks(form.Utente->lineEdit(), QStringLiteral("zz"));
    EXPECT_EQ(form.Utente->currentText(), QStringLiteral("Rossi"));
    EXPECT_TRUE(form.Password->isHidden()); // Rossi has no password

    QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Return);
    settle();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(startForm(), nullptr);
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Rossi"));
}

// The scripted dialogs record a request to exit instead of ending the process, so the form is
// still there for the second try. Each way out asks for exit code 0.
TEST_F(StartUpFormTest, EscAndTheExitButtonEndTheProgram)
{
    useArchive();
    F_AvvioSelezioneUtente &form = start();
    QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Escape);
    form.Command1->click();
    EXPECT_EQ(dialogs.exitRequests(), (QList<int>{0, 0}));
}

// Without an updater the answer comes before any backup is offered.
TEST_F(StartUpFormTest, TheUpdateButtonHasNoUpdaterToStart)
{
    useArchive();
    int backup = 0;
    // Counts calls, so that the zero below proves the backup was never started, even after a Yes.
    ctx.services.BackupAutomatico = [&backup] {
        ++backup;
        return EsitoBackup{EsitoBackup::Stato::Eseguito, QStringLiteral("/b/150325.mdb")};
    };
    F_AvvioSelezioneUtente &form = start();
    ASSERT_TRUE(form.AggiornamentoOnLine->isEnabled()); // the administrator without a password
    // Messages are queued before each click, since the click runs through the whole exchange. No
    // ends it at the question; Yes goes on to find that there is no updater.
    dialogs.expectMessage(QStringLiteral("Controllare la presenza di aggiornamenti?")).answer(Answer::No);
    form.AggiornamentoOnLine->click();
    dialogs.expectMessage(QStringLiteral("Controllare la presenza di aggiornamenti?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Funzione non disponibile")).icon(Icon::Exclamation);
    QTest::mouseClick(form.AggiornamentoOnLine, Qt::LeftButton);
    EXPECT_EQ(backup, 0);
    EXPECT_TRUE(QFileInfo::exists(home.path(QStringLiteral("Condivisa/Programma.inf"))));
}

// The backup offered before an update: the start-up form reads the settings first (it has not
// loaded them yet), and tells what the backup did rather than that it was made.
TEST_F(StartUpFormTest, TheBackupBeforeAnUpdateReadsTheSettingsAndTellsWhatItDid)
{
    const QString archive = useArchive();
    // The content does not matter here: having Download.exe in the program folder is what
    // separates this test from the one above, and lets the form go on to offer a backup.
    ASSERT_TRUE(vm::core::TextFile::writeBytes(vm::core::Paths::join(home.program(), QStringLiteral("Download.exe")), "updater"));
    const QString cartella = home.path(QStringLiteral("Backup automatici"));
    test::setSetting(archive, QStringLiteral("PercorsoBackupAutomatico"), cartella);
    QStringList cartelle;
    EsitoBackup esito;
    // Captures by reference: each case below sets esito, and the next call returns it. The folder
    // is noted at the moment of the call, which shows that the settings were read before the
    // backup and not after.
    ctx.services.BackupAutomatico = [&] {
        cartelle << stato.configurazione.PercorsoBackupAutomatico;
        return esito;
    };
    F_AvvioSelezioneUtente &form = start();
    using S = EsitoBackup::Stato;
    // Outcome, detail and the message expected. The detail is used differently each time: a backup
    // made does not show its path, one already present shows it in brackets, and a failed one puts
    // the reason after the colon. The texts have accented letters, hence fromUtf8 below.
    const std::tuple<S, const char *, const char *> casi[] = {
        {S::Eseguito, "/b/150325.mdb", "Procedura di Backup Effettuata"},
        {S::GiaPresente, "/b/150325.mdb", "Il backup di oggi è già presente (/b/150325.mdb): non ne è stato fatto un altro."},
        {S::NonEseguito, "la cartella '/b' non esiste e non può essere creata.",
         "Attenzione, il backup non è stato effettuato: la cartella '/b' non esiste e non può essere creata."},
    };
    for (const auto &[fatto, dettaglio, messaggio] : casi) {
        esito = {fatto, QString::fromUtf8(dettaglio)};
        dialogs.expectMessage(QStringLiteral("Controllare la presenza di aggiornamenti?")).answer(Answer::Yes);
        dialogs.expectMessage(QStringLiteral("Effettuare un backup dei dati prima di procedere?")).answer(Answer::Yes);
        dialogs.expectMessage(QString::fromUtf8(messaggio))
            .icon(fatto == S::NonEseguito ? Icon::Exclamation : Icon::Information);
        form.AggiornamentoOnLine->click();
    }
    EXPECT_EQ(cartelle, (QStringList{cartella, cartella, cartella}));
}

TEST_F(StartUpFormTest, ChoosingAnotherArchiveWritesPercorsoTxtAndReloads)
{
    const QString archive = useArchive();
    QPointer<F_AvvioSelezioneUtente> form = &start();
    // The comma and the blank in the name check that the line is read back whole.
    const QString other = home.path(QStringLiteral("Archivi/Altro, Hotel.mdb"));
    QFile::copy(archive, other);
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).answerText(other);
    form->Command2->click();
    settle();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(StartUpFiles::readLine(StartUpFiles::percorsoFile(home.program())), other);
    EXPECT_EQ(stato.programma.PercorsoArchivio, other);
    // The path of the second archive follows the folder of the one chosen.
    EXPECT_EQ(stato.programma.PercorsoArchivioSky, home.path(QStringLiteral("Archivi/ArchivioSky.mdb")));
    ASSERT_NE(startForm(), nullptr);
    EXPECT_TRUE(startForm()->Accedi->isEnabled());

    // The form is asked for again each time, because every reload leaves the earlier pointer
    // dangling.
    startForm()->Command3->click(); // back to the default archive, which is missing
    settle();
    EXPECT_EQ(StartUpFiles::readLine(StartUpFiles::percorsoFile(home.program())), home.defaultArchive());
    EXPECT_FALSE(startForm()->ErroreAvvio->isHidden());
    // After this reload the heading has two blanks behind the exclamation marks, where the first
    // test expects four. Both are compared literally.
    EXPECT_TRUE(startForm()->ErroreAvvio->toPlainText().startsWith(QStringLiteral("ATTENZIONE!!!  PROBLEMI")));
}

} // namespace
