#pragma once

#include <QString>
#include <QStringList>

namespace vm::planning {

// What "Modulo Arrivi" and "Presenze" of "Arrivi e Partenze" hand their templates: the reference
// date as typed (ArriviDelGiorno) and, when the totals are asked for, the day's and the month's
// counts (Arrivi), as the seven parameter entries of the print.
class ArriviStampe
{
public:
    enum class Modulo { Arrivi, Presenze };
    static constexpr int Parametri = 7;

    static QString modello(Modulo modulo);
    // The entries 0 to 6: "ArriviDelGiorno;<data>;TRUE", "Arrivi;<totali>;TRUE" and five empty.
    static QStringList parametri(Modulo modulo, const QString &data, bool conTotali, const QString &delGiorno,
                                 const QString &delMese);
};

} // namespace vm::planning
