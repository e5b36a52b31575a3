/*
 * Tests the serial line against a pseudo terminal, whose far end plays the device. Each such test
 * opens the far end first, then the line on its device path, and checks the port settings, the
 * bytes that arrive or the refusal of a second opening. The remaining test tries paths that are no
 * serial device.
 */
#include "core/SerialLine.h"

#include "support/PseudoTerminal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::core::SerialLine;
using vm::test::PseudoTerminal;

namespace {

// What the line gives until it holds the bytes expected or five seconds have passed.
QByteArray readFor(QIODevice &line, qsizetype expected)
{
    // Bytes may already be waiting, and waitForReadyRead reports new ones, so read before the
    // first wait.
    QByteArray got = line.readAll();
    const QDeadlineTimer deadline(5000);
    while (got.size() < expected && !deadline.hasExpired()) {
        // The deadline can pass between the loop's check and this call, so the wait is kept at one
        // millisecond or more.
        line.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        got += line.readAll();
    }
    // May be shorter than expected after a timeout; the caller's comparison then shows what did
    // arrive.
    return got;
}

TEST(SerialLine, OpensTheDeviceAt19200EightBitsNoParityOneStopRawAndReadOnly)
{
    const PseudoTerminal far;
    ASSERT_TRUE(far.isOpen());
    const std::unique_ptr<QIODevice> line = SerialLine::open(far.devicePath());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->openMode(), QIODevice::ReadOnly);

    const std::optional<termios> tio = far.settings();
    ASSERT_TRUE(tio.has_value());
    EXPECT_EQ(cfgetispeed(&*tio), speed_t(B19200));
    EXPECT_EQ(cfgetospeed(&*tio), speed_t(B19200));
    EXPECT_EQ(tio->c_cflag & CSIZE, tcflag_t(CS8));
    // With these bits clear there is no parity, one stop bit and no hardware flow control.
    EXPECT_EQ(tio->c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    EXPECT_EQ(tio->c_iflag & (IXON | IXOFF | ICRNL | INLCR | ISTRIP), tcflag_t(0));
    // ICANON would hold bytes back until a line end, and ISIG would turn the interrupt byte into a
    // signal.
    EXPECT_EQ(tio->c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
}

TEST(SerialLine, ReadsWhatTheFarEndSendsByteForByte)
{
    const PseudoTerminal far;
    ASSERT_TRUE(far.isOpen());
    const std::unique_ptr<QIODevice> line = SerialLine::open(far.devicePath());
    ASSERT_NE(line, nullptr);

    // A call record as a switchboard prints it, then the bytes a cooked line would eat or change:
    // CR, XON/XOFF, interrupt, erase, NUL and a byte with the top bit set.
    const QByteArray record("012 03 12/05/26 10:31 00:02:13 0039054123456\r\n");
    // The length is given because the NUL inside would otherwise end the array after five bytes.
    const QByteArray awkward("\r\x11\x13\x03\x7f\x00\xff\n", 8);
    ASSERT_TRUE(far.send(record));
    ASSERT_TRUE(far.send(awkward));
    EXPECT_EQ(readFor(*line, record.size() + awkward.size()), record + awkward);
}

TEST(SerialLine, ADeviceThatCannotBeOpenedGivesNoLine)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Named like a serial port but an ordinary file, so the name alone must not be enough.
    const QString plainFile = dir.filePath(QStringLiteral("ttyS0"));
    QFile file(plainFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(SerialLine::open(dir.filePath(QStringLiteral("ttyMancante"))), nullptr);
    EXPECT_EQ(SerialLine::open(plainFile), nullptr); // not a serial device
    EXPECT_EQ(SerialLine::open(QString()), nullptr);
}

TEST(SerialLine, ALineInUseIsNotOpenedASecondTime)
{
    const PseudoTerminal far;
    ASSERT_TRUE(far.isOpen());
    // Has to stay alive until the second attempt, since it is what keeps the line in use.
    const std::unique_ptr<QIODevice> first = SerialLine::open(far.devicePath());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(SerialLine::open(far.devicePath()), nullptr);
}

} // namespace
