#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vm::test {

// A program of the build started as the operator would start it, with the start-up probe loaded
// into it: the lines the probe writes are gathered, and its commands sent.
class ProbedProgram
{
public:
    ProbedProgram();
    ~ProbedProgram();
    ProbedProgram(const ProbedProgram &) = delete;
    ProbedProgram &operator=(const ProbedProgram &) = delete;

    void start(const QString &program, QProcessEnvironment environment);
    // Waits, with events running, for a line the test accepts; that line, or nothing when none
    // came in time.
    std::optional<QString> waitFor(const std::function<bool(const QString &)> &accept, int milliseconds = 30000);
    // "state <name> ..." of a control of a shown window, or "missing <name>".
    QString state(const QString &name);
    // Asks for the state until the test accepts it; the last state seen.
    QString waitForState(const QString &name, const std::function<bool(const QString &)> &accept,
                         int milliseconds = 30000);
    bool click(const QString &name);
    // Ends the program's event loop and waits for it to return from main.
    bool quit(int milliseconds = 30000);

    QStringList lines() const { return m_lines; }
    QString errors() const { return QString::fromLocal8Bit(m_errors); }
    QProcess &process() { return m_process; }

private:
    void send(const QString &command);
    void readLines();

    QProcess m_process;
    QByteArray m_partial;
    QByteArray m_errors;
    QStringList m_lines;
    qsizetype m_read = 0; // lines already handed to a waiter
};

} // namespace vm::test
