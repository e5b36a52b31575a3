#pragma once

#include <QFile>
#include <QHash>
#include <QString>

namespace vm::gara {

// What a workstation of the race did in a round, left in the sync folder for the one that checks:
// one "name=value" line each.
class Resoconto
{
public:
    void metti(const QString &nome, const QString &valore) { m_valori.insert(nome, valore); }
    void metti(const QString &nome, qint64 valore) { m_valori.insert(nome, QString::number(valore)); }
    bool contiene(const QString &nome) const { return m_valori.contains(nome); }
    QString testo(const QString &nome) const { return m_valori.value(nome); }
    qint64 numero(const QString &nome) const { return m_valori.value(nome).toLongLong(); }

    // Written whole and closed before the workstation meets the others at the round's end.
    bool scrivi(const QString &file) const
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        for (auto it = m_valori.cbegin(); it != m_valori.cend(); ++it)
            f.write((it.key() + u'=' + QString(it.value()).replace(u'\n', u' ') + u'\n').toUtf8());
        return f.error() == QFile::NoError;
    }

    static Resoconto leggi(const QString &file)
    {
        Resoconto r;
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QByteArray &riga : f.readAll().split('\n')) {
            const QString testo = QString::fromUtf8(riga);
            const qsizetype uguale = testo.indexOf(u'=');
            if (uguale > 0)
                r.metti(testo.left(uguale), testo.mid(uguale + 1));
        }
        return r;
    }

private:
    QHash<QString, QString> m_valori;
};

} // namespace vm::gara
