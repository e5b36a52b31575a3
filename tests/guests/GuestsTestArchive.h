#pragma once

// A main archive in a temporary folder with the tables the guests' registry reads and writes, in
// their own layouts: the registry, the guests of room bookings, the beach bookings and their
// customers, the tour operators, the code tables and the print table. With the shared state, a
// recording message service and the error routine the rules are handed.

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace vm::guests::test {

// Records every message; a confirmation answers `risposta`.
class AvvisiRegistrati : public vm::shared::Avvisi
{
public:
    struct Mostrato {
        QString testo;
        Icona icona;
    };
    void messaggio(const QString &testo, Icona icona, const QString & = QString()) override { mostrati.push_back({testo, icona}); }
    bool conferma(const QString &testo, Icona icona, const QString & = QString()) override
    {
        mostrati.push_back({testo, icona});
        return risposta;
    }
    void occupato() override {}

    QStringList testi() const
    {
        QStringList t;
        for (const Mostrato &m : mostrati)
            t << m.testo;
        return t;
    }

    std::vector<Mostrato> mostrati;
    bool risposta = false;
};

inline vm::db::Value giorno(const char *testo)
{
    const auto d = vm::DateTime::parse(QString::fromLatin1(testo));
    if (!d)
        throw std::invalid_argument(std::string("not a day: ") + testo);
    return *d;
}

using Valori = std::initializer_list<std::pair<const char *, vm::db::Value>>;

class GuestsTestArchive
{
public:
    GuestsTestArchive()
    {
        EXPECT_TRUE(dir.isValid());
        stato.programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        stato.programma.PercorsoProgramma = dir.path();
        db = vm::db::Database::create(stato.programma.PercorsoArchivio);
        const vm::archive::LockRetry noRetry(0, {});
        vm::db::Transaction tutto(db);
        for (const char *table : {"TabellaAnagrafiche", "TabellaAnagraficheAssociatePrenotazioni", "TabellaPrenotazioniSpiaggia",
                                  "TabellaAnagraficheAssociatePrenotazioniSpiaggia", "TabellaTourOperator", "TabellaCodiciComuni",
                                  "TabellaCodiciStati", "TabellaCodiciDocumenti", "Stampa", "Variabili", "Configurazioni"}) {
            const vm::archive::TableLayout *layout = vm::archive::TableCatalogue::find(QString::fromLatin1(table));
            if (!layout || !vm::archive::TableProcedure(db, noRetry).apply(*layout).empty())
                throw std::runtime_error(std::string("table not made: ") + table);
        }
        tutto.commit();
    }

    // Adds a row as the program does (the database numbers Indice); returns its Indice.
    std::int32_t add(const char *table, Valori values) const
    {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(QString::fromLatin1(table)));
        rs.addNew();
        for (const auto &[field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        const auto indice = std::int32_t(rs.value(QStringLiteral("Indice")).toLong());
        rs.update();
        return indice;
    }

    std::int32_t anagrafica(Valori values) const { return add("TabellaAnagrafiche", values); }
    void comune(const char *nome, const char *provincia, const char *cap) const
    {
        add("TabellaCodiciComuni", {{"Comune", nome}, {"Provincia", provincia}, {"Cap", cap}});
    }
    void statoEstero(const char *nome) const { add("TabellaCodiciStati", {{"Stato", nome}}); }
    void documento(const char *nome) const { add("TabellaCodiciDocumenti", {{"Documento", nome}}); }

    vm::db::Value campo(std::int32_t indice, const char *field) const
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM TabellaAnagrafiche WHERE Indice = ?").arg(QString::fromLatin1(field)), {indice});
    }
    int conta(const char *table) const
    {
        return int(db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))).toLong());
    }

    QTemporaryDir dir;
    vm::shared::StatoGlobale stato;
    AvvisiRegistrati avvisi;
    vm::shared::GestoreErrori errori{stato, avvisi};
    vm::db::Database db;
};

} // namespace vm::guests::test
