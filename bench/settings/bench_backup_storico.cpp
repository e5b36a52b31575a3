// The daily backup (the one the main window makes at login) of a hotel's ten-year archive, the
// archive of bench_storico: the compacted copy every backup makes now, against the copy of the
// file's pages as they stand that a backup made when less than a quarter of the archive was free.
// The two alternate, each into a fresh folder; prints their medians, the archive's size and free
// share, and the size of each copy.
//
//   bench_backup_storico [runs] [cache folder]     (default: 5 runs, the cache of bench_storico)
//
// Run it pinned to one core: taskset -c 2 bench/settings/bench_backup_storico

#include "BenchTiming.h"
#include "history/HistoryArchive.h"

#include "settings/BackupArchivio.h"

#include "db/ArchiveFile.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The backup as it was made before: the pages as they stand, unless a quarter or more were free.
vm::settings::BackupArchivio::Risultato backupDiPrima(const QString &archivio, const QString &cartella, const QString &nome)
{
    vm::settings::BackupArchivio::Risultato r;
    r.percorso = vm::settings::BackupArchivio::percorsoBackup(cartella, nome);
    QDir().mkdir(cartella);
    const QString lavoro = r.percorso + QStringLiteral(".nuovo");
    try {
        vm::db::ArchiveFile::snapshot(archivio, lavoro);
        if (!vm::db::ArchiveFile::opensAsArchive(lavoro))
            throw vm::db::DbError(vm::db::err::NotADatabase, QStringLiteral("la copia non si apre come archivio."));
        vm::db::ArchiveFile::replace(lavoro, r.percorso);
        r.eseguito = true;
    } catch (const vm::db::DbError &e) {
        QFile::remove(lavoro);
        r.motivo = e.description();
    }
    return r;
}

double megabyte(const QString &file)
{
    return double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const int runs = args.size() > 1 ? std::max(1, args[1].toInt()) : 5;
    const QString cache = args.size() > 2 ? args[2] : QDir::temp().filePath(QStringLiteral("velmora-bench"));
    QDir().mkpath(cache);
    QTemporaryDir work(QDir(cache).filePath(QStringLiteral("lavoro-XXXXXX")));
    const bench::HistoryArchive storico = bench::HistoryArchive::prepare(cache, 3650, work.path(), QStringLiteral("dieci-anni.mdb"));
    const QString archivio = storico.path;
    std::printf("archive: %.1f MB, %.1f %% of its pages free\n", megabyte(archivio),
                100.0 * vm::db::ArchiveFile::freeShare(archivio));

    const QString nome = vm::settings::BackupArchivio::NomeFileBackup(bench::HistoryArchive::today());
    std::vector<double> prima, ora;
    double mbPrima = 0, mbOra = 0;
    for (int run = 0; run <= runs; ++run) {
        const QString cartellaPrima = QDir(work.path()).filePath(QStringLiteral("prima-%1").arg(run));
        const QString cartellaOra = QDir(work.path()).filePath(QStringLiteral("ora-%1").arg(run));
        vm::settings::BackupArchivio::Risultato r;
        const double p = bench::timedSeconds([&] { r = backupDiPrima(archivio, cartellaPrima, nome); });
        if (!r.eseguito)
            std::printf("former backup failed: %s\n", qPrintable(r.motivo));
        mbPrima = megabyte(r.percorso);
        const double o = bench::timedSeconds([&] { r = vm::settings::BackupArchivio::esegui(archivio, cartellaOra, nome); });
        if (!r.eseguito)
            std::printf("backup failed: %s\n", qPrintable(r.motivo));
        mbOra = megabyte(r.percorso);
        QDir(cartellaPrima).removeRecursively();
        QDir(cartellaOra).removeRecursively();
        if (run == 0)
            continue; // the first round reads the archive into the system's cache for both
        prima.push_back(p);
        ora.push_back(o);
    }
    std::printf("backup before (pages as they stand)  %.3f s  %.1f MB\n", bench::median(prima), mbPrima);
    std::printf("backup now (compacted)               %.3f s  %.1f MB\n", bench::median(ora), mbOra);
    std::printf("ratio now / before: %.2f\n", bench::median(ora) / bench::median(prima));
    return 0;
}
