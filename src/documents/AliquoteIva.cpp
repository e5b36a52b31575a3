/*
 * Finds rates in the table of slots by exact comparison and fills that table from the settings.
 * The loading overloads call one another: the one with the error routine runs the one that opens
 * the archive, which runs the one that reads the row, so the rule for missing values stands in one
 * place.
 */
#include "documents/AliquoteIva.h"

#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <optional>

namespace vm::documents {

int AliquoteIva::IndiceAliquotaIva(double aliquota) const
{
    // The lowest slot wins when several hold the same rate.
    for (int slot = 0; slot < NumeroSlot; ++slot) {
        if (m_tabella[slot] == aliquota)
            return slot;
    }
    return 0;
}

bool AliquoteIva::IsAliquotaIvaValida(const QString &testo) const
{
    if (testo.isEmpty())
        return false;
    if (testo == QLatin1String("0"))
        return true;
    // A code that is no number ("ab") is no rate, even where an unconfigured slot holds 0.
    // Read as every typed number is: a pasted "2.2" is no rate, never 22.
    const std::optional<double> aliquota = shared::LeggiNumeroDigitato(testo);
    if (!aliquota)
        return false;
    // Starts from 1 because slot 0 is already answered by the text "0" above.
    for (int slot = 1; slot < NumeroSlot; ++slot) {
        if (m_tabella[slot] == *aliquota)
            return true;
    }
    return false;
}

void AliquoteIva::CaricaAliquoteIva(Tabella &tabella, const vm::db::Database &archivio)
{
    const vm::db::Recordset riga = archivio.openRecordset(
        QStringLiteral("SELECT ValIva1, ValIva2, ValIva3, ValIva4, ValIva5, ValIva6, ValIva7, ValIva8 FROM Configurazioni"));
    if (riga.eof())
        return;
    // Filled aside and assigned at the end, so a read that throws halfway leaves the caller's
    // table whole. With ValIva1 at 22 and ValIva2 Null, slot 1 becomes 22 and slot 2 keeps 10.
    Tabella letta = Predefinite;
    for (int slot = 1; slot < NumeroSlot; ++slot) {
        const vm::db::Value valore = riga.value(slot - 1);
        if (!valore.isNull() && valore.toDouble() != 0)
            letta[slot] = valore.toDouble();
    }
    tabella = letta;
}

void AliquoteIva::CaricaAliquoteIva(shared::StatoGlobale &stato)
{
    const vm::db::Database archivio = vm::db::Database::open(stato.programma.PercorsoArchivio);
    CaricaAliquoteIva(stato.fattura.AliquoteIva, archivio);
}

void AliquoteIva::CaricaAliquoteIva(shared::StatoGlobale &stato, shared::GestoreErrori &errori)
{
    errori.step([&] { CaricaAliquoteIva(stato); });
}

} // namespace vm::documents
