/*
 * Runs the administrator password gate with its real prompt, over a test archive whose
 * Configurazioni row holds the password. The fixture's gate() starts the check, answers the prompt
 * from a timer while the call is waiting, and compares the result with the flag
 * PasswordAmministratoreVerificata. Scripted dialogs record the messages and the requests to end
 * the program. The tests keep apart a wrong or abandoned password, which ends the program, and a
 * locked archive, which only leaves the gate shut.
 */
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

// The constructor creates the settings table but no row, so each test decides what is stored.
// archive comes before adminGate because the gate is built from its state, error routine and
// notices.
class AdminGateTest : public ::testing::Test
{
protected:
    AdminGateTest() { archive.table("Configurazioni", {"RagSociale T200", "Password T200"}); }

    // Adds a row and does not replace one: a test that stores a second password has to delete the
    // first row beforehand.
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
        // The prompt may come after a wait for the archive: looked for until it shows.
        QTimer look;
        // The gate does not return until its prompt is closed, so the answer cannot follow the
        // call in sequence. It has to come from a timer that fires in the event loop running
        // meanwhile.
        QObject::connect(&look, &QTimer::timeout, [&] {
            F_Pass *prompt = forms.find<F_Pass>();
            if (!prompt || !prompt->isVisible())
                return;
            // Stopped before answering: a further tick while the prompt is still visible would
            // answer it a second time.
            look.stop();
            prompted = true;
            EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Password"));
            EXPECT_EQ(prompt->Password->echoMode(), QLineEdit::Password);
            answer(*prompt);
        });
        look.start(0);
        // The callback only counts. The tests expect one call after an accepted password and none
        // after a wrong one.
        const bool through = VerificaPasswordAmministratore(forms, adminGate, dialogs, [this] { ++mainWindowShown; });
        look.stop();
        QCoreApplication::processEvents();
        // Fails both ways: when a prompt appears although no answer was given, and when an answer
        // was given but no prompt came.
        EXPECT_EQ(prompted, bool(answer)) << "the prompt showed when it should";
        EXPECT_FALSE(forms.isLoaded<F_Pass>());
        // Result and flag must agree after each run, so a refusal also has to clear a flag left
        // true by an earlier passage.
        EXPECT_EQ(through, archive.stato->programma.PasswordAmministratoreVerificata);
        return through;
    }

    // The returned function runs later, inside gate(), when the arguments of this call may be
    // gone; password and enter are therefore captured by copy.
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
    // Starting from false means the gate itself has to set the flag, even when it has nothing to
    // ask.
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
    // Read after the first passage: the plain text has been replaced by a hash of the same
    // password.
    const QString now = stored();
    EXPECT_TRUE(Passwords::isHash(now));
    EXPECT_TRUE(Passwords::verify(now, QStringLiteral("Segreta")));
    // The flag is already true from the first passage, yet gate() expects a prompt again: being
    // verified once does not skip the question. This time the typed text is checked against the
    // hash.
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
        // Without this the table would keep the previous case's row beside the new one, and the
        // password read could be the wrong one.
        archive.db.execute(QStringLiteral("DELETE FROM Configurazioni"));
        storePassword(c.stored);
        dialogs.expectMessage(QStringLiteral("PASSWORD ERRATA")).icon(Icon::Critical);
        EXPECT_FALSE(gate(typing(QString::fromLatin1(c.typed)))) << c.typed;
        // One dialogs object serves the whole loop, so the count runs on from case to case: 1, 2,
        // 3.
        EXPECT_EQ(dialogs.exitRequests().size(), ++exits);
        // For the two plain-text cases this also shows that a failed attempt does not convert the
        // password to a hash.
        EXPECT_EQ(stored(), c.stored) << "a wrong password changes nothing";
    }
    EXPECT_EQ(mainWindowShown, 0);
}

TEST_F(AdminGateTest, AnnullaOrTheCloseBoxLeaveTheGateShut)
{
    storePassword(QStringLiteral("Segreta"));
    // Command2 is the Annulla button. No message is scripted here: giving up asks the program to
    // end without "PASSWORD ERRATA".
    EXPECT_FALSE(gate([](F_Pass &prompt) { prompt.Command2->click(); }));
    EXPECT_EQ(dialogs.exitRequests().size(), 1);
    EXPECT_FALSE(gate([](F_Pass &prompt) { prompt.close(); }));
    EXPECT_EQ(dialogs.exitRequests().size(), 2) << "the close box ends it as Annulla does";
    EXPECT_EQ(stored(), QStringLiteral("Segreta"));
}

TEST_F(AdminGateTest, ASettingsRowLockedElsewhereIsToldAndNeverEndsTheProgram)
{
    storePassword(QStringLiteral("Segreta"));
    // A short maximum wait brings the question up quickly, so the test need not sit through the
    // normal one.
    adminGate.setAttesaMassima(150);
    // Another workstation in the middle of writing the archive.
    vm::db::Database other = vm::db::Database::openSeparate(archive.stato->programma.PercorsoArchivio);
    // The lock is held on a connection of its own, as another workstation's would be, and lasts
    // until the ROLLBACK further down.
    other.execute(QStringLiteral("BEGIN EXCLUSIVE"));

    // Waited for with the busy notice, then asked: OK waits on, Annulla gives up.
    int asked = 0;
    archive.avvisi.onConfirm = [&](const QString &text) {
        EXPECT_EQ(text, AdminGate::archivioOccupatoText());
        EXPECT_TRUE(text.contains(QStringLiteral("archivio occupato da un'altra postazione")));
        // The first question gets true (1 < 2) and the second false (2 < 2), so the gate waits two
        // full periods before giving up.
        return ++asked < 2;
    };
    // Called without an answer, so no prompt may appear: while the row cannot be read, the gate
    // does not know whether a password is set.
    EXPECT_FALSE(gate());
    EXPECT_EQ(asked, 2);
    EXPECT_GE(archive.avvisi.busy, 2) << "the busy notice before each question";
    EXPECT_FALSE(dialogs.exitRequested()) << "a lock never ends the program";

    // Waiting on until the other workstation is done lets the gate work as usual.
    asked = 0;
    archive.avvisi.onConfirm = [&](const QString &) {
        ++asked;
        // The lock is released from inside the question, so the attempt that follows true finds
        // the archive free and the prompt opens.
        other.execute(QStringLiteral("ROLLBACK"));
        return true;
    };
    EXPECT_TRUE(gate(typing(QStringLiteral("Segreta"))));
    EXPECT_EQ(asked, 1);

    // The same when the row is locked at "Conferma": giving up closes the prompt, nothing ends.
    archive.avvisi.onConfirm = [](const QString &) { return false; };
    EXPECT_FALSE(gate([&](F_Pass &prompt) {
        // Locked only once the prompt is visible: the first reading has succeeded, and it is the
        // check at "Conferma" that meets the lock.
        other.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        QTest::keyClicks(prompt.Password, QStringLiteral("Segreta"));
        prompt.Command1->click();
    }));
    other.execute(QStringLiteral("ROLLBACK"));
    EXPECT_FALSE(dialogs.exitRequested());
    EXPECT_EQ(mainWindowShown, 1) << "only the earlier way through";
    // Two questions in the first run, one in the second and one at "Conferma" make four.
    EXPECT_EQ(archive.avvisi.texts().count(AdminGate::archivioOccupatoText()), 4);
}

TEST_F(AdminGateTest, TheGateFailsClosedWhenTheArchiveCannotTell)
{
    archive.db.execute(QStringLiteral("DROP TABLE Configurazioni"));
    // Set to true on purpose: gate() compares the flag with the result, so the refusal has to
    // reset it.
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
    // Asked directly, to see the reason and not just the refusal: Unknown must stay distinct from
    // having no password, which lets everybody through.
    EXPECT_EQ(olderGate.passwordStored(), AdminGate::Password::Unknown);
}

} // namespace
