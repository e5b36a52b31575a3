// The beach map on a generated archive: 1 000 places (25 rows of 40) of two types, each booked
// back to back over three summers with stays of 1 to 14 days (some 22 000 place lines and their
// bookings). Times, in one run, the map's reading of a 14-day period (every place with its
// occupancy, and again with the payment states) and the whole redraw of the map window (read and
// drawn), against the one query on raw SQLite, opened as the data layer opens it, that reads the
// same occupancy: every place with the count of its lines in the period. The sides take turns, the
// raw query first one run and last the next; all warm (nothing is written during the runs, each
// connection keeps its pages). Prints the medians and the ratios.
//
//   bench_beach_map [runs]
//
// Run it pinned to one core: taskset -c 2 bench/beach/bench_beach_map

#include "BenchTiming.h"
#include "RawArchive.h"

#include "beach/MappaSpiaggia.h"
#include "beach/forms/F_Spiaggia.h"
#include "beach/forms/MappaContext.h"
#include "beach/forms/MappaForms.h"

#include "archive/ArchiveBuilder.h"
#include "frontdesk/forms/MainCommandForms.h"
#include "shared/Avvisi.h"
#include "shared/AvailabilityRules.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/FormRegistry.h"
#include "ui/DatePicker.h"
#include "ui/ScriptedDialogs.h"

#include "db/Database.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace vm;

namespace {

constexpr int kRighe = 25;
constexpr int kColonne = 40;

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

void genera(const db::Database &db)
{
    db::Transaction tx(db);
    db.execute(QStringLiteral("DELETE FROM TabellaTipologieArticoliSpiaggia"));
    for (const auto &[codice, nome, colore] : {std::tuple{"OMB", "Ombrellone", 0x2020C0}, std::tuple{"CAB", "Cabina", 0xE0A040}})
        db.execute(QStringLiteral("INSERT INTO TabellaTipologieArticoliSpiaggia (CodiceArticolo, Articolo, Colore,"
                                  " PercorsoImmagineArticoloLibero, PercorsoImmagineArticoloOccupato, LarghezzaArticoloLibero,"
                                  " AltezzaArticoloLibero, LarghezzaArticoloOccupato, AltezzaArticoloOccupato, Tipo)"
                                  " VALUES (?, ?, ?, ?, ?, 1, 1, 1, 1, 'Prenotabile')"),
                   {QString::fromLatin1(codice), QString::fromLatin1(nome), double(colore),
                    QString::fromLatin1(codice) + QStringLiteral("libero.gif"), QString::fromLatin1(codice) + QStringLiteral("occupato.gif")});
    QRandomGenerator rng(69);
    int numeroPrenotazione = 0;
    for (int y = 0; y < kRighe; ++y) {
        for (int x = 0; x < kColonne; ++x) {
            const QString codice = y % 5 == 4 ? QStringLiteral("CAB") : QStringLiteral("OMB");
            const QString numero = QString::number(y * kColonne + x + 1);
            db.execute(QStringLiteral("INSERT INTO TabellaStrutturaSpiaggia (Indice, Numero, CodiceArticolo, ColoreArticolo, X, Y)"
                                      " VALUES (?, ?, ?, 0, ?, ?)"),
                       {y * kColonne + x + 1, numero, codice, x, y});
            for (int anno = 2023; anno <= 2025; ++anno) {
                DateTime giorno = DateTime::fromDate(anno, 6, 1);
                const DateTime fine = DateTime::fromDate(anno, 9, 15);
                while (giorno < fine) {
                    const int durata = int(rng.bounded(1, 15));
                    const DateTime al = giorno.addDays(durata - 1);
                    // One line a booking: the booking and its line share their Indice.
                    const int indice = ++numeroPrenotazione;
                    db.execute(QStringLiteral("INSERT INTO TabellaPrenotazioniSpiaggia (Indice, NumeroPrenotazione, DataPrenotazione,"
                                              " TotaleAcconto, Saldato) VALUES (?, ?, ?, ?, ?)"),
                               {indice, indice, giorno, double(rng.bounded(3) * 50), int(rng.bounded(2))});
                    db.execute(QStringLiteral("INSERT INTO TabellaMovimentiSpiaggia (Indice, IndicePrenotazioneAssociata, Tipo,"
                                              " CodiceArticolo, Numero, Dal, Al, Giornaliero, Periodo, Stagionale)"
                                              " VALUES (?, ?, 'PrenotazioneArticolo', ?, ?, ?, ?, ?, ?, 0)"),
                               {indice, indice, codice, numero, giorno, al, durata == 1, durata != 1});
                    giorno = al.addDays(1 + int(rng.bounded(3)));
                }
            }
        }
    }
    tx.commit();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Archivio.mdb"));
    if (!archive::ArchiveBuilder({percorso, QString(), cartella.path(), cartella.path()}).run().succeeded()) {
        std::fprintf(stderr, "archive not built\n");
        return 1;
    }
    genera(db::Database::open(percorso));

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = percorso;
    stato.programma.CartellaImmaginiSpiaggia = cartella.filePath(QStringLiteral("Immagini Spiaggia")) + u'/';
    stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
    stato.programma.UtenteAmministratore = true;
    stato.configurazione.RigheSpiaggia = kRighe;
    stato.configurazione.ColonneSpiaggia = kColonne;
    QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    ui::ScriptedDialogs dialogs;
    ui::FormRegistry forms;
    frontdesk::MainCommandForms commands;
    beach::MappaContext ctx(forms, dialogs, stato, errori, avvisi);
    beach::MappaForms::registerIn(ctx, commands);

    const DateTime dal = DateTime::fromDate(2025, 7, 10), al = DateTime::fromDate(2025, 7, 23); // 14 days
    beach::MappaSpiaggia mappa(stato, errori);
    mappa.usaConnessione(db::Database::open(percorso)); // as the map window holds its own
    bench::RawArchive raw(percorso);
    const shared::AvailabilityRules::SqlCondition periodo = shared::AvailabilityRules::daysCondition(dal, al);
    const std::string sql = ("SELECT s.CodiceArticolo, s.Numero, s.X, s.Y, o.n FROM TabellaStrutturaSpiaggia s LEFT JOIN"
                             " (SELECT CodiceArticolo, Numero, count(*) AS n FROM TabellaMovimentiSpiaggia"
                             " WHERE Tipo = 'PrenotazioneArticolo' AND "
                             + periodo.text + " GROUP BY CodiceArticolo, Numero) o"
                                              " ON o.CodiceArticolo = s.CodiceArticolo AND o.Numero = s.Numero"
                                              " WHERE s.CodiceArticolo <> '' ORDER BY s.Indice")
                                .toStdString();
    bench::RawRow params;
    for (const db::Value &v : periodo.params)
        params.push_back(bench::RawArchive::integer(v.toDate().dayNumber())); // a day is stored as its number

    // The same answer both ways.
    const auto posti = mappa.Leggi(dal, al, false);
    const auto righe = raw.rows(sql, params);
    int occupatiMappa = 0, occupatiRaw = 0;
    for (const auto &p : posti)
        occupatiMappa += p.occupato;
    for (const auto &r : righe)
        occupatiRaw += r[4].type != SQLITE_NULL;
    std::printf("places %zu / %zu, occupied %d / %d\n", posti.size(), righe.size(), occupatiMappa, occupatiRaw);
    if (posti.size() != righe.size() || occupatiMappa != occupatiRaw)
        return 1;

    auto &form = forms.show<beach::F_Spiaggia>();
    form.setWindowState(Qt::WindowNoState);
    form.resize(1280, 900);
    form.Dal->setDate(dal.toQDate());
    form.Al->setDate(al.toQDate());

    std::vector<double> tRaw, tLeggi, tPagamenti, tForm;
    for (int i = 0; i < runs; ++i) {
        const auto least = [&] { tRaw.push_back(bench::timedMs([&] { (void)raw.rows(sql, params); })); };
        if (i % 2 == 0)
            least();
        tLeggi.push_back(bench::timedMs([&] { (void)mappa.Leggi(dal, al, false); }));
        tPagamenti.push_back(bench::timedMs([&] { (void)mappa.Leggi(dal, al, true); }));
        tForm.push_back(bench::timedMs([&] { form.Aggiorna_Click(); }));
        if (i % 2 == 1)
            least();
    }
    std::printf("%d runs, medians, in turns; both sides warm (nothing written during the runs)\n", runs);
    const double base = bench::median(tRaw);
    std::printf("raw query (one query, same occupancy)   %8.2f ms\n", base);
    std::printf("map reading                             %8.2f ms  ratio %.2f\n", bench::median(tLeggi), bench::median(tLeggi) / base);
    std::printf("map reading with payment states         %8.2f ms  ratio %.2f\n", bench::median(tPagamenti),
                bench::median(tPagamenti) / base);
    std::printf("map window redraw (read and drawn)      %8.2f ms  ratio %.2f\n", bench::median(tForm), bench::median(tForm) / base);
    forms.unloadAll();
    return 0;
}
