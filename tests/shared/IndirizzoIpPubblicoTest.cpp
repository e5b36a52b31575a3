/*
 * Checks how IndirizzoIpPubblico fetches a page over HTTP and reads an address out of it. A small
 * server in the test's own thread plays the web site, so both sides move only while the event loop
 * runs: attendi runs it until there is an answer, while richiedi returns at once and the risposta
 * signal brings the text later. Failures come back as fixed texts in brackets, one for a page
 * without an address and one for a page that could not be fetched.
 */
#include "shared/IndirizzoIpPubblico.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

using vm::shared::IndirizzoIpPubblico;

namespace {

// A web server of the test on 127.0.0.1: answers every request with one page, or never answers.
class PageServer : public QObject
{
public:
    PageServer(int status, QByteArray body, bool answer = true) : m_status(status), m_body(std::move(body)), m_answer(answer)
    {
        // No port is given, so the system picks a free one, and url() asks the server which it
        // was.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                // Moves the socket from the QTcpServer to this object, which deletes it at the
                // end.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    // A silent server leaves here without counting or writing and keeps the
                    // connection open, so only the client's own time limit can end the request.
                    if (!m_answer || !m_request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    // The reason phrase stays OK even for 404; only the number carries the status.
                    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " OK\r\nContent-Type: text/html\r\n"
                                  "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
                    // Closes only after the pending bytes have been written, so the page is not
                    // cut short.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/ip.html").arg(m_server.serverPort())); }

    int requests = 0;

private:
    QTcpServer m_server;
    int m_status;
    QByteArray m_body;
    bool m_answer;
    QByteArray m_request;
};

TEST(IndirizzoIpPubblico, ReadsTheAddressFromThePage)
{
    PageServer server(200, "<html><script>\r\nvar ip = '93.184.216.34';\r\n</script></html>");
    IndirizzoIpPubblico indirizzo;
    EXPECT_EQ(indirizzo.attendi(server.url()), "93.184.216.34");
    // Asked again, the page is asked again: nothing comes from a cache.
    EXPECT_EQ(indirizzo.attendi(server.url()), "93.184.216.34");
    EXPECT_EQ(server.requests, 2);
}

TEST(IndirizzoIpPubblico, AnswersArriveWhileTheProgramGoesOn)
{
    PageServer server(200, "var ip = '10.1.2.3'");
    IndirizzoIpPubblico indirizzo;
    QSignalSpy spy(&indirizzo, &IndirizzoIpPubblico::risposta);
    indirizzo.richiedi(server.url());
    // The signal may come only from the event loop; an answer inside richiedi would reach callers
    // before they are ready for it.
    EXPECT_EQ(spy.count(), 0); // not answered inside the call
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(0).at(0).toString(), "10.1.2.3");
}

TEST(IndirizzoIpPubblico, PagesWithoutTheAddressAndPagesThatCannotBeReached)
{
    PageServer noAddress(200, "<html>nessun indirizzo</html>");
    // The page holds a well-formed address on purpose: the 404 must win over the content.
    PageServer notFound(404, "var ip = '1.2.3.4'");
    PageServer silent(200, "", false);
    // Started only to obtain a port and then destroyed, so that nothing listens there and the
    // connection is refused.
    auto closed = std::make_unique<PageServer>(200, "");
    const QUrl closedUrl = closed->url();
    closed.reset();

    IndirizzoIpPubblico indirizzo;
    EXPECT_EQ(indirizzo.attendi(noAddress.url()), "(impossibile trovare IP)");
    EXPECT_EQ(indirizzo.attendi(notFound.url()), "(impossibile accedere alla pagina)");
    EXPECT_EQ(indirizzo.attendi(closedUrl), "(impossibile accedere alla pagina)");
    // A scheme other than HTTP is turned down with the same text as a page that cannot be reached.
    EXPECT_EQ(indirizzo.attendi(QUrl(QStringLiteral("file:///etc/hostname"))), "(impossibile accedere alla pagina)");

    QElapsedTimer clock;
    clock.start();
    // With a limit of 300 ms the call must neither give up early nor hang; 3000 ms leaves room for
    // a slow machine.
    EXPECT_EQ(indirizzo.attendi(silent.url(), 300), "(impossibile accedere alla pagina)");
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST(IndirizzoIpPubblico, PageFormat)
{
    // Text before and after the assignment is ignored; blanks, case and quotes of the assignment
    // itself must match exactly.
    EXPECT_EQ(IndirizzoIpPubblico::leggiPagina("x var ip = '5.6.7.8'; y"), "5.6.7.8");
    EXPECT_EQ(IndirizzoIpPubblico::leggiPagina("var ip='5.6.7.8'"), "(impossibile trovare IP)"); // exact text
    EXPECT_EQ(IndirizzoIpPubblico::leggiPagina("VAR IP = '5.6.7.8'"), "(impossibile trovare IP)");
    EXPECT_EQ(IndirizzoIpPubblico::leggiPagina("var ip = 5.6.7.8"), "(impossibile trovare IP)");
}

} // namespace
