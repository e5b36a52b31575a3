/*
 * Checks how GestoreErrori turns a failure into repeat or go on, and how write makes an operation
 * that is kept whole or not at all. The fixture gives the handler a StatoGlobale and a recorder of
 * notices; a test scripts the operator's answers in avvisi.risposte, runs lambdas that throw, then
 * reads back the boxes, the busy notices, the error counter and the rows. With
 * AbilitaDiagnosticaErrori on, the scripted answer decides about an ordinary failure; with it off
 * the handler goes on by itself, while a lock is retried. Waits keep the event loop running, so
 * several tests let a timer act in the middle of an operation.
 */
#include "shared/GestoreErrori.h"
#include "shared/SharedTestSupport.h"

#include "db/DbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::db::DbError;

namespace {

const QString kDiagnosticsHead = QStringLiteral("  -- Messaggi di Errore Attivo (in Config->Utility) --  \n\n");

class GestoreErroriTest : public ::testing::Test
{
protected:
    // Declared before errori because errori is built from both objects and members are constructed
    // in the order of declaration.
    StatoGlobale stato;
    test::AvvisiRegistrati avvisi;
    GestoreErrori errori{stato, avvisi};
};

TEST_F(GestoreErroriTest, BusyArchiveFailuresAreRetriedWithTheNoticeAfterAPause)
{
    // Each of these numbers counts as a busy archive: the answer is repeat, given after at least
    // 30 ms and with exactly one more busy notice.
    for (int numero : {91, 3260, 3051, 3356}) {
        SCOPED_TRACE(numero);
        const int before = avvisi.occupati;
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(errori.GestioneErrore(numero, QStringLiteral("bloccato")));
        EXPECT_GE(clock.elapsed(), 30);
        EXPECT_EQ(avvisi.occupati, before + 1);
    }
    // The counter starts from zero in a fresh state and each of the four calls adds one.
    EXPECT_EQ(stato.ContatoreErrori, 4); // lock retries never reset it
    EXPECT_TRUE(avvisi.messaggi.empty());
}

TEST_F(GestoreErroriTest, OtherFailuresGoOnSilentlyAndResetTheCounterWithDiagnosticsOff)
{
    // Starting at 50 makes the reset visible: a result of 51 would mean that the failure had only
    // been counted.
    stato.ContatoreErrori = 50;
    EXPECT_FALSE(errori.GestioneErrore(94, QStringLiteral("Utilizzo non valido di Null")));
    EXPECT_EQ(stato.ContatoreErrori, 0);
    EXPECT_TRUE(avvisi.messaggi.empty());
    EXPECT_EQ(avvisi.occupati, 0);
}

// The scripted answers are used in order, one for each box: true makes GestioneErrore return
// repeat, false go on. Both failures are counted, so 7 becomes 9, and going on does not clear the
// counter here as it does with diagnostics off.
TEST_F(GestoreErroriTest, DiagnosticsBoxAsksWhetherToRepeatAndKeepsTheCounter)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    stato.ContatoreErrori = 7;
    avvisi.risposte = {true, false};
    EXPECT_TRUE(errori.GestioneErrore(94, QStringLiteral("Utilizzo non valido di Null")));
    EXPECT_FALSE(errori.GestioneErrore(3022, QString()));
    EXPECT_EQ(stato.ContatoreErrori, 9);
    ASSERT_EQ(avvisi.messaggi.size(), 2u);
    EXPECT_EQ(avvisi.messaggi[0].testo, kDiagnosticsHead + "94 Utilizzo non valido di Null\nRipetere Stessa Istruzione ?");
    EXPECT_TRUE(avvisi.messaggi[0].conferma);
    EXPECT_EQ(avvisi.messaggi[0].icona, Avvisi::Icona::Errore);
    EXPECT_EQ(avvisi.messaggi[0].titolo, QString()); // the program's own title
    // An empty description still shows the number and one blank.
    EXPECT_EQ(avvisi.messaggi[1].testo, kDiagnosticsHead + "3022 \nRipetere Stessa Istruzione ?");
}

// The bound belongs to one call of step, not to the shared counter. With LimiteTentativi at 100,
// the lambda runs 100 times and 99 busy notices appear, because the last failure is followed by no
// further wait.
TEST_F(GestoreErroriTest, EachStepHasItsOwnRetryBoundAndTheProgramNeverEndsItself)
{
    int calls = 0;
    const auto alwaysLocked = [&] {
        ++calls;
        throw DbError(3260, QStringLiteral("bloccato"));
    };
    // When the bound is reached step returns false instead of throwing or ending the program, and
    // with diagnostics off it shows no box.
    EXPECT_FALSE(errori.step(alwaysLocked));
    EXPECT_EQ(calls, GestoreErrori::LimiteTentativi); // 99 retries, then go on
    EXPECT_EQ(avvisi.occupati, GestoreErrori::LimiteTentativi - 1);
    EXPECT_TRUE(avvisi.messaggi.empty());

    // A later step is retried again, though the counter is far past 100.
    stato.ContatoreErrori = 20000;
    // Counts every run, the good one included: runs 1 and 2 throw, run 3 passes, so the step
    // succeeds with the count at 3.
    int failures = 0;
    EXPECT_TRUE(errori.step([&] {
        if (++failures <= 2)
            throw DbError(3260, QStringLiteral("bloccato"));
    }));
    EXPECT_EQ(failures, 3);
}

// The only scripted answer is spent by the step. The boxes of the later test and value calls find
// the list used up and get go on, otherwise those two lambdas would be repeated.
TEST_F(GestoreErroriTest, StepTestAndValueFollowTheAnswer)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    int runs = 0;
    avvisi.risposte = {true};
    // Run 1 throws and is answered repeat; run 2 passes, so step returns true although it failed
    // once.
    EXPECT_TRUE(errori.step([&] {
        if (++runs == 1)
            throw ErroreEsecuzione(13, QStringLiteral("Tipo non corrispondente"));
    }));
    EXPECT_EQ(runs, 2);

    // A condition that fails and is answered go on takes no branch.
    EXPECT_FALSE(errori.test([]() -> bool { throw ErroreEsecuzione(94, QStringLiteral("Null")); }));
    // A value that fails keeps what the caller had.
    EXPECT_EQ(errori.value([]() -> int { throw std::runtime_error("guasto"); }, 42), 42);
    // A value that succeeds wins over the fallback 42 and shows no box, so the count below stays
    // at three: one each for step, test and the failing value.
    EXPECT_EQ(errori.value([] { return 5; }, 42), 5);
    ASSERT_EQ(avvisi.messaggi.size(), 3u);
    // A plain std::runtime_error carries no error number; it is reported as number 5 with its
    // what() text.
    EXPECT_EQ(avvisi.messaggi[2].testo, kDiagnosticsHead + "5 guasto\nRipetere Stessa Istruzione ?");
}

// An archive with one table of numbers.
class WriteOperationTest : public GestoreErroriTest
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs without its
    // folder.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Archivio.mdb"));
        db = Database::create(path);
        db.createTable(QStringLiteral("Numeri"), {QStringLiteral("Valore"), vm::db::FieldType::Long});
    }
    // Reads through the fixture's own connection once the operation is over, so it counts what was
    // kept and not what was tried.
    qint64 rows() const { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Numeri")).toLong(); }
    void insert(int valore) const { db.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {valore}); }

    // The order matters at the end: members are destroyed in reverse, so db goes before dir
    // removes the folder with the archive in it.
    QTemporaryDir dir;
    QString path;
    Database db;
};

// The first insert works and the second fails on a missing table with 3078. Answered go on, write
// undoes the first insert too, so the table is empty again. Two boxes follow each other: the
// diagnostics question, then a plain warning that opens with the caller's sentence.
TEST_F(WriteOperationTest, GoOnRollsBackTheWholeOperationAndTellsTheOperator)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    avvisi.risposte = {false};
    const bool done = errori.write(db, QStringLiteral("La prenotazione non è stata salvata."), [&] {
        insert(1);
        db.execute(QStringLiteral("INSERT INTO Mancante (Valore) VALUES (?)"), {2});
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(avvisi.messaggi.size(), 2u);
    EXPECT_TRUE(avvisi.messaggi[0].testo.startsWith(kDiagnosticsHead + "3078 "));
    EXPECT_FALSE(avvisi.messaggi[1].conferma);
    EXPECT_EQ(avvisi.messaggi[1].icona, Avvisi::Icona::Attenzione);
    EXPECT_TRUE(avvisi.messaggi[1].testo.startsWith(QStringLiteral("La prenotazione non è stata salvata.\n\n3078 ")));
}

// With diagnostics off nobody is asked, yet a lost write must not pass unnoticed. The single box
// joins the caller's sentence, an empty line, the number and the description.
TEST_F(WriteOperationTest, SilentGoOnIsToldToo)
{
    EXPECT_FALSE(errori.write(db, QStringLiteral("Cancellazione non eseguita."), [&] {
        insert(1);
        throw ErroreEsecuzione(94, QStringLiteral("Utilizzo non valido di Null"));
    }));
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_EQ(avvisi.messaggi[0].testo, QStringLiteral("Cancellazione non eseguita.\n\n94 Utilizzo non valido di Null"));
}

// Run 1 inserts 1 and throws; the answer repeat undoes that row before run 2 inserts 2. One row
// with the value 2 therefore proves that the repeat began from a clean table, where a leftover
// would give two rows.
TEST_F(WriteOperationTest, RetryRunsTheOperationAgainFromItsStart)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    avvisi.risposte = {true};
    int runs = 0;
    EXPECT_TRUE(errori.write(db, QStringLiteral("non salvato"), [&] {
        insert(++runs);
        if (runs == 1)
            throw ErroreEsecuzione(13, QStringLiteral("Tipo non corrispondente"));
    }));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(rows(), 1); // the first run left nothing
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Valore FROM Numeri")).toLong(), 2);
    EXPECT_EQ(avvisi.messaggi.size(), 1u); // the diagnostics box only: no failure to tell
}

// Inside write a step still asks for itself: the first answer repeats only the step, the second
// goes on. Going on here does not return to the lambda as it would outside an operation, because
// the rest would then be stored without the failed part.
TEST_F(WriteOperationTest, AStepInsideRetriesItselfAndItsGoOnEndsTheOperation)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    avvisi.risposte = {true, false};
    int attempts = 0;
    bool carriedOn = false;
    EXPECT_FALSE(errori.write(db, QStringLiteral("non salvato"), [&] {
        insert(1);
        errori.step([&] {
            ++attempts;
            throw ErroreEsecuzione(13, QStringLiteral("Tipo non corrispondente"));
        });
        carriedOn = true;
        insert(2);
    }));
    // Two attempts and three boxes: one question for each attempt, then the failure notice of
    // write. The operation itself asks no second question about the same error.
    EXPECT_EQ(attempts, 2);
    EXPECT_FALSE(carriedOn);
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(avvisi.messaggi.size(), 3u);
    EXPECT_EQ(avvisi.messaggi[2].testo, QStringLiteral("non salvato\n\n13 Tipo non corrispondente"));
}

// The inner write neither keeps its row nor shows its own sentence. Its failure ends the outer
// operation even though the outer lambda ignores the result, so rows 1 and 2 both vanish and only
// the outer sentence is told.
TEST_F(WriteOperationTest, AnInnerOperationIsPartOfTheOuterOne)
{
    EXPECT_FALSE(errori.write(path, QStringLiteral("Esterna non eseguita."), [&](const Database &archivio) {
        archivio.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {1});
        errori.write(archivio, QStringLiteral("Interna non eseguita."), [&] {
            archivio.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {2});
            throw ErroreEsecuzione(5, QStringLiteral("guasto"));
        });
    }));
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_TRUE(avvisi.messaggi[0].testo.startsWith(QStringLiteral("Esterna non eseguita.")));
}

TEST_F(WriteOperationTest, ALockHeldByAnotherWorkstationIsWaitedFor)
{
    // A separate connection to the same file stands for the other workstation; its open
    // transaction holds the lock that the write below runs into.
    Database other = Database::openSeparate(path);
    other.beginTransaction();
    other.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {10});
    const QObject scope; // the timer goes with the test, fired or not
    QTimer::singleShot(400, &scope, [&] { other.commit(); });
    // The commit is due after 400 ms on this same thread, so it can happen only because the waits
    // between attempts process events. After it the insert goes through, leaving rows 10 and 11.
    EXPECT_TRUE(errori.write(db, QStringLiteral("non salvato"), [&] { insert(11); }));
    EXPECT_GE(avvisi.occupati, 1);
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(avvisi.messaggi.empty());
}

// A step of the operation that finds the archive locked once; while the routine waits, `tick`
// runs as a timer tick (or a click) would.
void lockedOnce(GestoreErrori &errori, const std::function<void()> &tick)
{
    // Lives outside the lambda so that it survives the repeat: the first run sees 0 and throws,
    // the second sees 1 and returns.
    int attempts = 0;
    const QObject scope; // the tick goes with the step, run or not
    errori.step([&] {
        if (attempts++ > 0)
            return;
        // Must be queued before the throw. With a delay of 0 it is due as soon as the event loop
        // runs, which is during the wait that follows the lock error.
        QTimer::singleShot(0, &scope, tick);
        throw DbError(vm::db::err::Locked, QStringLiteral("Impossibile aggiornare. Il database è attualmente bloccato."));
    });
}

TEST_F(WriteOperationTest, ASaveStartedWhileAnOperationWaitsNeverJoinsIt)
{
    // A second archive with the same table, so that only the file differs between the two saves
    // started by the tick.
    const QString other = dir.filePath(QStringLiteral("ArchivioSky.mdb"));
    Database::create(other).createTable(QStringLiteral("Numeri"), {QStringLiteral("Valore"), vm::db::FieldType::Long});
    // Empty until the tick has run, which tells a refused save (false) from a tick that never
    // came.
    std::optional<bool> sameArchive;
    std::optional<bool> otherArchive;
    // The operation waits on a lock, then fails: nothing of it stays.
    EXPECT_FALSE(errori.write(path, QStringLiteral("Esterna non eseguita."), [&](const Database &archivio) {
        archivio.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {1});
        lockedOnce(errori, [&] {
            sameArchive = errori.write(path, QStringLiteral("Salvataggio del timer non eseguito."), [](const Database &a) {
                a.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {2});
            });
            otherArchive = errori.write(other, QStringLiteral("Sky non eseguito."), [](const Database &a) {
                a.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {3});
            });
        });
        // Fails after the wait is over. Had the timer's save joined this transaction, its row 2
        // would be lost here after being reported as stored.
        throw ErroreEsecuzione(94, QStringLiteral("Utilizzo non valido di Null"));
    }));
    EXPECT_EQ(rows(), 0);
    // What each save reported is what was stored: the one on the waiting archive was refused
    // whole, the one on another archive is its own and stays.
    ASSERT_TRUE(sameArchive && otherArchive);
    EXPECT_FALSE(*sameArchive);
    EXPECT_TRUE(*otherArchive);
    EXPECT_EQ(Database::open(other).scalar(QStringLiteral("SELECT COUNT(*) FROM Numeri")).toLong(), 1);
    ASSERT_EQ(avvisi.messaggi.size(), 2u);
    // The refusal comes first because it happens during the wait. It uses the lock number 3260
    // with the handler's own text.
    EXPECT_EQ(avvisi.messaggi[0].testo,
              QStringLiteral("Salvataggio del timer non eseguito.\n\n3260 ") + QString::fromUtf8(GestoreErrori::AltraOperazioneInCorso));
    EXPECT_TRUE(avvisi.messaggi[1].testo.startsWith(QStringLiteral("Esterna non eseguita.\n\n94 ")));
}

// The reverse case: the work started by the tick fails while the waiting operation succeeds. Only
// rows 1 and 3 stay, a sum of 4; row 2 would make it 6, and a rollback of the outer operation
// would lose row 1.
TEST_F(WriteOperationTest, AFailureOfWorkStartedDuringTheWaitLeavesTheWaitingOperationWhole)
{
    std::optional<bool> tick;
    EXPECT_TRUE(errori.write(path, QStringLiteral("Esterna non eseguita."), [&](const Database &archivio) {
        archivio.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {1});
        lockedOnce(errori, [&] {
            tick = errori.write(path, QStringLiteral("Salvataggio del timer non eseguito."), [](const Database &a) {
                a.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {2});
                throw ErroreEsecuzione(94, QStringLiteral("Utilizzo non valido di Null"));
            });
        });
        archivio.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {3});
    }));
    ASSERT_TRUE(tick);
    EXPECT_FALSE(*tick);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT SUM(Valore) FROM Numeri")).toLong(), 4); // 1 and 3
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_TRUE(avvisi.messaggi[0].testo.startsWith(QStringLiteral("Salvataggio del timer non eseguito.")));
    // The mark of an open operation is asked of the class, not of one handler, so it must be
    // cleared at the end or it would reach later tests.
    EXPECT_FALSE(GestoreErrori::operazioneInCorso());
}

// Outside an operation a wait handles all events; inside, it leaves out clicks and keys, so the
// operator cannot start other work halfway through. Timers still run.
TEST_F(WriteOperationTest, WhileAnOperationIsOpenItsWaitsHoldUserInputBack)
{
    EXPECT_FALSE(GestoreErrori::operazioneInCorso());
    EXPECT_EQ(GestoreErrori::eventiDurante(), QEventLoop::AllEvents);
    errori.write(path, QString(), [&](const Database &) {
        EXPECT_TRUE(GestoreErrori::operazioneInCorso());
        EXPECT_TRUE(GestoreErrori::eventiDurante().testFlag(QEventLoop::ExcludeUserInputEvents));
    });
    EXPECT_FALSE(GestoreErrori::operazioneInCorso());
}

TEST_F(WriteOperationTest, AnArchiveThatDoesNotOpenIsToldOnce)
{
    // An archive that does not open fails with 3024 before the lambda gets a connection. The FAIL
    // inside proves that it is not called.
    EXPECT_FALSE(errori.write(dir.filePath(QStringLiteral("Manca.mdb")), QStringLiteral("Non salvato."),
                              [](const Database &) { FAIL() << "ran without an archive"; }));
    ASSERT_EQ(avvisi.messaggi.size(), 1u);
    EXPECT_TRUE(avvisi.messaggi[0].testo.startsWith(QStringLiteral("Non salvato.\n\n3024 ")));
}

TEST_F(WriteOperationTest, ColumnTextsReadAsAStepAndGiveNothingOnGoOn)
{
    // Inserted out of order so that the sorted result comes from the ORDER BY and not from the
    // order of storage.
    for (int valore : {3, 1, 2})
        insert(valore);
    const QString sql = QStringLiteral("SELECT Valore FROM Numeri ORDER BY Valore");
    const QStringList attesi{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    EXPECT_EQ(errori.columnTexts(db, sql), attesi);
    EXPECT_EQ(errori.columnTexts(path, sql), attesi);
    // The parameter 1 is bound to the question mark and drops the smallest value, leaving 2 and 3.
    EXPECT_EQ(errori.columnTexts(path, QStringLiteral("SELECT Valore FROM Numeri WHERE Valore > ? ORDER BY Valore"), {1}),
              attesi.mid(1));
    EXPECT_TRUE(avvisi.messaggi.empty());

    // A failing read goes through the routine once: the diagnostics box answered go on, no list.
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    // One answer for one box: a second question about the same failed read would show up in the
    // count of messages.
    avvisi.risposte = {false};
    EXPECT_TRUE(errori.columnTexts(db, QStringLiteral("SELECT Valore FROM Mancante")).isEmpty());
    EXPECT_EQ(avvisi.messaggi.size(), 1u);
    // An archive that does not open gives no list either, its failure told by the routine.
    avvisi.risposte = {false};
    EXPECT_TRUE(errori.columnTexts(dir.filePath(QStringLiteral("Manca.mdb")), sql).isEmpty());
    EXPECT_EQ(avvisi.messaggi.size(), 2u);
}

// The time is in seconds. Zero still handles the events already due, so the single shot fires.
TEST(Attendi, KeepsEventsRunningForAtLeastTheTimeAsked)
{
    bool ran = false;
    const QObject scope;
    QTimer::singleShot(0, &scope, [&] { ran = true; });
    GestoreErrori::Attendi(0);
    EXPECT_TRUE(ran);

    int ticks = 0;
    QTimer timer;
    // The lambda holds ticks by reference; timer is declared after it and so is destroyed first.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    GestoreErrori::Attendi(0.1);
    // The lower limit is the promise of Attendi. The upper one and the 5 ticks, out of about 10
    // possible in 100 ms, leave room for a slow machine.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GE(ticks, 5);
}

// Looks through the descriptors that Linux lists as links in /proc/self/fd for one that leads to
// the file. The path must exist, because canonicalFilePath gives an empty text for a missing file.
bool processHoldsOpen(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    // QDir::System keeps links in the list that lead to no regular file, such as pipes and
    // sockets.
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

TEST(ControllaArchivio, AnswersWhatIsWrongAndLeavesNothingOpen)
{
    QTemporaryDir dir;
    const QString archive = dir.filePath(QStringLiteral("Archivio.mdb"));
    // Closed at once, so that a descriptor found at the end could only come from
    // ControllaArchivio.
    Database::create(archive).close();
    const QString text = dir.filePath(QStringLiteral("Finto.mdb"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("non sono un archivio\n");
    // Closing writes the buffered text out, so the check meets a real file whose content is no
    // archive.
    file.close();

    EXPECT_EQ(GestoreErrori::ControllaArchivio(dir.filePath(QStringLiteral("Manca.mdb"))), "Archivio non trovato");
    EXPECT_EQ(GestoreErrori::ControllaArchivio(text), "Errore apertura Archivio");
    EXPECT_EQ(GestoreErrori::ControllaArchivio(dir.path()), "Archivio non trovato"); // a folder is no file
    EXPECT_EQ(GestoreErrori::ControllaArchivio(archive), "");
    EXPECT_FALSE(processHoldsOpen(archive));
}

} // namespace
