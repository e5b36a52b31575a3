#pragma once

#include "documents/RighePagamenti.h"

#include <QList>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The deposits of a room booking that its deposits' document billed: the booking's panel makes
// that document of deposit lines alone (the title "Acconto Prenotazione N° 3 del 01/12/2024",
// with or without a line " - 02/12/2024 : Caparra" for each deposit) linked to the booking
// (IndiceDocumentoCollegato), and marks the deposits it bills invoiced (EffettuataFatturaRicevuta,
// "F/R"). The stay's closing document deducts the deposits so marked as billed already; a
// deposits' document deleted takes its deposits' mark with it, so that they are billed again.
class AccontiDocumento
{
public:
    // Inside the deletion's write, before the document goes: the deposits (TabellaMovimenti
    // indices) the stored document of the key billed and that are still marked. Lines naming a
    // deposit match it by day, description and amount; a title alone (deposits not detailed)
    // matches the marked deposits, not named by another deposits' document of the booking, whose
    // amounts make its total. Nothing for any other document.
    static QList<std::int32_t> Fatturati(const vm::db::Database &db, const ChiaveDocumento &chiave);
    // Once the document is deleted: the mark cleared.
    static void Sciogli(const vm::db::Database &db, const QList<std::int32_t> &acconti);
};

} // namespace vm::documents
