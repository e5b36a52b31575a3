// The main window's switchboard poll over a real serial line: a pseudo-terminal stands in for the
// cable, and what the switchboard sends reaches the call import through the program's serial layer.
#include "frontdesk/forms/StartUpFormTestSupport.h"

#include "support/PseudoTerminal.h"

#include "core/SerialLine.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::frontdesk;
using vm::core::SerialLine;
using vm::test::PseudoTerminal;

namespace {

class SwitchboardLine : public test::StartUpProgram
{
protected:
    void SetUp() override
    {
        StartUpProgram::SetUp();
        ASSERT_TRUE(far.isOpen());
        const QString archive = useArchive();
        test::setSetting(archive, QStringLiteral("AbilitaGestioneCentralinoTelefonico"), 1);
        test::setSetting(archive, QStringLiteral("SecondiAggiornamentoCentralino"), 1);
        ctx.serialDevice = far.devicePath();
        ctx.openSerialLine = [](const QString &device) { return SerialLine::open(device); };
        ctx.services.ImportaDaComEsegui = [this](QIODevice *line) {
            ++polls;
            if (line)
                received += line->readAll();
            else
                ++pollsWithoutLine;
        };
    }

    PseudoTerminal far;
    QByteArray received;
    int polls = 0;
    int pollsWithoutLine = 0;
};

TEST_F(SwitchboardLine, ThePollReadsWhatTheSwitchboardSendsAndTurningItOffFreesTheDevice)
{
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    ASSERT_TRUE(avvio.lineaCentralinoAperta());
    EXPECT_EQ(avvio.TimerCentralino->interval(), 1000);
    avvio.TimerCentralino->setInterval(20); // polled quickly, to keep the test short

    const QByteArray calls("012 03 12/05/26 10:31 00:02:13 0039054123456\r\n"
                           "014 01 12/05/26 10:40 00:00:41 3351234567\r\n");
    ASSERT_TRUE(far.send(calls.left(20)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() >= 20; }, 5000));
    ASSERT_TRUE(far.send(calls.mid(20)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return received.size() >= calls.size(); }, 5000));
    EXPECT_EQ(received, calls);
    EXPECT_GE(polls, 2);

    stato.configurazione.AbilitaGestioneCentralinoTelefonico = false;
    avvio.ControllaImpostazioniCentralino();
    EXPECT_FALSE(avvio.lineaCentralinoAperta());
    EXPECT_FALSE(avvio.TimerCentralino->isActive());
    EXPECT_NE(SerialLine::open(far.devicePath()), nullptr); // nobody holds it any more
}

TEST_F(SwitchboardLine, ADeviceHeldElsewhereLeavesThePollWithoutALineAndSaysNothing)
{
    const std::unique_ptr<QIODevice> elsewhere = SerialLine::open(far.devicePath());
    ASSERT_NE(elsewhere, nullptr);
    Avvio &avvio = loginAs(QStringLiteral("Amministratore"));
    EXPECT_FALSE(avvio.lineaCentralinoAperta());
    EXPECT_TRUE(avvio.TimerCentralino->isActive());
    avvio.TimerCentralino->setInterval(5);
    ASSERT_TRUE(far.send("012 03\r\n"));
    // No line to read; the poll still runs its cycle, which charges the calls waiting.
    EXPECT_TRUE(QTest::qWaitFor([this] { return polls >= 1; }, 10000));
    EXPECT_EQ(pollsWithoutLine, polls);
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

} // namespace
