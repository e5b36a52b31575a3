#pragma once

#include <QStringList>

namespace vm::statistics {

// The value axis of the statistics chart: from 0 (or from the lowest figure, when one is below 0)
// to a round value above the highest, in equal steps of 1, 2 or 5 times a power of ten, so that
// each tick stands once with its own value; the steps are whole when the figures are counts.
struct ScalaGrafico {
    double minimo = 0;
    double massimo = 1;
    double passo = 1;
    int tacche = 2;   // the ticks, both ends included
    int decimali = 0; // the decimals a tick's value needs

    // The scale of figures from `minimo` to `massimo`; `interi`: they are counts.
    static ScalaGrafico per(double minimo, double massimo, bool interi);
    // The ticks' labels from the bottom up, as Italian numbers ("0", "0,5", "1.000").
    QStringList etichette() const;
};

} // namespace vm::statistics
