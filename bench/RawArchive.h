#pragma once

// The least work a benchmark compares the program with: raw SQLite on the same archive, opened as
// the data layer opens its own connection (no mutex inside the engine, the layer's page cache, the
// archive's collation and functions registered, commits waiting for the disk as the program's
// do), with its statements prepared once and kept. Rows read come out as the program holds them:
// texts as QString, numbers as numbers.

#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RawValue {
    int type = SQLITE_NULL;
    long long i = 0;
    double d = 0;
    QString t;
};
using RawRow = std::vector<RawValue>;

class RawArchive
{
public:
    // Whether a commit waits until the disk holds it: as the program's commits do (the engine's
    // own setting, which the data layer keeps), or not, so that the disk's flush, which costs both
    // sides the same, does not hide the work around it.
    enum class Sync { AsTheProgram, Off };

    explicit RawArchive(const QString &path, Sync sync = Sync::AsTheProgram)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
            != SQLITE_OK)
            fail("open");
        if (sync == Sync::Off)
            sqlite3_exec(m_db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
        vm::db::registerSqlFunctions(m_db);
    }
    ~RawArchive()
    {
        for (auto &[sql, s] : m_statements)
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    RawArchive(const RawArchive &) = delete;
    RawArchive &operator=(const RawArchive &) = delete;

    sqlite3 *handle() const { return m_db; }

    // A kept statement, reset and ready for its values.
    sqlite3_stmt *statement(const std::string &sql)
    {
        sqlite3_stmt *&s = m_statements[sql];
        if (!s && sqlite3_prepare_v3(m_db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
            fail(sql.c_str());
        sqlite3_reset(s);
        return s;
    }

    static void bind(sqlite3_stmt *s, int n, const RawValue &v)
    {
        switch (v.type) {
        case SQLITE_INTEGER: sqlite3_bind_int64(s, n, v.i); break;
        case SQLITE_FLOAT: sqlite3_bind_double(s, n, v.d); break;
        case SQLITE_TEXT: {
            const QByteArray utf8 = v.t.toUtf8();
            sqlite3_bind_text(s, n, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        default: sqlite3_bind_null(s, n);
        }
    }
    static RawValue integer(long long i) { return {SQLITE_INTEGER, i, 0, {}}; }
    static RawValue text(const QString &t) { return {SQLITE_TEXT, 0, 0, t}; }

    static RawValue column(sqlite3_stmt *s, int c)
    {
        RawValue v;
        v.type = sqlite3_column_type(s, c);
        switch (v.type) {
        case SQLITE_INTEGER: v.i = sqlite3_column_int64(s, c); break;
        case SQLITE_FLOAT: v.d = sqlite3_column_double(s, c); break;
        case SQLITE_TEXT:
            v.t = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
            break;
        default: break;
        }
        return v;
    }

    // Every row of a query with the values given.
    std::vector<RawRow> rows(const std::string &sql, const RawRow &params = {})
    {
        sqlite3_stmt *s = statement(sql);
        for (std::size_t i = 0; i < params.size(); ++i)
            bind(s, int(i) + 1, params[i]);
        std::vector<RawRow> out;
        const int columns = sqlite3_column_count(s);
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            RawRow row(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c)
                row[std::size_t(c)] = column(s, c);
            out.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            fail(sql.c_str());
        sqlite3_reset(s);
        return out;
    }
    // Runs a statement with the values given; returns the rows it changed.
    int run(const std::string &sql, const RawRow &params = {})
    {
        sqlite3_stmt *s = statement(sql);
        for (std::size_t i = 0; i < params.size(); ++i)
            bind(s, int(i) + 1, params[i]);
        while (true) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                fail(sql.c_str());
        }
        sqlite3_reset(s);
        return sqlite3_changes(m_db);
    }
    // The column names of a query.
    std::vector<std::string> columns(const std::string &sql)
    {
        sqlite3_stmt *s = statement(sql);
        std::vector<std::string> names;
        for (int c = 0; c < sqlite3_column_count(s); ++c)
            names.emplace_back(sqlite3_column_name(s, c));
        return names;
    }

    // "--no-fsync" among a benchmark's arguments: the commits of the program (the connections it
    // opens from now on) and of the baseline do not wait for the disk. It is taken out of the
    // arguments, so that the others keep their places.
    static Sync syncOption(int &argc, char **argv)
    {
        Sync sync = Sync::AsTheProgram;
        int kept = 1;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--no-fsync") == 0)
                sync = Sync::Off;
            else
                argv[kept++] = argv[i];
        }
        argc = kept;
        if (sync == Sync::Off)
            vm::db::Database::setDurableWrites(false);
        return sync;
    }
    static const char *syncName(Sync sync) { return sync == Sync::Off ? "commits not waiting for the disk" : "commits waiting for the disk"; }

private:
    [[noreturn]] void fail(const char *what) const
    {
        std::fprintf(stderr, "raw SQLite: %s: %s\n", what, sqlite3_errmsg(m_db));
        std::exit(2);
    }

    sqlite3 *m_db = nullptr;
    std::map<std::string, sqlite3_stmt *> m_statements;
};

} // namespace bench
