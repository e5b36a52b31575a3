// The occupancy chart on a large archive: 500 rooms booked back to back for almost five years
// (about 200 000 room lines, with their bookings, guests and extras). Times, in one run, the
// chart's whole rebuild for every room over 60 days (the rooms with their type colours, the bars
// with their colours and "A" markers, and the grid painted on the screen) against the least work
// that reads what the chart shows on raw SQLite opened as the data layer opens it and paints it:
// the open room lines that meet the period, with their days and bookings and whether an arrived
// guest is in their room, through the interval index; the rooms with their type colours; then the
// cells the chart's window shows painted into a picture of its size (the weekly pattern and the
// bars, the headings, rooms and markers, the grid's lines). The chart's reads alone are timed
// against the reads of the least work, and the open lines alone for the record.
// The chart keeps the counts of the open lines before its period until another workstation
// changes them: it is timed again right after another workstation writes an extra's line (a table
// it counts no row of), and for the record after one that closes a room line long ago (which it
// counts). The statements of an open and of the refreshes are traced, to show any that read a
// whole table.
//
//   bench_planning [runs] [cache folder]
//
// Run it pinned to one core: taskset -c 2 bench/planning/bench_planning

#include "BenchTiming.h"
#include "RawArchive.h"
#include "RawIntervalBoxes.h"
#include "SqlTrace.h"
#include "history/HistoryArchive.h"

#include "planning/PlanningCalendario.h"
#include "planning/PlanningCamere.h"
#include "planning/PlanningOccupazione.h"
#include "planning/forms/F_GraficoPresenze.h"
#include "planning/forms/PlanningChartContext.h"
#include "planning/forms/PlanningChartForms.h"

#include "frontdesk/OccupancyRule.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/FormRegistry.h"
#include "ui/ScriptedDialogs.h"

#include "core/FixedClock.h"
#include "db/Database.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include <iterator>

#include <cstdio>
#include <cstdlib>

using namespace vm;

namespace {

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

// What the least work reads: the rooms in order with their floors and colours, and the open room
// lines of the period with their room, days, booking and "A".
struct LeastChart {
    std::vector<bench::RawRow> rooms;
    std::vector<bench::RawRow> lines;
};

// The least reads: every open room line in the period's boxes of the interval index, with its
// room, days and booking, and, when `conArrivati`, whether its room has an arrived guest of its
// booking (the chart's "A"); then the rooms with their types' colours, in order. All in one read
// transaction, under one shared lock.
LeastChart leastWork(bench::RawArchive &raw, const frontdesk::OccupancyPeriod &period, bool conArrivati)
{
    LeastChart chart;
    raw.run("BEGIN");
    static const char *const kIndex = "\"_vm_iv_TabellaMovimenti_PeriodoCamera_iv\"";
    for (const db::IntervalIndex::Box &box : frontdesk::OccupancyRule::boxes(period)) {
        std::string sql = std::string("SELECT m.NroCamera, m.Dal, m.Al, m.IndicePrenotazioneAssociata")
                        + (conArrivati ? ", EXISTS (SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni AS a"
                                         " WHERE a.IndicePrenotazioneAssociata = m.IndicePrenotazioneAssociata AND a.Arrivato = 1"
                                         " AND a.NroCameraCliente = m.NroCamera)"
                                       : "")
                        + " FROM " + kIndex + " AS r JOIN TabellaMovimenti AS m ON m.rowid = r.id % 4294967296 WHERE ";
        bench::RawRow params;
        sql += bench::boxCondition(box, params);
        std::vector<bench::RawRow> found = raw.rows(sql, params);
        std::move(found.begin(), found.end(), std::back_inserter(chart.lines));
    }
    if (conArrivati)
        chart.rooms = raw.rows("SELECT s.NroCamera, s.NroPiano, t.Colore FROM TabellaStrutturaCamere AS s LEFT JOIN TabellaTipologieCamere AS t"
                               " ON t.CodiceTipologia = s.CodiceTipologia WHERE s.NroCamera <> '' ORDER BY s.NroCamera");
    raw.run("COMMIT");
    return chart;
}

QColor windowsColour(std::int64_t rgb)
{
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// The sizes of the chart's cells on the screen, in pixels: a row, the floor and room columns, a
// half day.
struct Cells {
    int row, floor, room, half;
};

// The least painting: the cells the chart's window shows, as many rows and half-day columns as
// fit in `picture`, each filled once with its colour (a bar's, else the weekly pattern's), the
// headings, rooms, floors and markers written, and each line of the grid drawn once across.

void paintLeast(QImage &picture, const Cells &cells, const QFont &font, const LeastChart &chart, const DateTime &dal, const DateTime &al)
{
    const int kRow = cells.row, kFloor = cells.floor, kRoom = cells.room, kHalf = cells.half;
    QFont bold = font;
    bold.setBold(true);
    const planning::PlanningCalendario cal(dal, al);
    const int rows = std::min<int>(int(chart.rooms.size()), picture.height() / kRow - 2 + 1);
    const int cols = std::min(cal.colonne() - 2, (picture.width() - kFloor - kRoom) / kHalf + 1);
    // The bars of the rooms shown, by row: the cells they colour.
    QHash<QString, int> rowOf;
    for (int r = 0; r < rows; ++r)
        rowOf.insert(chart.rooms[std::size_t(r)][0].t, r);
    std::vector<int> colour(std::size_t(rows) * std::size_t(cols), -1);
    std::vector<char> arrived(colour.size(), 0);
    std::vector<int> alternate(std::size_t(rows), 0);
    for (const bench::RawRow &line : chart.lines) {
        const auto found = rowOf.constFind(line[0].t);
        if (found == rowOf.constEnd())
            continue;
        const std::int64_t first = cal.colonnaArrivo(DateTime::fromDays(line[1].i)) - 2, last = first + 2 * (line[2].i - line[1].i) - 1;
        const int c0 = int(std::max<std::int64_t>(first, 0)), c1 = int(std::min<std::int64_t>(last, cols - 1));
        const int rgb = alternate[std::size_t(*found)]++ % 2 == 0 ? 255 : 174;
        for (int c = c0; c <= c1; ++c) {
            colour[std::size_t(*found) * std::size_t(cols) + std::size_t(c)] = rgb;
            arrived[std::size_t(*found) * std::size_t(cols) + std::size_t(c)] = line[4].i != 0;
        }
    }
    QPainter painter(&picture);
    painter.setFont(bold);
    painter.fillRect(picture.rect(), Qt::darkGray);
    const int x0 = kFloor + kRoom, y0 = 2 * kRow;
    for (int c = 0; c < cols; ++c) {
        const int x = x0 + c * kHalf;
        painter.fillRect(x, 0, kHalf, 2 * kRow, windowsColour(cal.coloreIntestazione(c + 2)));
        painter.drawText(QRect(x, 0, kHalf, kRow), Qt::AlignLeft | Qt::AlignBottom, cal.testoMese(c + 2));
        painter.drawText(QRect(x, kRow, kHalf, kRow), Qt::AlignLeft | Qt::AlignBottom, cal.testoGiorno(c + 2));
    }
    for (int r = 0; r < rows; ++r) {
        const bench::RawRow &room = chart.rooms[std::size_t(r)];
        const int y = y0 + r * kRow;
        painter.fillRect(0, y, kFloor, kRow, Qt::lightGray);
        painter.drawText(QRect(0, y, kFloor, kRow), Qt::AlignLeft | Qt::AlignVCenter, QString::number(room[1].i));
        painter.fillRect(kFloor, y, kRoom, kRow, windowsColour(room[2].type == SQLITE_NULL ? 0 : std::int64_t(room[2].d + room[2].i)));
        painter.drawText(QRect(kFloor, y, kRoom, kRow), Qt::AlignRight | Qt::AlignVCenter, room[0].t);
    }
    painter.setFont(font);
    for (int r = 0; r < rows; ++r) {
        const int y = y0 + r * kRow;
        for (int c = 0; c < cols; ++c) {
            const std::size_t at = std::size_t(r) * std::size_t(cols) + std::size_t(c);
            const QRect cell(x0 + c * kHalf, y, kHalf, kRow);
            painter.fillRect(cell, windowsColour(colour[at] >= 0 ? colour[at] : cal.coloreSettimana(c + 2)));
            if (arrived[at])
                painter.drawText(cell, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("A"));
        }
    }
    painter.setPen(Qt::gray);
    for (int r = 0; r <= rows + 2; ++r)
        painter.drawLine(0, r * kRow - 1, picture.width(), r * kRow - 1);
    for (int c = 0; c <= cols; ++c)
        painter.drawLine(x0 + c * kHalf - 1, 0, x0 + c * kHalf - 1, picture.height());
}

} // namespace

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 15;
    const QString cache = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QDir::temp().filePath(QStringLiteral("velmora-bench"));
    QDir().mkpath(cache);
    QTemporaryDir work(QDir(cache).filePath(QStringLiteral("lavoro-XXXXXX")));
    // About 200 000 room lines: 421 000 bookings take ten years.
    bench::SqlTrace::install();
    const bench::HistoryArchive archivio = bench::HistoryArchive::prepare(cache, 1734, work.path(), QStringLiteral("planning.mdb"));
    const db::Database db = db::Database::open(archivio.path);
    std::printf("archive: %lld room lines, %lld open\n",
                static_cast<long long>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'")).toLong()),
                static_cast<long long>(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'"
                                                                " AND PrenotazioneChiusa = 0"))
                                           .toLong()));

    const DateTime today = bench::HistoryArchive::today();
    const core::FixedClock orologio{today.addSeconds(10 * 3600)};
    auto stato = std::make_unique<shared::StatoGlobale>();
    stato->programma.PercorsoArchivio = archivio.path;
    stato->programma.UtenteAmministratore = true;
    QuietAvvisi avvisi;
    shared::GestoreErrori errori(*stato, avvisi);
    ui::ScriptedDialogs dialogs;
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    planning::PlanningChartContext ctx(forms, dialogs, *stato, errori, avvisi);
    planning::PlanningChartForms::registerIn(ctx, commands);
    // The "A" markers: read from an index alone.
    for (db::Recordset plan = db.openRecordset(QStringLiteral("EXPLAIN QUERY PLAN SELECT DISTINCT IndicePrenotazioneAssociata,"
                                                              " NroCameraCliente FROM TabellaAnagraficheAssociatePrenotazioni"
                                                              " WHERE Arrivato = 1 AND IndicePrenotazioneAssociata IN (1, 2, 3)"));
         !plan.eof(); plan.moveNext())
        std::printf("markers' plan: %s\n", qPrintable(plan.value(3).toString()));
    bench::SqlTrace::start();
    double openMs = 0;
    planning::F_GraficoPresenze *aperto = nullptr;
    openMs = bench::timedMs([&] { aperto = &forms.show<planning::F_GraficoPresenze>(); });
    bench::SqlTrace::report("the chart opened", bench::SqlTrace::stop(), openMs);
    planning::F_GraficoPresenze &grafico = *aperto;
    bench::RawArchive raw(archivio.path);
    // Another workstation, that writes now and then: an extra's line charged again (a change: a
    // line written as it was leaves the file as it was), and, for the record, a room line long
    // ago closed or opened again.
    const QString kScrittura = QStringLiteral("UPDATE TabellaMovimenti SET Qta = CASE WHEN Qta = 1 THEN 2 ELSE 1 END WHERE Indice = ?");
    const QString kRigaCamera = QStringLiteral("UPDATE TabellaMovimenti SET PrenotazioneChiusa = 1 - PrenotazioneChiusa WHERE Indice = ?");
    const db::Database altra = db::Database::openSeparate(archivio.path);
    const db::Value unaRiga = altra.scalar(QStringLiteral("SELECT MAX(Indice) FROM TabellaMovimenti WHERE Tipo <> 'PrenotazioneCamera'"));
    const db::Value rigaLontana = altra.scalar(QStringLiteral("SELECT MIN(Indice) FROM TabellaMovimenti WHERE Tipo = 'PrenotazioneCamera'"));
    ui::FlexGrid &griglia = *grafico.Griglia;
    QImage picture(griglia.viewport()->size(), QImage::Format_ARGB32_Premultiplied), shown = picture;
    std::printf("the chart's window shows %d x %d pixels of the grid\n", picture.width(), picture.height());
    // The rebuild as the operator sees it: rebuilt, then its window painted (into a picture: the
    // offscreen screen shows no window, and paints none).
    const auto rebuild = [&] {
        grafico.Aggiorna_Click();
        griglia.viewport()->render(&shown);
    };
    grafico.Aggiorna_Click();
    const Cells cells{ui::Twips::toPixels(griglia.rowHeight(2)), ui::Twips::toPixels(griglia.colWidth(0)),
                      ui::Twips::toPixels(griglia.colWidth(1)), ui::Twips::toPixels(griglia.colWidth(2))};

    struct Periodo {
        const char *titolo;
        DateTime dal;
    };
    for (const Periodo &p : {Periodo{"The 60 days around today", today.addDays(-30)}, Periodo{"60 days two years back", today.addDays(-730)}}) {
        const DateTime al = p.dal.addDays(60);
        grafico.DataInizio->setText(p.dal.toDateText());
        grafico.DataFine->setText(al.toDateText());
        const auto least = [&] { paintLeast(picture, cells, griglia.font(), leastWork(raw, {p.dal, al}, true), p.dal, al); };
        std::vector<double> chart, reads, leastPainted, leastReads, linesOnly, afterWrite, leastAfterWrite, afterCounted, leastAfterCounted;
        int lines = 0;
        for (int r = -1; r < runs; ++r) {
            // The chart and its baseline take turns at going first.
            const auto pair = [&](std::vector<double> &ours, std::vector<double> &base) {
                double o = 0, b = 0;
                if (r % 2 == 0) {
                    o = bench::timedMs(rebuild);
                    b = bench::timedMs(least);
                } else {
                    b = bench::timedMs(least);
                    o = bench::timedMs(rebuild);
                }
                if (r >= 0) {
                    ours.push_back(o);
                    base.push_back(b);
                }
            };
            pair(chart, leastPainted);
            const double d = bench::timedMs([&] {
                QStringList camere;
                for (const auto &camera : planning::PlanningCamere::elenco(db, {}))
                    camere << camera.nroCamera;
                lines = int(planning::PlanningOccupazione::barre(db, p.dal, al, camere).size());
            });
            const double l = bench::timedMs([&] { leastWork(raw, {p.dal, al}, true); });
            const double lo = bench::timedMs([&] { leastWork(raw, {p.dal, al}, false); });
            if (altra.execute(kScrittura, {unaRiga}) != 1)
                std::fprintf(stderr, "the other workstation wrote nothing\n");
            pair(afterWrite, leastAfterWrite);
            if (altra.execute(kRigaCamera, {rigaLontana}) != 1)
                std::fprintf(stderr, "the other workstation wrote nothing\n");
            pair(afterCounted, leastAfterCounted);
            if (r < 0)
                continue; // the first round warms the caches
            reads.push_back(d);
            leastReads.push_back(l);
            linesOnly.push_back(lo);
        }
        std::printf("\n%s, %s .. %s (%d runs, medians; %d bars on %d rooms)\n", p.titolo, qPrintable(p.dal.toDateText()),
                    qPrintable(al.toDateText()), runs, lines, grafico.NumeroCamere());
        std::printf("  chart rebuilt: rooms, bars and the grid painted        %8.2f ms\n", bench::median(chart));
        std::printf("  least work, raw: what the chart shows read (the period's open lines by the interval index\n"
                    "    with their \"A\", the rooms with their colours) and painted  %8.2f ms\n",
                    bench::median(leastPainted));
        std::printf("  ratio whole rebuild / least work                       %8.2f\n", bench::median(chart) / bench::median(leastPainted));
        std::printf("  the chart's reads alone (rooms, bars, colours, markers) %7.2f ms\n", bench::median(reads));
        std::printf("    the least work's reads alone                         %8.2f ms\n", bench::median(leastReads));
        std::printf("    of which the open lines alone, without their \"A\" or the rooms %6.2f ms (ratio of the reads %.2f)\n",
                    bench::median(linesOnly), bench::median(reads) / bench::median(linesOnly));
        std::printf("  ratio chart's reads / least reads                      %8.2f\n", bench::median(reads) / bench::median(leastReads));
        std::printf("  chart rebuilt after another workstation wrote an extra %8.2f ms (least work then %.2f ms, ratio %.2f)\n",
                    bench::median(afterWrite), bench::median(leastAfterWrite), bench::median(afterWrite) / bench::median(leastAfterWrite));
        std::printf("  for the record: after it closed or opened a room line long ago %.2f ms (least work then %.2f ms, ratio %.2f)\n",
                    bench::median(afterCounted), bench::median(leastAfterCounted),
                    bench::median(afterCounted) / bench::median(leastAfterCounted));
        bench::SqlTrace::start();
        const double refreshMs = bench::timedMs(rebuild);
        bench::SqlTrace::report("a refresh", bench::SqlTrace::stop(), refreshMs);
        altra.execute(kScrittura, {unaRiga});
        bench::SqlTrace::start();
        const double writtenMs = bench::timedMs(rebuild);
        bench::SqlTrace::report("a refresh after an extra written elsewhere", bench::SqlTrace::stop(), writtenMs);
        altra.execute(kRigaCamera, {rigaLontana});
        bench::SqlTrace::start();
        const double countedMs = bench::timedMs(rebuild);
        bench::SqlTrace::report("a refresh after a room line closed or opened elsewhere (every statement)", bench::SqlTrace::stop(), countedMs,
                                20000, true);
    }
    forms.unloadAll();
    return 0;
}
