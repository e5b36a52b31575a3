/*
 * Runs statements through GestoreErrori with its notices really on screen, over an archive that a
 * second connection can lock. A lock leads to the busy notice Attendere and further retries; with
 * diagnostics switched on, other failures lead to a box where OK retries and Annulla goes on.
 * Since the notice opens, refreshes and closes by timers, the tests have to keep the event loop
 * running, and they check times with a margin.
 */
#include "shared/GestoreErrori.h"
#include "shared/forms/Attendere.h"
#include "shared/forms/AvvisiForm.h"

#include "support/GtestScriptedDialogs.h"
#include "support/QtPrinters.h"

#include "db/Database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace vm::shared;
using vm::db::Database;
using vm::ui::Answer;
using vm::ui::Buttons;
using vm::ui::Icon;

namespace {

// Keeps processing events until the time has passed. A plain sleep would not do: the notice's
// timers fire only while events are handled, so it would neither refresh nor close. The 5 limits a
// single pass to about 5 ms, so the clock is looked at often.
void runEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The routine on screen, over an archive that a second workstation can lock.
class ErrorRoutineOnScreen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("Archivio.mdb"));
        db = Database::create(path);
        db.createTable(QStringLiteral("Numeri"), {QStringLiteral("Valore"), vm::db::FieldType::Long});
    }
    qint64 rows() const { return db.scalar(QStringLiteral("SELECT COUNT(*) FROM Numeri")).toLong(); }

    QTemporaryDir dir;
    QString path;
    Database db;
    StatoGlobale stato;
    vm::ui::GtestScriptedDialogs dialogs;
    // Built from dialogs and stato, and itself handed to errori, so these members have to stay in
    // this order.
    AvvisiForm avvisi{dialogs, stato};
    GestoreErrori errori{stato, avvisi};
};

TEST_F(ErrorRoutineOnScreen, BusyNoticeStaysUpWhileAnotherWorkstationHoldsTheLockAndClosesAfter)
{
    Database other = Database::openSeparate(path);
    // The open transaction with its uncommitted insert is what makes the write through db find the
    // archive busy.
    other.beginTransaction();
    other.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {1});
    const QObject scope; // the timer goes with the test, fired or not
    // The commit comes from the event loop of this same thread. It can happen only if the routine
    // handles events between retries; a wait that blocked would keep the lock in place.
    QTimer::singleShot(700, &scope, [&] { other.commit(); });

    // What the operator sees while the routine waits.
    QStringList labels;
    // The addresses serve only to tell one notice from another; they are never followed, as a
    // notice may be deleted in the meantime.
    QList<const Attendere *> notices;
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Attendere *notice = avvisi.attendere(); notice && notice->isVisible()) {
            shown = true;
            if (!notices.contains(notice))
                notices << notice;
            EXPECT_EQ(notice->windowTitle(), "Avviso dal Database");
            labels << notice->Label1->text();
        }
    });
    watch.start(20);

    const bool written = errori.step([&] { db.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {2}); });
    watch.stop();

    EXPECT_TRUE(written);
    // One row from the other workstation and one from the retried insert: the retries did not
    // write theirs twice.
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(shown);
    EXPECT_EQ(notices.size(), 1); // one notice for the whole wait, no flicker between retries
    EXPECT_GE(stato.ContatoreErrori, 2); // a lock wait of about 0.7 s takes more than one retry
    // The number between the double slashes is the count of retries, as in "//3//" after the
    // third.
    static const QRegularExpression counted(QStringLiteral("^Attendere\\.\\.\\. Database Occupato  //(\\d+)//$"));
    bool countedSeen = false;
    for (const QString &label : labels) {
        const auto match = counted.match(label);
        if (match.hasMatch()) {
            countedSeen = true;
            EXPECT_GE(match.captured(1).toInt(), 1);
            // The counter is read after the wait, when it is at its highest, so each number shown
            // earlier must lie between 1 and it.
            EXPECT_LE(match.captured(1).toInt(), stato.ContatoreErrori);
        } else {
            EXPECT_EQ(label, "Attendere... Database Occupato"); // before the first refresh
        }
    }
    EXPECT_TRUE(countedSeen);

    // Still up right after the last retry, gone 222 ms later.
    ASSERT_NE(avvisi.attendere(), nullptr);
    // Longer than the 222 ms, so that a somewhat late timer does not fail the test.
    runEventsFor(400);
    EXPECT_EQ(avvisi.attendere(), nullptr);
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

TEST_F(ErrorRoutineOnScreen, NoticeClosesItselfWhenNoRetryFollows)
{
    // Called directly, with no error behind it, so ContatoreErrori is still 0 and the refreshed
    // label below ends in "//0//".
    avvisi.occupato();
    Attendere *notice = avvisi.attendere();
    ASSERT_NE(notice, nullptr);
    // The notice deletes itself once closed: it is watched, never reached through a stale pointer,
    // however late a loaded machine runs the test's events.
    const QPointer<Attendere> closed = notice;
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->Label1->text(), "Attendere... Database Occupato");
    QString atClose; // what it showed as it closed: refreshed before its time ran out
    // Reads the label at the moment the closing timer fires. With notice as context object, the
    // connection ends when the notice is destroyed.
    QObject::connect(notice->TimerAttesa, &QTimer::timeout, notice, [&] { atClose = closed->Label1->text(); });
    runEventsFor(350);
    EXPECT_EQ(avvisi.attendere(), nullptr);
    EXPECT_EQ(atClose, "Attendere... Database Occupato  //0//");
    // The next retry makes a new one; the closed one is gone by then.
    avvisi.occupato();
    Attendere *next = avvisi.attendere();
    ASSERT_NE(next, nullptr);
    // A QPointer becomes null when its object is destroyed, so this shows that the first notice
    // was deleted and not merely hidden.
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->Label1->text(), "Attendere... Database Occupato");
}

TEST_F(ErrorRoutineOnScreen, DiagnosticsBoxOkRetriesAndAnnullaGoesOn)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    // Both boxes must show this whole text: heading, error number with its description, then the
    // question.
    const QString box = QStringLiteral("  -- Messaggi di Errore Attivo (in Config->Utility) --  \n\n"
                                       "3078 Impossibile trovare la tabella 'Mancante'.\nRipetere Stessa Istruzione ?");
    dialogs.expectMessage(QStringLiteral("Ripetere Stessa Istruzione ?")).buttons(Buttons::OkCancel).icon(Icon::Critical).answer(Answer::Ok);
    dialogs.expectMessage(QStringLiteral("Ripetere Stessa Istruzione ?")).buttons(Buttons::OkCancel).icon(Icon::Critical).answer(Answer::Cancel);
    int attempts = 0;
    const bool done = errori.step([&] {
        ++attempts;
        throw vm::db::DbError(3078, QStringLiteral("Impossibile trovare la tabella 'Mancante'."));
    });
    EXPECT_FALSE(done);
    // The first run and the retry after OK. Annulla after the second failure ends the step with
    // false instead of passing the exception on.
    EXPECT_EQ(attempts, 2);
    ASSERT_EQ(dialogs.prompts().size(), 2);
    EXPECT_EQ(dialogs.prompts()[0].text, box);
    EXPECT_EQ(dialogs.prompts()[0].title, vm::ui::Dialogs::programTitle());
    EXPECT_EQ(dialogs.prompts()[1].text, box);
}

TEST_F(ErrorRoutineOnScreen, AWriteAnsweredGoOnRollsBackAndTellsTheOperator)
{
    stato.configurazione.AbilitaDiagnosticaErrori = true;
    dialogs.expectMessage(QStringLiteral("Ripetere Stessa Istruzione ?")).answer(Answer::Cancel);
    dialogs.expectMessage(QStringLiteral("Il documento non è stato salvato.")).buttons(Buttons::Ok).icon(Icon::Exclamation);
    // The first insert succeeds and the second fails for want of its table, so there is something
    // to roll back.
    const bool saved = errori.write(db, QStringLiteral("Il documento non è stato salvato."), [&] {
        db.execute(QStringLiteral("INSERT INTO Numeri (Valore) VALUES (?)"), {1});
        db.execute(QStringLiteral("INSERT INTO Mancante (Valore) VALUES (?)"), {2});
    });
    EXPECT_FALSE(saved);
    // Inside write, going on does not mean keeping what worked: the insert that succeeded is
    // undone too.
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(dialogs.prompts().size(), 2);
    EXPECT_TRUE(dialogs.prompts()[1].text.startsWith(QStringLiteral("Il documento non è stato salvato.\n\n")));
}

} // namespace
