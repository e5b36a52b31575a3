/*
 * Checks a reader and writer of INI files that must leave alone whatever it is not asked to
 * change. Each write case puts its starting text, if it has one, in a temporary folder, writes one
 * value and compares the whole file. Each read case looks up a key in one fixed text held in
 * memory. The last two tests go through files: a written value read back, and the writes that must
 * be refused.
 */
#include "core/IniFile.h"

#include "core/TextFile.h"

#include "support/CaseNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using vm::core::IniFile;
using vm::core::TextFile;

namespace {

struct WriteCase
{
    const char *name;
    const char *before; // nullptr: the file does not exist
    const char16_t *section;
    const char16_t *key;
    const char16_t *value;
    const char *after;
};

// Mixes a comment, CR LF in one section, LF alone in the other, and blanks around a key and its
// value, so that a writer which tidied up the parts it was not asked to change would be caught.
const char *const kProgramma = "; scritto da Velmora\r\n"
                               "[Programma]\r\n"
                               "Programma=Velmora\r\n"
                               "Versione=3.9.3\r\n"
                               "Percorso=/opt/velmora\r\n"
                               "\r\n"
                               "[Altro]\n"
                               "  Chiave = valore  \n";

// Sections and keys match in any case, and a replaced line keeps the file's spelling of the key:
// VERSIONE changes Versione. That line is written afresh, without blanks around the equals sign
// and with CR LF, even among LF lines. In the last case the value has three break characters, CR
// LF and a later LF; each becomes one blank, so the value cannot start a section or a key of its
// own.
const WriteCase kWriteCases[] = {
    {"replaces the value, any case, the rest byte for byte", kProgramma, u"programma", u"VERSIONE", u"3.9.4",
     "; scritto da Velmora\r\n[Programma]\r\nProgramma=Velmora\r\nVersione=3.9.4\r\nPercorso=/opt/velmora\r\n"
     "\r\n[Altro]\n  Chiave = valore  \n"},
    {"adds a key after the section's last line, before the blank", kProgramma, u"Programma", u"Nuova", u"1",
     "; scritto da Velmora\r\n[Programma]\r\nProgramma=Velmora\r\nVersione=3.9.3\r\nPercorso=/opt/velmora\r\n"
     "Nuova=1\r\n\r\n[Altro]\n  Chiave = valore  \n"},
    {"replaces a key written with blanks in a LF-only section", kProgramma, u"ALTRO", u"chiave", u"nuovo",
     "; scritto da Velmora\r\n[Programma]\r\nProgramma=Velmora\r\nVersione=3.9.3\r\nPercorso=/opt/velmora\r\n"
     "\r\n[Altro]\nChiave=nuovo\r\n"},
    {"touches only the key of the named section", "[A]\r\nk=1\r\n[B]\r\nk=2\r\n", u"b", u"K", u"3",
     "[A]\r\nk=1\r\n[B]\r\nk=3\r\n"},
    {"ends an unterminated last line before adding", "[A]\r\nx=1", u"A", u"y", u"2", "[A]\r\nx=1\r\ny=2\r\n"},
    {"appends a missing section after a blank line", "[A]\r\nx=1\r\n", u"Config", u"NomeDB", u"Stampe.mdb",
     "[A]\r\nx=1\r\n\r\n[Config]\r\nNomeDB=Stampe.mdb\r\n"},
    {"matches a header with blanks inside the brackets", "[ Config ]\r\nNomeDB=a\r\n", u"config", u"nomedb", u"b",
     "[ Config ]\r\nNomeDB=b\r\n"},
    {"creates a missing file", nullptr, u"Stampa", u"Nome Report", u"Fattura",
     "[Stampa]\r\nNome Report=Fattura\r\n"},
    {"writes Windows-1252", nullptr, u"Programma", u"Percorso", u"Forlì €",
     "[Programma]\r\nPercorso=Forl\xEC \x80\r\n"},
    {"turns line breaks of a value into blanks", "[A]\r\nx=1\r\n", u"A", u"x", u"a\r\n[B]\nk=v",
     "[A]\r\nx=a  [B] k=v\r\n"},
};

// GoogleTest finds this by the type of its argument and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(IniWrite, GivesExactBytes)
{
    const WriteCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Programma.inf"));
    // Without a starting text the file is left absent, so the write itself has to create it.
    if (c.before) {
        ASSERT_TRUE(TextFile::writeBytes(path, QByteArray(c.before)));
    }

    ASSERT_TRUE(IniFile::writeString(path, QStringView(c.section), QStringView(c.key), QStringView(c.value)));

    EXPECT_EQ(TextFile::readBytes(path).value_or("<missing>"), QByteArray(c.after)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniWrite, ::testing::ValuesIn(kWriteCases), vm::test::NamedCase());

struct ReadCase
{
    const char *name;
    const char16_t *section;
    const char16_t *key;
    QString expected;
};

// Anteprima stands only in Stampa and NomeDB only in Config, so asking for them under another
// section shows whether the search keeps to the section named.
const char *const kReadFile = "[Config]\r\n"
                              "NomeDB = Stampe.mdb \r\n"
                              "Vuoto=\r\n"
                              "Citato=\"  con blanks  \"\r\n"
                              "Apici='x'\r\n"
                              "Citta=Forl\xEC\r\n"
                              "Formula={a}=1\r\n"
                              "[Stampa]\r\n"
                              "Anteprima=Si\r\n";

const ReadCase kReadCases[] = {
    {"trims blanks, any case", u"CONFIG", u"nomedb", QStringLiteral("Stampe.mdb")},
    {"empty value is not the default", u"Config", u"Vuoto", QString()},
    {"drops one pair of double quotes", u"Config", u"Citato", QStringLiteral("  con blanks  ")},
    {"drops one pair of single quotes", u"Config", u"Apici", QStringLiteral("x")},
    {"decodes Windows-1252", u"Config", u"Citta", QStringLiteral("Forlì")},
    {"value runs from the first =", u"Config", u"Formula", QStringLiteral("{a}=1")},
    {"missing key gives the default", u"Config", u"Anteprima", QStringLiteral("<default>")},
    {"missing section gives the default", u"Filtro", u"NomeDB", QStringLiteral("<default>")},
};

void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class IniRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(IniRead, FindsValue)
{
    const ReadCase &c = GetParam();
    // No case holds the default as a value, so an empty value and a missing key give different
    // results.
    EXPECT_EQ(IniFile::stringIn(QByteArray(kReadFile), QStringView(c.section), QStringView(c.key),
                                QStringLiteral("<default>")),
              c.expected)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(kReadCases), vm::test::NamedCase());

TEST(IniFile, MissingFileReadsDefaultAndWrittenValueReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QLStampa.ini"));
    EXPECT_EQ(IniFile::readString(path, u"Stampa", u"Where", QStringLiteral("d")), QStringLiteral("d"));

    // The value itself holds an equals sign and an accented letter: reading from the first equals
    // sign of the line gives it back whole.
    ASSERT_TRUE(IniFile::writeString(path, u"Stampa", u"Where", u"{Testate.NroDoc} = 12 AND città"));
    EXPECT_EQ(IniFile::readString(path, u"stampa", u"WHERE"), QStringLiteral("{Testate.NroDoc} = 12 AND città"));
}

TEST(IniFile, RefusesUnusableNamesAndMissingFolder)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(TextFile::writeBytes(path, "[A]\r\nx=1\r\n"));

    // Stored as it stands, the first key would read back as x with the value y=1, and the second
    // section name would open a section B. Both are refused, as is an empty key, and the file
    // keeps its bytes.
    EXPECT_FALSE(IniFile::writeString(path, u"A", u"x=y", u"1"));
    EXPECT_FALSE(IniFile::writeString(path, u"A]\r\n[B", u"x", u"1"));
    EXPECT_FALSE(IniFile::writeString(path, u"A", u"", u"1"));
    EXPECT_EQ(TextFile::readBytes(path).value_or(""), QByteArray("[A]\r\nx=1\r\n"));

    // Writing creates a missing file but not a missing folder.
    EXPECT_FALSE(IniFile::writeString(dir.filePath(QStringLiteral("missing/a.ini")), u"A", u"x", u"1"));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

} // namespace
