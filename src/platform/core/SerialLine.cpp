/*
 * Opens a serial device read-only with fixed line settings and passes ownership of the open port
 * to the caller, or null after a failed open.
 */
#include "core/SerialLine.h"

#include <QSerialPort>

namespace vm::core {

std::unique_ptr<QIODevice> SerialLine::open(const QString &device)
{
    auto port = std::make_unique<QSerialPort>(device);
    port->setBaudRate(QSerialPort::Baud19200);
    port->setParity(QSerialPort::NoParity);
    port->setDataBits(QSerialPort::Data8);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    if (!port->open(QIODevice::ReadOnly))
        return nullptr;
    return port;
}

} // namespace vm::core
