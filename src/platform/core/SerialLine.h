#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

namespace vm::core {

// The switchboard's serial line, as the main window polls it: 19200 baud, no parity, 8 data bits,
// 1 stop bit, no flow control, read only, on the configured device.
class SerialLine
{
public:
    static QString defaultDevice() { return QStringLiteral("/dev/ttyS0"); }
    // The open line, or nothing when the device cannot be opened (missing, not a serial device,
    // or in use).
    static std::unique_ptr<QIODevice> open(const QString &device);
};

} // namespace vm::core
