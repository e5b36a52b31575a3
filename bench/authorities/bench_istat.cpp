// The monthly ISTAT movement on a large archive: 400 000 guests over five years. Times, in one run,
// the whole preparation of a month (the month's stays read, counted by province and nation day by
// day, and the rows written into Stampa2) against the least set-based work that counts the same
// arrivals, departures and nights: one query in raw SQLite, opened as the layer opens it, grouping
// the month's guests by nation, province and day. Two forms of that query are timed, on the plain
// indexes of the dates and on the interval index of the stays; the faster is the least work. Prints
// the medians and their ratio for a month at the start, in the middle and at the end of the history,
// and, for the record, the floor: the month's stays read raw and counted in a plain loop.
//
//   bench_istat [runs] [archive]   (archive: where to write the generated archive and keep it;
//                                   an archive already there is used as it is)

#include "bookings/BenchSupport.h"
#include "BenchTiming.h"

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

// For the record, the floor under any way of doing it: the month's stays read raw (arrived in it,
// departed in it, staying through it by the interval index) and counted in a plain loop, grouped
// by the stored texts as they are. Returns the groups.
int rawFloor(sqlite3 *raw, int anno, int mese)
{
    const QDate primo(anno, mese, 1);
    const qint64 d1 = DateTime::fromQDate(primo).dayNumber();
    const qint64 d2 = d1 + primo.daysInMonth();
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT sqlname FROM _vm_intervals WHERE name = 'PeriodoSoggiorno_iv'", -1, &s, nullptr);
    sqlite3_step(s);
    const QString albero = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    const QString colonne = QStringLiteral("SELECT g.Nazione, g.Provincia, CAST(g.DataArrivo AS INTEGER), CAST(g.DataPartenza AS INTEGER)");
    const QString sql = colonne + QStringLiteral(" FROM TabellaAnagraficheAssociatePrenotazioni g WHERE Arrivato = 1 AND DataArrivo >= ?1"
                                                 " AND DataArrivo < ?2 UNION ALL ")
                        + colonne + QStringLiteral(" FROM TabellaAnagraficheAssociatePrenotazioni g WHERE Arrivato = 1 AND DataPartenza >= ?1"
                                                   " AND DataPartenza < ?2 AND (DataArrivo < ?1 OR DataArrivo >= ?2) UNION ALL ")
                        + colonne + QStringLiteral(" FROM \"") + albero
                        + QStringLiteral("\" r JOIN TabellaAnagraficheAssociatePrenotazioni g ON g.rowid = r.id % 4294967296"
                                         " WHERE r.f1 < ?1 AND r.t0 >= ?2");
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_prepare_v2(raw, utf8.constData(), -1, &s, nullptr);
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
    sqlite3_finalize(s);
    return int(gruppi.size());
}

void measure(const db::Database &db, sqlite3 *raw, shared::GestoreErrori &errori, int anno, int mese, int runs)
{
    std::vector<double> whole, readCount, plain, byIntervals, floor;
    int righe = 0, gruppi = 0;
    authorities::MovimentoMensile mensile(errori);
    // The query on the plain indexes takes seconds to a minute: once is enough to see it lose.
    plain.push_back(bench::timedMs([&] { gruppi = leastWork(raw, anno, mese, false); }));
    for (int r = 0; r < runs; ++r) {
        whole.push_back(bench::timedMs([&] {
            if (!mensile.prepara(db, anno, mese, std::nullopt))
                std::exit(1);
        }));
        readCount.push_back(bench::timedMs([&] {
            righe = int(authorities::MovimentoMensile::righe(authorities::MovimentoMensile::soggiorni(db, anno, mese, std::nullopt), anno, mese)
                            .size());
        }));
        byIntervals.push_back(bench::timedMs([&] { gruppi = leastWork(raw, anno, mese, true); }));
        floor.push_back(bench::timedMs([&] { rawFloor(raw, anno, mese); }));
    }
    const double least = std::min(bench::median(plain), bench::median(byIntervals));
    std::printf("\n%02d/%d (%d runs, medians): %d rows printed, %d groups by day in the least work\n", mese, anno, runs, righe, gruppi);
    std::printf("  the month prepared: stays read, counted, rows written  %9.1f ms\n", bench::median(whole));
    std::printf("    of which stays read and counted                     %9.1f ms\n", bench::median(readCount));
    std::printf("  least work: one query, plain date indexes (one run)   %9.1f ms\n", bench::median(plain));
    std::printf("  least work: one query, interval index of the stays    %9.1f ms\n", bench::median(byIntervals));
    std::printf("  ratio prepared / least work                           %9.2f\n", bench::median(whole) / least);
    std::printf("  for the record: stays read raw, counted in a loop     %9.1f ms  (ratio prepared / it %.2f)\n",
                bench::median(floor), bench::median(whole) / bench::median(floor));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("Archivio.mdb"));
    const bool exists = QFile::exists(path);
    const db::Database db = exists ? db::Database::open(path) : db::Database::create(path);
    if (!exists)
        generate(db);

    // The baseline's connection, opened as the layer opens its own.
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_extended_result_codes(raw, 1);
    db::registerSqlFunctions(raw);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    bench::QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    measure(db, raw, errori, 2021, 2, runs);
    measure(db, raw, errori, 2023, 7, runs);
    measure(db, raw, errori, 2025, 12, runs);
    sqlite3_close(raw);
    return 0;
}
