#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::halls {

// The hall planning of one hall type: days across (one column a day from the first day shown),
// the time slots of the configured hall interval down, and the slots that the booked hall rows of
// that type cover, in two alternating reds. It reads only the stored rows, of every company.
class PlanningSale
{
public:
    // Colours as the archive and the grid keep them (red in the lowest byte).
    static constexpr int Libero = 16777215;     // white
    static constexpr int Occupato = 255;        // red
    static constexpr int OccupatoScuro = 174;   // dark red: the rows that follow alternate
    static constexpr int MesePari = 12632256;   // light grey: a day of February, April ...
    static constexpr int MeseDispari = 8421504; // grey: a day of January, March ...

    static constexpr int FineGiorno = 24 * 3600 - 1; // 23.59.59: an end of 00.00

    // One time slot of the day, in seconds from midnight; its end as written (00.00 after the last).
    struct Fascia {
        int inizio = 0;
        int fine = 0;
        QString didascalia() const; // "08.00 - 09.00"
    };

    // A stored hall row of a booking ("PrenotazioneSala").
    struct RigaSala {
        std::int32_t indice = 0;
        std::int32_t indicePrenotazione = 0;
        vm::DateTime dal;
        vm::DateTime al;
        int daOra = 0; // seconds from midnight
        int aOra = 0;  // as ZeroTo24 reads it: 00.00 is the end of the day
        int aOraArchiviata = 0; // as stored, to show
    };

    // The booking of a clicked row, as the panel shows it.
    struct DatiPrenotazione {
        QString nro;
        QString del;
        QString note;
        QString ragSociale;
    };

    // The slots of a day: `numero` slots of `durata` from 00.00. One slot a day is the whole day,
    // whatever length was set before.
    static QList<Fascia> fasce(std::int64_t numero, const vm::DateTime &durata);

    // Day columns for the period: two for each day from `inizio` to `fine`, plus one; one for a
    // period that ends before it starts.
    static int giorni(const vm::DateTime &inizio, const vm::DateTime &fine);

    // Row 0 of a day's column: the letter of its month's name at the position of its day ("G" on
    // 1 January, "o" on 7 January), "" after the name's length.
    static QString letteraMese(const vm::DateTime &giorno);
    static QString nomeMese(int mese);
    static int coloreMese(const vm::DateTime &giorno);

    // An end time: 00.00 stands for the end of the day.
    static int ZeroTo24(int secondi) { return secondi == 0 ? FineGiorno : secondi; }
    // Whether hours `daOra` to `aOra` (aOra after ZeroTo24) cover the slot: across its start,
    // across its end, or inside it.
    static bool copre(int daOra, int aOra, const Fascia &fascia);

    // The colour of every slot cell: [slot][day column from 0], for the rows in (Dal, DaOra) order.
    static QList<QList<int>> colori(const QList<RigaSala> &righe, const vm::DateTime &inizio, int giorni,
                                    const QList<Fascia> &fasce);

    PlanningSale(const vm::db::Database &db, shared::GestoreErrori &errori) : m_db(db), m_errori(errori) {}

    // The hall types of every company, each once, in code order.
    QStringList tipologie() const;
    // The booked hall rows of the type, in (Dal, DaOra) order.
    QList<RigaSala> righe(const QString &codiceTipologia) const;
    // The row whose colour shows in the slot of the day (the last that covers it); none: free.
    std::optional<RigaSala> TrovaIndiceMovimentoPrenotazione(const QString &codiceTipologia, const vm::DateTime &giorno,
                                                            const Fascia &fascia) const;
    // The row and its booking, as stored now; none when gone.
    std::optional<RigaSala> riga(std::int32_t indice) const;
    std::optional<DatiPrenotazione> prenotazione(std::int32_t indice) const;

private:
    const vm::db::Database &m_db;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::halls
