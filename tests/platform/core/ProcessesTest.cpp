/*
 * Checks which addresses may be opened, how an allowed one reaches the desktop's opener, and that
 * programs start without a shell in between. The opener tests pass in a launcher that records the
 * call, so no browser is started.
 */
#include "core/Processes.h"

#include <gtest/gtest.h>

using vm::core::Processes;

namespace {

TEST(Processes, OpensOnlyWebAndMailAddresses)
{
    // The scheme is matched regardless of case, needs something after it, and a space or line
    // break anywhere refuses the address.
    const struct
    {
        const char *url;
        bool allowed;
    } cases[] = {
        {"https://www.example.it/downloads/Velmora.inf?rand=1", true},
        {"HTTP://example.it", true},
        {"mailto:info@example.it?subject=Prenotazione", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.it/file", false},
        {"http://", false},
        {"mailto:", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"http://example.it/\n--x", false},
        {"http://example.it/a b", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Processes::isAllowedUrl(QString::fromUtf8(c.url)), c.allowed) << c.url;
}

TEST(Processes, HandsAnAllowedAddressToTheOpenerAsOneArgument)
{
    QStringList calls;
    // Arguments are joined with a bar, so an address split in two would show an extra one in the
    // recorded call.
    const Processes::Launcher record = [&calls](const QString &program, const QStringList &arguments) {
        calls.append(program + u'|' + arguments.join(u'|'));
        return true;
    };
    EXPECT_FALSE(Processes::openUrl(QStringLiteral("file:///etc/passwd"), record));
    EXPECT_FALSE(Processes::openUrl(QStringLiteral("javascript:alert(1)"), record));
    EXPECT_TRUE(calls.isEmpty());

    EXPECT_TRUE(Processes::openUrl(QStringLiteral("https://example.it/prenota?q=$(reboot);x='1'&y=%222%22"), record));
    EXPECT_EQ(calls.join(u'\n').toStdString(), "xdg-open|https://example.it/prenota?q=$(reboot);x='1'&y=%222%22");
}

TEST(Processes, StartsWithoutAShell)
{
    // A shell would run false as a second command and end in failure; as a plain argument it is
    // ignored by /bin/true.
    EXPECT_TRUE(Processes::start(QStringLiteral("/bin/true"), {QStringLiteral("; false")}, true));
    EXPECT_FALSE(Processes::start(QStringLiteral("/nonexistent/Download.exe")));
    EXPECT_FALSE(Processes::start(QString()));
}

} // namespace
