#include "core/StartedProgram.h"

#include <QCoreApplication>
#include <QProcess>

namespace vm::core {

namespace {

constexpr int kStartWaitMs = 10000;

} // namespace

std::unique_ptr<StartedProgram> StartedProgram::start(const QString &program, const QStringList &arguments,
                                                      const QString &workingFolder)
{
    if (program.trimmed().isEmpty())
        return nullptr;
    // Owned by the application, so that a program still running when its handle goes is not
    // stopped with it; it deletes itself once it has ended.
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(program);
    process->setArguments(arguments);
    process->setWorkingDirectory(workingFolder);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted(kStartWaitMs)) {
        delete process;
        return nullptr;
    }
    return std::unique_ptr<StartedProgram>(new StartedProgram(process));
}

StartedProgram::StartedProgram(QProcess *process) : m_process(process)
{
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
}

StartedProgram::~StartedProgram()
{
    if (m_process && m_process->state() == QProcess::NotRunning)
        m_process->deleteLater();
}

bool StartedProgram::running() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

} // namespace vm::core
