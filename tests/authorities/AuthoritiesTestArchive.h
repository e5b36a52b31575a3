/*
 * Gives a test a ready archive, program state and error routine as soon as an
 * AuthoritiesTestArchive is constructed. The constructor copies the file made by modello() into
 * its own temporary folder and opens the copy, so a test may change its rows freely. The filling
 * helpers all go through add(), while campo() and conta() read the results back. The rules under
 * test receive errori, which is built on stato and avvisi, so the messages they raise can be read
 * from avvisi.
 */
#pragma once

// A main archive in a temporary folder with the tables that the reports to the authorities and
// the code-table editor read and write, in their own layouts (made once per test program, each
// test's archive a copy); the shared state pointing at it, a recording message service and the
// error routine the rules are handed.

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vm::authorities::test {

// Records every message; a confirmation answers `risposta`.
class AvvisiRegistrati : public vm::shared::Avvisi
{
public:
    // Text and icon are added together, so the same index in testi and icone belongs to one
    // message.
    void messaggio(const QString &testo, Icona icona, const QString & = QString()) override
    {
        testi << testo;
        icone.push_back(icona);
    }
    // A question is recorded like any other message. Unless a test sets risposta, the answer is
    // no.
    bool conferma(const QString &testo, Icona icona, const QString & = QString()) override
    {
        messaggio(testo, icona);
        return risposta;
    }
    void occupato() override {}

    QStringList testi;
    std::vector<Icona> icone;
    bool risposta = false;
};

// A text that is no day throws, so a slip in a test's data stops the test instead of storing some
// other value.
inline vm::db::Value giorno(const char *testo)
{
    const auto d = vm::DateTime::parse(QString::fromLatin1(testo));
    if (!d)
        throw std::invalid_argument(std::string("not a day: ") + testo);
    return *d;
}

using Campi = std::initializer_list<std::pair<const char *, vm::db::Value>>;

class AuthoritiesTestArchive
{
public:
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed copy
    // is raised as an exception.
    AuthoritiesTestArchive()
    {
        EXPECT_TRUE(dir.isValid());
        stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        stato.programma.PercorsoProgramma = dir.path();
        if (!QFile::copy(modello(), stato.programma.PercorsoArchivio))
            throw std::runtime_error("model archive not copied");
        // QFile::copy carries the source's permissions over, so the copy is made writable
        // explicitly.
        QFile::setPermissions(stato.programma.PercorsoArchivio, QFile::ReadOwner | QFile::WriteOwner);
        db = vm::db::Database::open(stato.programma.PercorsoArchivio);
    }

    // The tables made once per test program.
    static QString modello()
    {
        // Being static, the folder lasts until the test program ends, and the model with it. The
        // path below is computed on the first call only.
        static QTemporaryDir cartella;
        static const QString path = [] {
            const QString p = cartella.filePath(QStringLiteral("Archivio.mdb"));
            const vm::db::Database model = vm::db::Database::create(p);
            const vm::archive::LockRetry noRetry(0, {});
            // One transaction covers all the tables and is committed only after every one was
            // made. It and the model's handle are locals of the lambda, so both are gone before
            // the file is copied.
            vm::db::Transaction tutto(model);
            for (const char *table :
                 {"TabellaAnagraficheAssociatePrenotazioni", "TabellaCodiciComuni", "TabellaCodiciStati", "TabellaCodiciDocumenti",
                  "TabellaCodiciTipoAlloggiato", "Variabili", "ConfigurazioneMultiAzienda"}) {
                // An unknown table name gives a null layout, and an empty result from apply()
                // counts as success. Anything else stops the test program's setup with the table's
                // name.
                const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(table));
                if (!layout || !vm::archive::TableProcedure(model, noRetry).apply(*layout).empty())
                    throw std::runtime_error(std::string("table not made: ") + table);
            }
            tutto.commit();
            return p;
        }();
        return path;
    }

    // Adds a row as the program does (the database numbers Indice); returns its Indice.
    std::int32_t add(const char *table, Campi values) const
    {
        // No row is numbered -1, so this opens an empty recordset that still has all the table's
        // columns, ready for addNew().
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(QString::fromLatin1(table)));
        rs.addNew();
        for (const auto &[field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        // The number is already there after addNew(). It is read before update(), while the
        // recordset still stands on the new row.
        const auto indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
        rs.update();
        return indice;
    }

    void comune(const char *codice, const char *nome, const char *provincia) const
    {
        add("TabellaCodiciComuni", {{"Codice", codice}, {"Comune", nome}, {"Provincia", provincia}});
    }
    void statoEstero(const char *codice, const char *nome) const { add("TabellaCodiciStati", {{"Codice", codice}, {"Stato", nome}}); }
    void documento(const char *codice, const char *nome) const
    {
        add("TabellaCodiciDocumenti", {{"Codice", codice}, {"Documento", nome}});
    }
    // The five lodging types of the decree.
    void tipiAlloggiato() const
    {
        // Each pair is the code and then its description, both stored as text.
        const char *tipi[][2] = {{"16", "OSPITE SINGOLO"}, {"17", "CAPOFAMIGLIA"}, {"18", "CAPOGRUPPO"}, {"19", "FAMILIARE"},
                                 {"20", "MEMBRO GRUPPO"}};
        for (const auto &t : tipi)
            add("TabellaCodiciTipoAlloggiato", {{"Codice", t[0]}, {"TipoAlloggiato", t[1]}});
    }

    // Table and field names are pasted into the SQL because a placeholder can stand only for a
    // value; the Indice is bound.
    vm::db::Value campo(const char *table, std::int32_t indice, const char *field) const
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Indice = ?").arg(QString::fromLatin1(field), QString::fromLatin1(table)),
                         {indice});
    }
    int conta(const char *table) const
    {
        return int(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))).toLong());
    }

    // Members are destroyed in reverse order, so db, declared last, lets go of the file before
    // this folder is deleted.
    QTemporaryDir dir;
    vm::shared::StatoGlobale stato;
    AvvisiRegistrati avvisi;
    // Takes stato and avvisi, so it has to stay declared after both.
    vm::shared::GestoreErrori errori{stato, avvisi};
    vm::db::Database db;
};

} // namespace vm::authorities::test
