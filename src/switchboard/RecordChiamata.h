#pragma once

#include "db/DateTime.h"

#include <QString>

#include <optional>

namespace vm::switchboard {

// One outside call as the switchboard prints it on its serial line: a text line in fixed
// columns, column 1 being the first character. What lies between the fields and after column 81
// is not read.
//
//   1-4 call number   6-10 extension   12-14 line   16-23 duration hh:mm:ss   25-32 day dd/mm/yy
//   34-38 start hh:mm   40-58 number dialled   64-68 metering pulses   70-77 "," 79-81 amount
struct RecordChiamata {
    QString IndiceMovimentoCentralino; // the switchboard's call number; with the day it names a call
    QString Interno;                   // the extension that made the call
    QString Linea;                     // the outside line
    QString TestoDurata;               // columns 16-23 as they stand
    vm::DateTime Durata;               // a time of day
    vm::DateTime Data;                 // the day, no time
    vm::DateTime Ora;                  // the start, a time of day
    QString NumeroTelefono;
    double Scatti = 0;                 // blank columns (a line that ends before them): none
    std::optional<double> ImportoCentralino; // the switchboard's own amount; none when it is no number

    // Passed over without a word: an empty line (or one of blanks only), or a call that lasted
    // "00:00:00" (not answered).
    static bool daSaltare(const QString &riga);
    // The call of a line; nothing when its duration, day or start time does not read (a heading
    // the switchboard prints, a record cut short), or its metering pulses are no whole number
    // from 0 (read strictly: no exponent).
    static std::optional<RecordChiamata> leggi(const QString &riga);
    // The switchboard's amount: the whole part of columns 70-77 and the decimals of 79-81, each
    // without its blanks, read strictly as an Italian amount from 0 ("       1" and "250" give
    // 1,25); both blank (a line that ends after the pulses) give 0. Nothing for anything else
    // ("12.50", "1,5e2", "-1"), so that a damaged record is never priced as another amount.
    static std::optional<double> importoRecord(const QString &intero, const QString &decimali);

    // What names the call whatever the bytes of the text that brought it: its call number, day,
    // start, extension and number dialled ("27|16/12/2026|09:07|12A|0554321").
    QString identita() const;

    // The price of a call by the minute: (minutes + 60 x hours + 1) x cost. The seconds take no
    // part and the one minute is always added (00:02:00 counts 3). 0 when the text is no time.
    static double CalcolaPrezzoalMinuto(const QString &durata, double costoAlMinuto);
    // The call's amount: by the minute when a cost per minute is set, else the switchboard's own;
    // nothing when that is the one it needs and the record's is no number.
    std::optional<double> importo(double costoAlMinuto) const;
};

} // namespace vm::switchboard
