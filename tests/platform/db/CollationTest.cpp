/*
 * Holds the text comparison of TextRules to one set of rules, in which case and trailing blanks
 * are ignored while accents and leading blanks count. Pairs with a known sign are compared in both
 * orders first. Two lists of awkward texts are then crossed with themselves, tying TextRules::key
 * and the UTF-8 form of compare to the QString form. The last tests build small tables in the
 * fixture's archive and look for the same rules in a unique index, in ORDER BY, in = and in LIKE,
 * so the C++ comparison and the SQL one have to change together.
 */
#include "ArchiveFixture.h"

#include "db/TextRules.h"

#include "support/CaseNames.h"

#include <ostream>

using namespace vm::db;

namespace {

struct CompareCase {
    const char *name;
    const char *a;
    const char *b;
    // -1 when a sorts before b, 0 when they are equal, 1 when a sorts after b. Other magnitudes
    // would fail, as the results are reduced to these three first.
    int expected; // sign
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside
// CompareCase; without it a failing case is printed as raw bytes.
void PrintTo(const CompareCase &c, std::ostream *os)
{
    *os << '"' << c.a << "\" against \"" << c.b << "\": " << c.expected;
}

class CollationCompare : public ::testing::TestWithParam<CompareCase>
{
};

// Keeps the direction and drops the size: 7 gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
int sign(int v) { return (v > 0) - (v < 0); }

TEST_P(CollationCompare, ComparesAsTheArchiveDoes)
{
    const CompareCase c = GetParam();
    EXPECT_EQ(sign(TextRules::compare(QString::fromUtf8(c.a), QString::fromUtf8(c.b))), c.expected) << c.a << " vs " << c.b;
    // The swapped pair must give the opposite sign, since a sort or an index needs an order that
    // agrees with itself; an expected 0 stays 0.
    EXPECT_EQ(sign(TextRules::compare(QString::fromUtf8(c.b), QString::fromUtf8(c.a))), -c.expected) << c.b << " vs " << c.a;
}

// An accent decides only between texts whose letters otherwise tie. "à" comes before "ab" because
// it is the shorter text once taken as "a", while "àb" comes after "ab" because just the accent is
// left to tell them apart.
INSTANTIATE_TEST_SUITE_P(Cases, CollationCompare,
                         ::testing::Values(CompareCase{"CaseIgnored", "Rossi", "rossi", 0},
                                           CompareCase{"CapitalsIgnored", "ROSSI", "rossi", 0},
                                           CompareCase{"CaseOfAnAccentedLetterIgnored", "À", "à", 0},
                                           CompareCase{"CaseOfAnAccentedWordIgnored", "FORLÌ", "forlì", 0},
                                           CompareCase{"AccentCounts", "a", "à", -1},
                                           CompareCase{"AccentInAWordCounts", "Forli", "Forlì", -1},
                                           CompareCase{"TrailingBlankIgnored", "Rossi ", "rossi", 0},
                                           CompareCase{"TrailingBlanksIgnored", "Rossi   ", "ROSSI", 0},
                                           CompareCase{"LeadingBlankCounts", " Rossi", "Rossi", -1},
                                           CompareCase{"AccentedLetterSortsWithItsLetter", "à", "ab", -1},
                                           CompareCase{"AccentedLetterSortsAfterThePlainOne", "àb", "ab", 1},
                                           CompareCase{"AccentedInitialSortsAlphabetically", "Zeta", "àncora", 1},
                                           CompareCase{"AccentedCapitalSortsAlphabetically", "b", "Àb", 1},
                                           CompareCase{"EmptyComesFirst", "", "a", -1},
                                           CompareCase{"EmptyEqualsABlank", "", " ", 0},
                                           CompareCase{"CaseAndTrailingBlankTogether", "Città", "città ", 0},
                                           CompareCase{"PlainOrder", "abc", "abd", -1}),
                         vm::test::NamedCase());

class Collation : public ArchiveFixture
{
};

TEST(CollationKey, TextsShareTheirKeyExactlyWhenTheyCompareEqual)
{
    // The four-byte UTF-8 sequences are characters that take two QChar units each in a QString, so
    // folding one unit at a time would not be enough for them.
    const char *texts[] = {"101", "101 ", "101  ", " 101", "0101", "Suite", "SUITE ", "suite", "Città", "CITTÀ", "Citta",
                           "strasse", "STRASSE", "straße", "STRAßE", "ÉTÉ", "été", "ete", "Ǆ", "ǆ", "ǅ", "\xf0\x90\x90\x80",
                           "\xf0\x90\x90\xa8", "a\tb", "a b", "", " ", "  "};
    for (const char *a : texts) {
        for (const char *b : texts) {
            const QString x = QString::fromUtf8(a), y = QString::fromUtf8(b);
            // No result is written down for a pair; what is required is that equal keys and a
            // comparison of 0 go together, in both directions. A key that folds more or less than
            // compare does fails here.
            EXPECT_EQ(TextRules::key(x) == TextRules::key(y), TextRules::compare(x, y) == 0) << a << " / " << b;
        }
    }
}

TEST(CollationKey, TextsCompareAsTheirUtf8CompareWhateverTheirLetters)
{
    // Letters next to the capitals and the small ones, blanks inside and at the end, a control
    // character, letters outside ASCII at the start, inside, at the end and after a shorter text.
    const char *texts[] = {"", " ", "  ", "a", "A", "a ", "@", "[", "`", "{", "Z", "z", "_", "~", "\x7f", "a\tb", "a b", "ab",
                           "AB ", "aB", "abc", "abd", "ABD  ", "101", "101 ", "0101", "rossi", "Rossi", "ROSSI ", "rossì",
                           "ROSSÌ", "Città", "città ", "citta", "àb", "ab", "Àb", "b", "straße", "STRASSE", "été", "ETE",
                           "\xf0\x90\x90\x80", "a\xf0\x90\x90\xa8", "abc\xc3\xa0", "abcà ", "abc "};
    for (const char *a : texts) {
        for (const char *b : texts) {
            const QString x = QString::fromUtf8(a), y = QString::fromUtf8(b);
            const QByteArray u = x.toUtf8(), v = y.toUtf8();
            // The byte form is given explicit lengths, and u and v keep the bytes alive during the
            // call. Signs are compared because the two forms need not return the same magnitude.
            EXPECT_EQ(sign(TextRules::compare(x, y)), sign(TextRules::compare(u.constData(), int(u.size()), v.constData(), int(v.size()))))
                << a << " / " << b;
        }
    }
}

TEST_F(Collation, UniqueIndexRefusesTextsEqualButForCaseAndTrailingBlanks)
{
    makeTable(QStringLiteral("Clienti"), {text(QStringLiteral("Cognome"), 50)});
    db.appendIndex(QStringLiteral("Clienti"), IndexDef{QStringLiteral("Cognome_ind"), QStringLiteral("Cognome"), false, true});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Clienti"));
    rs.addNew();
    rs.setValue(QStringLiteral("Cognome"), QStringLiteral("rossi"));
    rs.update();
    for (const char *clash : {"Rossi ", "ROSSI", "rossi"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Cognome"), QString::fromUtf8(clash));
        EXPECT_EQ(errorOf([&] { rs.update(); }), err::Duplicate) << clash;
        // Drops the refused row, so that the next addNew starts from a clean one.
        rs.cancelUpdate();
    }
    rs.addNew();
    rs.setValue(QStringLiteral("Cognome"), QStringLiteral("Rossì"));
    EXPECT_EQ(errorOf([&] { rs.update(); }), 0) << "an accent makes another text";
}

TEST_F(Collation, ComparisonsAndOrderingInQueries)
{
    makeTable(QStringLiteral("Comuni"), {text(QStringLiteral("Nome"), 50)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Comuni"));
    // Added out of order on purpose of the sort below, with two pairs that differ by accent and
    // case.
    for (const char *name : {"zola", "Forlì", "àncona", "Ancona", "forli", "Bari"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Nome"), QString::fromUtf8(name));
        rs.update();
    }
    QStringList ordered;
    for (Recordset o = db.openRecordset(QStringLiteral("SELECT Nome FROM Comuni ORDER BY Nome")); !o.eof(); o.moveNext())
        ordered.append(o.value(0).toString());
    // Plain byte order would put the capitals before "forli" and "àncona" after "zola", since the
    // first UTF-8 byte of "à" is above every ASCII letter.
    EXPECT_EQ(ordered, QStringList({QStringLiteral("Ancona"), QStringLiteral("àncona"), QStringLiteral("Bari"), QStringLiteral("forli"),
                                    QStringLiteral("Forlì"), QStringLiteral("zola")}));

    // Matches "Forlì" through case and trailing blanks but leaves out "forli", so the count is 1
    // and not 2.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Comuni WHERE Nome = ?"), {QStringLiteral("FORLÌ  ")}).toLong(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Comuni WHERE Nome = ?"), {QStringLiteral("ANCONA")}).toLong(), 1);
}

TEST_F(Collation, LikeIgnoresCaseAndEscapesTheOperatorsWildcards)
{
    makeTable(QStringLiteral("Note"), {text(QStringLiteral("Testo"), 50)});
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Note"));
    for (const char *t : {"Sconto 10%", "Sconto 100", "CAMERA_1", "camera 1", "Città Alta"}) {
        rs.addNew();
        rs.setValue(QStringLiteral("Testo"), QString::fromUtf8(t));
        rs.update();
    }
    auto count = [&](const QString &pattern) {
        // The SQL receives a single backslash as its escape character, so likeContains and
        // likeStartsWith must escape with that same one.
        return db.scalar(QStringLiteral("SELECT count(*) FROM Note WHERE Testo LIKE ? ESCAPE '\\'"), {pattern}).toLong();
    };
    // Without the escape, % would match any ending and "Sconto 100" would be counted too, giving
    // 2.
    EXPECT_EQ(count(likeContains(QStringLiteral("10%"))), 1);
    // A bare _ stands for any one character, so "camera 1" and "Città Alta" would match as well,
    // giving 3 instead of 1.
    EXPECT_EQ(count(likeContains(QStringLiteral("a_"))), 1);
    EXPECT_EQ(count(likeStartsWith(QStringLiteral("sconto"))), 2);
    // SQLite's built-in LIKE folds the case of ASCII letters only, so this match depends on the
    // archive's own rules for "À".
    EXPECT_EQ(count(likeContains(QStringLiteral("CITTÀ"))), 1);
    EXPECT_EQ(count(likeContains(QStringLiteral("citta"))), 0);
}

} // namespace
