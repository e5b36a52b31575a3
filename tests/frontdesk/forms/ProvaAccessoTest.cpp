// The administrator's buttons of the login form ("IMPOSTAZIONI" and its archive section, the
// update) on the administrator password stored when they are pressed: another workstation sets or
// changes it while the form stands on "Amministratore".
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "core/Passwords.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace vm::frontdesk;
using vm::core::Passwords;

namespace {

class ProvaAccessoTest : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archivio = useArchive();
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }
    QString percorsoTxt() const
    {
        return StartUpFiles::readLine(StartUpFiles::percorsoFile(home.program())).value_or(QString());
    }

    QString archivio;
};

TEST_F(ProvaAccessoTest, TheAdministratorsButtonsFollowThePasswordStoredWhenPressed)
{
    struct Caso {
        const char *nome;
        QString prima;    // stored when the name is shown ("" none)
        QString dopo;     // stored elsewhere before the press
        QString digitata; // what matched before the change
    };
    const QList<Caso> casi = {
        {"password set for the first time", QString(), Passwords::hash(QStringLiteral("nuova")), QString()},
        {"password changed", Passwords::hash(QStringLiteral("vecchia")), Passwords::hash(QStringLiteral("nuova")),
         QStringLiteral("vecchia")},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        test::setAdminPassword(archivio, c.prima);
        StartUpFiles::writeLine(StartUpFiles::percorsoFile(home.program()), archivio);
        F_AvvioSelezioneUtente &form = start();
        ASSERT_EQ(form.Utente->currentText(), QStringLiteral("Amministratore"));

        test::setAdminPassword(archivio, c.dopo); // the other workstation
        // The operator types what opened the section before (nothing when there was no password)
        // and presses Enter in the box, as the form checks a password.
        if (!c.digitata.isEmpty()) {
            form.Password->setFocus();
            QTest::keyClicks(form.Password, c.digitata);
            dialogs.expectMessage(QStringLiteral("Password errata!"));
            QTest::keyClick(form.Password, Qt::Key_Return);
            settle();
            ASSERT_EQ(mainWindow(), nullptr) << "the login itself reads the stored password";
        }
        EXPECT_FALSE(form.Impostazioni->isEnabled()) << "IMPOSTAZIONI with a password no longer stored";
        EXPECT_FALSE(form.AggiornamentoOnLine->isEnabled()) << "the update with a password no longer stored";

        // Pressed all the same: the archive section opens and "Imposta Archivio di Default ..."
        // rewrites the workstation's Percorso.txt.
        form.Impostazioni->click();
        settle();
        if (form.altezza() == F_AvvioSelezioneUtente::AltezzaArchivio && form.Command3->isEnabled()) {
            form.Command3->click();
            settle();
        }
        EXPECT_EQ(percorsoTxt().toStdString(), archivio.toStdString()) << "Percorso.txt rewritten by the archive section of a stale password";
        forms.unloadAll();
        settle();
    }
}

} // namespace

namespace {

// A page of another table damaged as a disk damages it: the start-up upgrades an older archive,
// and the login opens the main window, without writing into the damaged file.
class ProvaAccessoDanni : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        archivio = useBoardArchive();
    }
    void TearDown() override
    {
        forms.unloadAll();
        settle();
    }
    QString archivio;
};

TEST_F(ProvaAccessoDanni, ADamagedPageOfAnotherTableIsToldAndNothingIsWrittenIntoIt)
{
    const struct {
        const char *versione;
        const char *tabella;
        bool accediRossi; // the read that fails is the main window's, after Rossi's "Accedi"
    } casi[] = {{"3.8.9", "Configurazioni", false}, {"3.8.9", "TabellaUtenti", false}, {"3.8.9", "TabellaPrenotazioni", false},
                {"3.9.4", "TabellaUtenti", false},  {"3.9.4", "Configurazioni", true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tabella + std::string(" ") + c.versione);
        ASSERT_TRUE(test::BuiltArchive::copyTo(archivio));
        test::setSetting(archivio, QStringLiteral("Righe"), 4);
        test::setSetting(archivio, QStringLiteral("Colonne"), 6);
        test::setVersion(archivio, QString::fromLatin1(c.versione));
        test::addUser(archivio, QStringLiteral("Rossi"), QString(), false, {QStringLiteral("Prenotazioni")});
        test::addRoom(archivio, QStringLiteral("101"), 1);
        test::zeroTablePage(archivio, QString::fromLatin1(c.tabella));
        const QByteArray prima = test::fileBytes(archivio);
        // What the program says is read below, whatever it is.
        dialogs.setUnexpectedHandler([](const QString &) {});
        const qsizetype giaDetti = dialogs.prompts().size();

        F_AvvioSelezioneUtente &form = start();
        QString detto = form.ErroreAvvio->isHidden() ? QString() : form.ErroreAvvio->toPlainText();
        const bool senzaPannello = form.ErroreAvvio->isHidden() && form.Accedi->isEnabled();
        const int nomi = form.Utente->count();
        if (c.accediRossi && senzaPannello) {
            choose(form, QStringLiteral("Rossi"));
            form.Accedi->click();
            settle();
        }
        for (const auto &p : dialogs.prompts().mid(giaDetti))
            detto += u'\n' + p.text;
        EXPECT_TRUE(test::fileBytes(archivio) == prima) << "written into the damaged file";
        EXPECT_TRUE(detto.contains(QStringLiteral("PROBLEMI DI ACCESSO AI DATI"))) << "told: \"" << detto.toStdString()
                                                                                   << "\"; main window opened: " << (mainWindow() != nullptr)
                                                                                   << "; names listed: " << nomi;
        forms.unloadAll();
        settle();
    }
}

} // namespace
