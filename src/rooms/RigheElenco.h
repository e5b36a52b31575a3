#pragma once

#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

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
    static QList<QStringList> leggi(shared::GestoreErrori &errori, const QString &archivio, const QString &sql,
                                    const vm::db::Params &params, int colonne, int colonnaPrezzo);
};

} // namespace vm::rooms
