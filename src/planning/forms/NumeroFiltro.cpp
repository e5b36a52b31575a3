/*
 * Looks for a digit before calling the shared reader, so an empty box gives 0 without reaching the
 * reader's dialogs.
 */
#include "planning/forms/NumeroFiltro.h"

#include "shared/forms/DialoghiCondivisi.h"

#include <QLineEdit>

#include <algorithm>

namespace vm::planning {

std::optional<std::int64_t> LeggiNumeroFiltro(QLineEdit *box, const QString &campo, const shared::RegolaNumero &regola,
                                              vm::ui::Dialogs &dialogs)
{
    const QString testo = box->text();
    if (std::none_of(testo.begin(), testo.end(), [](QChar c) { return c.isDigit(); }))
        return 0;
    const std::optional<double> numero = shared::LeggiNumeroBox(box, campo, regola, dialogs);
    if (!numero)
        return std::nullopt;
    // The cast cuts decimals toward zero: 7.9, if the rule accepts it, becomes 7.
    return std::int64_t(*numero);
}

} // namespace vm::planning
