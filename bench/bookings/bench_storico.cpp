// Whole form operations on a hotel's ten-year archive against the same operations on a one-month
// archive, in one run: the booking form opened on a group booking of 10 rooms and 30 guests, the
// booking saved unchanged, the step to the next booking, the document form opened on an invoice of
// 50 lines, and the invoice saved. The cost of an operation should not grow with the history:
// goal, the ten-year figure within 1.3 times the one-month figure. Prints the medians and ratios.
//
// With --trace it runs each operation once on the ten-year archive instead (--trace-month: on the
// one-month archive), with the guest record, the room board and the lists besides, and prints the
// SQL each runs, marking the statements that step through a large part of a table.
//
//   bench_storico [runs] [cache folder] [--trace | --trace-month]
//
// The archives are generated into the cache folder once (a minute or two for ten years) and
// copied for each run. Run it pinned to one core: taskset -c 2 bench/bookings/bench_storico

#include "BenchForms.h"
#include "BenchTiming.h"
#include "SqlTrace.h"
#include "history/HistoryArchive.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/BookingsForms.h"
#include "bookings/forms/F_ListaPrenotazioni.h"
#include "bookings/forms/F_Prenotazione.h"
#include "documents/forms/CercaDoc.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"
#include "documents/forms/DocumentsContext.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "frontdesk/forms/RoomBoard.h"
#include "guests/forms/F_ElencoAnagrafiche.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include "authorities/ElencoProvince.h"
#include "core/FixedClock.h"
#include "shared/ConfigurationLoader.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/AvvisiForm.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <memory>

using namespace vm;
using bench::settle;

namespace {

// The program's services over one archive, as the program makes them after the login.
struct Installation {
    explicit Installation(const bench::HistoryArchive &a) : archive(a)
    {
        stato.programma.PercorsoArchivio = archive.path;
        stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
        shared::ConfigurationLoader(stato, errori).CaricaConfigurazioni();
        stato.configurazione.IvaPrenotazioni = 10;
        stato.configurazione.SiglaImposta = QStringLiteral("Iva");
        stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
        stato.fattura.AliquoteIva = {0, 22, 10, 4, 5, 21, 0, 0, 0}; // the rates of the invoice's lines
        // The saves ask nothing and show no notice: the work alone is timed.
        stato.fattura.ModalitaSilenziosa = true;
        documents::DocumentForms::registerIn(documenti);
        guests::GuestsForms::registerIn(ospiti);
        bookings::BookingsForms::registerIn(prenotazioni, commands);
        prenotazioni.apriDocumento = [this] { forms.show<documents::DocumentoNew_E>(); };
    }
    ~Installation()
    {
        forms.unloadAll();
        settle();
    }

    bookings::F_Prenotazione &apriPrenotazione(std::int32_t indice)
    {
        stato.consegne.IndicePrenotazioneDaAprire = indice;
        auto &f = forms.show<bookings::F_Prenotazione>();
        settle();
        return f;
    }
    documents::DocumentoNew_E &apriFattura()
    {
        stato.fattura.RichiestaApriDocumento = archive.invoiceType;
        stato.fattura.TipoDocumentoDaAprire = archive.invoiceType;
        stato.fattura.DataDocumentoDaAprire = archive.invoiceDate.toDateText();
        stato.fattura.NumeroDocumentoDaAprire = QString::number(archive.invoiceNumber);
        auto &f = forms.show<documents::DocumentoNew_E>();
        settle();
        return f;
    }
    void chiudi()
    {
        forms.unloadAll();
        settle();
    }

    bench::HistoryArchive archive;
    shared::StatoGlobale stato;
    bench::DialogsCheProseguono dialogs;
    shared::AvvisiForm avvisi{dialogs, stato};
    shared::GestoreErrori errori{stato, avvisi};
    ui::FormRegistry forms;
    authorities::ElencoProvince province;
    frontdesk::MainCommandForms commands;
    documents::DocumentsContext documenti{forms, dialogs, stato, errori, avvisi};
    guests::GuestsContext ospiti{forms, dialogs, stato, errori, avvisi, province};
    bookings::BookingsContext prenotazioni{forms, dialogs, stato, errori, avvisi};
};

enum Operation { OpenBooking, SaveBooking, StepBooking, OpenInvoice, SaveInvoice, Operations };
const char *const kOperationNames[] = {"open F_Prenotazione on the group booking", "save it unchanged (Registra_Click)",
                                       "step to the next booking (Avanti_Click)", "open DocumentoNew_E on the invoice",
                                       "save the invoice (Registra_Click)"};

// One round of the five operations; the times in ms.
std::array<double, Operations> round(Installation &in)
{
    std::array<double, Operations> ms{};
    bookings::F_Prenotazione *scheda = nullptr;
    ms[OpenBooking] = bench::timedMs([&] { scheda = &in.apriPrenotazione(in.archive.group); });
    ms[SaveBooking] = bench::timedMs([&] {
        scheda->Registra_Click();
        settle();
    });
    if (!scheda->RegistrazioneCompletata)
        std::fprintf(stderr, "the booking was not saved\n");
    ms[StepBooking] = bench::timedMs([&] {
        scheda->Avanti_Click();
        settle();
    });
    if (scheda->chiave() != in.archive.nextGroup)
        std::fprintf(stderr, "the step did not reach the next booking\n");
    documents::DocumentoNew_E *documento = nullptr;
    ms[OpenInvoice] = bench::timedMs([&] { documento = &in.apriFattura(); });
    ms[SaveInvoice] = bench::timedMs([&] {
        documento->Registra_Click();
        settle();
    });
    in.chiudi();
    return ms;
}

// One operation traced: its statements and its whole time.
void traced(const char *name, const std::function<void()> &work)
{
    bench::SqlTrace::start();
    const double ms = bench::timedMs([&] {
        work();
        settle();
    });
    bench::SqlTrace::report(name, bench::SqlTrace::stop(), ms);
}

void trace(Installation &in)
{
    bookings::F_Prenotazione *scheda = nullptr;
    traced("open F_Prenotazione on a booking", [&] { scheda = &in.apriPrenotazione(in.archive.group); });
    traced("F_Prenotazione: save unchanged", [&] { scheda->Registra_Click(); });
    traced("F_Prenotazione: step to the next", [&] { scheda->Avanti_Click(); });
    traced("F_Prenotazione: activated again", [&] { in.forms.show<bookings::F_Prenotazione>(); });
    in.chiudi();

    documents::DocumentoNew_E *documento = nullptr;
    traced("open DocumentoNew_E on an invoice", [&] { documento = &in.apriFattura(); });
    traced("DocumentoNew_E: save", [&] { documento->Registra_Click(); });
    traced("DocumentoNew_E: step to the next", [&] { documento->giu_Click(); });
    in.chiudi();
    traced("open DocumentoNew_E on the invoice again", [&] { in.apriFattura(); });
    in.chiudi();

    guests::F_SchedaAnagrafica *ospite = nullptr;
    traced("open F_SchedaAnagrafica on a guest", [&] {
        in.stato.consegne.IndiceAnagraficaDaAprire = 4321;
        ospite = &in.forms.show<guests::F_SchedaAnagrafica>();
    });
    traced("F_SchedaAnagrafica: save", [&] { ospite->Registra_Click(); });
    traced("F_SchedaAnagrafica: new guest", [&] { ospite->Nuovo_Click(); });
    in.chiudi();

    traced("F_ListaPrenotazioni: a room's bookings for a fortnight", [&] {
        auto &lista = in.forms.show<bookings::F_ListaPrenotazioni>();
        lista.NroCamera->setText(QStringLiteral("101"));
        lista.Dal->setText(bench::HistoryArchive::today().toDateText());
        lista.Al->setText(bench::HistoryArchive::today().addDays(14).toDateText());
        lista.Aggiorna_Click();
    });
    in.chiudi();

    in.stato.configurazione.RigheCamere = 10;
    in.stato.configurazione.ColonneCamere = 10;
    {
        frontdesk::RoomBoard board(in.stato, in.errori, in.dialogs);
        board.resize(1280, 900);
        in.stato.richieste.GrigliaDaRicreare = true;
        board.setFloor(QStringLiteral("0"));
        board.setPeriod(bench::HistoryArchive::today(), bench::HistoryArchive::today().addDays(1));
        traced("the room board: the first floor tonight", [&] { board.refresh(); });
        board.setPeriod(bench::HistoryArchive::today(), bench::HistoryArchive::today().addDays(14));
        traced("the room board: the first floor for a fortnight", [&] { board.refresh(); });
    }

    traced("open F_ElencoAnagrafiche", [&] { in.forms.show<guests::F_ElencoAnagrafiche>(); });
    in.chiudi();
    traced("open CercaDoc", [&] { in.forms.show<documents::CercaDoc>(); });
    in.chiudi();
}

} // namespace

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    bench::SqlTrace::install();
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool tracing = args.removeAll(QStringLiteral("--trace")) > 0;
    const bool tracingMonth = args.removeAll(QStringLiteral("--trace-month")) > 0;
    const int runs = !args.isEmpty() ? std::max(3, args[0].toInt()) : 9;
    const QString cache = args.size() > 1 ? args[1] : QDir::temp().filePath(QStringLiteral("velmora-bench"));
    QDir().mkpath(cache);
    QTemporaryDir work(QDir(cache).filePath(QStringLiteral("lavoro-XXXXXX")));
    const core::FixedClock orologio{bench::HistoryArchive::today().addSeconds(10 * 3600)};

    if (tracingMonth) {
        Installation unMese(bench::HistoryArchive::prepare(cache, 30, work.path(), QStringLiteral("un-mese.mdb")));
        trace(unMese);
        return 0;
    }
    Installation dieciAnni(bench::HistoryArchive::prepare(cache, 3650, work.path(), QStringLiteral("dieci-anni.mdb")));
    if (tracing) {
        trace(dieciAnni);
        return 0;
    }
    Installation unMese(bench::HistoryArchive::prepare(cache, 30, work.path(), QStringLiteral("un-mese.mdb")));
    std::array<std::vector<double>, Operations> lungo, breve;
    for (int r = -1; r < runs; ++r) {
        const auto a = round(dieciAnni);
        const auto b = round(unMese);
        if (r < 0)
            continue; // the first round fills the caches of both
        for (int o = 0; o < Operations; ++o) {
            lungo[o].push_back(a[o]);
            breve[o].push_back(b[o]);
        }
        dieciAnni.dialogs.verbose = unMese.dialogs.verbose = false;
    }
    std::printf("\n%d runs, medians (ms)                          ten years   one month   ratio (goal: at most 1.3)\n", runs);
    for (int o = 0; o < Operations; ++o) {
        const double l = bench::median(lungo[o]), b = bench::median(breve[o]);
        std::printf("  %-44s %9.2f   %9.2f   %5.2f\n", kOperationNames[o], l, b, l / b);
    }
    return 0;
}
