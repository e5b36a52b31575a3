/*
 * Asks Qt for the host name and the local IPv4 address afresh on each call.
 */
#include "shared/Rete.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>

namespace vm::shared {

QString NomeComputer()
{
    return QHostInfo::localHostName();
}

QString IndirizzoIpPrivato()
{
    QString loopback;
    for (const QHostAddress &indirizzo : QNetworkInterface::allAddresses()) {
        if (indirizzo.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        if (!indirizzo.isLoopback())
            return indirizzo.toString();
        // Kept only as a fallback: the loop goes on, and a later non-loopback address wins.
        if (loopback.isEmpty())
            loopback = indirizzo.toString();
    }
    return loopback;
}

} // namespace vm::shared
