#pragma once

#include "documents/AliquoteIva.h"
#include "documents/ModelloDocumento.h"

#include "db/ArchiveStamp.h"

#include <vector>

namespace vm::shared {
class RigheCaricate;
}

namespace vm::documents {

struct ModelloDocumento;
class RigheRicordate;

// The body check that comes before a save and after a load (Controlla_Corpo_Fattura): brings
// every line's cells into their stored form and records in CorpoDocumentoValido whether every
// priced line (quantity other than 0) carries a VAT code of the table. A priced line loses the
// edit mark of its description and its article code, gets its prices, quantity and amounts
// formatted, its position as line number and its discount within 0 to 100; a text line keeps
// only its description and line number. The goods-discount description follows its amount:
// "SCONTO MERCE" when an amount has none, nothing without an amount.
// With the lines remembered, a line the grid holds as the last load made it and that the check
// was found to leave as it is is not checked again.
void Controlla_Corpo_Fattura(ModelloDocumento &doc, const AliquoteIva &aliquote, RigheRicordate *ricordate = nullptr);
// The lines of a reading of the stored lines (every column) put into the model as the load gives
// them and the check then leaves them, in one pass: the same cells, the numbers taken from the
// stored values as their shown texts read back, without making those texts first.
// With the lines remembered, a stored line read as the last load read it is the grid line made
// of it then (the one in `prima`, the grid before the load, when it still holds it), and the
// lines remembered become those of this load. The grid is then made where `prima` lay, a line it
// still holds as remembered left in its place; `prima` is left without its lines. `momento` is
// a stamp at which the archive stored the lines as `lette` holds them (none: not known).
void Controlla_Corpo_Letto(ModelloDocumento &doc, const shared::RigheCaricate &lette, const AliquoteIva &aliquote,
                           RigheRicordate *ricordate = nullptr, std::vector<RigaFatt> *prima = nullptr,
                           const vm::db::ArchiveStamp &momento = {});

} // namespace vm::documents
