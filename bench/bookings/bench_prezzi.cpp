// The stay-price engine on a group booking: 50 rooms for 21 nights across two seasons, repriced
// as "Aggiorna Prezzi" reprices them (each room's stay and its VAT rate, the rows of each room
// type read once), on a price list of 200
// rows (10 room types, 4 seasons, blocks of 1, 2, 3, 7 and 14 nights). Compared in the same run,
// alternating which goes first, both warm (nothing written during the runs), with the least work
// a correct program does on raw SQLite opened as the data layer opens it: the queries the engine
// runs, the rows of each room type read once into the program's kinds of value, and each room's
// stay priced by the same walk over those rows (pricing is part of the answer, not of the reading),
// its price and rate kept as numbers. Prints both medians and their ratio, and the walk's own time.
//
//   bench_prezzi [runs]
//
// Run it pinned to one core: taskset -c 2 bench/bookings/bench_prezzi

#include "BenchSupport.h"
#include "RawArchive.h"

#include "bookings/CalcoloPrezzi.h"
#include "bookings/RigheCamere.h"
#include "bookings/SoggiornoListino.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdlib>
#include <memory>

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
    // The least work: each room type's rows read raw once, then every room's stay priced on them.
    struct Prezzato {
        double importo = 0, iva = 0;
    };
    std::vector<Prezzato> prezziDiretti(kCamere);
    std::vector<std::unique_ptr<const bookings::SoggiornoListino>> listini(kTipi);
    std::vector<double> ive(kTipi);
    const auto leggiDiretti = [&] {
        for (int t = 0; t < kTipi; ++t) {
            std::vector<bookings::RigaPrezzo> righe;
            double iva = 0;
            bool prima = true;
            for (const bench::RawRow &riga : raw.rows("SELECT Dal, Al, Giorni, Prezzo, Iva FROM TabellaListinoCamere"
                                                      " WHERE CodiceTipologia = ? AND Listino = ? ORDER BY Indice",
                                                      {bench::RawArchive::text(tipo(t)), bench::RawArchive::text(QStringLiteral("Gruppi"))})) {
                bookings::RigaPrezzo r;
                if (riga[0].type != SQLITE_NULL)
                    r.dal = riga[0].t;
                if (riga[1].type != SQLITE_NULL)
                    r.al = riga[1].t;
                r.giorni = int(riga[2].i);
                r.prezzo = riga[3].d;
                righe.push_back(r);
                if (prima)
                    iva = riga[4].d;
                prima = false;
            }
            listini[std::size_t(t)] = std::make_unique<const bookings::SoggiornoListino>(righe);
            ive[std::size_t(t)] = iva;
        }
    };
    const auto prezzaDiretti = [&] {
        for (int c = 0; c < kCamere; ++c) {
            const std::size_t t = std::size_t(c % kTipi);
            prezziDiretti[std::size_t(c)] = {listini[t]->prezza(arrivo, partenza).importo, ive[t] != 0 ? ive[t] : 10.0};
        }
    };
    std::vector<double> tempiMotore, tempiDiretti, tempiCammino;
    bookings::CalcoloPrezzi::Riprezzo esito;
    for (int r = 0; r < runs; ++r) {
        const auto motoreFa = [&] {
            tempiMotore.push_back(bench::timedMs([&] { esito = motore.AggiornaPrezziCamere(camere, QStringLiteral("Gruppi"), 10); }));
        };
        const auto direttoFa = [&] {
            tempiDiretti.push_back(bench::timedMs([&] {
                leggiDiretti();
                prezzaDiretti();
            }));
        };
        if (r % 2 == 0) {
            motoreFa();
            direttoFa();
        } else {
            direttoFa();
            motoreFa();
        }
        tempiCammino.push_back(bench::timedMs(prezzaDiretti));
    }
    double totaleDiretto = 0;
    for (const Prezzato &p : prezziDiretti)
        totaleDiretto += p.importo;
    const int ricerche = esito.ricerche;
    const double totale = camere.totale();
    const bool completo = esito.completo;
    const double m = bench::median(tempiMotore), d = bench::median(tempiDiretti);
    std::printf("group booking: %d rooms x %d nights, total %.2f, list complete: %s\n", kCamere, kNotti, totale,
                completo ? "yes" : "no");
    std::printf("  repricing through the engine (%d block and VAT lookups)   %8.3f ms\n", ricerche, m);
    std::printf("  least work: the %d price list queries raw, each stay priced %8.3f ms\n", kTipi, d);
    std::printf("    of which the stays' walk alone                           %8.3f ms\n", bench::median(tempiCammino));
    std::printf("  ratio engine / direct (goal: at most 1.3)                 %8.2f   (%d runs each, alternating, both warm, medians)\n", m / d,
                runs);
    if (std::abs(totaleDiretto - totale) > 0.005)
        std::printf("  the two totals differ: %.2f directly\n", totaleDiretto);
    return 0;
}
