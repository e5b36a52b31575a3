#pragma once

#include "db/Database.h"
#include "db/Value.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace vm::db {

// An interval index that the layer keeps on a table, for questions on two dates at once ("which
// stays meet this fortnight") that no index on one date narrows on an archive of years. It holds,
// for each row that meets its condition and has both dates, the day values of the two dates as a
// point, with one key of the row. Triggers stored in the archive keep it in step with every
// insert, change and delete, whichever program or workstation writes.
struct IntervalIndexDef {
    QString name;      // its own name, unique for the table
    QString fromField; // two date fields
    QString toField;
    // The rows it holds: each field equal to its value (compared as the table compares them).
    std::vector<std::pair<QString, Value>> where;
    // A field kept with each row, a whole number or a text (read from the row when it is neither
    // a whole number below 2^31 nor plain digits such as "101"); none when empty.
    QString key;
};

class IntervalIndex
{
public:
    // Ranges of day values (the day of a stored date, its time aside) on the two dates, ends
    // included; an end not given is open.
    struct Box {
        std::optional<std::int64_t> fromMin, fromMax, toMin, toMax;
    };
    // A row in the boxes: its key (a text key in its digits, "101" for "101 ", equal by the
    // archive's rules; NULL when the row has none) and the fields asked for, when wanted.
    struct Hit {
        Value key;
        std::vector<Value> fields;
    };
    using KeyFilter = std::function<bool(const Value &key)>;
    // What rows() reads besides, in the same statement: a join to the row `t` (for the
    // expression to read), and more selects of the same columns joined on with UNION ALL, with
    // their values.
    struct Besides {
        QString join;
        QString selects;
        Params params;
    };
    // The number the index holds for a key, if it holds one: a whole number from 0 to 2^31 - 2,
    // or a text of plain digits without a leading zero ("101", "101 "), as the keys are kept.
    static std::optional<std::int64_t> keyNumber(const Value &key);

    // Creates the index and fills it from the rows already there, in one step: 3284 when the
    // table has one of that name, 3078 without the table, 3265 for a field it lacks, 3421 for a
    // field of the wrong kind. An index whose triggers were lost (the table made anew) is made
    // afresh. The table's rows must be numbered by the engine (below 2^32), as the layer's are.
    static void create(const Database &db, const QString &table, const IntervalIndexDef &def);
    // Whether the table has the index, triggers included.
    static bool exists(const Database &db, const QString &table, const QString &name);

    // The rows in the boxes; a row in two boxes counts twice, so give boxes that do not overlap.
    // 3265 when the table has no such index. `moreCounts`, statements of one count each (with
    // their values after them in `moreParams`), are added in the same statement.
    static std::int64_t count(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                              const QStringList &moreCounts = {}, const Params &moreParams = {});
    // The keys of the rows in the boxes: the numbers the index holds for them (keyNumber), and
    // the keys of the rows it holds as no number, read from the rows (NULL for a row without one).
    struct Keys {
        std::vector<std::int64_t> numbers;
        std::vector<Value> others;
    };
    static Keys keys(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes);
    // The rows in the boxes, each with its key and, for the keys that `wanted` accepts (every key
    // when it is empty), the fields named, read from the row. The index alone answers the rest.
    static std::vector<Hit> hits(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                                 const QStringList &fields = {}, const KeyFilter &wanted = {});
    // The two days of each entry in the boxes, as the index holds them (from, to): the index alone
    // answers, without a step into the table (a row in two boxes comes twice). With a condition,
    // only the entries whose row `t` meets it, the condition's join added: the rows of the entries
    // are then visited in the table's order, each once, their days read from their own fields
    // `from` and `to` (those the index was made on) as the index takes them.
    struct OnRows {
        QString join;  // "JOIN TabellaPrenotazioni p ON p.Indice = t.IndicePrenotazioneAssociata"
        QString where; // an SQL condition on `t` and what the join adds; none: every entry
        Params params;
        QString from, to;
    };
    using Days = std::vector<std::pair<std::int64_t, std::int64_t>>;
    static Days days(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                     const OnRows &onRows = {});
    // The rows in the boxes with the fields named, read with the index in one statement, and
    // after them the `expression` given, an SQL expression on the row named `t`, if any. With
    // `keys`, only the rows of those keys and of the keys the index holds as no number (which
    // the caller tells apart by a field it reads).
    static Recordset rows(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                          const QStringList &fields, const std::optional<std::vector<std::int64_t>> &keys = std::nullopt,
                          const QString &expression = QString(), const Besides &besides = {});
};

} // namespace vm::db
