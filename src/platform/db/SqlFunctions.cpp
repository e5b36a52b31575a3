/*
 * Gives an SQLite connection its text collation and a set of scalar and aggregate functions for
 * use in SQL. SQLite calls each one back with its arguments and takes the answer from the context.
 * The scalar functions keep nothing between calls; the aggregates keep a copied value in memory
 * SQLite holds for each group, which the step function fills and the final function empties. Text
 * rules are left to TextRules and date reading to DateTime, so the functions here mainly settle
 * argument types and NULL.
 */
#include "db/SqlFunctions.h"

#include "db/DateTime.h"
#include "db/TextRules.h"

#include <sqlite3.h>

#include <QString>

#include <cmath>
#include <optional>

namespace vm::db {

namespace {

QString textArg(sqlite3_value *v)
{
    // The text is asked for before its byte count: the first call may convert the value to UTF-8,
    // and the count is then that of the converted text. A number arrives as its written form, and
    // NULL as a null QString.
    const auto *p = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return p ? QString::fromUtf8(p, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray bytes = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy at once, which it needs because bytes is
    // gone when this function returns.
    sqlite3_result_text(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
}

// A date argument: a stored date (a number) or a date text.
std::optional<vm::DateTime> dateArg(sqlite3_value *v)
{
    // The type decides the reading: the number 45000 is a serial, while the text '45000' goes to
    // the parser. NULL and blobs give no date, which the callers turn into NULL.
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return vm::DateTime::fromSerial(sqlite3_value_double(v));
    case SQLITE_TEXT: return vm::DateTime::parse(textArg(v));
    default: return std::nullopt;
    }
}

// The lengths are in bytes and the texts need not end in a zero. An index built with this
// collation is also searched with it, so a change in the order calls for a REINDEX.
int collate(void *, int na, const void *a, int nb, const void *b)
{
    return TextRules::compare(static_cast<const char *>(a), na, static_cast<const char *>(b), nb);
}

void fnNz(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The value passes through with its own type. nz(NULL) gives the integer 0, and nz(NULL, x)
    // gives x even when x is NULL too.
    if (sqlite3_value_type(argv[0]) != SQLITE_NULL)
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_int(ctx, 0);
}

void fnVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_null(ctx); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_value(ctx, argv[0]); return;
    default: sqlite3_result_double(ctx, TextRules::val(textArg(argv[0])));
    }
}

void fnInt(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const double v = sqlite3_value_type(argv[0]) == SQLITE_TEXT ? TextRules::numberOfText(textArg(argv[0]))
                                                                 : sqlite3_value_double(argv[0]);
    // floor goes towards minus infinity, so int(-2.5) is -3; the cast alone would give -2.
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(std::floor(v)));
}

// Part is fixed at registration, which gives SQLite a separate plain function for each name; the
// numbers here must match those in registerSqlFunctions.
template <int Part>
void fnDatePart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto d = dateArg(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    int v = 0;
    switch (Part) {
    case 0: v = d->year(); break;
    case 1: v = d->month(); break;
    case 2: v = d->day(); break;
    case 3: v = d->hour(); break;
    case 4: v = d->minute(); break;
    default: v = d->second(); break;
    }
    sqlite3_result_int(ctx, v);
}

void fnDateValue(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto d = dateArg(argv[0]);
    if (d)
        sqlite3_result_double(ctx, d->dateOnly().serial());
    else
        sqlite3_result_null(ctx);
}

void fnTimeValue(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto d = dateArg(argv[0]);
    if (d)
        sqlite3_result_double(ctx, d->timeOnly().serial());
    else
        sqlite3_result_null(ctx);
}

void fnMid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString s = textArg(argv[0]);
    // Positions count from 1, and 0 or less is taken as 1: mid('abcdef', 3, 2) starts at index 2
    // and gives 'cd', and mid('abcdef', 0, 2) gives 'ab'.
    const qsizetype n = std::max<qsizetype>(0, sqlite3_value_int64(argv[1]));
    const qsizetype start = std::max<qsizetype>(1, n) - 1;
    // QString::mid reads -1 as "to the end", so a negative length from the caller is raised to 0
    // and gives an empty text instead.
    const qsizetype length = argc > 2 ? std::max<sqlite3_int64>(0, sqlite3_value_int64(argv[2])) : -1;
    resultText(ctx, s.mid(start, length));
}

template <bool Upper>
void fnCase(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, Upper ? textArg(argv[0]).toUpper() : textArg(argv[0]).toLower());
}

// Counts UTF-16 units of the written form: len(123) is 3, and a character outside the basic plane
// counts as 2.
void fnLen(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        sqlite3_result_int64(ctx, textArg(argv[0]).size());
}

void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Stays the null character when no ESCAPE is given.
    QChar escape;
    if (argc > 2) {
        const QString e = textArg(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    // like(pattern, text): SQLite passes the pattern first.
    const auto *pattern = reinterpret_cast<const char *>(sqlite3_value_text(argv[0]));
    const int patternBytes = sqlite3_value_bytes(argv[0]);
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(argv[1]));
    const int textBytes = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(ctx, TextRules::likeMatchUtf8(pattern ? pattern : "", patternBytes, text ? text : "", textBytes, escape) ? 1 : 0);
}

// First and Last: the value of the first or last row of a group.
struct Pick {
    // A copy owned by the group; null until a row has been taken.
    sqlite3_value *value;
};

template <bool Last>
void aggStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The first call for a group gets zeroed memory, so value starts null; later calls get the
    // same memory back.
    auto *pick = static_cast<Pick *>(sqlite3_aggregate_context(ctx, sizeof(Pick)));
    if (!pick)
        return;
    // A NULL in the first row is copied as a value object too, so First keeps it and does not move
    // on to a later row.
    if (pick->value && !Last)
        return;
    if (pick->value)
        sqlite3_value_free(pick->value);
    // The arguments last only for this call, hence the copy.
    pick->value = sqlite3_value_dup(argv[0]);
}

void aggFinal(sqlite3_context *ctx)
{
    // Size 0 allocates nothing: a group with no rows gets a null pointer here and answers NULL.
    auto *pick = static_cast<Pick *>(sqlite3_aggregate_context(ctx, 0));
    if (pick && pick->value) {
        sqlite3_result_value(ctx, pick->value);
        sqlite3_value_free(pick->value);
        pick->value = nullptr;
    } else {
        sqlite3_result_null(ctx);
    }
}

// lastby(key, value): the value of the row with the highest key of its group (the later row on a
// tie); rows with no key are passed over.
struct Highest {
    sqlite3_int64 key;
    sqlite3_value *value;
};

void lastByStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *highest = static_cast<Highest *>(sqlite3_aggregate_context(ctx, sizeof(Highest)));
    if (!highest || sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return;
    const sqlite3_int64 key = sqlite3_value_int64(argv[0]);
    // Testing value first lets a negative key win over the zeroed one. With rows (5,'a'), (7,'b'),
    // (7,'c'), (6,'d') the answer is 'c': an equal key replaces, a lower one does not.
    if (highest->value && key < highest->key)
        return;
    if (highest->value)
        sqlite3_value_free(highest->value);
    highest->key = key;
    highest->value = sqlite3_value_dup(argv[1]);
}

void lastByFinal(sqlite3_context *ctx)
{
    auto *highest = static_cast<Highest *>(sqlite3_aggregate_context(ctx, 0));
    if (highest && highest->value) {
        sqlite3_result_value(ctx, highest->value);
        sqlite3_value_free(highest->value);
        highest->value = nullptr;
    } else {
        sqlite3_result_null(ctx);
    }
}

void add(sqlite3 *db, const char *name, int args, void (*fn)(sqlite3_context *, int, sqlite3_value **))
{
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for the same arguments, so a function added
    // here must depend on nothing else.
    sqlite3_create_function_v2(db, name, args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, fn, nullptr, nullptr, nullptr);
}

} // namespace

// Registration belongs to the one connection given, so each connection needs this call before it
// runs SQL that uses these names.
void registerSqlFunctions(sqlite3 *db)
{
    sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF8, nullptr, collate, nullptr);
    add(db, "nz", 1, fnNz);
    add(db, "nz", 2, fnNz);
    add(db, "val", 1, fnVal);
    add(db, "int", 1, fnInt);
    add(db, "year", 1, fnDatePart<0>);
    add(db, "month", 1, fnDatePart<1>);
    add(db, "day", 1, fnDatePart<2>);
    add(db, "hour", 1, fnDatePart<3>);
    add(db, "minute", 1, fnDatePart<4>);
    add(db, "second", 1, fnDatePart<5>);
    add(db, "datevalue", 1, fnDateValue);
    add(db, "timevalue", 1, fnTimeValue);
    add(db, "mid", 2, fnMid);
    add(db, "mid", 3, fnMid);
    add(db, "ucase", 1, fnCase<true>);
    add(db, "lcase", 1, fnCase<false>);
    add(db, "len", 1, fnLen);
    // Taking the name of SQLite's own like sends the LIKE operator here as well, with and without
    // ESCAPE.
    add(db, "like", 2, fnLike);
    add(db, "like", 3, fnLike);
    sqlite3_create_function_v2(db, "first", 1, SQLITE_UTF8, nullptr, nullptr, aggStep<false>, aggFinal, nullptr);
    sqlite3_create_function_v2(db, "last", 1, SQLITE_UTF8, nullptr, nullptr, aggStep<true>, aggFinal, nullptr);
    sqlite3_create_function_v2(db, "lastby", 2, SQLITE_UTF8, nullptr, nullptr, lastByStep, lastByFinal, nullptr);
}

} // namespace vm::db
