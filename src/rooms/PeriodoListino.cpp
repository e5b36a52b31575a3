#include "rooms/PeriodoListino.h"

#include <algorithm>

namespace vm::rooms {

namespace {

// One or two digits from `i` on, as a number; -1 without a digit.
int dueCifre(const QString &testo, qsizetype &i)
{
    int numero = -1;
    for (int cifre = 0; cifre < 2 && i < testo.size() && testo[i] >= u'0' && testo[i] <= u'9'; ++cifre, ++i)
        numero = std::max(numero, 0) * 10 + (testo[i].unicode() - u'0');
    return numero;
}

void spazi(const QString &testo, qsizetype &i)
{
    while (i < testo.size() && testo[i].isSpace())
        ++i;
}

} // namespace

// "GG/MM": one or two digits each, blanks around the whole allowed.
std::optional<PeriodoListino::GiornoMese> PeriodoListino::leggi(const QString &testo)
{
    qsizetype i = 0;
    spazi(testo, i);
    GiornoMese gm;
    gm.giorno = dueCifre(testo, i);
    if (gm.giorno < 0 || i >= testo.size() || testo[i] != u'/')
        return std::nullopt;
    ++i;
    gm.mese = dueCifre(testo, i);
    spazi(testo, i);
    if (gm.mese < 0 || i != testo.size())
        return std::nullopt;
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
