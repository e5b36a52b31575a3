#pragma once

#include "switchboard/RecordChiamata.h"

#include "shared/StatoGlobale.h"

#include <QSet>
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

    struct Esito {
        int aggiunte = 0;
        QStringList chiamate; // the identities of the calls the lines hold, added now or held before
        QStringList nonLette; // the lines that are no call record, or whose amount is no number
    };

    // Adds the calls of the lines, in the caller's transaction: each call not imported before
    // (`importate`, by its identity: a call deleted since is not brought back) and not in the
    // table (the same call number on the same day, those of earlier lines included). Empty lines
    // and calls of no duration are passed over; the lines that give no call are handed back, never
    // dropped without a word. Throws on a failure of the archive.
    static Esito aggiungi(const vm::db::Database &db, const QStringList &righe, const Impostazioni &impostazioni,
                          const QSet<QString> &importate = {});

    // Whether the table holds the call already: the same call number on the same day.
    static bool MovimentoGiaImportato(const vm::db::Database &db, const RecordChiamata &chiamata);
};

} // namespace vm::switchboard
