#pragma once

#include "db/Database.h"
#include "db/Value.h"

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace vm::authorities {

// One row of a print work table: the fields it writes, in order; every other field stays NULL.
using RigaLavoro = QList<QPair<QString, vm::db::Value>>;

// The print work tables that the ISTAT and room situation prints fill (Stampa2, StampaIstatC59G):
// a print replaces this workstation's own rows of the table, which another workstation never sees
// nor overwrites. Callers run it inside the write operation that also reads what it prints, so
// that a failure anywhere leaves nothing and is told once.
class TabellaLavoro
{
public:
    static constexpr const char *NonEseguita = "La stampa non è stata eseguita.";

    // Rows written so far, of all.
    using Avanzamento = std::function<void(int fatte, int totale)>;

    // Throws the archive's failure.
    static void scrivi(const vm::db::Database &archivio, const QString &tabella, const QList<RigaLavoro> &righe,
                       const Avanzamento &avanzamento = {});
};

} // namespace vm::authorities
