/*
 * Builds the print's selection formula as text; each exclusion brings its own AND, so an empty
 * list leaves the period alone.
 */
#include "statistics/StampaIncassi.h"

#include "shared/Conversioni.h"

namespace vm::statistics {

QString StampaIncassi::formula(const QString &daData, const QString &aData, const QStringList &tipiEsclusi)
{
    QString f = QStringLiteral(" {testate.datadoc} >= datevalue('") + daData + QStringLiteral("') and ")
                + QStringLiteral(" {testate.datadoc} <= datevalue('") + aData + QStringLiteral("') ");
    // Doubling keeps an apostrophe inside the literal: D'ACCONTO goes in as 'D''ACCONTO'.
    for (const QString &tipo : tipiEsclusi)
        f += QStringLiteral(" AND {testate.TipoDoc} <> '") + shared::RaddoppiaApici(tipo) + u'\'';
    return f;
}

} // namespace vm::statistics
