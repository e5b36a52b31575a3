#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <termios.h>

namespace vm::test {

// A pseudo-terminal pair in place of a serial cable: what is sent on the master end arrives on
// the device at devicePath(), as the far end of a line would send it.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isOpen() const { return m_master >= 0; }
    // The device the program opens (/dev/pts/N).
    QString devicePath() const { return m_device; }
    // Writes every byte on the master end; false when they could not all be written.
    bool send(const QByteArray &bytes) const;
    // The line settings of the device as its user left them; nothing when they cannot be read.
    std::optional<termios> settings() const;

private:
    int m_master = -1;
    QString m_device;
};

} // namespace vm::test
