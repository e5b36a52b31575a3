/*
 * Checks the support contacts offered to the user: fromIni reads them from an ini file, and mailto
 * and web turn the raw texts into links. Both return an empty string when a text does not fit, so
 * a caller can tell that there is no link to open. The fields themselves keep what was read.
 */
#include "frontdesk/ContattiAssistenza.h"

#include "core/TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::frontdesk::ContattiAssistenza;

namespace {

TEST(ContattiAssistenza, OnlyAPlainMailAddressBecomesAMailLink)
{
    const struct {
        const char *email;
        const char *mailto;
    } cases[] = {
        {"assistenza@velmora.example", "mailto:assistenza@velmora.example"},
        {"  assistenza@velmora.example ", "mailto:assistenza@velmora.example"},
        {"", ""},
        {"assistenza", ""},
        {"assistenza@velmora", ""},
        {"a@velmora.example?subject=x&body=y", ""}, // nothing but the address goes to the mail program
        {"a@velmora.example, b@altro.example", ""},
        {"a@velmora.example\nBcc: b@altro.example", ""},
    };
    for (const auto &c : cases) {
        ContattiAssistenza contatti;
        // The field is set directly, so these cases depend on mailto alone and need no ini file.
        contatti.email = QString::fromUtf8(c.email);
        EXPECT_EQ(contatti.mailto(), QString::fromUtf8(c.mailto)) << c.email;
    }
}

TEST(ContattiAssistenza, TheWebSiteOpensOnlyAsAnHttpOrHttpsAddress)
{
    const struct {
        const char *site;
        const char *web;
    } cases[] = {
        {"www.velmora.example", "https://www.velmora.example"},
        {"https://www.velmora.example/assistenza", "https://www.velmora.example/assistenza"},
        {"http://www.velmora.example", "http://www.velmora.example"},
        {"", ""},
        {"ftp://www.velmora.example", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"www.velmora.example\n--help", ""},
    };
    for (const auto &c : cases) {
        ContattiAssistenza contatti;
        contatti.sitoWeb = QString::fromUtf8(c.site);
        EXPECT_EQ(contatti.web(), QString::fromUtf8(c.web)) << c.site;
    }
}

TEST(ContattiAssistenza, AreReadFromTheAssistenzaSectionOfVelmoraIni)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Velmora.ini"));
    // This read must come before the write below, while the file does not exist yet.
    EXPECT_TRUE(ContattiAssistenza::fromIni(ini).email.isEmpty()) << "no file: nothing to show";
    // The section [Rete] comes first, so the values have to be looked up by section and not just
    // by position.
    ASSERT_TRUE(vm::core::TextFile::write(ini, QStringLiteral("[Rete]\r\nServerOra=time.example\r\n[Assistenza]\r\n"
                                                              "Email=assistenza@velmora.example\r\nSitoWeb=www.velmora.example\r\n"
                                                              "Telefono=0541 000000\r\n")));
    const ContattiAssistenza contatti = ContattiAssistenza::fromIni(ini);
    EXPECT_EQ(contatti.email, QStringLiteral("assistenza@velmora.example"));
    EXPECT_EQ(contatti.sitoWeb, QStringLiteral("www.velmora.example"));
    EXPECT_EQ(contatti.telefono, QStringLiteral("0541 000000"));
}

} // namespace
