#include "shared/AdminGate.h"
#include "shared/forms/AdminGatePrompt.h"
#include "shared/forms/F_Pass.h"

#include "shared/LookupsTestArchive.h"

#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"

#include "core/Passwords.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using vm::core::Passwords;
using vm::shared::AdminGate;
using vm::shared::F_Pass;
using vm::shared::VerificaPasswordAmministratore;
using vm::shared::lookupstest::LookupsTestArchive;
using vm::ui::Icon;

namespace {

class AdminGateTest : public ::testing::Test
{
protected:
    AdminGateTest() { archive.table("Configurazioni", {"RagSociale T200", "Password T200"}); }

    void storePassword(const vm::db::Value &password) const
    {
        archive.insert("Configurazioni", {{"RagSociale", "Hotel"}, {"Password", password}});
    }
    QString stored() const
    {
        return archive.db.scalar(QStringLiteral("SELECT Password FROM Configurazioni")).toString();
    }

    // Runs the gate; `answer` acts on the prompt once it shows (no prompt: it is not called).
    bool gate(const std::function<void(F_Pass &)> &answer = {})
    {
        bool prompted = false;
        QTimer::singleShot(0, [&] {
            if (F_Pass *prompt = forms.find<F_Pass>()) {
                prompted = true;
                EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Password"));
                EXPECT_EQ(prompt->Password->echoMode(), QLineEdit::Password);
                answer(*prompt);
            }
        });
        const bool through = VerificaPasswordAmministratore(forms, adminGate, dialogs, [this] { ++mainWindowShown; });
        QCoreApplication::processEvents();
        EXPECT_EQ(prompted, bool(answer)) << "the prompt showed when it should";
        EXPECT_FALSE(forms.isLoaded<F_Pass>());
        EXPECT_EQ(through, archive.stato->programma.PasswordAmministratoreVerificata);
        return through;
    }

    static std::function<void(F_Pass &)> typing(const QString &password, bool enter = false)
    {
        return [password, enter](F_Pass &prompt) {
            QTest::keyClicks(prompt.Password, password);
            if (enter)
                QTest::keyClick(prompt.Password, Qt::Key_Return);
            else
                prompt.Command1->click();
        };
    }

    LookupsTestArchive archive;
    vm::ui::GtestScriptedDialogs dialogs;
    vm::ui::FormRegistry forms;
    AdminGate adminGate{*archive.stato, *archive.errori, archive.avvisi};
    int mainWindowShown = 0;
};

TEST_F(AdminGateTest, EverybodyGoesThroughWhileNoPasswordIsSet)
{
    archive.stato->programma.PasswordAmministratoreVerificata = false;
    EXPECT_TRUE(gate()) << "no settings row";
    storePassword(vm::db::Value());
    EXPECT_TRUE(gate()) << "a Null password";
    archive.db.execute(QStringLiteral("UPDATE Configurazioni SET Password = ''"));
    EXPECT_TRUE(gate()) << "an empty password";
    EXPECT_FALSE(dialogs.exitRequested());
}

TEST_F(AdminGateTest, AHashedPasswordLetsTheRightOneThrough)
{
    storePassword(Passwords::hash(QStringLiteral("Segreta 1")));
    const QString hash = stored();
    EXPECT_TRUE(gate(typing(QStringLiteral("Segreta 1"), true))) << "Enter confirms";
    EXPECT_EQ(mainWindowShown, 1);
    EXPECT_EQ(stored(), hash) << "a current hash is kept";
    EXPECT_FALSE(dialogs.exitRequested());
}

TEST_F(AdminGateTest, ALegacyPasswordMatchesExactlyAndIsThenStoredHashed)
{
    storePassword(QStringLiteral("Segreta"));
    EXPECT_TRUE(gate(typing(QStringLiteral("Segreta"))));
    const QString now = stored();
    EXPECT_TRUE(Passwords::isHash(now));
    EXPECT_TRUE(Passwords::verify(now, QStringLiteral("Segreta")));
    EXPECT_TRUE(gate(typing(QStringLiteral("Segreta")))) << "and still lets it through";
    EXPECT_FALSE(dialogs.exitRequested());
    for (const QString &text : dialogs.texts())
        EXPECT_FALSE(text.contains(QStringLiteral("argon2"))) << "a hash is never shown";
}

TEST_F(AdminGateTest, AWrongPasswordEndsTheProgramWithoutASecondTry)
{
    const struct {
        QString stored;
        const char *typed;
    } cases[] = {
        {QStringLiteral("Segreta"), "segreta"},  // letter case counts
        {QStringLiteral("Segreta"), "Segreta "}, // so do blanks
        {Passwords::hash(QStringLiteral("Segreta")), "segreta"},
    };
    int exits = 0;
    for (const auto &c : cases) {
        archive.db.execute(QStringLiteral("DELETE FROM Configurazioni"));
        storePassword(c.stored);
        dialogs.expectMessage(QStringLiteral("PASSWORD ERRATA")).icon(Icon::Critical);
        EXPECT_FALSE(gate(typing(QString::fromLatin1(c.typed)))) << c.typed;
        EXPECT_EQ(dialogs.exitRequests().size(), ++exits);
        EXPECT_EQ(stored(), c.stored) << "a wrong password changes nothing";
    }
    EXPECT_EQ(mainWindowShown, 0);
}

TEST_F(AdminGateTest, AnnullaOrTheCloseBoxLeaveTheGateShut)
{
    storePassword(QStringLiteral("Segreta"));
    EXPECT_FALSE(gate([](F_Pass &prompt) { prompt.Command2->click(); }));
    EXPECT_EQ(dialogs.exitRequests().size(), 1);
    EXPECT_FALSE(gate([](F_Pass &prompt) { prompt.close(); }));
    EXPECT_EQ(dialogs.exitRequests().size(), 1) << "the caller ends the program";
    EXPECT_EQ(stored(), QStringLiteral("Segreta"));
}

TEST_F(AdminGateTest, TheGateFailsClosedWhenTheArchiveCannotTell)
{
    archive.db.execute(QStringLiteral("DROP TABLE Configurazioni"));
    archive.stato->programma.PasswordAmministratoreVerificata = true;
    EXPECT_FALSE(gate()) << "no settings table";

    archive.stato->programma.PercorsoArchivio = archive.dir.filePath(QStringLiteral("Nessuno.mdb"));
    EXPECT_FALSE(gate()) << "no archive";
    EXPECT_FALSE(QFile::exists(archive.stato->programma.PercorsoArchivio)) << "nothing is created";

    // A settings table without the Password field cannot tell either.
    LookupsTestArchive older;
    older.table("Configurazioni", {"RagSociale T200"});
    older.insert("Configurazioni", {{"RagSociale", "Hotel"}});
    AdminGate olderGate(*older.stato, *older.errori, older.avvisi);
    EXPECT_EQ(olderGate.passwordStored(), AdminGate::Password::Unknown);
}

} // namespace
