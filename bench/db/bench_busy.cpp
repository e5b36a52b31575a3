// The race of workstations on one archive: 4 writers saving rows one transaction each and 2
// readers reading lists, each a process of its own, as the error routine does it (a save or a read
// that fails with 3260 waits 0.03 s and runs again). For each wait of the layer on a lock held
// elsewhere: how many attempts failed with 3260, how many saves and reads needed the error routine
// (and so showed its busy notice), and the longest any of them took.
//   bench_busy [saves per writer] [wait ms ...]
// A worker is the same program: bench_busy scrivi|leggi <archive> <wait ms> <saves>.

#include "db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace vm::db;

namespace {

constexpr int kWriters = 4;
constexpr int kReaders = 2;
constexpr double kRoutinePauseMs = 30; // the error routine's pause before each retry

struct Tally {
    long long operations = 0; // saves or reads done
    long long attempts = 0;   // tries, the failed ones included
    long long failed = 0;     // tries that failed with 3260
    long long routed = 0;     // operations that needed the error routine at least once
    double longestMs = 0;
    std::vector<double> times;

    void add(const Tally &other)
    {
        operations += other.operations;
        attempts += other.attempts;
        failed += other.failed;
        routed += other.routed;
        longestMs = std::max(longestMs, other.longestMs);
    }
};

// Runs one operation as the error routine would: again after 0.03 s while it fails with 3260.
template <typename F>
void asTheRoutine(Tally &t, F &&operation)
{
    QElapsedTimer clock;
    clock.start();
    bool routed = false;
    for (;;) {
        ++t.attempts;
        try {
            operation();
            break;
        } catch (const DbError &e) {
            if (e.number() != err::Locked)
                throw;
            ++t.failed;
            routed = true;
            QThread::usleep(static_cast<unsigned long>(kRoutinePauseMs * 1000));
        }
    }
    ++t.operations;
    t.routed += routed ? 1 : 0;
    t.longestMs = std::max(t.longestMs, double(clock.nsecsElapsed()) / 1e6);
}

// Opens the archive as the error routine would, uncounted: the race starts at the opening.
Database openArchive(const QString &path, int waitMs)
{
    Tally ignored;
    Database db;
    asTheRoutine(ignored, [&] { db = Database::open(path); });
    if (waitMs >= 0)
        db.setBusyTimeout(waitMs);
    return db;
}

void report(const char *role, const Tally &t)
{
    std::printf("%s %lld %lld %lld %lld %.1f\n", role, t.operations, t.attempts, t.failed, t.routed, t.longestMs);
    std::fflush(stdout);
}

int writer(const QString &path, int waitMs, int saves)
{
    Database db = openArchive(path, waitMs);
    Tally t;
    for (int i = 0; i < saves; ++i) {
        asTheRoutine(t, [&] {
            Transaction tx(db);
            Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Righe WHERE Indice = 0"));
            rs.addNew();
            rs.setValue(QStringLiteral("Descrizione"), QStringLiteral("Riga %1 della postazione %2").arg(i).arg(QCoreApplication::applicationPid()));
            rs.setValue(QStringLiteral("Camera"), i % 500);
            rs.setValue(QStringLiteral("Importo"), i * 1.5);
            rs.setValue(QStringLiteral("Dal"), vm::DateTime::fromDays(45000 + i % 365));
            rs.update();
            tx.commit();
        });
    }
    report("scrittura", t);
    return 0;
}

int reader(const QString &path, int waitMs)
{
    Database db = openArchive(path, waitMs);
    Tally t;
    // Reads until the race is over: its input closes.
    std::atomic<bool> over = false;
    std::thread stop([&] {
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        over = true;
    });
    while (!over) {
        asTheRoutine(t, [&] {
            Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Righe WHERE Camera = ? ORDER BY Indice DESC"), {int(t.operations % 500)});
            for (; !rs.eof(); rs.moveNext())
                (void)rs.value(QStringLiteral("Descrizione"));
        });
        QThread::msleep(5); // an operator's list, not a loop
    }
    stop.join();
    report("lettura", t);
    return 0;
}

Tally parse(const QByteArray &line, QByteArray &role)
{
    Tally t;
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 6)
        return t;
    role = parts[0];
    t.operations = parts[1].toLongLong();
    t.attempts = parts[2].toLongLong();
    t.failed = parts[3].toLongLong();
    t.routed = parts[4].toLongLong();
    t.longestMs = parts[5].toDouble();
    return t;
}

void race(int waitMs, int saves)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
    {
        Database db = Database::create(path);
        db.createTable(QStringLiteral("Righe"), FieldDef{QStringLiteral("Indice"), FieldType::Long, 0, true, true});
        db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Descrizione"), FieldType::Text, 250, true, false});
        db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Camera"), FieldType::Long, 0, true, false});
        db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Importo"), FieldType::Double, 0, true, false});
        db.appendField(QStringLiteral("Righe"), FieldDef{QStringLiteral("Dal"), FieldType::Date, 0, true, false});
        db.appendIndex(QStringLiteral("Righe"), IndexDef{QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), true, true});
        db.appendIndex(QStringLiteral("Righe"), IndexDef{QStringLiteral("Camera"), QStringLiteral("Camera"), false, false});
    }
    const QString self = QCoreApplication::applicationFilePath();
    const QString wait = QString::number(waitMs);
    std::vector<std::unique_ptr<QProcess>> writers, readers;
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kReaders; ++i) {
        readers.push_back(std::make_unique<QProcess>());
        readers.back()->start(self, {QStringLiteral("leggi"), path, wait, QStringLiteral("0")});
    }
    for (int i = 0; i < kWriters; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(self, {QStringLiteral("scrivi"), path, wait, QString::number(saves)});
    }
    Tally writes, reads;
    for (auto &w : writers) {
        w->waitForFinished(-1);
        QByteArray role;
        writes.add(parse(w->readAllStandardOutput(), role));
        if (w->exitCode() != 0 || w->exitStatus() != QProcess::NormalExit)
            std::fprintf(stderr, "a writer failed: %s\n", w->readAllStandardError().constData());
    }
    const double seconds = double(clock.elapsed()) / 1000;
    for (auto &r : readers) {
        r->closeWriteChannel();
        r->waitForFinished(-1);
        QByteArray role;
        reads.add(parse(r->readAllStandardOutput(), role));
        if (r->exitCode() != 0 || r->exitStatus() != QProcess::NormalExit)
            std::fprintf(stderr, "a reader failed: %s\n", r->readAllStandardError().constData());
    }
    auto pct = [](long long part, long long whole) { return whole ? 100.0 * double(part) / double(whole) : 0.0; };
    const QString label = waitMs < 0 ? QStringLiteral("layer's") : QStringLiteral("%1 ms").arg(waitMs);
    std::printf("wait %8s | saves %6lld: attempts failed %5.1f%%, saves that needed the routine %5.1f%%, longest %7.1f ms"
                " | reads %6lld: attempts failed %5.1f%%, reads that needed the routine %5.1f%%, longest %7.1f ms | %.1f s\n",
                qPrintable(label), writes.operations, pct(writes.failed, writes.attempts), pct(writes.routed, writes.operations), writes.longestMs,
                reads.operations, pct(reads.failed, reads.attempts), pct(reads.routed, reads.operations), reads.longestMs, seconds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"scrivi")
        return writer(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 5 && args[1] == u"leggi")
        return reader(args[2], args[3].toInt());

    const int saves = args.size() > 1 ? args[1].toInt() : 1000;
    std::vector<int> waits;
    for (int i = 2; i < args.size(); ++i)
        waits.push_back(args[i].toInt());
    if (waits.empty())
        waits = {-1}; // the layer's own
    std::printf("%d writers x %d saves, %d readers\n", kWriters, saves, kReaders);
    for (int w : waits)
        race(w, saves);
    return 0;
}
