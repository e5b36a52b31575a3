#pragma once

// SQLite's file change counter of an archive, read from the file's header: every commit that
// writes the file moves it on, and by it every other connection drops its cache.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vm::test {

inline quint32 contatoreModifiche(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray intestazione = f.read(28);
    quint32 n = 0;
    for (qsizetype i = 24; i < intestazione.size(); ++i)
        n = n << 8 | quint8(intestazione[i]);
    return n;
}

} // namespace vm::test
