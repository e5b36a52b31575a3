#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vm::db {
class Database;
}

namespace vm::settings {

// The nine VAT slots of the configuration (frame "ALIQUOTE  IVA  UTILIZZATE"): slot 0 is the fixed
// rate 0, slots 1 to 8 a percentage each or empty. Documents keep their tax by slot, so a slot
// some document uses keeps its rate, and no rate may stand in two slots.
class SlotIva
{
public:
    static constexpr int NumeroSlot = 9;

    // Iva1_LostFocus .. Iva8_LostFocus: the typed rate as a number with the decimal comma
    // ("10,00" gives "10", "5,50" "5,5"); empty for 0 and for a rate below 0 or above 100; a text
    // that is no number ("abc", "1.5") stays as typed, for the save to refuse.
    static QString normalizza(const QString &testo);

    // ControlloIve: the texts of slots 1 to 8 in order; the first slot (1..8) whose text is not
    // empty and equals a later slot's, exactly; 0 when none repeats.
    static int ripetuto(const QStringList &slot);
    static QString messaggioRipetuto() { return QStringLiteral("Lo stesso valore Iva è ripetuto, Cancellare il valore ripetuto"); }

    // BloccaIveInUso: for slots 1 to 8, whether the documents of the archive (every company, every
    // year) hold a tax amount in that slot that adds up to a number other than 0. Slot 0 is never
    // in use. Throws DbError when the sums cannot be read.
    static std::array<bool, NumeroSlot> inUso(const vm::db::Database &archivio);
};

} // namespace vm::settings
