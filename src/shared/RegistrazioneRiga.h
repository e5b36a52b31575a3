#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include "db/Value.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::shared {

class GestoreErrori;

// A record of one row, declared as one table: a row of a list (a price, a type, a wake-up call), a
// card, a settings row of its own. It is known by its key: a whole number, or the text of a
// table keyed by a text (a payment term by its description). A list reads its rows whole into a
// RigheCaricate, and a row picked from it is the row as loaded.
//
// Its save lets the last save win after a question: a row that another workstation changed on the
// columns the form owns and holds (a column never set is neither written nor compared), or deleted, since it was loaded is not written, and the clash comes back
// with the row as stored then. The save made after the operator's Yes, against that row,
// overwrites it or adds it again, while a change made in between is asked about again; No writes
// nothing (SalvaDopoDomanda asks and offers to reload).
class RegistrazioneRiga
{
public:
    struct Riga {
        // The row's key: a whole number, 0 for a row the form adds; a text for a table keyed by one.
        vm::db::Value chiave;
        // The values as the form holds them now: a column never set is never written.
        RigaRecord adesso;
        // As the form held them right after the load, for the columns other windows keep
        // (RuoloColonna::DalForm): one is written only when changed here. None: each counts as
        // changed when set.
        RigaRecord caricata;
    };

    struct Opzioni {
        // Inside the operation, once the row stands as loaded and before anything is written: the
        // area's own checks (a code taken, a colour used). False stops the save.
        std::function<bool(const vm::db::Database &db)> controlli;
        // What the declaration does not hold (a picture, a value the area works out), set on the
        // row before it is stored; `aggiunta` for a row added (or added again).
        std::function<void(vm::db::Recordset &riga, bool aggiunta)> campi;
        // Once stored: what the area writes with it, given the row's whole-number key (0 for a
        // table keyed by a text).
        std::function<void(const vm::db::Database &db, std::int64_t chiave)> dopo;
    };

    struct Esito {
        bool registrata = false;
        bool fermata = false;  // the area's checks stopped it
        std::int64_t chiave = 0; // the row written, by its whole-number key (0 for a table keyed by a text)
        // Nothing written: what happened elsewhere, and the row as stored now (the base of the
        // save made after the operator's Yes).
        std::optional<AltraPostazione::Scontro> scontro;
    };

    // The one row of `tabella` under `chiave`, as a reading of its own; nothing stored: an empty
    // reading. A declared column the archive does not have is an error at once.
    static RigheCaricate leggi(const vm::db::Database &db, const TabellaRecord &tabella, const vm::db::Value &chiave);
    // Whether `lette` holds the row under `chiave`.
    static bool contiene(const TabellaRecord &tabella, const RigheCaricate &lette, const vm::db::Value &chiave);

    // Inside the caller's write operation. `lette`: the reading the form took the row from (a
    // list's, or the row's own; after a Yes, the clash's). A row it does not hold is compared
    // with nothing: a row the form adds, or one another description names. The row is edited
    // where it is stored under its key, added otherwise (a whole-number key is then numbered
    // again).
    static Esito registra(const vm::db::Database &db, const TabellaRecord &tabella, const RigheCaricate &lette, const Riga &riga,
                          const AltraPostazione::Record &nome, const Opzioni &opzioni = {});

    // The same as one write operation on the archive at `percorso`, through the error routine (a
    // failure told with `seNonEseguita`, nothing of it left): nothing registered, fermata or
    // clash when the operation failed.
    static Esito salva(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const TabellaRecord &tabella,
                       const RigheCaricate &lette, const Riga &riga, const AltraPostazione::Record &nome, const Opzioni &opzioni = {});

    // Inside a delete's operation: the row under `chiave` deleted. When `lette` holds it and another
    // workstation changed it since on the declared columns, nothing is deleted and the clash comes
    // back; a row gone since is no loss. A row `lette` does not hold is deleted as it is stored.
    static std::optional<AltraPostazione::Scontro> cancella(const vm::db::Database &db, const TabellaRecord &tabella,
                                                            const RigheCaricate &lette, const vm::db::Value &chiave,
                                                            const AltraPostazione::Record &nome);

    // The same as one write operation on the archive at `percorso`, through the error routine (a
    // failure told with `seNonEseguita`, nothing of it left). False when nothing was deleted: a
    // failure, or the clash, then in `conflitto`.
    static bool elimina(GestoreErrori &errori, const QString &percorso, const QString &seNonEseguita, const TabellaRecord &tabella,
                        const RigheCaricate &lette, const vm::db::Value &chiave, const AltraPostazione::Record &nome,
                        std::optional<AltraPostazione::Conflitto> *conflitto);
};

} // namespace vm::shared
