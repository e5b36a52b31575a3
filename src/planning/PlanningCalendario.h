#pragma once

#include "db/DateTime.h"

#include <QString>

namespace vm::planning {

// The columns of the occupancy chart over a period: rows 0 and 1 are the month and day headings,
// columns 0 and 1 the floor and the room, and each day of the period takes two half-day columns
// from column 2 on: the morning (even index, the departure half) and the afternoon (odd index, the
// arrival half). A stay from A to D covers the afternoon of A through the morning of D.
class PlanningCalendario
{
public:
    // The chart's own colours, Windows RGB numbers as the grid takes them.
    static constexpr int Bianco = 16777215;
    static constexpr int Sabato = 16699341;
    static constexpr int Domenica = 16691115;
    static constexpr int MartediGiovedi = 15658734;
    static constexpr int MesePari = 12632256;
    static constexpr int MeseDispari = 8421504;
    static constexpr int AngoloIntestazione = 14737632;
    static constexpr int Prenotata = 255;
    static constexpr int PrenotataSeguente = 174;
    static constexpr int Selezionata = 65535;
    static constexpr int OpzioneScelta = 192;

    static constexpr int PrimaColonnaGiorno = 2;
    static constexpr int PrimaRigaCamera = 2;

    PlanningCalendario(const vm::DateTime &dataInizio, const vm::DateTime &dataFine);

    const vm::DateTime &dataInizio() const { return m_inizio; }
    // N: the days shown, from the first day to the day before the end; none for an end before it.
    int numeroGiorni() const { return m_giorni; }
    int colonne() const { return 2 * m_giorni + 2; }

    // The day of a half-day column (both halves give their day).
    vm::DateTime giornoColonna(int colonna) const;
    static bool mattina(int colonna) { return colonna % 2 == 0; }
    // The afternoon column of a day, which may lie outside the chart.
    std::int64_t colonnaArrivo(const vm::DateTime &giorno) const;

    // The weekly pattern of the room rows: Saturday, Sunday, Tuesday and Thursday from the
    // Saturday before the first Sunday of the period; white before it and on the other days.
    int coloreSettimana(int colonna) const;
    // Row 0: one letter of the month's name per day over its first days, in the morning column.
    QString testoMese(int colonna) const;
    // Row 1: the tens digit of the day in the morning column, the units digit in the afternoon one.
    QString testoGiorno(int colonna) const;
    // Rows 0 and 1 by the month of the column: even months light grey, odd ones grey.
    int coloreIntestazione(int colonna) const;

    static QString NomeMese(int mese);

private:
    vm::DateTime m_inizio;
    int m_giorni;
    int m_inizioSchema; // the first column of the pattern's first Saturday
};

} // namespace vm::planning
