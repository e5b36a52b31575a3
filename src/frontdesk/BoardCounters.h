#pragma once

#include <QString>

namespace vm::frontdesk {

// The board's two counters for its period: the rooms of the whole room plan (every floor and
// company) that no open room line takes, and the arrived guests present, of any booking.
struct BoardCounters {
    int camereDisponibili = 0;
    int personePresenti = 0;

    QString camereDisponibiliText() const { return QStringLiteral("Camere Disponibili: ") + QString::number(camereDisponibili); }
    QString personePresentiText() const { return QStringLiteral("Persone Presenti: ") + QString::number(personePresenti); }
};

} // namespace vm::frontdesk
