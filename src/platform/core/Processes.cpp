/*
 * Starts detached programs, checks whether a process number is in use, and hands web and mail
 * addresses to the desktop. Both openUrl forms pass through isAllowedUrl; the shorter one only
 * supplies start as the launcher.
 */
#include "core/Processes.h"

#include <QProcess>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <limits>

#include <signal.h>
#include <sys/types.h>

namespace vm::core {

namespace {

bool hasControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

bool Processes::start(const QString &program, const QStringList &arguments, [[maybe_unused]] bool minimised,
                      const QString &workingFolder)
{
    if (program.trimmed().isEmpty())
        return false;
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool Processes::isRunning(qint64 pid)
{
    // To kill, zero and negative numbers mean process groups. A number too large for pid_t could
    // be cut to another process's: 4294967297 would become 1 in 32 bits.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    // Signal 0 only asks: a process of another user answers "not permitted", and exists.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool Processes::isAllowedUrl(const QString &url)
{
    const QString text = url.trimmed();
    // Blanks and line ends around the address are already trimmed, so this refuses control
    // characters inside it.
    if (text.isEmpty() || hasControlCharacter(text))
        return false;
    // Strict mode rejects malformed text where the tolerant mode would repair it.
    const QUrl parsed(text, QUrl::StrictMode);
    if (!parsed.isValid())
        return false;
    const QString scheme = parsed.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return !parsed.host().isEmpty();
    if (scheme == u"mailto")
        return !parsed.path().trimmed().isEmpty();
    return false;
}

bool Processes::openUrl(const QString &url)
{
    return openUrl(url, [](const QString &program, const QStringList &arguments) {
        return start(program, arguments);
    });
}

bool Processes::openUrl(const QString &url, const Launcher &launch)
{
    // Calling an empty std::function would throw, so a missing launcher counts as a refusal.
    if (!isAllowedUrl(url) || !launch)
        return false;
    // The handler gets the address as parsed and re-encoded, never the raw text.
    const QString address = QUrl(url.trimmed(), QUrl::StrictMode).toString(QUrl::FullyEncoded);
    return launch(QStringLiteral("xdg-open"), {address});
}

} // namespace vm::core
