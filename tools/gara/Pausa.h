#pragma once

#include <QRandomGenerator>
#include <QThread>

#include <chrono>

namespace vm::gara {

// A short wait between `dal` and `al` microseconds, the same for a workstation and round at every
// run, so that the workstations' operations fall in each other's windows in ever other orders.
inline void pausa(int postazione, int giro, int dal, int al)
{
    QRandomGenerator caso(quint32(postazione * 100003 + giro));
    QThread::usleep(dal + caso.bounded(al - dal));
}

// Microseconds on the clock every process of the machine shares, to tell afterwards which
// workstation's writes fell between another's load and save.
inline qint64 istante()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace vm::gara
