#pragma once

// A main archive in a temporary folder holding the tables (and only the fields) that the shared
// lookups, availability tests, configuration loading and administrator gate read, with the types
// of the archive's layouts; plus the shared state, a recording message service and the error
// routine that those services are handed.

#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

namespace vm::shared::lookupstest {

// Records every message; a confirmation answers `answerConfirm`.
class RecordingAvvisi : public Avvisi
{
public:
    struct Shown {
        QString text;
        Icona icon;
    };
    void messaggio(const QString &testo, Icona icona, const QString & = QString()) override { shown.push_back({testo, icona}); }
    bool conferma(const QString &testo, Icona icona, const QString & = QString()) override
    {
        shown.push_back({testo, icona});
        return onConfirm ? onConfirm(testo) : answerConfirm;
    }
    void occupato() override { ++busy; }

    QStringList texts() const
    {
        QStringList list;
        for (const Shown &s : shown)
            list << s.text;
        return list;
    }

    std::vector<Shown> shown;
    bool answerConfirm = false;
    std::function<bool(const QString &text)> onConfirm; // answers in place of answerConfirm
    int busy = 0;
};

class LookupsTestArchive
{
public:
    LookupsTestArchive()
    {
        EXPECT_TRUE(dir.isValid());
        stato = std::make_unique<StatoGlobale>();
        stato->programma.PercorsoArchivio = dir.filePath(QStringLiteral("Archivio.mdb"));
        db = vm::db::Database::create(stato->programma.PercorsoArchivio);
        errori = std::make_unique<GestoreErrori>(*stato, avvisi);
    }

    // A table with an Indice numbered by the database under "PrimaryKey", then fields written
    // "Name T250" (text of 250), "Name M" (memo), "Name L" (long), "Name F" (double),
    // "Name D" (date), "Name B" (yes/no).
    void table(const QString &name, std::initializer_list<const char *> fields) const
    {
        using namespace vm::db;
        Transaction whole(db); // one write to the disk per table
        db.createTable(name, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        for (const char *spec : fields) {
            const QStringList parts = QString::fromLatin1(spec).split(u' ');
            FieldDef f{parts[0], FieldType::Text, 0, true, false};
            const QChar kind = parts[1][0];
            if (kind == u'T') {
                f.size = parts[1].mid(1).toInt();
            } else {
                f.type = kind == u'M'   ? FieldType::Memo
                         : kind == u'L' ? FieldType::Long
                         : kind == u'F' ? FieldType::Double
                         : kind == u'D' ? FieldType::Date
                                        : FieldType::Boolean;
            }
            db.appendField(name, f);
        }
        db.appendIndex(name, IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
        whole.commit();
    }

    // Adds a row as the program does (the database numbers Indice); returns its Indice.
    std::int64_t insert(const QString &table, std::initializer_list<std::pair<const char *, vm::db::Value>> values) const
    {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM %1 WHERE Indice = -1").arg(table));
        rs.addNew();
        for (const auto &[field, value] : values)
            rs.setValue(QString::fromLatin1(field), value);
        const std::int64_t indice = rs.value(QStringLiteral("Indice")).toLong();
        rs.update();
        return indice;
    }

    void bookingTables() const
    {
        table(QStringLiteral("TabellaMovimenti"),
              {"IndicePrenotazioneAssociata L", "Tipo T250", "NroCamera T50", "Dal D", "Al D", "PrenotazioneChiusa L"});
        table(QStringLiteral("TabellaMovimentiSpiaggia"),
              {"IndicePrenotazioneAssociata L", "Tipo T250", "CodiceArticolo T50", "Numero T50", "Dal D", "Al D"});
        table(QStringLiteral("TabellaMovimentiSale"), {"IndicePrenotazioneAssociata L", "Tipo T250", "CodiceTipologia T50",
                                                       "Dal D", "Al D", "DaOra D", "AOra D"});
    }

    QTemporaryDir dir;
    RecordingAvvisi avvisi;
    std::unique_ptr<StatoGlobale> stato;
    std::unique_ptr<GestoreErrori> errori;
    vm::db::Database db;
};

} // namespace vm::shared::lookupstest
