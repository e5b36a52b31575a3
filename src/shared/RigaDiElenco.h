#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace vm::db {
class Database;
class Recordset;
} // namespace vm::db

namespace vm::shared {

// A list that a form shows as it loaded it and saves a row at a time by its key: the row picked is
// edited where it is stored, a row not stored is added. Where the list's rules let the last save
// win (or add again a row deleted meanwhile), a row that another workstation changed or deleted
// since the list was loaded is not written without a question: the save answers the clash, and
// writes only once the operator has been asked (SalvaDopoDomanda).
class RigaDiElenco
{
public:
    // The row a save writes.
    struct Riga {
        QString tabella;
        std::int64_t chiave = 0;        // the row picked; 0 for a row the form adds
        AltraPostazione::Record record; // how the question names it, as it was loaded
        QStringList confrontate;        // the columns compared; every column when empty
        std::function<void(vm::db::Recordset &riga)> valori; // sets what the save writes
    };

    struct Esito {
        std::optional<AltraPostazione::Scontro> scontro; // nothing was written
        std::int64_t chiave = 0;                         // the row written
    };

    // The one row under `chiave` (key column Indice), as the save reads it again.
    static RigheCaricate::Selezione selezione(const QString &tabella, std::int64_t chiave);

    // Inside the caller's write operation: when `caricate` (the list as loaded, or as it stood
    // when the operator was asked) holds the row and it now stands changed or deleted, nothing is
    // written and the clash comes back with the row as stored now. Otherwise the row is edited
    // when it is stored, or added.
    static Esito scrivi(const vm::db::Database &db, const RigheCaricate &caricate, const Riga &riga);

    // A set of rows that a save writes as a whole (a table rebuilt, a record with its rows, a
    // settings row): the clash when a row loaded changed or is gone, or a row was added since;
    // the set counts as deleted when every row loaded is gone and none came. Rows are compared on
    // every column but `esclusa` (those the save does not write).
    static std::optional<AltraPostazione::Scontro> confrontaInsieme(const RigheCaricate &caricate, RigheCaricate ora,
                                                                   const AltraPostazione::Record &insieme,
                                                                   const QStringList &esclusa = {});
};

} // namespace vm::shared
