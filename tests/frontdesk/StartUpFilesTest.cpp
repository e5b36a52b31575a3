/*
 * Checks the one-line text files the program starts from, reading them with StartUpFiles::readLine
 * and writing them with writeLine. A missing file gives no value, while an empty one gives an
 * empty text.
 */
#include "frontdesk/StartUpFiles.h"
#include "frontdesk/StartUpTestSupport.h"

#include "core/TextFile.h"

#include <gtest/gtest.h>

using namespace vm::frontdesk;

namespace {

TEST(StartUpFilesTest, TheWholeFirstLineIsReadCommaIncluded)
{
    test::TempHome home;
    const QString file = home.path(QStringLiteral("Percorso.txt"));
    struct Case {
        QByteArray content;
        QString read;
    };
    // Leading blanks, surrounding quotes and later lines are dropped, while a comma stays part of
    // the text. A lone 0xE0 is not valid UTF-8, so it is read as Windows-1252 and gives the same à
    // as the two UTF-8 bytes.
    const Case cases[] = {
        {"/srv/dati/Hotel, Mare/Archivio.mdb\r\n", QStringLiteral("/srv/dati/Hotel, Mare/Archivio.mdb")},
        {"   /srv/Archivio.mdb\r\nseconda riga\r\n", QStringLiteral("/srv/Archivio.mdb")},
        {"\"/srv/a,b.mdb\"\r\n", QStringLiteral("/srv/a,b.mdb")},
        {"Rossi\n", QStringLiteral("Rossi")},
        {"", QString()},
        {"Citt\xe0", QStringLiteral("Città")},     // written by an older installation, Windows-1252
        {"Citt\xc3\xa0\r\n", QStringLiteral("Città")}, // UTF-8
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.content.toStdString());
        ASSERT_TRUE(vm::core::TextFile::writeBytes(file, c.content));
        EXPECT_EQ(StartUpFiles::readLine(file), c.read);
    }
    EXPECT_FALSE(StartUpFiles::readLine(home.path(QStringLiteral("mancante.txt"))));
}

TEST(StartUpFilesTest, WritingReplacesTheFileWithOneLine)
{
    test::TempHome home;
    const QString file = StartUpFiles::utenteFile(home.program());
    // The longer name goes in first, so any of it left behind the shorter one would show in the
    // bytes compared below.
    ASSERT_TRUE(StartUpFiles::writeLine(file, QStringLiteral("Un nome molto più lungo")));
    ASSERT_TRUE(StartUpFiles::writeLine(file, QStringLiteral("Bò, Rossi")));
    EXPECT_EQ(vm::core::TextFile::readBytes(file), QByteArray("B\xc3\xb2, Rossi\r\n"));
    EXPECT_EQ(StartUpFiles::readLine(file), QStringLiteral("Bò, Rossi"));
}

} // namespace
