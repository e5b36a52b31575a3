// The windows that read a period of the history, on a hotel's ten-year archive against the same
// windows on a one-year archive, in one run: the statistics window refreshed on five years
// (2022-2026) of presences and of rooms let and on this year's presences, the arrivals and
// departures form opened (its town and province boxes, the arrived guests since the 1st of
// January, the month's and the day's presences), and the guests' list opened on the registry.
// Their cost should follow the rows of their period, never the years before it: goal, the
// ten-year figure within 1.3 times the one-year figure where the period holds the same rows (this
// year's figures, the forms), and the five years' in proportion to the nights they count.
//
// Each operation is timed from two states of its connection's cache, alternating the archives:
// warm (the operation run before, nothing written anywhere since) and after another
// workstation's write (a connection of its own changing a guest row, as a colleague's save does:
// every page and every kept list is read again).
//
// With --trace it runs each operation once on the ten-year archive instead (after another
// workstation's write) and prints the SQL each runs with the engine's steps, and the plan of each
// statement that takes half a millisecond or more.
//
//   bench_finestre_storico [runs] [cache folder] [--trace]
//
// Run it pinned to one core: taskset -c 2 bench/planning/bench_finestre_storico

#include "BenchForms.h"
#include "BenchTiming.h"
#include "RawArchive.h"
#include "SqlTrace.h"
#include "history/HistoryArchive.h"

#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"
#include "planning/forms/F_ArriviPartenze.h"
#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviForms.h"
#include "statistics/SelezioneGrafico.h"
#include "statistics/forms/F_Statistiche.h"
#include "statistics/forms/StatisticsContext.h"
#include "statistics/forms/StatisticsForms.h"

#include "authorities/ElencoProvince.h"
#include "core/FixedClock.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/ControlArray.h"
#include "ui/Dialogs.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace vm;
using bench::settle;

namespace {

// The program's services over one archive, as the program makes them after the login.
struct Finestre {
    explicit Finestre(const bench::HistoryArchive &a) : archive(a)
    {
        stato.programma.PercorsoArchivio = archive.path;
        stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        shared::ConfigurationLoader(stato, errori).CaricaConfigurazioni();
        const auto noPrinters = [] { return reports::Printers({}, QString()); };
        statistiche.printers = planning.printers = ospiti.printers = noPrinters;
        statistics::StatisticsForms::registerIn(statistiche, commands);
        planning::StoricoArriviForms::registerIn(planning, commands);
        guests::GuestsForms::registerIn(ospiti);
        other = db::Database::openSeparate(archive.path);
    }
    ~Finestre()
    {
        forms.unloadAll();
        settle();
    }
    void chiudi()
    {
        forms.unloadAll();
        settle();
    }
    // Another workstation saves a guest row: every connection drops its cache and its kept lists.
    void scritturaAltrove()
    {
        other.execute(QStringLiteral("UPDATE TabellaAnagraficheAssociatePrenotazioni SET Cap = ? WHERE Indice = 1"),
                      {QString::number(++m_scritture)});
    }

    bench::HistoryArchive archive;
    shared::StatoGlobale stato;
    bench::DialogsCheProseguono dialogs;
    shared::AvvisiForm avvisi{dialogs, stato};
    shared::GestoreErrori errori{stato, avvisi};
    ui::FormRegistry forms;
    authorities::ElencoProvince province;
    frontdesk::MainCommandForms commands;
    statistics::StatisticsContext statistiche{forms, dialogs, stato, errori, avvisi};
    planning::PlanningContext planning{forms, dialogs, stato, errori, avvisi};
    guests::GuestsContext ospiti{forms, dialogs, stato, errori, avvisi, province};
    db::Database other;

private:
    int m_scritture = 0;
};

// The statistics window on a figure over the years given (the first rows ticked), refreshed.
void statistiche(Finestre &in, const char *figura, int primo, int anni, double *totale = nullptr)
{
    auto &f = in.forms.show<statistics::F_Statistiche>();
    f.TipoStatistiche->setCurrentIndex(f.TipoStatistiche->findText(QString::fromLatin1(figura)));
    for (int r = 1; r <= statistics::F_Statistiche::Anni; ++r) {
        f.Anno[r].setText(QString::number(primo + r - 1));
        f.AbilitaAnno[r].setChecked(r <= anni);
    }
    f.Aggiorna_Click();
    if (totale)
        for (int c = 1; c <= anni; ++c)
            *totale += f.CalcolaTotaleColonna(c);
}

struct Operazione {
    const char *nome;
    std::function<void(Finestre &)> prepara; // not timed
    std::function<void(Finestre &)> lavoro;
};

const std::vector<Operazione> &operazioni()
{
    using S = statistics::SelezioneGrafico;
    static const std::vector<Operazione> tutte = {
        {"F_Statistiche: presences of 2022-2026 refreshed", [](Finestre &in) { statistiche(in, S::Presenze, 2022, 5); },
         [](Finestre &in) { statistiche(in, S::Presenze, 2022, 5); }},
        {"F_Statistiche: presences of 2026 refreshed", [](Finestre &in) { statistiche(in, S::Presenze, 2026, 1); },
         [](Finestre &in) { statistiche(in, S::Presenze, 2026, 1); }},
        {"F_Statistiche: rooms let of 2022-2026 refreshed", [](Finestre &in) { statistiche(in, S::CamereAffittate, 2022, 5); },
         [](Finestre &in) { statistiche(in, S::CamereAffittate, 2022, 5); }},
        {"F_Statistiche: rooms let of 2026 refreshed", [](Finestre &in) { statistiche(in, S::CamereAffittate, 2026, 1); },
         [](Finestre &in) { statistiche(in, S::CamereAffittate, 2026, 1); }},
        {"open F_ArriviPartenze", [](Finestre &in) { in.chiudi(); },
         [](Finestre &in) {
             in.forms.show<planning::F_ArriviPartenze>();
             settle();
         }},
        {"open F_ElencoAnagrafiche", [](Finestre &in) { in.chiudi(); },
         [](Finestre &in) {
             in.forms.show<guests::F_ElencoAnagrafiche>();
             settle();
         }},
    };
    return tutte;
}

enum Stato { Caldo, DopoScrittura, Stati };

} // namespace

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bench::SqlTrace::install();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool tracing = args.removeAll(QStringLiteral("--trace")) > 0;
    const int runs = !args.isEmpty() ? std::max(5, args[0].toInt()) : 7;
    const QString cache = args.size() > 1 ? args[1] : QDir::temp().filePath(QStringLiteral("velmora-bench"));
    QDir().mkpath(cache);
    QTemporaryDir work(QDir(cache).filePath(QStringLiteral("lavoro-XXXXXX")));
    const core::FixedClock orologio{bench::HistoryArchive::today().addSeconds(10 * 3600)};

    Finestre dieciAnni(bench::HistoryArchive::prepare(cache, 3650, work.path(), QStringLiteral("dieci-anni.mdb")));
    if (tracing) {
        for (const Operazione &o : operazioni()) {
            o.prepara(dieciAnni);
            dieciAnni.scritturaAltrove();
            bench::SqlTrace::start();
            const double ms = bench::timedMs([&] { o.lavoro(dieciAnni); });
            const std::vector<bench::SqlTrace::Statement> list = bench::SqlTrace::stop();
            bench::SqlTrace::report(o.nome, list, ms);
            bench::RawArchive raw(dieciAnni.archive.path);
            bench::SqlTrace::plans(raw.handle(), list);
        }
        return 0;
    }
    Finestre unAnno(bench::HistoryArchive::prepare(cache, 365, work.path(), QStringLiteral("un-anno.mdb")));

    // The nights the five years hold on each archive, for the proportion their costs should keep.
    double nottiDieci = 0, nottiUno = 0;
    statistiche(dieciAnni, statistics::SelezioneGrafico::Presenze, 2022, 5, &nottiDieci);
    statistiche(unAnno, statistics::SelezioneGrafico::Presenze, 2022, 5, &nottiUno);

    const std::size_t n = operazioni().size();
    std::vector<std::array<std::vector<double>, Stati>> lungo(n), breve(n);
    for (int r = -1; r < runs; ++r) {
        for (std::size_t o = 0; o < n; ++o) {
            const Operazione &op = operazioni()[o];
            // The two archives in turn, the first of the pair alternating.
            for (int lato = 0; lato < 2; ++lato) {
                const bool dieci = (lato == 0) == (r % 2 == 0);
                Finestre &in = dieci ? dieciAnni : unAnno;
                auto &tempi = dieci ? lungo[o] : breve[o];
                op.prepara(in);
                const double caldo = bench::timedMs([&] { op.lavoro(in); });
                op.prepara(in);
                in.scritturaAltrove();
                const double freddo = bench::timedMs([&] { op.lavoro(in); });
                if (r >= 0) {
                    tempi[Caldo].push_back(caldo);
                    tempi[DopoScrittura].push_back(freddo);
                }
            }
        }
        dieciAnni.chiudi();
        unAnno.chiudi();
    }
    std::printf("\n%d runs, medians (ms); the nights of 2022-2026: %.0f on ten years, %.0f on one year (%.2f times)\n", runs, nottiDieci,
                nottiUno, nottiUno > 0 ? nottiDieci / nottiUno : 0.0);
    std::printf("  both archives from the same state: warm (run just before, nothing written since), or right after another\n"
                "  workstation's write (every page and kept list read again)\n");
    std::printf("  %-52s %20s %20s\n", "", "warm", "after a write");
    std::printf("  %-52s %9s %9s %6s %9s %9s %6s\n", "", "10 years", "1 year", "ratio", "10 years", "1 year", "ratio");
    for (std::size_t o = 0; o < n; ++o) {
        const double lc = bench::median(lungo[o][Caldo]), bc = bench::median(breve[o][Caldo]);
        const double lf = bench::median(lungo[o][DopoScrittura]), bf = bench::median(breve[o][DopoScrittura]);
        std::printf("  %-52s %9.2f %9.2f %6.2f %9.2f %9.2f %6.2f\n", operazioni()[o].nome, lc, bc, lc / bc, lf, bf, lf / bf);
    }
    return 0;
}
