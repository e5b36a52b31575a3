/*
 * Handles the VAT rates typed in the configuration and finds which slots the documents use.
 * normalizza gives equal rates one same text, which is what lets ripetuto compare slots as plain
 * strings.
 */
#include "settings/SlotIva.h"

#include "settings/CampiConfigurazione.h"

#include "db/Database.h"
#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"

namespace vm::settings {

QString SlotIva::normalizza(const QString &testo)
{
    // A text that is no number stays as typed, for the save to refuse by the slot's name: "1.5"
    // pasted is never the rate 15.
    const std::optional<double> letta = shared::LeggiNumeroDigitato(testo);
    if (!letta)
        return testo;
    const double aliquota = *letta;
    // 100 itself is accepted, while 0, -5 and 100,5 all empty the slot.
    if (aliquota == 0 || aliquota < 0 || aliquota > 100)
        return QString();
    return CampiConfigurazione::numeroComeTesto(aliquota);
}

int SlotIva::ripetuto(const QStringList &slot)
{
    for (int i = 0; i < slot.size(); ++i) {
        if (slot.at(i).isEmpty())
            continue;
        for (int j = i + 1; j < slot.size(); ++j) {
            // For "22", "10", "", "10" the match is found at i = 1 and j = 3, and the result is 2,
            // the earlier slot counted from 1.
            if (slot.at(i) == slot.at(j))
                return i + 1;
        }
    }
    return 0;
}

std::array<bool, SlotIva::NumeroSlot> SlotIva::inUso(const vm::db::Database &archivio)
{
    std::array<bool, NumeroSlot> usati{};
    const vm::db::Recordset somme = archivio.openRecordset(
        QStringLiteral("select sum(iva1) as somma1, sum(iva2) as somma2, sum(iva3) as somma3, sum(iva4) as somma4,"
                       "sum(iva5) as somma5, sum(iva6) as somma6,sum(iva7) as somma7,sum(iva8) as somma8 "
                       "from testate "));
    if (somme.eof())
        return usati;
    for (int slot = 1; slot < NumeroSlot; ++slot) {
        const vm::db::Value somma = somme.value(QStringLiteral("somma%1").arg(slot));
        // A sum over no documents, or over Null amounts alone, is Null and leaves the slot free.
        usati[size_t(slot)] = !somma.isNull() && somma.toDouble() != 0;
    }
    return usati;
}

} // namespace vm::settings
