// The room board on a large archive: 500 rooms on 5 floors and 200 000 room lines over five
// years, with their bookings and guests. Times, in one run, the whole refresh of one floor's
// board (the floor's rooms read and drawn, and the two counters of the whole hotel) against the
// least work that answers the same questions on raw SQLite opened as the data layer opens it:
// the rows the floor's board shows (its rooms and types, its open lines that meet the period
// with their bookings and, for one night, its present guests, the stays with a day missing on the
// indexes of their days), read through the interval indexes that the board itself uses, and the
// two counters (the rooms of the plan that no open line in
// the period takes, counted against the rooms the index entries name; the arrived guests present,
// counted in the stays' index and, for the stays with a day missing, on their indexes). The
// counters are timed against their own least work too. The least work draws nothing: the floor
// read, and the floor and the counters read, are measured against it (the refresh drawn for the
// record). Prints the medians and their ratios for
// nights and fortnights now, two years back and at the start of the history. For the record it
// also times one query of the floor's occupancy on the indexes of the room with each day of its
// lines, and the floor's lines read through the interval index by the data layer. The statements
// of a refresh and of its least work are traced.
//
//   bench_board [runs] [archive]   (archive: where to write the generated archive and keep it;
//                                   an archive already there is used as it is)
//
// Run it pinned to one core: taskset -c 2 bench/frontdesk/bench_board

#include "BenchTiming.h"
#include "RawArchive.h"
#include "RawIntervalBoxes.h"
#include "SqlTrace.h"

#include "frontdesk/OccupancyIntervals.h"
#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/OccupancyRule.h"
#include "frontdesk/forms/RoomBoard.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/ScriptedDialogs.h"

#include "db/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <unordered_set>
#include <vector>

using namespace vm;
using namespace vm::frontdesk;

namespace {

constexpr int kFloors = 5;
constexpr int kRoomsPerFloor = 100;
constexpr int kLines = 200000;
constexpr int kLinesPerRoom = kLines / (kFloors * kRoomsPerFloor);

class QuietAvvisi : public shared::Avvisi
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(testo));
    }
    bool conferma(const QString &, Icona, const QString & = QString()) override { return false; }
    void occupato() override {}
};

QString roomNumber(int floor, int n)
{
    return QString::number((floor + 1) * 100 + n + 1);
}

// Every room booked back to back for five years, stays of 1 to 7 nights with a free night now
// and then; a tenth of the bookings closed; one to three guests a room, arrived once the stay has
// begun. The history ends a few months after `today`.
void generate(const db::Database &db, const DateTime &today)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *table : {"TabellaStrutturaCamere", "TabellaTipologieCamere", "TabellaPrenotazioni",
                              "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromUtf8(table)));

    QRandomGenerator random(20260510);
    db::Transaction tx(db);
    const char *types[] = {"SIN", "DOP", "TRI", "QUA"};
    for (int t = 0; t < 4; ++t)
        db.execute(QStringLiteral("INSERT INTO TabellaTipologieCamere (Indice, CodiceTipologia, NomeTipologia, NroPersone, Colore)"
                                  " VALUES (?, ?, ?, ?, ?)"),
                   {t + 1, types[t], types[t], t + 1, double(0x202020 * (t + 2))});
    int room = 0;
    for (int floor = 0; floor < kFloors; ++floor)
        for (int n = 0; n < kRoomsPerFloor; ++n)
            db.execute(QStringLiteral("INSERT INTO TabellaStrutturaCamere (Indice, NroCamera, X, Y, NroPiano, CodiceTipologia, CodiceAzienda)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {++room, roomNumber(floor, n), n % 10, n / 10, floor, types[n % 4], QString()});

    // Stays of four nights and a third of a free night on average: 400 of them run 4.75 years.
    const DateTime start = today.addDays(-int(4.5 * 365));
    const QString bookingSql = QStringLiteral(
        "INSERT INTO TabellaPrenotazioni (Indice, NumeroPrenotazione, DataPrenotazione, PrenotazioneChiusa) VALUES (?, ?, ?, ?)");
    const QString lineSql = QStringLiteral(
        "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al, PrenotazioneChiusa,"
        " CodiceTipologiaCamera) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    const QString guestSql = QStringLiteral(
        "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata, NroCameraCliente,"
        " RagSociale, Arrivato, DataArrivo, DataPartenza, IndiceRiga) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    int line = 0;
    int guest = 0;
    for (int floor = 0; floor < kFloors; ++floor) {
        for (int n = 0; n < kRoomsPerFloor; ++n) {
            const QString nro = roomNumber(floor, n);
            DateTime dal = start.addDays(random.bounded(5));
            for (int i = 0; i < kLinesPerRoom; ++i) {
                const DateTime al = dal.addDays(1 + random.bounded(7));
                ++line;
                const int chiusa = random.bounded(10) == 0 ? 1 : 0;
                db.execute(bookingSql, {line, line, dal.addDays(-random.bounded(60)), chiusa});
                db.execute(lineSql, {line, line, QStringLiteral("PrenotazioneCamera"), nro, dal, al, chiusa, types[n % 4]});
                const int guests = 1 + random.bounded(3);
                for (int g = 0; g < guests; ++g)
                    db.execute(guestSql, {++guest, line, nro, QStringLiteral("Ospite %1").arg(guest), dal <= today ? 1 : 0,
                                          dal, al, g + 1});
                dal = al.addDays(random.bounded(3) == 0 ? 1 : 0);
            }
        }
    }
    tx.commit();
    const DateTime last = db.scalar(QStringLiteral("SELECT MAX(Al) FROM TabellaMovimenti")).toDate();
    std::printf("archive: %d rooms on %d floors, %d room lines, %d bookings, %d guests, %s to %s\n", room, kFloors, line,
                line, guest, qPrintable(start.toDateText()), qPrintable(last.toDateText()));
}

// The least work: the floor's open lines that meet the period, counted per room, in one query;
// written with the rule alone, or split as the board splits it so that an index on the room and
// the day can serve it. The faster of the two is the least work.
int floorOccupancy(const db::Database &db, const OccupancyPeriod &period, int floor, bool split)
{
    const QString select = QStringLiteral(
        "SELECT NroCamera FROM TabellaMovimenti WHERE Tipo = ? AND PrenotazioneChiusa = 0"
        " AND NroCamera IN (SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = ?) AND ");
    db::Params params{QStringLiteral("PrenotazioneCamera"), floor};
    QString sql;
    if (split) {
        const auto [after, by] = OccupancyRule::sqlBranches(period);
        params.insert(params.end(), after.params.begin(), after.params.end());
        params.insert(params.end(), {QStringLiteral("PrenotazioneCamera"), floor});
        params.insert(params.end(), by.params.begin(), by.params.end());
        sql = QStringLiteral("SELECT NroCamera, COUNT(*) FROM (") + select + after.text + QStringLiteral(" UNION ALL ")
            + select + by.text + QStringLiteral(") GROUP BY NroCamera");
    } else {
        const auto rule = shared::AvailabilityRules::roomNightsCondition(period.dal, period.al);
        params.insert(params.end(), rule.params.begin(), rule.params.end());
        sql = QStringLiteral("SELECT NroCamera, COUNT(*) FROM (") + select + rule.text + QStringLiteral(") GROUP BY NroCamera");
    }
    db::Recordset rs = db.openRecordset(sql, params);
    return rs.recordCount();
}

// The floor's open lines that meet the period through the interval index of the room lines (the
// index holds the lines of every room: those of the floor are kept, with their bookings).
int floorByInterval(const db::Database &db, const OccupancyPeriod &period, int floor)
{
    std::set<QString> rooms;
    for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT NroCamera FROM TabellaStrutturaCamere WHERE NroPiano = ?"), {floor});
         !rs.eof(); rs.moveNext())
        rooms.insert(rs.value(0).toString());
    const auto lines = OccupancyIntervals(db).openRoomLines(period, [&](const db::Value &room) { return rooms.contains(room.toString()); });
    return int(std::count_if(lines.begin(), lines.end(), [](const OccupancyIntervals::Entry &e) { return !e.prenotazione.isNull(); }));
}

// The least work of the two counters of the whole hotel, inside the caller's read transaction:
// the rooms of the plan that no open line in the period takes (the entries of the lines' index
// name their rooms by number: the plan's rooms are looked up among those numbers), and the
// arrived guests present (the entries of the stays' index in the period's boxes, and the stays
// with a day missing, which it does not hold, on the indexes of their days).
int countersLeast(bench::RawArchive &raw, const OccupancyPeriod &period)
{
    std::string taken;
    bench::RawRow params;
    for (const db::IntervalIndex::Box &box : OccupancyRule::boxes(period))
        taken += std::string(taken.empty() ? "" : " UNION ALL ") + "SELECT r.id FROM \"_vm_iv_TabellaMovimenti_PeriodoCamera_iv\" AS r WHERE "
                 + bench::boxCondition(box, params);
    std::unordered_set<long long> rooms;
    sqlite3_stmt *s = raw.statement(taken);
    for (std::size_t i = 0; i < params.size(); ++i)
        bench::RawArchive::bind(s, int(i) + 1, params[i]);
    while (sqlite3_step(s) == SQLITE_ROW)
        rooms.insert(sqlite3_column_int64(s, 0) / 4294967296LL);
    sqlite3_reset(s);
    int found = 0;
    s = raw.statement("SELECT NroCamera FROM TabellaStrutturaCamere");
    while (sqlite3_step(s) == SQLITE_ROW)
        found += sqlite3_column_type(s, 0) == SQLITE_NULL || !rooms.count(sqlite3_column_int64(s, 0)) ? 1 : 0;
    sqlite3_reset(s);
    std::string present;
    bench::RawRow presentParams;
    for (const db::IntervalIndex::Box &box : OccupancyRule::boxes(period))
        present += std::string(present.empty() ? "" : " + ") + "(SELECT count(*) FROM \"_vm_iv_TabellaAnagraficheAssociatePrenotazioni_PeriodoSoggiorno_iv\" AS r WHERE "
                   + bench::boxCondition(box, presentParams) + ")";
    present += " + (SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni WHERE Arrivato = 1 AND DataPartenza IS NULL"
               " AND datevalue(DataArrivo) < ?) + (SELECT count(*) FROM TabellaAnagraficheAssociatePrenotazioni WHERE Arrivato = 1"
               " AND DataArrivo IS NULL AND datevalue(DataPartenza) > ?)";
    presentParams.push_back(bench::RawArchive::integer(period.al.dayNumber()));
    presentParams.push_back(bench::RawArchive::integer(period.dal.dayNumber()));
    found += int(raw.rows("SELECT " + present, presentParams).front().front().i);
    return found;
}

// The least work, raw: what the floor's board shows, read from the archive as directly as it can
// be: the floor's rooms with their type's colour and persons; the floor's open lines in the boxes
// of the period, read from the interval index (its entries hold the room's number with the row's),
// each with its booking; and, on a board of one night, the guests present in the floor's rooms,
// from the stays' interval index, each with whether its booking is open. All in one read
// transaction, under one shared lock.
int floorLeast(bench::RawArchive &raw, const OccupancyPeriod &period, int floor, bool withCounters)
{
    raw.run("BEGIN");
    constexpr long long kRowSpan = 4294967296LL;
    const long long firstRoom = (floor + 1) * 100 + 1; // the floor's rooms, numbered on from it
    int found = int(raw.rows("SELECT s.NroCamera, s.X, s.Y, s.CodiceTipologia, s.CodiceAzienda, t.Colore, t.NroPersone"
                             " FROM TabellaStrutturaCamere s LEFT JOIN TabellaTipologieCamere t ON t.CodiceTipologia = s.CodiceTipologia"
                             " WHERE s.NroPiano = ?",
                             {bench::RawArchive::integer(floor)})
                        .size());
    const auto inBoxes = [&](const char *index, const std::string &select) {
        for (const db::IntervalIndex::Box &box : OccupancyRule::boxes(period)) {
            std::string sql = select + " FROM " + index + " AS r JOIN " + (std::string(index).find("Movimenti") != std::string::npos
                                                                                ? "TabellaMovimenti AS m ON m.rowid = r.id % 4294967296"
                                                                                : "TabellaAnagraficheAssociatePrenotazioni AS m"
                                                                                  " ON m.rowid = r.id % 4294967296"
                                                                                  " LEFT JOIN TabellaPrenotazioni AS p"
                                                                                  " ON p.Indice = m.IndicePrenotazioneAssociata")
                            + " WHERE r.id >= ? AND r.id < ?";
            bench::RawRow params{bench::RawArchive::integer(firstRoom * kRowSpan),
                                 bench::RawArchive::integer((firstRoom + kRoomsPerFloor) * kRowSpan)};
            sql += " AND " + bench::boxCondition(box, params);
            found += int(raw.rows(sql, params).size());
        }
    };
    inBoxes("\"_vm_iv_TabellaMovimenti_PeriodoCamera_iv\"", "SELECT m.NroCamera, m.IndicePrenotazioneAssociata");
    if (period.isOneNight()) {
        inBoxes("\"_vm_iv_TabellaAnagraficheAssociatePrenotazioni_PeriodoSoggiorno_iv\"", "SELECT m.NroCameraCliente, p.PrenotazioneChiusa");
        // The stays with a day missing, which the index does not hold, on the indexes of their days.
        found += int(raw.rows("SELECT m.NroCameraCliente, p.PrenotazioneChiusa FROM TabellaAnagraficheAssociatePrenotazioni AS m"
                              " LEFT JOIN TabellaPrenotazioni AS p ON p.Indice = m.IndicePrenotazioneAssociata WHERE m.Arrivato = 1"
                              " AND m.DataPartenza IS NULL AND datevalue(m.DataArrivo) < ? UNION ALL SELECT m.NroCameraCliente,"
                              " p.PrenotazioneChiusa FROM TabellaAnagraficheAssociatePrenotazioni AS m LEFT JOIN TabellaPrenotazioni AS p"
                              " ON p.Indice = m.IndicePrenotazioneAssociata WHERE m.Arrivato = 1 AND m.DataArrivo IS NULL"
                              " AND datevalue(m.DataPartenza) > ?",
                              {bench::RawArchive::integer(period.al.dayNumber()), bench::RawArchive::integer(period.dal.dayNumber())})
                         .size());
    }
    if (withCounters)
        found += countersLeast(raw, period);
    raw.run("COMMIT");
    return found;
}

void measure(const char *title, RoomBoard &board, const db::Database &db, const db::Database &scans, bench::RawArchive &raw,
             const OccupancyPeriod &period, int runs)
{
    std::vector<double> refresh, floorRead, wholeRead, counters, leastPlain, leastSplit, byInterval, leastRaw, leastWhole, leastCounters;
    int occupied = 0;
    for (int r = 0; r < runs; ++r) {
        const int floor = r % kFloors;
        board.setFloor(QString::number(floor));
        board.setPeriod(period.dal, period.al);
        // The first to read a floor finds its pages cold: the board and its baseline take turns.
        const auto timeRefresh = [&] { refresh.push_back(bench::timedMs([&] { board.refresh(); })); };
        const auto timeLeast = [&] {
            leastRaw.push_back(bench::timedMs([&] { occupied = floorLeast(raw, period, floor, false); }));
            leastWhole.push_back(bench::timedMs([&] { occupied = floorLeast(raw, period, floor, true); }));
        };
        if (r % 2 == 0) {
            timeRefresh();
            timeLeast();
        } else {
            timeLeast();
            timeRefresh();
        }
        OccupancyRequest request{period, QString::number(floor), 10, 10, false, {}};
        floorRead.push_back(bench::timedMs([&] { occupied = int(OccupancyLoader(db).loadFloor(request).rooms.size()); }));
        wholeRead.push_back(bench::timedMs([&] { occupied = int(OccupancyLoader(db).load(request).rooms.size()); }));
        const auto timeCounters = [&] { counters.push_back(bench::timedMs([&] { occupied = OccupancyLoader(db).counters(period).camereDisponibili; })); };
        const auto timeLeastCounters = [&] {
            leastCounters.push_back(bench::timedMs([&] {
                raw.run("BEGIN");
                occupied = countersLeast(raw, period);
                raw.run("COMMIT");
            }));
        };
        if (r % 2 == 0) {
            timeCounters();
            timeLeastCounters();
        } else {
            timeLeastCounters();
            timeCounters();
        }
        leastPlain.push_back(bench::timedMs([&] { occupied = floorOccupancy(scans, period, floor, false); }));
        leastSplit.push_back(bench::timedMs([&] { occupied = floorOccupancy(scans, period, floor, true); }));
        byInterval.push_back(bench::timedMs([&] { occupied = floorByInterval(db, period, floor); }));
    }
    {
        raw.run("BEGIN");
        const int leastFigures = countersLeast(raw, period);
        raw.run("COMMIT");
        const BoardCounters ours = OccupancyLoader(db).counters(period);
        if (leastFigures != ours.camereDisponibili + ours.personePresenti)
            std::printf("  THE COUNTERS DIFFER: %d free rooms and %d persons present, %d in the least work\n", ours.camereDisponibili,
                        ours.personePresenti, leastFigures);
    }
    const double least = bench::median(leastRaw);
    const double oneQuery = std::min(bench::median(leastPlain), bench::median(leastSplit));
    const double whole = bench::median(refresh);
    const double board_ = whole - bench::median(counters);
    std::printf("\n%s, %s .. %s (%d runs, medians)\n", title, qPrintable(period.dal.toDateText()),
                qPrintable(period.al.toDateText()), runs);
    std::printf("  board refresh: floor read and drawn, and the counters   %8.2f ms\n", whole);
    std::printf("    the floor read alone                                  %8.2f ms\n", bench::median(floorRead));
    std::printf("    the two counters of the whole hotel                   %8.2f ms\n", bench::median(counters));
    std::printf("    the floor and the counters read                       %8.2f ms\n", bench::median(wholeRead));
    std::printf("    so the floor's board without the counters             %8.2f ms\n", board_);
    std::printf("  least work: the floor's rows by the interval indexes, raw %7.2f ms\n", least);
    std::printf("    the counters' least work, raw                         %8.2f ms\n", bench::median(leastCounters));
    std::printf("    the floor's rows and the counters, raw                %8.2f ms\n", bench::median(leastWhole));
    std::printf("  ratio floor read / least work (goal: at most 1.4)       %8.2f\n", bench::median(floorRead) / least);
    std::printf("  for the record: floor's board / least work              %8.2f\n", board_ / least);
    std::printf("  ratio counters / their least work                       %8.2f\n", bench::median(counters) / bench::median(leastCounters));
    std::printf("  ratio whole refresh read / least work with the counters %8.2f\n", bench::median(wholeRead) / bench::median(leastWhole));
    std::printf("  for the record: whole refresh drawn / that least work   %8.2f\n", whole / bench::median(leastWhole));
    std::printf("  for the record: one query of the floor's occupancy      %8.2f ms  (rule alone %.2f, split %.2f)\n",
                oneQuery, bench::median(leastPlain), bench::median(leastSplit));
    std::printf("  for the record: the floor's lines by the interval index %8.2f ms  (through the data layer)\n",
                bench::median(byInterval));
    std::printf("  (%s, %s)\n", qPrintable(board.snapshot().counters.camereDisponibiliText()),
                qPrintable(board.snapshot().counters.personePresentiText()));
    board.setFloor(QString::number(1));
    bench::SqlTrace::start();
    const double refreshMs = bench::timedMs([&] { board.refresh(); });
    bench::SqlTrace::report("a refresh of floor 1", bench::SqlTrace::stop(), refreshMs, 20000, true);
    bench::SqlTrace::start();
    const double leastMs = bench::timedMs([&] { floorLeast(raw, period, 1, true); });
    bench::SqlTrace::report("its least work", bench::SqlTrace::stop(), leastMs, 20000, true);
}

} // namespace

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 25;

    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("Archivio.mdb"));
    const DateTime today = DateTime::fromDate(2026, 5, 10);
    bench::SqlTrace::install();
    if (!QFileInfo::exists(path)) {
        const double ms = bench::timedMs([&] { generate(db::Database::create(path), today); });
        std::printf("generated in %.1f s\n", ms / 1000);
    }
    const db::Database db = db::Database::open(path);

    auto stato = std::make_unique<shared::StatoGlobale>();
    stato->programma.PercorsoArchivio = path;
    stato->configurazione.RigheCamere = 10;
    stato->configurazione.ColonneCamere = 10;
    QuietAvvisi avvisi;
    shared::GestoreErrori errori(*stato, avvisi);
    ui::ScriptedDialogs dialogs;
    RoomBoard board(*stato, errori, dialogs);
    board.resize(1280, 900);
    stato->richieste.GrigliaDaRicreare = true;
    board.refresh(); // the cells are made once, as when the window opens

    bench::RawArchive raw(path);
    // The queries timed for the record walk much of the archive: on a connection of their own, so
    // that they do not empty the page cache the board and its baseline read through.
    const db::Database scans = db::Database::openSeparate(path);
    const DateTime twoYearsBack = today.addDays(-2 * 365);
    const DateTime start = db.scalar(QStringLiteral("SELECT MIN(Dal) FROM TabellaMovimenti")).toDate().addDays(7);
    measure("The coming night", board, db, scans, raw, {today, today.addDays(1)}, runs);
    measure("The coming fortnight", board, db, scans, raw, {today, today.addDays(14)}, runs);
    measure("A night two years back", board, db, scans, raw, {twoYearsBack, twoYearsBack.addDays(1)}, runs);
    measure("A fortnight two years back", board, db, scans, raw, {twoYearsBack, twoYearsBack.addDays(14)}, runs);
    measure("A fortnight at the start of the history", board, db, scans, raw, {start, start.addDays(14)}, runs);
    return 0;
}
