#pragma once

// A trace of the SQL that the program runs, for the benchmarks that look for the statements whose
// cost grows with an archive's history. Installed before the first archive is opened, it follows
// every connection opened afterwards: each statement run is recorded with its time, the steps of
// the engine's program and the rows stepped through by full table scans. Between start() and
// stop() the statements are kept; report() prints the heavy ones, grouped by their SQL text.

#include <sqlite3.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class SqlTrace
{
public:
    struct Statement {
        std::string sql;
        int runs = 0;
        double ms = 0;
        long long vmSteps = 0;
        long long fullScanSteps = 0;
    };

    static void install() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&onOpen)); }
    static void start()
    {
        on() = true;
        statements().clear();
    }
    static std::vector<Statement> stop()
    {
        on() = false;
        std::vector<Statement> list;
        for (auto &[sql, s] : statements())
            list.push_back(s);
        std::sort(list.begin(), list.end(), [](const Statement &a, const Statement &b) { return a.ms > b.ms; });
        return list;
    }

    // Prints the statements of an operation (with `every`, each of them; else those that take
    // half a millisecond or more, or are heavy); those that step through more than `heavySteps`
    // rows of the engine, or scan a table whole, are marked.
    static void report(const char *operation, const std::vector<Statement> &list, double wallMs = -1, long long heavySteps = 20000,
                       bool every = false)
    {
        double total = 0;
        int runs = 0;
        for (const Statement &s : list) {
            total += s.ms;
            runs += s.runs;
        }
        std::printf("\n== %s: %d statements run, %zu distinct, %.2f ms in the engine", operation, runs, list.size(), total);
        if (wallMs >= 0)
            std::printf(" of %.2f ms", wallMs);
        std::printf("\n");
        for (const Statement &s : list) {
            const bool heavy = s.vmSteps > heavySteps || s.fullScanSteps > 0;
            if (!heavy && s.ms < 0.5 && !every)
                continue;
            std::printf("  %s %7.2f ms %4dx  steps %9lld  full-scan rows %8lld  %s\n", heavy ? "!!" : "  ", s.ms, s.runs, s.vmSteps,
                        s.fullScanSteps, s.sql.substr(0, 220).c_str());
        }
    }

    // The engine's plan of each statement of the list that took half a millisecond or more, on a
    // connection of its own to the archive (EXPLAIN QUERY PLAN, its values unbound): which index
    // answers each step.
    static void plans(sqlite3 *db, const std::vector<Statement> &list)
    {
        for (const Statement &s : list) {
            if (s.ms < 0.5 || s.sql.rfind("PRAGMA", 0) == 0)
                continue;
            sqlite3_stmt *plan = nullptr;
            const std::string sql = "EXPLAIN QUERY PLAN " + s.sql;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &plan, nullptr) != SQLITE_OK) {
                std::printf("  plan of %s: %s\n", s.sql.substr(0, 80).c_str(), sqlite3_errmsg(db));
                continue;
            }
            std::printf("  plan of %s\n", s.sql.substr(0, 140).c_str());
            // Each step once, with how many times the plan takes it (a sum of counts takes one a box).
            std::vector<std::pair<std::string, int>> steps;
            while (sqlite3_step(plan) == SQLITE_ROW) {
                std::string step = reinterpret_cast<const char *>(sqlite3_column_text(plan, 3));
                if (step.rfind("SCALAR SUBQUERY", 0) == 0)
                    step = "SCALAR SUBQUERY";
                const auto found = std::find_if(steps.begin(), steps.end(), [&](const auto &p) { return p.first == step; });
                if (found == steps.end())
                    steps.emplace_back(step, 1);
                else
                    ++found->second;
            }
            sqlite3_finalize(plan);
            for (const auto &[step, times] : steps)
                std::printf("      %s%s\n", step.c_str(), times > 1 ? (" (" + std::to_string(times) + " times)").c_str() : "");
        }
    }

private:
    static bool &on()
    {
        static bool value = false;
        return value;
    }
    static std::map<std::string, Statement> &statements()
    {
        static std::map<std::string, Statement> map;
        return map;
    }

    // When each statement run began: the engine's own times are whole milliseconds.
    static std::map<sqlite3_stmt *, std::chrono::steady_clock::time_point> &started()
    {
        static std::map<sqlite3_stmt *, std::chrono::steady_clock::time_point> map;
        return map;
    }

    static int onEvent(unsigned event, void *, void *p, void *)
    {
        auto *statement = static_cast<sqlite3_stmt *>(p);
        const auto now = std::chrono::steady_clock::now();
        if (event == SQLITE_TRACE_STMT) {
            started().try_emplace(statement, now); // a trigger's statements come as more of the same run
            return 0;
        }
        const auto begun = started().find(statement);
        long long ns = 0;
        if (begun != started().end()) {
            ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - begun->second).count();
            started().erase(begun);
        }
        const int vm = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, 1);
        const int scan = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        if (!on())
            return 0;
        const char *text = sqlite3_sql(statement);
        Statement &s = statements()[text ? text : ""];
        s.sql = text ? text : "";
        ++s.runs;
        s.ms += double(ns) / 1e6;
        s.vmSteps += vm;
        s.fullScanSteps += scan;
        return 0;
    }

    static int onOpen(sqlite3 *db, const char **, const void *)
    {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &onEvent, nullptr);
        return SQLITE_OK;
    }
};

} // namespace bench
