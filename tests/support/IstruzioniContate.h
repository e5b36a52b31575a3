#pragma once

#include <sqlite3.h>

#include <cstring>
#include <functional>
#include <utility>

namespace vm::test {

// Every statement that the connections opened while it lives run, its text handed to `vede` (one
// object at a time).
class IstruzioniViste
{
public:
    explicit IstruzioniViste(std::function<void(const char *sql)> vede)
    {
        s_vede = std::move(vede);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installa));
    }
    ~IstruzioniViste()
    {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installa));
        s_vede = {};
    }
    IstruzioniViste(const IstruzioniViste &) = delete;
    IstruzioniViste &operator=(const IstruzioniViste &) = delete;

private:
    static int installa(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &traccia, nullptr);
        return SQLITE_OK;
    }
    static int traccia(unsigned, void *, void *statement, void *)
    {
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql && s_vede)
            s_vede(sql);
        return 0;
    }
    static inline std::function<void(const char *)> s_vede;
};

// How many statements whose text holds `Testo` the connections opened while it lives run (one
// object at a time; the count starts at 0 with it).
template <const char *Testo>
class IstruzioniContate
{
public:
    IstruzioniContate()
        : m_viste([](const char *sql) {
              if (std::strstr(sql, Testo))
                  ++s_contate;
          })
    {
        s_contate = 0;
    }

    static int contate() { return s_contate; }

private:
    IstruzioniViste m_viste;
    static inline int s_contate = 0;
};

} // namespace vm::test
