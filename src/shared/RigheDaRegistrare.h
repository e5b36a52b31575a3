#pragma once

#include "shared/RigheCaricate.h"

#include <QList>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::shared {

// A set of child rows (a booking's room lines, guests, extras, places...) saved by their keys,
// against what the form loaded: a row the operator changed is edited in place, one taken out is
// deleted, one added on the form is added; a row the operator left alone stays as stored (changed
// or deleted elsewhere, it keeps what the other workstation did), and rows added elsewhere stay.
// A row changed (or taken out) here that another workstation changed, or changed here and deleted
// there, refuses the whole save. Rows moved only (their position renumbered by the form) are
// written where they still stand as loaded, and otherwise left.
class RigheDaRegistrare
{
public:
    // A row as the form holds it.
    struct Riga {
        std::int64_t chiave = 0; // the stored row's key; 0 for a row added on the form
        QStringList valori;      // what the save writes from the form, as the form shows it
        int posizione = 0;       // its place among the rows (IndiceRiga)
    };

    struct Scritta {
        int riga = 0;            // in the rows as the form holds them now
        std::int64_t chiave = 0; // the stored row to edit; 0 to add one
    };
    struct Piano {
        QList<std::int64_t> cancellate;
        QList<Scritta> scritte;
        // A clash: what happened elsewhere to the row changed here. Nothing is to be written.
        std::optional<RigheCaricate::Stato> rifiuto;
    };

    // `caricate`: the rows as stored at the load, `ora` the same read again inside the save;
    // `escluse`: the columns left out of the comparison (kept by other windows, or derived by the
    // save); `comeCaricate`: the rows as the form held them after the load; `adesso`: as it holds
    // them now. A second row naming one stored row is a new one.
    static Piano pianifica(const RigheCaricate &caricate, const RigheCaricate &ora, const QStringList &escluse,
                           const QList<Riga> &comeCaricate, const QList<Riga> &adesso);

    // Carries a plan out on `tabella` (keyed by Indice): the deletions, then each row written,
    // edited where it is stored or added; `campi` writes the fields of row `riga` (the row as the
    // form loaded it is given for an edit, nothing for a row added).
    static void esegui(const vm::db::Database &db, const QString &tabella, const Piano &piano, const QList<Riga> &comeCaricate,
                       const std::function<void(vm::db::Recordset &rs, int riga, const Riga *caricata)> &campi);
};

} // namespace vm::shared
