/*
 * Builds the season of a year from two day-and-month texts and sets a booked place's flags by
 * comparing its days with that season, times of day left out.
 */
#include "beach/PostiPrenotazioneSpiaggia.h"

#include "shared/Conversioni.h"

namespace vm::beach {

PostiPrenotazioneSpiaggia::Stagione PostiPrenotazioneSpiaggia::Stagione::di(const QString &stagionaleDal,
                                                                           const QString &stagionaleAl, int anno)
{
    // "01/06" with 2024 is read as "01/06/2024"; a text that gives no date leaves that end empty,
    // and coincide is then false for every place.
    const auto giorno = [anno](const QString &ggmm) {
        const auto d = shared::LeggiData(ggmm + QStringLiteral("/") + QString::number(anno));
        return d ? std::optional<vm::DateTime>(d->dateOnly()) : std::nullopt;
    };
    return {giorno(stagionaleDal), giorno(stagionaleAl)};
}

PostiPrenotazioneSpiaggia::Flag PostiPrenotazioneSpiaggia::flag(const vm::DateTime &dal, const vm::DateTime &al,
                                                              const Stagione &stagione)
{
    Flag f;
    const bool unGiorno = dal.dateOnly() == al.dateOnly();
    f.stagionale = stagione.coincide(dal.dateOnly(), al.dateOnly());
    // 1 to 15 July, when it is not the season, sets giornaliero and periodo; the exact season sets
    // giornaliero and stagionale; a single day sets neither giornaliero nor periodo.
    f.giornaliero = !unGiorno;
    f.periodo = !unGiorno && !f.stagionale;
    return f;
}

QString PostiPrenotazioneSpiaggia::didascalia(const PostoPrenotazioneSpiaggia &p, bool aggiunto)
{
    return QStringLiteral("(") + p.codice + QStringLiteral(") ") + p.descrizione + QStringLiteral(" N°") + p.numero
           + QStringLiteral("  (") + p.dal + QStringLiteral(" - ") + p.al + (aggiunto ? QStringLiteral(")   ") : QStringLiteral(")"));
}

} // namespace vm::beach
