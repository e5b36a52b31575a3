#pragma once

#include <sqlite3.h>

#include <functional>

namespace vm::test {

// The engine's steps of every statement the connections opened while it lives run, counted while
// `di` runs its work (one object at a time): the measure of how many rows a reading visits, which
// years of history must not grow.
class PassiContati
{
public:
    PassiContati() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&installa)); }
    ~PassiContati() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&installa)); }
    PassiContati(const PassiContati &) = delete;
    PassiContati &operator=(const PassiContati &) = delete;

    // The steps of `lavoro`.
    static long long di(const std::function<void()> &lavoro)
    {
        s_passi = 0;
        s_contando = true;
        lavoro();
        s_contando = false;
        return s_passi;
    }

private:
    static int installa(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, &profilo, nullptr);
        return SQLITE_OK;
    }
    static int profilo(unsigned, void *, void *statement, void *)
    {
        const int passi = sqlite3_stmt_status(static_cast<sqlite3_stmt *>(statement), SQLITE_STMTSTATUS_VM_STEP, 1);
        if (s_contando)
            s_passi += passi;
        return 0;
    }
    static inline bool s_contando = false;
    static inline long long s_passi = 0;
};

} // namespace vm::test
