#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace vm::core {

// An outside program started for its caller to follow: whether it is still running. Like
// Processes::start it takes an argument list and never a shell. The program runs on when its
// handle goes: it is left to end by itself, and its end is collected then.
class StartedProgram
{
public:
    // Starts the program in the working folder, its output discarded; nothing when it could not
    // start (no such file, not executable).
    static std::unique_ptr<StartedProgram> start(const QString &program, const QStringList &arguments,
                                                 const QString &workingFolder);
    ~StartedProgram();

    StartedProgram(const StartedProgram &) = delete;
    StartedProgram &operator=(const StartedProgram &) = delete;

    // Whether it still runs; its end is seen once pending events have run.
    bool running() const;

private:
    explicit StartedProgram(QProcess *process);
    QPointer<QProcess> m_process;
};

} // namespace vm::core
