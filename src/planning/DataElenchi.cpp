/*
 * Reads a typed date with the shared reader first, and only when that finds none tries a day and
 * month completed with the current year.
 */
#include "planning/DataElenchi.h"

#include "shared/Conversioni.h"

#include "core/Clock.h"

#include <QRegularExpression>

namespace vm::planning {

std::optional<vm::DateTime> LeggiDataElenchi(const QString &testo)
{
    if (const auto data = shared::LeggiData(testo))
        return data;
    // Checks the shape alone; the completed text goes back through LeggiData, which decides
    // whether it is a date.
    static const QRegularExpression giornoMese(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})\\s*$"));
    const QRegularExpressionMatch m = giornoMese.match(testo);
    if (!m.hasMatch())
        return std::nullopt;
    const int anno = vm::core::Clock::today().year();
    return shared::LeggiData(m.captured(1) + u'/' + m.captured(2) + u'/' + QString::number(anno));
}

} // namespace vm::planning
