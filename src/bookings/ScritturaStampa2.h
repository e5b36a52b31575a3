#pragma once

#include "bookings/RigaStampa2.h"

#include <QList>
#include <QString>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
}

namespace vm::bookings {

// The lines of a print into the work table Stampa2, in print order (its counter Indice grows
// with them), in place of those of the print before. The rows are this workstation's own: another
// workstation printing at the same moment neither sees nor empties them. One operation: on a
// failure nothing of it stays, and the operator is told `seNonEseguita`.
class ScritturaStampa2
{
public:
    static bool scrivi(shared::GestoreErrori &errori, const vm::db::Database &archivio, const QList<RigaStampa2> &righe,
                       const QString &seNonEseguita);
};

} // namespace vm::bookings
