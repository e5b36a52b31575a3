#pragma once

// What the bookings' benchmarks share: a quiet stand-in for the screen, medians and timings.

#include "shared/Avvisi.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

class QuietAvvisi : public vm::shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(testo));
    }
    bool conferma(const QString &, Icona, const QString & = QString()) override { return false; }
    void occupato() override {}
};

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double timedMs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace bench
