#pragma once

#include <QString>

#include <optional>

namespace vm::rooms {

// The VAT rate typed into a price row, in percent. A point is read as the decimal comma
// ("10.5" is 10,5), since no rate has thousands; a rate is taken when it lies above 0 and up to 100.
class AliquotaListino
{
public:
    static double leggi(const QString &testo);
    // The rate as the shared reading of typed numbers takes it, the point read as the decimal
    // comma: nothing for a text that is no number ("1.234,5", "4 %", "abc"); 0 for an empty box.
    static std::optional<double> letta(const QString &testo);
    static bool ammessa(double aliquota) { return aliquota > 0 && aliquota <= 100; }
    // The tax's name as the lists show it: the one the settings give, or "Iva".
    static QString etichetta(const QString &impostata) { return impostata.isEmpty() ? QStringLiteral("Iva") : impostata; }
};

} // namespace vm::rooms
