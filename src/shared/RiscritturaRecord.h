#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {

// What a form loaded into its fields of a record that another area owns and that the form writes
// back (a guest's registry card written from a booking form): the record's row as stored when the
// fields were filled, and the fields as the form held them then.
struct RecordRiscritto {
    // The row by its key; nothing read when the form is linked to no stored record (none, or one
    // already gone when the fields were filled).
    RigheCaricate letta;
    // The form's values right after the fields were filled; none: every field counts as changed.
    RigaRecord valori;

    // The row of `chiave` in `tabella` as stored now: nothing read when it is not stored.
    static RigheCaricate leggi(const vm::db::Database &db, const TabellaRecord &tabella, std::int64_t chiave);
};

// The write-back of a record another area owns: only the fields the form holds (those set in its
// row) that changed on this form since they were filled; a field changed here that was also changed on the record elsewhere since, to
// another value, is asked about first, as the record's own form asks; a record deleted elsewhere is
// not written again without the question.
class RiscritturaRecord
{
public:
    struct Esito {
        std::int64_t chiave = 0; // the record written, or left as it was
        bool scritta = false;    // a row was added or changed
        // Nothing written: what happened elsewhere, and the row as stored now (the base of the
        // write-back made after the operator's Yes).
        std::optional<AltraPostazione::Scontro> scontro;
        RigheCaricate letta; // the row as stored once written: the base of the next write-back
    };

    // Inside the caller's operation. `chiave` 0 (linked to nothing): a new row with `nuova` (all
    // its fields). A record gone: asked (Cancellata) unless `base` is the reading made when the
    // operator was asked, which then adds it again with `nuova`. `nonModificare`: a stored record
    // is left as it is. `base` is `caricato.letta`, or the clash's row after a Yes.
    static Esito scrivi(const vm::db::Database &db, const TabellaRecord &tabella, std::int64_t chiave, const RecordRiscritto &caricato,
                        const RigheCaricate &base, const RigaRecord &adesso, const RigaRecord &nuova, bool nonModificare,
                        const AltraPostazione::Record &record);
};

} // namespace vm::shared
