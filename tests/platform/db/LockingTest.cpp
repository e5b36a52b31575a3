/*
 * Exercises locking between connections to one SQLite archive: the fixture's `db` stands for this
 * workstation, and a second connection from `openSeparate` stands for another. A test makes a
 * small table, lets one side hold a lock or leave a read behind, and checks the error number and
 * the row counts the other side gets. Where two connections in one thread are not enough, a
 * statement hook takes the lock in the middle of a catalogue read, or a thread holds it for a set
 * time. In both cases the lock has to be in place before the call under test runs and given back
 * before the checks that need the archive free.
 */
#include "ArchiveFixture.h"

#include <sqlite3.h>

#include <QElapsedTimer>

#include <cstring>
#include <functional>
#include <future>
#include <thread>

using namespace vm::db;

namespace {

class Locking : public ArchiveFixture
{
protected:
    // The error number of a statement (0 for none) and how long it took, in milliseconds.
    template <typename F>
    static std::pair<int, qint64> timed(F &&statement)
    {
        QElapsedTimer clock;
        clock.start();
        // The clock is read after the statement has returned or failed, so the time includes any
        // wait for a lock.
        const int error = errorOf(std::forward<F>(statement));
        return {error, clock.elapsed()};
    }
};

TEST_F(Locking, AWriteLockHeldElsewhereFailsAWriteQuicklyAs3260)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    // SQLite sets locks between connections, so a second one in the same process meets them as
    // another machine would.
    Database workstation = Database::openSeparate(path());
    workstation.beginTransaction();
    workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'altra')"));

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'mia')")); }), err::Locked);
    // Nothing is run inside the transaction, so the refusal must come from starting it: the write
    // lock is asked for at the start and not at the first write.
    EXPECT_EQ(errorOf([&] { Transaction tx(db); }), err::Locked);
    // The limit covers both refused attempts together, not each one.
    EXPECT_LT(timer.elapsed(), 2000);

    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 0) << "reads see committed data only";
    workstation.commit();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 1);
    // The same row that was refused above now goes in, so the failed attempt stored nothing and
    // left the connection usable.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'mia')")); }), 0);
}

TEST_F(Locking, AnOpenRecordsetHoldsNoLock)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'a'), (2, 'b')"));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM T"));
    Database workstation = Database::openSeparate(path());
    // The delete must commit while `rs` is still alive. A select left half-read by the recordset
    // would keep its read lock and stop that commit. The count of 2 afterwards comes from the rows
    // as they were at opening.
    EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("DELETE FROM T")); }), 0);
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(Locking, AReadOutsideATransactionLeavesNothingOpenWhateverItRan)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'a')"));
    Database workstation = Database::openSeparate(path());
    struct Case {
        const char *name;
        std::function<void()> read;
        int error; // 0: none
    };
    // In the third case the subtraction gives the smallest 64-bit integer, whose absolute value
    // does not fit, so SQLite fails while the statement runs and not when it is prepared. The -1
    // means any error, since just zero or non-zero is compared. In the last case the UPDATE
    // returns rows like a query, but its change commits only once the statement is finished or
    // reset.
    const std::vector<Case> cases = {
        {"rows read", [&] { db.readRows(QStringLiteral("SELECT * FROM T")); }, 0},
        {"a recordset", [&] { db.openRecordset(QStringLiteral("SELECT * FROM T WHERE N = ?"), {QStringLiteral("a")}); }, 0},
        {"a read failing on a row", [&] { db.readRows(QStringLiteral("SELECT N, abs(-9223372036854775807 - 1) FROM T")); }, -1},
        {"a table that is not there", [&] { db.openRecordset(QStringLiteral("SELECT * FROM Manca")); }, -1},
        {"a write handing rows back",
         [&] { db.readRows(QStringLiteral("UPDATE T SET N = 'scritta' WHERE Indice = 1 RETURNING N")); }, 0},
    };
    // Counts the rows as well as giving the next key: row 1 is there already, so the first round
    // inserts key 2 and expects 2 rows, and the fifth ends at 6.
    int indice = 1;
    for (const Case &c : cases) {
        const int error = errorOf(c.read);
        EXPECT_EQ(error != 0, c.error != 0) << c.name;
        // Nothing of this workstation's is left open: the other one writes and empties the log,
        // and this one reads what it wrote.
        ++indice;
        EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (?, 'b')"), {indice}); }), 0) << c.name;
        EXPECT_EQ(workstation.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toLong(), 0) << c.name;
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), indice) << c.name;
    }
    // Asked through the other connection, so it proves that the UPDATE with RETURNING was
    // committed and not just visible to its own side.
    EXPECT_EQ(workstation.scalar(QStringLiteral("SELECT N FROM T WHERE Indice = 1")).toString(), "scritta");
}

TEST_F(Locking, AReadSnapshotShowsOneMomentAndEndsForAWriteOrWhenItGoes)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (1, 'a')"));
    Database workstation = Database::openSeparate(path());
    const auto count = [&] { return db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(); };
    {
        const ReadSnapshot moment(db);
        EXPECT_EQ(count(), 1);
        // Another workstation's write waits for the reads to end, and is refused after its wait.
        workstation.setBusyTimeout(50);
        EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'b')")); }), err::Locked);
        EXPECT_EQ(count(), 1);
        // A nested snapshot must neither fail nor end the outer one, and a snapshot is not
        // reported as a transaction.
        const ReadSnapshot inner(db); // nothing more
        EXPECT_FALSE(db.inTransaction());
    }
    // Both snapshots have gone out of scope, so the insert refused above now succeeds with the
    // same key.
    EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (2, 'b')")); }), 0);
    EXPECT_EQ(count(), 2);
    {
        // A write made while it lives ends it: the write commits, and later reads see the archive as it is.
        const ReadSnapshot moment(db);
        EXPECT_EQ(count(), 2);
        {
            // SQLite does not nest BEGIN, so the snapshot's read has to end before this
            // transaction can start on the same connection.
            Transaction tx(db);
            db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (3, 'c')"));
            tx.commit();
        }
        // `moment` is still in scope here, yet the other side can write: the transaction ended the
        // snapshot and its commit did not bring it back. The count of 4 takes in this row too.
        EXPECT_EQ(errorOf([&] { workstation.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (4, 'd')")); }), 0);
        EXPECT_EQ(count(), 4);
    }
    EXPECT_EQ(workstation.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 4);
    {
        // Inside a transaction it does nothing: the transaction's rollback takes its rows back.
        Transaction tx(db);
        db.execute(QStringLiteral("INSERT INTO T (Indice, N) VALUES (5, 'e')"));
        {
            const ReadSnapshot moment(db);
            EXPECT_EQ(count(), 5);
        }
        // The snapshot's destructor must leave alone a transaction it did not start. `tx` is never
        // committed, so row 5 goes at the end of the block and the count returns to 4.
        EXPECT_TRUE(db.inTransaction());
    }
    EXPECT_EQ(count(), 4);
}

} // namespace

namespace {

TEST_F(Locking, APrivateWorkTableKeepsEachWorkstationsPrintRowsApart)
{
    makeTable(QStringLiteral("Stampa"), {text(QStringLiteral("Descrizione"), 250)});
    db.appendIndex(QStringLiteral("Stampa"), IndexDef{QStringLiteral("Primario"), QStringLiteral("Indice"), false, true});
    Database other = Database::openSeparate(path());
    // The braces copy both handles. The test relies on a copy sharing its connection, because the
    // work table set up here is later used through `db` and `other`.
    for (const Database &station : {db, other}) {
        station.usePrivateWorkTable(QStringLiteral("stampa"));
        // A repeated call with other capitals must be harmless and find the same table.
        station.usePrivateWorkTable(QStringLiteral("Stampa"));
    }
    auto fill = [](const Database &station, const QString &text, int rows) {
        Transaction tx(station);
        // Were the table shared, this delete in the second fill would wipe the first station's
        // three rows, and both would then count 2.
        station.execute(QStringLiteral("DELETE FROM Stampa"));
        Recordset rs = station.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
        for (int i = 0; i < rows; ++i) {
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), text);
            rs.update();
        }
        tx.commit();
    };
    fill(db, QStringLiteral("mia"), 3);
    fill(other, QStringLiteral("altra"), 2);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Stampa WHERE Descrizione = 'mia'")).toLong(), 3);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 3);
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT count(*) FROM Stampa")).toLong(), 2);
    // SQLite looks up an unqualified name in the temporary schema before `main`, so the plain name
    // reaches the private table and the prefix is needed to see the shared one.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM main.Stampa")).toLong(), 0) << "the shared table stays empty";

    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Stampa"));
    rs.addNew();
    // One character over the 250 the field was declared with, so the private table must know the
    // same field sizes as the shared one.
    EXPECT_EQ(errorOf([&] { rs.setValue(QStringLiteral("Descrizione"), QString(251, u'x')); }), err::FieldTooSmall) << "the layout's rules hold";
    // A later upgrade of the layout still changes the shared table.
    db.appendField(QStringLiteral("Stampa"), text(QStringLiteral("Nuovo"), 10));
    EXPECT_TRUE(db.field(QStringLiteral("Stampa"), QStringLiteral("Nuovo")).has_value());
}

} // namespace

namespace {

// Another workstation takes the archive's exclusive lock (as its commit does) at the very moment a
// given statement starts on a connection of the layer: every connection opened while this object
// lives reports its statements to it.
class LockDuringStatement
{
public:
    LockDuringStatement(const QString &path, const char *marker) : m_marker(marker)
    {
        // Opened before the hook is registered, so this connection's own statements are not
        // traced. Without the create flag, the archive must already exist.
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_other, SQLITE_OPEN_READWRITE, nullptr);
        s_current = this;
        // The registration is process-wide but acts on connections as they open. One opened
        // earlier, such as the fixture's `db`, is not traced.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&install));
    }
    ~LockDuringStatement()
    {
        // Cancelling stops new connections from being hooked, but those already hooked keep
        // calling `onStatement`. Clearing `s_current` turns these calls into no-ops before the
        // connection they would use is closed.
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&install));
        s_current = nullptr;
        release();
        sqlite3_close_v2(m_other);
    }
    LockDuringStatement(const LockDuringStatement &) = delete;
    LockDuringStatement &operator=(const LockDuringStatement &) = delete;

    void arm() { m_armed = true; }
    bool fired() const { return m_fired; }
    void release()
    {
        // Autocommit is off just while a transaction is open, so calling this twice, or when the
        // lock was never taken, does nothing.
        if (!sqlite3_get_autocommit(m_other))
            sqlite3_exec(m_other, "ROLLBACK", nullptr, nullptr, nullptr);
    }

private:
    static int install(sqlite3 *db, const char **, const void *)
    {
        // This event comes as a statement starts to run, and its third callback argument is the
        // prepared statement.
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
        return SQLITE_OK;
    }
    static int onStatement(unsigned, void *, void *statement, void *)
    {
        LockDuringStatement *self = s_current;
        const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(statement));
        if (self && self->m_armed && sql && std::strstr(sql, self->m_marker)) {
            // Disarmed first so that it fires once. A second BEGIN inside the open transaction
            // would fail and set `m_fired` back to false.
            self->m_armed = false;
            self->m_fired = sqlite3_exec(self->m_other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        return 0;
    }

    // The hooks are given no object of their own and find it here, so one instance at a time can
    // be in use.
    static inline LockDuringStatement *s_current = nullptr;
    // The text is not copied and must outlive the object.
    const char *m_marker;
    sqlite3 *m_other = nullptr;
    bool m_armed = false;
    bool m_fired = false;
};

struct CatalogueRead {
    const char *name;
    const char *marker; // a piece of the statement's text
};

// GoogleTest finds this by overload and prints the name in place of the raw bytes.
void PrintTo(const CatalogueRead &c, std::ostream *os)
{
    *os << c.name;
}

class LockDuringCatalogueRead : public Locking, public ::testing::WithParamInterface<CatalogueRead>
{
};

TEST_P(LockDuringCatalogueRead, TheSaveFailsAsLockedAndTheNextOneIsWhole)
{
    makeTable(QStringLiteral("Ospiti"), {text(QStringLiteral("Nome"), 20, false)});
    // Must come before `station` is opened, or that connection would not be traced.
    LockDuringStatement other(path(), GetParam().marker);
    Database station = Database::openSeparate(path());
    station.setBusyTimeout(20);
    auto save = [&](const QString &nome) {
        // Matches no row, as numbering starts at 1; the recordset serves for adding.
        Recordset rs = station.openRecordset(QStringLiteral("SELECT * FROM Ospiti WHERE Indice = 0"));
        rs.addNew();
        rs.setValue(QStringLiteral("Nome"), nome);
        rs.update();
    };

    // Armed after opening, so a statement run while the connection opens cannot set it off. The
    // first save is then the one to read the table's catalogue.
    other.arm();
    EXPECT_EQ(errorOf([&] { save(QStringLiteral("Rossi")); }), err::Locked);
    ASSERT_TRUE(other.fired()) << "the lock was taken during that read";
    // The exclusive lock would keep `db` from reading as well, so it goes before the count.
    other.release();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Ospiti")).toLong(), 0);

    // Nothing of the failed read was kept: the table is known whole, numbering and rules included.
    EXPECT_EQ(errorOf([&] { save(QStringLiteral("Bianchi")); }), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Indice FROM Ospiti WHERE Nome = 'Bianchi'")).toLong(), 1);
    EXPECT_EQ(errorOf([&] { save(QString(21, u'x')); }), err::FieldTooSmall);
    EXPECT_EQ(errorOf([&] { save(QString()); }), err::ZeroLengthString);
    EXPECT_EQ(station.indexes(QStringLiteral("Ospiti")).size(), 1);
}

// Each marker must occur literally in the SQL the layer sends. If a query is reworded the lock is
// never taken, and the test stops at its `fired` check.
const CatalogueRead catalogueReads[] = {
    {"Fields", "FROM _vm_fields WHERE tbl"},
    {"Columns", "pragma_table_info"},
    {"Indexes", "FROM _vm_indexes WHERE tbl"},
};

// The names end up in the test names, as in `.../Fields`, so they may hold letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Reads, LockDuringCatalogueRead, ::testing::ValuesIn(catalogueReads),
                         [](const auto &read) { return std::string(read.param.name); });

} // namespace

namespace {

// Another workstation holds the archive's write lock for `holdMs`, from a thread of its own; the
// constructor returns once it holds it.
class LockHeldElsewhere
{
public:
    LockHeldElsewhere(const QString &path, int holdMs, const char *begin = "BEGIN IMMEDIATE")
    {
        std::promise<void> holding;
        std::future<void> held = holding.get_future();
        // The connection is opened, used and closed within this thread. `holding` is a local of
        // the constructor, which waits below until it has been set.
        m_thread = std::thread([path, holdMs, begin, &holding, this] {
            Database other = Database::openSeparate(path);
            other.execute(QString::fromLatin1(begin));
            other.execute(QStringLiteral("INSERT INTO T (N) VALUES ('altra')"));
            holding.set_value();
            // Sleeps in steps of 5 ms so that `release` is noticed soon: a lock asked for 60000 ms
            // ends shortly after the test is done with it.
            for (int waited = 0; waited < holdMs && !m_release; waited += 5)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // The row is kept, so each instance adds one row to T, released early or not.
            other.execute(QStringLiteral("COMMIT"));
        });
        held.wait();
    }
    ~LockHeldElsewhere() { release(); }
    LockHeldElsewhere(const LockHeldElsewhere &) = delete;
    LockHeldElsewhere &operator=(const LockHeldElsewhere &) = delete;

    void release()
    {
        m_release = true;
        // A thread still joinable when destroyed ends the program, so the destructor comes through
        // here too. The check lets `release` be called more than once.
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::atomic<bool> m_release = false;
    std::thread m_thread;
};

TEST_F(Locking, AnOrdinaryShortLockIsWaitedOutWithoutTheErrorRoutine)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    // Another workstation's save, slow as on a busy network folder.
    {
        LockHeldElsewhere save(path(), 200);
        const auto [error, ms] = timed([&] { db.execute(QStringLiteral("INSERT INTO T (N) VALUES ('mia')")); });
        EXPECT_EQ(error, 0) << "after " << ms << " ms";
    }
    // Its commit keeps readers out too.
    {
        LockHeldElsewhere commit(path(), 200, "BEGIN EXCLUSIVE");
        const auto [error, ms] = timed([&] { (void)db.openRecordset(QStringLiteral("SELECT * FROM T")); });
        EXPECT_EQ(error, 0) << "after " << ms << " ms";
    }
    // Two rows come from the lock holders and one from the insert that waited.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM T")).toLong(), 3);
}

TEST_F(Locking, ALongLockFailsAs3260AndTheRetriesThatFollowKeepTheRoutinesBound)
{
    makeTable(QStringLiteral("T"), {text(QStringLiteral("N"), 10)});
    auto write = [&] { db.execute(QStringLiteral("INSERT INTO T (N) VALUES ('mia')")); };
    {
        // Held far longer than the calls below may take, so none of them can succeed by outwaiting
        // it.
        LockHeldElsewhere longLock(path(), 60000);
        const auto [first, firstMs] = timed(write);
        EXPECT_EQ(first, err::Locked);
        EXPECT_GE(firstMs, 450) << "the whole wait first";
        EXPECT_LT(firstMs, 3000);
        // The error routine retries every 0.03 s: each retry waits only briefly, so that 99 of them
        // still end within seconds.
        for (int retry = 0; retry < 5; ++retry) {
            const auto [again, againMs] = timed(write);
            EXPECT_EQ(again, err::Locked);
            // Below the 450 ms the first wait must last, which shows that a shorter wait applies
            // once a call has failed on the lock.
            EXPECT_LT(againMs, 400);
        }
    }
    // The block's end has released the lock. This success is also what brings back the full wait
    // measured next.
    EXPECT_EQ(errorOf(write), 0);
    // The lock came free: the next lock is waited for in full again.
    LockHeldElsewhere another(path(), 60000);
    const auto [error, ms] = timed(write);
    EXPECT_EQ(error, err::Locked);
    EXPECT_GE(ms, 450);
}

} // namespace
