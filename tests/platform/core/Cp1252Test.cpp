/*
 * Checks how text becomes Windows-1252 bytes and back, and how files of lines are written and
 * read. Encoding falls back from the exact character to a plainer one and then to a question mark,
 * while decoding gives one character per byte, so bytes survive the round trip but text may not.
 * The file test writes with the default encoding and line end, then with UTF-8 and LF.
 */
#include "core/Cp1252.h"
#include "core/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::core::Cp1252;
using vm::core::TextFile;

namespace {

struct EncodeCase
{
    QString text;
    QByteArray bytes;
};

TEST(Cp1252, EncodesAndReplacesWhatItLacks)
{
    // The literal for Łódź is split because a hex escape would take the d after it as another
    // digit. The emoji is two UTF-16 units but gives one question mark.
    const EncodeCase cases[] = {
        {QStringLiteral("Forlì"), QByteArray("\x46\x6F\x72\x6C\xEC")},
        // Ł has no decomposition, ź decomposes; ó is in the code page and stays.
        {QStringLiteral("Łódź"), QByteArray("L\xF3" "dz")},
        {QStringLiteral("Ștefan Dvořák"), QByteArray("Stefan Dvor\xE1k")},
        {QStringLiteral("€ ‚ … Ÿ"), QByteArray("\x80 \x82 \x85 \x9F")},
        {QStringLiteral("北京"), QByteArray("??")},
        {QStringLiteral("a😀b"), QByteArray("a?b")},
        {QStringLiteral("ﬁne"), QByteArray("fine")},
        {QStringLiteral("e\u0301"), QByteArray("\xE9")}, // decomposed input is composed first
        {QStringLiteral("\u2212 5"), QByteArray("- 5")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Cp1252::encode(c.text), c.bytes) << c.text.toStdString();
}

TEST(Cp1252, DecodesEveryByteAndRoundTrips)
{
    // Includes the five bytes to which Windows-1252 assigns no character: they too must come back
    // unchanged.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = Cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(text.at(0x82), QChar(0x201A));
    EXPECT_EQ(text.at(0x8A), QChar(0x0160));
    EXPECT_EQ(text.at(0x9F), QChar(0x0178));
    EXPECT_EQ(text.at(0xE0), QChar(0x00E0));
    EXPECT_EQ(Cp1252::encode(text), all);
}

TEST(TextFile, WritesLinesWithTheirEndsAndReadsAnyEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Schede.txt"));
    // The empty string is a line of its own and gives the second of two CR LF pairs in a row.
    ASSERT_TRUE(TextFile::writeLines(path, {QStringLiteral("Forlì"), QString(), QStringLiteral("€")}));
    EXPECT_EQ(TextFile::readBytes(path).value_or(""), QByteArray("Forl\xEC\r\n\r\n\x80\r\n"));

    ASSERT_TRUE(TextFile::writeLines(path, {QStringLiteral("Forlì")}, TextFile::Encoding::Utf8,
                                     TextFile::LineEnd::Lf));
    EXPECT_EQ(TextFile::readBytes(path).value_or(""), QByteArray("Forl\xC3\xAC\n"));

    ASSERT_TRUE(TextFile::writeBytes(path, "uno\r\ndue\nTre\rquattro"));
    EXPECT_EQ(TextFile::readLines(path).value_or(QStringList()),
              (QStringList{QStringLiteral("uno"), QStringLiteral("due"), QStringLiteral("Tre"),
                           QStringLiteral("quattro")}));
    EXPECT_FALSE(TextFile::read(dir.filePath(QStringLiteral("nessuno.txt"))).has_value());
}

} // namespace
