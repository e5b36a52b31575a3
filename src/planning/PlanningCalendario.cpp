/*
 * Maps the chart's columns to days and gives the text and colour of each heading and room cell.
 * The constructor fixes the first day, the number of days and the column where the weekly pattern
 * starts; the other methods work from these and change nothing. A column is not checked against
 * the end of the period.
 */
#include "planning/PlanningCalendario.h"

#include <array>

namespace vm::planning {

PlanningCalendario::PlanningCalendario(const vm::DateTime &dataInizio, const vm::DateTime &dataFine)
    : m_inizio(dataInizio.dateOnly()), m_giorni(int(std::max<std::int64_t>(0, dataInizio.dateOnly().daysTo(dataFine.dateOnly()))))
{
    // Weekday Sunday 1 .. Saturday 7; the Saturday just before the first Sunday on or after the start.
    const int w = m_inizio.dayOfWeek() % 7 + 1;
    // A start on Wednesday has w = 4 and gives column 8, the Saturday three days later. A start on
    // Sunday gives 0, which puts that Sunday at column 2.
    m_inizioSchema = 2 * ((8 - w) % 7);
}

vm::DateTime PlanningCalendario::giornoColonna(int colonna) const
{
    return m_inizio.addDays((colonna - PrimaColonnaGiorno) / 2);
}

std::int64_t PlanningCalendario::colonnaArrivo(const vm::DateTime &giorno) const
{
    // The first day gives 3, the second 5; an earlier day gives 1 or less, so callers must check
    // the range.
    return 2 * m_inizio.daysTo(giorno.dateOnly()) + 3;
}

int PlanningCalendario::coloreSettimana(int colonna) const
{
    if (colonna < m_inizioSchema || colonna < 1)
        return Bianco;
    // A week is 14 half-day columns counted from Saturday, so 6 and 7 are Tuesday, 10 and 11
    // Thursday.
    switch ((colonna - m_inizioSchema) % 14) {
    case 0:
    case 1:
        return Sabato;
    case 2:
    case 3:
        return Domenica;
    case 6:
    case 7:
    case 10:
    case 11:
        return MartediGiovedi;
    default:
        return Bianco;
    }
}

QString PlanningCalendario::testoMese(int colonna) const
{
    const vm::DateTime giorno = giornoColonna(colonna);
    const QString nome = NomeMese(giorno.month());
    // 3 January shows "n", the third letter of "Gennaio"; from the 8th on the name is used up. A
    // period that begins on the 5th starts with the fifth letter.
    if (giorno.day() > nome.size() || !mattina(colonna))
        return QString();
    return nome.mid(giorno.day() - 1, 1);
}

QString PlanningCalendario::testoGiorno(int colonna) const
{
    // The leading zero keeps one digit for each half: day 5 is "0" in the morning and "5" in the
    // afternoon.
    const QString cifre = QStringLiteral("%1").arg(giornoColonna(colonna).day(), 2, 10, QLatin1Char('0'));
    return cifre.mid(mattina(colonna) ? 0 : 1, 1);
}

int PlanningCalendario::coloreIntestazione(int colonna) const
{
    // Neighbouring months always differ, also from December (12) to January (1).
    return giornoColonna(colonna).month() % 2 == 0 ? MesePari : MeseDispari;
}

QString PlanningCalendario::NomeMese(int mese)
{
    static const std::array<const char *, 12> nomi{"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                                   "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return mese >= 1 && mese <= 12 ? QString::fromLatin1(nomi[size_t(mese - 1)]) : QString();
}

} // namespace vm::planning
