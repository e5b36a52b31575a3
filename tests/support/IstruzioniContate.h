#pragma once

#include <sqlite3.h>

#include <cstring>

namespace vm::test {

// How many statements whose text holds `Testo` the connections opened while it lives run (one
// object at a time; the count starts at 0 with it).
template <const char *Testo>
class IstruzioniContate
{
public:
    IstruzioniContate()
    {
        s_contate = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installa));
    }
    ~IstruzioniContate() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installa)); }
    IstruzioniContate(const IstruzioniContate &) = delete;
    IstruzioniContate &operator=(const IstruzioniContate &) = delete;

    static int contate() { return s_contate; }

private:
    static int installa(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traccia, nullptr);
        return SQLITE_OK;
    }
    static int traccia(unsigned, void *, void *statement, void *)
    {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql && std::strstr(sql, Testo))
            ++s_contate;
        return 0;
    }
    static inline int s_contate = 0;
};

} // namespace vm::test
