#pragma once

#include "db/ArchiveStamp.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>

#include <cstdint>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::shared {

// A declared record as read from the archive in one reading: its header row and every row of its
// child tables linked to it, whole (every column, by their keys), and from them the typed values
// of the declared columns. The form fills its controls from it and reads nothing twice; the save,
// the delete and the write-backs compare it, inside their own operation, with what is stored then.
class RecordLetto
{
public:
    // Nothing read: a record the form did not load from the archive.
    RecordLetto() = default;

    // The record `chiave` now (0: a record not stored yet, of which nothing is stored). The reads
    // see one moment of the archive. A declared column the archive does not have is an error at
    // once (db::DbError ItemNotFound).
    static RecordLetto leggi(const vm::db::Database &db, const RecordDichiarato &record, std::int64_t chiave);
    // Every column the declaration `tabella` names (its columns, key, link and picks) is one of
    // `lette`, a reading of its table: an error at once otherwise (db::DbError ItemNotFound).
    static void verifica(const TabellaRecord &tabella, const RigheCaricate &lette);
    // The same record read again now (inside a save's or a delete's operation): this reading
    // itself, its rows shared, where nothing was written to the archive, here or elsewhere, since
    // it was read whole (Database::unchangedSince).
    RecordLetto rileggi(const vm::db::Database &db) const;
    // A record of a header alone as the reading of a list holds its row (the deposit a form picks
    // from the list it shows): nothing is read again; a key the list does not hold is a record not
    // found. The row's columns are checked against the declaration as `leggi` checks them.
    static RecordLetto daElenco(const RecordDichiarato &record, const RigheCaricate &elenco, std::int64_t chiave);

    bool letto() const { return m_record != nullptr; }
    const RecordDichiarato *record() const { return m_record; }
    std::int64_t chiave() const { return m_chiave; }
    // Whether the header was stored when read.
    bool trovato() const { return m_testata.contiene(m_chiave); }

    // The header's declared values; all NULL when it was not found.
    RigaRecord testata() const;
    // The rows of the set `parte`, by their position, then their key.
    QList<RigaRecord> righe(int parte) const;
    QList<std::int64_t> chiavi(int parte) const { return m_insiemi[size_t(parte)]; }
    // One row of the set (any child row of its table) by its key; a row with key 0 when not read.
    RigaRecord riga(int parte, std::int64_t chiave) const;

    // Where the archive stood when the record was read whole in one moment, taken in the reading's
    // own read transaction, before its rows: the archive stored the record as read at this stamp.
    // None for a reading made of parts of several moments.
    const vm::db::ArchiveStamp &momento() const { return m_momento; }

    // The rows as read, for comparisons.
    const RigheCaricate &righeTestata() const { return m_testata; }
    const RigheCaricate &righeTabella(int tabella) const { return m_tabelle[size_t(tabella)]; }

    // The record `chiave` as a write inside the caller's operation leaves it, made from `letto`,
    // read earlier inside the same operation: its header read again; in each child table the rows
    // `scritte` (by their keys) read again and those `cancellate` dropped; the rest as read, since
    // nothing else writes inside the operation. The record is read again whole where that is less
    // work, where `letto` is of another key or found no header, or where the header's link to its
    // rows moved.
    static RecordLetto dopoScrittura(const vm::db::Database &db, RecordLetto letto, std::int64_t chiave,
                                     const std::vector<QList<std::int64_t>> &scritte,
                                     const std::vector<QList<std::int64_t>> &cancellate);

    // The rows of the set `parte` read again, in place of those read before (a list of deposits
    // shown again): the rest of the reading stays of its moment.
    void rileggiParte(const vm::db::Database &db, int parte);

private:
    void scegli();
    RigaRecord daRiga(const TabellaRecord &t, const RigheCaricate &lette, std::int64_t chiave) const;

    const RecordDichiarato *m_record = nullptr;
    std::int64_t m_chiave = 0;
    RigheCaricate m_testata;
    std::vector<RigheCaricate> m_tabelle;
    std::vector<QList<std::int64_t>> m_insiemi;
    // Where the archive stood when the record was read whole in one moment; none for a reading
    // made of parts of several moments.
    vm::db::ArchiveStamp m_momento;
};

} // namespace vm::shared
