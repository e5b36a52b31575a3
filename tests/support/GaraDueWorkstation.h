/*
 * Starts the same program twice, as workers 1 and 2 sharing a fresh temporary folder for their
 * meetings, and pairs their output lines by position into `esiti`.
 */
#pragma once

// Runs a race test's two workstations (GaraPostazione.h) on one archive and gathers what each
// answered, round by round.

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vm::test {

inline void corriGara(const QString &programma, const QString &archivio, int giri, std::vector<std::pair<QString, QString>> &esiti)
{
    QTemporaryDir sync;
    ASSERT_TRUE(sync.isValid());
    QProcess uno, due;
    int n = 1;
    for (QProcess *p : {&uno, &due}) {
        p->setProgram(programma);
        p->setArguments({archivio, sync.path(), QString::number(n++), QString::number(giri)});
        p->start();
    }
    // Both workers run before either is waited for: each round needs the peer's mark, so the first
    // alone would never get past its first meeting.
    for (QProcess *p : {&uno, &due}) {
        ASSERT_TRUE(p->waitForFinished(600000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    const QStringList primo = QString::fromLatin1(uno.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const QStringList secondo = QString::fromLatin1(due.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(primo.size(), giri);
    ASSERT_EQ(secondo.size(), giri);
    esiti.clear();
    // The leading round number is dropped: "3 salvato ok" gives "salvato ok".
    for (int giro = 0; giro < giri; ++giro)
        esiti.emplace_back(primo[giro].section(u' ', 1), secondo[giro].section(u' ', 1));
}

} // namespace vm::test
