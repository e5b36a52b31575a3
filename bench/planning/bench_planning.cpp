// The occupancy chart on a large archive: 500 rooms booked back to back for almost five years
// (about 200 000 room lines, with their bookings, guests and extras). Times, in one run, the
// chart's whole rebuild for every room over 60 days (the rooms with their type colours, the bars
// with their colours and "A" markers, and the grid painted) and its reads alone, against the least
// work that reads what the chart shows on raw SQLite opened as the data layer opens it: the open
// room lines that meet the period, with their days and bookings and whether an arrived guest is
// in their room, through the interval index; and the rooms with their type colours. The open
// lines alone are timed too, for the record.
// The chart keeps the counts of the open lines before its period until the archive changes: it is
// timed again right after another workstation writes a line, when it reads them again; and the
// statements of an open and of a refresh are traced, to show any that read a whole table.
//
//   bench_planning [runs] [cache folder]
//
// Run it pinned to one core: taskset -c 2 bench/planning/bench_planning

#include "BenchTiming.h"
#include "RawArchive.h"
#include "SqlTrace.h"
#include "history/HistoryArchive.h"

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

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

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

// The least work: every open room line in the period's boxes of the interval index, with its
// room, days and booking, and, when `conArrivati`, whether its room has an arrived guest of its
// booking (the chart's "A"); then the rooms with their types' colours, in order. All in one read
// transaction, under one shared lock.
int leastWork(bench::RawArchive &raw, const frontdesk::OccupancyPeriod &period, bool conArrivati)
{
    raw.run("BEGIN");
    static const char *const kIndex = "\"_vm_iv_TabellaMovimenti_PeriodoCamera_iv\"";
    int found = 0;
    for (const db::IntervalIndex::Box &box : frontdesk::OccupancyRule::boxes(period)) {
        std::string sql = std::string("SELECT m.NroCamera, m.Dal, m.Al, m.IndicePrenotazioneAssociata")
                        + (conArrivati ? ", EXISTS (SELECT 1 FROM TabellaAnagraficheAssociatePrenotazioni AS a"
                                         " WHERE a.IndicePrenotazioneAssociata = m.IndicePrenotazioneAssociata AND a.Arrivato = 1"
                                         " AND a.NroCameraCliente = m.NroCamera)"
                                       : "")
                        + " FROM " + kIndex + " AS r JOIN TabellaMovimenti AS m ON m.rowid = r.id % 4294967296 WHERE 1";
        bench::RawRow params;
        const auto bound = [&](const std::optional<std::int64_t> &v, const char *term) {
            if (v) {
                sql += term;
                params.push_back(bench::RawArchive::integer(*v));
            }
        };
        bound(box.fromMin, " AND r.f0 >= ?");
        bound(box.fromMax, " AND r.f1 <= ?");
        bound(box.toMin, " AND r.t0 >= ?");
        bound(box.toMax, " AND r.t1 <= ?");
        found += int(raw.rows(sql, params).size());
    }
    if (conArrivati)
        found += int(raw.rows("SELECT s.NroCamera, s.NroPiano, t.Colore FROM TabellaStrutturaCamere AS s LEFT JOIN TabellaTipologieCamere AS t"
                              " ON t.CodiceTipologia = s.CodiceTipologia WHERE s.NroCamera <> '' ORDER BY s.NroCamera")
                         .size());
    raw.run("COMMIT");
    return found;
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
    // Another workstation, that writes a line now and then (a change: a line written as it was
    // leaves the file as it was).
    const QString kScrittura = QStringLiteral("UPDATE TabellaMovimenti SET Qta = CASE WHEN Qta = 1 THEN 2 ELSE 1 END WHERE Indice = ?");
    const db::Database altra = db::Database::openSeparate(archivio.path);
    const db::Value unaRiga = altra.scalar(QStringLiteral("SELECT MAX(Indice) FROM TabellaMovimenti"));

    struct Periodo {
        const char *titolo;
        DateTime dal;
    };
    for (const Periodo &p : {Periodo{"The 60 days around today", today.addDays(-30)}, Periodo{"60 days two years back", today.addDays(-730)}}) {
        const DateTime al = p.dal.addDays(60);
        grafico.DataInizio->setText(p.dal.toDateText());
        grafico.DataFine->setText(al.toDateText());
        std::vector<double> chart, reads, least, linesOnly, afterWrite, leastAfterWrite;
        int lines = 0;
        for (int r = -1; r < runs; ++r) {
            const double c = bench::timedMs([&] { grafico.Aggiorna_Click(); });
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
            const double w = bench::timedMs([&] { grafico.Aggiorna_Click(); });
            const double lw = bench::timedMs([&] { leastWork(raw, {p.dal, al}, true); });
            if (r < 0)
                continue; // the first round warms the caches
            chart.push_back(c);
            reads.push_back(d);
            least.push_back(l);
            linesOnly.push_back(lo);
            afterWrite.push_back(w);
            leastAfterWrite.push_back(lw);
        }
        std::printf("\n%s, %s .. %s (%d runs, medians; %d bars on %d rooms)\n", p.titolo, qPrintable(p.dal.toDateText()),
                    qPrintable(al.toDateText()), runs, lines, grafico.NumeroCamere());
        std::printf("  chart rebuilt: rooms, bars and the grid painted        %8.2f ms\n", bench::median(chart));
        std::printf("    its reads alone (rooms, bars, colours, markers)      %8.2f ms\n", bench::median(reads));
        std::printf("  least work, raw: what the chart shows (the period's open lines by the interval\n"
                    "    index with their \"A\", the rooms with their colours)        %8.2f ms\n",
                    bench::median(least));
        std::printf("    of which the open lines alone, without their \"A\" or the rooms %6.2f ms (ratio of the reads %.2f)\n",
                    bench::median(linesOnly), bench::median(reads) / bench::median(linesOnly));
        std::printf("  ratio chart's reads / least work (goal: at most 2)     %8.2f\n", bench::median(reads) / bench::median(least));
        std::printf("  ratio whole rebuild / least work                       %8.2f\n", bench::median(chart) / bench::median(least));
        std::printf("  chart rebuilt after a write at another workstation     %8.2f ms (least work then %.2f ms, ratio %.2f)\n",
                    bench::median(afterWrite), bench::median(leastAfterWrite), bench::median(afterWrite) / bench::median(leastAfterWrite));
        bench::SqlTrace::start();
        const double refreshMs = bench::timedMs([&] { grafico.Aggiorna_Click(); });
        bench::SqlTrace::report("a refresh", bench::SqlTrace::stop(), refreshMs);
        altra.execute(kScrittura, {unaRiga});
        bench::SqlTrace::start();
        const double writtenMs = bench::timedMs([&] { grafico.Aggiorna_Click(); });
        bench::SqlTrace::report("a refresh after a write elsewhere", bench::SqlTrace::stop(), writtenMs);
    }
    forms.unloadAll();
    return 0;
}
