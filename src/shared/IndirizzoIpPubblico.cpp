/*
 * Fetches a web page and cuts an address out of its text. richiedi() starts the request and
 * returns at once; the outcome comes later through risposta, carrying what leggiPagina() found or
 * the fixed text for a page that could not be reached. attendi() takes the same path but runs a
 * local event loop until risposta arrives, so it relies on the signal never being emitted from
 * inside richiedi().
 */
#include "shared/IndirizzoIpPubblico.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace vm::shared {

IndirizzoIpPubblico::IndirizzoIpPubblico(QObject *parent) : QObject(parent) {}

void IndirizzoIpPubblico::richiedi(const QUrl &pagina, int tempoLimiteMs)
{
    const QString schema = pagina.scheme().toLower();
    if (!pagina.isValid() || (schema != u"http" && schema != u"https")) {
        // Told after the caller has connected, as for any other answer.
        QTimer::singleShot(0, this, [this] { emit risposta(nonAccessibile()); });
        return;
    }
    QNetworkRequest richiesta(pagina);
    richiesta.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    richiesta.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    QNetworkReply *reply = m_rete.get(richiesta);
    // The reply is the timer's context object, so a reply deleted earlier is not touched. Aborting
    // makes finished fire with an error, so a timeout ends in nonAccessibile() too.
    QTimer::singleShot(tempoLimiteMs, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            emit risposta(nonAccessibile());
        else
            emit risposta(leggiPagina(reply->readAll()));
    });
}

QString IndirizzoIpPubblico::attendi(const QUrl &pagina, int tempoLimiteMs)
{
    QString indirizzo = nonAccessibile();
    QEventLoop attesa;
    // Connected before the request starts; the lambda writes to locals by reference, so the
    // connection must not outlive this call.
    const auto collegamento = connect(this, &IndirizzoIpPubblico::risposta, &attesa, [&](const QString &trovato) {
        indirizzo = trovato;
        attesa.quit();
    });
    richiedi(pagina, tempoLimiteMs);
    attesa.exec();
    disconnect(collegamento);
    return indirizzo;
}

QString IndirizzoIpPubblico::leggiPagina(const QByteArray &pagina)
{
    const QString testo = QString::fromLatin1(pagina);
    const QString nonTrovato = QStringLiteral("(impossibile trovare IP)");
    const qsizetype inizio = testo.indexOf(QStringLiteral("var ip ="));
    if (inizio < 0)
        return nonTrovato;
    const qsizetype apertura = testo.indexOf(u'\'', inizio);
    const qsizetype chiusura = apertura < 0 ? -1 : testo.indexOf(u'\'', apertura + 1);
    if (chiusura < 0)
        return nonTrovato;
    return testo.mid(apertura + 1, chiusura - apertura - 1);
}

} // namespace vm::shared
