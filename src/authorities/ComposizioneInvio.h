#pragma once

#include "authorities/SchedaOspite.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vm::db {
class Database;
}

namespace vm::authorities {

class CodiciPolizia;

// What goes into a police file of the marked guests, in its order, and what of them does not:
// each guest read again as stored, inside the export's write, heads taking their members along
// and each member right after its own head.
struct ComposizioneInvio {
    QList<SchedaOspite> righe;
    // The guests marked that another export stamped since the list was read.
    int giaInviate = 0;
    // The guests left out, each as "Rossi Lucia: " and why.
    QStringList escluse;

    // A head takes with it the arrived members of its booking and day not sent yet; one of them
    // that fails its own check as stored (for a file of `giorno`), like a marked member changed
    // meanwhile into a row the check refuses, holds its whole family or group back: a member may
    // not go without its head, nor may the head go now and again with her later. A marked row
    // that stands as the list read it is written whatever the check the list showed says (for a
    // file of `giornoElenco`), but for an arrival that the file of `giorno` cannot carry and the
    // list's day could: the operator was never told, so it is left out and named. Reads the codes
    // it needs into `codici`. Throws vm::db::DbError.
    static ComposizioneInvio componi(const vm::db::Database &db, const QList<SchedaOspite> &marcate, CodiciPolizia &codici,
                                     const vm::DateTime &giorno, const vm::DateTime &giornoElenco);

    // The keys (SchedaNotifica::chiaveCapo) of the heads of the bookings of `membri` that the
    // archive holds as arrived and sent. Reads the codes it needs into `codici`. Throws
    // vm::db::DbError.
    static QSet<QString> capiInviati(const vm::db::Database &db, const QList<SchedaOspite> &membri, CodiciPolizia &codici);

    // Writes the stamp on the guests.
    static void timbra(const vm::db::Database &db, const QList<SchedaOspite> &ospiti, const vm::db::Value &timbro);
};

} // namespace vm::authorities
