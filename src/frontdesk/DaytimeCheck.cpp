/*
 * Asks a server for the time over TCP, gathers its text and compares it with the PC clock. The
 * constructor wires the socket once; a query only connects, and the answer is judged when the
 * connection ends, whether the line was complete or the server closed first. The text gathered so
 * far is the state shared by the socket handlers and the time limit: emptying it before an abort
 * is what keeps a dropped query silent.
 */
#include "frontdesk/DaytimeCheck.h"

#include "core/Clock.h"

#include <QTimer>

#include <cstdlib>

namespace vm::frontdesk {

DaytimeCheck::DaytimeCheck(QObject *parent) : QObject(parent)
{
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] {
        m_answer += m_socket.readAll();
        // The answer is one line: wait for its end, or for the server to close.
        if (!m_answer.contains('\n'))
            return;
        // Closing leads to the disconnected handler below, the one place where the answer is read.
        m_socket.disconnectFromHost();
    });
    connect(&m_socket, &QTcpSocket::disconnected, this, [this] {
        m_answer += m_socket.readAll();
        // Taking the text out leaves the buffer empty for the next query.
        const QByteArray answer = std::exchange(m_answer, QByteArray());
        if (answer.isEmpty())
            return;
        if (const auto outcome = ConfrontaDataEOra(QString::fromLatin1(answer), vm::core::Clock::now()))
            emit checked(*outcome);
    });
}

QString DaytimeCheck::TrovaMeseInglese(const QString &monthName)
{
    static const char *const table[][2] = {
        {"Jan", "01"}, {"Gen", "01"}, {"Feb", "02"}, {"Mar", "03"}, {"Apr", "04"}, {"May", "05"}, {"Mag", "05"},
        {"Jun", "06"}, {"Jul", "07"}, {"Aug", "08"}, {"Sep", "09"}, {"Oct", "10"}, {"Nov", "11"}, {"Dec", "12"},
    };
    // The comparison is exact, letter case included: "Dec" gives "12", "DEC" gives an empty text.
    for (const auto &entry : table) {
        if (monthName == QLatin1String(entry[0]))
            return QString::fromLatin1(entry[1]);
    }
    return QString();
}

std::optional<DaytimeCheck::Outcome> DaytimeCheck::ConfrontaDataEOra(const QString &answer, const vm::DateTime &now)
{
    // "Www Mmm dd hh:mm:ss yyyy" + line end: by position, 1-based as the format is described.
    QString line = answer;
    while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (line.size() < 24)
        return std::nullopt;
    bool okDay = false;
    bool okHour = false;
    bool okMinute = false;
    bool okYear = false;
    // In "Wed Dec 16 21:49:07 2026" the day sits at offset 8, counted from 0; trimming accepts a
    // single digit padded with a space.
    const int day = line.mid(8, 2).trimmed().toInt(&okDay);
    const int hour = line.mid(11, 2).toInt(&okHour);
    const int minute = line.mid(14, 2).toInt(&okMinute);
    const int year = line.right(4).toInt(&okYear);
    // An unknown month is an empty text, which converts to 0 and is refused below.
    const int month = TrovaMeseInglese(line.mid(4, 3)).toInt();
    if (!okDay || !okHour || !okMinute || !okYear || month == 0 || hour > 23 || minute > 59
        || !vm::DateTime::isValidDate(year, month, day))
        return std::nullopt;

    Outcome outcome;
    outcome.serverTime = vm::DateTime::fromDateTime(year, month, day, hour, minute);
    const int server = hour * 60 + minute;
    const int pc = now.hour() * 60 + now.minute();
    // Server 21:49 is 1309 and PC 21:35 is 1295: 14 apart, so the time is off. A difference of
    // exactly 10 still passes.
    outcome.minutesApart = server - pc;
    outcome.timeOff = std::abs(outcome.minutesApart) > 10;
    outcome.dateOff = outcome.serverTime.dayNumber() != now.dayNumber();
    return outcome;
}

// The two flags are tested separately, so an outcome can give two messages, the time before the
// date.
QStringList DaytimeCheck::messages(const Outcome &outcome)
{
    QStringList out;
    if (outcome.timeOff)
        out.append(QStringLiteral("Attenzione l'ora di sistema non è corretta e questo potrebbe \r causare dei malfunzionamenti al programma.\r"
                                  "L'ora esatta è %1 (differenza di %2 minuti): correggere l'orologio del computer.")
                       .arg(outcome.serverTime.toTimeText(false))
                       .arg(std::abs(outcome.minutesApart)));
    if (outcome.dateOff)
        out.append(QStringLiteral("Attenzione la data di sistema non è corretta e questo potrebbe\r causare dei malfunzionamenti al programma.\r"
                                  "La data esatta è %1: correggere l'orologio del computer.")
                       .arg(outcome.serverTime.toDateText()));
    return out;
}

void DaytimeCheck::DataEOraAttuali(const QString &host, quint16 port, int timeoutMs)
{
    if (host.trimmed().isEmpty())
        return;
    // Emptied before the abort, since aborting an open connection runs the disconnected handler,
    // which would otherwise judge the old answer.
    m_answer.clear();
    m_socket.abort();
    m_socket.connectToHost(host, port);
    QTimer::singleShot(timeoutMs, this, [this] {
        if (m_socket.state() != QAbstractSocket::UnconnectedState) {
            m_answer.clear();
            m_socket.abort();
        }
    });
}

} // namespace vm::frontdesk
