/*
 * Runs a body in a transaction of its own, up to three times, and reports only whether it was
 * committed. A body can run again after a rollback, so it must reset whatever it gathers outside
 * the archive.
 */
#include "switchboard/ScritturaCentralino.h"

#include "shared/GestoreErrori.h"

#include "db/Database.h"

#include <exception>

namespace vm::switchboard {

bool ScritturaCentralino::esegui(const vm::db::Database &db, const std::function<void()> &corpo)
{
    for (int tentativo = 1; tentativo <= Tentativi; ++tentativo) {
        // The pause comes before the second and third tries only.
        if (tentativo > 1)
            shared::GestoreErrori::Attendi(Pausa);
        // A closed or busy archive uses up a try.
        if (!db.isOpen() || db.inTransaction())
            continue;
        try {
            vm::db::Transaction scrittura(db);
            corpo();
            scrittura.commit();
            return true;
        } catch (const std::exception &) {
            // Rolled back: tried again, or left for the next cycle.
        }
    }
    return false;
}

} // namespace vm::switchboard
