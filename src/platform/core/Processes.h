#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace vm::core {

// Starting outside programs and opening web addresses: always an argument list, never a shell,
// so nothing the user typed can change what runs.
class Processes
{
public:
    // How a program is launched; tests pass one that records the call instead of starting anything.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    // Starts the program detached and answers whether it started. "minimised" asks for a
    // minimised window where the desktop supports it (a hint with no effect on Linux).
    static bool start(const QString &program, const QStringList &arguments = {}, bool minimised = false,
                      const QString &workingFolder = {});

    // Whether a process of this computer has that number now (one that ended is gone; a number
    // taken again by another process counts as running). False for 0 or less.
    static bool isRunning(qint64 pid);

    // Only http and https addresses with a host, and mailto addresses, are opened.
    static bool isAllowedUrl(const QString &url);
    // Opens an allowed address with the desktop's handler (xdg-open); false when refused or
    // when the handler could not start.
    static bool openUrl(const QString &url);
    static bool openUrl(const QString &url, const Launcher &launch);
};

} // namespace vm::core
