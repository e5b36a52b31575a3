/*
 * Checks the login against a real archive: which names are offered, which logins are refused and
 * why, and what a successful one leaves behind. LoginUsers reads names and passwords from the
 * archive, and Accedi writes the current user, the administrator flags and the permissions into
 * the StatoGlobale it is given. A login can also change the archive, because a password stored as
 * plain text is replaced by its hash. UserPermissions supplies the table that ties each permission
 * column to a flag.
 */
#include "frontdesk/LoginUsers.h"
#include "frontdesk/StartUpTestSupport.h"
#include "frontdesk/UserPermissions.h"

#include "core/Passwords.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include <set>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using Esito = LoginUsers::Esito;
using vm::core::Passwords;

namespace {

class LoginUsersTest : public ::testing::Test
{
protected:
    // Each test works on its own copy of one freshly built archive.
    void SetUp() override { ASSERT_TRUE(test::BuiltArchive::copyTo(home.archive())); }

    // Gives a new LoginUsers on each call, so two calls in a test share only what is in the
    // archive and in stato.
    LoginUsers users() { return LoginUsers(home.archive(), errori); }

    // The order matters: errori is built from stato and avvisi, and members are constructed in the
    // order they are declared.
    test::TempHome home;
    vm::shared::StatoGlobale stato;
    test::AvvisiSilenziosi avvisi;
    vm::shared::GestoreErrori errori{stato, avvisi};
};

TEST_F(LoginUsersTest, WithoutUsersOnlyTheAdministratorIsShown)
{
    const LoginUsers::Elenco elenco = users().CaricaUtenti(QStringLiteral("Rossi"));
    // The administrator is the name shown but is not put in the list when the archive has no
    // users.
    EXPECT_TRUE(elenco.nomi.isEmpty());
    EXPECT_EQ(elenco.mostrato, QStringLiteral("Amministratore"));
    // The result is an optional. A missing settings row gives an empty password and not an absent
    // one, which is why the login with nothing typed succeeds on the next line.
    EXPECT_EQ(users().LeggiPasswordUtente(QStringLiteral("Amministratore")), QString()); // no settings row
    EXPECT_EQ(users().Accedi(QStringLiteral("Amministratore"), QString(), stato), Esito::Ok);
}

TEST_F(LoginUsersTest, TheRememberedNameMustMatchExactly)
{
    test::addUser(home.archive(), QStringLiteral("ROSSI"), QString());
    test::addUser(home.archive(), QStringLiteral("Bianchi"), QString());
    // The names come back sorted, although ROSSI was added first, and the administrator follows at
    // the end.
    const QStringList expected = {QStringLiteral("Bianchi"), QStringLiteral("ROSSI"), QStringLiteral("Amministratore")};
    EXPECT_EQ(users().CaricaUtenti(QStringLiteral("Rossi")).nomi, expected);
    // "Rossi" differs from the stored "ROSSI" in case, so the choice falls back to the
    // administrator and not to the nearest name.
    EXPECT_EQ(users().CaricaUtenti(QStringLiteral("Rossi")).mostrato, QStringLiteral("Amministratore"));
    EXPECT_EQ(users().CaricaUtenti(QStringLiteral("ROSSI")).mostrato, QStringLiteral("ROSSI"));
}

TEST_F(LoginUsersTest, LoginRefusalsComeInOrder)
{
    const QString hash = Passwords::hash(QStringLiteral("segreta"));
    test::addUser(home.archive(), QStringLiteral("Rossi"), hash);
    test::addUser(home.archive(), QStringLiteral("Verdi"), hash, /*nonAttivo=*/true);
    test::addUser(home.archive(), QStringLiteral("D'Amico"), QString());
    struct Case {
        QString name;
        QString typed;
        Esito esito;
        QString message;
    };
    // Verdi types the right password and is still refused as inactive. Rossi shows that case
    // counts and that an empty entry does not pass. D'Amico has an empty stored password, so only
    // an empty entry matches, and the apostrophe checks the lookup by name.
    const Case cases[] = {
        {QString(), QString(), Esito::NomeVuoto, QStringLiteral("Selezionare un utente!")},
        {QStringLiteral("Verdi"), QStringLiteral("segreta"), Esito::NonAttivo, QStringLiteral("Attenzione, Utente non attivo")},
        {QStringLiteral("Rossi"), QStringLiteral("Segreta"), Esito::PasswordErrata, QStringLiteral("Password errata!")},
        {QStringLiteral("Rossi"), QString(), Esito::PasswordErrata, QStringLiteral("Password errata!")},
        {QStringLiteral("D'Amico"), QStringLiteral("x"), Esito::PasswordErrata, QStringLiteral("Password errata!")},
        {QStringLiteral("D'Amico"), QString(), Esito::Ok, QString()},
        {QStringLiteral("Rossi"), QStringLiteral("segreta"), Esito::Ok, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString() + " / " + c.typed.toStdString());
        EXPECT_EQ(users().Accedi(c.name, c.typed, stato), c.esito);
        EXPECT_EQ(LoginUsers::message(c.esito), c.message);
    }
    // The loop ends with Rossi's successful login, which replaces the name left by D'Amico just
    // before.
    EXPECT_EQ(stato.programma.UtenteCorrente, QStringLiteral("Rossi"));
    EXPECT_FALSE(LoginUsers::passwordMatches(std::nullopt, QString())); // unreadable: nothing matches
}

TEST_F(LoginUsersTest, APasswordKeptAsTypedMatchesOnceAndIsThenHashed)
{
    test::addUser(home.archive(), QStringLiteral("Rossi"), QStringLiteral("vecchia"));
    ASSERT_EQ(users().Accedi(QStringLiteral("Rossi"), QStringLiteral("vecchia"), stato), Esito::Ok);

    // The stored value is read back from the archive, because the hashing takes place there during
    // the login.
    const QString now = test::storedPassword(home.archive(), QStringLiteral("Rossi"));
    EXPECT_TRUE(Passwords::isHash(now));
    EXPECT_TRUE(Passwords::verify(now, QStringLiteral("vecchia")));
    // Once hashed, the stored text must go through verification only. If plain comparison were
    // still tried, typing the hash itself would open the account.
    EXPECT_EQ(users().Accedi(QStringLiteral("Rossi"), now, stato), Esito::PasswordErrata); // the hash is no password

    test::setAdminPassword(home.archive(), QStringLiteral("capo"));
    // The administrator's password is found whatever the case of the name, and is hashed after its
    // first use just like a user's.
    EXPECT_EQ(users().LeggiPasswordUtente(QStringLiteral("amministratore")), QStringLiteral("capo"));
    ASSERT_EQ(users().Accedi(QStringLiteral("amministratore"), QStringLiteral("capo"), stato), Esito::Ok);
    EXPECT_TRUE(Passwords::isHash(users().LeggiPasswordUtente(QStringLiteral("Amministratore")).value_or(QString())));
}

TEST_F(LoginUsersTest, EachPermissionColumnRaisesItsOwnFlag)
{
    // Every other column granted, so that a flag read from a neighbouring column shows.
    const auto &columns = UserPermissions::columns();
    QStringList granted;
    // Even positions are granted and odd ones are not, so of 27 columns 14 are set. Reading one
    // column too far would turn every expected value round.
    for (std::size_t i = 0; i < columns.size(); i += 2)
        granted << QString::fromLatin1(columns[i].column);
    test::addUser(home.archive(), QStringLiteral("Rossi"), QString(), false, granted);

    stato.permessi.PermessoPlanning = true; // a former user's flag is replaced
    ASSERT_EQ(users().Accedi(QStringLiteral("Rossi"), QString(), stato), Esito::Ok);
    std::set<const bool *> flags;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        SCOPED_TRACE(columns[i].column);
        // Each table entry holds a pointer to a member of the permissions, applied here to the
        // live state.
        EXPECT_EQ(stato.permessi.*columns[i].flag, i % 2 == 0);
        // The addresses go into a set, so two columns tied to the same flag would leave it smaller
        // than the number of columns.
        flags.insert(&(stato.permessi.*columns[i].flag));
    }
    EXPECT_EQ(flags.size(), std::size_t(UserPermissions::Count)); // 27 distinct flags
    EXPECT_FALSE(stato.programma.UtenteAmministratore);
    EXPECT_FALSE(stato.programma.PasswordAmministratoreVerificata);
}

TEST_F(LoginUsersTest, AmministratoreInAnyCaseIsTheAdministrator)
{
    for (const char *name : {"Amministratore", "amministratore", "AMMINISTRATORE", "aMMinistratoRE"}) {
        SCOPED_TRACE(name);
        // Clears what the previous spelling left behind, so that each one has to set the
        // administrator flags itself.
        stato = {};
        stato.permessi.PermessoListini = true;
        const QString user = QString::fromLatin1(name);
        ASSERT_EQ(users().Accedi(user, QString(), stato), Esito::Ok);
        EXPECT_TRUE(stato.programma.UtenteAmministratore);
        EXPECT_TRUE(stato.programma.PasswordAmministratoreVerificata);
        EXPECT_FALSE(stato.permessi.PermessoListini); // no column is read for the administrator
        // The name is kept as typed and not changed to the standard spelling.
        EXPECT_EQ(stato.programma.UtenteCorrente, user);
    }
    // Case is ignored but blanks are not: a trailing space makes it another name.
    EXPECT_FALSE(UserPermissions::isAdministrator(QStringLiteral("Amministratore ")));
}

} // namespace
