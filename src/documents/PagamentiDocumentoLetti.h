#pragma once

#include "documents/PagamentiDocumento.h"
#include "documents/RighePagamenti.h"
#include "documents/TerminePagamento.h"

#include "db/ArchiveStamp.h"

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

#include <QString>

#include <optional>

namespace vm::documents {

struct PagamentiDocumentoDopoScrittura;

// What a load of the document form read beside the document, at the moment of the archive it read
// the document at (`momento`): the document's payment rows, its payment term by the description
// looked up, the numbering group's message for its key. The save's checks take them instead of
// asking again while the archive stands at that very moment (nothing written anywhere since: the
// same stamp) and for the same key and description. Each is there only when the load read it
// whole, without a failure.
struct PagamentiDocumentoLetti {
    vm::db::ArchiveStamp momento;
    std::optional<ChiaveDocumento> chiave;
    std::optional<PagamentiDocumento::Righe> righe;
    std::optional<QString> termineCercato;
    std::optional<TerminePagamento> termine; // what the description found (nothing: none)
    std::optional<QString> messaggioNumeroNelGruppo;

    // What the form shows beside the document of `chiave` with the payment term `pagamento`: each
    // answer that `dopo` (what the save found, for this key) does not give is read on `db`. With
    // `momento`, the stamp of the reading of the record at this same moment, the answers read are
    // kept here under it when every reading succeeded; otherwise nothing is kept.
    struct Accanto {
        PagamentiDocumento::StatoPagamenti stato;
        bool termineInTabella = false;
        QString messaggioNumeroNelGruppo;
    };
    Accanto leggi(const vm::db::Database &db, const shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                  const ChiaveDocumento &chiave, const QString &pagamento, const PagamentiDocumentoDopoScrittura *dopo,
                  const vm::db::ArchiveStamp *momento);

    // Each answer where it holds at `ora` (a stamp of the same connection) for that key or
    // description; nullptr otherwise.
    const PagamentiDocumento::Righe *righeA(const vm::db::ArchiveStamp &ora) const
    {
        return ora == momento && chiave && righe ? &*righe : nullptr;
    }
    const QString *messaggioA(const vm::db::ArchiveStamp &ora, const ChiaveDocumento &di) const
    {
        return ora == momento && chiave && messaggioNumeroNelGruppo && chiave->TipoDoc == di.TipoDoc && chiave->DataDoc == di.DataDoc
                       && chiave->NroDoc == di.NroDoc
                   ? &*messaggioNumeroNelGruppo
                   : nullptr;
    }
    const std::optional<TerminePagamento> *termineA(const vm::db::ArchiveStamp &ora, const QString &descrizione) const
    {
        return ora == momento && termineCercato && *termineCercato == descrizione ? &termine : nullptr;
    }
};

} // namespace vm::documents
