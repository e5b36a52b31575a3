#include "shared/GestoreErrori.h"

#include "shared/OperazioniAperte.h"

#include "db/DbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace vm::shared {

namespace {

bool isBusyArchive(int numero)
{
    using namespace vm::db::err;
    return numero == ObjectNotSet || numero == Locked || numero == FileInUse || numero == OpenedExclusively;
}

// Counts a running write body for as long as it lives.
class Counting
{
public:
    explicit Counting(int &count) : m_count(count) { ++m_count; }
    ~Counting() { --m_count; }
    Counting(const Counting &) = delete;
    Counting &operator=(const Counting &) = delete;

private:
    int &m_count;
};

} // namespace

GestoreErrori::GestoreErrori(StatoGlobale &stato, Avvisi &avvisi) : m_stato(stato), m_avvisi(avvisi) {}

bool GestoreErrori::GestioneErrore(int numero, const QString &descrizione, int tentativo)
{
    // Handlers that run while the routine waits (timer ticks, clicks) are no part of the
    // operation that failed: a failure of theirs is not a step of its write.
    const int scritture = std::exchange(m_scritture, 0);
    struct Restore {
        int &count;
        int value;
        ~Restore() { count = value; }
    } restore{m_scritture, scritture};

    ++m_stato.ContatoreErrori;
    if (tentativo >= LimiteTentativi)
        return false;
    if (isBusyArchive(numero) && bloccoTroppoLungo())
        return false;

    // What runs while the routine waits is no part of the operation that waits.
    const OperazioniAperte::Attesa attesa;
    if (isBusyArchive(numero)) {
        // The close timer starts again before events run: the archive's own lock wait may have
        // outlasted it, and the notice is to stay up while the retries follow each other.
        m_avvisi.occupato();
        const QEventLoop::ProcessEventsFlags eventi = eventiDurante();
        QCoreApplication::processEvents(eventi);
        Attendi(PausaTentativo, eventi);
        return true;
    }
    if (m_stato.configurazione.AbilitaDiagnosticaErrori) {
        const QString testo = QStringLiteral("  -- Messaggi di Errore Attivo (in Config->Utility) --  ") + QStringLiteral("\n\n")
                              + QString::number(numero) + u' ' + descrizione + u'\n'
                              + QStringLiteral("Ripetere Stessa Istruzione ?");
        return m_avvisi.conferma(testo, Avvisi::Icona::Errore);
    }
    m_stato.ContatoreErrori = 0;
    return false;
}

std::pair<int, QString> GestoreErrori::descrivi(std::exception_ptr errore)
{
    try {
        std::rethrow_exception(errore);
    } catch (const vm::db::DbError &e) {
        return {e.number(), e.description()};
    } catch (const ErroreEsecuzione &e) {
        return {e.numero(), e.descrizione()};
    } catch (const std::exception &e) {
        return {ErroreEsecuzione::ChiamataNonValida, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {ErroreEsecuzione::ChiamataNonValida, QStringLiteral("Errore non previsto.")};
    }
}

namespace {

// Runs one step through the routine until it succeeds (true) or is answered go on (false, with
// the last failure).
bool attempt(GestoreErrori &errori, const std::function<void()> &passo, int &numero, QString &descrizione)
{
    for (int tentativo = 1;; ++tentativo) {
        try {
            passo();
            return true;
        } catch (const GestoreErrori::Interrotta &) {
            throw;
        } catch (...) {
            std::tie(numero, descrizione) = GestoreErrori::descrivi(std::current_exception());
        }
        if (!errori.GestioneErrore(numero, descrizione, tentativo))
            return false;
    }
}

} // namespace

bool GestoreErrori::step(const std::function<void()> &passo)
{
    int numero = 0;
    QString descrizione;
    if (attempt(*this, passo, numero, descrizione))
        return true;
    if (m_scritture > 0)
        throw Interrotta(numero, descrizione);
    return false;
}

bool GestoreErrori::test(const std::function<bool()> &condizione)
{
    bool vero = false;
    return step([&] { vero = condizione(); }) && vero;
}

std::optional<vm::db::Database> GestoreErrori::open(const QString &percorso)
{
    std::optional<vm::db::Database> db;
    if (!step([&] { db = vm::db::Database::open(percorso); }))
        return std::nullopt;
    return db;
}

QStringList GestoreErrori::columnTexts(const vm::db::Database &db, const QString &sql, const vm::db::Params &params,
                                       vm::db::SkipTexts skip)
{
    QStringList texts;
    step([&] { texts = db.columnTexts(sql, params, skip); });
    return texts;
}

QStringList GestoreErrori::columnTexts(const QString &percorso, const QString &sql, const vm::db::Params &params,
                                       vm::db::SkipTexts skip)
{
    const std::optional<vm::db::Database> db = open(percorso);
    return db ? columnTexts(*db, sql, params, skip) : QStringList();
}

bool GestoreErrori::operazioneInCorso()
{
    return OperazioniAperte::inCorso();
}

QEventLoop::ProcessEventsFlags GestoreErrori::eventiDurante()
{
    return OperazioniAperte::inCorso() ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents;
}

bool GestoreErrori::write(const vm::db::Database &db, const QString &seNonEseguita, const std::function<void()> &corpo,
                          vm::db::Transaction::Scope ambito)
{
    if (db.isOpen() && db.inTransaction() && !OperazioniAperte::parteDellAperta(db.path())) {
        // Started by an event while another operation on this archive waits: joining its
        // transaction would tie this one's fate to the other's.
        const QString perche = QString::fromUtf8(AltraOperazioneInCorso);
        if (m_scritture > 0)
            throw Interrotta(vm::db::err::Locked, perche);
        tellNotDone(seNonEseguita, vm::db::err::Locked, perche);
        return false;
    }
    if (db.isOpen() && db.inTransaction()) {
        // Part of the caller's transaction: the caller decides for both.
        vm::db::Transaction parte(db);
        {
            Counting running(m_scritture);
            corpo();
        }
        parte.commit();
        return true;
    }
    return runWrite(db, seNonEseguita, corpo, ambito);
}

bool GestoreErrori::write(const QString &percorso, const QString &seNonEseguita,
                          const std::function<void(const vm::db::Database &)> &corpo, vm::db::Transaction::Scope ambito)
{
    std::optional<vm::db::Database> db;
    int numero = 0;
    QString descrizione;
    if (!attempt(*this, [&] { db = vm::db::Database::open(percorso); }, numero, descrizione)) {
        if (m_scritture > 0)
            throw Interrotta(numero, descrizione);
        tellNotDone(seNonEseguita, numero, descrizione);
        return false;
    }
    return write(*db, seNonEseguita, [&] { corpo(*db); }, ambito);
}

bool GestoreErrori::runWrite(const vm::db::Database &db, const QString &seNonEseguita, const std::function<void()> &corpo,
                             vm::db::Transaction::Scope ambito)
{
    int numero = 0;
    QString descrizione;
    {
        const OperazioniAperte::Operazione aperta(db.isOpen() ? db.path() : QString());
        for (int tentativo = 1;; ++tentativo) {
            try {
                vm::db::Transaction operazione(db, ambito);
                {
                    Counting running(m_scritture);
                    corpo();
                }
                operazione.commit();
                return true;
            } catch (const Interrotta &e) {
                // A step inside was answered go on; the transaction has rolled back.
                numero = e.numero();
                descrizione = e.descrizione();
                break;
            } catch (...) {
                std::tie(numero, descrizione) = descrivi(std::current_exception());
            }
            // The transaction has rolled back: a retry runs the operation again from its start.
            if (!GestioneErrore(numero, descrizione, tentativo))
                break;
        }
    }
    // The operation is over before the operator is told.
    tellNotDone(seNonEseguita, numero, descrizione);
    return false;
}

bool GestoreErrori::bloccoTroppoLungo()
{
    if (!m_orologioBlocchi.isValid())
        m_orologioBlocchi.start();
    const qint64 adesso = m_orologioBlocchi.elapsed();
    if (adesso - m_ultimoBlocco > 1000)
        m_bloccoDal = adesso; // after a break, a new wait
    m_ultimoBlocco = adesso;
    return adesso - m_bloccoDal >= qint64(AttesaMassimaBlocco * 1000);
}

void GestoreErrori::tellNotDone(const QString &seNonEseguita, int numero, const QString &descrizione)
{
    const QString cosa = seNonEseguita.isEmpty() ? QStringLiteral("L'operazione non è stata eseguita.") : seNonEseguita;
    m_avvisi.messaggio(cosa + QStringLiteral("\n\n") + QString::number(numero) + u' ' + descrizione, Avvisi::Icona::Attenzione);
}

void GestoreErrori::Attendi(double secondi, QEventLoop::ProcessEventsFlags eventi)
{
    QElapsedTimer orologio;
    orologio.start();
    const qint64 limite = qint64(secondi * 1e9);
    // The elapsed time counts, not the time of day; events run all along.
    do {
        QEventLoop attesa;
        const qint64 restano = (limite - orologio.nsecsElapsed()) / 1000000;
        QTimer::singleShot(int(std::max<qint64>(restano, 0)), &attesa, &QEventLoop::quit);
        attesa.exec(eventi);
    } while (orologio.nsecsElapsed() <= limite);
}

QString GestoreErrori::ControllaArchivio(const QString &percorso)
{
    if (!QFileInfo(percorso).isFile())
        return QStringLiteral("Archivio non trovato");
    try {
        vm::db::Database db = vm::db::Database::open(percorso);
        db.close();
    } catch (...) {
        return QStringLiteral("Errore apertura Archivio");
    }
    return QString();
}

} // namespace vm::shared
