/*
 * Tests the version comparison, the clock check and the update check without leaving the machine.
 * The parts that only work on text get fixed strings; the parts that use the network talk to a
 * small server on the loopback address. Client and server share one thread, so nothing moves until
 * the event loop turns, which happens while a test waits on a signal spy. Both kinds of outcome
 * are covered: an answer that arrives, and a server that is silent or absent.
 */
#include "core/FixedClock.h"
#include "frontdesk/DaytimeCheck.h"
#include "frontdesk/UpdateCheck.h"
#include "frontdesk/VersionNumber.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

using namespace vm::frontdesk;
using vm::DateTime;

namespace {

// A server on 127.0.0.1 that answers every connection with fixed bytes, or never answers.
class LocalServer : public QTcpServer
{
public:
    explicit LocalServer(QByteArray answer, bool answers = true) : m_answer(std::move(answer)), m_answers(answers)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several connections, so the queue is emptied. The sockets
            // are children of the server and go when it goes.
            while (QTcpSocket *s = nextPendingConnection()) {
                m_open.append(s);
                // The connection is accepted and left open without a byte, which is how the client
                // meets a server that never answers.
                if (!m_answers)
                    continue;
                // The first bytes of the answer choose the manner: an HTTP client speaks first,
                // while a daytime client sends nothing and expects the text on connecting.
                if (m_answer.startsWith("HTTP")) {
                    // Read the request first, then answer and close.
                    connect(s, &QTcpSocket::readyRead, s, [this, s] {
                        s->readAll();
                        s->write(m_answer);
                        // Closes once the written bytes have gone out. The HTTP answer states no
                        // length, so the close is what marks its end.
                        s->disconnectFromHost();
                    });
                } else {
                    s->write(m_answer);
                    s->disconnectFromHost();
                }
            }
        });
        // No port is given, so the system picks a free one and tests ask serverPort() for it.
        listen(QHostAddress::LocalHost);
    }

private:
    QByteArray m_answer;
    bool m_answers;
    QList<QTcpSocket *> m_open;
};

// Looks at the spy before waiting, because wait() reacts to new signals only and one may have come
// already. It waits in slices of 50 ms, so it can run slightly past the limit. Where a test
// expects false, it spends the whole time.
bool waitFor(QSignalSpy &spy, int ms)
{
    QElapsedTimer t;
    t.start();
    while (spy.isEmpty() && t.elapsed() < ms)
        spy.wait(50);
    return !spy.isEmpty();
}

TEST(VersionNumbers, ComparePartByPart)
{
    EXPECT_TRUE(VersionNumber::isNewer(QStringLiteral("4.0.0"), QStringLiteral("3.9.4")));
    EXPECT_TRUE(VersionNumber::isNewer(QStringLiteral("3.10.0"), QStringLiteral("3.9.4")));
    EXPECT_TRUE(VersionNumber::isNewer(QStringLiteral("4.0"), QStringLiteral("3.9.4")));
    EXPECT_TRUE(VersionNumber::isNewer(QStringLiteral("3.9.5"), QStringLiteral("3.9.4")));
    EXPECT_FALSE(VersionNumber::isNewer(QStringLiteral("3.9.4"), QStringLiteral("3.9.4")));
    EXPECT_FALSE(VersionNumber::isNewer(QStringLiteral("3.9"), QStringLiteral("3.9.4")));
    EXPECT_EQ(VersionNumber::compare(QStringLiteral("3.9.4"), QStringLiteral("3.9.4.0")), 0);
}

// When readable is false no outcome is expected, and the two flags are not looked at.
struct DaytimeCase {
    const char *answer;
    bool readable;
    bool timeOff;
    bool dateOff;
};

TEST(Daytime, ComparesTheServersAnswerWithThePcClock)
{
    // The seconds matter to the cases: from 21:49:30 to 22:00:07 only 10 whole minutes pass, yet
    // the difference must be 11, as between 21:49 and 22:00. Ten is still accepted. Date and time
    // of day are judged apart, so the same minute on another day sets dateOff alone.
    const DateTime pc = DateTime::fromDateTime(2026, 12, 16, 21, 49, 30);
    const DaytimeCase cases[] = {
        {"Wed Dec 16 21:59:07 2026\r\n", true, false, false},  // 10 minutes ahead
        {"Wed Dec 16 22:00:07 2026\r\n", true, true, false},   // 11 minutes
        {"Tue Dec 15 21:49:07 2026\r\n", true, false, true},   // the day before
        {"Fri Jan  2 21:49:07 2026\r\n", true, false, true},   // a single-digit day and January
        {"Fri May 15 21:49:07 2026\r\n", true, false, true},   // May in English
        {"Fri Mag 15 21:49:07 2026\r\n", true, false, true},   // and in Italian
        {"Wed Xyz 16 21:49:07 2026\r\n", false, false, false}, // an unknown month
        {"61000 26-12-16 21:49:07 00 0 0 0.0 UTC(NIST) *\r\n", false, false, false},
        {"", false, false, false},
    };
    for (const DaytimeCase &c : cases) {
        const auto outcome = DaytimeCheck::ConfrontaDataEOra(QString::fromLatin1(c.answer), pc);
        ASSERT_EQ(outcome.has_value(), c.readable) << c.answer;
        if (!outcome)
            continue;
        EXPECT_EQ(outcome->timeOff, c.timeOff) << c.answer;
        EXPECT_EQ(outcome->dateOff, c.dateOff) << c.answer;
    }
    const auto off = DaytimeCheck::ConfrontaDataEOra(QStringLiteral("Wed Dec 16 22:00:07 2026\r\n"), pc);
    const QStringList messages = DaytimeCheck::messages(*off);
    // Only the time is off here, so one message is expected; the check also guards the indexing
    // below.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Attenzione l'ora di sistema non è corretta e questo potrebbe \r causare")));
    EXPECT_TRUE(messages[0].contains(QStringLiteral("22:00 (differenza di 11 minuti)")));
}

TEST(Daytime, AsksALocalServerAndStaysQuietWithoutOne)
{
    // Handed to no one, yet the 16 minutes expected below, from 21:49 to 22:05, hold only if the
    // check reads its time from this clock. It stands outside the blocks so that it lives through
    // all three.
    vm::core::FixedClock clock(DateTime::fromDateTime(2026, 12, 16, 21, 49, 0));
    {
        LocalServer server("Wed Dec 16 22:05:00 2026\r\n");
        DaytimeCheck check;
        QSignalSpy spy(&check, &DaytimeCheck::checked);
        check.DataEOraAttuali(QStringLiteral("127.0.0.1"), server.serverPort());
        ASSERT_TRUE(waitFor(spy, 5000));
        const auto outcome = spy.takeFirst().at(0).value<DaytimeCheck::Outcome>();
        EXPECT_TRUE(outcome.timeOff);
        EXPECT_EQ(outcome.minutesApart, 16);
    }
    {
        LocalServer silent("", false);
        DaytimeCheck check;
        QSignalSpy spy(&check, &DaytimeCheck::checked);
        check.DataEOraAttuali(QStringLiteral("127.0.0.1"), silent.serverPort(), 300);
        // Waits 800 ms against a limit of 300, so the check has given up by then and must have
        // done so without a signal.
        EXPECT_FALSE(waitFor(spy, 800));
    }
    {
        quint16 closedPort;
        {
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost);
            // Read while the probe is still listening. Leaving the block closes it, so the port
            // has no listener when the check connects.
            closedPort = probe.serverPort();
        }
        DaytimeCheck check;
        QSignalSpy spy(&check, &DaytimeCheck::checked);
        check.DataEOraAttuali(QStringLiteral("127.0.0.1"), closedPort, 300);
        EXPECT_FALSE(waitFor(spy, 600));
    }
}

TEST(Update, ReadsTheVersionLikeTheDescriptorIsWritten)
{
    // The key must match in letter case and be followed at once by the equals sign, but it may sit
    // inside a longer word, as in NuovaVersione. The value runs up to a carriage return and line
    // feed; a lone line feed does not end it, so the rest of the text comes along.
    struct Case {
        const char *text;
        const char *version;
    } cases[] = {
        {"Nome=Velmora\r\nVersione=3.9.5\r\n", "3.9.5"},
        {"versione=3.9.5\r\n", ""},
        {"Versione =3.9.5\r\n", ""},
        {"Versione=\r\n", ""},
        {"NuovaVersione=4.0\r\n", "4.0"},
        {"Versione=3.9.5\nAltro=1\n", "3.9.5\nAltro=1\n"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateCheck::TrovaStringa(QString::fromLatin1(c.text), QStringLiteral("Versione")), QString::fromLatin1(c.version)) << c.text;
    EXPECT_EQ(UpdateCheck::notice(QStringLiteral("3.9.5"), QStringLiteral("3.9.4")), QStringLiteral("Disponibile OnLine Aggiornamento Ver. 3.9.5 ::"));
    // An equal version gives an empty notice.
    EXPECT_EQ(UpdateCheck::notice(QStringLiteral("3.9.4"), QStringLiteral("3.9.4")), QString());
    // The day and the number are joined without a separator, and the number is written with a
    // decimal comma.
    EXPECT_EQ(UpdateCheck::requestAddress(QStringLiteral("http://h/"), DateTime::fromDate(2026, 12, 16), 45296.52),
              QStringLiteral("http://h/downloads/Velmora.inf?rand=16/12/202645296,52"));
}

TEST(Update, AsksALocalServerAndAServerThatNeverAnswersLeavesTheLoopFree)
{
    LocalServer server("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nVersione=3.9.5\r\n");
    UpdateCheck check;
    QSignalSpy newer(&check, &UpdateCheck::newerVersion);
    QSignalSpy done(&check, &UpdateCheck::finished);
    check.ControllaAggiornamentiOnLine(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()), QStringLiteral("3.9.4"));
    // Waiting for finished is enough for both spies, as newerVersion must have been emitted by
    // then.
    ASSERT_TRUE(waitFor(done, 5000));
    ASSERT_EQ(newer.size(), 1);
    EXPECT_EQ(newer.at(0).at(1).toString(), QStringLiteral("Disponibile OnLine Aggiornamento Ver. 3.9.5 ::"));

    LocalServer silent("", false);
    UpdateCheck slow;
    QSignalSpy slowDone(&slow, &UpdateCheck::finished);
    int ticks = 0;
    // Fires only while the event loop turns, so its ticks show whether the pending request blocks
    // the thread.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    QElapsedTimer t;
    t.start();
    slow.ControllaAggiornamentiOnLine(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()), QStringLiteral("3.9.4"), 2000);
    // A call that blocked until its limit would take 2000 ms, twice what is allowed here.
    EXPECT_LT(t.elapsed(), 1000) << "the request does not wait for its time limit";
    // Unlike the clock check, the update check reports finished even when no answer came.
    ASSERT_TRUE(waitFor(slowDone, 5000));
    // About 100 ticks of 20 ms fit into the 2000 ms limit, so asking for more than 5 leaves room
    // for a slow machine.
    EXPECT_GT(ticks, 5) << "the event loop kept turning while waiting";
}

} // namespace
