// The document engine on a large archive: 100 000 documents over five years with their lines and
// instalments. Times, in one run, the operator's round on an invoice of 500 lines with a payment
// term of 3 instalments (the load, the totals, the save with its checks, its instalments and its
// reload) against the least work on raw SQLite opened as the data layer opens it: the same
// header, lines and instalments read once; inside one transaction the archive's version asked
// (nothing written since the reading: the rows read are those stored), the header, the line the
// operator changed and the instalments (their numbers following the highest stored) written. Also
// against the same least work reading all again after the commit, answering where the engine
// answers when another workstation wrote (the rows read again
// inside the write and compared, that reading kept as the one after the commit) and, for the
// record, against a round that writes every line again. Then the same round when another workstation writes a line
// of another document between the load and the save (the save reads the invoice again inside the write), against the
// least work reading again and comparing inside the write. Every side starts right after another workstation's write
// (a line of another document), so that both read from a dropped cache; the sides take turns. Prints the medians and
// their ratios, the engine's time by step, and what finding the next numbers of the numbered fields costs.
//
//   bench_documenti [runs] [archive] [--no-fsync]   (archive: where to write the generated archive
//                                                    and keep it; --no-fsync: commits waiting for the
//                                                    disk on neither side)
//
// Run it pinned to one core: taskset -c 2 bench/documents/bench_documenti

#include "BenchTiming.h"
#include "InvoiceLeastWork.h"
#include "RawArchive.h"
#include "SqlTrace.h"

#include "documents/AliquoteIva.h"
#include "documents/ArchivioDocumento.h"
#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/RighePagamenti.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

using namespace vm;
using namespace vm::documents;

namespace {

constexpr int kDocuments = 100000;
constexpr int kLines = 500;
const QString kTerm = QStringLiteral("30/60/90");

class Silenziosi : public DialoghiDocumento
{
public:
    void messaggio(const QString &testo, Icona, const QString & = QString()) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(testo));
    }
    bool conferma(const QString &, Icona, const QString & = QString()) override { return false; }
    void occupato() override {}
    bool domanda(const QString &testo, Icona) override
    {
        std::fprintf(stderr, "question: %s\n", qPrintable(testo));
        return false;
    }
    void notifica(const QString &) override {}
};

// Five years of documents: invoices, receipts, day takings and delivery notes, numbered per type
// and year, one to five lines each, the invoices and receipts with one to three instalments.
void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *table : {"Configurazioni", "Testate", "Righe", "Pagamenti", "TabellaPagamenti", "TabellaDocumenti"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromUtf8(table)));

    QRandomGenerator random(20260517);
    db::Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO TabellaPagamenti (DescrizionePagamento, NumeroDiRate, GiorniTraRate, DecorrenzaRate, "
                              "MesiTraRate, GiorniDaPrimaRata, MesiDaPrimaRata, RipartizioneIva) VALUES (?, 3, 0, ?, 1, 0, 1, ?)"),
               {kTerm, QStringLiteral("Fine mese data fattura"), QStringLiteral("Iva su tutte le rate")});
    int indice = 0;
    for (const char *tipo : {"Fattura", "Fattura Accompagnatoria"})
        db.execute(QStringLiteral("INSERT INTO TabellaDocumenti (Indice, TipoDoc, IndiceGruppo, Gruppo) VALUES (?, ?, ?, ?)"),
                   {++indice, QString::fromUtf8(tipo), indice - 1, QStringLiteral("Fatturazione")});

    const QString headerSql = QStringLiteral(
        "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc, RagSociale, Pagamento, Totale, Imponibile, Iva2, Imp2, "
        "PrezziIvaInclusa, NroDecEuro) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, 2)");
    const QString lineSql = QStringLiteral(
        "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, Prezzo, PrezzoIvaInclusa, Iva, "
        "Totale, TotaleIvato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 10, ?, ?)");
    const QString paymentSql = QStringLiteral(
        "INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DesCliente, ImportoFattura, ImportoSaldo, "
        "Saldato, DescrizionePagamento, DataScadenzaRata) VALUES (?, 'DocumentoNew', ?, ?, ?, ?, ?, 0, 'Credito', ?, ?)");
    const QString types[] = {QStringLiteral("Fattura"), QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Corrispettivo"),
                             QStringLiteral("Bolla")};
    const int perYear = kDocuments / 5;
    int line = 0;
    int payment = 0;
    std::array<int, 4> numeri{};
    for (int d = 0; d < kDocuments; ++d) {
        const int year = 2021 + d / perYear;
        if (d % perYear == 0)
            numeri.fill(0); // numbers start again every year
        const DateTime data = DateTime::fromDate(year, 1, 1).addDays((d % perYear) * 365 / perYear);
        const int type = d % 10 < 5 ? 0 : d % 10 < 8 ? 1 : d % 10 < 9 ? 2 : 3;
        const int numero = ++numeri[std::size_t(type)];
        const QString cliente = QStringLiteral("Cliente %1").arg(random.bounded(5000));
        const int lines = 1 + random.bounded(5);
        double totale = 0;
        for (int r = 1; r <= lines; ++r) {
            const double prezzo = 10 + random.bounded(2000) / 10.0;
            totale += prezzo;
            db.execute(lineSql, {++line, types[type], data, numero, r, QStringLiteral("Voce %1").arg(r), 1.0,
                                 prezzo / 1.1, prezzo, prezzo / 1.1, prezzo});
        }
        db.execute(headerSql, {d + 1, types[type], data, numero, cliente, kTerm, totale, totale / 1.1,
                               totale - totale / 1.1, totale / 1.1});
        if (type <= 1) {
            const int rate = 1 + random.bounded(3);
            for (int k = 1; k <= rate; ++k)
                db.execute(paymentSql, {++payment, types[type], data, numero, cliente, totale / rate, kTerm,
                                        data.addDays(30 * k)});
        }
    }
    tx.commit();
    std::printf("archive: %d documents, %d lines, %d instalments, 2021 to 2025\n", kDocuments, line, payment);
}

// The invoice of the benchmark: 500 lines at four rates, some discounted, both document discounts.
void invoice(MotoreDocumento &motore)
{
    ModelloDocumento &doc = motore.doc;
    doc.TipoDoc = QStringLiteral("Fattura");
    doc.DataDoc = QStringLiteral("16/06/2025");
    doc.NroDoc = QStringLiteral("90000");
    doc.RagSociale = QStringLiteral("Gruppo Vacanze Srl");
    doc.CodCliFor = QStringLiteral("321");
    doc.Pagamento = kTerm;
    doc.ScontoPerc = QStringLiteral("5");
    doc.ScontoPerc2 = QStringLiteral("2");
    const char *rates[] = {"20", "10", "4", "0"};
    for (int r = 0; r < kLines; ++r) {
        RigaFatt riga;
        riga[ColDescrizione] = QStringLiteral("Servizio %1 del soggiorno di gruppo").arg(r + 1);
        riga[ColQta] = QString::number(1 + r % 4);
        riga[ColPrezzoIvaInclusa] = QStringLiteral("%1,%2").arg(10 + r % 90).arg(r % 100, 2, 10, QLatin1Char('0'));
        riga[ColIva] = QString::fromLatin1(rates[r % 4]);
        riga[ColScontoArt] = r % 7 == 0 ? QStringLiteral("10") : QString();
        doc.RigheFatt.push_back(riga);
    }
    doc.ConMessaggi = false;
}

} // namespace

int main(int argc, char *argv[])
{
    const bench::RawArchive::Sync sync = bench::RawArchive::syncOption(argc, argv);
    bench::SqlTrace::install();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    QTemporaryDir temp;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.filePath(QStringLiteral("Archivio.mdb"));
    QFile::remove(path);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    // The operator may do everything, as the administrator may.
    stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
    stato.programma.UtenteAmministratore = true;
    stato.fattura.AliquoteIva = AliquoteIva::Predefinite;
    stato.configurazione.SiglaImposta = QStringLiteral("Iva");
    stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    Silenziosi dialoghi;
    shared::GestoreErrori errori(stato, dialoghi);

    const db::Database db = db::Database::create(path);
    generate(db);

    MotoreDocumento motore(stato, errori, dialoghi);
    invoice(motore);
    if (!motore.Registra_Click().registrato) {
        std::fprintf(stderr, "the invoice was not saved\n");
        return 1;
    }
    const ChiaveDocumento chiave{motore.doc.TipoDoc, *vm::DateTime::parse(motore.doc.DataDoc), 90000};

    // The rows the engine stored, to be written again directly.
    const ArchivioDocumento::Campi testata = ArchivioDocumento::campiTestata(motore.doc, chiave, false, 0);
    std::vector<ArchivioDocumento::Campi> righe;
    for (std::size_t r = 0; r < motore.doc.RigheFatt.size(); ++r)
        righe.push_back(ArchivioDocumento::campiRiga(motore.doc.RigheFatt[r], int(r) + 1, chiave));
    std::vector<ArchivioDocumento::Campi> rate;
    for (db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Pagamenti WHERE ") + ChiaveDocumento::condizione(),
                                             chiave.parametri());
         !rs.eof(); rs.moveNext()) {
        ArchivioDocumento::Campi campi;
        for (int f = 0; f < rs.fieldCount(); ++f)
            if (rs.fieldName(f).compare(QLatin1String("Indice"), Qt::CaseInsensitive) != 0)
                campi.emplace_back(rs.fieldName(f), rs.value(f));
        rate.push_back(campi);
    }
    std::printf("invoice: %zu lines, %zu instalments, total %s\n", righe.size(), rate.size(), qPrintable(motore.doc.txtTotale));

    // Another workstation: its own connection to the archive, writing a line of another
    // document (the first one generated), which has nothing to do with the invoice.
    const db::Database altra = db::Database::openSeparate(path);
    const auto altrove = [&](int run) {
        altra.execute(QStringLiteral("UPDATE Righe SET Descrizione = ? WHERE IndiceRiga = 1"), {QStringLiteral("Voce %1").arg(run)});
    };

    std::vector<double> loadMs, totalsMs, saveMs;
    // The round; with `frattanto`, another workstation writes between the totals and the save,
    // and the round's time, without that write, is returned and not kept by step.
    const auto engine = [&](int run, const std::function<void()> &frattanto = {}) {
        motore.doc.TipoDoc = chiave.TipoDoc;
        motore.doc.DataDoc = chiave.DataDoc.toDateText();
        motore.doc.NroDoc = QString::number(chiave.NroDoc);
        const double load = bench::timedMs([&] { motore.Aggiorna_Click(); });
        motore.doc.RigheFatt[std::size_t(run % kLines)][ColQta] = QString::number(5 + run % 3); // the operator's change, never the stored 1 to 4
        motore.doc.DocumentoModificato = true;
        const double totals = bench::timedMs([&] { motore.CalcolaFatt(); });
        motore.doc.ConMessaggi = false;
        if (frattanto)
            frattanto();
        const double save = bench::timedMs([&] {
            if (!motore.Registra_Click().registrato)
                std::fprintf(stderr, "engine run %d not saved\n", run);
        });
        if (!frattanto) {
            loadMs.push_back(load);
            totalsMs.push_back(totals);
            saveMs.push_back(save);
        }
        return load + totals + save;
    };
    bench::RawArchive rawArchive(path, sync);
    bench::documents::LeastWork direct(rawArchive, chiave, testata, righe, rate);

    std::vector<double> engineMs, directMs, numbersMs, changedMs, insideMs, onceMs, elsewhereMs, elsewhereLeastMs;
    // Each side starts right after another workstation's write, which drops every connection's
    // cache: both read the archive from the same state, as a document opened at a busy desk does.
    int scritture = 0;
    // Each side starts a while after the last commit, as an operator's next save does (the data
    // layer lets another workstation take the lock for a millisecond after each of its commits).
    const auto primaAltrove = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        altrove(1000000 + ++scritture);
    };
    for (int r = -2; r < runs; ++r) {
        double e = 0, d = 0, c = 0, w = 0, u = 0;
        const auto ours = [&] {
            primaAltrove();
            e = bench::timedMs([&] { engine(r + 2); });
        };
        const auto least = [&] {
            // After the engine's round, its line and quantity as the engine has just stored them;
            // before it, another line, so that the engine's round still changes its own.
            const int riga = r % 2 == 0 ? (r + 2) % kLines + 1 : (r + 2 + kLines / 2) % kLines + 1;
            const double qta = 5 + (r + 2) % 3;
            primaAltrove();
            d = bench::timedMs(direct);
            primaAltrove();
            c = bench::timedMs([&] { direct.soloCambiate(riga, qta); });
            primaAltrove();
            w = bench::timedMs([&] { direct.dentro(riga, qta); });
            primaAltrove();
            u = bench::timedMs([&] { direct.unaLettura(riga, qta); });
        };
        // In turns.
        if (r % 2 == 0) {
            ours();
            least();
        } else {
            least();
            ours();
        }
        // The same rounds with another workstation writing between the reading and the save.
        primaAltrove();
        const double ea = engine(r + 2, [&] { altrove(2 * r); });
        double altroveMs = 0;
        primaAltrove();
        const double wa = bench::timedMs([&] {
            direct.dentro((r + 2) % kLines + 1, 5 + (r + 2) % 3, [&] { altroveMs = bench::timedMs([&] { altrove(2 * r + 1); }); });
        }) - altroveMs;
        // What each transaction spends on the next numbers of Righe and Pagamenti (the header keeps
        // its number): the highest number of each table.
        const double n = bench::timedMs([&] {
            db.scalar(QStringLiteral("SELECT max(IndiceRiga) FROM Righe"));
            db.scalar(QStringLiteral("SELECT max(Indice) FROM Pagamenti"));
        });
        if (r >= 0) {
            engineMs.push_back(e);
            directMs.push_back(d);
            numbersMs.push_back(n);
            changedMs.push_back(c);
            insideMs.push_back(w);
            onceMs.push_back(u);
            elsewhereMs.push_back(ea);
            elsewhereLeastMs.push_back(wa);
        }
    }
    const double engine_ = bench::median(engineMs);
    const double direct_ = bench::median(directMs);
    const double numbers = bench::median(numbersMs);
    std::printf("\n%d runs, medians; every side right after another workstation's write (both from a dropped cache), in turns\n",
                runs);
    std::printf("  engine: load, totals, save with instalments and reload   %8.2f ms\n", engine_);
    std::printf("    load %.2f, totals %.2f, save with its checks and reload %.2f\n", bench::median(loadMs), bench::median(totalsMs),
                bench::median(saveMs));
    const double once = bench::median(onceMs);
    std::printf("  least work: the rows read once, the archive's version asked inside the write\n");
    std::printf("  (nothing written since the reading), the header, the line changed and the\n");
    std::printf("  instalments written, that reading kept as the document after the commit\n");
    std::printf("                                                            %8.2f ms\n", once);
    std::printf("  ratio engine / least work read once                      %8.2f\n", engine_ / once);
    const double changed = bench::median(changedMs);
    std::printf("  the least work reading the rows again after the commit: the rows read, the\n");
    std::printf("  header, the line changed and the instalments\n");
    std::printf("  written, the rows read again, raw                        %8.2f ms\n", changed);
    std::printf("  ratio engine / that least work                           %8.2f\n", engine_ / changed);
    const double inside = bench::median(insideMs);
    std::printf("  the same least work reading again and comparing inside the write, that reading\n");
    std::printf("  kept as the one after the commit (as the engine answers)   %8.2f ms, ratio %.2f\n", inside, engine_ / inside);
    const double elsewhere = bench::median(elsewhereMs), elsewhereLeast = bench::median(elsewhereLeastMs);
    std::printf("  another workstation writing a line of another document between the load and the\n");
    std::printf("  save (its write not timed): engine %.2f ms, least work reading again and comparing\n", elsewhere);
    std::printf("  inside the write %.2f ms, ratio %.2f\n", elsewhereLeast, elsewhere / elsewhereLeast);
    std::printf("  for the record, every line deleted and written again between the two readings\n");
    std::printf("  %8.2f ms, ratio %.2f\n", direct_, engine_ / direct_);
    std::printf("  paid by both: the search for the next numbers of Righe   %8.2f ms\n", numbers);
    std::printf("  and Pagamenti (their highest stored)   (%s)\n", bench::RawArchive::syncName(sync));
    // The statements of one round and of its least work.
    bench::SqlTrace::start();
    const double roundMs = bench::timedMs([&] { engine(runs + 2); });
    bench::SqlTrace::report("a round of the engine", bench::SqlTrace::stop(), roundMs, 20000, true);
    bench::SqlTrace::start();
    const double onceTraceMs = bench::timedMs([&] { direct.unaLettura((runs + 2) % kLines + 1, 5 + (runs + 2) % 3); });
    bench::SqlTrace::report("the least work read once", bench::SqlTrace::stop(), onceTraceMs, 20000, true);
    bench::SqlTrace::start();
    const double leastMs = bench::timedMs([&] { direct.soloCambiate((runs + 2) % kLines + 1, 5 + (runs + 2) % 3); });
    bench::SqlTrace::report("the least work reading again after the commit", bench::SqlTrace::stop(), leastMs, 20000, true);
    bench::SqlTrace::start();
    const double insideTraceMs = bench::timedMs([&] { direct.dentro((runs + 2) % kLines + 1, 5 + (runs + 2) % 3); });
    bench::SqlTrace::report("the least work comparing inside the write", bench::SqlTrace::stop(), insideTraceMs, 20000, true);
    bench::SqlTrace::start();
    const double elsewhereTraceMs = engine(runs + 3, [&] { altrove(2 * runs + 4); });
    bench::SqlTrace::report("a round with another workstation's write (its UPDATE of Righe included)", bench::SqlTrace::stop(),
                            elsewhereTraceMs, 20000, true);
    return 0;
}
