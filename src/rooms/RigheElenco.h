#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>
#include <QStringList>


namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::rooms {

// The rows of a price list as its grid shows them: every column as text, the price with two
// decimals and the decimal comma (empty when none is stored). An archive that cannot be read
// gives no rows; the error routine has told the operator.
class RigheElenco
{
public:
    // The columns `colonne` (their SQL, in the grid's order) of the rows that `selezione` picks,
    // in the order `ordine`. With `caricate`, the same rows are read whole at the same moment, so
    // that the save of a row picked from the grid compares it with what is stored then.
    static QList<QStringList> leggi(shared::GestoreErrori &errori, const QString &archivio, const QString &colonne,
                                    const shared::RigheCaricate::Selezione &selezione, const QString &ordine, int colonnaPrezzo,
                                    shared::RigheCaricate *caricate = nullptr);

    // A price row as the questions of a save name it: "la riga del listino Base", followed by
    // " dal 01/06 al 30/06" when it has a period.
    static shared::AltraPostazione::Record record(const QString &listino, const QString &dal = {}, const QString &al = {});
};

} // namespace vm::rooms
