// The name proposals of the guest record on a registry of 200 000 guests. Times, in one run, the
// proposals for a 3-letter surname prefix (the rules' query and list, and the whole refill of the
// surname box on the form) against the least work that answers the same question: one indexed
// range query returning the same rows. Prints the medians and their ratio.
//
//   bench_guests [runs] [archive]   (archive: where to write the generated archive and keep it)

#include "BenchTiming.h"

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

// The least work: the 99 surnames from the prefix on, by the surname's index, read whole.
int rangeQuery(const db::Database &db, const QString &prefisso)
{
    db::Recordset rs = db.openRecordset(
        QStringLiteral("SELECT Cognome, Nome, Indice FROM TabellaAnagrafiche WHERE Cognome >= ? ORDER BY Cognome")
            + db::firstRowsClause(99),
        {prefisso});
    std::vector<QString> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.push_back(rs.value(0).toString() + rs.value(1).toString() + rs.value(2).toString());
    return int(rows.size());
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
    std::vector<double> regole, modulo, minimo;
    int voci = 0;
    int righe = 0;
    for (int r = 0; r < runs; ++r) {
        const QString prefisso = prefissi[r % prefissi.size()];
        regole.push_back(bench::timedMs([&] { voci = int(proposte.Proposte(guests::ProposteAnagrafiche::Campo::Cognome, prefisso).size()); }));
        scheda.Cognome->setEditText(prefisso);
        modulo.push_back(bench::timedMs([&] { scheda.ProposteNome(scheda.Cognome); }));
        minimo.push_back(bench::timedMs([&] { righe = rangeQuery(db, prefisso); }));
        if (voci != righe || scheda.Cognome->count() != righe) {
            std::fprintf(stderr, "different rows: %d proposals, %d in the box, %d from the query\n", voci, scheda.Cognome->count(), righe);
            return 1;
        }
    }
    const double least = bench::median(minimo);
    std::printf("\nsurname proposals for a 3-letter prefix, %d guests (%d runs, medians)\n", kGuests, runs);
    std::printf("  proposals (query and list)                     %8.3f ms\n", bench::median(regole));
    std::printf("  surname box refilled on the form               %8.3f ms\n", bench::median(modulo));
    std::printf("  least work: one indexed range query, 99 rows   %8.3f ms\n", least);
    std::printf("  ratio proposals / least work                   %8.2f\n", bench::median(regole) / least);
    std::printf("  ratio form refill / least work                 %8.2f\n", bench::median(modulo) / least);
    forms.unloadAll();
    return 0;
}
