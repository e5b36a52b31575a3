// The document search on a large archive: 100 000 document headers over five years, 5 000
// customers. Times, in one run, the search of the search form (its query and the rows of its
// grid) against the least query that answers the same question, read in raw SQLite opened as the
// data layer opens it into plain values kept row by row (texts as QString, numbers as numbers), as
// the grid's rows are kept: for a period, the
// day range alone on the headers' key; for a customer text, the bare pattern match; for the start
// of a name, the range of the names' index. Prints each pair of medians, their ratio and the rows
// found (which must be the same).
//
//   bench_ricerca_documenti [runs] [archive]   (archive: where to write the generated archive; one
//                                              that exists already is used as it is)
//
// Run it pinned to one core: taskset -c 2 bench/documents/bench_ricerca_documenti

#include "BenchTiming.h"
#include "RawArchive.h"

#include "documents/RicercaDocumenti.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

using namespace vm;
using namespace vm::documents;

namespace {

constexpr int kDocuments = 100000;
constexpr int kCustomers = 5000;

const char *const kSurnames[] = {"ROSSI",  "RUSSO",   "FERRARI", "ESPOSITO", "BIANCHI", "ROMANO",  "COLOMBO", "RICCI",
                                 "MARINO", "GRECO",   "BRUNO",   "GALLO",    "CONTI",   "DE LUCA", "MANCINI", "COSTA",
                                 "GIORDANO", "RIZZO", "LOMBARDI", "MORETTI", "BARBIERI", "FONTANA", "SANTORO", "MARIANI"};
const char *const kNames[] = {"MARIO", "LUCA", "ANNA", "GIULIA", "MARCO", "SARA", "PAOLO", "ELENA", "ANDREA", "CHIARA"};
const char *const kTypes[] = {"Fattura", "Ricevuta Fiscale", "Corrispettivo", "Bolla", "Preventivo"};

void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QStringLiteral("Testate")));
    QStringList clienti;
    for (int c = 0; c < kCustomers; ++c)
        clienti << QString::fromLatin1(kSurnames[c % std::size(kSurnames)]) + u' ' + QString::fromLatin1(kNames[(c / 24) % 10])
                       + QStringLiteral(" %1").arg(c, 4, 10, QChar(u'0'));
    QRandomGenerator random(20261217);
    db::Transaction tx(db);
    db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Testate WHERE 1 = 0"));
    int numeri[5][5] = {};
    for (int d = 0; d < kDocuments; ++d) {
        const int anno = d * 5 / kDocuments;
        const int tipo = int(random.bounded(5));
        const vm::DateTime data = vm::DateTime::fromDate(2021 + anno, 1, 1).addDays((d % (kDocuments / 5)) * 365 / (kDocuments / 5));
        rs.addNew();
        rs.setValue(QStringLiteral("TipoDoc"), QString::fromLatin1(kTypes[tipo]));
        rs.setValue(QStringLiteral("DataDoc"), data);
        rs.setValue(QStringLiteral("NroDoc"), ++numeri[anno][tipo]);
        rs.setValue(QStringLiteral("RagSociale"), clienti[int(random.bounded(kCustomers))]);
        rs.setValue(QStringLiteral("Indirizzo"), QStringLiteral("Via del Mare %1").arg(d % 300));
        rs.setValue(QStringLiteral("Citta"), QStringLiteral("Rimini"));
        rs.setValue(QStringLiteral("Provincia"), QStringLiteral("RN"));
        const double imponibile = double(random.bounded(100000)) / 100;
        rs.setValue(QStringLiteral("Imponibile"), imponibile);
        rs.setValue(QStringLiteral("Totale"), imponibile * 1.22);
        rs.update();
    }
    tx.commit();
    std::printf("archive: %d document headers, %d customers, 2021 to 2025\n", kDocuments, kCustomers);
}

// The rows of a query as plain values: the least a caller does with them.
std::size_t leggi(const db::Database &db, const QString &sql, const db::Params &params)
{
    std::size_t n = 0;
    std::vector<db::Value> riga(9);
    for (db::Recordset rs = db.openRecordset(sql, params); !rs.eof(); rs.moveNext()) {
        for (int c = 0; c < 9; ++c)
            riga[std::size_t(c)] = rs.value(c);
        ++n;
    }
    return n;
}

// The same in raw SQLite, the values bound as the layer binds them (a day as its number): the rows
// kept as plain values, as a grid that shows them all holds them.
std::size_t leggiRaw(bench::RawArchive &raw, const QString &sql, const db::Params &params)
{
    sqlite3_stmt *s = raw.statement(sql.toStdString());
    for (std::size_t i = 0; i < params.size(); ++i) {
        const db::Value &v = params[i];
        bench::RawArchive::bind(s, int(i) + 1,
                                v.kind() == db::Value::Kind::Date ? bench::RawArchive::integer(v.toDate().dayNumber())
                                                                  : bench::RawArchive::text(v.toString()));
    }
    std::vector<std::array<bench::RawValue, 9>> righe;
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::array<bench::RawValue, 9> &riga = righe.emplace_back();
        for (int c = 0; c < 9; ++c)
            riga[std::size_t(c)] = bench::RawArchive::column(s, c);
    }
    sqlite3_reset(s);
    return righe.size();
}

struct Caso {
    const char *nome;
    RicercaDocumenti::Filtro filtro;
    QString sqlMinimo; // the least query that answers it
    db::Params parametri;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    QTemporaryDir temp;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.filePath(QStringLiteral("Archivio.mdb"));
    if (!QFile::exists(path)) {
        const db::Database db = db::Database::create(path);
        generate(db);
    }
    const db::Database db = db::Database::open(path);
    bench::RawArchive raw(path);

    const QString colonne = QStringLiteral("SELECT TipoDoc, DataDoc, NroDoc, RagSociale, Indirizzo, Citta, Provincia, Imponibile, "
                                           "Totale FROM Testate WHERE ");
    const QString ordine = QStringLiteral(" ORDER BY DataDoc DESC, NroDoc DESC");
    const vm::DateTime marzo = vm::DateTime::fromDate(2024, 3, 1);
    const vm::DateTime aprile = vm::DateTime::fromDate(2024, 4, 1);

    std::vector<Caso> casi;
    {
        Caso c{"period: every type, March 2024", {}, colonne + QStringLiteral("DataDoc >= ? AND DataDoc < ?") + ordine, {marzo, aprile}};
        c.filtro.daData = marzo;
        c.filtro.aData = vm::DateTime::fromDate(2024, 3, 31);
        casi.push_back(c);
    }
    {
        Caso c{"period: invoices of 2024", {}, colonne + QStringLiteral("TipoDoc = ? AND DataDoc >= ? AND DataDoc < ?") + ordine,
               {QStringLiteral("Fattura"), vm::DateTime::fromDate(2024, 1, 1), vm::DateTime::fromDate(2025, 1, 1)}};
        c.filtro.TipoDoc = QStringLiteral("Fattura");
        c.filtro.daData = vm::DateTime::fromDate(2024, 1, 1);
        c.filtro.aData = vm::DateTime::fromDate(2024, 12, 31);
        casi.push_back(c);
    }
    {
        Caso c{"customer text anywhere, every date", {}, colonne + QStringLiteral("RagSociale LIKE ?") + ordine,
               {QStringLiteral("%MARIO%")}};
        c.filtro.RagSociale = QStringLiteral("MARIO");
        c.filtro.RicAvanzata = true;
        casi.push_back(c);
    }
    {
        Caso c{"customer name from its start, every date", {},
               colonne + QStringLiteral("RagSociale >= ? AND RagSociale < ?") + ordine,
               {QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI MARIP")}};
        c.filtro.RagSociale = QStringLiteral("ROSSI MARIO");
        casi.push_back(c);
    }
    {
        Caso c{"customer name from its start, invoices of 2024", {},
               colonne + QStringLiteral("RagSociale >= ? AND RagSociale < ? AND TipoDoc = ? AND DataDoc >= ? AND DataDoc < ?") + ordine,
               {QStringLiteral("ROSSI MARIO"), QStringLiteral("ROSSI MARIP"), QStringLiteral("Fattura"),
                vm::DateTime::fromDate(2024, 1, 1), vm::DateTime::fromDate(2025, 1, 1)}};
        c.filtro.RagSociale = QStringLiteral("ROSSI MARIO");
        c.filtro.TipoDoc = QStringLiteral("Fattura");
        c.filtro.daData = vm::DateTime::fromDate(2024, 1, 1);
        c.filtro.aData = vm::DateTime::fromDate(2024, 12, 31);
        casi.push_back(c);
    }

    std::printf("%d runs each, alternating, median\n", runs);
    double peggiore = 0;
    for (const Caso &c : casi) {
        std::vector<double> ricerca, minimo, soloQuery;
        const RicercaDocumenti::Query nostraQuery = RicercaDocumenti::query(c.filtro);
        std::size_t righeRicerca = 0, righeMinimo = 0;
        for (int r = 0; r < runs; ++r) {
            const auto nostra = [&] {
                ricerca.push_back(bench::timedMs([&] { righeRicerca = RicercaDocumenti::cerca(db, c.filtro).size(); }));
            };
            const auto base = [&] {
                minimo.push_back(bench::timedMs([&] { righeMinimo = leggiRaw(raw, c.sqlMinimo, c.parametri); }));
            };
            if (r % 2 == 0) {
                nostra();
                base();
            } else {
                base();
                nostra();
            }
            soloQuery.push_back(bench::timedMs([&] { leggi(db, nostraQuery.sql, nostraQuery.parametri); }));
        }
        const double rapporto = bench::median(ricerca) / bench::median(minimo);
        peggiore = std::max(peggiore, rapporto);
        std::printf("%-48s rows %6zu / %6zu   search %8.2f ms   least query %8.2f ms   ratio %.2f\n", c.nome, righeRicerca,
                    righeMinimo, bench::median(ricerca), bench::median(minimo), rapporto);
        std::printf("  (the search's own query read as plain values through the data layer: %.2f ms)\n", bench::median(soloQuery));
        if (righeRicerca != righeMinimo)
            std::printf("  the two answers differ\n");
    }
    std::printf("worst ratio %.2f (goal: at most 1.4)\n", peggiore);
    return 0;
}
