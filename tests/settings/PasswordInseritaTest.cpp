/*
 * Checks the rules for a password typed in two boxes and what is stored from them. A table of
 * cases runs through the static check and through controllo() on an object, and both must give the
 * same text. A second test covers valore(), which takes the text already stored and gives back
 * that text, an empty one or a new hash. The last fixture carries the same three outcomes into a
 * Configurazioni row of a temporary archive: scrivi fills the row, and a plain query reads back
 * what was saved.
 */
#include "settings/PasswordAmministratore.h"
#include "settings/PasswordInserita.h"

#include "settings/SettingsTestSupport.h"

#include "core/Passwords.h"

#include <gtest/gtest.h>

#include <ostream>

using vm::core::Passwords;
using vm::settings::PasswordAmministratore;
using vm::settings::PasswordInserita;

namespace {

struct Caso {
    const char *nome;
    const char *password;
    const char *conferma;
    const char *messaggio; // "" when the boxes pass
};

// Both length limits are tried from each side: 3 and 13 characters are refused, 4 and 12 pass. An
// empty pair passes although it is shorter than 4, because it means no password.
const Caso kCasi[] = {
    {"BothEmptyMeanNoPassword", "", "", ""},
    {"ConfirmationOnly", "", "abcd", "Attenzione, valorizzare il campo: PASSWORD"},
    {"PasswordOnly", "abcd", "", "Attenzione, valorizzare il campo: CONFERMA PASSWORD"},
    // The missing box is told before any length test.
    {"ShortPasswordOnly", "ab", "", "Attenzione, valorizzare il campo: CONFERMA PASSWORD"},
    {"DifferentTexts", "abcd", "abce", "Attenzione, campo: PASSWORD diverso da: CONFERMA PASSWORD"},
    {"DifferentOnlyInCase", "Abcd", "abcd", "Attenzione, campo: PASSWORD diverso da: CONFERMA PASSWORD"},
    {"ThreeCharacters", "abc", "abc", "Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12"},
    {"FourCharacters", "abcd", "abcd", ""},
    {"TwelveCharacters", "abcdefghijkl", "abcdefghijkl", ""},
    {"ThirteenCharacters", "abcdefghijklm", "abcdefghijklm",
     "Attenzione, la PASSWORD deve avere un numero di caratteri compreso tra 4 e 12"},
    {"BlanksCount", "    ", "    ", ""},
    // Four letters, each outside the basic plane: four characters, not eight.
    {"LettersOutsideTheBasicPlane", "\U0001D49C\U0001D49D\U0001D49E\U0001D49F", "\U0001D49C\U0001D49D\U0001D49E\U0001D49F", ""},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Caso; a
// failure then shows the case name instead of raw bytes.
void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class CorrettezzaPassword : public ::testing::TestWithParam<Caso>
{
};

TEST_P(CorrettezzaPassword, ChecksInTheDesignedOrder)
{
    const Caso &c = GetParam();
    const QString password = QString::fromUtf8(c.password);
    const QString conferma = QString::fromUtf8(c.conferma);
    // QString compares a null and an empty text as equal, so "" in the table matches either form
    // of a passed check.
    EXPECT_EQ(PasswordInserita::CorrettezzaPassword(password, conferma), QString::fromUtf8(c.messaggio));
    EXPECT_EQ(PasswordInserita(password, conferma).controllo(), QString::fromUtf8(c.messaggio));
    // Boxes left as loaded pass whatever they show.
    EXPECT_EQ(PasswordInserita(password, conferma, true).controllo(), QString());
}

// The name becomes the end of the test's name, so each nome must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Casi, CorrettezzaPassword, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso> &p) { return std::string(p.param.nome); });

TEST(PasswordInserita, TheValueStoredIsKeptEmptiedOrANewHash)
{
    EXPECT_EQ(PasswordInserita::nonModificata().valore(QStringLiteral("segreta")), QStringLiteral("segreta"));
    EXPECT_EQ(PasswordInserita(QString(), QString()).valore(QStringLiteral("segreta")), QString());

    const QString hash = PasswordInserita(QStringLiteral("Mare2024"), QStringLiteral("Mare2024")).valore(QStringLiteral("x"));
    EXPECT_TRUE(Passwords::isHash(hash));
    EXPECT_LE(hash.size(), 200); // fits the shorter of the two Password fields
    EXPECT_TRUE(Passwords::verify(hash, QStringLiteral("Mare2024")));
    EXPECT_FALSE(Passwords::verify(hash, QStringLiteral("mare2024")));
    // Salted: the same password never gives the same text twice.
    EXPECT_NE(hash, PasswordInserita(QStringLiteral("Mare2024"), QStringLiteral("Mare2024")).valore(QString()));
}

class PasswordAmministratoreTest : public vm::settings::test::SettingsArchive
{
protected:
    QString memorizzata() const { return scalar(QStringLiteral("SELECT Password FROM Configurazioni")).toString(); }
    // The row must exist already, since edit() needs a current one. scrivi only fills the row
    // being edited; edit() and update() stay with the caller.
    void salva(const PasswordInserita &password) const
    {
        vm::db::Recordset rs = archivio().openRecordset(QStringLiteral("SELECT * FROM Configurazioni"));
        rs.edit();
        PasswordAmministratore::scrivi(rs, password);
        rs.update();
    }
};

TEST_F(PasswordAmministratoreTest, TheFormLearnsOnlyWhetherAPasswordIsStored)
{
    // One object serves the whole test while the row changes under it, so each call has to read
    // the archive again rather than remember an answer.
    const PasswordAmministratore amministratore(stato, errori);
    EXPECT_FALSE(amministratore.CaricaPasswordAmministratore()); // no settings row
    impostazioni({{"RagSociale", "Hotel"}});
    EXPECT_FALSE(amministratore.CaricaPasswordAmministratore()); // Null
    impostazioni({{"Password", ""}});
    EXPECT_FALSE(amministratore.CaricaPasswordAmministratore());
    impostazioni({{"Password", "comesiscrive"}});
    EXPECT_TRUE(amministratore.CaricaPasswordAmministratore());
}

TEST_F(PasswordAmministratoreTest, TheSaveKeepsEmptiesOrHashes)
{
    impostazioni({{"Password", "comesiscrive"}}); // an older archive's password, as typed
    // Untouched boxes must not turn the old plain text into a hash: it comes back letter for
    // letter.
    salva(PasswordInserita::nonModificata());
    EXPECT_EQ(memorizzata(), QStringLiteral("comesiscrive"));

    salva(PasswordInserita(QStringLiteral("Nuova123"), QStringLiteral("Nuova123")));
    EXPECT_TRUE(Passwords::isHash(memorizzata()));
    EXPECT_TRUE(Passwords::verify(memorizzata(), QStringLiteral("Nuova123")));

    salva(PasswordInserita(QString(), QString()));
    EXPECT_EQ(memorizzata(), QString());
}

} // namespace
