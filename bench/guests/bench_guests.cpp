// The name proposals of the guest record on a registry of 200 000 guests. Times, in one run, the
// proposals for a 3-letter surname prefix (the rules' query and list, and the whole refill of the
// surname box on the form) against the least work that answers the same question in raw SQLite
// opened as the data layer opens it: one indexed range query returning the same rows, each made
// the text the box shows; for the refill, those texts put into a combo box of the same kind, and
// the guests' keys into another beside it, as the form keeps them. The program and its baseline
// take turns. Prints the medians and their ratios.
//
//   bench_guests [runs] [archive]   (archive: where to write the generated archive and keep it)
//
// Run it pinned to one core: taskset -c 2 bench/guests/bench_guests

#include "BenchTiming.h"
#include "RawArchive.h"

#include "guests/ProposteAnagrafiche.h"
#include "guests/forms/F_SchedaAnagrafica.h"
#include "guests/forms/GuestsContext.h"
#include "guests/forms/GuestsForms.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "authorities/ElencoProvince.h"
#include "shared/Avvisi.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"
#include "ui/FormRegistry.h"
#include "ui/ScriptedDialogs.h"

#include "db/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace vm;

namespace {

constexpr int kGuests = 200000;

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

// Surnames and first names drawn from common Italian ones, each surname with a varied ending so
// that the registry holds tens of thousands of different surnames.
void generate(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *table : {"TabellaAnagrafiche", "TabellaAnagraficheAssociatePrenotazioni"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromLatin1(table)));
    const char *cognomi[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
                             "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
                             "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone",
                             "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo", "Serra", "Coppola", "De Santis", "D'Angelo",
                             "Marchetti", "Parisi", "Villa", "Conte", "Ferraro", "Ferri", "Fabbri", "Bianco", "Marini", "Grasso",
                             "Valentini", "Messina", "Sala", "De Angelis", "Gatti", "Pellegrini", "Palumbo", "Sanna", "Farina",
                             "Rizzi", "Monti", "Cattaneo", "Morelli", "Amato", "Silvestri", "Mazza", "Testa", "Grassi", "Pellegrino"};
    const char *nomi[] = {"Marco", "Giulia", "Luca", "Francesca", "Andrea", "Chiara", "Matteo", "Sara", "Alessandro", "Anna",
                          "Davide", "Laura", "Simone", "Valentina", "Federico", "Elena", "Lorenzo", "Martina", "Stefano", "Paola"};
    QRandomGenerator random(20260512);
    db::Transaction tx(db);
    const QString sql = QStringLiteral("INSERT INTO TabellaAnagrafiche (Indice, CodiceAnagrafica, RagSociale, Cognome, Nome, Comune)"
                                       " VALUES (?, ?, ?, ?, ?, ?)");
    for (int i = 1; i <= kGuests; ++i) {
        QString cognome = QString::fromLatin1(cognomi[random.bounded(int(std::size(cognomi)))]);
        if (random.bounded(3) != 0) // a third keep the plain surname, the rest a varied one
            cognome += QChar(u'a' + random.bounded(26)) + QString::number(random.bounded(400));
        const QString nome = QString::fromLatin1(nomi[random.bounded(int(std::size(nomi)))]);
        db.execute(sql, {i, QString::number(i), cognome + u' ' + nome + u' ' + QString::number(i), cognome, nome,
                         QStringLiteral("Firenze")});
    }
    tx.commit();
}

// The least work: the 99 surnames from the prefix on, by the surname's index, each with its name
// as the box shows them, and their guests' keys.
struct Proposals {
    QStringList texts;
    std::vector<std::int64_t> keys;
};

Proposals rangeQuery(bench::RawArchive &raw, const QString &prefisso)
{
    Proposals found;
    sqlite3_stmt *s = raw.statement("SELECT Cognome, Nome, Indice FROM TabellaAnagrafiche WHERE Cognome >= ? ORDER BY Cognome LIMIT 99");
    bench::RawArchive::bind(s, 1, bench::RawArchive::text(prefisso));
    const auto text = [s](int c) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, c)), sqlite3_column_bytes(s, c));
    };
    while (sqlite3_step(s) == SQLITE_ROW) {
        found.texts.append(text(0) + QStringLiteral(" - ") + text(1));
        found.keys.push_back(sqlite3_column_int64(s, 2));
    }
    sqlite3_reset(s);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 51;
    QTemporaryDir tmp;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.filePath(QStringLiteral("Archivio.mdb"));

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
    QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    if (!QFile::exists(path)) {
        const db::Database created = db::Database::create(path);
        QElapsedTimer t;
        t.start();
        generate(created);
        std::printf("archive: %d guests written in %.1f s\n", kGuests, double(t.elapsed()) / 1000.0);
    }
    const db::Database db = db::Database::open(path); // the form's own connection

    db::Recordset plan = db.openRecordset(QStringLiteral("EXPLAIN QUERY PLAN SELECT Cognome, Nome, Indice FROM TabellaAnagrafiche"
                                                         " WHERE Cognome >= 'ros' ORDER BY Cognome LIMIT 99"));
    for (; !plan.eof(); plan.moveNext())
        std::printf("plan: %s\n", qPrintable(plan.value(3).toString()));

    ui::ScriptedDialogs dialogs;
    ui::FormRegistry forms;
    authorities::ElencoProvince province;
    province.CaricaTabellaProvince();
    guests::GuestsContext ctx(forms, dialogs, stato, errori, avvisi, province);
    ctx.printers = [] { return reports::Printers({}, QString()); };
    guests::GuestsForms::registerIn(ctx);
    guests::F_SchedaAnagrafica &scheda = forms.show<guests::F_SchedaAnagrafica>();

    const QStringList prefissi{QStringLiteral("ros"), QStringLiteral("bia"), QStringLiteral("fer"), QStringLiteral("mar"),
                               QStringLiteral("gal"), QStringLiteral("ric"), QStringLiteral("con"), QStringLiteral("lom"),
                               QStringLiteral("san"), QStringLiteral("pel")};
    const guests::ProposteAnagrafiche proposte(stato, errori);
    bench::RawArchive raw(path);
    // The baseline's boxes: combo boxes on the screen that can be typed in, as the form's are, the
    // proposals in one and their guests' keys beside them in the other.
    QComboBox box, keys;
    for (QComboBox *b : {&box, &keys}) {
        b->setEditable(true);
        b->show();
    }
    std::vector<double> regole, modulo, minimo, minimoBox;
    int voci = 0;
    int righe = 0;
    for (int r = 0; r < runs; ++r) {
        const QString prefisso = prefissi[r % prefissi.size()];
        const auto ours = [&] {
            regole.push_back(
                bench::timedMs([&] { voci = int(proposte.Proposte(guests::ProposteAnagrafiche::Campo::Cognome, prefisso).size()); }));
            scheda.Cognome->setEditText(prefisso);
            modulo.push_back(bench::timedMs([&] { scheda.ProposteNome(scheda.Cognome); }));
        };
        const auto least = [&] {
            minimo.push_back(bench::timedMs([&] { righe = int(rangeQuery(raw, prefisso).texts.size()); }));
            box.setEditText(prefisso);
            minimoBox.push_back(bench::timedMs([&] {
                const Proposals found = rangeQuery(raw, prefisso);
                QStringList keyTexts;
                for (const std::int64_t k : found.keys)
                    keyTexts.append(QString::number(k));
                keys.clear();
                keys.addItems(keyTexts);
                box.clear();
                box.addItems(found.texts);
                box.setEditText(prefisso);
            }));
        };
        if (r % 2 == 0) {
            ours();
            least();
        } else {
            least();
            ours();
        }
        if (voci != righe || scheda.Cognome->count() != righe || box.count() != righe) {
            std::fprintf(stderr, "different rows: %d proposals, %d in the box, %d from the query\n", voci, scheda.Cognome->count(), righe);
            return 1;
        }
    }
    const double least = bench::median(minimo), leastBox = bench::median(minimoBox);
    std::printf("\nsurname proposals for a 3-letter prefix, %d guests (%d runs, medians)\n", kGuests, runs);
    std::printf("  proposals (query and list)                     %8.3f ms\n", bench::median(regole));
    std::printf("  surname box refilled on the form               %8.3f ms\n", bench::median(modulo));
    std::printf("  least work, raw: one indexed range query, 99 rows made texts %8.3f ms\n", least);
    std::printf("    and the boxes refilled with them and their keys %8.3f ms\n", leastBox);
    std::printf("  ratio proposals / least work                   %8.2f\n", bench::median(regole) / least);
    std::printf("  ratio form refill / least work with its box    %8.2f\n", bench::median(modulo) / leastBox);
    forms.unloadAll();
    return 0;
}
