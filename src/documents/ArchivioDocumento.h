#pragma once

#include "documents/ModelloDocumento.h"
#include "documents/RighePagamenti.h"

#include "shared/RigheCaricate.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::documents {

// The rows of one document in Testate and Righe, read into the document's model and written
// from it. A document is its key (type, day, number) in every row; the lines come in the order
// of their line numbers. Only reads and writes: the callers decide on transactions, questions
// and errors.
class ArchivioDocumento
{
public:
    using Campi = std::vector<std::pair<QString, vm::db::Value>>;

    // Fills the header boxes from the stored header, as the load shows them (amounts formatted,
    // discounts only when not 0, a Null as the empty text). False when the key has no header;
    // the model is then left as it was.
    static bool leggiTestata(const vm::db::Database &db, const ChiaveDocumento &chiave, ModelloDocumento &doc);
    // The same from a reading of the header `indice` (the form's one reading of the document).
    static bool leggiTestata(const shared::RigheCaricate &letta, std::int64_t indice, ModelloDocumento &doc);
    // The lines of a reading of the document's stored lines (every column), in their order, each
    // field of Righe in its grid column as text.
    static std::vector<RigaFatt> righe(const shared::RigheCaricate &lette);
    // The stored lines of such a reading in that order, with where each field of the grid's
    // columns (nomiCampiRiga()) stands among the columns read (-1: not read).
    struct LineeLette {
        std::vector<int> dove;
        std::vector<shared::RigheCaricate::Valori> righe;
        std::vector<std::int64_t> chiavi; // each line's key, in the same order
    };
    static LineeLette lineeLette(const shared::RigheCaricate &lette);
    // The stored lines, read now.
    static std::vector<RigaFatt> leggiRighe(const vm::db::Database &db, const ChiaveDocumento &chiave);
    static bool esisteTestata(const vm::db::Database &db, const ChiaveDocumento &chiave);

    // The day of a stored document of the type and number dated in the year of `data`
    // (ControllaNumeriDoppiDocE); nothing when there is none.
    static std::optional<vm::DateTime> ControllaNumeriDoppiDocE(const vm::db::Database &db, const QString &tipo,
                                                                const vm::DateTime &data, std::int32_t numero);

    // The header fields the save writes, in its order, from the model whose totals and paid
    // amounts are final. The key is the one given (the number may have been taken again).
    static Campi campiTestata(const ModelloDocumento &doc, const ChiaveDocumento &chiave, bool multiAzienda,
                              std::int32_t indiceCollegato);
    // The fields of the line in position `riga` (1 for the first).
    static Campi campiRiga(const RigaFatt &cella, int riga, const ChiaveDocumento &chiave);
    // The same values without their names, in the order of nomiCampiRiga(), for the many lines of
    // one document: its key's values made once.
    static constexpr std::size_t CampiRiga = 19;
    using ValoriRiga = std::array<vm::db::Value, CampiRiga>;
    struct ChiaveRiga {
        explicit ChiaveRiga(const ChiaveDocumento &chiave)
            : tipo(chiave.TipoDoc), data(chiave.DataDoc.dateOnly()), numero(chiave.NroDoc)
        {
        }
        QString tipo;
        vm::db::Value data;
        vm::db::Value numero;
    };
    static const std::array<QString, CampiRiga> &nomiCampiRiga();
    static ValoriRiga valoriRiga(const RigaFatt &cella, int riga, const ChiaveRiga &chiave);

    // Deletes the header and the lines of the key (its payment rows are the caller's): a document
    // no form loaded (the bulk deletion, one replaced by another of its number), or lines stored
    // without a header.
    static void cancella(const vm::db::Database &db, const ChiaveDocumento &chiave);

    // Every type the documents carry, as ClassificaNuoviDocumenti adds them to the type list.
    static QStringList TipiRegistrati(const vm::db::Database &db);
};

} // namespace vm::documents
