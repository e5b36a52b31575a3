/*
 * Asks a server once, without blocking, which program version it publishes and signals when that
 * is newer than the running one. The request's address is built first; when the reply ends, the
 * version is cut out of its text, compared, and turned into a notice. Every check ends with the
 * finished signal, whatever its outcome.
 */
#include "frontdesk/UpdateCheck.h"

#include "core/Clock.h"
#include "frontdesk/VersionNumber.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTime>
#include <QUrl>

namespace vm::frontdesk {

UpdateCheck::UpdateCheck(QObject *parent) : QObject(parent) {}

QString UpdateCheck::TrovaStringa(const QString &text, const QString &key)
{
    if (text.isEmpty())
        return QString();
    const QString wanted = key + QLatin1Char('=');
    const qsizetype n = wanted.size();
    // A text no longer than the key and its equals sign has no room for a value.
    if (n >= text.size())
        return QString();
    QString gathered;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (QStringView(text).mid(i, n) != wanted)
            continue;
        for (qsizetype j = i + n; j < text.size(); ++j) {
            if (text[j] == QLatin1Char('\r'))
                return gathered;
            gathered.append(text[j]);
        }
    }
    return gathered;
}

QString UpdateCheck::requestAddress(const QString &baseUrl, const vm::DateTime &now, double secondsSinceMidnight)
{
    QString seconds = QString::number(secondsSinceMidnight, 'f', 2);
    // Drops trailing zeros only while a decimal point is left: 3600.50 becomes "3600.5", and
    // 3600.00 stops at "3600" without losing its own zeros.
    while (seconds.contains(QLatin1Char('.')) && (seconds.endsWith(QLatin1Char('0')) || seconds.endsWith(QLatin1Char('.'))))
        seconds.chop(1);
    seconds.replace(QLatin1Char('.'), QLatin1Char(','));
    return baseUrl + QStringLiteral("downloads/Velmora.inf?rand=") + now.toDateText() + seconds;
}

QString UpdateCheck::notice(const QString &published, const QString &running)
{
    if (published.isEmpty() || !VersionNumber::isNewer(published, running))
        return QString();
    return QStringLiteral("Disponibile OnLine Aggiornamento Ver. ") + published + QStringLiteral(" ::");
}

void UpdateCheck::ControllaAggiornamentiOnLine(const QString &baseUrl, const QString &runningVersion, int timeoutMs)
{
    const vm::DateTime now = vm::core::Clock::now();
    const double seconds = now.secondsOfDay() + QTime::currentTime().msec() / 1000.0;
    const QUrl url(requestAddress(baseUrl, now, seconds));
    // An empty base address gives a URL without a scheme and ends here. The signal is then emitted
    // before this method returns, so receivers must be connected beforehand.
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        emit finished();
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = m_network.get(request);
    // With this object as context, the handler is dropped if the object is destroyed before the
    // reply ends.
    connect(reply, &QNetworkReply::finished, this, [this, reply, runningVersion] {
        reply->deleteLater();
        // Network errors have no branch of their own: an empty body yields no version, hence no
        // notice.
        const QString version = TrovaStringa(QString::fromUtf8(reply->readAll()), QStringLiteral("Versione"));
        const QString text = notice(version, runningVersion);
        if (!text.isEmpty())
            emit newerVersion(version, text);
        emit finished();
    });
}

} // namespace vm::frontdesk
