// Compares the data-access layer with raw SQLite on the same file, in one run:
// reading 100 000 rows of a 20-column table through a recordset, and 10 000 addNew/update
// in one transaction. The raw connection is opened as the layer opens its own (no mutex inside
// the engine, the same page cache, the archive's collation and functions registered, commits
// waiting for the disk as the layer's do, or with --no-fsync neither side's). The two take turns
// at going first. Prints the medians and the ratio layer / raw.
//
//   bench_db [--no-fsync]
//
// Run it pinned to one core: taskset -c 2 bench/db/bench_db

#include "BenchTiming.h"
#include "RawArchive.h"

#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vm::db;

namespace {

// Each run reads all 100,000 rows of Dati and adds 10,000 rows per side, so after 7 runs each
// write table holds 70,000.
constexpr int kReadRows = 100000;
constexpr int kWriteRows = 10000;
constexpr int kRuns = 7;

// These five lists fix the 20 columns: Indice plus 6 texts, 4 longs, 5 doubles, 3 dates and 1
// boolean. A field added to or removed from a list shifts the limits in sampleValue, which must
// change with it.
const char *const kTextFields[] = {"Cognome", "Nome", "Indirizzo", "Citta", "Provincia", "Note"};
const char *const kLongFields[] = {"Camera", "Piano", "Persone", "Notti"};
const char *const kDoubleFields[] = {"Prezzo", "Sconto", "Acconto", "Totale", "Iva"};
const char *const kDateFields[] = {"Dal", "Al", "DataPrenotazione"};
const char *const kBoolFields[] = {"Saldato"};

// Indice comes first and the lists follow in the order makeTable appends them. The writing loops
// count on this: they start at 1 to leave Indice out.
QStringList allFields()
{
    QStringList names{QStringLiteral("Indice")};
    for (auto list : {std::vector<const char *>(std::begin(kTextFields), std::end(kTextFields)),
                      std::vector<const char *>(std::begin(kLongFields), std::end(kLongFields)),
                      std::vector<const char *>(std::begin(kDoubleFields), std::end(kDoubleFields)),
                      std::vector<const char *>(std::begin(kDateFields), std::end(kDateFields)),
                      std::vector<const char *>(std::begin(kBoolFields), std::end(kBoolFields))})
        for (const char *n : list)
            names.append(QString::fromLatin1(n));
    return names;
}

void makeTable(const Database &db, const QString &table)
{
    db.createTable(table, FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
    for (const char *n : kTextFields)
        db.appendField(table, FieldDef{QString::fromLatin1(n), FieldType::Text, 50, true, false});
    for (const char *n : kLongFields)
        db.appendField(table, FieldDef{QString::fromLatin1(n), FieldType::Long, 0, true, false});
    for (const char *n : kDoubleFields)
        db.appendField(table, FieldDef{QString::fromLatin1(n), FieldType::Double, 0, true, false});
    for (const char *n : kDateFields)
        db.appendField(table, FieldDef{QString::fromLatin1(n), FieldType::Date, 0, true, false});
    for (const char *n : kBoolFields)
        db.appendField(table, FieldDef{QString::fromLatin1(n), FieldType::Boolean, 0, true, false});
    db.appendIndex(table, IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
}

// The field number leaves Indice out, so names[f] takes field f - 1. The limits are the running
// totals of the lists: 0-5 text, 6-9 long, 10-14 double, 15-17 date, 18 boolean. For row 1234,
// field 7 (Piano) gives 234 + 7 = 241 and field 10 (Prezzo) gives 1542.5 + 10 = 1552.5. The value
// depends on field and row alone, so both sides write the same data.
Value sampleValue(int field, int row)
{
    if (field < 6)
        return QStringLiteral("Testo %1 di prova %2").arg(row).arg(field);
    if (field < 10)
        return row % 1000 + field;
    if (field < 15)
        return row * 1.25 + field;
    if (field < 18)
        return vm::DateTime::fromDays(45000 + row % 3000);
    return row % 2 == 0;
}

// The layer: every field of every row read by name.
double layerRead(const Database &db, const QStringList &names)
{
    double sum = 0;
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Dati"));
    for (; !rs.eof(); rs.moveNext()) {
        for (const QString &n : names) {
            const Value v = rs.value(n);
            // A text counts by its length and anything else by its number, the same measure
            // rawRead takes, so that main can set one sum against the other.
            sum += v.kind() == Value::Kind::Text ? double(v.toString().size()) : v.toDouble();
        }
    }
    return sum;
}

// Raw SQLite: the same values into the same kinds of variable.
double rawRead(sqlite3 *db)
{
    double sum = 0;
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Dati", -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            // The switch goes by the type stored in each row, not the declared one, and a null
            // adds nothing to the sum.
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER: sum += double(sqlite3_column_int64(s, c)); break;
            case SQLITE_FLOAT: sum += sqlite3_column_double(s, c); break;
            case SQLITE_TEXT: {
                // The text is converted to a QString although only its length is needed, so that
                // the raw side also pays for the conversion.
                const QString text = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
                sum += double(text.size());
                break;
            }
            default: break;
            }
        }
    }
    sqlite3_finalize(s);
    return sum;
}

void layerWrite(const Database &db, const QStringList &names, int base)
{
    Transaction tx(db);
    // The condition keeps the rows of earlier runs out of the recordset, which is here only to add
    // new ones.
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Scrittura WHERE Indice = 0"));
    for (int r = 0; r < kWriteRows; ++r) {
        rs.addNew();
        for (int f = 1; f < names.size(); ++f)
            rs.setValue(names[f], sampleValue(f - 1, base + r));
        rs.update();
    }
    // The commit falls inside the timed call, as does the COMMIT in rawWrite, so both write times
    // include it.
    tx.commit();
}

// Indice is set here by hand, while layerWrite leaves it unset. The counter is the caller's and
// carries on between runs: the first run uses 1 to 10000, the second starts at 10001. Starting
// again from 1 would repeat keys already in the table.
void rawWrite(sqlite3 *db, const QStringList &names, int base, std::int64_t &nextIndice)
{
    QStringList marks;
    for (int i = 0; i < names.size(); ++i)
        marks.append(QStringLiteral("?"));
    // The names go into the statement unquoted, so a field added to the lists must be a plain SQL
    // identifier.
    const QByteArray sql = QStringLiteral("INSERT INTO ScritturaRaw (%1) VALUES (%2)").arg(names.join(u','), marks.join(u',')).toUtf8();
    // IMMEDIATE takes the write lock here instead of at the first insert.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr);
    for (int r = 0; r < kWriteRows; ++r) {
        sqlite3_bind_int64(s, 1, nextIndice++);
        // SQLite numbers parameters from 1 and Indice holds the first, so names[f] is bound at f +
        // 1.
        for (int f = 1; f < names.size(); ++f) {
            const Value v = sampleValue(f - 1, base + r);
            switch (v.kind()) {
            case Value::Kind::Text: {
                const QByteArray t = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes: t is gone at the end of this case,
                // before the step that reads them.
                sqlite3_bind_text(s, f + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
                break;
            }
            case Value::Kind::Integer: sqlite3_bind_int64(s, f + 1, v.toLong()); break;
            case Value::Kind::Double: sqlite3_bind_double(s, f + 1, v.toDouble()); break;
            case Value::Kind::Date: sqlite3_bind_int64(s, f + 1, v.toDate().dayNumber()); break;
            // True is stored as -1, not 1.
            case Value::Kind::Boolean: sqlite3_bind_int(s, f + 1, v.toBool() ? -1 : 0); break;
            default: sqlite3_bind_null(s, f + 1);
            }
        }
        sqlite3_step(s);
        // A statement that has been stepped must be reset before new values can be bound to it.
        // The old bindings survive the reset, but each row overwrites all of them.
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::RawArchive::Sync sync = bench::RawArchive::syncOption(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // Both connections are declared after the temporary folder, so they are destroyed before it is
    // removed.
    const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
    const QStringList names = allFields();
    Database db = Database::create(path);
    makeTable(db, QStringLiteral("Dati"));
    // Each side writes to a table of its own, so both tables have the same number of rows at the
    // start of a run, and Dati keeps its 100,000 for the reads.
    makeTable(db, QStringLiteral("Scrittura"));
    makeTable(db, QStringLiteral("ScritturaRaw"));
    {
        Transaction tx(db);
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Dati"));
        for (int r = 0; r < kReadRows; ++r) {
            rs.addNew();
            for (int f = 1; f < names.size(); ++f)
                rs.setValue(names[f], sampleValue(f - 1, r));
            rs.update();
        }
        tx.commit();
    }
    bench::RawArchive rawArchive(path, sync);
    sqlite3 *raw = rawArchive.handle();

    std::vector<double> readLayer, readRaw, writeLayer, writeRaw;
    // Each layer sum is added and each raw sum taken away. The doubles are all multiples of 0.25
    // and the other terms whole numbers, so the sums are exact and the test against 0 at the end
    // needs no tolerance.
    double check = 0;
    std::int64_t rawIndice = 1;
    for (int run = 0; run < kRuns; ++run) {
        const auto layer = [&] {
            readLayer.push_back(bench::timedMs([&] { check += layerRead(db, names); }));
            writeLayer.push_back(bench::timedMs([&] { layerWrite(db, names, run * kWriteRows); }));
        };
        const auto direct = [&] {
            readRaw.push_back(bench::timedMs([&] { check -= rawRead(raw); }));
            writeRaw.push_back(bench::timedMs([&] { rawWrite(raw, names, run * kWriteRows, rawIndice); }));
        };
        // Going first may cost more, as the second side can find the file already in the system's
        // cache. With 7 runs the layer goes first in 4 and the raw side in 3.
        if (run % 2 == 0) {
            layer();
            direct();
        } else {
            direct();
            layer();
        }
    }
    std::printf("%s\n", bench::RawArchive::syncName(sync));
    std::printf("read %d rows x %lld fields: layer %.1f ms, raw %.1f ms, ratio %.2f\n", kReadRows, static_cast<long long>(names.size()),
                bench::median(readLayer), bench::median(readRaw), bench::median(readLayer) / bench::median(readRaw));
    std::printf("write %d rows in one transaction: layer %.1f ms, raw %.1f ms, ratio %.2f\n", kWriteRows, bench::median(writeLayer),
                bench::median(writeRaw), bench::median(writeLayer) / bench::median(writeRaw));
    if (check != 0)
        std::printf("(the two reads disagree by %.1f)\n", check);
    return 0;
}
