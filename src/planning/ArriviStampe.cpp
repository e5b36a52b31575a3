/*
 * Builds the template name and the parameter entries for the two prints, choosing both by the same
 * Modulo, so a caller must pass the same value to modello and parametri.
 */
#include "planning/ArriviStampe.h"

namespace vm::planning {

QString ArriviStampe::modello(Modulo modulo)
{
    return modulo == Modulo::Arrivi ? QStringLiteral("StampaArrivi.rpt") : QStringLiteral("StampaArrivi2.rpt");
}

QStringList ArriviStampe::parametri(Modulo modulo, const QString &data, bool conTotali, const QString &delGiorno,
                                    const QString &delMese)
{
    const QString cosa = modulo == Modulo::Arrivi ? QStringLiteral("arrivi") : QStringLiteral("presenze");
    // Without totals the text stays empty, but its entry is still handed over, as "Arrivi;;TRUE".
    // With them it reads like "N° arrivi del giorno:  3   -   N° arrivi del mese al 15/07/2025:
    // 42".
    QString totali;
    if (conTotali)
        totali = QStringLiteral("N° ") + cosa + QStringLiteral(" del giorno:  ") + delGiorno + QStringLiteral("   -   N° ") + cosa
                 + QStringLiteral(" del mese al ") + data + QStringLiteral(":  ") + delMese;
    QStringList out{QStringLiteral("ArriviDelGiorno;") + data + QStringLiteral(";TRUE"),
                    QStringLiteral("Arrivi;") + totali + QStringLiteral(";TRUE")};
    while (out.size() < Parametri)
        out << QString();
    return out;
}

} // namespace vm::planning
