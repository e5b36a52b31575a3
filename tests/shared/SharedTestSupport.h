#pragma once

// Support of the shared services' tests: a recording stand-in for the screen, and a main archive
// holding the table of the remembered options.

#include "shared/Avvisi.h"

#include "support/QtPrinters.h"

#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

namespace vm::shared::test {

// Records every message and busy-notice call; answers the OK/Annulla boxes from a queue (Annulla
// when it is empty).
class AvvisiRegistrati : public Avvisi
{
public:
    struct Messaggio {
        QString testo;
        Icona icona;
        QString titolo;
        bool conferma;
    };

    void messaggio(const QString &testo, Icona icona, const QString &titolo) override
    {
        messaggi.push_back({testo, icona, titolo, false});
    }
    bool conferma(const QString &testo, Icona icona, const QString &titolo) override
    {
        messaggi.push_back({testo, icona, titolo, true});
        if (risposte.empty())
            return false;
        const bool ok = risposte.front();
        risposte.pop_front();
        return ok;
    }
    void occupato() override { ++occupati; }

    std::deque<bool> risposte; // true = OK
    std::vector<Messaggio> messaggi;
    int occupati = 0;
};

// A new main archive at `percorso` with the table Variabili as the archive creation makes it.
inline vm::db::Database creaArchivioConVariabili(const QString &percorso)
{
    using namespace vm::db;
    Database db = Database::create(percorso);
    db.createTable(QStringLiteral("Variabili"), FieldDef{QStringLiteral("NomeVar"), FieldType::Text, 50, false, false});
    db.appendField(QStringLiteral("Variabili"), FieldDef{QStringLiteral("ValoreStringa"), FieldType::Text, 200, true, false});
    db.appendField(QStringLiteral("Variabili"), FieldDef{QStringLiteral("ValoreBoolean"), FieldType::Boolean, 0, true, false});
    db.appendField(QStringLiteral("Variabili"), FieldDef{QStringLiteral("ValoreNumerico"), FieldType::Double, 0, true, false});
    db.appendIndex(QStringLiteral("Variabili"), IndexDef{QStringLiteral("NomeVarInd"), QStringLiteral("NomeVar"), true, true});
    return db;
}

// Two workstations on an archive made afresh for each case: the form's own connection and another
// one. `prepara` makes its tables and rows on the first.
struct DuePostazioni {
    void apri(const std::function<void(vm::db::Database &db)> &prepara)
    {
        qui = vm::db::Database();
        altra = vm::db::Database();
        dir = std::make_unique<QTemporaryDir>();
        percorso = dir->filePath(QStringLiteral("Archivio.mdb"));
        qui = vm::db::Database::create(percorso);
        prepara(qui);
        altra = vm::db::Database::openSeparate(percorso);
    }

    std::unique_ptr<QTemporaryDir> dir;
    QString percorso;
    vm::db::Database qui;
    vm::db::Database altra;
};

} // namespace vm::shared::test
