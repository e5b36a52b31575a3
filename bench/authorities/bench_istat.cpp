// The monthly ISTAT movement on a large archive: 400 000 guests over five years. Times, in one run,
// the whole preparation of a month (the month's stays read, counted by province and nation day by
// day, and the rows written into Stampa2) against the least work in raw SQLite, opened as the layer
// opens it: the month's stays read raw (arrived in it, departed in it, staying through it by the
// interval index), counted in a plain loop by the stored texts, and a row a group written into the
// connection's own copy of Stampa2 in one write transaction, as the program writes it. The stays
// read and counted are timed against the same least reading and counting. For the record, the set-
// based query that counts the same arrivals, departures and nights grouped by nation, province and
// day, on the interval index of the stays (and once on the plain indexes of the dates), which the
// engine answers more slowly than the loop. Prints the medians and their ratio for a month at the
// start, in the middle and at the end of the history.
//
//   bench_istat [runs] [archive] [--no-fsync]   (archive: where to write the generated archive and
//                                                keep it; an archive already there is used as it is)
//
// Run it pinned to one core: taskset -c 2 bench/authorities/bench_istat

#include "bookings/BenchSupport.h"
#include "BenchTiming.h"
#include "RawArchive.h"

#include "authorities/MovimentoMensile.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <array>
#include <cstdlib>
#include <vector>

using namespace vm;

namespace {

constexpr int kGuests = 400000;
const QDate kStart(2021, 1, 1);
constexpr int kDays = 5 * 365;

// Guests arriving evenly over five years, staying 0 to 14 nights (one in fifty a month or more);
// 55 in 100 Italian, from 100 provinces, the others from 40 nations; 3 in 100 not arrived.
void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *table : {"TabellaAnagraficheAssociatePrenotazioni", "Stampa2"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromUtf8(table)));
    QStringList province, nazioni;
    for (int i = 0; i < 100; ++i)
        province << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    for (int i = 0; i < 40; ++i)
        nazioni << QStringLiteral("Nazione %1").arg(i);
    QRandomGenerator random(20260511);
    db::Transaction tx(db);
    const QString sql = QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                                       " RagSociale, Nazione, Provincia, DataArrivo, DataPartenza, Arrivato, CodiceAzienda)"
                                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (int g = 1; g <= kGuests; ++g) {
        const DateTime arrivo = DateTime::fromQDate(kStart.addDays(random.bounded(kDays)));
        const int notti = random.bounded(50) == 0 ? 30 + random.bounded(60) : random.bounded(15);
        const bool italiano = random.bounded(100) < 55;
        db.execute(sql, {g, g / 2 + 1, QStringLiteral("Ospite %1").arg(g), italiano ? QStringLiteral("ITALIA") : nazioni[random.bounded(40)],
                         italiano ? province[random.bounded(100)] : QString(), arrivo, arrivo.addDays(notti),
                         random.bounded(100) < 97 ? 1 : 0, QString()});
    }
    tx.commit();
    std::printf("archive: %d guests from %s over %d days\n", kGuests, qPrintable(kStart.toString(u"dd/MM/yyyy")), kDays);
}

// The least set-based work: the month's arrivals, departures and nights counted by nation,
// province and day in one query, the nights found on the plain indexes of the dates or through the
// interval index of the stays. Returns the rows read.
int leastWork(sqlite3 *raw, int anno, int mese, bool intervalli)
{
    const QDate primo(anno, mese, 1);
    const qint64 d1 = DateTime::fromQDate(primo).dayNumber();
    const qint64 d2 = d1 + primo.daysInMonth(); // the day after the month
    QString notti = QStringLiteral("SELECT g.Nazione, g.Provincia, d.giorno, 0, 0, 1 FROM giorni d JOIN"
                                   " TabellaAnagraficheAssociatePrenotazioni g ON g.Arrivato = 1 AND g.DataArrivo < d.giorno + 1"
                                   " AND g.DataPartenza >= d.giorno + 1");
    if (intervalli) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT sqlname FROM _vm_intervals WHERE name = 'PeriodoSoggiorno_iv'", -1, &s, nullptr);
        sqlite3_step(s);
        const QString albero = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
        notti = QStringLiteral("SELECT g.Nazione, g.Provincia, d.giorno, 0, 0, 1 FROM giorni d JOIN \"%1\" r ON r.f1 <= d.giorno"
                               " AND r.t0 >= d.giorno + 1 JOIN TabellaAnagraficheAssociatePrenotazioni g ON g.rowid = r.id %% 4294967296")
                    .arg(albero)
                    .replace(QStringLiteral("%%"), QStringLiteral("%"));
    }
    const QString sql =
        QStringLiteral("WITH RECURSIVE giorni(giorno) AS (SELECT ?1 UNION ALL SELECT giorno + 1 FROM giorni WHERE giorno + 1 < ?2)"
                       " SELECT Nazione, Provincia, giorno, SUM(a), SUM(p), SUM(n) FROM ("
                       " SELECT Nazione, Provincia, CAST(DataArrivo AS INTEGER) AS giorno, 1 AS a, 0 AS p, 0 AS n"
                       " FROM TabellaAnagraficheAssociatePrenotazioni WHERE Arrivato = 1 AND DataArrivo >= ?1 AND DataArrivo < ?2"
                       " UNION ALL SELECT Nazione, Provincia, CAST(DataPartenza AS INTEGER), 0, 1, 0"
                       " FROM TabellaAnagraficheAssociatePrenotazioni WHERE Arrivato = 1 AND DataPartenza >= ?1 AND DataPartenza < ?2"
                       " UNION ALL %1) GROUP BY Nazione, Provincia, giorno")
            .arg(notti);
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(raw, utf8.constData(), -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
        std::exit(1);
    }
    sqlite3_bind_int64(s, 1, d1);
    sqlite3_bind_int64(s, 2, d2);
    int righe = 0;
    while (sqlite3_step(s) == SQLITE_ROW)
        ++righe;
    sqlite3_finalize(s);
    return righe;
}

// The least work: the month's stays read raw (arrived in it, departed in it, staying through it by
// the interval index) and counted in a plain loop, grouped by the stored texts as they are; then,
// when `scrivi`, a row a group written into the connection's own copy of Stampa2 (its description,
// the 93 day figures and the three totals) in one write transaction, as the program writes the rows
// of a print. Returns the groups.
int rawFloor(bench::RawArchive &raw, int anno, int mese, bool scrivi)
{
    const QDate primo(anno, mese, 1);
    const qint64 d1 = DateTime::fromQDate(primo).dayNumber();
    const qint64 d2 = d1 + primo.daysInMonth();
    static const std::string albero = raw.rows("SELECT sqlname FROM _vm_intervals WHERE name = 'PeriodoSoggiorno_iv'").front().front().t.toStdString();
    const std::string colonne = "SELECT g.Nazione, g.Provincia, CAST(g.DataArrivo AS INTEGER), CAST(g.DataPartenza AS INTEGER)";
    sqlite3_stmt *s = raw.statement(
        colonne + " FROM TabellaAnagraficheAssociatePrenotazioni g WHERE Arrivato = 1 AND DataArrivo >= ?1 AND DataArrivo < ?2 UNION ALL "
        + colonne + " FROM TabellaAnagraficheAssociatePrenotazioni g WHERE Arrivato = 1 AND DataPartenza >= ?1"
                    " AND DataPartenza < ?2 AND (DataArrivo < ?1 OR DataArrivo >= ?2) UNION ALL "
        + colonne + " FROM \"" + albero + "\" r JOIN TabellaAnagraficheAssociatePrenotazioni g ON g.rowid = r.id % 4294967296"
                    " WHERE r.f1 < ?1 AND r.t0 >= ?2");
    sqlite3_bind_int64(s, 1, d1);
    sqlite3_bind_int64(s, 2, d2);
    QHash<QByteArray, std::array<int, 93>> gruppi;
    while (sqlite3_step(s) == SQLITE_ROW) {
        const auto testo = [&](int c) { return QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(s, c))); };
        const QByteArray nazione = testo(0);
        auto &g = gruppi[nazione == "ITALIA" ? QByteArray("I") + testo(1) : QByteArray("E") + nazione];
        const qint64 a = sqlite3_column_int64(s, 2), p = sqlite3_column_int64(s, 3);
        if (a >= d1 && a < d2)
            ++g[size_t(a - d1) * 3];
        if (p >= d1 && p < d2)
            ++g[size_t(p - d1) * 3 + 1];
        for (qint64 d = std::max(a, d1); d < std::min(p, d2); ++d)
            ++g[size_t(d - d1) * 3 + 2];
    }
    sqlite3_reset(s);
    if (!scrivi)
        return int(gruppi.size());
    raw.run("CREATE TEMP TABLE IF NOT EXISTS Stampa2 AS SELECT * FROM main.Stampa2 WHERE 0");
    static const std::string inserisci = [] {
        std::string campi = "IndiceRif, Des1", segni = "?, ?";
        for (int d = 1; d <= 31; ++d)
            for (const char lettera : {'A', 'P', 'N'}) {
                campi += QStringLiteral(", G%1%2").arg(d, 2, 10, QLatin1Char('0')).arg(QLatin1Char(lettera)).toStdString();
                segni += ", ?";
            }
        return "INSERT INTO temp.Stampa2 (" + campi + ", G31AT, G31PT, G31NT) VALUES (" + segni + ", ?, ?, ?)";
    }();
    raw.run("BEGIN IMMEDIATE");
    raw.run("DELETE FROM temp.Stampa2");
    int indice = 0;
    for (auto g = gruppi.cbegin(); g != gruppi.cend(); ++g) {
        sqlite3_stmt *riga = raw.statement(inserisci);
        sqlite3_bind_int(riga, 1, ++indice);
        sqlite3_bind_text(riga, 2, g.key().constData() + 1, int(g.key().size() - 1), SQLITE_STATIC);
        int totali[3] = {};
        for (int i = 0; i < 93; ++i) {
            totali[i % 3] += (*g)[size_t(i)];
            sqlite3_bind_int(riga, 3 + i, (*g)[size_t(i)]);
        }
        for (int t = 0; t < 3; ++t)
            sqlite3_bind_int(riga, 96 + t, totali[t]);
        sqlite3_step(riga);
    }
    raw.run("COMMIT");
    return int(gruppi.size());
}

// SQLite's file change counter of the archive: every commit that writes the file moves it on.
quint32 changeCounter(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = f.read(28);
    quint32 n = 0;
    for (qsizetype i = 24; i < header.size(); ++i)
        n = n << 8 | quint8(header[i]);
    return n;
}

void measure(const db::Database &db, sqlite3 *setBased, bench::RawArchive &raw, shared::GestoreErrori &errori, int anno, int mese,
             int runs)
{
    const quint32 counter = changeCounter(db.path());
    std::vector<double> whole, readCount, plain, byIntervals, floor, floorCount;
    int righe = 0, gruppi = 0;
    authorities::MovimentoMensile mensile(errori);
    // The query on the plain indexes takes seconds to a minute: once is enough to see it lose.
    plain.push_back(bench::timedMs([&] { gruppi = leastWork(setBased, anno, mese, false); }));
    for (int r = 0; r < runs; ++r) {
        const auto ours = [&] {
            whole.push_back(bench::timedMs([&] {
                if (!mensile.prepara(db, anno, mese, std::nullopt))
                    std::exit(1);
            }));
            readCount.push_back(bench::timedMs([&] {
                righe = int(authorities::MovimentoMensile::righe(authorities::MovimentoMensile::soggiorni(db, anno, mese, std::nullopt), anno, mese)
                                .size());
            }));
        };
        const auto least = [&] {
            floor.push_back(bench::timedMs([&] { rawFloor(raw, anno, mese, true); }));
            floorCount.push_back(bench::timedMs([&] { rawFloor(raw, anno, mese, false); }));
        };
        if (r % 2 == 0) {
            ours();
            least();
        } else {
            least();
            ours();
        }
        byIntervals.push_back(bench::timedMs([&] { gruppi = leastWork(setBased, anno, mese, true); }));
    }
    const quint32 after = changeCounter(db.path());
    std::printf("\n%02d/%d (%d runs, medians): %d rows printed, %d groups by day in the set-based query\n", mese, anno, runs, righe, gruppi);
    std::printf("  both sides warm, in turns: the archive file's change counter %u before the runs, %u after (%s)\n", counter, after,
                counter == after ? "nothing written to the archive" : "THE ARCHIVE WAS WRITTEN");
    std::printf("  the month prepared: stays read, counted, rows written  %9.1f ms\n", bench::median(whole));
    std::printf("  least work, raw: stays read, counted in a loop, rows written %9.1f ms\n", bench::median(floor));
    std::printf("  ratio prepared / least work                           %9.2f\n", bench::median(whole) / bench::median(floor));
    std::printf("    stays read and counted                              %9.1f ms\n", bench::median(readCount));
    std::printf("    least work's stays read and counted                 %9.1f ms\n", bench::median(floorCount));
    std::printf("    ratio read and counted / least                      %9.2f\n", bench::median(readCount) / bench::median(floorCount));
    std::printf("  for the record: one set-based query, plain date indexes (one run) %9.1f ms\n", bench::median(plain));
    std::printf("  for the record: one set-based query, interval index of the stays  %9.1f ms\n", bench::median(byIntervals));
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::RawArchive::Sync sync = bench::RawArchive::syncOption(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("Archivio.mdb"));
    const bool exists = QFile::exists(path);
    const db::Database db = exists ? db::Database::open(path) : db::Database::create(path);
    if (!exists)
        generate(db);
    std::printf("%s\n", bench::RawArchive::syncName(sync));

    // The baselines' connections, opened as the layer opens its own.
    bench::RawArchive raw(path, sync);
    sqlite3 *setBased = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &setBased, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_extended_result_codes(setBased, 1);
    sqlite3_exec(setBased, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    db::registerSqlFunctions(setBased);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    bench::QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    measure(db, setBased, raw, errori, 2021, 2, runs);
    measure(db, setBased, raw, errori, 2023, 7, runs);
    measure(db, setBased, raw, errori, 2025, 12, runs);
    sqlite3_close(setBased);
    return 0;
}
