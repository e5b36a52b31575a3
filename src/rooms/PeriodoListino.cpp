#include "rooms/PeriodoListino.h"

#include <QRegularExpression>

namespace vm::rooms {

std::optional<PeriodoListino::GiornoMese> PeriodoListino::leggi(const QString &testo)
{
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = forma.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    const GiornoMese gm{m.captured(1).toInt(), m.captured(2).toInt()};
    // Any leap year tells whether the day exists in the month: 29/02 does.
    if (!vm::DateTime::isValidDate(2000, gm.mese, gm.giorno))
        return std::nullopt;
    return gm;
}

vm::DateTime PeriodoListino::giorno(GiornoMese giornoMese, int anno)
{
    if (giornoMese.mese == 2 && giornoMese.giorno == 29 && !vm::DateTime::isValidDate(anno, 2, 29))
        giornoMese.giorno = 28;
    return vm::DateTime::fromDate(anno, giornoMese.mese, giornoMese.giorno);
}

std::optional<vm::DateTime> PeriodoListino::giorno(const QString &testo, int anno)
{
    const std::optional<GiornoMese> gm = leggi(testo);
    if (!gm)
        return std::nullopt;
    return giorno(*gm, anno);
}

bool PeriodoListino::valido(const QString &testo)
{
    return leggi(testo).has_value();
}

} // namespace vm::rooms
