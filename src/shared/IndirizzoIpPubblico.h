#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>

namespace vm::shared {

// The computer's public address, asked of a web page that answers with the address it is asked
// from, in a line holding "var ip =" and the address between apostrophes. The page is read into
// memory, never from a cache, within a time limit; the program goes on meanwhile.
class IndirizzoIpPubblico : public QObject
{
    Q_OBJECT

public:
    static constexpr int TempoLimiteMs = 10000;

    explicit IndirizzoIpPubblico(QObject *parent = nullptr);

    // Asks the page (http or https only); risposta() comes once for each request.
    void richiedi(const QUrl &pagina, int tempoLimiteMs = TempoLimiteMs);
    // The same, waiting for the answer while events go on running.
    QString attendi(const QUrl &pagina, int tempoLimiteMs = TempoLimiteMs);

    // The address in a page, or "(impossibile trovare IP)".
    static QString leggiPagina(const QByteArray &pagina);
    static QString nonAccessibile() { return QStringLiteral("(impossibile accedere alla pagina)"); }

signals:
    // The address, "(impossibile trovare IP)" or "(impossibile accedere alla pagina)".
    void risposta(const QString &indirizzo);

private:
    QNetworkAccessManager m_rete;
};

} // namespace vm::shared
