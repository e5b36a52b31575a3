#pragma once

#include "switchboard/RecordChiamata.h"

#include "shared/StatoGlobale.h"

#include <QString>
#include <QStringList>

namespace vm::db {
class Database;
}

namespace vm::switchboard {

// The calls of the switchboard's text, stored as rows of TabellaMovimentiCentralino: one row per
// call not held yet (a call is its call number and day), with the room to charge, the amount and
// the switchboard model, and an empty state until the charging tries it.
class ImportazioneChiamate
{
public:
    // The settings the import reads.
    struct Impostazioni {
        double costoAlMinuto = 0;       // euro per minute; 0: the switchboard's own amounts
        bool usaCorrispondenze = false; // extensions into rooms through the extension-to-room table
        QString centralino;             // the switchboard model, recorded with each call

        static Impostazioni da(const vm::shared::StatoGlobale::Configurazione &configurazione);
    };

    // Adds the calls of the lines, in the caller's transaction, each line tested against the rows
    // already stored (those of earlier lines included). Empty lines, calls of no duration, lines
    // that are no call record and calls whose amount is no number are passed over. Returns how
    // many rows were added; throws on a failure of the archive.
    static int aggiungi(const vm::db::Database &db, const QStringList &righe, const Impostazioni &impostazioni);

    // Whether the table holds the call already: the same call number on the same day.
    static bool MovimentoGiaImportato(const vm::db::Database &db, const RecordChiamata &chiamata);
};

} // namespace vm::switchboard
