#pragma once

// Drives the second workstation program (vm_test_workstation, built beside the tests) from a test.

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>

class Workstation
{
public:
    // Starts a holding command ("apri", "remoto") and waits until it holds the archive.
    Workstation(const QString &command, const QString &archive)
    {
        m_process.start(program(), {command, archive});
        m_answer = readLine();
    }
    ~Workstation()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished();
        }
    }
    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    // "aperto" once it holds the archive, else what it answered.
    const QString &answer() const { return m_answer; }

    // Closes the archive and stays running; "chiuso" when done.
    QString close()
    {
        m_process.write("chiudi\n");
        return readLine();
    }

    // Ends abruptly, as a program that fails or a computer that is switched off.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    // Runs a command that does its work once ("crea", "leggi", "scrivi", "compatta", "prova") and answers its
    // line: "ok", "errore <numero> <descrizione>", "in uso" or "libero" (the mark alone).
    static QString run(const QString &command, const QString &archive, const QString &other = QString())
    {
        QProcess p;
        p.start(program(), other.isEmpty() ? QStringList{command, archive} : QStringList{command, archive, other});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    static QString program() { return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vm_test_workstation")); }

private:
    QString readLine()
    {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(30000)) {
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    QString m_answer;
};
