/*
 * Fills an SQLite archive with an invented history of a given number of days and hands the caller
 * a private copy, with the keys of a few known rows. prepare() is the way in: it generates an
 * archive only when the cache folder holds none for that number of days and generator version,
 * then copies it, runs the upgrade on the copy and reads the keys back. generate() creates the
 * empty archive, has Generator fill it inside one transaction and moves the result into the cache
 * at the end. Generator's steps share running keys and one random sequence, so their order
 * matters. Rows go in through prepared Insert statements, whose values travel as Arg.
 */
#include "HistoryArchive.h"

#include "archive/ArchiveBuilder.h"

#include "db/SqlFunctions.h"

#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace bench {

namespace {

// Raised when the generated archive's layout or data change, so that an older cached file is
// not taken for this one.
constexpr int kGeneratorVersion = 3;

using vm::DateTime;

// A value bound to a statement: null, whole number, real, text or day.
struct Arg {
    // Tells which of the fields below holds the value; the others keep their defaults and are not
    // read.
    enum class Kind { Null, Int, Real, Text } kind;
    long long i = 0;
    double d = 0;
    // Text is held as UTF-8 bytes. A plain C string is taken as it stands, so it must already be
    // UTF-8.
    QByteArray t;

    // The constructors are implicit on purpose: a call can then list numbers, texts and days in
    // one pair of braces, and each turns into an Arg by its own type.
    Arg(std::nullptr_t) : kind(Kind::Null) {}
    Arg(int v) : kind(Kind::Int), i(v) {}
    Arg(long long v) : kind(Kind::Int), i(v) {}
    Arg(double v) : kind(Kind::Real), d(v) {}
    Arg(const char *v) : kind(Kind::Text), t(v) {}
    Arg(const QString &v) : kind(Kind::Text), t(v.toUtf8()) {}
    // A day is stored as its whole day number, so dates compare and sort as integers in SQL.
    Arg(const DateTime &v) : kind(Kind::Int), i(v.dayNumber()) {}
};

// Reads the connection's latest error text, so it has to be called before any other SQLite call on
// the same connection replaces it.
[[noreturn]] void failed(sqlite3 *db, const char *what)
{
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// One prepared INSERT, run again for every row so that the SQL is parsed only once. It owns the
// statement, hence no copying: two owners would finalize it twice.
class Insert
{
public:
    Insert(sqlite3 *db, const char *sql) : m_db(db)
    {
        // When preparing fails SQLite leaves the statement null, so throwing from here, where the
        // destructor will not run, leaks nothing.
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            failed(db, sql);
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;

    // Writes one row. The values go to the placeholders by position, so their order must follow
    // the question marks in the SQL. Pass a value for each of them at every call: resetting a
    // statement keeps its old bindings, and a missing value would silently repeat the one of the
    // row before.
    void operator()(std::initializer_list<Arg> args)
    {
        int n = 0;
        for (const Arg &a : args) {
            // SQLite numbers its parameters from 1, so the count goes up before the first bind.
            ++n;
            switch (a.kind) {
            case Arg::Kind::Null: sqlite3_bind_null(m_statement, n); break;
            case Arg::Kind::Int: sqlite3_bind_int64(m_statement, n, a.i); break;
            case Arg::Kind::Real: sqlite3_bind_double(m_statement, n, a.d); break;
            // SQLITE_TRANSIENT makes SQLite take its own copy, since the binding stays on the
            // statement after the argument list is gone.
            case Arg::Kind::Text: sqlite3_bind_text(m_statement, n, a.t.constData(), int(a.t.size()), SQLITE_TRANSIENT); break;
            }
        }
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            failed(m_db, sqlite3_sql(m_statement));
        // Makes the statement ready for the next row; without it the following binds would be
        // refused.
        sqlite3_reset(m_statement);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_statement = nullptr;
};

void exec(sqlite3 *db, const char *sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        failed(db, sql);
}

// The order counts, as surname() picks by position: a change here or in kNames renames guests
// throughout the archive.
const char *const kSurnames[] = {"Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino",
                                 "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo",
                                 "Lombardi", "Moretti", "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso",
                                 "Ferrara", "Galli", "Martini", "Leone", "Longo", "Gentile", "Martinelli", "Vitale", "Lombardo",
                                 "Serra", "Coppola", "De Santis", "D'Angelo", "Marchetti", "Parisi", "Villa", "Conte", "Ferraro",
                                 "Ferri", "Fabbri", "Bianco", "Marini", "Grasso", "Valentini", "Messina", "Sala", "De Angelis",
                                 "Gatti", "Pellegrini", "Palumbo", "Sanna", "Farina", "Rizzi", "Monti", "Cattaneo", "Morelli",
                                 "Amato", "Silvestri", "Mazza", "Testa", "Grassi", "Pellegrino", "Carbone", "Giuliani",
                                 "Benedetti", "Barone", "Rossetti", "Caputo", "Montanari", "Guerra", "Palmieri", "Bernardi",
                                 "Martino", "Fiore", "De Rosa", "Ferretti", "Bellini", "Basile", "Riva", "Donati", "Piras",
                                 "Vitali", "Battaglia", "Sartori", "Neri", "Costantini", "Milani", "Pagano", "Ruggiero",
                                 "Sorrentino", "D'Amico"};
const char *const kNames[] = {"Mario", "Luigi", "Giuseppe", "Giovanni", "Antonio", "Francesco", "Paolo", "Marco", "Andrea",
                              "Stefano", "Luca", "Alessandro", "Roberto", "Davide", "Matteo", "Simone", "Federico", "Lorenzo",
                              "Maria", "Anna", "Giulia", "Francesca", "Chiara", "Sara", "Laura", "Elena", "Valentina",
                              "Alessandra", "Silvia", "Martina", "Federica", "Paola", "Roberta", "Elisa", "Giorgia", "Marta",
                              "Claudia", "Monica", "Barbara", "Cristina", "Daniela", "Emma", "Sofia", "Aurora", "Alice",
                              "Ginevra", "Beatrice", "Tommaso", "Leonardo", "Riccardo", "Gabriele", "Pietro", "Michele"};
constexpr int kSurnameCount = int(std::size(kSurnames));
constexpr int kNameCount = int(std::size(kNames));

// The position carries meaning: type t sleeps t + 1 people and costs 60 + 20 * t a night, and room
// r is of type r % 4.
const char *const kRoomTypes[] = {"SIN", "DOP", "TRI", "QUA"};
const char *const kExtraTypes[] = {"Bar", "Ristorante", "Minibar", "Lavanderia", "Parcheggio"};
// Also the step between the price list numbers of two types; bookings() relies on it to work out
// an extra's number.
constexpr int kExtrasPerType = 6;
// Two of the eight entries are empty, so about a quarter of the documents carry no title.
const char *const kTitles[] = {"", "", "Spett.le", "Egr. Sig.", "Gent.le Sig.ra", "Spett.le Ditta", "Egr. Dott.", "Gent.mi"};
const QString kTerm3 = QStringLiteral("30/60/90");
const QString kTermCash = QStringLiteral("Rimessa Diretta");
const QString kRoomLine = QStringLiteral("PrenotazioneCamera");

// Turns a room index counted from 0 into the number shown. It comes to room + 101: index 0 gives
// 101, 99 gives 200 and 100 gives 201, so two rooms never share a number.
QString roomNumber(int room) { return QString::number((room / 100 + 1) * 100 + room % 100 + 1); }

// A stay of one room, given by its index and not its number. The room is taken for the nights from
// dal up to al, the day of leaving, so another stay may begin on that same day.
struct Stay {
    int room = 0;
    DateTime dal, al, booked;
};

// Writes all the rows of the history. The seed depends only on the number of days, so the same
// length draws the same random sequence. Adding, removing or moving a single draw shifts
// everything drawn after it, which is a change of the data and calls for a new kGeneratorVersion.
class Generator
{
public:
    Generator(sqlite3 *db, int days) : m_db(db), m_days(days), m_random(20260510u + unsigned(days)) {}

    // The order is needed. The registry comes before whatever picks guests from it, the groups
    // come after the other bookings so that they hold the two highest keys, documents() prepares
    // the statements that invoice() uses, and the counters are read from the finished tables.
    void run()
    {
        const DateTime today = HistoryArchive::today();
        m_start = today.addDays(-m_days);
        rooms();
        priceLists();
        registry(scaled(200000));
        bookings();
        groups();
        documents(scaled(200000));
        invoice();
        counters();
    }

private:
    // Scales an amount meant for 3650 days to the length asked for: 200000 becomes 20000 for 365
    // days. At least 1 is returned, since the guests are drawn from a range that must not be
    // empty.
    int scaled(int tenYears) const { return std::max(1, int(std::llround(double(tenYears) * m_days / 3650.0))); }
    // A random number from 0 to n - 1; n must be positive.
    int below(int n) { return int(m_random.bounded(n)); }
    // With name() this makes a guest's names from the key alone, so that other tables can repeat
    // them without reading the registry. The surname changes at each key and the first name after
    // every full round of 97 surnames: key 1 is Russo Mario, key 98 is Russo Luigi.
    QString surname(int i) const { return QString::fromUtf8(kSurnames[i % kSurnameCount]); }
    QString name(int i) const { return QString::fromUtf8(kNames[(i / kSurnameCount) % kNameCount]); }

    // Lays the rooms out in rows of ten, a hundred to a floor. Index 137 becomes room 238 at X 7,
    // Y 3 on floor 1, with type 137 % 4 = 1, that is DOP.
    void rooms()
    {
        Insert type(m_db, "INSERT INTO TabellaTipologieCamere (Indice, CodiceTipologia, NomeTipologia, NroPersone, Colore)"
                          " VALUES (?, ?, ?, ?, ?)");
        for (int t = 0; t < 4; ++t)
            type({t + 1, kRoomTypes[t], kRoomTypes[t], t + 1, double(0x203040 * (t + 2))});
        Insert room(m_db, "INSERT INTO TabellaStrutturaCamere (Indice, NroCamera, X, Y, NroPiano, CodiceTipologia, CodiceAzienda)"
                          " VALUES (?, ?, ?, ?, ?, ?, '')");
        for (int r = 0; r < HistoryArchive::kRooms; ++r)
            room({r + 1, roomNumber(r), r % 10, (r % 100) / 10, r / 100, kRoomTypes[r % 4]});
    }

    // Fills the price lists, the payment terms and the document groups. A room price covers the
    // whole length of stay, with 15 more a night in the third season: DOP for 7 nights in July is
    // (60 + 20 + 15) * 7 = 665.
    void priceLists()
    {
        Insert price(m_db, "INSERT INTO TabellaListinoCamere (Listino, CodiceTipologia, Dal, Al, Giorni, Prezzo, Iva)"
                           " VALUES ('Standard', ?, ?, ?, ?, ?, 10)");
        // First and last day of each season as day/month without a year; together they cover the
        // whole year with no gap.
        const char *seasons[][2] = {{"01/01", "31/03"}, {"01/04", "30/06"}, {"01/07", "31/08"}, {"01/09", "31/12"}};
        for (int t = 0; t < 4; ++t)
            for (int s = 0; s < 4; ++s)
                for (int nights : {1, 7})
                    price({kRoomTypes[t], seasons[s][0], seasons[s][1], nights, (60.0 + 20 * t + 15 * (s == 2)) * nights});
        Insert extra(m_db, "INSERT INTO TabellaListinoAccessori (Indice, Tipo, Descrizione, Prezzo, Iva) VALUES (?, ?, ?, ?, 22)");
        // Runs on across the types, so the extra k of type t has number t * kExtrasPerType + k:
        // the second Ristorante is 1 * 6 + 2 = 8.
        int n = 0;
        for (const char *tipo : kExtraTypes)
            for (int k = 1; k <= kExtrasPerType; ++k) {
                ++n;
                extra({n, tipo, QStringLiteral("%1 %2").arg(QString::fromUtf8(tipo)).arg(k), 2.5 * k});
            }
        Insert term(m_db, "INSERT INTO TabellaPagamenti (DescrizionePagamento, NumeroDiRate, GiorniTraRate, DecorrenzaRate,"
                          " MesiTraRate, GiorniDaPrimaRata, MesiDaPrimaRata, RipartizioneIva) VALUES (?, ?, 0, ?, 1, 0, ?, ?)");
        // The documents name their terms by these same two constants, and the number of
        // instalments, 3 and 1, has to agree with what documents() writes.
        term({kTerm3, 3, "Fine mese data fattura", 1, "Iva su tutte le rate"});
        term({kTermCash, 1, "Data fattura", 0, "Iva su tutte le rate"});
        Insert group(m_db, "INSERT INTO TabellaDocumenti (Indice, TipoDoc, IndiceGruppo, Gruppo) VALUES (?, ?, ?, ?)");
        int g = 0;
        for (const char *tipo : {"Fattura", "Fattura Accompagnatoria", "Nota di Credito"}) {
            ++g;
            group({g, tipo, g - 1, "Fatturazione"});
        }
    }

    // Derives every column from the guest's key, with no random draw. The full name is surname,
    // first name and key; bookings, groups and documents build the same text again, so the pattern
    // has to change in all of them together.
    void registry(int guests)
    {
        Insert guest(m_db, "INSERT INTO TabellaAnagrafiche (Indice, CodiceAnagrafica, RagSociale, Nome, Cognome, Indirizzo, Cap,"
                           " Comune, Provincia, Telefono, Email, TipoDocumento, NroDocumento, DataNascita, LuogoNascita,"
                           " Cittadinanza, MaschioFemmina, ResidenzaItaliana, NascitaItalia, DocumentoItalia, ResidenzaIstat)"
                           " VALUES (?, ?, ?, ?, ?, ?, '47921', 'Rimini', 'RN', ?, ?, 'Carta di identità', ?, ?, 'Rimini',"
                           " 'Italia', ?, -1, -1, -1, 'RIMINI')");
        // Keys start at 1. The day of birth stays within 1 to 28 so that it exists in every month:
        // guest 100 is born on 17 May 1980.
        for (int g = 1; g <= guests; ++g) {
            const QString cognome = surname(g), nome = name(g);
            guest({g, QString::number(g), QStringLiteral("%1 %2 %3").arg(cognome, nome).arg(g), nome, cognome,
                   QStringLiteral("Via Roma %1").arg(g % 300 + 1), QStringLiteral("0541 %1").arg(100000 + g),
                   QStringLiteral("ospite%1@esempio.it").arg(g), QStringLiteral("AX%1").arg(1000000 + g),
                   DateTime::fromDate(1940 + g % 60, 1 + g % 12, 1 + g % 28), g % 2 ? "M" : "F"});
        }
        // From here on a random guest is 1 + below(m_registry), which always names a row just
        // written.
        m_registry = guests;
    }

    // First plans the stays room by room, then writes them in the order they were booked, each
    // with its room line, perhaps some extras and one to three guests.
    void bookings()
    {
        const DateTime today = HistoryArchive::today();
        const DateTime end = today.addDays(30); // bookings taken for the coming month
        // Every room booked back to back, stays of 1 to 7 nights, a free night now and then.
        std::vector<Stay> stays;
        for (int r = 0; r < HistoryArchive::kRooms; ++r) {
            // The first arrival falls up to 4 days after the start, so that the rooms do not all
            // change guests together. Only the arrival is held before the end; the last stay may
            // run past it.
            for (DateTime dal = m_start.addDays(below(5)); dal < end;) {
                const DateTime al = dal.addDays(1 + below(7));
                // Booked from 0 to 89 days before the arrival, so the earliest bookings can be
                // older than the history's first day.
                stays.push_back({r, dal, al, dal.addDays(-below(90))});
                // One time in three a night stays free; otherwise the next guests arrive on the
                // day the others leave. Stays in one room therefore never overlap.
                dal = al.addDays(below(3) == 0 ? 1 : 0);
            }
        }
        // Keys and yearly numbers are given out in this order, so they rise with the booking day.
        // The stable sort keeps bookings of the same day in room order, which makes the result the
        // same with any standard library.
        std::stable_sort(stays.begin(), stays.end(), [](const Stay &a, const Stay &b) { return a.booked < b.booked; });

        Insert booking(m_db, "INSERT INTO TabellaPrenotazioni (Indice, NumeroPrenotazione, DataPrenotazione, NotePrenotazione,"
                             " ListinoCamere, TotaleAcconto, Totale, Abbuono, Stato, Saldato, PrezziACamera, PrezziAPersona,"
                             " PrenotazioneChiusa, CodiceAzienda) VALUES (?, ?, ?, '', 'Standard', 0, ?, 0, ?, ?, -1, 0, ?, '')");
        Insert line(m_db, "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al, Qta, Iva,"
                          " Dare, Avere, CodiceTipologiaCamera, Listino, IndiceRiga, CheckInSky, CheckOutSky, PrenotazioneChiusa,"
                          " EffettuataFatturaRicevuta) VALUES (?, ?, ?, ?, ?, ?, 1, 10, 0, ?, ?, 'Standard', 1, 0, 0, ?, 0)");
        Insert extra(m_db, "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, TipoAccessorio, Descrizione,"
                           " Qta, Iva, Dare, Avere, Data, NroCamera, IndiceRiga, IndiceAccessorio, PrenotazioneChiusa)"
                           " VALUES (?, ?, 'Accessori', ?, ?, 1, 22, 0, ?, ?, ?, ?, ?, ?)");
        Insert guest(m_db, "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                           " CodiceAnagrafica, RagSociale, Nome, Cognome, NroCameraCliente, IndiceRiga, DataArrivo, DataPartenza,"
                           " Arrivato, TipoDiAlloggiato, ClienteIntestatario, TipoTrattamento, PrezzoTrattamento,"
                           " TotalePrezzoTrattamento, Cittadinanza, MaschioFemmina, IndiceCliente, CodiceAzienda, ResidenzaIstat,"
                           " CodiceTipoDiAlloggiato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Pernottamento', 0, 0, 'Italia',"
                           " ?, ?, '', 'RIMINI', ?)");
        for (const Stay &s : stays) {
            const int key = ++m_bookings;
            // A stay that ends today is not past yet.
            const bool past = s.al < today;
            // A single draw decides the state, out of a hundred. Past stays: 60 Saldato, 20 empty,
            // 18 Confermata, 2 Da Saldare. The others: 50 Confermata, 30 Opzione, 19 empty, 1
            // Garantita.
            const int pick = below(100);
            const char *stato = past ? (pick < 60 ? "Saldato" : pick < 80 ? "" : pick < 98 ? "Confermata" : "Da Saldare")
                                     : (pick < 50 ? "Confermata" : pick < 80 ? "Opzione" : pick < 99 ? "" : "Garantita");
            // True for about one booking in ten, and repeated on its room line and extras so that
            // the rows agree.
            const int chiusa = below(10) == 0 ? 1 : 0;
            const QString camera = roomNumber(s.room);
            // The nightly price of the room's type times the nights: a TRI for 3 nights is 100 * 3
            // = 300. The booking's total and its room line both take this amount; extras are kept
            // on their own lines.
            const double prezzo = (60.0 + 20 * (s.room % 4)) * double(s.dal.daysTo(s.al));
            // Numbers start again from 1 in each year of the booking day, while the key runs on; a
            // year not seen before starts from the map's zero.
            booking({key, ++m_bookingNumbers[s.booked.year()], s.booked, prezzo, stato, past ? -1 : 0, chiusa});
            line({++m_lines, key, kRoomLine, camera, s.dal, s.al, prezzo, kRoomTypes[s.room % 4], chiusa});
            // A third of the bookings get one or two extras. They share the m_lines counter with
            // the room lines because both go into TabellaMovimenti, where the keys must differ.
            if (below(3) == 0) {
                for (int e = 1, extras = 1 + below(2); e <= extras; ++e) {
                    const int t = below(int(std::size(kExtraTypes))), k = 1 + below(kExtrasPerType);
                    extra({++m_lines, key, kExtraTypes[t], QStringLiteral("%1 %2").arg(QString::fromUtf8(kExtraTypes[t])).arg(k),
                           2.5 * k, s.dal, camera, e, t * kExtrasPerType + k, chiusa});
                }
            }
            for (int g = 1, guests = 1 + below(3); g <= guests; ++g) {
                const int who = 1 + below(m_registry);
                // The role here and the code at the end of the row are chosen by the same tests
                // and must stay paired: Ospite Singolo 16, Capo Famiglia 17, Familiare 19.
                const char *role = guests == 1 ? "Ospite Singolo" : g == 1 ? "Capo Famiglia" : "Familiare";
                guest({++m_guests, key, QString::number(who), QStringLiteral("%1 %2 %3").arg(surname(who), name(who)).arg(who),
                       name(who), surname(who), camera, g, s.dal, s.al, s.dal <= today ? 1 : 0, role, g == 1 ? 1 : 0,
                       who % 2 ? "M" : "F", who, guests == 1 ? "16" : g == 1 ? "17" : "19"});
            }
        }
        std::printf("  %d bookings, %d room and extra lines, %d booking guests\n", m_bookings, m_lines, m_guests);
    }

    // Two groups of 10 rooms and 30 guests for a week of the month after the history.
    void groups()
    {
        // Far enough ahead to find the rooms free: the other bookings arrive at most 29 days from
        // today and stay up to 7 nights, so they are gone by day 36.
        const DateTime dal = HistoryArchive::today().addDays(45), al = dal.addDays(7);
        Insert booking(m_db, "INSERT INTO TabellaPrenotazioni (Indice, NumeroPrenotazione, DataPrenotazione, NotePrenotazione,"
                             " ListinoCamere, TotaleAcconto, Totale, Abbuono, Stato, Saldato, PrezziACamera, PrezziAPersona,"
                             " PrenotazioneChiusa, CodiceAzienda) VALUES (?, ?, ?, ?, 'Standard', 0, ?, 0, 'Confermata', 0, -1, 0,"
                             " 0, '')");
        Insert line(m_db, "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, NroCamera, Dal, Al, Qta, Iva,"
                          " Dare, Avere, CodiceTipologiaCamera, Listino, IndiceRiga, CheckInSky, CheckOutSky, PrenotazioneChiusa,"
                          " EffettuataFatturaRicevuta) VALUES (?, ?, ?, ?, ?, ?, 1, 10, 0, 700, 'TRI', 'Standard', ?, 0, 0, 0, 0)");
        Insert extra(m_db, "INSERT INTO TabellaMovimenti (Indice, IndicePrenotazioneAssociata, Tipo, TipoAccessorio, Descrizione,"
                           " Qta, Iva, Dare, Avere, Data, NroCamera, IndiceRiga, IndiceAccessorio, PrenotazioneChiusa)"
                           " VALUES (?, ?, 'Accessori', 'Bar', ?, 1, 22, 0, 5, ?, ?, ?, ?, 0)");
        // The fixed 140 is the daily 20 for the 7 nights of the stay; a different length needs a
        // different total here.
        Insert guest(m_db, "INSERT INTO TabellaAnagraficheAssociatePrenotazioni (Indice, IndicePrenotazioneAssociata,"
                           " CodiceAnagrafica, RagSociale, Nome, Cognome, NroCameraCliente, IndiceRiga, DataArrivo, DataPartenza,"
                           " Arrivato, TipoDiAlloggiato, ClienteIntestatario, TipoTrattamento, PrezzoTrattamento,"
                           " TotalePrezzoTrattamento, Cittadinanza, MaschioFemmina, IndiceCliente, CodiceAzienda, NascitaItalia,"
                           " Email, ResidenzaIstat, CodiceTipoDiAlloggiato) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?,"
                           " 'Mezza Pensione', 20, 140, 'Italia', ?, ?, '', -1, 'gruppo@esempio.it', 'RIMINI', ?)");
        const DateTime booked = HistoryArchive::today().addDays(-10);
        for (int g = 0; g < 2; ++g) {
            const int key = ++m_bookings;
            // 700 a room, the amount written on each room line, so the total equals the sum of
            // those lines.
            booking({key, ++m_bookingNumbers[booked.year()], booked, QStringLiteral("Gruppo %1").arg(g + 1), 700.0 * HistoryArchive::kGroupRooms});
            // Each group takes the next run of rooms: with 10 to a group, the first has 101 to 110
            // and the second 111 to 120.
            for (int c = 1; c <= HistoryArchive::kGroupRooms; ++c)
                line({++m_lines, key, kRoomLine, roomNumber(g * HistoryArchive::kGroupRooms + c - 1), dal, al, c});
            // One extra to a room, from the first on. The counter also serves as the price list
            // number, which fits because Bar is the first type and holds numbers 1 to 6.
            for (int e = 1; e <= HistoryArchive::kGroupExtras; ++e)
                extra({++m_lines, key, QStringLiteral("Bar %1").arg(e), dal.addDays(1), roomNumber(g * HistoryArchive::kGroupRooms + e - 1),
                       e, e});
            for (int o = 1; o <= HistoryArchive::kGroupGuests; ++o) {
                // Spreads the guests over the registry without a random draw. With 200000 guests
                // the first group starts at 7920 and its thirtieth member is 37571.
                const int who = 1 + (o * 7919 + g * 31) % m_registry;
                // Three guests to a room: 1 to 3 go into the first, 4 to 6 into the next. The
                // first of each three, where o % 3 is 1, is the Capo Gruppo with code 18, and the
                // other two are members with code 20.
                const int room = g * HistoryArchive::kGroupRooms + (o - 1) / 3;
                guest({++m_guests, key, QString::number(who), QStringLiteral("%1 %2 %3").arg(surname(who), name(who)).arg(who),
                       name(who), surname(who), roomNumber(room), o, dal, al, o % 3 == 1 ? "Capo Gruppo" : "Membro Gruppo",
                       o == 1 ? 1 : 0, who % 2 ? "M" : "F", who, o % 3 == 1 ? "18" : "20"});
            }
        }
    }

    // Writes the headers, lines and instalments of the yearly documents. The line and payment
    // statements are members because invoice() goes on using them.
    void documents(int count)
    {
        Insert header(m_db, "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc, RagSociale, Nome, Cognome, Indirizzo, Cap, Citta,"
                            " Provincia, Pagamento, Totale, Imponibile, Iva2, Imp2, PrezziIvaInclusa, NroDecEuro, Titolo, CodCliFor,"
                            " TipoCliFor, Annotazioni, CodiceAzienda, TotalePagato, TotaleNonPagato) VALUES (?, ?, ?, ?, ?, ?, ?, ?,"
                            " '47921', 'Rimini', 'RN', ?, ?, ?, ?, ?, 1, 2, ?, ?, 'Cliente', '', '', ?, 0)");
        m_lineInsert = std::make_unique<Insert>(
            m_db, "INSERT INTO Righe (IndiceRiga, TipoDoc, DataDoc, NroDoc, RigaDoc, Descrizione, Qta, Prezzo, PrezzoIvaInclusa,"
                  " Iva, Totale, TotaleIvato, ScontoArt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)");
        m_paymentInsert = std::make_unique<Insert>(
            m_db, "INSERT INTO Pagamenti (Indice, TipoDiPagamento, TipoDoc, DataDoc, NroDoc, DesCliente, ImportoFattura,"
                  " ImportoSaldo, Saldato, DescrizionePagamento, DataScadenzaRata, TipoCliFor)"
                  " VALUES (?, 'DocumentoNew', ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Cliente')");
        const char *types[] = {"Fattura", "Ricevuta Fiscale", "Corrispettivo", "Bolla"};
        const DateTime today = HistoryArchive::today();
        for (int d = 0; d < count; ++d) {
            // Spreads the documents evenly from the first day to yesterday, in date order, so that
            // numbers rise with dates. The product needs 64 bits: for 7300 days there are 400000
            // documents, and it passes 2.9 billion.
            const DateTime data = m_start.addDays(std::int64_t(d) * m_days / count);
            const int pick = d % 10;
            // Of every ten documents five are Fattura, three Ricevuta Fiscale, one Corrispettivo
            // and one Bolla.
            const int type = pick < 5 ? 0 : pick < 8 ? 1 : pick < 9 ? 2 : 3;
            // Each type counts from 1 again in each year.
            const int numero = ++m_documentNumbers[{type, data.year()}];
            const int who = 1 + below(m_registry);
            const QString cliente = QStringLiteral("%1 %2 %3").arg(surname(who), name(who)).arg(who);
            const int lines = 1 + below(5);
            double totale = 0;
            for (int r = 1; r <= lines; ++r) {
                // Between 10 and 209.90 with 10% tax included; the net amounts below divide by
                // 1.1, so 110 gives 100.
                const double prezzo = 10 + below(2000) / 10.0;
                totale += prezzo;
                (*m_lineInsert)({++m_documentLines, types[type], data, numero, r, QStringLiteral("Voce %1").arg(1 + below(40)), 1.0,
                                 prezzo / 1.1, prezzo, 10.0, prezzo / 1.1, prezzo});
            }
            const QString term = type == 0 ? kTerm3 : kTermCash;
            header({++m_documents, types[type], data, numero, cliente, name(who), surname(who),
                    QStringLiteral("Via Roma %1").arg(who % 300 + 1), term, totale, totale / 1.1, totale - totale / 1.1,
                    totale / 1.1, kTitles[below(int(std::size(kTitles)))], who, totale});
            // Only the first two types have instalments: three for a Fattura, one for a Ricevuta
            // Fiscale.
            if (type <= 1) {
                const int rate = type == 0 ? 3 : 1;
                for (int k = 1; k <= rate; ++k) {
                    // The comparison counts as 1 or 0: a Fattura falls due after 30, 60 and 90
                    // days, a Ricevuta Fiscale on its own date.
                    const DateTime scadenza = data.addDays(30 * k * (type == 0));
                    // An instalment due today still counts as open.
                    const bool saldata = scadenza < today;
                    (*m_paymentInsert)({++m_payments, types[type], data, numero, cliente, totale / rate, saldata ? totale / rate : 0.0,
                                        saldata ? "Saldato" : "Credito", term, scadenza});
                }
            }
        }
        std::printf("  %d documents, %d lines, %d instalments\n", m_documents, m_documentLines, m_payments);
    }

    // The invoice of the benchmarks: 50 lines at four rates, three instalments.
    void invoice()
    {
        const DateTime data = HistoryArchive::today().addDays(-1);
        // Continues the Fattura numbers of that year. No other document is dated later than
        // yesterday, so this one gets the highest.
        const int numero = ++m_documentNumbers[{0, data.year()}];
        // prepare() finds the invoice again by this name, so the two texts must match. No registry
        // guest can have it, as their names end in their key.
        const QString cliente = QStringLiteral("Gruppo Vacanze Srl");
        const double rates[] = {22, 10, 4, 0};
        double totale = 0, imponibile = 0;
        for (int r = 1; r <= HistoryArchive::kInvoiceLines; ++r) {
            const double iva = rates[r % 4];
            const double qta = 1 + r % 4;
            const double prezzo = 10 + r % 90 + (r % 100) / 100.0;
            const double riga = qta * prezzo;
            totale += riga;
            // The net total is summed line by line, since with mixed rates it cannot be worked out
            // from the gross total.
            imponibile += riga / (1 + iva / 100);
            (*m_lineInsert)({++m_documentLines, "Fattura", data, numero, r,
                             QStringLiteral("Servizio %1 del soggiorno di gruppo").arg(r), qta, prezzo / (1 + iva / 100), prezzo,
                             iva, riga / (1 + iva / 100), riga});
        }
        Insert header(m_db, "INSERT INTO Testate (Indice, TipoDoc, DataDoc, NroDoc, RagSociale, Indirizzo, Cap, Citta, Provincia,"
                            " Piva, Pagamento, Totale, Imponibile, PrezziIvaInclusa, NroDecEuro, Titolo, CodCliFor, TipoCliFor,"
                            " Annotazioni, CodiceAzienda, TotalePagato, TotaleNonPagato) VALUES (?, 'Fattura', ?, ?, ?,"
                            " 'Viale Vespucci 10', '47921', 'Rimini', 'RN', '01234567890', ?, ?, ?, 1, 2, 'Spett.le', 1, 'Cliente',"
                            " '', '', 0, ?)");
        header({++m_documents, data, numero, cliente, kTerm3, totale, imponibile, totale});
        // Due 29, 59 and 89 days from today, so all three are open and the header above shows the
        // whole total as unpaid.
        for (int k = 1; k <= 3; ++k)
            (*m_paymentInsert)({++m_payments, "Fattura", data, numero, cliente, totale / 3, 0.0, "Credito", kTerm3,
                                data.addDays(30 * k)});
        m_invoiceNumber = numero;
    }

    // The layer's next numbers, as it keeps them after writing the rows itself.
    void counters()
    {
        // The names are collected first so that the query on _vm_fields is finished before the
        // same table is updated. They are copied because SQLite's column text lasts only until the
        // next step.
        std::vector<std::pair<QByteArray, QByteArray>> numbered;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT tbl, fld FROM _vm_fields WHERE autonum <> 0", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW)
            numbered.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)),
                                  reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
        sqlite3_finalize(s);
        for (const auto &[table, field] : numbered) {
            // The next number is one above the highest present: 200001 after 200000 rows, and 1
            // for a table with no rows.
            const QByteArray sql = "UPDATE _vm_fields SET nextval = (SELECT coalesce(max(\"" + field + "\"), 0) + 1 FROM \"" + table
                                 + "\") WHERE tbl = '" + table + "' AND fld = '" + field + "'";
            exec(m_db, sql.constData());
        }
    }

public:
    int invoiceNumber() const { return m_invoiceNumber; }

private:
    // Borrowed from generate(), which opens the connection; it must outlive this object.
    sqlite3 *m_db;
    int m_days;
    QRandomGenerator m_random;
    DateTime m_start;
    // Last key given out in each table, raised before use, so keys start at 1. m_registry is
    // instead the number of guests to draw from.
    int m_registry = 0, m_bookings = 0, m_lines = 0, m_guests = 0;
    int m_documents = 0, m_documentLines = 0, m_payments = 0, m_invoiceNumber = 0;
    std::map<int, int> m_bookingNumbers; // the booking numbers of each year
    // The last number used, by position in the type list of documents() and year; position 0 is
    // Fattura, as invoice() assumes.
    std::map<std::pair<int, int>, int> m_documentNumbers;
    std::unique_ptr<Insert> m_lineInsert, m_paymentInsert;
};

// Length and version are both in the name, so a raised version simply finds no file and a new
// archive is made: 3650 days give storico-3650-giorni-v3.mdb.
QString cachedName(int days) { return QStringLiteral("storico-%1-giorni-v%2.mdb").arg(days).arg(kGeneratorVersion); }

// Builds the archive in a folder of its own beside the target and moves it into place as the last
// important step. A run that throws on the way leaves no file under the target name, so prepare()
// does not take a half-filled archive for a finished one.
void generate(const QString &target, int days)
{
    const QString folder = QFileInfo(target).absolutePath() + QStringLiteral("/generazione-%1").arg(days);
    // Clears what an interrupted run may have left, so that the builder starts from nothing.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Archivio.mdb");
    QElapsedTimer timer;
    timer.start();
    // The archive as the program creates it, every table and index of this version's layout.
    const vm::archive::ArchiveBuildResult built = vm::archive::ArchiveBuilder({path, QString(), folder, folder}).run();
    if (built.stopped())
        throw std::runtime_error("the archive could not be created");
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        failed(db, "open");
    vm::db::registerSqlFunctions(db);
    // Gives up crash protection and rollback for speed, since a failed generation is simply
    // started again. The negative cache size is in KiB, here 256 MiB. This has to come before
    // BEGIN: SQLite does not change the journal or synchronous mode inside a transaction.
    exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = OFF; PRAGMA cache_size = -262144");
    Generator generator(db, days);
    // One transaction around all the rows; otherwise each INSERT would be committed by itself,
    // which is far slower.
    exec(db, "BEGIN");
    generator.run();
    exec(db, "COMMIT");
    sqlite3_close(db);
    // As this version's upgrade run leaves it, so that a copy's own run has nothing to fill.
    if (vm::archive::ArchiveBuilder({path, QString(), folder, folder}).run().stopped())
        throw std::runtime_error("the generated archive could not be upgraded");
    // Qt's rename does not replace an existing file.
    QFile::remove(target);
    if (!QFile::rename(path, target))
        throw std::runtime_error("the generated archive could not be kept");
    QDir(folder).removeRecursively();
    std::printf("  generated in %.1f s\n", double(timer.elapsed()) / 1000);
}

} // namespace

// Gives the caller an archive it may change freely, as the cached one is only copied. The first
// call for a length pays for the generation; later ones reuse the file. A missing work folder ends
// the program, while failures in building, copying or upgrading throw.
HistoryArchive HistoryArchive::prepare(const QString &cacheFolder, int days, const QString &workFolder, const QString &copyName)
{
    QDir().mkpath(cacheFolder);
    if (workFolder.isEmpty() || !QFileInfo(workFolder).isDir()) {
        // Never a copy in the current folder: a work folder that could not be made is an error.
        std::fprintf(stderr, "no work folder for the archive's copy: \"%s\"\n", qPrintable(workFolder));
        std::exit(1);
    }
    const QString cached = QDir(cacheFolder).filePath(cachedName(days));
    if (!QFileInfo::exists(cached)) {
        std::printf("generating %d days of history into %s\n", days, qPrintable(cached));
        generate(cached, days);
    }
    HistoryArchive archive;
    archive.days = days;
    archive.path = QDir(workFolder).filePath(copyName);
    // Removes the copy of an earlier run, since QFile::copy refuses to overwrite.
    QFile::remove(archive.path);
    if (!QFile::copy(cached, archive.path))
        throw std::runtime_error("the cached archive could not be copied");
    // The copy takes over the cached file's permissions; this lets it be written even where the
    // cached one is read-only.
    QFile(archive.path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    QElapsedTimer timer;
    timer.start();
    const vm::archive::ArchiveBuildResult upgraded =
        vm::archive::ArchiveBuilder({archive.path, QString(), workFolder, workFolder}).run();
    if (upgraded.stopped())
        throw std::runtime_error("the archive upgrade run stopped");
    std::printf("%d days of history: upgrade run %.1f s\n", days, double(timer.elapsed()) / 1000);

    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(archive.path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    vm::db::registerSqlFunctions(db);
    // Returns the first column of the first row, or 0 when there is no row; the NULL that max
    // gives on an empty table also reads as 0.
    const auto integer = [db](const char *sql) {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
        const long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_finalize(s);
        return v;
    };
    // The groups are the last bookings written, so the highest key is the second group and the one
    // before it the first: a maximum of 5002 gives groups 5001 and 5002.
    archive.nextGroup = std::int32_t(integer("SELECT max(Indice) FROM TabellaPrenotazioni"));
    archive.group = archive.nextGroup - 1;
    archive.invoiceType = QStringLiteral("Fattura");
    // Must stay the same day that Generator::invoice() uses, as type, date and number together
    // point to the document.
    archive.invoiceDate = today().addDays(-1);
    archive.invoiceNumber = std::int32_t(integer("SELECT NroDoc FROM Testate WHERE RagSociale = 'Gruppo Vacanze Srl'"));
    sqlite3_close(db);
    return archive;
}

} // namespace bench
