/*
 * Holds the master end of a pseudo-terminal pair for the object's life; when set-up fails the
 * descriptor stays -1, which the other methods check before using it.
 */
#include "support/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace vm::test {

PseudoTerminal::PseudoTerminal()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return;
    char name[128] = {};
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        ::close(master);
        return;
    }
    m_master = master;
    m_device = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::send(const QByteArray &bytes) const
{
    qsizetype done = 0;
    // A write may take only part of the bytes: with 4 of 10 taken, the next starts at offset 4
    // with 6 left. An interrupted write is tried again.
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_master >= 0;
}

std::optional<termios> PseudoTerminal::settings() const
{
    // On Linux the master end reads the settings of the device end.
    termios tio{};
    if (m_master < 0 || ::tcgetattr(m_master, &tio) != 0)
        return std::nullopt;
    return tio;
}

} // namespace vm::test
