#pragma once

// What the bookings' benchmarks share: a quiet stand-in for the screen, with the common timings.

#include "BenchTiming.h"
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

} // namespace bench
