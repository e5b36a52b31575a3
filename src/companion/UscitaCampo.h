#pragma once

#include "db/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::companion {

// What one field of a layout prints, before it is placed: the text of a special field or of a
// column's value as its format says, and where the text starts in its box.
class UscitaCampo
{
public:
    // "Messaggio" its own text, "Numero Pagina" the page, "Pag. n di m" "Pag. 2 di 5"; nothing for
    // any other kind (a data field is read by its format).
    static std::optional<QString> testoSpeciale(const QString &tipo, const QString &nomeCampo, std::int32_t pagina,
                                                std::int32_t totalePagine);

    // A column's value as its format prints it: "Testo" as written (NroDoc followed by "/" and the
    // year of the row's DataDoc), "Data" as dd/mm/yyyy, "Numero" with its decimals and grouping,
    // not at all when 0 or with the option "OMETTI SE ZERO"; nothing for any other format or NULL.
    static std::optional<QString> testoDato(const QString &formato, const QString &colonna, const db::Value &valore,
                                            const db::Value &dataDoc, std::int32_t decimali, const QString &parametri);

    // The number a column's value holds, as a "Numero" field prints it: a stored number as it is,
    // a text by the reader of Italian numbers; nothing for a text that is no number, a date, NULL.
    static std::optional<double> numeroDelValore(const db::Value &valore);

    // The text's left edge: aligned left (0), right (1) or centred (2) in the box from `x` wide
    // `lunghezza`; nothing for any other alignment. A text wider than its box runs past it.
    static std::optional<double> sinistra(std::int32_t allineamento, double x, double lunghezza, double larghezzaTesto);
};

} // namespace vm::companion
