#pragma once

#include "db/DateTime.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

namespace vm::frontdesk {

// The one check per run for a newer version on the maker's server: the descriptor
// "downloads/Velmora.inf" holds a line "Versione=x.y.z" ended by CR. Asynchronous, with a time
// limit, so that the main window never waits on the network.
class UpdateCheck : public QObject
{
    Q_OBJECT

public:
    explicit UpdateCheck(QObject *parent = nullptr);

    // The value after key + "=" up to the first carriage return ("" when the key is missing).
    static QString TrovaStringa(const QString &text, const QString &key);
    // baseUrl + "downloads/Velmora.inf?rand=" + the date and the seconds since midnight.
    static QString requestAddress(const QString &baseUrl, const vm::DateTime &now, double secondsSinceMidnight);
    // The notice when `published` is newer than `running`, else "".
    static QString notice(const QString &published, const QString &running);

    // Starts the check; `newerVersion` follows only when a newer version is on line.
    void ControllaAggiornamentiOnLine(const QString &baseUrl, const QString &runningVersion, int timeoutMs = 8000);

signals:
    void newerVersion(const QString &version, const QString &notice);
    void finished();

private:
    QNetworkAccessManager m_network;
};

} // namespace vm::frontdesk
