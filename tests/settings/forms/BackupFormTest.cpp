// The backups, restore, compaction, purge and archive place of the configuration, as the operator
// drives them.
#include "settings/forms/ConfigurazioniTestSupport.h"

#include "support/TestPictures.h"

#include "settings/forms/Backup.h"
#include "settings/forms/CancellazioneDatiVecchi.h"
#include "settings/forms/F_CancellaBackupVecchi.h"
#include "settings/forms/LavoroConProgresso.h"
#include "settings/forms/SalvataggioAutomatico.h"
#include "settings/forms/SchedaDatabase.h"

#include "settings/BackupArchivio.h"
#include "settings/RipristinoBackup.h"

#include "core/FixedClock.h"
#include "db/ArchiveFile.h"
#include "shared/forms/MessaggioBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <atomic>

using vm::DateTime;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;
using namespace vm::settings;

namespace {

// Each dialog is queued before the click that opens it. Expected texts may be just a part of the
// message: "Eseguo il salvataggio" matches the same question that the first test spells out with
// its folder.
class BackupFormTest : public test::ConfigurazioniForm
{
protected:
    // The base goes first because it copies the archive that impostazioni then opens. The company
    // name acts as a marker: reading it from a file tells which state of the archive that file
    // holds.
    void SetUp() override
    {
        ConfigurazioniForm::SetUp();
        impostazioni({{"RagSociale", "Albergo del Porto"}});
    }
    // The closing slash lets a file name be appended directly. The folder is only named here, not
    // created, and several tests rely on its absence.
    QString cartella(const QString &nome) const { return dir.filePath(nome) + u'/'; }
    QString ragSociale(const QString &archivio) const
    {
        // The Database is a temporary that ends with this statement, so the check leaves no object
        // holding the archive, which would make a later compaction refuse.
        return vm::db::Database::openSeparate(archivio).scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni")).toString();
    }
    // Another program holding the archive open, as another workstation's program does.
    std::unique_ptr<QProcess> occupa(const QString &file)
    {
        auto p = std::make_unique<QProcess>();
        // tail -f keeps the file open until it is killed. waitForStarted only tells that the
        // process runs, not that it has opened the file, hence the polling below, up to 100 times
        // 10 ms, or one second.
        p->start(QStringLiteral("tail"), {QStringLiteral("-f"), file});
        EXPECT_TRUE(p->waitForStarted());
        for (int i = 0; i < 100 && !vm::db::Database::isFileInUseByOtherProcess(file); ++i)
            QThread::msleep(10);
        // The caller must keep the pointer for as long as the file has to look busy: destroying a
        // QProcess kills its process.
        return p;
    }

    // The day behind the expected values: 5 March 2025 gives the backup name 050325.mdb, day,
    // month and two-digit year, and is the day the purge counts back from.
    vm::core::FixedClock orologio{DateTime::fromDateTime(2025, 3, 5, 10, 0)};
};

TEST_F(BackupFormTest, TheManualBackupAsksThenMakesTheDaysFile)
{
    F_Configurazioni &form = apri();
    const QString backup = cartella(QStringLiteral("Backup"));
    form.database->PercorsoBackup->setText(backup);
    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio archivio in: \n\r") + backup)
        .buttons(Buttons::YesNo)
        .icon(Icon::Information)
        .answer(Answer::No);
    // After a No not even the folder may appear, so it has to be created after the question, not
    // before.
    form.database->Backup->click();
    EXPECT_FALSE(QFileInfo::exists(backup));

    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Backup Eseguito")).icon(Icon::Information);
    form.database->Backup->click();
    // The backup folder did not exist until now, so the work creates the last level of the path
    // itself. It does not create the levels above, which is why Manca/Backup fails below.
    EXPECT_EQ(ragSociale(backup + QStringLiteral("050325.mdb")), QStringLiteral("Albergo del Porto"));

    // A folder whose parent is missing: told, and no success.
    form.database->PercorsoBackup->setText(cartella(QStringLiteral("Manca/Backup")));
    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, backup non eseguito: ")).icon(Icon::Critical);
    form.database->Backup->click();
}

// One outside holder is kept through three works in turn, and each must refuse with its own
// message.
TEST_F(BackupFormTest, AnArchiveInUseIsNeitherBackedUpNorCompactedNorReplaced)
{
    const auto altro = occupa(stato.programma.PercorsoArchivio);
    F_Configurazioni &form = apri();
    form.database->PercorsoBackup->setText(cartella(QStringLiteral("Backup")));
    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Database in uso\rChiudere le applicazioni di Velmora attive e ritentare il Backup"))
        .icon(Icon::Exclamation);
    form.database->Backup->click();
    // The refusal comes before anything is written: the destination folder has not been created
    // either.
    EXPECT_FALSE(QFileInfo::exists(cartella(QStringLiteral("Backup"))));

    dialogs.expectInput(QStringLiteral("PER EFFETTUARE L'OPERAZIONE DIGITARE: confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("CONFERMI L'OTTIMIZZAZIONE DEL DATABASE?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il DataBase risulta occupato!\r\nChiudere la finestra delle configurazioni"))
        .icon(Icon::Critical);
    form.database->Command3->click();

    // The copy is made by calling the rule directly, because the form's button has just refused
    // while the archive is held. It only gives the list a file to select.
    const QString backup = BackupArchivio::esegui(stato.programma.PercorsoArchivio, cartella(QStringLiteral("Backup")),
                                                  QStringLiteral("010125.mdb"))
                               .percorso;
    form.database->PercorsoArchivio->setText(cartella(QStringLiteral("Backup")));
    form.Command9_Click();
    form.database->List1->setCurrentRow(0);
    dialogs.expectMessage(QStringLiteral("un errato ripristino")).answer(Answer::Yes);
    // Lower case is accepted here, unlike the compaction's word, which must match exactly.
    dialogs.expectInput(QStringLiteral("digitando: SI")).answerText(QStringLiteral("si"));
    dialogs.expectMessage(QStringLiteral("IN QUESTO MOMENTO L'ARCHIVIO RISULTA OCCUPATO, \r RITENTARE")).icon(Icon::Critical);
    form.RipristinaDb_Click();
    // The safety copy of the current archive is made only once the restore can go on, so a refused
    // one leaves none behind.
    EXPECT_FALSE(QFileInfo::exists(RipristinoBackup::copiaDiSicurezza(stato.programma.PercorsoProgramma)));
    altro->kill();
    // Waiting after the kill makes sure the file has been let go before the temporary folder is
    // removed.
    altro->waitForFinished();
}

TEST_F(BackupFormTest, AConnectionOfThisProgramKeepsTheArchiveFromBeingReplaced)
{
    F_Configurazioni &form = apri();
    // The connection needs a name: a temporary would be gone before the click. It shows that
    // connections of this same process count as use too, not only those of other programs.
    const vm::db::Database aperto = archivio(); // as the main window's, reopened on its activation
    dialogs.expectInput(QStringLiteral("confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("CONFERMI")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Attenzione, il DataBase risulta occupato!")).icon(Icon::Critical);
    form.database->Command3->click();
    // No compatto.mdb may be left beside the archive after a refusal.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Archivi/compatto.mdb"))));
}

TEST_F(BackupFormTest, TheCompactionWantsItsWordThenCompactsInPlace)
{
    F_Configurazioni &form = apri();
    // The word is compared as typed, with case and blanks counting. No further question is queued
    // for these, so a wrong word has to end the work at once.
    for (const char *parola : {"Confermo", "CONFERMO", " confermo"}) {
        dialogs.expectInput(QStringLiteral("confermo")).answerText(QString::fromLatin1(parola));
        form.database->Command3->click();
    }
    dialogs.expectInput(QStringLiteral("confermo")).cancel();
    form.database->Command3->click();
    dialogs.expectInput(QStringLiteral("confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("CONFERMI")).answer(Answer::No);
    form.database->Command3->click();

    dialogs.expectInput(QStringLiteral("confermo")).answerText(QStringLiteral("confermo"));
    dialogs.expectMessage(QStringLiteral("CONFERMI")).icon(Icon::Question).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Ottimizzazione conclusa")).icon(Icon::Information);
    form.database->Command3->click();
    // The path is the same as before the work, so a sound file with the old company name there
    // means the compacted archive took the place of the original with its data.
    EXPECT_TRUE(vm::db::ArchiveFile::isSound(stato.programma.PercorsoArchivio));
    EXPECT_EQ(ragSociale(stato.programma.PercorsoArchivio), QStringLiteral("Albergo del Porto"));
}

TEST_F(BackupFormTest, ARestoreFromTheListReplacesTheArchiveAndADamagedOneIsRefused)
{
    const QString backup = cartella(QStringLiteral("Backup"));
    BackupArchivio::esegui(stato.programma.PercorsoArchivio, backup, QStringLiteral("311224.mdb"));
    // A file with a valid backup name but 5000 bytes of 'z' inside: the list goes by the name and
    // shows it, and only the restore finds out that it is no archive.
    QFile guasto(backup + QStringLiteral("010125.mdb"));
    ASSERT_TRUE(guasto.open(QIODevice::WriteOnly));
    guasto.write(QByteArray(5000, 'z'));
    guasto.close();
    // Changed after the backup was made, so from here "Dopo il backup" marks the live archive and
    // "Albergo del Porto" the copy.
    impostazioni({{"RagSociale", "Dopo il backup"}});

    F_Configurazioni &form = apri();
    form.database->PercorsoArchivio->setText(backup);
    form.database->Command9->click();
    ASSERT_EQ(form.database->List1->count(), 2);
    // The order follows the date in the name, not its text: 010125 is 1 January 2025 and comes
    // before 311224, 31 December 2024, although "311224" is the greater string.
    EXPECT_EQ(form.database->List1->item(0)->text(), QStringLiteral("010125.mdb")); // newest first
    EXPECT_TRUE(form.database->InfoCartellaBackup->isHidden());

    // The damaged one: refused with the engine's account, the archive as it was.
    form.database->List1->setCurrentRow(0);
    form.List1_Click();
    // The date shown is taken from the file name, 010125 giving 01/01/2025; the content of this
    // file could not supply it.
    EXPECT_EQ(form.database->DataBackup->text(), QStringLiteral("01/01/2025"));
    EXPECT_TRUE(form.database->RipristinaDb->isEnabled());
    dialogs.expectMessage(QStringLiteral("un errato ripristino")).icon(Icon::Question).answer(Answer::Yes);
    dialogs.expectInput(QStringLiteral("Confermare l'operazione di ripristino archivio digitando: SI")).answerText(QStringLiteral("Si"));
    dialogs.expectMessage(QStringLiteral(" nr:3343")).icon(Icon::Critical);
    form.database->RipristinaDb->click();
    // Both confirmations were given, yet the live archive still has its marker: a backup that
    // cannot be read must not cost the current data.
    EXPECT_EQ(ragSociale(stato.programma.PercorsoArchivio), QStringLiteral("Dopo il backup"));

    // " SI" is no confirmation.
    form.database->List1->setCurrentRow(1);
    dialogs.expectMessage(QStringLiteral("un errato ripristino")).answer(Answer::Yes);
    dialogs.expectInput(QStringLiteral("digitando: SI")).answerText(QStringLiteral(" SI"));
    form.database->RipristinaDb->click();
    EXPECT_EQ(ragSociale(stato.programma.PercorsoArchivio), QStringLiteral("Dopo il backup"));

    dialogs.expectMessage(QStringLiteral("un errato ripristino")).answer(Answer::Yes);
    dialogs.expectInput(QStringLiteral("digitando: SI")).answerText(QStringLiteral("SI"));
    form.database->RipristinaDb->click();
    // Lets the pending events run, so that the closing of the form is complete before it is looked
    // for.
    settle();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr); // the form goes with the archive it showed
    EXPECT_EQ(ragSociale(stato.programma.PercorsoArchivio), QStringLiteral("Albergo del Porto"));
    // The archive replaced is not lost: its last state, with the later company name, is in the
    // safety copy in the program folder.
    EXPECT_EQ(ragSociale(RipristinoBackup::copiaDiSicurezza(stato.programma.PercorsoProgramma)), QStringLiteral("Dopo il backup"));
}

TEST_F(BackupFormTest, AnEmptyFolderIsToldAndAFolderThatIsNoPathIsRefused)
{
    F_Configurazioni &form = apri();
    // This folder is never created, so a missing folder is treated like an empty one: the notice
    // appears and no error is raised.
    form.database->PercorsoArchivio->setText(cartella(QStringLiteral("Vuota")));
    form.database->Command9->click();
    EXPECT_FALSE(form.database->InfoCartellaBackup->isHidden());
    // A relative path. It is refused only after both confirmations, so the two dialogs must be
    // queued here as well.
    form.database->PercorsoArchivio->setText(QStringLiteral("Backup/"));
    dialogs.expectMessage(QStringLiteral("un errato ripristino")).answer(Answer::Yes);
    dialogs.expectInput(QStringLiteral("digitando: SI")).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Cartella di destinazione non valida")).icon(Icon::Critical);
    form.RipristinaDb_Click();
    // A date typed with no backup chosen.
    form.database->PercorsoArchivio->setText(cartella(QStringLiteral("Vuota")));
    dialogs.expectMessage(QStringLiteral("un errato ripristino")).answer(Answer::Yes);
    dialogs.expectInput(QStringLiteral("digitando: SI")).answerText(QStringLiteral("SI"));
    dialogs.expectMessage(QStringLiteral("Problemi nella procedura di ripristino ... ripristino non effettuato"));
    // Called directly instead of through the button, because click() does nothing on a disabled
    // button and this path has to be run whatever the button's state.
    form.RipristinaDb_Click();
}

TEST_F(BackupFormTest, ThePurgeAsksTwiceAndTellsTheRowsDeleted)
{
    const DateTime prenotata = DateTime::fromDate(2021, 6, 1);
    aggiungi(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", 7}, {"DataPrenotazione", prenotata}});
    // The archive gives the booking its Indice, so it is read back to tie the child rows to it;
    // the purge finds them through that link, as they are given no date here.
    const auto indice = scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni")).toLong();
    for (int i = 0; i < 2; ++i)
        aggiungi(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", indice}});
    for (int i = 0; i < 3; ++i)
        aggiungi(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", indice}});
    CancellazioneDatiVecchi purga(ctx);

    dialogs.expectInput(QStringLiteral("Data finale cancellazione dati:")).title(QStringLiteral("Cancellazione dati")).cancel();
    EXPECT_FALSE(purga.mOttimizzazioneDatabase_Click());
    // Well formed but not a day of the calendar: the text must be checked as a real date, not just
    // by its shape.
    dialogs.expectInput(QStringLiteral("Data finale")).answerText(QStringLiteral("31/02/2020"));
    dialogs.expectMessage(QStringLiteral("Data errata!")).icon(Icon::Critical);
    EXPECT_FALSE(purga.mOttimizzazioneDatabase_Click());
    // The limit is later than the booking of 1 June 2021, so that booking falls within the purge.
    dialogs.expectInput(QStringLiteral("Data finale")).answerText(QStringLiteral("01/01/2022"));
    dialogs.expectMessage(QStringLiteral("Procedere con la cancellazione dei dati?")).defaultButton(Answer::No).answer(Answer::No);
    dialogs.expectMessage(QStringLiteral("Operazione annullata!"));
    EXPECT_FALSE(purga.mOttimizzazioneDatabase_Click());
    // The No must leave the rows in place; the same three movements are then counted in the run
    // that goes through.
    EXPECT_EQ(righe(QStringLiteral("TabellaMovimenti")), 3);

    // Proposed: three years before today.
    dialogs.expectInput(QStringLiteral("Data finale")).answerText(QStringLiteral("01/01/2022"));
    dialogs.expectMessage(QStringLiteral("Procedere")).answer(Answer::Yes);
    // The total covers the linked tables too: 1 booking, 2 associated guests and 3 movements make
    // 6.
    dialogs.expectMessage(QStringLiteral("N.ro record cancellati: 6")).icon(Icon::Information);
    EXPECT_TRUE(purga.mOttimizzazioneDatabase_Click());
    // The proposal is 1095 days back, not the same day of the year: 29 February 2024 lies between,
    // so from 5 March 2025 it gives 6 March 2022.
    EXPECT_EQ(dialogs.prompts().at(0).defaultText, DateTime::fromDate(2025, 3, 5).addDays(-1095).toDateText());
    EXPECT_EQ(righe(QStringLiteral("TabellaPrenotazioni")), 0);
}

TEST_F(BackupFormTest, TheDailyBackupAndTheCleanUpOfTheManualFolder)
{
    const QString automatica = cartella(QStringLiteral("Automatici"));
    const QString manuale = cartella(QStringLiteral("Manuali"));
    QDir().mkpath(manuale);
    // Empty files named from 010125.mdb to 220125.mdb, two more than the 20 to keep. Being empty,
    // they also show that the clean-up does not need to open them as archives.
    for (int i = 0; i < 22; ++i) {
        QFile f(manuale + BackupArchivio::NomeFileBackup(DateTime::fromDate(2025, 1, 1).addDays(i)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    stato.configurazione.PercorsoBackupAutomatico = automatica;
    stato.configurazione.PercorsoBackup = manuale;
    stato.configurazione.NumeroBackupDaMantenere = 20;
    SalvataggioAutomatico giornaliero(ctx);

    giornaliero.ControllaSalvataggioAutomatico(); // switched off: nothing
    settle();
    EXPECT_FALSE(QFileInfo::exists(automatica));
    // The switch is set only in the archive row, not in stato, and the same object obeys it at the
    // next call: it is read again each time.
    impostazioni({{"SalvataggioAutomatico", 1}});
    giornaliero.ControllaSalvataggioAutomatico();
    settle();
    EXPECT_EQ(ragSociale(automatica + QStringLiteral("050325.mdb")), QStringLiteral("Albergo del Porto"));
    // The daily backup also trims the manual folder, from 22 files to 20. Its own file goes to the
    // automatic folder and does not count among them.
    EXPECT_EQ(QDir(manuale).entryList(QDir::Files).size(), 20);
    EXPECT_EQ(forms.find<F_CancellaBackupVecchi>(), nullptr); // it closed itself

    // The day's file is there: nothing is copied again.
    impostazioni({{"RagSociale", "Cambiato"}});
    const vm::frontdesk::EsitoBackup esito = giornaliero.BackupAutomatico();
    settle();
    // A file already there for the day is a result of its own, neither a success nor a failure,
    // and dettaglio still gives its path. The old company name below proves that it was not
    // overwritten.
    EXPECT_EQ(esito.stato, vm::frontdesk::EsitoBackup::Stato::GiaPresente);
    EXPECT_EQ(esito.dettaglio, automatica + QStringLiteral("050325.mdb"));
    EXPECT_EQ(ragSociale(automatica + QStringLiteral("050325.mdb")), QStringLiteral("Albergo del Porto"));

    // No number to keep: the form stays and deletes nothing.
    stato.configurazione.NumeroBackupDaMantenere = 0;
    forms.show<F_CancellaBackupVecchi>();
    settle();
    EXPECT_NE(forms.find<F_CancellaBackupVecchi>(), nullptr);
    EXPECT_EQ(QDir(manuale).entryList(QDir::Files).size(), 20);
}

TEST_F(BackupFormTest, TheDailyBackupTellsWhatItMadeAndWhyNot)
{
    SalvataggioAutomatico giornaliero(ctx);
    const QString automatica = cartella(QStringLiteral("Automatici"));
    // Two ways to fail: no folder set at all, and a path whose parent folder does not exist. No
    // dialog is queued, since BackupAutomatico reports through its result.
    for (const QString &dove : {QString(), automatica + QStringLiteral("manca/anche")}) {
        stato.configurazione.PercorsoBackupAutomatico = dove;
        const vm::frontdesk::EsitoBackup esito = giornaliero.BackupAutomatico();
        settle();
        EXPECT_EQ(esito.stato, vm::frontdesk::EsitoBackup::Stato::NonEseguito);
        // On a failure dettaglio carries the reason; when the file was made or was already there
        // it carries the file's path. Read stato first to know which of the two it is.
        EXPECT_FALSE(esito.dettaglio.isEmpty());
    }
    stato.configurazione.PercorsoBackupAutomatico = automatica;
    // The same object succeeds once the folder is right, so earlier failures leave nothing behind
    // in it and the path is taken from stato at each call.
    const vm::frontdesk::EsitoBackup esito = giornaliero.BackupAutomatico();
    settle();
    EXPECT_EQ(esito.stato, vm::frontdesk::EsitoBackup::Stato::Eseguito);
    EXPECT_EQ(esito.dettaglio, automatica + QStringLiteral("050325.mdb"));
    EXPECT_TRUE(QFileInfo::exists(esito.dettaglio));
}

// The form opens on the folder held in stato, while the one used for the backup goes to the
// archive row. The two differ until the settings are loaded again.
TEST_F(BackupFormTest, TheBackupFormStoresTheFolderItUsed)
{
    stato.configurazione.PercorsoBackup = cartella(QStringLiteral("Vecchia"));
    Backup &form = forms.show<Backup>();
    settle();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Backup Manuale"));
    EXPECT_EQ(form.PercorsoBackup->text(), cartella(QStringLiteral("Vecchia")));
    vm::test::TestPictures::save(form.grab(), QStringLiteral("backup-manuale.png"));
    const QString nuova = cartella(QStringLiteral("Nuova"));
    dialogs.expectFolder().answerText(nuova);
    // The folder chosen here must reach the box, since the backup that follows is made in it.
    form.Command1->click();
    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio archivio nel percorso indicato?")).answer(Answer::Yes);
    dialogs.expectMessage(QStringLiteral("PROCEDURA TERMINATA")).icon(Icon::Information);
    form.BackupSuHd->click();
    EXPECT_TRUE(QFileInfo::exists(nuova + QStringLiteral("050325.mdb")));
    EXPECT_EQ(campo("PercorsoBackup").toString(), nuova);
    EXPECT_EQ(stato.configurazione.PercorsoBackup, cartella(QStringLiteral("Vecchia"))); // until the settings load again
}

TEST_F(BackupFormTest, TheArchivePlaceIsStoredForTheNextStart)
{
    F_Configurazioni &form = apri();
    // The archive named here does not exist and nothing opens it: only the path is written down,
    // to take effect at the next start.
    form.database->BackupNew->setText(dir.filePath(QStringLiteral("Altrove/Archivio.mdb")));
    dialogs.expectMessage(QStringLiteral("Riavviare il programma!"));
    form.database->Command6->click();
    EXPECT_EQ(percorsoTxt(), dir.filePath(QStringLiteral("Altrove/Archivio.mdb")));
    EXPECT_EQ(form.database->StatoCreazione->text(), QStringLiteral("CREAZIONE COMPLETATA CON SUCCESSO"));
    dialogs.expectMessage(QStringLiteral("Riavviare il programma!"));
    // Takes no account of the path still in the box from the step before: it stores the place
    // under the documents folder.
    form.database->Command10->click();
    EXPECT_EQ(percorsoTxt(), dir.filePath(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb")));
    dialogs.expectOpenFile(QStringLiteral("Find Source File")).cancel();
    form.database->Command21->click();
    // With the choice of a file cancelled, the box holds the place just stored, not an empty path.
    EXPECT_EQ(form.database->BackupNew->text(), dir.filePath(QStringLiteral("Documenti/Archivi Velmora/Archivio.mdb")));
}

TEST_F(BackupFormTest, ALongWorkKeepsTheWindowsAliveAndShowsItsProgress)
{
    // Atomic because the work may read it on another thread while the timer sets it from the
    // interface's loop.
    std::atomic<bool> fine{false};
    bool progressoVisto = false;
    // Declared after the variables the timer's function writes, so it is destroyed before them and
    // the function cannot run once they are gone.
    const QObject scope; // the timer goes with the test, fired or not
    QTimer::singleShot(50, &scope, [&] {
        // The dialog is created inside esegui and no pointer to it comes out, so it is looked for
        // among the open windows.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
                progressoVisto = p->labelText() == QStringLiteral("Lavoro in corso");
        fine = true; // only the user interface's own loop can get here
    });
    LavoroConProgresso::esegui(nullptr, QStringLiteral("Lavoro in corso"), [&](const vm::db::ArchiveFile::Progress &p) {
        // Normally ends soon after the timer fires at 50 ms. If the interface's loop is blocked,
        // the limit of 500 turns of 10 ms stops it after about 5 seconds, and the test fails
        // instead of hanging.
        for (int i = 0; i < 500 && !fine; ++i) {
            p(i, 500);
            QThread::msleep(10);
        }
    });
    EXPECT_TRUE(fine);
    EXPECT_TRUE(progressoVisto);
    // An error thrown inside the work must reach the caller with its own type, so that a caller
    // can catch DbError as if it had run the work itself.
    EXPECT_THROW(LavoroConProgresso::esegui(nullptr, QStringLiteral("x"),
                                            [](const auto &) { throw vm::db::DbError(3000, QStringLiteral("guasto")); }),
                 vm::db::DbError);
}

} // namespace
