/*
 * Drives a child process with one text line for each command and reads its answers from standard
 * output. Arriving output fills m_lines, and waitFor searches it from m_read on. All waits share
 * that one position, so a line passed over by one wait is not found by a later one: callers wait
 * for lines in the order the program writes them.
 */
#include "ProbedProgram.h"

#include <QElapsedTimer>
#include <QTest>

namespace vm::test {

ProbedProgram::ProbedProgram()
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    QObject::connect(&m_process, &QProcess::readyReadStandardError,
                     [this] { m_errors += m_process.readAllStandardError(); });
}

ProbedProgram::~ProbedProgram()
{
    // A test that stops early leaves no program running behind it.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
}

void ProbedProgram::start(const QString &program, QProcessEnvironment environment)
{
    m_process.setProcessEnvironment(environment);
    m_process.start(program, {});
}

void ProbedProgram::readLines()
{
    m_partial += m_process.readAllStandardOutput();
    qsizetype end;
    // Output may arrive cut anywhere: "sta" followed by "te X\nrea" gives the line "state X" and
    // keeps "rea" for the next read.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        m_lines << QString::fromUtf8(m_partial.left(end));
        m_partial.remove(0, end + 1);
    }
}

std::optional<QString> ProbedProgram::waitFor(const std::function<bool(const QString &)> &accept, int milliseconds)
{
    std::optional<QString> found;
    (void)QTest::qWaitFor(
        [&] {
            // The position also moves past the accepted line, so the next wait starts after it.
            for (; m_read < m_lines.size() && !found; ++m_read)
                if (accept(m_lines[m_read]))
                    found = m_lines[m_read];
            // A program that has ended will answer no more, so the wait stops before its time is
            // up.
            return found.has_value() || m_process.state() == QProcess::NotRunning;
        },
        milliseconds);
    return found;
}

void ProbedProgram::send(const QString &command)
{
    m_process.write(command.toUtf8() + '\n');
}

QString ProbedProgram::state(const QString &name)
{
    send(QStringLiteral("state ") + name);
    // The space after the name keeps a longer name with the same beginning from matching.
    return waitFor([&](const QString &line) {
               return line.startsWith(QStringLiteral("state ") + name + u' ') || line == QStringLiteral("missing ") + name;
           })
        .value_or(QString());
}

QString ProbedProgram::waitForState(const QString &name, const std::function<bool(const QString &)> &accept,
                                    int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    QString seen;
    while (clock.elapsed() < milliseconds && m_process.state() == QProcess::Running) {
        seen = state(name);
        if (accept(seen))
            break;
        QTest::qWait(50);
    }
    return seen;
}

bool ProbedProgram::click(const QString &name)
{
    send(QStringLiteral("click ") + name);
    return waitFor([&](const QString &line) {
               return line == QStringLiteral("clicked ") + name || line == QStringLiteral("missing ") + name;
           })
               .value_or(QString())
           == QStringLiteral("clicked ") + name;
}

bool ProbedProgram::quit(int milliseconds)
{
    send(QStringLiteral("quit"));
    return QTest::qWaitFor([this] { return m_process.state() == QProcess::NotRunning; }, milliseconds);
}

} // namespace vm::test
