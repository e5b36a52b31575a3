/*
 * Checks how a typed password is compared with a stored one, either plain text or an Argon2id
 * string. Plain text must match exactly and is marked for hashing again; a hash is marked once a
 * higher cost than its own is set. That cost is a static setting of Passwords, so a test that
 * changes it has to put it back.
 */
#include "core/Passwords.h"

#include <gtest/gtest.h>

using vm::core::Passwords;

namespace {

TEST(Passwords, LegacyValueMatchesOnlyTheExactText)
{
    const struct
    {
        QString stored;
        QString typed;
        bool matches;
    } cases[] = {
        {QStringLiteral("Segreta"), QStringLiteral("Segreta"), true},
        {QStringLiteral("Segreta"), QStringLiteral("segreta"), false},
        {QStringLiteral("Segreta"), QStringLiteral("Segreta "), false},
        {QStringLiteral("Segreta "), QStringLiteral("Segreta"), false},
        {QStringLiteral("Città"), QStringLiteral("CITTÀ"), false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Passwords::verify(c.stored, c.typed), c.matches)
            << c.stored.toStdString() << " / " << c.typed.toStdString();
        EXPECT_FALSE(Passwords::isHash(c.stored));
        EXPECT_TRUE(Passwords::needsRehash(c.stored));
    }
}

class PasswordHash : public ::testing::Test
{
protected:
    // Argon2id is slow by design: one hash serves the whole group.
    static void SetUpTestSuite() { s_hash = new QString(Passwords::hash(QStringLiteral("Segreta àè€"))); }
    static void TearDownTestSuite()
    {
        delete s_hash;
        s_hash = nullptr;
    }
    static const QString &stored() { return *s_hash; }

private:
    static inline QString *s_hash = nullptr;
};

TEST_F(PasswordHash, IsAnArgon2idStringThatVerifiesOnlyItsPassword)
{
    EXPECT_TRUE(stored().startsWith(QLatin1String("$argon2id$")));
    EXPECT_NE(stored(), QStringLiteral("Segreta àè€"));
    EXPECT_TRUE(Passwords::isHash(stored()));
    EXPECT_FALSE(Passwords::needsRehash(stored()));

    EXPECT_TRUE(Passwords::verify(stored(), QStringLiteral("Segreta àè€")));
    EXPECT_FALSE(Passwords::verify(stored(), QStringLiteral("segreta àè€")));
    EXPECT_FALSE(Passwords::verify(stored(), QStringLiteral("Segreta àè€ ")));
    // Typing the stored hash itself must not get in.
    EXPECT_FALSE(Passwords::verify(stored(), stored()));
}

TEST_F(PasswordHash, IsSaltedAndRejectsDamage)
{
    EXPECT_NE(Passwords::hash(QStringLiteral("Segreta àè€")), stored());

    QString damaged = stored();
    // Changes the last character but one: in unpadded base64 the last may hold spare bits, while
    // this one counts in full. Choosing between A and B makes sure that it differs.
    damaged[damaged.size() - 2] = damaged.at(damaged.size() - 2) == u'A' ? u'B' : u'A';
    EXPECT_FALSE(Passwords::verify(damaged, QStringLiteral("Segreta àè€")));
    // The typed text equals the stored one, yet it is refused: a broken hash is not compared as
    // plain text.
    EXPECT_FALSE(Passwords::verify(QStringLiteral("$argon2id$rotto"), QStringLiteral("$argon2id$rotto")));
    EXPECT_FALSE(Passwords::verify(stored() + QString(200, u'x'), QStringLiteral("Segreta àè€")));
}

// The test programs hash at the least cost; here the program's cost comes back for a while.
class ProgramCost
{
public:
    // The cost in force is kept before it is replaced, and the destructor puts it back even when
    // an ASSERT leaves the test early.
    ProgramCost() : m_previous(Passwords::cost()) { Passwords::setCost(Passwords::interactiveCost()); }
    ~ProgramCost() { Passwords::setCost(m_previous); }
    ProgramCost(const ProgramCost &) = delete;
    ProgramCost &operator=(const ProgramCost &) = delete;

private:
    Passwords::Cost m_previous;
};

TEST(PasswordCost, AHashMadeCheaplyStillVerifiesAndTheProgramStoresItAgainAtItsOwnCost)
{
    const Passwords::Cost testCost = Passwords::cost();
    EXPECT_LT(testCost.memory, Passwords::interactiveCost().memory);
    const QString cheap = Passwords::hash(QStringLiteral("Segreta"));
    // The answer depends on the cost now set as well as on the hash: the same string passes here
    // and is marked once ProgramCost raises the cost.
    EXPECT_FALSE(Passwords::needsRehash(cheap));

    const ProgramCost program;
    EXPECT_TRUE(Passwords::verify(cheap, QStringLiteral("Segreta")));
    EXPECT_FALSE(Passwords::verify(cheap, QStringLiteral("segreta")));
    EXPECT_TRUE(Passwords::needsRehash(cheap));

    const QString strong = Passwords::hash(QStringLiteral("Segreta"));
    EXPECT_TRUE(Passwords::verify(strong, QStringLiteral("Segreta")));
    EXPECT_FALSE(Passwords::needsRehash(strong));
    // Split at the dollar signs, the string gives an empty part 0, then the algorithm, the version
    // and, as part 3, the cost parameters.
    EXPECT_NE(strong.section(u'$', 3, 3), cheap.section(u'$', 3, 3)); // the cost is in the string
}

} // namespace
