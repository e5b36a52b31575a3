// The booking form's load and save of a group booking: 50 rooms, 150 guests and 10 extras, on an
// archive of 200 000 bookings (each with its room line and guest), loaded as the form loads it
// (header, room lines, extras, guests, and the rows as stored for the save to compare) and then
// saved unchanged as "Registra" saves it (the number and clash checks repeated inside one
// transaction, the rows compared with those stored, read again unless nothing was written to the
// archive since the load, the header updated, the rows kept by their keys, the totals worked out
// from the stored rows). Compared in the same run with the least work on raw SQLite opened as the
// data layer opens it: the header and its rows read, then, inside one write transaction, the
// archive's version asked (and the rows read again had anything been written since), the rooms'
// clash check every save repeats inside its write (one statement for the 50 rooms, by the same
// rule), and the header written; and, as before, with the rows read again. Each side starts right
// after another workstation's write (a connection of its own changing another booking), so that
// both read the archive from a dropped cache, as a booking opened at a busy desk does; the sides
// take turns. Measured twice: with the archive's writes made durable as the program makes them, then
// with SQLite's synchronous off on all sides, so that the disk's flushes do not hide the work done.
// Prints the medians and ratios.
//
//   bench_scheda [runs]
//
// Run it pinned to one core: taskset -c 2 bench/bookings/bench_scheda

#include "BenchSupport.h"
#include "RawArchive.h"
#include "SqlTrace.h"

#include "bookings/LetturaPrenotazione.h"
#include "bookings/RegistrazionePrenotazione.h"
#include "bookings/ServiziSky.h"
#include "shared/AvailabilityRules.h"

#include "archive/LockRetry.h"
#include "archive/TableCatalogue.h"
#include "archive/TableProcedure.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <optional>
#include <utility>

using namespace vm;

namespace {

constexpr int kPrenotazioni = 200000;
constexpr int kCamereHotel = 500;
constexpr int kCamere = 50;
constexpr int kOspiti = 150;
constexpr int kAccessori = 10;

const QString kCamera = QStringLiteral("PrenotazioneCamera");

// Every room of the hotel booked back to back, three nights a stay, from 2023 on; then the group.
std::int32_t genera(const db::Database &db)
{
    const archive::LockRetry noRetry(0, {});
    for (const char *t : {"TabellaPrenotazioni", "TabellaMovimenti", "TabellaAnagraficheAssociatePrenotazioni"})
        archive::TableProcedure(db, noRetry).apply(*archive::TableCatalogue::find(QString::fromLatin1(t)));
    db::Transaction tx(db);
    const DateTime inizio = DateTime::fromDate(2023, 1, 1);
    const QString testata = QStringLiteral("INSERT INTO TabellaPrenotazioni (Indice, NumeroPrenotazione, DataPrenotazione,"
                                           " NotePrenotazione, Stato, PrezziACamera, PrezziAPersona, PrenotazioneChiusa)"
                                           " VALUES (?, ?, ?, '', '', 1, 0, 0)");
    const QString riga = QStringLiteral("INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al,"
                                        " Avere, Iva, IndiceRiga, PrenotazioneChiusa) VALUES (?, ?, ?, ?, ?, ?, 300, 10, 1, 0)");
    const QString ospite = QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                                          " RagSociale, NroCameraCliente, IndiceRiga) VALUES (?, ?, ?, ?, 1)");
    int movimento = 0, anagrafica = 0;
    for (int p = 1; p <= kPrenotazioni; ++p) {
        const int camera = p % kCamereHotel;
        const DateTime dal = inizio.addDays(3 * (p / kCamereHotel));
        db.execute(testata, {p, p, dal.addDays(-20)});
        db.execute(riga, {++movimento, p, kCamera, QStringLiteral("R%1").arg(camera), dal, dal.addDays(3)});
        db.execute(ospite, {++anagrafica, p, QStringLiteral("Ospite %1").arg(p), QStringLiteral("R%1").arg(camera)});
    }
    // The group: fifty rooms of their own for a week of August 2026, three guests a room.
    const std::int32_t gruppo = kPrenotazioni + 1;
    db.execute(testata, {gruppo, 1, DateTime::fromDate(2026, 3, 1)});
    for (int c = 1; c <= kCamere; ++c)
        db.execute(QStringLiteral("INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al,"
                                  " Avere, Iva, IndiceRiga, PrenotazioneChiusa, Listino) VALUES (?, ?, ?, ?, ?, ?, 700, 10, ?, 0, 'Gruppi')"),
                   {++movimento, gruppo, kCamera, QStringLiteral("G%1").arg(c), DateTime::fromDate(2026, 8, 1),
                    DateTime::fromDate(2026, 8, 8), c});
    for (int a = 1; a <= kAccessori; ++a)
        db.execute(QStringLiteral("INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, TipoAccessorio,"
                                  " Descrizione, Qta, Avere, Iva, Data, NroCamera, IndiceRiga, IndiceAccessorio)"
                                  " VALUES (?, ?, 'Accessori', 'Bar', ?, 1, 5, 22, ?, ?, ?, 0)"),
                   {++movimento, gruppo, QStringLiteral("Consumazione %1").arg(a), DateTime::fromDate(2026, 8, 2),
                    QStringLiteral("G%1").arg(a), a});
    for (int o = 1; o <= kOspiti; ++o)
        db.execute(QStringLiteral("INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                                  " RagSociale, Nome, Cognome, NroCameraCliente, IndiceRiga, DataArrivo, DataPartenza,"
                                  " TipoTrattamento, PrezzoTrattamento, TotalePrezzoTrattamento, NascitaItalia, Email)"
                                  " VALUES (?, ?, ?, 'Nome', 'Cognome', ?, ?, ?, ?, 'Mezza Pensione', 20, 140, 1, 'a@b.it')"),
                   {++anagrafica, gruppo, QStringLiteral("Ospite del gruppo %1").arg(o), QStringLiteral("G%1").arg((o - 1) / 3 + 1),
                    o, DateTime::fromDate(2026, 8, 1), DateTime::fromDate(2026, 8, 8)});
    tx.commit();
    std::printf("archive: %d bookings with their room line and guest, and a group of %d rooms, %d guests and %d extras\n",
                kPrenotazioni, kCamere, kOspiti, kAccessori);
    return gruppo;
}

// The least work on raw SQLite for the load and the unchanged save: the header and its rows (the
// room lines, the extras and the guests, every field of each into the program's kinds of value)
// read; then, inside one write transaction, read again and the header written.
class Diretto
{
public:
    Diretto(bench::RawArchive &raw) : m_raw(raw)
    {
        const auto names = m_raw.columns("SELECT * FROM TabellaPrenotazioni");
        std::string sets;
        for (std::size_t c = 1; c < names.size(); ++c)
            sets += (c > 1 ? ", \"" : "\"") + names[c] + "\" = ?";
        m_testata = "UPDATE TabellaPrenotazioni SET " + sets + " WHERE Indice = ?";
        m_rigaMovimento = colonna("SELECT * FROM TabellaMovimenti", "IndiceRiga");
        m_tipoMovimento = colonna("SELECT * FROM TabellaMovimenti", "Tipo");
        m_rigaOspite = colonna("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni", "IndiceRiga");
        m_cameraMovimento = colonna("SELECT * FROM TabellaMovimenti", "NroCamera");
        m_dalMovimento = colonna("SELECT * FROM TabellaMovimenti", "Dal");
        m_alMovimento = colonna("SELECT * FROM TabellaMovimenti", "Al");
    }

    void operator()(std::int32_t gruppo)
    {
        leggi(gruppo);
        m_raw.run("BEGIN IMMEDIATE");
        const bench::RawRow testata = leggi(gruppo);
        controllaCamere(gruppo);
        // The values of the header for its update: every field after Indice, then Indice.
        bench::RawRow valori(testata.begin() + 1, testata.end());
        valori.push_back(testata.front());
        m_raw.run(m_testata, valori);
        m_raw.run("COMMIT");
    }

    // The same read once: the archive's version, taken before the reading, asked again inside the
    // write; where nothing was written since, the rows read are those stored, and only the header
    // is written; otherwise they are read again, as above.
    void unaLettura(std::int32_t gruppo)
    {
        const long long versione = m_raw.rows("PRAGMA data_version").front().front().i;
        bench::RawRow testata = leggi(gruppo);
        m_raw.run("BEGIN IMMEDIATE");
        if (m_raw.rows("PRAGMA data_version").front().front().i != versione)
            testata = leggi(gruppo);
        controllaCamere(gruppo);
        bench::RawRow valori(testata.begin() + 1, testata.end());
        valori.push_back(testata.front());
        m_raw.run(m_testata, valori);
        m_raw.run("COMMIT");
    }

private:
    // The clash check of the booking's rooms, as the save repeats it inside its write: the open
    // room lines of other bookings in each room near the period, by the availability rule, for
    // every room line read, in one statement.
    void controllaCamere(std::int32_t gruppo)
    {
        using shared::AvailabilityRules;
        const auto regola = AvailabilityRules::roomNightsNearCondition(m_dal, m_al);
        std::string valori;
        bench::RawRow params;
        for (std::size_t i = 0; i < m_camere.size(); ++i) {
            valori += i ? ", (?, ?)" : "(?, ?)";
            params.push_back(bench::RawArchive::integer(qint64(i)));
            params.push_back(bench::RawArchive::text(m_camere[i]));
        }
        params.push_back(bench::RawArchive::integer(gruppo));
        params.push_back(bench::RawArchive::text(kCamera));
        for (const db::Value &v : regola.params)
            params.push_back(bench::RawArchive::integer(v.toDate().dayNumber())); // a day is stored as its number
        const auto prese = m_raw.rows("WITH r(riga, camera) AS (VALUES " + valori + ") SELECT DISTINCT r.riga FROM r CROSS JOIN TabellaMovimenti"
                                      " WHERE (IndicePrenotazioneAssociata IS NULL OR IndicePrenotazioneAssociata <> ?)"
                                      " AND PrenotazioneChiusa = 0 AND NroCamera = r.camera AND Tipo = ? AND " + regola.text.toStdString(),
                                      params);
        if (!prese.empty()) {
            std::printf("raw SQLite found a room taken\n");
            std::exit(1);
        }
    }

    // The header and its rows; the header.
    bench::RawRow leggi(std::int32_t gruppo)
    {
        using bench::RawArchive;
        const bench::RawRow chiave{RawArchive::integer(gruppo)};
        auto testata = m_raw.rows("SELECT * FROM TabellaPrenotazioni WHERE Indice = ?", chiave);
        // The rows in the order the booking's index gives them, then put in their order here, as
        // the program does: a sort in SQL costs the archive more than the rows' own reading.
        std::vector<bench::RawRow> camere, accessori;
        for (bench::RawRow &r : m_raw.rows("SELECT * FROM TabellaMovimenti WHERE IndicePrenotazioneAssociata = ?", chiave)) {
            const QString &tipo = r[m_tipoMovimento].t;
            if (tipo == kCamera)
                camere.push_back(std::move(r));
            else if (tipo == u"Accessori")
                accessori.push_back(std::move(r));
        }
        auto ospiti = m_raw.rows("SELECT * FROM TabellaAnagraficheAssociatePrenotazioni WHERE IndicePrenotazioneAssociata = ?", chiave);
        ordina(camere, m_rigaMovimento);
        m_camere.clear();
        for (const bench::RawRow &c : camere)
            m_camere.push_back(c[m_cameraMovimento].t);
        if (!camere.empty()) {
            m_dal = DateTime::fromDays(camere.front()[m_dalMovimento].i);
            m_al = DateTime::fromDays(camere.front()[m_alMovimento].i);
        }
        ordina(accessori, m_rigaMovimento);
        ordina(ospiti, m_rigaOspite);
        if (testata.size() != 1 || camere.size() != kCamere || accessori.size() != kAccessori || ospiti.size() != kOspiti) {
            std::printf("raw SQLite did not read the group whole\n");
            std::exit(1);
        }
        return std::move(testata.front());
    }

    std::size_t colonna(const std::string &sql, const std::string &nome)
    {
        const auto names = m_raw.columns(sql);
        return std::size_t(std::find(names.begin(), names.end(), nome) - names.begin());
    }
    static void ordina(std::vector<bench::RawRow> &righe, std::size_t per)
    {
        std::stable_sort(righe.begin(), righe.end(), [per](const bench::RawRow &a, const bench::RawRow &b) { return a[per].i < b[per].i; });
    }

    bench::RawArchive &m_raw;
    std::string m_testata;
    std::size_t m_rigaMovimento = 0, m_tipoMovimento = 0, m_rigaOspite = 0, m_cameraMovimento = 0, m_dalMovimento = 0, m_alMovimento = 0;
    // The rooms and days of the room lines read last.
    std::vector<QString> m_camere;
    DateTime m_dal, m_al;
};

struct Misure {
    double carica = 0, salva = 0, totale = 0, diretto = 0, unaLettura = 0;
};

// `runs` loads and unchanged saves of the group through the booking rules, each followed by the
// least work on raw SQLite; the medians.
Misure misura(int runs, std::int32_t gruppo, const bookings::LetturaPrenotazione &lettura,
              bookings::RegistrazionePrenotazione &registrazione, Diretto &diretto, bench::RawArchive &altra)
{
    std::vector<double> carica, salva, totale, direttoMs, unaLetturaMs;
    // Another workstation saves another booking: every connection drops its cache. Each side
    // starts a while after the last commit, as an operator's next save does (the data layer lets
    // another workstation take the lock for a millisecond after each of its commits).
    int scritture = 0;
    const auto altrove = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        altra.run("UPDATE TabellaPrenotazioni SET NotePrenotazione = ? WHERE Indice = 1", {bench::RawArchive::text(QString::number(++scritture))});
    };
    for (int r = 0; r < runs; ++r) {
        const auto nostro = [&] {
            altrove();
            bookings::SchedaPrenotazione scheda;
            // With the rows as stored, which the save compares with what is stored when it runs.
            const double c = bench::timedMs([&] { scheda = lettura.carica(gruppo); });
            bookings::RegistrazionePrenotazione::Risultato esito;
            const double s = bench::timedMs([&] { esito = registrazione.registra(scheda, false); });
            if (esito.esito != bookings::RegistrazionePrenotazione::Esito::Registrata || scheda.camere.conteggio() != kCamere
                || scheda.anagrafiche.conteggio() != kOspiti || scheda.accessori.conteggio() != kAccessori) {
                std::printf("the group was not loaded and saved whole\n");
                std::exit(1);
            }
            carica.push_back(c);
            salva.push_back(s);
            totale.push_back(c + s);
        };
        const auto minimo = [&] {
            altrove();
            direttoMs.push_back(bench::timedMs([&] { diretto(gruppo); }));
            altrove();
            unaLetturaMs.push_back(bench::timedMs([&] { diretto.unaLettura(gruppo); }));
        };
        if (r % 2 == 0) {
            nostro();
            minimo();
        } else {
            minimo();
            nostro();
        }
    }
    return {bench::median(carica), bench::median(salva), bench::median(totale), bench::median(direttoMs), bench::median(unaLetturaMs)};
}

void stampa(const Misure &m, int runs)
{
    std::printf("  load through the booking rules                     %8.2f ms\n", m.carica);
    std::printf("  save unchanged (checks repeated in the operation)  %8.2f ms\n", m.salva);
    std::printf("  load and save                                      %8.2f ms\n", m.totale);
    std::printf("  least work: read once; in one write, the archive's\n");
    std::printf("  version asked (nothing written since), the rooms'\n");
    std::printf("  clash check, the header                            %8.2f ms\n", m.unaLettura);
    std::printf("  ratio booking / least work (goal: at most 1.4)     %8.2f   (%d runs, medians)\n", m.totale / m.unaLettura, runs);
    std::printf("  the least work reading again: read; in one write,\n");
    std::printf("  read, the rooms' clash check and header            %8.2f ms\n", m.diretto);
    std::printf("  ratio booking / that least work                    %8.2f\n", m.totale / m.diretto);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::SqlTrace::install();
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(5, std::atoi(argv[1])) : 15;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
    std::int32_t gruppo = 0;
    const double ms = bench::timedMs([&] { gruppo = genera(db::Database::create(path)); });
    std::printf("generated in %.1f s\n", ms / 1000);
    // The booking form keeps its connection to the archive open while it is loaded.
    std::optional<db::Database> db = db::Database::open(path);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = path;
    bench::QuietAvvisi avvisi;
    shared::GestoreErrori errori(stato, avvisi);
    bookings::ServiziSky sky;
    const bookings::LetturaPrenotazione lettura(stato, errori);
    bookings::RegistrazionePrenotazione registrazione(stato, errori, sky);
    bench::RawArchive raw(path);
    Diretto diretto(raw);
    // Another workstation, which writes before each side's timing.
    bench::RawArchive altra(path);

    // SQLite's synchronous on the program's connection and on the raw one.
    const auto sincronia = [&] {
        return std::pair<long long, long long>{db->scalar(QStringLiteral("PRAGMA synchronous")).toLong(),
                                               raw.rows("PRAGMA synchronous").front().front().i};
    };
    const auto [programma, grezzo] = sincronia();
    if (programma != grezzo) {
        std::printf("synchronous differs: %lld for the program, %lld raw\n", programma, grezzo);
        return 1;
    }
    std::printf("each side right after another workstation's write (both from a dropped cache), in turns\n");
    std::printf("writes made durable as the program makes them (synchronous %lld on both sides):\n", grezzo);
    stampa(misura(runs, gruppo, lettura, registrazione, diretto, altra), runs);
    // The same with synchronous off on both sides: a new connection of the program's.
    db.reset();
    db::Database::setDurableWrites(false);
    db = db::Database::open(path);
    raw.run("PRAGMA synchronous = OFF");
    altra.run("PRAGMA synchronous = OFF");
    if (sincronia() != std::pair<long long, long long>{0, 0}) {
        std::printf("synchronous is not off on both sides\n");
        return 1;
    }
    std::printf("synchronous off on both sides:\n");
    stampa(misura(runs, gruppo, lettura, registrazione, diretto, altra), runs);
    // The statements of one load and unchanged save, and of their least work.
    bench::SqlTrace::start();
    const double operazioneMs = bench::timedMs([&] {
        bookings::SchedaPrenotazione scheda = lettura.carica(gruppo);
        registrazione.registra(scheda, false);
    });
    bench::SqlTrace::report("a load and an unchanged save", bench::SqlTrace::stop(), operazioneMs, 20000, true);
    bench::SqlTrace::start();
    const double direttoMs = bench::timedMs([&] { diretto(gruppo); });
    bench::SqlTrace::report("their least work reading again", bench::SqlTrace::stop(), direttoMs, 20000, true);
    bench::SqlTrace::start();
    const double unaLetturaMs = bench::timedMs([&] { diretto.unaLettura(gruppo); });
    bench::SqlTrace::report("their least work read once", bench::SqlTrace::stop(), unaLetturaMs, 20000, true);
    return 0;
}
