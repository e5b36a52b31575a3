#pragma once

#include "db/DateTime.h"

#include <QObject>
#include <QString>
#include <QTcpSocket>

#include <optional>

namespace vm::frontdesk {

// The PC clock compared with a time server's daytime answer ("Wed Dec 16 21:49:07 2026", by
// character positions). The program never sets the clock: it tells the operator the difference.
class DaytimeCheck : public QObject
{
    Q_OBJECT

public:
    struct Outcome {
        bool timeOff = false;    // more than 10 minutes apart
        int minutesApart = 0;    // server minus PC, in whole minutes of the time of day
        bool dateOff = false;    // the server shows another date
        vm::DateTime serverTime; // the server's date and time (seconds 0)
    };

    explicit DaytimeCheck(QObject *parent = nullptr);

    // The three-letter month a server sends, in English or Italian ("Jan", "Gen", "May", "Mag"),
    // as a two-digit month; "" when unknown.
    static QString TrovaMeseInglese(const QString &monthName);
    // Reads an answer and compares it with `now`; nullopt when the answer cannot be read.
    static std::optional<Outcome> ConfrontaDataEOra(const QString &answer, const vm::DateTime &now);
    // The operator's messages for an outcome (empty when the clock is right).
    static QStringList messages(const Outcome &outcome);

    // Asks the server (TCP port 13 unless told otherwise); `checked` follows when an answer came
    // and could be read; nothing follows when the server cannot be reached or the time limit ends.
    void DataEOraAttuali(const QString &host, quint16 port = 13, int timeoutMs = 5000);

signals:
    void checked(const vm::frontdesk::DaytimeCheck::Outcome &outcome);

private:
    QTcpSocket m_socket;
    QByteArray m_answer;
};

} // namespace vm::frontdesk
