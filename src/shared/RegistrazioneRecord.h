#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::shared {

// A set of child rows as the form hands it to the save.
struct ParteDelForm {
    bool registrata = false;    // the form holds the set, and its save writes it
    QList<RigaRecord> caricate; // the rows the form showed, as it held them right after its load
    QList<RigaRecord> adesso;   // as it holds them now; key 0 for a row added on the form
};

// A declared record as the form hands it to its save: typed values, as the form read them once
// from its controls; and the same right after the load, so that the save tells what the operator
// changed from what another workstation changed.
struct RecordDelForm {
    RigaRecord testataCaricata;
    RigaRecord testata; // key 0 for a record never stored
    std::vector<ParteDelForm> parti; // one for each declared set
    QStringList escluse;             // header columns this save neither writes nor compares
};

// Where the last save may not win, a clash refuses the save; where it may, the operator is asked.
enum class Politica { Rifiuta, Chiedi };

// What a save writes, worked out inside its operation from what the form loaded and what is
// stored now.
struct PianoRecord {
    // One row to write: all it owns (a row changed or added on the form), its position only (moved
    // on the form and stored as loaded), and the kept columns changed on the form. The columns the
    // area works out are written on every row added or written whole, and on the others the form
    // holds where they differ from what is stored when the save writes.
    struct Scrittura {
        int riga = 0;            // in the form's rows now
        std::int64_t chiave = 0; // the stored row to edit; 0 to add one
        bool proprie = false;
        bool posizione = false;
        QList<int> tenute;       // kept columns changed on the form
    };
    struct Parte {
        QList<std::int64_t> cancellate;
        QList<Scrittura> scritte;
        // The rows the form holds that the save leaves as stored, but for what the area works out.
        QList<std::pair<int, std::int64_t>> lasciate;
        // Whether the save changes what the set holds (a row written, added or deleted, not only
        // a kept column worked out again).
        bool cambiata() const;
    };

    // A clash: what happened elsewhere to what the form changed. Nothing is to be written.
    std::optional<AltraPostazione::Stato> scontro;
    RecordLetto ora;           // as stored when the save runs
    bool nuovo = false;        // the header is added
    QList<int> tenuteTestata;  // the header's kept columns changed on the form
    QStringList cambiateAltrove; // the header's kept columns changed elsewhere since the load
    bool testataCambiata = false; // the header's own columns changed on the form
    std::vector<Parte> parti;
};

// The save, the delete and the set-wide writes of a declared record: every writer of a record that
// another workstation may change goes through here. A save writes only what its form owns: a row
// the operator left alone stays as stored, whatever happened to it elsewhere (a row deleted
// elsewhere is not added again); rows added elsewhere stay; a column other windows keep is written
// only when changed on the form or worked out by the area; a row the operator changed, or took
// out, that another workstation changed or deleted is a clash, and the save writes nothing.
class RegistrazioneRecord
{
public:
    struct Opzioni {
        Politica politica = Politica::Rifiuta;
        // After the plan, before anything is written: the area's own checks inside the operation (a
        // number taken, a room booked, a document made meanwhile), and what they settle of the
        // record (a customer's key once its card is written). False stops the save; the area keeps
        // why.
        std::function<bool(const vm::db::Database &db, const PianoRecord &piano, RecordDelForm &form)> controlli;
        // What the declaration does not hold, set on each child row that is added or written whole
        // (the header holds only what is declared: what other windows set on it stays as stored).
        std::function<void(vm::db::Recordset &riga, int parte, const RigaRecord &valori)> campi;
        // The same said by name, for an area that sets it without `campi`: of the columns of the
        // row's table (`colonne`), those it sets, added to `nomi` with their values in `valori`. A
        // row written whole into a stored row then goes by its key, without reading it again.
        std::function<void(const QStringList &colonne, int parte, const RigaRecord &riga, QStringList &nomi,
                           std::vector<vm::db::Value> &valori)>
            campiPerNome;
        // Once the rows are written: what the area works out from them (totals, names of charges).
        std::function<void(const vm::db::Database &db, std::int64_t chiave)> dopo;
    };

    struct Esito {
        bool registrato = false;
        bool fermato = false;    // the area's checks stopped it
        std::int64_t chiave = 0; // the header's key once stored
        std::optional<AltraPostazione::Stato> scontro;
        // As stored when the save ran: after a clash where the operator is asked, the base of
        // the save made after Yes (so that a further change in between is asked again).
        RecordLetto ora;
    };

    // Inside the caller's write operation. `caricato`: what the form loaded, required for a stored
    // record (the form's key not 0): without a reading of that record the save is refused as
    // changed elsewhere (Modificata), nothing written. A record never stored (key 0) needs none.
    static Esito registra(const vm::db::Database &db, const RecordDichiarato &record, const RecordLetto &caricato, RecordDelForm form,
                          const Opzioni &opzioni);
    // Its two halves; the plan of a stored record without its reading is the same refusal.
    static PianoRecord pianifica(const vm::db::Database &db, const RecordDichiarato &record, const RecordLetto &caricato,
                                 const RecordDelForm &form, Politica politica);
    static std::int64_t esegui(const vm::db::Database &db, const RecordDichiarato &record, const PianoRecord &piano,
                               const RecordDelForm &form, const Opzioni &opzioni);
    // What `esegui` wrote, for each child table of the record: the keys of the rows it edited or
    // added (by the key each took) and of those it deleted. `note` is false where that is not
    // known (a row added without a key of its own, or the area's `dopo` writing what it will).
    struct Scritte {
        std::vector<QList<std::int64_t>> scritte;
        std::vector<QList<std::int64_t>> cancellate;
        bool note = true;
    };
    static std::int64_t esegui(const vm::db::Database &db, const RecordDichiarato &record, const PianoRecord &piano,
                               const RecordDelForm &form, const Opzioni &opzioni, Scritte &scritte);

    // Inside the delete's operation: when anything of the record changed or was added since the
    // form loaded it (the header, or any row of its child tables, those the form never showed
    // included), nothing is deleted and the clash comes back; otherwise the header and every
    // linked row of its child tables are deleted. A header column counts as changed only where
    // what is stored differs from what the form shows (`mostrata`; no row: from what it loaded).
    // `legami`, once the record is found as loaded and before its rows go: what the area clears of
    // the links other areas keep to those rows (a meal charged to a line of a booking).
    using Legami = std::function<void(const vm::db::Database &db, std::int64_t chiave)>;
    static std::optional<AltraPostazione::Stato> cancella(const vm::db::Database &db, const RecordDichiarato &record,
                                                          std::int64_t chiave, const RecordLetto &caricato,
                                                          const RigaRecord &mostrata = {}, const Legami &legami = {});

    // Inside the write of a command that bills what a form loaded (a document or a charge made
    // from it, a conversion, a merge): whether the record stands as the form loaded it, compared as
    // a delete compares it (the header's own and kept columns, every row of its child tables, those
    // the form never showed included, added rows too; not what the areas work out), and a row or
    // the header gone since is a change too. Nothing when it stands as loaded; a reading that found
    // no stored record is no record to bill (Modificata).
    static std::optional<AltraPostazione::Stato> confronta(const vm::db::Database &db, const RecordDichiarato &record,
                                                           const RecordLetto &caricato);

    // Inside a set-wide command's operation (every deposit marked): `colonna` takes `valore` on the
    // rows the form listed (`elencate`, read when the list was shown) that are still stored; the
    // rows the selection picks now that the list did not hold are not touched, and told.
    struct Insieme {
        QList<std::int64_t> scritte;
        QList<std::int64_t> altre;   // stored now and never listed: added elsewhere since
        QList<std::int64_t> sparite; // listed and no longer stored
    };
    static Insieme impostaSuElencate(const vm::db::Database &db, const RigheCaricate &elencate, const QString &colonna,
                                     const vm::db::Value &valore);
};

} // namespace vm::shared
