// Reading an interval index: the rows in boxes, counted, with their keys or with fields of theirs.

#include "db/IntervalIndex.h"

#include "db/IntervalIndexSql.h"

#include <QHash>

#include <algorithm>

namespace vm::db {

using namespace intervalsql;

// Each box becomes a scalar subquery and the terms are added with +, so two boxes and one more
// count run as "SELECT (…) + (…) + (…)" and come back as a single number.
std::int64_t IntervalIndex::count(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                                  const QStringList &moreCounts, const Params &moreParams)
{
    // Looked up before anything else, so a table without the index fails with 3265 even when there
    // is nothing to count.
    const Entry e = required(db, table, name);
    // One statement of the counts' sum.
    QStringList counts;
    Params params;
    for (const Box &box : boxes) {
        // condition() returns the SQL and appends the box's values to params in the same call. The
        // marks are positional, so the texts must be joined in the order these calls were made.
        const QString where = condition(box, params);
        counts << QStringLiteral("(SELECT count(*) FROM %1 WHERE %2)").arg(quoteIdentifier(e.sqlName), where);
    }
    for (const QString &more : moreCounts)
        counts << u'(' + more + u')';
    // With no term the statement would be a bare SELECT, which is no valid SQL.
    if (counts.isEmpty())
        return 0;
    // The further counts stand after the boxes in the text, so their values must follow the boxes'
    // values.
    params.insert(params.end(), moreParams.begin(), moreParams.end());
    return db.scalar(QStringLiteral("SELECT ") + counts.join(QStringLiteral(" + ")), params).toLong();
}

// Numbered keys are split out of the entry ids alone; only entries without a number cost a second
// statement on the table. Keys are not made distinct: three rows of room 101 give 101 three times.
IntervalIndex::Keys IntervalIndex::keys(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes)
{
    const Entry e = required(db, table, name);
    Keys keys;
    if (boxes.empty())
        return keys;
    QStringList selects;
    Params params;
    for (const Box &box : boxes)
        selects << QStringLiteral("SELECT id FROM %1 WHERE %2").arg(quoteIdentifier(e.sqlName), condition(box, params));
    // The entries with no key number name their rows, whose keys are read in the same moment.
    const ReadSnapshot moment(db);
    QList<std::int64_t> unnumbered;
    for (Recordset rs = db.openRecordset(selects.join(QStringLiteral(" UNION ALL ")), params); !rs.eof(); rs.moveNext()) {
        const std::int64_t id = rs.value(0).toLong();
        // An id is key * 2^32 + rowid: key 101 on row 7 is stored as 433791696903, which divides
        // back to 101 with remainder 7.
        const std::int64_t key = id / kRowSpan;
        // An index without a key field has no column for the second statement to read, so its
        // entries must never reach the unnumbered list.
        if (e.keyKind == KeyKind::None || key != kNoKey)
            keys.numbers.push_back(key);
        else
            unnumbered.append(id % kRowSpan);
    }
    if (unnumbered.isEmpty())
        return keys;
    std::sort(unnumbered.begin(), unnumbered.end());
    for (Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                                             .arg(quoteIdentifier(e.keyField), quoteIdentifier(e.table)),
                                         {jsonList(unnumbered)});
         !rs.eof(); rs.moveNext())
        keys.others.push_back(rs.value(0));
    return keys;
}

// Without a condition or join the days come straight from the index entries. Otherwise the box
// selects yield rowids, which become the IN list of a select on the table.
IntervalIndex::Days IntervalIndex::days(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                                        const OnRows &onRows)
{
    const Entry e = required(db, table, name);
    Days days;
    if (boxes.empty())
        return days;
    // A join alone also needs the rows, since an inner join can drop or repeat them.
    const bool onRow = !onRows.where.isEmpty() || !onRows.join.isEmpty();
    // The entries' own days: f0 = f1 and t0 = t1 for each, a point; or their rows' keys.
    QStringList selects;
    Params params;
    for (const Box &box : boxes)
        selects << (onRow ? QStringLiteral("SELECT id % %1 FROM %2 WHERE ").arg(kRowSpan).arg(quoteIdentifier(e.sqlName))
                          : QStringLiteral("SELECT f0, t0 FROM %1 WHERE ").arg(quoteIdentifier(e.sqlName)))
                       + condition(box, params);
    QString sql = selects.join(QStringLiteral(" UNION ALL "));
    if (onRow) {
        // The rows by the list of their keys, which the engine walks in order: the table's pages
        // are read one after another, each once.
        const QString from = fieldOf(db, e.table, onRows.from, {FieldType::Date});
        const QString to = fieldOf(db, e.table, onRows.to, {FieldType::Date});
        // The box selects sit inside the IN list, ahead of the condition, so their values stay
        // first in params. The join's text comes before them, so a plain mark in it would take a
        // box's value; onRows.params serves the condition only.
        sql = QStringLiteral("SELECT %1, %2 FROM %3 AS t").arg(dayOf(QStringLiteral("t.") + quoteIdentifier(from)),
                                                             dayOf(QStringLiteral("t.") + quoteIdentifier(to)), quoteIdentifier(e.table))
              + (onRows.join.isEmpty() ? QString() : u' ' + onRows.join) + QStringLiteral(" WHERE t.rowid IN (") + sql + u')';
        if (!onRows.where.isEmpty()) {
            // The parentheses keep an OR in the caller's condition from reaching past the AND and
            // letting in rows outside the boxes.
            sql += QStringLiteral(" AND (") + onRows.where + u')';
            params.insert(params.end(), onRows.params.begin(), onRows.params.end());
        }
    }
    const std::vector<std::int64_t> read = db.readIntegers(sql, params);
    days.reserve(read.size() / 2);
    // The integers come flat, two per row: 10, 12, 20, 25 become (10, 12) and (20, 25). Comparing
    // i + 1 with the size also holds for an empty result, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < read.size(); i += 2)
        days.emplace_back(read[i], read[i + 1]);
    return days;
}

// Works in two passes: the index gives one hit per entry, then the rows noted in toRead fill in
// missing keys and wanted fields in place. The hits keep the order in which the index returned
// them.
std::vector<IntervalIndex::Hit> IntervalIndex::hits(const Database &db, const QString &table, const QString &name,
                                                    const std::vector<Box> &boxes, const QStringList &fields, const KeyFilter &wanted)
{
    const Entry e = required(db, table, name);
    std::vector<Hit> hits;
    if (boxes.empty())
        return hits;
    QStringList selects;
    Params params;
    for (const Box &box : boxes) {
        selects << QStringLiteral("SELECT id FROM %1 WHERE %2").arg(quoteIdentifier(e.sqlName), condition(box, params));
    }

    // The rows to read from the table, by rowid: for their key, or for the fields asked for.
    QHash<std::int64_t, QList<size_t>> toRead;
    // Runs parallel to hits, one flag per hit, so the second pass knows which keys to replace and
    // which still have to be put to the filter.
    std::vector<bool> keyUnknown;
    for (Recordset rs = db.openRecordset(selects.join(QStringLiteral(" UNION ALL ")), params); !rs.eof(); rs.moveNext()) {
        const std::int64_t id = rs.value(0).toLong();
        const std::int64_t key = id / kRowSpan, rowid = id % kRowSpan;
        Hit hit;
        const bool unknown = e.keyKind != KeyKind::None && key == kNoKey;
        if (!unknown && e.keyKind == KeyKind::Text)
            hit.key = QString::number(key);
        else if (!unknown && e.keyKind == KeyKind::Number)
            hit.key = static_cast<long long>(key);
        // An unknown key forces a read even when no fields are asked for. The position is taken
        // before the push, so it is this hit's own index, and it stays valid when the vector
        // grows, as a pointer would not.
        if (unknown || (!fields.isEmpty() && (!wanted || wanted(hit.key))))
            toRead[rowid].append(hits.size());
        hits.push_back(std::move(hit));
        keyUnknown.push_back(unknown);
    }

    if (toRead.isEmpty())
        return hits;
    // Read in one statement, the rows in table order: a few rowids bound one by one, more as one
    // bound list.
    QList<std::int64_t> rowids = toRead.keys();
    // The hash gives its keys in no set order.
    std::sort(rowids.begin(), rowids.end());
    Params ids;
    QString marks;
    // 200 rowids give 200 marks; 201 give a single mark bound to a JSON list.
    if (rowids.size() <= kRowsBoundApart) {
        for (const std::int64_t rowid : rowids)
            ids.emplace_back(static_cast<long long>(rowid));
        marks = QStringList(rowids.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    } else {
        ids.emplace_back(jsonList(rowids));
        marks = QStringLiteral("SELECT value FROM json_each(?)");
    }
    // The key column is filled with NULL when the index has no key, so the asked fields start at
    // column 2 in either case.
    QStringList columns{QStringLiteral("rowid"), e.keyField.isEmpty() ? QStringLiteral("NULL") : quoteIdentifier(e.keyField)};
    for (const QString &f : fields)
        columns << quoteIdentifier(fieldOf(db, e.table, f, {}));
    for (Recordset rs = db.openRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)")
                                             .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(e.table), marks),
                                         ids);
         !rs.eof(); rs.moveNext()) {
        const auto found = toRead.constFind(rs.value(0).toLong());
        if (found == toRead.constEnd())
            continue;
        // One row can stand behind several hits when boxes overlap, and each of them is filled.
        for (size_t at : *found) {
            Hit &hit = hits[at];
            // A known key was asked about before its row was read; only a key read here is
            // asked about now.
            bool take = !fields.isEmpty();
            if (keyUnknown[at]) {
                hit.key = rs.value(1);
                take = take && (!wanted || wanted(hit.key));
            }
            // A hit whose key the filter refuses stays in the result, with its key and an empty
            // field list.
            if (take) {
                hit.fields.reserve(size_t(fields.size()));
                for (qsizetype i = 0; i < fields.size(); ++i)
                    hit.fields.push_back(rs.value(int(i) + 2));
            }
        }
    }
    return hits;
}

// Builds one select per box, index joined to table, narrows each by the keys when given, and joins
// them with UNION ALL.
Recordset IntervalIndex::rows(const Database &db, const QString &table, const QString &name, const std::vector<Box> &boxes,
                              const QStringList &fields, const std::optional<std::vector<std::int64_t>> &keys,
                              const QString &expression, const Besides &besides)
{
    const Entry e = required(db, table, name);
    // The table's spelling of the names is worked out once per table and field list, whatever
    // their case. columns is a copy, so the expression added below does not enter the kept list.
    QStringList columns = *db.keptWithSchema<QStringList>(
        QStringLiteral("IntervalIndex.rows\n%1\n%2").arg(e.table.toLower(), fields.join(u'\n').toLower()), [&] {
            QStringList named;
            for (const QString &f : fields)
                named << QStringLiteral("t.") + quoteIdentifier(fieldOf(db, e.table, f, {}));
            return named;
        });
    if (!expression.isEmpty())
        columns << expression;
    if (columns.isEmpty())
        columns << QStringLiteral("t.rowid");
    // The keys as one run of numbers when they are (a floor's rooms), else as a list.
    std::vector<std::int64_t> numbers;
    // Without a key field the given keys are ignored and the boxes alone decide. Numbers outside 0
    // to 2^31 - 2 are dropped, as no entry carries them as a key.
    if (keys && e.keyKind != KeyKind::None) {
        for (const std::int64_t k : *keys)
            if (k >= 0 && k < kNoKey)
                numbers.push_back(k);
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    }
    // On sorted, distinct numbers this means no gaps: 101, 102, 103 gives 103 - 101 + 1 = 3, the
    // count, while 101, 103 gives 3 against 2.
    const bool run = !numbers.empty() && numbers.back() - numbers.front() + 1 == std::int64_t(numbers.size());
    const bool byKeys = keys && e.keyKind != KeyKind::None;
    // The keys held as no number are the last entries of the index, if any: one step into its
    // own table of entries tells, and without them every row asked for has a key of the list.
    // Asked in the moment the rows are read.
    const ReadSnapshot moment(db);
    // kNoKey is the highest key, so its entries start at kNoKey * 2^32, above every numbered one.
    // Even with the largest rowid the id is 2^63 - 1, which still fits in 64 bits.
    const bool unnumbered =
        byKeys
        && db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE rowid >= ?)").arg(quoteIdentifier(e.sqlName + QStringLiteral("_rowid"))),
                     {static_cast<long long>(kNoKey * kRowSpan)})
                   .toLong()
               != 0;
    // SQLite does not reorder a CROSS JOIN, so the index is searched first and each entry then
    // finds its row by rowid.
    const QString from = QStringLiteral("SELECT %1 FROM %2 AS r CROSS JOIN %3 AS t ON t.rowid = r.id % %4")
                             .arg(columns.join(QStringLiteral(", ")), quoteIdentifier(e.sqlName), quoteIdentifier(e.table))
                             .arg(kRowSpan)
                         + (besides.join.isEmpty() ? QString() : u' ' + besides.join);
    QStringList selects;
    Params params;
    for (const Box &box : boxes) {
        QString where = condition(box, params, QStringLiteral("r."));
        const long long noKey = kNoKey * kRowSpan;
        // Keys 101 to 103 become the id range from 101 * 2^32 up to, not including, 104 * 2^32,
        // which takes in every rowid of those keys without dividing each id.
        if (run) {
            where += unnumbered ? QStringLiteral(" AND (r.id >= ? AND r.id < ? OR r.id >= ?)") : QStringLiteral(" AND r.id >= ? AND r.id < ?");
            params.insert(params.end(), {static_cast<long long>(numbers.front() * kRowSpan), static_cast<long long>((numbers.back() + 1) * kRowSpan)});
            if (unnumbered)
                params.emplace_back(noKey);
        } else if (byKeys) {
            where += unnumbered ? QStringLiteral(" AND (r.id >= ? OR r.id / ? IN (SELECT value FROM json_each(?)))")
                                : QStringLiteral(" AND r.id / ? IN (SELECT value FROM json_each(?))");
            // Bound ahead of the divisor and the list, since its mark comes first in the text
            // above.
            if (unnumbered)
                params.emplace_back(noKey);
            params.insert(params.end(), {static_cast<long long>(kRowSpan), jsonList(numbers)});
        }
        selects << from + QStringLiteral(" WHERE ") + where;
    }
    if (!besides.selects.isEmpty()) {
        selects << besides.selects;
        params.insert(params.end(), besides.params.begin(), besides.params.end());
    }
    // WHERE 0 yields an empty recordset that still has the asked columns.
    if (selects.isEmpty())
        return db.openRecordset(QStringLiteral("SELECT %1 FROM %2 AS t WHERE 0").arg(columns.join(QStringLiteral(", ")), quoteIdentifier(e.table)));
    return db.openRecordset(selects.join(QStringLiteral(" UNION ALL ")), params);
}

} // namespace vm::db
