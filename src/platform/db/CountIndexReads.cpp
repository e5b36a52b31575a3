// The counts read: every key's at once, or, for counts kept with the connection, the keys
// written since they were read.

#include "db/CountIndex.h"

#include "db/CountIndexSql.h"
#include "db/TextRules.h"

#include <QHash>

#include <algorithm>

namespace vm::db {

namespace {

using namespace countsql;

constexpr qsizetype kKeptDays = 8;
// Past this many keys written since the counts were read, reading every key costs less.
constexpr std::size_t kKeysReadApart = 16;

// The steps of `day`: ?1 its 512 days, ?2 and ?3 the 32-day steps of those 512 days up to its
// own, ?4 and ?5 the days of its 32 up to it.
Params stepsOf(std::int64_t day)
{
    const std::int64_t coarse = day >> kCoarseShift, fine = day >> kFineShift;
    return {static_cast<long long>(coarse), static_cast<long long>(coarse << (kCoarseShift - kFineShift)), static_cast<long long>(fine),
            static_cast<long long>(fine << kFineShift), static_cast<long long>(day)};
}

// A key as the kept counts find it: two keys share it only when the archive holds them equal.
QString lookupOf(const Value &key)
{
    if (key.isNull())
        return QStringLiteral("-");
    if (key.kind() == Value::Kind::Text)
        return u't' + TextRules::key(key.toString());
    return u'v' + key.toString();
}

// The counts of every key for a day, as they stood when read, and the last key mark then.
struct Tally {
    std::int64_t seen = 0;
    std::shared_ptr<const std::vector<CountIndex::Counts>> counts;
    QHash<QString, std::size_t> at; // each key's place in counts
};

// What a connection keeps of an index's counts, by day: held while the schema stands (an index
// made anew starts its marks again).
struct Tallies {
    QHash<std::int64_t, Tally> byDay;
};

// One key's counts for `day`, read from its entries of the steps that hold it; false when one of
// its rows holds a date without a day.
bool readKey(const Database &db, const QString &counts, const QString &byKey, const CountIndex::Counts &key, std::int64_t day,
             CountIndex::Counts &out)
{
    Params params = stepsOf(day);
    params.push_back(key.key.isNull() ? 1LL : 0LL);
    params.push_back(key.key.isNull() ? Value(QString()) : key.key);
    // Through the index by key: each step's entries of the key alone.
    const QString of = QStringLiteral("SELECT lvl, per, n FROM %1 INDEXED BY %2 WHERE nul = ?6 AND k = ?7 AND ").arg(counts, byKey);
    out = {key.key, 0, 0};
    for (Recordset rs = db.openRecordset(of + QStringLiteral("lvl = %1 UNION ALL ").arg(ByCoarse) + of
                                             + QStringLiteral("lvl = %1 AND per >= ?2 AND per < ?3 UNION ALL ").arg(ByFine) + of
                                             + QStringLiteral("lvl = %1 AND per >= ?4 AND per < ?5 UNION ALL ").arg(ByDay) + of
                                             + QStringLiteral("lvl >= %1").arg(NoDate),
                                         params);
         !rs.eof(); rs.moveNext()) {
        const std::int64_t lvl = rs.value(0).toLong(), n = rs.value(2).toLong();
        if (lvl == OtherDate && n != 0)
            return false;
        if (lvl == ByCoarse || lvl == NoDate)
            out.all += n;
        if (lvl != ByCoarse || rs.value(1).toLong() < params[0].toLong())
            out.before += n;
    }
    return true;
}

// Brings the counts up to the rows as they stand: the keys written since they were read, read
// again. False when they must be read whole (a key they have not met, a date without a day, many keys).
bool bringUp(const Database &db, const QString &real, const QString &name, std::int64_t day, Tally &tally)
{
    std::vector<std::pair<Value, std::int64_t>> written;
    for (Recordset rs = db.openRecordset(
             QStringLiteral("SELECT nul, k, seq FROM %1 WHERE seq > ? ORDER BY seq").arg(quoteIdentifier(keyMarksOf(real, name))),
             {static_cast<long long>(tally.seen)});
         !rs.eof(); rs.moveNext()) {
        if (written.size() >= kKeysReadApart)
            return false;
        written.emplace_back(rs.value(0).toLong() != 0 ? Value() : rs.value(1), rs.value(2).toLong());
    }
    if (written.empty())
        return true;
    auto counts = std::make_shared<std::vector<CountIndex::Counts>>(*tally.counts);
    const QString table = quoteIdentifier(countsTableOf(real, name)), byKey = quoteIdentifier(byKeyIndexOf(real, name));
    for (const auto &[key, seq] : written) {
        const auto place = tally.at.constFind(lookupOf(key));
        if (place == tally.at.constEnd())
            return false;
        CountIndex::Counts &kept = (*counts)[*place];
        if (!readKey(db, table, byKey, kept, day, kept))
            return false;
        tally.seen = std::max(tally.seen, seq);
    }
    tally.counts = std::move(counts);
    return true;
}

} // namespace

std::optional<std::vector<CountIndex::Counts>> CountIndex::before(const Database &db, const QString &table, const QString &name,
                                                                 std::int64_t day)
{
    if (!exists(db, table, name))
        throw DbError(err::ItemNotFound, QStringLiteral("Elemento '%1' non trovato in questo insieme.").arg(name));
    if (day < 0)
        return std::nullopt;
    const QString counts = quoteIdentifier(countsTableOf(tableNamed(db, table), name));
    std::vector<Counts> out;
    // Each step's entries through the index of the steps (grouped apart: through the index by key
    // the groups would come in order, but after every entry of every key is read).
    for (Recordset rs = db.openRecordset(
             QStringLiteral("SELECT nul, k, sum(CASE WHEN lvl IN (%1, %4, %5) THEN n ELSE 0 END),"
                            " sum(CASE WHEN lvl = %1 AND per >= ?1 OR lvl = %5 THEN 0 ELSE n END), sum(CASE WHEN lvl = %5 THEN n ELSE 0 END)"
                            " FROM %6 WHERE lvl = %1 OR (lvl = %2 AND per >= ?2 AND per < ?3) OR (lvl = %3 AND per >= ?4 AND per < ?5)"
                            " OR lvl >= %4 GROUP BY +nul, +k ORDER BY nul DESC, k")
                 .arg(ByCoarse)
                 .arg(ByFine)
                 .arg(ByDay)
                 .arg(NoDate)
                 .arg(OtherDate)
                 .arg(counts),
             stepsOf(day));
         !rs.eof(); rs.moveNext()) {
        if (rs.value(4).toLong() != 0)
            return std::nullopt;
        out.push_back({rs.value(0).toLong() != 0 ? Value() : rs.value(1), rs.value(2).toLong(), rs.value(3).toLong()});
    }
    return out;
}

std::shared_ptr<const std::vector<CountIndex::Counts>> CountIndex::keptBefore(const Database &db, const QString &table, const QString &name,
                                                                            std::int64_t day)
{
    const auto read = [&]() -> std::shared_ptr<const std::vector<Counts>> {
        std::optional<std::vector<Counts>> found = before(db, table, name, day);
        return found ? std::make_shared<const std::vector<Counts>>(std::move(*found)) : nullptr;
    };
    // Rows written inside a transaction may still be taken back: nothing is kept from them.
    if (db.inTransaction() || day < 0 || !exists(db, table, name) || !keepsKeyMarks(db, table, name))
        return read();
    // The marks and the counts as they stood at one moment.
    const ReadSnapshot moment(db);
    const QString real = tableNamed(db, table);
    const auto holder = db.keptWithSchema<std::shared_ptr<Tallies>>(QStringLiteral("CountIndex.kept\n%1\n%2").arg(real.toLower(), name.toLower()),
                                                                    [] { return std::make_shared<Tallies>(); });
    QHash<std::int64_t, Tally> &byDay = (*holder)->byDay;
    if (const auto found = byDay.find(day); found != byDay.end()) {
        Tally brought = *found;
        if (bringUp(db, real, name, day, brought)) {
            *found = brought;
            return found->counts;
        }
        byDay.erase(found);
    }
    Tally tally;
    tally.seen = db.scalar(QStringLiteral("SELECT coalesce(max(seq), 0) FROM %1").arg(quoteIdentifier(keyMarksOf(real, name)))).toLong();
    tally.counts = read();
    if (!tally.counts)
        return nullptr;
    for (std::size_t i = 0; i < tally.counts->size(); ++i)
        tally.at.insert(lookupOf((*tally.counts)[i].key), i);
    if (byDay.size() >= kKeptDays)
        byDay.clear();
    byDay.insert(day, tally);
    return tally.counts;
}

} // namespace vm::db
