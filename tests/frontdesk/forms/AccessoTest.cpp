// The login form on what is stored when "Accedi" is pressed: a password or a user changed or
// deleted at another workstation since the name was shown, the administrator's buttons on the
// password stored when they are pressed, the built-in administrator whom no row of the users'
// table binds, the archive section that is his alone, and archives whose pages a disk has
// damaged, which are neither upgraded nor written into and are told as unreadable.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "frontdesk/LoginUsers.h"

#include "core/Passwords.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace vm::frontdesk;
using vm::core::Passwords;
using vm::ui::Icon;

namespace {

class AccessoTest : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archivio = useArchive();
    }
    // The other workstation: a connection of its own, writing while the form waits.
    void altrove(const QString &sql, const vm::db::Params &valori = {}) const
    {
        vm::db::Database::open(archivio).execute(sql, valori);
    }
    void accedi(F_AvvioSelezioneUtente &form, const QString &password)
    {
        form.Password->clear();
        if (!password.isEmpty())
            QTest::keyClicks(form.Password, password);
        form.Accedi->click();
        settle();
    }
    // A damaged archive at the start: the panel tells it, no login (Enter neither), another archive
    // can be chosen, and the file stays as `prima`. The form closed after.
    void nonApertoDanneggiato(F_AvvioSelezioneUtente &form, const QByteArray &prima)
    {
        ASSERT_FALSE(form.ErroreAvvio->isHidden());
        EXPECT_EQ(form.ErroreAvvio->toPlainText(),
                  QStringLiteral("ATTENZIONE!!!  PROBLEMI DI ACCESSO AI DATI (Controllare il percorso dell'archivio e "
                                 "verificare che sia raggiungibile) \n\nERRORE: Errore lettura Archivio (3000 database disk "
                                 "image is malformed)"));
        EXPECT_FALSE(form.Accedi->isEnabled());
        EXPECT_TRUE(form.Impostazioni->isEnabled()) << "another archive can be chosen";
        EXPECT_TRUE(test::fileBytes(archivio) == prima) << "written into the damaged file";
        QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Return);
        settle();
        EXPECT_EQ(mainWindow(), nullptr);
        forms.unloadAll();
        settle();
    }
    // The notice of an archive whose table does not read, expected next.
    void illeggibileAtteso()
    {
        dialogs
            .expectMessage(QString::fromUtf8(LoginUsers::TestoIlleggibile)
                           + QStringLiteral("\r\n\r\nERRORE: 3000 database disk image is malformed"))
            .icon(Icon::Critical);
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }

    QString archivio;
};

TEST_F(AccessoTest, TheLoginComparesWhatIsStoredWhenAccediIsPressed)
{
    const QString vecchia = Passwords::hash(QStringLiteral("vecchia"));
    const QString nuova = Passwords::hash(QStringLiteral("nuova"));
    struct Caso {
        const char *nome;
        QString utente;      // the name shown
        QString password;    // stored when the name is shown ("" none)
        std::function<void()> cambio; // another workstation, before "Accedi"
        QString digitata;    // typed: what opened the program before the change
        QString messaggio;
        QString giusta;      // what opens it now; no login when null
    };
    const QString admin = QStringLiteral("Amministratore");
    const QString rossi = QStringLiteral("Rossi");
    const auto passwordAdmin = [this](const QString &p) { return [this, p] { test::setAdminPassword(archivio, p); }; };
    const auto passwordRossi = [this](const QString &p) {
        return [this, p] { altrove(QStringLiteral("UPDATE TabellaUtenti SET Password = ? WHERE Utente = 'Rossi'"), {p}); };
    };
    const QList<Caso> casi = {
        {"administrator's password set for the first time", admin, QString(), passwordAdmin(nuova), QString(),
         QStringLiteral("Password errata!"), QStringLiteral("nuova")},
        {"administrator's password changed", admin, vecchia, passwordAdmin(nuova), QStringLiteral("vecchia"),
         QStringLiteral("Password errata!"), QStringLiteral("nuova")},
        {"user's password set", rossi, QString(), passwordRossi(nuova), QString(), QStringLiteral("Password errata!"),
         QStringLiteral("nuova")},
        {"user's password changed", rossi, vecchia, passwordRossi(nuova), QStringLiteral("vecchia"),
         QStringLiteral("Password errata!"), QStringLiteral("nuova")},
        {"user deleted", rossi, vecchia,
         [this] { altrove(QStringLiteral("DELETE FROM TabellaUtenti WHERE Utente = 'Rossi'")); },
         QStringLiteral("vecchia"), QStringLiteral("Selezionare un utente!"), QString()},
        {"user made inactive", rossi, vecchia,
         [this] { altrove(QStringLiteral("UPDATE TabellaUtenti SET NonAttivo = 1 WHERE Utente = 'Rossi'")); },
         QStringLiteral("vecchia"), QStringLiteral("Attenzione, Utente non attivo"), QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        stato = {};
        altrove(QStringLiteral("DELETE FROM TabellaUtenti"));
        test::addUser(archivio, rossi, c.utente == rossi ? c.password : QString());
        test::setAdminPassword(archivio, c.utente == admin ? c.password : QString());
        F_AvvioSelezioneUtente &form = start();
        if (form.Utente->currentText() != c.utente)
            choose(form, c.utente);

        c.cambio();
        dialogs.expectMessage(c.messaggio).icon(Icon::Critical);
        accedi(form, c.digitata);
        EXPECT_EQ(mainWindow(), nullptr);
        ASSERT_EQ(startForm(), &form);
        EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
        EXPECT_FALSE(stato.programma.UtenteAmministratore);

        if (!c.giusta.isNull()) {
            choose(form, c.utente); // as the operator does, to show the box the password now needs
            accedi(form, c.giusta);
            ASSERT_NE(mainWindow(), nullptr);
            EXPECT_EQ(stato.programma.UtenteCorrente, c.utente);
        }
        forms.unloadAll();
        settle();
    }
}

TEST_F(AccessoTest, TheAdministratorsButtonsCheckThePasswordStoredWhenPressed)
{
    // Another workstation sets the administrator's password while the form stands on his name
    // with the empty box that matched none; each of his buttons, pressed then, is refused.
    struct Caso {
        const char *nome;
        bool sezioneAperta; // the archive section opened before the change
        std::function<QPushButton *(F_AvvioSelezioneUtente &)> pulsante;
    };
    const Caso casi[] = {
        {"IMPOSTAZIONI", false, [](F_AvvioSelezioneUtente &f) { return f.Impostazioni; }},
        {"the update", false, [](F_AvvioSelezioneUtente &f) { return f.AggiornamentoOnLine; }},
        {"Seleziona Archivio ...", true, [](F_AvvioSelezioneUtente &f) { return f.Command2; }},
        {"Imposta Archivio di Default ...", true, [](F_AvvioSelezioneUtente &f) { return f.Command3; }},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::setAdminPassword(archivio, QString());
        F_AvvioSelezioneUtente &form = start();
        ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
        if (c.sezioneAperta) {
            form.Impostazioni->click();
            ASSERT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaArchivio);
        }
        QPushButton *pulsante = c.pulsante(form);
        ASSERT_TRUE(pulsante->isEnabled());

        test::setAdminPassword(archivio, Passwords::hash(QStringLiteral("nuova")));
        // No update question, no file dialog, no reload: the password the press reads is told.
        dialogs.expectMessage(QStringLiteral("Password errata!")).icon(Icon::Critical);
        pulsante->click();
        settle();
        EXPECT_EQ(startForm(), &form) << "the form reloaded on another archive";
        EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaChiusa);
        EXPECT_FALSE(form.Impostazioni->isEnabled());
        EXPECT_FALSE(form.AggiornamentoOnLine->isEnabled());
        EXPECT_FALSE(form.Command2->isEnabled());
        EXPECT_FALSE(form.Command3->isEnabled());
        EXPECT_FALSE(form.Password->isHidden()) << "the box the password now needs";
        EXPECT_EQ(StartUpFiles::readLine(StartUpFiles::percorsoFile(home.program())).value_or(QString()), archivio);
        forms.unloadAll();
        settle();
    }
}

TEST_F(AccessoTest, ThePasswordConfirmedInTheBoxIsTheOneStoredNow)
{
    // Changed elsewhere from "vecchia" to "nuova": "vecchia" and Enter neither log in nor leave
    // the administrator's buttons enabled.
    test::setAdminPassword(archivio, Passwords::hash(QStringLiteral("vecchia")));
    F_AvvioSelezioneUtente &form = start();
    ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
    test::setAdminPassword(archivio, Passwords::hash(QStringLiteral("nuova")));

    form.Password->setFocus();
    QTest::keyClicks(form.Password, QStringLiteral("vecchia"));
    dialogs.expectMessage(QStringLiteral("Password errata!")).icon(Icon::Critical);
    QTest::keyClick(form.Password, Qt::Key_Return);
    settle();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_FALSE(form.Impostazioni->isEnabled());
    EXPECT_FALSE(form.AggiornamentoOnLine->isEnabled());
    form.Impostazioni->click();
    EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaChiusa);

    form.Password->selectAll();
    QTest::keyClicks(form.Password, QStringLiteral("nuova"));
    QTest::keyClick(form.Password, Qt::Key_Return);
    settle();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
}

TEST_F(AccessoTest, NoRowOfTheUsersTableBindsTheBuiltInAdministrator)
{
    // A row the archive compares equal to his name (an older users' page let it in), inactive
    // and with a right: it is a user of its own, and none of it is his.
    test::addUser(archivio, QStringLiteral("Amministratore "), QString(), /*nonAttivo=*/true, {QStringLiteral("Listini")});
    test::addUser(archivio, QStringLiteral("Rossi"), QString());
    F_AvvioSelezioneUtente &form = start();
    EXPECT_EQ(form.Utente->itemText(form.Utente->count() - 1), QStringLiteral("Amministratore"));
    choose(form, QStringLiteral("Amministratore"));
    form.Accedi->click();
    settle();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Amministratore"));
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
    EXPECT_FALSE(stato.permessi.PermessoListini);
}

TEST_F(AccessoTest, AnotherNameClosesTheAdministratorsArchiveSection)
{
    test::addUser(archivio, QStringLiteral("Rossi"), QString());
    F_AvvioSelezioneUtente &form = start();
    ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
    form.Impostazioni->click();
    ASSERT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaArchivio);
    EXPECT_TRUE(form.Command2->isEnabled());
    EXPECT_TRUE(form.Command3->isEnabled());

    QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Up);
    ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Rossi"));
    EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaChiusa);
    EXPECT_FALSE(form.Impostazioni->isEnabled());
    EXPECT_FALSE(form.Command2->isEnabled()) << "Seleziona Archivio ...";
    EXPECT_FALSE(form.Command3->isEnabled()) << "Imposta Archivio di Default ...";

    // Back to the administrator: his buttons again, the section closed until he opens it.
    QTest::keyClick(form.Utente->lineEdit(), Qt::Key_Down);
    ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
    EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaChiusa);
    EXPECT_TRUE(form.Command2->isEnabled());
    EXPECT_TRUE(form.Impostazioni->isEnabled());
}

TEST_F(AccessoTest, AnArchiveWhoseVersionPageIsDamagedIsNeitherUpgradedNorOpened)
{
    // A newer and an older archive whose version page is damaged; one whose room table is.
    const std::pair<const char *, const char *> casi[] = {
        {"9.9.9", "TabellaVersione"}, {"3.8.9", "TabellaVersione"}, {"3.9.4", "TabellaStrutturaCamere"}};
    for (const auto &[versione, tabella] : casi) {
        SCOPED_TRACE(tabella + std::string(" ") + versione);
        ASSERT_TRUE(test::BuiltArchive::copyTo(archivio));
        test::setVersion(archivio, QString::fromLatin1(versione));
        test::addRoom(archivio, QStringLiteral("101"), 1); // a row to read on the room table's page
        test::zeroTablePage(archivio, QString::fromLatin1(tabella));
        const QByteArray prima = test::fileBytes(archivio);

        // No box: the start-up panel tells it.
        F_AvvioSelezioneUtente &form = start();
        EXPECT_FALSE(form.Command5->isEnabled()) << "nothing is made over it";
        EXPECT_EQ(form.altezza(), F_AvvioSelezioneUtente::AltezzaErrore);
        EXPECT_EQ(form.Utente->count(), 0);
        ASSERT_NO_FATAL_FAILURE(nonApertoDanneggiato(form, prima));
    }
}

TEST_F(AccessoTest, ADamagedPageOfAnotherTableIsNeitherUpgradedNorOpened)
{
    // An older archive, whose upgrade would write into every table, and the current one whose
    // settings (the administrator's password, everything the main window runs on) do not read.
    const std::pair<const char *, const char *> casi[] = {{"3.8.9", "Configurazioni"},
                                                          {"3.8.9", "TabellaUtenti"},
                                                          {"3.8.9", "TabellaPrenotazioni"},
                                                          {"3.9.4", "Configurazioni"}};
    for (const auto &[versione, tabella] : casi) {
        SCOPED_TRACE(tabella + std::string(" ") + versione);
        ASSERT_TRUE(test::BuiltArchive::copyTo(archivio));
        test::setSetting(archivio, QStringLiteral("Righe"), 4);
        test::setSetting(archivio, QStringLiteral("Colonne"), 6);
        test::setVersion(archivio, QString::fromLatin1(versione));
        test::addUser(archivio, QStringLiteral("Rossi"), QString(), false, {QStringLiteral("Prenotazioni")});
        test::addRoom(archivio, QStringLiteral("101"), 1);
        test::zeroTablePage(archivio, QString::fromLatin1(tabella));
        const QByteArray prima = test::fileBytes(archivio);

        F_AvvioSelezioneUtente &form = start();
        EXPECT_EQ(test::versions(archivio), QStringList{QString::fromLatin1(versione)}) << "stamped";
        ASSERT_NO_FATAL_FAILURE(nonApertoDanneggiato(form, prima));
    }
}

TEST_F(AccessoTest, SettingsDamagedAfterTheLoginFormAreNoDefaultsForTheMainWindow)
{
    test::addUser(archivio, QStringLiteral("Rossi"), QString(), false, {QStringLiteral("Prenotazioni")});
    F_AvvioSelezioneUtente &form = start();
    choose(form, QStringLiteral("Rossi"));
    test::zeroTablePage(archivio, QStringLiteral("Configurazioni"));
    const QByteArray prima = test::fileBytes(archivio);

    illeggibileAtteso();
    form.Accedi->click();
    settle();
    EXPECT_EQ(mainWindow(), nullptr);
    F_AvvioSelezioneUtente *ancora = startForm();
    ASSERT_NE(ancora, nullptr) << "back to the login";
    EXPECT_FALSE(ancora->ErroreAvvio->isHidden());
    EXPECT_FALSE(ancora->Accedi->isEnabled());
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
    EXPECT_TRUE(test::fileBytes(archivio) == prima) << "written into the damaged file";
}

TEST_F(AccessoTest, ADamagedUsersTableAtTheStartIsToldAndTheAdministratorStillLogsIn)
{
    test::setVersion(archivio, QString::fromLatin1(F_AvvioSelezioneUtente::VersioneProgramma)); // no upgrade to refuse
    test::addUser(archivio, QStringLiteral("Rossi"), QString());
    StartUpFiles::writeLine(StartUpFiles::utenteFile(home.program()), QStringLiteral("Rossi"));
    test::zeroTablePage(archivio, QStringLiteral("TabellaUtenti"));
    const QByteArray prima = test::fileBytes(archivio);

    illeggibileAtteso();
    F_AvvioSelezioneUtente &form = start();
    EXPECT_TRUE(form.ErroreAvvio->isHidden()) << form.ErroreAvvio->toPlainText().toStdString();
    EXPECT_EQ(form.Utente->count(), 0);
    EXPECT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));
    EXPECT_TRUE(test::fileBytes(archivio) == prima) << "written into the damaged file";

    // He restores a backup from the main window.
    form.Accedi->click();
    settle();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
}

TEST_F(AccessoTest, ADamagedUsersTableIsToldAsUnreadableAndTheAdministratorStillLogsIn)
{
    test::addUser(archivio, QStringLiteral("Rossi"), QString());
    F_AvvioSelezioneUtente &form = start();
    choose(form, QStringLiteral("Rossi"));
    test::zeroTablePage(archivio, QStringLiteral("TabellaUtenti"));
    const QByteArray prima = test::fileBytes(archivio);

    illeggibileAtteso();
    form.Accedi->click();
    settle();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_TRUE(stato.programma.UtenteCorrente.isEmpty());
    EXPECT_TRUE(test::fileBytes(archivio) == prima) << "nothing was written into the archive";
    for (const vm::ui::ScriptedDialogs::Prompt &p : dialogs.prompts())
        EXPECT_FALSE(p.text.contains(QStringLiteral("non attivo"))) << p.text.toStdString();

    // The administrator, whose password is in the settings row, logs in to restore a backup.
    choose(form, QStringLiteral("Amministratore"));
    form.Accedi->click();
    settle();
    ASSERT_NE(mainWindow(), nullptr);
    EXPECT_TRUE(stato.programma.UtenteAmministratore);
}

} // namespace
