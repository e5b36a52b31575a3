#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"
#include "shared/RegistrazioneRecord.h"

#include "db/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
class Value;
} // namespace vm::db

namespace vm::halls {

// What the documents made from a hall booking billed, as a save of the booking asks about it. A
// hall document bills the whole booking (its halls, its extras, its discount): a save that changes
// any of that after one was made asks first, naming the document, and once the operator agrees the
// booking is left not settled, since what changed is on no document.
//
// The booking keeps no reference to its documents: a document made from it is linked to it
// (IndiceDocumentoCollegato) and bills its halls on lines "Sala: ...", which tells it from the
// document of a room or beach booking linked to the same number.
class FatturatoPrenotazioneSala
{
public:
    struct Documento {
        QString tipo;
        std::int32_t numero = 0;
        vm::DateTime data;
        bool operator==(const Documento &) const = default;
    };

    // The last closing document made from the booking `indice` (by its date, then its number), as
    // every booking's closing document is told (bookings::FatturatoPrenotazione); none when none
    // was. Inside the caller's operation.
    static std::optional<Documento> ultimo(const vm::db::Database &db, std::int64_t indice);

    // Whether the save `form` changes what a document of the booking billed: a hall row's hall,
    // days, times, amount or rate, an extra's type, description, quantity, amount or rate, a row
    // added to either or taken out, or the discount as `ora` (the booking as stored when the save
    // runs) holds it. Rows in another order bill the same.
    static bool cambiaIlFatturato(const shared::RecordDelForm &form, const shared::RecordLetto &ora);

    // "Attenzione, la prenotazione N° 1 è già stata fatturata con Fattura n.ro 1 del 20/03/2025: le
    // modifiche non saranno nel documento. Continuare?"
    static QString domanda(const shared::AltraPostazione::Record &record, const Documento &documento);
    // Before a second document of the booking: "Attenzione, la prenotazione N° 7 è già stata
    // fatturata con Fattura n.ro 1 del 10/03/2026. Creare comunque il documento?"
    static QString domandaDocumento(const shared::AltraPostazione::Record &record, const Documento &documento);

    // The booking's state that marks it settled ("Saldato").
    static bool saldata(const vm::db::Value &stato);
};

} // namespace vm::halls
