#pragma once

#include "authorities/MovimentoC59.h"

#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::authorities {

// The parameter fields 0 to 9 of the ISTAT templates, each "Nome;valore;TRUE", a field the
// template does not use the empty text (so that nothing of another print stays behind). Numbers
// are decimal without leading zeros; the day's year, month and day come from the printed day.
class ParametriIstat
{
public:
    static constexpr int Campi = 10;
    static constexpr const char *ModelloC59 = "StampaISTAT.rpt";
    static constexpr const char *ModelloC59G = "StampaISTAT_C_59_G.rpt";
    static constexpr const char *ModelloMese = "StampaMeseISTAT.rpt";

    static QString campo(const QString &nome, const QString &valore);

    // "StampaISTAT.rpt": the day, the progressive number as typed and the day's counts.
    static QStringList C59(const vm::DateTime &giorno, const QString &progressivo, const PresenzeC59 &presenze);
    // "StampaISTAT_C_59_G.rpt": the day, the number, the rooms occupied, the contact and the notice.
    static QStringList C59G(const vm::DateTime &giorno, const QString &progressivo, std::int32_t camereOccupate,
                            const QString &referente, const QString &telefono, const QString &messaggio);
    // "StampaMeseISTAT.rpt": the year as shown and the month's name.
    static QStringList mese(const QString &anno, const QString &nomeMese);
};

} // namespace vm::authorities
