#pragma once

#include <QRandomGenerator>
#include <QThread>

namespace vm::gara {

// A short wait of up to 3 ms, the same for a workstation and round at every run, so that the
// workstations' operations fall in each other's windows in ever other orders.
inline void pausa(int postazione, int giro)
{
    QRandomGenerator caso(quint32(postazione * 100003 + giro));
    QThread::usleep(caso.bounded(3000));
}

} // namespace vm::gara
