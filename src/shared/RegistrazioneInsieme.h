#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/Value.h"

#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {

// A set of rows that its form saves as a whole (a floor of the room plan, the table of extensions,
// a settings row, a page layout's fields, a group of documents): declared as one table, with its
// columns, the link that ties its rows to a value (`legata`) and the values that pick them
// (`dove`). It is read whole when the form loads it; its save compares it whole, inside its
// operation, with what is stored then: a row changed on a declared column, gone or come since is
// the clash, and nothing is written before the operator is asked. The write is the area's own.
class RegistrazioneInsieme
{
public:
    // The rows of the set now, whole: those of `tabella` its link ties to `legame` and its picks
    // choose; with no link, every row keyed above 0 that the picks choose. A declared column the
    // archive does not have is an error at once.
    static RigheCaricate leggi(const vm::db::Database &db, const TabellaRecord &tabella, const vm::db::Value &legame = {});

    // Inside the caller's write operation: the clash when the set stands otherwise than `caricate`
    // (its reading at the load, or after a Yes the clash's); the set counts as deleted when every
    // row read is gone and none came. Otherwise, and when nothing was read (a set the form did not
    // load), `scrivi` writes it, given the set as stored now.
    static std::optional<AltraPostazione::Scontro> registra(const vm::db::Database &db, const TabellaRecord &tabella,
                                                            const RigheCaricate &caricate, const AltraPostazione::Record &nome,
                                                            const std::function<void(const RigheCaricate &ora)> &scrivi);
    // The comparison alone, with the set as stored now in `ora`.
    static std::optional<AltraPostazione::Scontro> confronta(const TabellaRecord &tabella, const RigheCaricate &caricate,
                                                             const RigheCaricate &ora, const AltraPostazione::Record &nome);
};

} // namespace vm::shared
