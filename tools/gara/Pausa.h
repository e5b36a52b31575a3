#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QThread>

#include <chrono>
#include <optional>

namespace vm::gara {

// A span of waits in milliseconds, "dal-al" on the command line.
struct Intervallo {
    int dal = 0;
    int al = 0;

    static std::optional<Intervallo> da(const QString &testo)
    {
        const QStringList parti = testo.split(u'-');
        bool a = false, b = false;
        const Intervallo i{parti.value(0).toInt(&a), parti.value(1).toInt(&b)};
        if (parti.size() != 2 || !a || !b || i.dal < 0 || i.al < i.dal)
            return std::nullopt;
        return i;
    }
    QString testo() const { return QStringLiteral("%1-%2").arg(dal).arg(al); }
};

// The waits of a race. The savers wait between their load and their save as an operator types:
// long enough, by default, for most saves to take another workstation's write inside that window.
// The others wait before their write, so that it falls at ever other points of the savers' windows.
struct Attese {
    Intervallo finestra{40, 80}; // workstations 1 and 2, between load and save
    Intervallo altre{0, 40};     // workstations 3 and 4, before their write
};

// A wait within `intervallo`, the same for a workstation and round at every run, so that the
// workstations' operations fall in each other's windows in ever other orders.
inline void pausa(int postazione, int giro, const Intervallo &intervallo)
{
    QRandomGenerator caso(quint32(postazione * 100003 + giro));
    const int dal = intervallo.dal * 1000, al = intervallo.al * 1000;
    QThread::usleep(unsigned(dal + (al > dal ? caso.bounded(al - dal) : 0)));
}

// Microseconds on the clock every process of the machine shares, to tell afterwards which
// workstation's writes fell between another's load and save.
inline qint64 istante()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace vm::gara
