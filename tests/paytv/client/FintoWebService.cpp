// A stand-in for the pay-TV client program of the tests, copied into a test's program folder as
// WebService.exe. It takes no arguments, as the program starts it, and reads what to do from
// FintoWebService.txt in its working folder, one "key=value" a line:
//   archivio=<pay-TV archive>      the archive it works on
//   traccia=<file>                 appends "<working folder>|<number of arguments>|<operazione>"
//   attesa=<ms>                    waits before doing its work
//   evento=descr|data_acquisto|data|ora|tipo|costo|camera|stato   a bought event ("-" stato: none)
//   stato_camera=camera|data|ora|Stato                            a room state
//   libera=<state>                 frees the exchange row with that state; without it the row
//                                  is left as it is
#include "db/Database.h"
#include "db/DateTime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QThread>

namespace {

vm::db::Value dataOppureNull(const QString &testo)
{
    const auto d = vm::DateTime::parse(testo);
    return d ? vm::db::Value(*d) : vm::db::Value();
}

void aggiungi(const vm::db::Database &db, const QString &tabella, const QStringList &campi, const QStringList &valori)
{
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + tabella + QStringLiteral(" WHERE Indice = -1"));
    rs.addNew();
    for (int i = 0; i < campi.size(); ++i) {
        const QString &campo = campi.at(i);
        const QString valore = valori.value(i);
        const bool data = campo == QLatin1String("data") || campo == QLatin1String("ora");
        if (valore == QLatin1String("-"))
            rs.setValue(campo, vm::db::Value());
        else
            rs.setValue(campo, data ? dataOppureNull(valore) : vm::db::Value(valore));
    }
    rs.update();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QFile file(QDir::current().filePath(QStringLiteral("FintoWebService.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    QList<std::pair<QString, QString>> righe;
    QString archivio;
    while (!file.atEnd()) {
        const QString riga = QString::fromUtf8(file.readLine()).trimmed();
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale < 0)
            continue;
        righe.append({riga.left(uguale), riga.mid(uguale + 1)});
        if (righe.last().first == QLatin1String("archivio"))
            archivio = righe.last().second;
    }
    const vm::db::Database db = vm::db::Database::open(archivio);
    for (const auto &[chiave, valore] : righe) {
        if (chiave == QLatin1String("traccia")) {
            QFile traccia(valore);
            if (traccia.open(QIODevice::Append | QIODevice::Text))
                QTextStream(&traccia) << QDir::currentPath() << u'|' << (argc - 1) << u'|'
                                      << db.scalar(QStringLiteral("SELECT operazione FROM TabellaConfigurazioniSky ORDER BY Indice"))
                                             .toString()
                                      << u'\n';
        } else if (chiave == QLatin1String("attesa")) {
            QThread::msleep(valore.toULong());
        } else if (chiave == QLatin1String("evento")) {
            aggiungi(db, QStringLiteral("TabellaRigheSky"),
                     {QStringLiteral("descrizione_evento"), QStringLiteral("data_acquisto"), QStringLiteral("data"), QStringLiteral("ora"),
                      QStringLiteral("tipo_evento"), QStringLiteral("costo"), QStringLiteral("descr_camera"), QStringLiteral("stato")},
                     valore.split(u'|'));
        } else if (chiave == QLatin1String("stato_camera")) {
            aggiungi(db, QStringLiteral("TabellaStatoCamereSky"),
                     {QStringLiteral("camera"), QStringLiteral("data"), QStringLiteral("ora"), QStringLiteral("Stato")}, valore.split(u'|'));
        } else if (chiave == QLatin1String("libera")) {
            db.execute(QStringLiteral("UPDATE TabellaConfigurazioniSky SET StatoApplicazione = ?"), {valore});
        }
    }
    return 0;
}
