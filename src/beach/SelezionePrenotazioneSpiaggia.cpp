/*
 * Finds the lines of one beach place that meet a period, joining a fixed filter on type, number
 * and article with the date condition that AvailabilityRules builds. The database narrows the
 * rows, then the loop drops those whose number differs only by case.
 */
#include "beach/SelezionePrenotazioneSpiaggia.h"

#include "beach/PrenotazioneSpiaggia.h"

#include "db/Database.h"
#include "shared/AvailabilityRules.h"

namespace vm::beach {

QList<SelezionePrenotazioneSpiaggia::Riga> SelezionePrenotazioneSpiaggia::righe(const vm::db::Database &db, const QString &codiceArticolo,
                                                                              const QString &numero, const vm::DateTime &dal,
                                                                              const vm::DateTime &al)
{
    const auto periodo = shared::AvailabilityRules::daysCondition(dal, al);
    // Parameters are bound by position: the three fixed ones come first, in the order of Tipo,
    // Numero and CodiceArticolo, and the period's follow because its text is appended after them.
    // Changing the order of the conditions means changing this list too.
    vm::db::Params params{PrenotazioneSpiaggia::TipoPosto, numero, codiceArticolo};
    params.insert(params.end(), periodo.params.begin(), periodo.params.end());
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT Indice, IndicePrenotazioneAssociata, Numero, CodiceArticolo, Dal, Al"
                                                           " FROM TabellaMovimentiSpiaggia WHERE Tipo = ? AND Numero = ? AND CodiceArticolo = ? AND ")
                                                + periodo.text + QStringLiteral(" ORDER BY Indice DESC"),
                                            params);
    QList<Riga> elenco;
    for (; !rs.eof(); rs.moveNext()) {
        // The archive compares texts without regard to case; a place number is matched exactly.
        if (rs.value(2).toString() != numero)
            continue;
        elenco.append({std::int32_t(rs.value(0).toLong()), std::int32_t(rs.value(1).toLong()), rs.value(2).toString(),
                       rs.value(3).toString(), rs.value(4).toDate().toDateText(), rs.value(5).toDate().toDateText()});
    }
    return elenco;
}

} // namespace vm::beach
