#pragma once

#include <QIODevice>
#include <QString>

#include <memory>

// The switchboard's serial line, as the main window polls it: 19200 baud, no parity, 8 data bits,
// 1 stop bit, on the configured device.
class SerialLine
{
public:
    static QString defaultDevice() { return QStringLiteral("/dev/ttyS0"); }
    // The open line, or nothing when the device cannot be opened (missing, or in use).
    static std::unique_ptr<QIODevice> open(const QString &device);
};
