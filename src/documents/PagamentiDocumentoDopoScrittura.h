#pragma once

#include "documents/PagamentiDocumento.h"
#include "documents/RighePagamenti.h"

#include <QString>

#include <optional>

namespace vm::documents {

// What a document save found inside its write about what the form shows beside the document (the
// paid state of its instalments, whether its payment term is in the table, another type of its
// numbering group with its number), as the write left the archive: the reload after the commit
// shows it, as it shows the record the write left, without asking again. Each is there only when
// the write worked it out.
struct PagamentiDocumentoDopoScrittura {
    // The document the answers are of.
    std::optional<ChiaveDocumento> chiave;
    std::optional<PagamentiDocumento::StatoPagamenti> statoPagamenti;
    // The term's description as looked up, and whether the table has it.
    std::optional<QString> termine;
    bool termineInTabella = false;
    std::optional<QString> messaggioNumeroNelGruppo;
};

} // namespace vm::documents
