// The configuration form as the main window opens it, and the main window after "Esci".
#include "settings/forms/Backup.h"
#include "settings/forms/F_Configurazioni.h"
#include "settings/forms/GestioneUtenti.h"
#include "settings/forms/SchedaParametriIva.h"
#include "settings/forms/SettingsContext.h"
#include "settings/forms/SettingsForms.h"

#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/Operatore.h"

#include "core/FixedClock.h"
#include "documents/AliquoteIva.h"
#include "shared/forms/MessaggioBox.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using vm::settings::F_Configurazioni;
using vm::DateTime;

namespace {

// Runs the start-up program with the settings forms registered on the same forms, dialogs and
// state, so a test can open the configuration from the main window's menu and then compare the
// archive with the values held in memory.
class F_ConfigurazioniAvvioTest : public vm::frontdesk::test::StartUpProgram
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because home, stato, ctx and the other members used below
        // are its own.
        StartUpProgram::SetUp();
        useArchive();
        impostazioni.cartellaDocumenti = home.documents();
        // An empty printer list keeps the form's printer boxes independent of the machine that
        // runs the tests.
        impostazioni.printers = [] { return vm::reports::Printers({}, QString()); };
        // Refills the VAT table held in stato. The first test relies on it to see slot 6 change
        // straight after the save, before the form is left.
        impostazioni.CaricaAliquoteIva = [this] { vm::documents::AliquoteIva::CaricaAliquoteIva(stato); };
        vm::settings::SettingsForms::registerIn(impostazioni);
        // Both registrations are done before a test logs in, so the main window starts with the
        // settings services and commands in place.
        vm::settings::SettingsForms::registerServices(impostazioni, ctx.services, ctx.commands);
    }
    void TearDown() override
    {
        // The forms go first, while the settings context they were given still exists:
        // impostazioni is a member and outlives TearDown.
        forms.unloadAll();
        settle();
    }

    // Goes through the main window's own action rather than showing the form directly, so the
    // registered command is tested as well. The form is then looked up among the loaded ones.
    F_Configurazioni &apriDalMenu(vm::frontdesk::Avvio &avvio)
    {
        avvio.mConfigurazioniGenerali->trigger();
        settle();
        F_Configurazioni *form = forms.find<F_Configurazioni>();
        EXPECT_NE(form, nullptr);
        return *form;
    }

    // Shares the start-up fixture's forms, dialogs and state, so what the settings form writes
    // into stato is what the main window's tests read.
    vm::settings::SettingsContext impostazioni{forms, dialogs, stato, errori, avvisi};
};

TEST_F(F_ConfigurazioniAvvioTest, EsciAfterASaveReloadsTheSettingsAndTheMainWindow)
{
    // A QPointer turns null when its window is destroyed, which is how the end of the test tells a
    // rebuilt main window from one that was kept.
    QPointer<vm::frontdesk::Avvio> prima = &loginAs(QStringLiteral("Amministratore"));
    ASSERT_TRUE(prima->mConfigurazioniGenerali->isEnabled());
    EXPECT_EQ(stato.configurazione.IvaPrenotazioni, 0);
    F_Configurazioni &form = apriDalMenu(*prima);
    ASSERT_TRUE(form.isVisible());
    // Two values that take effect at different moments: the rate of slot 6 with the save, the
    // booking rate only when the form is left.
    form.parametri->IvaPrenotazioni->setText(QStringLiteral("10"));
    form.parametri->Iva[6]->setText(QStringLiteral("22"));
    form.Command4->click();
    settle();
    forms.unload<vm::shared::MessaggioBox>();
    // The VAT table at once; the other copies wait for "Esci".
    EXPECT_EQ(stato.fattura.AliquoteIva[6], 22);
    EXPECT_EQ(stato.configurazione.IvaPrenotazioni, 0);

    // Cleared by hand so that finding it true after "Esci" can only come from the reload, not from
    // the login.
    stato.programma.UtenteAmministratore = false;
    form.Command1->click();
    settle();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);
    EXPECT_EQ(stato.configurazione.IvaPrenotazioni, 10);
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
    // The main window was unloaded and loaded anew.
    EXPECT_TRUE(prima.isNull());
    // The window has to be looked up again, since the one from the login no longer exists.
    vm::frontdesk::Avvio *dopo = mainWindow();
    ASSERT_NE(dopo, nullptr);
    EXPECT_TRUE(dopo->isVisible());
}

TEST_F(F_ConfigurazioniAvvioTest, EsciWithoutASaveAsksFirstAndOnlyClosesTheForm)
{
    QPointer<vm::frontdesk::Avvio> prima = &loginAs(QStringLiteral("Amministratore"));
    F_Configurazioni &form = apriDalMenu(*prima);
    form.parametri->IvaPrenotazioni->setText(QStringLiteral("10"));
    // The expected question is queued before the click that raises it. Cancel must leave the very
    // same form open with the typed 10 in its box.
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione?"))
        .buttons(vm::ui::Buttons::YesNoCancel)
        .answer(vm::ui::Answer::Cancel);
    form.Command1->click();
    settle();
    ASSERT_EQ(forms.find<F_Configurazioni>(), &form) << "back to the settings as they were typed";
    EXPECT_EQ(form.parametri->IvaPrenotazioni->text(), QStringLiteral("10"));
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione?")).answer(vm::ui::Answer::No);
    form.Command1->click();
    settle();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);
    // Without a save there is nothing to reload, so the main window must be the same object as
    // before.
    EXPECT_EQ(prima.data(), mainWindow());
    EXPECT_EQ(stato.configurazione.IvaPrenotazioni, 0);
    // Either outcome means nothing was written: no settings row at all, or a row whose rate is
    // still 0. The eof test comes first, so the rate is read only when there is a row.
    EXPECT_TRUE(vm::db::Database::open(home.archive()).openRecordset(QStringLiteral("SELECT * FROM Configurazioni")).eof()
                || vm::db::Database::open(home.archive()).scalar(QStringLiteral("SELECT IvaPrenotazioni FROM Configurazioni")).toDouble() == 0);
}

TEST_F(F_ConfigurazioniAvvioTest, EsciOverAUserWithChangesAsksThePagesQuestionFirst)
{
    QPointer<vm::frontdesk::Avvio> prima = &loginAs(QStringLiteral("Amministratore"));
    F_Configurazioni &form = apriDalMenu(*prima);
    form.utenti->SelezionaScheda();
    // The change is made on the users page alone, so the question expected is that page's and not
    // the one about the configuration.
    form.utenti->Utente->setText(QStringLiteral("Rossi"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(vm::ui::Answer::Cancel);
    form.Command1->click();
    settle();
    ASSERT_EQ(forms.find<F_Configurazioni>(), &form) << "back to the user as typed";
    EXPECT_EQ(form.utenti->Utente->text(), QStringLiteral("Rossi"));
    dialogs.expectMessage(QStringLiteral("Salvare le modifiche apportate?")).answer(vm::ui::Answer::No);
    form.Command1->click();
    settle();
    // Both queued questions must have been asked, one for each click.
    EXPECT_TRUE(dialogs.pending().isEmpty());
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);
    EXPECT_EQ(vm::db::Database::open(home.archive()).scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaUtenti WHERE Utente = 'Rossi'")).toDouble(), 0);
}

TEST_F(F_ConfigurazioniAvvioTest, TheCloseButtonAsksAndLeavesAsEsciDoes)
{
    QPointer<vm::frontdesk::Avvio> prima = &loginAs(QStringLiteral("Amministratore"));
    F_Configurazioni &form = apriDalMenu(*prima);
    vm::test::premiChiudi(form); // nothing changed: no question
    settle();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);

    // The second visit starts from a freshly opened form, because the first one was closed without
    // changes.
    F_Configurazioni &di_nuovo = apriDalMenu(*prima);
    di_nuovo.parametri->IvaPrenotazioni->setText(QStringLiteral("10"));
    dialogs.expectMessage(QStringLiteral("Salvare la configurazione?")).answer(vm::ui::Answer::Yes);
    vm::test::premiChiudi(di_nuovo);
    settle();
    // The save made while closing shows its notice too, and it has to be unloaded like the one
    // after a plain save.
    forms.unload<vm::shared::MessaggioBox>();
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);
    EXPECT_EQ(vm::db::Database::open(home.archive()).scalar(QStringLiteral("SELECT IvaPrenotazioni FROM Configurazioni")).toDouble(), 10);
    EXPECT_EQ(stato.configurazione.IvaPrenotazioni, 10) << "the settings loaded anew, as after Esci";
    EXPECT_TRUE(prima.isNull());
    ASSERT_NE(mainWindow(), nullptr);
}

TEST_F(F_ConfigurazioniAvvioTest, TheMainWindowsBackupRunsOnTheConfigurationLoadedUnseen)
{
    vm::frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    // Fixes the day on which the backup's name depends: 5 March 2025 gives 050325.mdb, that is
    // day, month and two-digit year.
    vm::core::FixedClock oggi(DateTime::fromDate(2025, 3, 5));
    const QString cartella = home.path(QStringLiteral("Backup/"));
    {
        // The inner block closes this recordset and connection before the backup works on the
        // archive.
        const vm::db::Database archivio = vm::db::Database::open(home.archive());
        vm::db::Recordset riga = archivio.openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        // Works whether or not the archive already has a settings row: an empty table gets a new
        // one, otherwise the existing one is edited.
        if (riga.eof())
            riga.addNew();
        else
            riga.edit();
        riga.setValue(QStringLiteral("PercorsoBackup"), cartella);
        riga.update();
    }
    ASSERT_TRUE(avvio.mBackup->isEnabled());
    dialogs.expectMessage(QStringLiteral("Eseguo il salvataggio archivio in: \n\r") + cartella).answer(vm::ui::Answer::Yes);
    dialogs.expectMessage(QStringLiteral("Backup Eseguito"));
    avvio.mBackup->trigger();
    settle();
    EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("050325.mdb")));
    // The configuration was needed only to run the backup, so it must not stay loaded afterwards.
    EXPECT_EQ(forms.find<F_Configurazioni>(), nullptr);

    // The purge, the administrator's, after F8 in the floor box: cancelled at its first question.
    dialogs.expectInput(QStringLiteral("Data finale cancellazione dati:")).cancel();
    avvio.mOttimizzazioneDatabase->trigger();
}

TEST_F(F_ConfigurazioniAvvioTest, ADailyBackupThatCannotBeMadeIsToldOnceAtTheStartAndTheProgramGoesOn)
{
    // The automatic backups' folder cannot be made: a file has its place.
    const QString archivio = stato.programma.PercorsoArchivio.isEmpty() ? home.archive() : stato.programma.PercorsoArchivio;
    const QString occupata = QDir(home.documents()).filePath(QStringLiteral("Backup automatici"));
    {
        QFile file(occupata);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    vm::frontdesk::test::setSetting(archivio, QStringLiteral("SalvataggioAutomatico"), 1);
    // The trailing slash makes the setting name a folder, while a plain file of that name already
    // exists.
    vm::frontdesk::test::setSetting(archivio, QStringLiteral("PercorsoBackupAutomatico"), occupata + u'/');
    // The manual backups get a folder of their own, so only the automatic one is blocked.
    vm::frontdesk::test::setSetting(archivio, QStringLiteral("PercorsoBackup"), QDir(home.documents()).filePath(QStringLiteral("Manuali")) + u'/');
    vm::frontdesk::test::setSetting(archivio, QStringLiteral("NumeroBackupDaMantenere"), 20);

    const QString avviso = QStringLiteral("Attenzione, il backup automatico di oggi non è stato effettuato: ");
    // Queued before the login because the backup is tried while the program starts. The text is
    // only the beginning of the message, the reason being appended to it.
    dialogs.expectMessage(avviso).buttons(vm::ui::Buttons::Ok).icon(vm::ui::Icon::Exclamation);
    vm::frontdesk::Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    ASSERT_TRUE(avvio.isVisible());
    QStringList detti;
    // Counts by the opening words, so other messages shown during the start do not matter.
    for (const QString &testo : dialogs.texts())
        if (testo.startsWith(avviso))
            detti << testo;
    ASSERT_EQ(detti.size(), 1) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_GT(detti.first().size(), avviso.size()) << "the reason follows";
    EXPECT_TRUE(detti.first().contains(QStringLiteral("Backup automatici"))) << detti.first().toStdString();
    EXPECT_TRUE(QFileInfo(occupata).isFile()) << "the file in its place is left alone";

    // The program goes on: the main window's commands work, and coming back to it tells nothing
    // again.
    EXPECT_EQ(forms.activeForm(), &avvio);
    QTest::mouseClick(avvio.Menu, Qt::LeftButton);
    settle(); // the panel opens right after the button's release
    ASSERT_TRUE(avvio.Command8->isVisible());
    QTest::mouseClick(avvio.Command8, Qt::LeftButton);
    settle();
    // Opening and closing the manual backup window makes the main window active again, the moment
    // at which a repeated notice would appear.
    auto *manuale = forms.find<vm::settings::Backup>();
    ASSERT_NE(manuale, nullptr);
    QTest::mouseClick(manuale->Fine, Qt::LeftButton);
    settle();
    EXPECT_EQ(forms.find<vm::settings::Backup>(), nullptr);
    EXPECT_EQ(forms.activeForm(), &avvio);
    // The count runs over all the texts since the start, so it must still be 1: the notice at
    // login and none after the return.
    int dopo = 0;
    for (const QString &testo : dialogs.texts())
        dopo += testo.startsWith(avviso) ? 1 : 0;
    EXPECT_EQ(dopo, 1);
}

} // namespace
