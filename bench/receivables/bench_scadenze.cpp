// The receivables list on a large archive: 100 000 documents over five years, 5 000 customers,
// one to three instalments each, half of them settled and some paid in part. Times, in one run,
// the list of every open instalment as the window gets it (its grouped query and the texts of its
// grid) against the one grouped query that answers it in raw SQLite, opened as the layer opens
// it: the instalments' sums by document and due date, each group's first row's values taken by
// the engine from the row of its lowest Indice, read as plain values. Prints the medians, their
// ratio, the groups found (which must be the same) and, for the record, the list's own query read
// as plain values.
//
//   bench_scadenze [runs] [archive]   (archive: where to write the generated archive and keep it;
//                                      an archive already there is used as it is)
//
// Run it pinned to one core: taskset -c 2 bench/receivables/bench_scadenze

#include "BenchTiming.h"

#include "receivables/ElencoScadenze.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"

#include "db/Database.h"
#include "db/SqlFunctions.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace vm;

namespace {

constexpr int kDocuments = 100000;
constexpr int kCustomers = 5000;
const char *const kTypes[] = {"Fattura", "Ricevuta Fiscale", "Fattura Differita"};

void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QStringLiteral("Pagamenti")));
    QRandomGenerator random(20260315);
    db::Transaction tx(db);
    const QString sql = QStringLiteral("INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, CodCliente, DesCliente,"
                                       " ImportoFattura, DataSaldo, ImportoSaldo, Saldato, DescrizionePagamento, DataScadenzaRata,"
                                       " TipoCliFor) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    std::int64_t indice = 0;
    int numeri[5][3] = {};
    std::int64_t righe = 0;
    for (int d = 0; d < kDocuments; ++d) {
        const int anno = d * 5 / kDocuments;
        const int tipo = int(random.bounded(3));
        const DateTime data = DateTime::fromDate(2021 + anno, 1, 1).addDays((d % (kDocuments / 5)) * 365 / (kDocuments / 5));
        const int numero = ++numeri[anno][tipo];
        const int cliente = int(random.bounded(kCustomers));
        const QString nome = QStringLiteral("CLIENTE %1").arg(cliente, 4, 10, QChar(u'0'));
        const int rate = 1 + int(random.bounded(3));
        const double importo = double(random.bounded(20000, 200000)) / 100;
        for (int r = 1; r <= rate; ++r) {
            const DateTime scadenza = data.addDays(30 * r);
            const int esito = int(random.bounded(100)); // below 50 settled, below 65 paid in part
            const bool saldata = esito < 50;
            const QString stato = saldata ? QStringLiteral("Saldato") : QStringLiteral("Credito");
            db.execute(sql, {++indice, QStringLiteral("DocumentoNew"), QString::fromLatin1(kTypes[tipo]), data, numero,
                             QString::number(cliente), nome, importo, data, 0.0, stato, QStringLiteral("Rimessa Diretta"), scadenza,
                             QStringLiteral("CLIENTE")});
            ++righe;
            if (esito < 65) {
                const double pagato = saldata ? importo : std::floor(importo * 40) / 100;
                db.execute(sql, {++indice, QStringLiteral("Scadenze"), QString::fromLatin1(kTypes[tipo]), data, numero,
                                 QString::number(cliente), nome, 0.0, scadenza, pagato, stato,
                                 saldata ? QStringLiteral("Saldo") : QStringLiteral("Acconto"), scadenza, QStringLiteral("CLIENTE")});
                ++righe;
            }
        }
    }
    tx.commit();
    std::printf("archive: %d documents, %lld payment rows, %d customers, 2021 to 2025\n", kDocuments, static_cast<long long>(righe),
                kCustomers);
}

// The grouped query in raw SQLite: the open rows' sums by document and due date; with one MIN()
// in the query the engine takes the other columns from the row of the lowest Indice.
const char *const kLeastQuery =
    "SELECT TipoDoc, DataDoc, NroDoc, SUM(ImportoFattura), SUM(ImportoSaldo), DesCliente, Saldato, DataSaldo,"
    " round(SUM(ImportoFattura) - SUM(ImportoSaldo), 2), MIN(Indice), DataScadenzaRata, DescrizionePagamento, Vuoto, lastby(Indice, Vuoto),"
    " CodCliente, TipoCliFor FROM Pagamenti WHERE TipoDoc <> '' AND Saldato = 'Credito'"
    " GROUP BY TipoDoc, NroDoc, DataDoc, DataScadenzaRata ORDER BY TipoDoc, NroDoc, DataDoc, DataScadenzaRata";

// Every value of every row read, as the least a caller does with them.
std::size_t leastWork(sqlite3 *raw)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(raw, kLeastQuery, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(raw));
        std::exit(1);
    }
    std::size_t n = 0;
    double somma = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < 16; ++c) {
            if (sqlite3_column_type(s, c) == SQLITE_TEXT)
                somma += double(sqlite3_column_bytes(s, c));
            else
                somma += sqlite3_column_double(s, c);
        }
        ++n;
    }
    sqlite3_finalize(s);
    if (somma == 0)
        std::printf("(nothing read)\n");
    return n;
}

// The list's own query, read through the layer as plain values.
std::size_t ownQuery(const db::Database &db, const receivables::ElencoScadenze::Query &q)
{
    std::size_t n = 0;
    std::vector<db::Value> riga(16);
    for (db::Recordset rs = db.openRecordset(q.sql, q.parametri); !rs.eof(); rs.moveNext()) {
        for (int c = 0; c < 16; ++c)
            riga[std::size_t(c)] = rs.value(c);
        ++n;
    }
    return n;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(QStringLiteral("Archivio.mdb"));
    const bool exists = QFile::exists(path);
    {
        const db::Database nuovo = exists ? db::Database::open(path) : db::Database::create(path);
        if (!exists)
            generate(nuovo);
    }
    const db::Database db = db::Database::open(path);

    // The baseline's connection, opened as the layer opens its own.
    sqlite3 *raw = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_exec(raw, "PRAGMA cache_size=-32768", nullptr, nullptr, nullptr);
    db::registerSqlFunctions(raw);

    receivables::FiltroScadenze aperte;
    aperte.SoloDaSaldare = true;
    const receivables::ElencoScadenze::Query q = receivables::ElencoScadenze::query(aperte);
    std::vector<double> lista, minimo, query;
    std::size_t righeLista = 0, righeMinimo = 0;
    for (int r = 0; r < runs; ++r) {
        const auto nostra = [&] { lista.push_back(bench::timedMs([&] { righeLista = receivables::ElencoScadenze::leggi(db, aperte).size(); })); };
        const auto base = [&] { minimo.push_back(bench::timedMs([&] { righeMinimo = leastWork(raw); })); };
        if (r % 2 == 0) {
            nostra();
            base();
        } else {
            base();
            nostra();
        }
        query.push_back(bench::timedMs([&] { ownQuery(db, q); }));
    }
    sqlite3_close(raw);
    const double rapporto = bench::median(lista) / bench::median(minimo);
    std::printf("%d runs each, alternating, medians\n", runs);
    std::printf("open instalments: %zu groups listed / %zu in the least query\n", righeLista, righeMinimo);
    std::printf("  the list (query and grid texts)        %9.1f ms\n", bench::median(lista));
    std::printf("  least work: one grouped query, raw     %9.1f ms\n", bench::median(minimo));
    std::printf("  ratio                                  %9.2f (goal: within 2)\n", rapporto);
    std::printf("  for the record: the list's query alone, read as plain values %9.1f ms\n", bench::median(query));
    if (righeLista != righeMinimo)
        std::printf("  the two answers differ\n");
    return 0;
}
