#include "rooms/PeriodoListino.h"

#include <QRegularExpression>

namespace vm::rooms {

namespace {

struct GiornoMese {
    int giorno = 0;
    int mese = 0;
};

std::optional<GiornoMese> leggi(const QString &testo)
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

} // namespace

std::optional<vm::DateTime> PeriodoListino::giorno(const QString &testo, int anno)
{
    const std::optional<GiornoMese> gm = leggi(testo);
    if (!gm)
        return std::nullopt;
    int giorno = gm->giorno;
    if (gm->mese == 2 && giorno == 29 && !vm::DateTime::isValidDate(anno, 2, 29))
        giorno = 28;
    if (!vm::DateTime::isValidDate(anno, gm->mese, giorno))
        return std::nullopt;
    return vm::DateTime::fromDate(anno, gm->mese, giorno);
}

bool PeriodoListino::valido(const QString &testo)
{
    return leggi(testo).has_value();
}

} // namespace vm::rooms
