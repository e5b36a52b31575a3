#pragma once

#include "shared/Avvisi.h"
#include "shared/ErroreEsecuzione.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace vm::shared {

// The shared error routine, GestioneErrore, and the caller's side of its convention.
//
// A failing step is handed to the routine, which answers retry or go on. Failures of a busy
// archive (the retry set 91, 3260, 3051, 3356) are retried after a short pause with the busy
// notice Attendere up; any other failure is shown in the diagnostics box when the setting
// AbilitaDiagnosticaErrori is on (OK retries), and otherwise goes on silently. Each step is
// retried at most LimiteTentativi - 1 times; the program never ends itself.
//
// The caller's side, one line per step:
//   errori.step([&] { rs.moveNext(); })             true when the step succeeded
//   errori.test([&] { return !rs.eof(); })          a failed condition is false: no branch taken
//   errori.value([&] { return rs["Nome"].toString(); }, QString())   the fallback on go on
//   errori.write(db, "La prenotazione non è stata salvata.", [&] { ... })
// A write operation runs in one transaction: a failure anywhere in it rolls it back whole and asks
// the routine; retry runs the operation again from its start, go on leaves nothing of it in the
// archive and tells the operator the text given, with the failure. Its body may therefore run more
// than once: it should change only the archive, or set what it computes for the caller at its end.
// Inside a write operation, step, test and value retry their own step, and a go on ends the whole
// operation the same way. While a write operation is open, the routine's waits hold user input
// back, and another operation that an event starts meanwhile on the same archive is refused
// rather than made part of the waiting one.
class GestoreErrori
{
public:
    // A step of a write operation was answered go on: the operation ends. Thrown out of step, test
    // and value inside write() (which catches it), and out of a write operation that is part of a
    // transaction of its caller.
    class Interrotta : public ErroreEsecuzione
    {
    public:
        using ErroreEsecuzione::ErroreEsecuzione;
    };

    static constexpr int LimiteTentativi = 100; // a step's 100th failure goes on, silently
    static constexpr double PausaTentativo = 0.03; // seconds before each lock retry
    // An archive held elsewhere without a break for this long makes every step that finds it
    // locked go on at once: a handler of several steps gives up within it, not after each step's
    // own retries. A break of a second starts the count again.
    static constexpr double AttesaMassimaBlocco = 6.0; // seconds

    // Reads AbilitaDiagnosticaErrori and keeps ContatoreErrori in the state given.
    GestoreErrori(StatoGlobale &stato, Avvisi &avvisi);

    // The routine: true = retry the failing step, false = go on. `tentativo` counts the failures
    // of the same step, 1 for its first; a caller that calls the routine itself (to treat some
    // numbers first) passes it, so that its step too is bounded.
    bool GestioneErrore(int numero, const QString &descrizione, int tentativo = 1);

    bool step(const std::function<void()> &passo);
    bool test(const std::function<bool()> &condizione);
    template <class F, class T>
    T value(F &&lettura, T fallback)
    {
        T risultato = std::move(fallback);
        step([&] { risultato = lettura(); });
        return risultato;
    }

    // A write operation on an open archive. Inside a transaction that is already under way on the
    // same archive (a write operation calling another) it becomes part of it: a failure is thrown
    // on to the outer operation, which decides for both. False when nothing was written.
    // An operation started by an event that runs while another waits (a timer tick during a lock
    // wait) never joins the waiting one: on an archive in its transaction it is refused whole,
    // with AltraOperazioneInCorso told, and nothing done.
    // `ambito`: PrivateWork for an operation that writes only the connection's private work tables
    // (a print's rows), which then takes no write lock on the archive.
    bool write(const vm::db::Database &db, const QString &seNonEseguita, const std::function<void()> &corpo,
               vm::db::Transaction::Scope ambito = vm::db::Transaction::Scope::Archive);
    // The same on the archive at `percorso`, opened for the operation and closed after it.
    bool write(const QString &percorso, const QString &seNonEseguita,
               const std::function<void(const vm::db::Database &)> &corpo,
               vm::db::Transaction::Scope ambito = vm::db::Transaction::Scope::Archive);

    // Opens the archive at `percorso` as a step: nothing when the routine answered go on.
    std::optional<vm::db::Database> open(const QString &percorso);

    // The first column of a query (Database::columnTexts) read as a step: an empty list when the
    // routine answered go on.
    QStringList columnTexts(const vm::db::Database &db, const QString &sql, const vm::db::Params &params = {},
                            vm::db::SkipTexts skip = vm::db::SkipTexts::None);
    // The same on the archive at `percorso`, opened as a step first.
    QStringList columnTexts(const QString &percorso, const QString &sql, const vm::db::Params &params = {},
                            vm::db::SkipTexts skip = vm::db::SkipTexts::None);

    // Why a write operation started while another waits on the same archive was not done.
    static constexpr const char *AltraOperazioneInCorso =
        "Un'altra operazione sull'archivio è in corso su questa postazione: attendere che termini e ripetere.";
    // Whether a write operation is open now. A timer whose tick writes leaves its work to the
    // next tick while one is.
    static bool operazioneInCorso();
    // The events that the routine's waits run now: while a write operation is open, user input
    // (clicks, keys) is held back and delivered when the wait is over.
    static QEventLoop::ProcessEventsFlags eventiDurante();

    // Returns after at least `secondi`, keeping pending events (timers, clicks) running all along.
    static void Attendi(double secondi, QEventLoop::ProcessEventsFlags eventi = QEventLoop::AllEvents);
    // "" when the file opens as an archive, "Archivio non trovato" when there is no such file,
    // "Errore apertura Archivio" when it does not open. Shows nothing; leaves nothing open.
    static QString ControllaArchivio(const QString &percorso);

    // The number and text of a failure, as the routine is given them.
    static std::pair<int, QString> descrivi(std::exception_ptr errore);

private:
    bool runWrite(const vm::db::Database &db, const QString &seNonEseguita, const std::function<void()> &corpo,
                  vm::db::Transaction::Scope ambito);
    void tellNotDone(const QString &seNonEseguita, int numero, const QString &descrizione);

    // Whether the lock met now has lasted, with no break, past AttesaMassimaBlocco.
    bool bloccoTroppoLungo();

    StatoGlobale &m_stato;
    Avvisi &m_avvisi;
    int m_scritture = 0; // write bodies running now, on this call path
    QElapsedTimer m_orologioBlocchi;  // started with the first lock met
    qint64 m_bloccoDal = 0;           // ms on it when the current run of lock failures began
    qint64 m_ultimoBlocco = -1000000; // ms on it at the last lock failure
};

} // namespace vm::shared
