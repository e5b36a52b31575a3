// Backs up a generated archive of about 1 GB (an archive of this version whose document lines
// fill it) and, in the same run, copies the same file plainly, alternating the two. Prints the
// medians of each and the ratio backup / plain copy.
//
// The backup reaches the disk before it takes the place of the day's file, as a backup that must
// survive a power cut has to; so the plain copy is timed twice: as it is, and followed by the same
// wait for the disk.
//
//   bench_backup [folder] [megabytes]      (default: a temporary folder, 1024)

#include "BenchTiming.h"

#include "settings/BackupArchivio.h"

#include "archive/ArchiveBuilder.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 7;
constexpr qint64 kPiece = 1 << 20;

void syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The archive: created by the program's own creation run, its document lines filled until the
// file reaches the size asked.
void generate(const QString &path, qint64 bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    vm::archive::ArchiveBuilder({path, QString(), folder, folder}).run();
    const vm::db::Database db = vm::db::Database::open(path);
    const QString insert = QStringLiteral(
        "INSERT INTO Righe (TipoDoc, DataDoc, NroDoc, Descrizione, Qta, Prezzo, Iva) VALUES (?, ?, ?, ?, ?, ?, ?)");
    int row = 0;
    while (QFileInfo(path).size() < bytes) {
        vm::db::Transaction batch(db);
        for (int i = 0; i < 20000; ++i, ++row)
            db.execute(insert, {QStringLiteral("Fattura"), vm::DateTime::fromDays(44000 + row % 2000), row,
                                QStringLiteral("Pernottamento camera %1, trattamento di mezza pensione, tassa di soggiorno "
                                               "inclusa, periodo dal giorno %2")
                                    .arg(row % 300)
                                    .arg(row),
                                1 + row % 7, 45.5 + row % 90, 10.0});
        batch.commit();
    }
}

void plainCopy(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile in(from);
    QFile out(to);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    for (QByteArray piece = in.read(kPiece); !piece.isEmpty(); piece = in.read(kPiece))
        out.write(piece);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTemporaryDir temporary;
    const QString folder = args.size() > 1 ? args.at(1) : temporary.path();
    const qint64 megabytes = args.size() > 2 ? args.at(2).toLongLong() : 1024;
    QDir().mkpath(folder);
    const QString archive = QDir(folder).filePath(QStringLiteral("Archivio.mdb"));
    const QString backups = QDir(folder).filePath(QStringLiteral("Backup"));
    const QString copy = QDir(folder).filePath(QStringLiteral("copia-semplice.mdb"));

    if (!QFileInfo::exists(archive)) {
        std::printf("generating %lld MB...\n", static_cast<long long>(megabytes));
        std::fflush(stdout);
        generate(archive, megabytes * 1024 * 1024);
    }
    const double size = double(QFileInfo(archive).size()) / (1024.0 * 1024.0);
    std::printf("archive: %.0f MB\n", size);

    std::vector<double> plain, plainSynced, backup;
    plainCopy(archive, copy); // warm-up: all three read a file the system has read before
    for (int run = 0; run < kRuns; ++run) {
        plain.push_back(bench::timedSeconds([&] { plainCopy(archive, copy); }));
        QFile::remove(copy);
        plainSynced.push_back(bench::timedSeconds([&] {
            plainCopy(archive, copy);
            syncFile(copy);
        }));
        QFile::remove(copy);
        // Into a fresh folder, as the plain copy goes into a fresh file.
        QDir(backups).removeRecursively();
        backup.push_back(bench::timedSeconds([&] {
            const auto r = vm::settings::BackupArchivio::esegui(archive, backups, QStringLiteral("050325.mdb"));
            if (!r.eseguito)
                std::printf("backup failed: %s\n", qPrintable(r.motivo));
        }));
    }
    const double p = bench::median(plain), ps = bench::median(plainSynced), b = bench::median(backup);
    std::printf("plain copy            %.3f s  (%.0f MB/s)\n", p, size / p);
    std::printf("plain copy + disk     %.3f s  (%.0f MB/s)\n", ps, size / ps);
    std::printf("backup                %.3f s  (%.0f MB/s)\n", b, size / b);
    std::printf("ratio backup / plain copy + disk: %.2f\n", b / ps);
    std::printf("ratio backup / plain copy:        %.2f\n", b / p);
    return 0;
}
