// The occupancy statistics on a large archive: 100 000 room bookings over five years with 200 000
// room lines and 500 000 guests, and 20 000 hall bookings. Times, in one run, the five years of
// each figure as the statistics window computes them (FigureMensili, a year at a time through the
// data layer) against the least work in raw SQLite opened as the layer opens it (its collation and
// functions registered), the fastest of three: the year's rows read raw (their day and what they
// add) and summed by month in a plain loop; the engine's sums by day (in the order of the day's
// index where one serves) added up by month; and the least aggregate query that answers the same
// twelve figures in one pass over the year's rows. Each reads the rows of its year alone, by an
// index: the arrivals by the arrival-date index; the presences by the stays' interval index (its own
// days where no filter asks for the rows; with filters the rows it finds, read one by one from its
// entries or in the table's order); the rooms let room by room on the index of the room and first
// day. Both sides warm and in turns: nothing is written during the runs. Prints each figure's
// medians, their ratio, and whether the figures agree.
//
//   bench_statistiche [runs] [archive] [figure]   (archive: where to write the generated archive; one
//                                                  that exists already is used as it is; figure: the
//                                                  one figure to time, by its name, "hall takings")
//
// Run it pinned to one core: taskset -c 2 bench/statistics/bench_statistiche

#include "BenchTiming.h"

#include "statistics/FigureMensili.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vm;
using namespace vm::statistics;

namespace {

constexpr int kBookings = 100000;
constexpr int kRoomLines = 200000;
constexpr int kGuests = 500000;
constexpr int kHallBookings = 20000;
constexpr int kFirstYear = 2021;
constexpr int kYears = 5;

const char *const kNations[] = {"ITALIA", "ITALIA", "ITALIA", "GERMANIA", "FRANCIA", "SVIZZERA", "AUSTRIA"};
const char *const kProvinces[] = {"RN", "FC", "RA", "MI", "BO", "RM", "TO", "VE"};
const char *const kOperators[] = {"", "", "", "Alpitour", "Eden", "Veratour"};

vm::DateTime dayOfPeriod(QRandomGenerator &random)
{
    return vm::DateTime::fromDate(kFirstYear, 1, 1).addDays(random.bounded(kYears * 365));
}

void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *table : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni", "TabellaPrenotazioniSale"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromLatin1(table)));
    QRandomGenerator random(20260521);
    db::Transaction tx(db);
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioni WHERE 1 = 0"));
        for (int b = 0; b < kBookings; ++b) {
            rs.addNew();
            rs.setValue(QStringLiteral("NumeroPrenotazione"), b + 1);
            rs.setValue(QStringLiteral("DataPrenotazione"), dayOfPeriod(random));
            rs.setValue(QStringLiteral("Totale"), random.bounded(10) == 0 ? 0.0 : double(random.bounded(300000)) / 100);
            rs.setValue(QStringLiteral("TourOperator"), QString::fromLatin1(kOperators[random.bounded(int(std::size(kOperators)))]));
            rs.update();
        }
    }
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaMovimenti WHERE 1 = 0"));
        for (int l = 0; l < kRoomLines; ++l) {
            const vm::DateTime dal = dayOfPeriod(random);
            rs.addNew();
            rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), int(random.bounded(kBookings)) + 1);
            rs.setValue(QStringLiteral("Tipo"), QStringLiteral("PrenotazioneCamera"));
            rs.setValue(QStringLiteral("NroCamera"), QString::number(100 + l % 60));
            rs.setValue(QStringLiteral("Dal"), dal);
            rs.setValue(QStringLiteral("Al"), dal.addDays(1 + random.bounded(14)));
            rs.update();
        }
    }
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE 1 = 0"));
        for (int g = 0; g < kGuests; ++g) {
            const vm::DateTime arrivo = dayOfPeriod(random);
            rs.addNew();
            rs.setValue(QStringLiteral("IndicePrenotazioneAssociata"), int(random.bounded(kBookings)) + 1);
            rs.setValue(QStringLiteral("Arrivato"), random.bounded(8) == 0 ? 0 : 1);
            rs.setValue(QStringLiteral("DataArrivo"), arrivo);
            rs.setValue(QStringLiteral("DataPartenza"), arrivo.addDays(1 + random.bounded(21)));
            rs.setValue(QStringLiteral("Nazione"), QString::fromLatin1(kNations[random.bounded(int(std::size(kNations)))]));
            rs.setValue(QStringLiteral("Provincia"), QString::fromLatin1(kProvinces[random.bounded(int(std::size(kProvinces)))]));
            rs.setValue(QStringLiteral("NroCameraCliente"), QString::number(100 + g % 60));
            rs.update();
        }
    }
    {
        db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM TabellaPrenotazioniSale WHERE 1 = 0"));
        for (int h = 0; h < kHallBookings; ++h) {
            rs.addNew();
            rs.setValue(QStringLiteral("NumeroPrenotazione"), h + 1);
            rs.setValue(QStringLiteral("DataPrenotazione"), dayOfPeriod(random));
            rs.setValue(QStringLiteral("Totale"), double(random.bounded(200000)) / 100);
            rs.update();
        }
    }
    tx.commit();
    std::printf("archive: %d bookings, %d room lines, %d guests, %d hall bookings, %d to %d\n", kBookings, kRoomLines, kGuests,
                kHallBookings, kFirstYear, kFirstYear + kYears - 1);
}

using Figures = std::vector<std::array<double, 12>>; // per year

// The least work in raw SQLite: per year, one pass with the twelve monthly aggregates.
class RawStatistics
{
public:
    explicit RawStatistics(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(m_db, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
        db::registerSqlFunctions(m_db);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT sqlname FROM _vm_intervals WHERE name = 'PeriodoSoggiorno_iv'", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            m_stays = QByteArray("\"") + reinterpret_cast<const char *>(sqlite3_column_text(s, 0)) + '"';
        sqlite3_finalize(s);
        sqlite3_prepare_v2(m_db, "SELECT NroCamera FROM TabellaMovimenti WHERE NroCamera IS NOT NULL GROUP BY NroCamera", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            m_rooms.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))));
        sqlite3_finalize(s);
    }
    ~RawStatistics() { sqlite3_close(m_db); }

    // The interval index of the arrived guests' stays, as the raw query names it.
    const QByteArray &stays() const { return m_stays; }
    // The rooms of the room lines (read once: the program keeps its list while the archive stands),
    // as the "?" marks of an IN list, and their texts after `texts`.
    QByteArray roomMarks() const
    {
        QByteArray marks;
        for (std::size_t i = 0; i < m_rooms.size(); ++i)
            marks += i ? ", ?" : "?";
        return marks;
    }
    std::vector<QString> withRooms(std::vector<QString> texts) const
    {
        texts.insert(texts.begin(), m_rooms.begin(), m_rooms.end());
        return texts;
    }
    RawStatistics(const RawStatistics &) = delete;
    RawStatistics &operator=(const RawStatistics &) = delete;

    // `valore` is summed when the row's `data` falls in each month; `from ... where` picks the rows.
    Figures monthly(const char *valore, const char *data, const QByteArray &fromWhere, const std::vector<QString> &texts) const
    {
        QByteArray sql = "SELECT ";
        for (int m = 0; m < 12; ++m)
            sql += QByteArray(m ? ", " : "") + "SUM(CASE WHEN " + data + " >= ? AND " + data + " <= ? THEN " + valore + " ELSE 0 END)";
        sql += QByteArray(" FROM ") + fromWhere + " AND " + data + " >= ? AND " + data + " <= ?";
        return run(sql, texts, [](sqlite3_stmt *s, int &p, const FigureMensili::Mese &mese) {
            sqlite3_bind_int64(s, p++, mese.inizio.dayNumber());
            sqlite3_bind_int64(s, p++, mese.fine.dayNumber());
        }, true);
    }
    // Nights of the stays in each month, the arrival and departure days read as `arrivo` and
    // `partenza` (the rows' dates, or the interval index's own days).
    Figures presences(const QByteArray &fromWhere, const std::vector<QString> &texts, const QByteArray &arrivo = "g.DataArrivo",
                      const QByteArray &partenza = "g.DataPartenza") const
    {
        QByteArray sql = "SELECT ";
        for (int m = 0; m < 12; ++m)
            sql += QByteArray(m ? ", " : "") + "SUM(CASE WHEN " + arrivo + " <= ? AND " + partenza + " > ? THEN (CASE WHEN " + partenza
                   + " <= ? THEN " + partenza + " ELSE ? END) - (CASE WHEN " + arrivo + " >= ? THEN " + arrivo + " ELSE ? END) ELSE 0 END)";
        const QByteArray primo = arrivo == "r.f0" ? QByteArray("r.f1") : arrivo;
        sql += QByteArray(" FROM ") + fromWhere + " AND " + primo + " <= ? AND " + partenza + " > ? AND " + partenza + " > " + arrivo;
        return run(sql, texts, [](sqlite3_stmt *s, int &p, const FigureMensili::Mese &mese) {
            for (const vm::DateTime &d : {mese.fine, mese.inizio, mese.fine, mese.fine.addDays(1), mese.inizio, mese.inizio})
                sqlite3_bind_int64(s, p++, d.dayNumber());
        }, false);
    }

    // The loop: each row of the year read raw, its `valore` added to the month its `data` falls in.
    Figures loopMonthly(const char *valore, const char *data, const QByteArray &fromWhere, const std::vector<QString> &texts) const
    {
        const QByteArray sql = QByteArray("SELECT CAST(") + data + " AS INTEGER), " + valore + " FROM " + fromWhere + " AND " + data
                               + " >= ? AND " + data + " <= ?";
        return loop(sql, texts, [](sqlite3_stmt *s, const std::array<std::int64_t, 13> &starts, std::array<double, 12> &f) {
            const std::int64_t day = sqlite3_column_int64(s, 0);
            const auto month = std::upper_bound(starts.begin(), starts.end(), day) - starts.begin() - 1;
            if (month >= 0 && month < 12)
                f[std::size_t(month)] += sqlite3_column_double(s, 1);
        }, true);
    }
    // The engine's sum of `valore` by stored day, in the order of the day's index where one
    // serves, the days then added up by month.
    Figures byDay(const char *valore, const char *data, const QByteArray &fromWhere, const std::vector<QString> &texts) const
    {
        const QByteArray sum = QByteArray(valore) == "1" ? QByteArray("COUNT(*)") : QByteArray("SUM(") + valore + ")";
        const QByteArray sql = QByteArray("SELECT ") + data + ", " + sum + " FROM " + fromWhere + " AND " + data + " >= ? AND " + data
                               + " <= ? GROUP BY " + data;
        return loop(sql, texts, [](sqlite3_stmt *s, const std::array<std::int64_t, 13> &starts, std::array<double, 12> &f) {
            const std::int64_t day = sqlite3_column_int64(s, 0);
            const auto month = std::upper_bound(starts.begin(), starts.end(), day) - starts.begin() - 1;
            if (month >= 0 && month < 12)
                f[std::size_t(month)] += sqlite3_column_double(s, 1);
        }, true);
    }
    // The loop of the nights: each stay that meets the year read raw, its nights in each month added.
    Figures loopPresences(const QByteArray &fromWhere, const std::vector<QString> &texts) const
    {
        return loopNights(QByteArray("SELECT CAST(g.DataArrivo AS INTEGER), CAST(g.DataPartenza AS INTEGER) FROM ") + fromWhere
                              + " AND g.DataArrivo <= ? AND g.DataPartenza > ? AND g.DataPartenza > g.DataArrivo",
                          texts);
    }
    // The same on a whole query of (arrival day, departure day) whose last two values are the
    // year's last day and its first.
    Figures loopNights(const QByteArray &sql, const std::vector<QString> &texts) const
    {
        return loop(sql, texts, [](sqlite3_stmt *s, const std::array<std::int64_t, 13> &starts, std::array<double, 12> &f) {
            const std::int64_t arrivo = sqlite3_column_int64(s, 0), partenza = sqlite3_column_int64(s, 1);
            for (std::size_t m = 0; m < 12; ++m) {
                const std::int64_t from = std::max(arrivo, starts[m]), to = std::min(partenza, starts[m + 1]);
                if (to > from)
                    f[m] += double(to - from);
            }
        }, false);
    }

private:
    // The texts from parameter `p` on (kept in `utf8` while the statement runs), then the first and
    // the last day of year `y`, in the order the query asks for them.
    static void bindTextsAndYear(sqlite3_stmt *s, int &p, const std::vector<QString> &texts, std::vector<QByteArray> &utf8, int y,
                                 bool yearAfterTexts)
    {
        utf8.reserve(texts.size());
        for (const QString &t : texts) {
            utf8.push_back(t.toUtf8());
            sqlite3_bind_text(s, p++, utf8.back().constData(), int(utf8.back().size()), SQLITE_STATIC);
        }
        const std::int64_t first = FigureMensili::CalcolaDate(1, y).inizio.dayNumber();
        const std::int64_t last = FigureMensili::CalcolaDate(12, y).fine.dayNumber();
        sqlite3_bind_int64(s, p++, yearAfterTexts ? first : last);
        sqlite3_bind_int64(s, p++, yearAfterTexts ? last : first);
    }

    template <class AddRow>
    Figures loop(const QByteArray &sql, const std::vector<QString> &texts, AddRow addRow, bool yearAfterTexts) const
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &s, nullptr);
        Figures out;
        for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
            sqlite3_reset(s);
            std::array<std::int64_t, 13> starts{};
            for (int m = 1; m <= 12; ++m)
                starts[std::size_t(m - 1)] = FigureMensili::CalcolaDate(m, y).inizio.dayNumber();
            starts[12] = FigureMensili::CalcolaDate(12, y).fine.dayNumber() + 1;
            int p = 1;
            std::vector<QByteArray> utf8;
            bindTextsAndYear(s, p, texts, utf8, y, yearAfterTexts);
            std::array<double, 12> f{};
            while (sqlite3_step(s) == SQLITE_ROW)
                addRow(s, starts, f);
            out.push_back(f);
        }
        sqlite3_finalize(s);
        return out;
    }

    template <class BindMonth>
    Figures run(const QByteArray &sql, const std::vector<QString> &texts, BindMonth bindMonth, bool yearAfterTexts) const
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &s, nullptr);
        Figures out;
        for (int y = kFirstYear; y < kFirstYear + kYears; ++y) {
            sqlite3_reset(s);
            int p = 1;
            for (int m = 1; m <= 12; ++m)
                bindMonth(s, p, FigureMensili::CalcolaDate(m, y));
            std::vector<QByteArray> utf8;
            bindTextsAndYear(s, p, texts, utf8, y, yearAfterTexts);
            std::array<double, 12> f{};
            if (sqlite3_step(s) == SQLITE_ROW)
                for (int m = 0; m < 12; ++m)
                    f[std::size_t(m)] = sqlite3_column_double(s, m);
            out.push_back(f);
        }
        sqlite3_finalize(s);
        return out;
    }

    sqlite3 *m_db = nullptr;
    QByteArray m_stays;
    std::vector<QString> m_rooms;
};

struct Case {
    const char *name;
    SelezioneGrafico selection;
    std::function<Figures(const RawStatistics &)> least; // the aggregate query
    std::function<Figures(const RawStatistics &)> loop;  // the rows summed in a loop
    // The engine's sums by day added up by month (none for the nights, which no day sums).
    std::function<Figures(const RawStatistics &)> byDay = {};
};

SelezioneGrafico selection(const char *statistica, const char *tipo = SelezioneGrafico::Hotel)
{
    SelezioneGrafico s;
    s.tipo = QString::fromLatin1(tipo);
    s.tipoStatistiche = QString::fromLatin1(statistica);
    return s;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    QTemporaryDir temp;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.filePath(QStringLiteral("Archivio.mdb"));
    if (QFile::exists(path)) {
        std::printf("archive: %s, as generated before\n", qPrintable(path));
    } else {
        const db::Database db = db::Database::create(path);
        generate(db);
    }
    const db::Database db = db::Database::open(path);
    const RawStatistics raw(path);

    using S = SelezioneGrafico;
    SelezioneGrafico germaniEden = selection(S::Presenze);
    germaniEden.nazione = QStringLiteral("GERMANIA");
    germaniEden.abilitaTourOperator = true;
    germaniEden.tourOperator = QStringLiteral("Eden");
    SelezioneGrafico arriviGermania = selection(S::Arrivi);
    arriviGermania.nazione = QStringLiteral("GERMANIA");
    const std::vector<Case> cases = {
        {"takings", selection(S::Incassi),
         [](const RawStatistics &r) { return r.monthly("p.Totale", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE p.Totale <> 0", {}); },
         [](const RawStatistics &r) { return r.loopMonthly("p.Totale", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE p.Totale <> 0", {}); },
         [](const RawStatistics &r) { return r.byDay("p.Totale", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE p.Totale <> 0", {}); }},
        {"arrivals", selection(S::Arrivi),
         [](const RawStatistics &r) { return r.monthly("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1", {}); },
         [](const RawStatistics &r) {
             return r.loopMonthly("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1", {});
         },
         [](const RawStatistics &r) { return r.byDay("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1", {}); }},
        {"arrivals of one nation", arriviGermania,
         [](const RawStatistics &r) {
             return r.monthly("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1 AND g.Nazione = ?",
                              {QStringLiteral("GERMANIA")});
         },
         [](const RawStatistics &r) {
             return r.loopMonthly("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1 AND g.Nazione = ?",
                                  {QStringLiteral("GERMANIA")});
         },
         [](const RawStatistics &r) {
             return r.byDay("1", "g.DataArrivo", "TabellaAnagraficheAssociatePrenotazioni g WHERE g.Arrivato = 1 AND g.Nazione = ?",
                            {QStringLiteral("GERMANIA")});
         }},
        // The stays of the year by the interval index, their days its own.
        {"presences", selection(S::Presenze),
         [](const RawStatistics &r) { return r.presences(r.stays() + " r WHERE 1", {}, "r.f0", "r.t0"); },
         [](const RawStatistics &r) { return r.loopNights("SELECT r.f0, r.t0 FROM " + r.stays() + " r WHERE r.f1 <= ? AND r.t0 > ?", {}); }},
        // The stays of the year by the interval index, their rows read for the filters: one by one
        // from the index's entries, or in the table's order.
        {"presences of one nation and tour operator", germaniEden,
         [](const RawStatistics &r) {
             return r.loopNights("SELECT CAST(g.DataArrivo AS INTEGER), CAST(g.DataPartenza AS INTEGER) FROM " + r.stays()
                                     + " r JOIN TabellaAnagraficheAssociatePrenotazioni g ON g.rowid = r.id % 4294967296 JOIN TabellaPrenotazioni p"
                                       " ON p.Indice = g.IndicePrenotazioneAssociata WHERE p.TourOperator = ? AND g.Nazione = ?"
                                       " AND r.f1 <= ? AND r.t0 > ?",
                                 {QStringLiteral("Eden"), QStringLiteral("GERMANIA")});
         },
         [](const RawStatistics &r) {
             return r.loopNights("SELECT CAST(g.DataArrivo AS INTEGER), CAST(g.DataPartenza AS INTEGER) FROM TabellaAnagraficheAssociatePrenotazioni g"
                                 " JOIN TabellaPrenotazioni p ON p.Indice = g.IndicePrenotazioneAssociata WHERE p.TourOperator = ?"
                                 " AND g.Nazione = ? AND g.rowid IN (SELECT id % 4294967296 FROM " + r.stays() + " WHERE f1 <= ? AND t0 > ?)",
                                 {QStringLiteral("Eden"), QStringLiteral("GERMANIA")});
         }},
        // The room lines of the year by the index of their room and first day, room by room.
        {"rooms let", selection(S::CamereAffittate),
         [](const RawStatistics &r) {
             return r.monthly("1", "m.Dal", "TabellaMovimenti m WHERE m.NroCamera IN (" + r.roomMarks() + ") AND +m.Tipo = ?",
                              r.withRooms({QStringLiteral("PrenotazioneCamera")}));
         },
         [](const RawStatistics &r) {
             return r.loopMonthly("1", "m.Dal", "TabellaMovimenti m WHERE m.NroCamera IN (" + r.roomMarks() + ") AND +m.Tipo = ?",
                                  r.withRooms({QStringLiteral("PrenotazioneCamera")}));
         },
         [](const RawStatistics &r) {
             return r.byDay("1", "m.Dal", "TabellaMovimenti m WHERE m.NroCamera IN (" + r.roomMarks() + ") AND +m.Tipo = ?",
                            r.withRooms({QStringLiteral("PrenotazioneCamera")}));
         }},
        {"bookings received", selection(S::PrenotazioniRicevute),
         [](const RawStatistics &r) { return r.monthly("1", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE 1 = 1", {}); },
         [](const RawStatistics &r) { return r.loopMonthly("1", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE 1 = 1", {}); },
         [](const RawStatistics &r) { return r.byDay("1", "p.DataPrenotazione", "TabellaPrenotazioni p WHERE 1 = 1", {}); }},
        {"hall takings", selection(S::Incassi, S::Sale),
         [](const RawStatistics &r) { return r.monthly("s.Totale", "s.DataPrenotazione", "TabellaPrenotazioniSale s WHERE s.Totale <> 0", {}); },
         [](const RawStatistics &r) {
             return r.loopMonthly("s.Totale", "s.DataPrenotazione", "TabellaPrenotazioniSale s WHERE s.Totale <> 0", {});
         },
         [](const RawStatistics &r) { return r.byDay("s.Totale", "s.DataPrenotazione", "TabellaPrenotazioniSale s WHERE s.Totale <> 0", {}); }},
    };

    std::printf("%d runs each, alternating, median; five years of figures each; both sides warm (nothing written during the runs)\n",
                runs);
    double worst = 0;
    const QString only = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QString();
    for (const Case &c : cases) {
        if (!only.isEmpty() && only != QLatin1String(c.name))
            continue;
        std::vector<double> ours, least, loop, daily;
        Figures oursFigures, leastFigures, loopFigures, dailyFigures;
        const FigureMensili figure(db, c.selection);
        for (int r = 0; r < runs; ++r) {
            const auto runOurs = [&] {
                ours.push_back(bench::timedMs([&] {
                    oursFigures.clear();
                    for (int y = kFirstYear; y < kFirstYear + kYears; ++y)
                        oursFigures.push_back(figure.anno(y));
                }));
            };
            const auto runLeast = [&] {
                least.push_back(bench::timedMs([&] { leastFigures = c.least(raw); }));
                loop.push_back(bench::timedMs([&] { loopFigures = c.loop(raw); }));
                if (c.byDay)
                    daily.push_back(bench::timedMs([&] { dailyFigures = c.byDay(raw); }));
            };
            if (r % 2 == 0) {
                runOurs();
                runLeast();
            } else {
                runLeast();
                runOurs();
            }
        }
        const auto same = [&](const Figures &other) {
            bool equal = oursFigures.size() == other.size();
            for (std::size_t y = 0; equal && y < oursFigures.size(); ++y)
                for (std::size_t m = 0; m < 12; ++m)
                    equal = equal && std::llround(oursFigures[y][m] * 100) == std::llround(other[y][m] * 100);
            return equal;
        };
        const double floor = std::min({bench::median(least), bench::median(loop), daily.empty() ? bench::median(loop) : bench::median(daily)});
        const double ratio = bench::median(ours) / floor;
        worst = std::max(worst, ratio);
        std::printf("%-44s statistics %8.2f ms   least: loop %8.2f ms, query %8.2f ms, by day %8.2f ms   ratio %.2f   %s\n", c.name,
                    bench::median(ours), bench::median(loop), bench::median(least), daily.empty() ? 0.0 : bench::median(daily), ratio,
                    same(leastFigures) && same(loopFigures) && (daily.empty() || same(dailyFigures)) ? "same figures" : "FIGURES DIFFER");
    }
    std::printf("worst ratio %.2f (goal: at most 1.3)\n", worst);
    return 0;
}
