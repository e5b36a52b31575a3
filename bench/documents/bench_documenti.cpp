// The document engine on a large archive: 100 000 documents over five years with their lines and
// instalments. Times, in one run, the operator's round on an invoice of 500 lines with a payment
// term of 3 instalments (the load, the totals, the save with its checks, its instalments and its
// reload) against the least work that stores the same rows: one transaction that writes the
// same header, lines and instalments through the data layer. Prints both medians and their
// ratio, the engine's time by step, and what both spend in the data layer finding the next
// numbers of the numbered fields.
//
//   bench_documenti [runs] [archive]   (archive: where to write the generated archive and keep it)
//
// Run it pinned to one core: taskset -c 2 bench/documents/bench_documenti

#include "BenchTiming.h"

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
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    QTemporaryDir temp;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temp.filePath(QStringLiteral("Archivio.mdb"));
    QFile::remove(path);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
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

    std::vector<double> loadMs, totalsMs, saveMs;
    const auto engine = [&](int run) {
        motore.doc.TipoDoc = chiave.TipoDoc;
        motore.doc.DataDoc = chiave.DataDoc.toDateText();
        motore.doc.NroDoc = QString::number(chiave.NroDoc);
        loadMs.push_back(bench::timedMs([&] { motore.Aggiorna_Click(); }));
        motore.doc.RigheFatt[std::size_t(run % kLines)][ColQta] = QString::number(1 + run % 3); // the operator's change
        motore.doc.DocumentoModificato = true;
        totalsMs.push_back(bench::timedMs([&] { motore.CalcolaFatt(); }));
        motore.doc.ConMessaggi = false;
        saveMs.push_back(bench::timedMs([&] {
            if (!motore.Registra_Click().registrato)
                std::fprintf(stderr, "engine run %d not saved\n", run);
        }));
    };
    const auto direct = [&] {
        db::Transaction tx(db);
        db::Recordset header = db.openRecordset(QStringLiteral("SELECT * FROM Testate WHERE ") + ChiaveDocumento::condizione(),
                                                chiave.parametri());
        header.edit();
        for (const auto &[nome, valore] : testata)
            header.setValue(nome, valore);
        header.update();
        db.execute(QStringLiteral("DELETE FROM Righe WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
        db::Recordset lines = db.openRecordset(QStringLiteral("SELECT * FROM Righe WHERE 1 = 0"));
        for (const auto &campi : righe) {
            lines.addNew();
            for (const auto &[nome, valore] : campi)
                lines.setValue(nome, valore);
            lines.update();
        }
        db::Params kind{RighePagamenti::DocumentoNew()};
        const db::Params key = chiave.parametri();
        kind.insert(kind.end(), key.begin(), key.end());
        db.execute(QStringLiteral("DELETE FROM Pagamenti WHERE TipoDiPagamento = ? AND ") + ChiaveDocumento::condizione(), kind);
        db::Recordset payments = db.openRecordset(QStringLiteral("SELECT * FROM Pagamenti WHERE 1 = 0"));
        for (const auto &campi : rate) {
            payments.addNew();
            for (const auto &[nome, valore] : campi)
                payments.setValue(nome, valore);
            payments.update();
        }
        tx.commit();
    };

    std::vector<double> engineMs, directMs, numbersMs;
    for (int r = -2; r < runs; ++r) {
        const double e = bench::timedMs([&] { engine(r + 2); });
        const double d = bench::timedMs(direct);
        // What each transaction spends on the next numbers of Righe and Pagamenti (the header keeps
        // its number): the data layer finds the highest number of each table.
        const double n = bench::timedMs([&] {
            db.scalar(QStringLiteral("SELECT max(IndiceRiga) FROM Righe"));
            db.scalar(QStringLiteral("SELECT max(Indice) FROM Pagamenti"));
        });
        if (r >= 0) {
            engineMs.push_back(e);
            directMs.push_back(d);
            numbersMs.push_back(n);
        }
    }
    const double engine_ = bench::median(engineMs);
    const double direct_ = bench::median(directMs);
    const double numbers = bench::median(numbersMs);
    std::printf("\n%d runs, medians\n", runs);
    std::printf("  engine: load, totals, save with instalments and reload   %8.2f ms\n", engine_);
    std::printf("    load %.2f, totals %.2f, save with its checks and reload %.2f\n", bench::median(loadMs), bench::median(totalsMs),
                bench::median(saveMs));
    std::printf("  least work: the same rows written in one transaction     %8.2f ms\n", direct_);
    std::printf("  ratio engine / least work                                %8.2f\n", engine_ / direct_);
    std::printf("  paid by both: the data layer's search for the next       %8.2f ms\n", numbers);
    std::printf("  numbers of Righe and Pagamenti (their highest, read whole)\n");
    return 0;
}
