#pragma once

// What the print tests compare of an archive before and after a print: every row of every table of
// the file (the catalogue of fields and its counters included), and the file's change counter, by
// which every other workstation drops its cache.

#include "support/ContatoreModifiche.h"

#include "db/Database.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>

namespace vm::authorities::test {

// Every row of every table of the archive file, by table, in the order of their texts.
using ContenutoArchivio = std::map<QString, QStringList>;

inline ContenutoArchivio contenutoArchivio(const vm::db::Database &db)
{
    ContenutoArchivio contenuto;
    for (vm::db::Recordset t = db.openRecordset(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"));
         !t.eof(); t.moveNext()) {
        const QString tabella = t.value(0).toString();
        QStringList &righe = contenuto[tabella];
        // The names come from the archive's own schema.
        for (vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM main.\"%1\"").arg(tabella)); !rs.eof(); rs.moveNext()) {
            QStringList campi;
            for (int c = 0; c < rs.fieldCount(); ++c)
                campi << (rs.value(c).isNull() ? QStringLiteral("<null>") : rs.value(c).toString());
            righe << campi.join(u'|');
        }
        righe.sort();
    }
    return contenuto;
}

// The tables whose rows differ, each with the rows gone and the rows come: "" when none differs.
inline QString differenzeArchivio(const ContenutoArchivio &prima, const ContenutoArchivio &dopo)
{
    QString testo;
    for (const auto &[tabella, righe] : prima) {
        const auto ora = dopo.find(tabella);
        if (ora == dopo.end()) {
            testo += tabella + QStringLiteral(": gone\n");
            continue;
        }
        QStringList andate, venute;
        std::set_difference(righe.begin(), righe.end(), ora->second.begin(), ora->second.end(), std::back_inserter(andate));
        std::set_difference(ora->second.begin(), ora->second.end(), righe.begin(), righe.end(), std::back_inserter(venute));
        if (!andate.isEmpty() || !venute.isEmpty())
            testo += tabella + QStringLiteral(": before ") + andate.join(u' ') + QStringLiteral("; after ") + venute.join(u' ') + u'\n';
    }
    for (const auto &[tabella, righe] : dopo)
        if (!prima.count(tabella))
            testo += tabella + QStringLiteral(": new\n");
    return testo;
}

using vm::test::contatoreModifiche;

} // namespace vm::authorities::test
