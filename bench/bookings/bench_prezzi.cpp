// The stay-price engine on a group booking: 50 rooms for 21 nights across two seasons, repriced
// as "Aggiorna Prezzi" reprices them (each room's stay and its VAT rate, the rows of each room
// type read once), on a price list of 200
// rows (10 room types, 4 seasons, blocks of 1, 2, 3, 7 and 14 nights). Compared in the same run
// with the least work on raw SQLite opened as the data layer opens it: the queries the engine
// runs, the rows of each room type read once into the program's kinds of value. Prints both
// medians and their ratio.
//
//   bench_prezzi [runs]
//
// Run it pinned to one core: taskset -c 2 bench/bookings/bench_prezzi

#include "BenchSupport.h"
#include "RawArchive.h"

#include "bookings/CalcoloPrezzi.h"
#include "bookings/RigheCamere.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdlib>

using namespace vm;

namespace {

constexpr int kTipi = 10;
constexpr int kCamere = 50;
constexpr int kNotti = 21;

QString tipo(int t)
{
    return QStringLiteral("T%1").arg(t);
}

void genera(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QStringLiteral("TabellaListinoCamere")));
    const char *stagioni[][2] = {{"01/01", "31/03"}, {"01/04", "30/06"}, {"01/07", "31/08"}, {"01/09", "31/12"}};
    const int blocchi[] = {1, 2, 3, 7, 14};
    db::Transaction tx(db);
    int righe = 0;
    for (int t = 0; t < kTipi; ++t)
        for (int s = 0; s < 4; ++s)
            for (int g : blocchi) {
                db.execute(QStringLiteral("INSERT INTO TabellaListinoCamere (Listino, CodiceTipologia, Dal, Al, Giorni, Prezzo, Iva)"
                                          " VALUES (?, ?, ?, ?, ?, ?, ?)"),
                           {QStringLiteral("Gruppi"), tipo(t), stagioni[s][0], stagioni[s][1], g, 70.0 * g + 10 * t + s, 10.0});
                ++righe;
            }
    tx.commit();
    std::printf("price list: %d rows, %d room types\n", righe, kTipi);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 21;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
    genera(db::Database::create(path));
    // The booking form keeps its connection to the archive open while it is loaded.
    const db::Database db = db::Database::open(path);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    bench::QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    const bookings::CalcoloPrezzi motore(stato, errori);
    const DateTime arrivo = DateTime::fromDate(2026, 6, 20);
    const DateTime partenza = arrivo.addDays(kNotti);

    // The group's room lines, as the booking form holds them.
    bookings::RigheCamere camere;
    for (int c = 0; c < kCamere; ++c)
        camere.inserisci(0, {QString(), QStringLiteral("G%1").arg(c + 1), tipo(c % kTipi), arrivo.toDateText(),
                             partenza.toDateText(), QString(), QString()});

    bench::RawArchive raw(path);
    std::vector<double> tempiMotore, tempiDiretti;
    bookings::CalcoloPrezzi::Riprezzo esito;
    for (int r = 0; r < runs; ++r) {
        tempiMotore.push_back(bench::timedMs([&] { esito = motore.AggiornaPrezziCamere(camere, QStringLiteral("Gruppi"), 10); }));
        double somma = 0;
        tempiDiretti.push_back(bench::timedMs([&] {
            for (int t = 0; t < kTipi; ++t)
                for (const bench::RawRow &riga : raw.rows("SELECT Dal, Al, Giorni, Prezzo, Iva FROM TabellaListinoCamere"
                                                          " WHERE CodiceTipologia = ? AND Listino = ? ORDER BY Indice",
                                                          {bench::RawArchive::text(tipo(t)), bench::RawArchive::text(QStringLiteral("Gruppi"))}))
                    somma += riga[3].d + double(riga[0].t.size());
        }));
        if (somma < 0)
            std::printf("impossible\n");
    }
    const int ricerche = esito.ricerche;
    const double totale = camere.totale();
    const bool completo = esito.completo;
    const double m = bench::median(tempiMotore), d = bench::median(tempiDiretti);
    std::printf("group booking: %d rooms x %d nights, total %.2f, list complete: %s\n", kCamere, kNotti, totale,
                completo ? "yes" : "no");
    std::printf("  repricing through the engine (%d block and VAT lookups)   %8.3f ms\n", ricerche, m);
    std::printf("  least work: the %d price list queries, raw                %8.3f ms\n", kTipi, d);
    std::printf("  ratio engine / direct (goal: at most 2)                   %8.2f   (%d runs, medians)\n", m / d, runs);
    return 0;
}
