#pragma once

#include <QString>

#include <cstdint>

namespace vm::rooms {

// How the entry boxes of these windows are read.
class LetturaCampi
{
public:
    // The number at the start of the text as a whole number: blanks skipped, "." as the decimal
    // point, the nearest whole number ("3 camere" 3, "2.6" 3, "-1" -1, "abc" 0); kept within a long.
    static std::int32_t intero(const QString &testo);
    // An amount as the operator types it (ConvertiInNumero: "," decimal, "." thousands); 0 for a
    // text of more digits than any number holds.
    static double importo(const QString &testo);
    // A record key box: its leading number, 0 for an empty box or a new record.
    static std::int32_t indice(const QString &testo) { return intero(testo); }
};

} // namespace vm::rooms
