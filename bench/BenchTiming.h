#pragma once

// What every benchmark times with: one piece of work timed, and the median of several runs.

#include "core/Heap.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

// Every benchmark runs with the heap the program sets up at start, its baselines too.
inline const bool kHeapAsTheProgram = (vm::core::keepHeapWarm(), true);

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double timedNs(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed());
}

inline double timedMs(const std::function<void()> &work)
{
    return timedNs(work) / 1e6;
}

inline double timedSeconds(const std::function<void()> &work)
{
    return timedNs(work) / 1e9;
}

} // namespace bench
