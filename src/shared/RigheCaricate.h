#pragma once

#include "db/RowBlock.h"
#include "db/Value.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vm::db {
class Database;
}

namespace vm::shared {

struct IndiceColonne;

// Some rows of one table as a form read them when it loaded its record, kept so that its save can
// compare them, inside its own transaction, with what is stored then. Several workstations work on
// one archive: between the load and the save another one may have changed a row, deleted it or
// added one, and the save must neither undo nor revive what it wrote. The rows are read whole,
// with every column, and compared value for value as the archive gives them back.
class RigheCaricate
{
public:
    // The rows of `tabella` that `condizione` picks (an SQL condition, "?" for each of
    // `parametri`), known by the whole-number column `chiave`. No condition: the whole table. No
    // `chiave`: a table keyed by a text, the condition picking one row by it, known as key 1.
    struct Selezione {
        QString tabella;
        QString condizione;
        vm::db::Params parametri;
        QString chiave = QStringLiteral("Indice");
    };

    // How a row read at the load stands now.
    enum class Stato {
        Invariata,  // stored as it was read
        Modificata, // stored with another value in a column compared
        Cancellata, // no longer stored
    };

    // Nothing read: the record was not loaded from the archive (a new one).
    RigheCaricate() = default;

    // The rows the selection picks now.
    static RigheCaricate leggi(const vm::db::Database &db, const Selezione &selezione);
    // The same selection read again now (inside a save's transaction), to compare with this one.
    RigheCaricate rileggi(const vm::db::Database &db) const;
    // The one row `chiave` of this reading as a reading of its own, read again by its key alone:
    // the row of a list that a form puts into its boxes, as the list read it. Nothing read when
    // this reading does not hold the row.
    RigheCaricate riga(std::int64_t chiave) const;

    bool letta() const { return m_letta; }
    const Selezione &selezione() const { return m_selezione; }
    bool vuota() const { return righe().empty(); }
    // The keys read, in ascending order.
    QList<std::int64_t> chiavi() const;
    bool contiene(std::int64_t chiave) const { return righe().count(chiave) != 0; }
    // A column of a row read; NULL for a row or column not read.
    vm::db::Value valore(std::int64_t chiave, const QString &colonna) const;
    // Every row read, in the order of its key, with the columns named in that order (NULL for a
    // column not read): a form filled from the reading itself reads nothing twice.
    std::vector<std::vector<vm::db::Value>> valori(const QStringList &colonne) const;
    // The columns read, in the order the archive gives them, and where each of `nomi` stands
    // among them (-1 for a column not read): worked out once for many rows.
    const QStringList &colonne() const { return m_colonne; }
    std::vector<int> posizioni(const QStringList &nomi) const;
    // The values of a row read, in the order of colonne(), where the reading holds them: a view
    // that is null for a row not read, and whose values are a span (*valori).
    class Valori
    {
    public:
        Valori() = default;
        explicit Valori(std::span<const vm::db::Value> valori) : m_valori(valori), m_letta(true) {}
        explicit operator bool() const { return m_letta; }
        bool operator==(std::nullptr_t) const { return !m_letta; }
        std::span<const vm::db::Value> operator*() const { return m_valori; }
        const vm::db::Value &operator[](std::size_t c) const { return m_valori[c]; }

    private:
        std::span<const vm::db::Value> m_valori;
        bool m_letta = false;
    };
    Valori valoriRiga(std::int64_t chiave) const;
    // The same for the row `i` in the order of the keys (chiavi()[i]; i below their number): rows
    // walked in that order without finding each key.
    std::span<const vm::db::Value> valoriAl(std::size_t i) const { return righe().valori(i); }
    // Whether `altra` is this very reading (a copy of it, its rows shared), not another reading of the same rows.
    bool stessaLettura(const RigheCaricate &altra) const { return stesseRighe(altra); }
    // The rows of `altra` put in place of those of this reading with the same keys, and added; the
    // rows of this reading that `via` holds and `altra` does not are dropped. Both are readings of
    // one table: a part of a reading read again.
    void sostituisci(const RigheCaricate &altra, const QList<std::int64_t> &via);

    // How the row `chiave` of this reading stands in `ora`, read again with the same selection:
    // compared on every column except `esclusa` (the columns that other windows keep, such as a
    // total worked out from other rows), or only on `solo` when it is not empty. A row this
    // reading does not hold counts as Invariata (nothing was loaded to lose). A name that is no
    // column of this reading is an error at once (db::DbError ItemNotFound).
    Stato stato(const RigheCaricate &ora, std::int64_t chiave, const QStringList &esclusa = {}) const;
    Stato statoSu(const RigheCaricate &ora, std::int64_t chiave, const QStringList &solo) const;
    // The same worked out once for many rows: where `ora` holds each column of this reading that
    // is compared (those of `solo`), then how row `chiave` stands on them.
    std::vector<int> confrontoSu(const RigheCaricate &ora, const QStringList &solo) const { return confrontate(ora, solo, true); }
    Stato statoCon(const RigheCaricate &ora, std::int64_t chiave, const std::vector<int> &confronto) const
    {
        return confronta(ora, chiave, confronto);
    }
    // Whether the one column stands now as it was read (a row gone counts as changed).
    bool cambiata(const RigheCaricate &ora, std::int64_t chiave, const QString &colonna) const;
    // The same for each of `colonne` at once (a header's columns).
    std::vector<char> cambiate(const RigheCaricate &ora, std::int64_t chiave, const QStringList &colonne) const;
    // The first row read that is no longer Invariata in `ora` (on every column but `esclusa`),
    // with its state; Invariata and key 0 when every one is.
    struct Differenza {
        Stato stato = Stato::Invariata;
        std::int64_t chiave = 0;
    };
    Differenza primaDifferenza(const RigheCaricate &ora, const QStringList &esclusa = {}) const;
    // The keys stored in `ora` that this reading does not hold: rows added elsewhere since.
    QList<std::int64_t> aggiunte(const RigheCaricate &ora) const;

private:
    int colonna(const QString &nome) const;
    // Whether `ora` holds the very rows of this reading (a reading handed over as still stored):
    // every row stands as read.
    bool stesseRighe(const RigheCaricate &ora) const { return m_righe && m_righe == ora.m_righe && m_colonne == ora.m_colonne; }
    // For each column of this reading, where `ora` holds it; -1 for a column not compared (left
    // out by `colonne`, or not in `ora`). Worked out once for all the rows compared.
    std::vector<int> confrontate(const RigheCaricate &ora, const QStringList &colonne, bool solo) const;
    Stato confronta(const RigheCaricate &ora, std::int64_t chiave, const std::vector<int> &confrontate) const;

    // The rows by their keys, in ascending order of key, their values as read, in blocks of whole
    // rows: shared by the copies of a reading (a form keeps its reading and hands it to its save);
    // a reading changed gets rows of its own.
    class Righe
    {
    public:
        Righe() = default;
        // Rows read in any order (`chiavi` of the rows of `valori`, in the same order): held in the
        // order of their keys, the last read of a key kept.
        Righe(std::size_t colonne, QList<std::int64_t> &&chiavi, vm::db::RowValues &&valori);

        std::size_t size() const { return std::size_t(m_chiavi.size()); }
        bool empty() const { return m_chiavi.empty(); }
        std::size_t colonne() const { return m_colonne; }
        const QList<std::int64_t> &chiavi() const { return m_chiavi; }
        std::span<const vm::db::Value> valori(std::size_t i) const
        {
            if (m_posti.empty())
                return {m_blocchi.front()->row(int(i)), m_colonne};
            const std::uint64_t posto = m_posti[i];
            return {m_blocchi[std::size_t(posto >> 32)]->row(int(posto & 0xffffffffU)), m_colonne};
        }
        // Where row `chiave` is; size() when not held.
        std::size_t trova(std::int64_t chiave) const;
        size_t count(std::int64_t chiave) const { return trova(chiave) != size() ? 1 : 0; }
        // The rows of `altra` (its columns where `dove` says, NULL for -1) put in place of those
        // held with the same keys, and added; those of `via` that `altra` does not hold dropped.
        // The rows kept stay where they are, shared with this.
        Righe unite(const Righe &altra, const std::vector<int> &dove, const QList<std::int64_t> &via) const;

    private:
        std::size_t m_colonne = 0;
        QList<std::int64_t> m_chiavi; // handed out as they are: a reading's keys are never changed
        // The rows' values, in blocks shared by the readings made of them (a part read again keeps
        // the rows it did not read where they are); where each key's row is (block << 32 | row);
        // none: the first block's rows in the keys' order.
        std::vector<std::shared_ptr<const vm::db::RowValues>> m_blocchi;
        std::vector<std::uint64_t> m_posti;
        std::uint64_t posto(std::size_t i) const { return m_posti.empty() ? i : m_posti[i]; }

    };
    const Righe &righe() const;

    Selezione m_selezione;
    bool m_letta = false;
    QStringList m_colonne;
    // Each column by its name, as spelt and with letter case folded, found when first needed.
    mutable std::shared_ptr<const IndiceColonne> m_indice;
    std::shared_ptr<Righe> m_righe;
};

} // namespace vm::shared
