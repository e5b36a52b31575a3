#pragma once

// The messages of the shared rules in a benchmark: written to the error stream, never waited for.

#include "shared/Avvisi.h"

#include <QString>

#include <cstdio>

namespace bench {

class AvvisiSilenziosi : public vm::shared::Avvisi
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
