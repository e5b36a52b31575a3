// Two workstations saving new invoices of one numbering group at the same time, each in a process
// of its own on the same archive file.
#include "DocumentsTestArchive.h"
#include "MotoreTestSupport.h"

#include "support/Workstation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using vm::documents::EsitoCaricamento;
using vm::documents::test::DocumentsTestArchive;
using vm::documents::test::MotoreTest;
using vm::documents::test::riga;

namespace {

// Documents saved by each process, so the two together must use the numbers 1 to 400.
constexpr int DocumentiPerPostazione = 200;

TEST(TwoWorkstations, NewInvoicesOfOneGroupNeverShareANumber)
{
    DocumentsTestArchive archivio;
    const vm::archive::LockRetry noRetry(0, {});
    vm::archive::TableProcedure(archivio.db, noRetry).apply(*vm::archive::TableCatalogue::find(QStringLiteral("Righe")));
    // Both types belong to one group although each process saves a different one. The two
    // therefore draw on one sequence, and a number used by both types counts as a duplicate.
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, QStringLiteral("Fattura"));
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, QStringLiteral("Fattura Accompagnatoria"));
    // The test's own connection is closed before the processes start, so it cannot hold a lock
    // they would wait for. The archive is opened again for the counts.
    archivio.db.close();

    // The helper program is looked for beside the test's executable, so it has to be built into
    // the same directory.
    const QString programma = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("documenti_postazione"));
    QProcess postazioni[2];
    const QString tipi[2] = {QStringLiteral("Fattura"), QStringLiteral("Fattura Accompagnatoria")};
    // start returns without waiting for the process to end, so the two run side by side. Waiting
    // inside this loop would run them one after the other and they would not compete.
    for (int i = 0; i < 2; ++i)
        postazioni[i].start(programma, {archivio.stato.programma.PercorsoArchivio, tipi[i], QString::number(DocumentiPerPostazione),
                                        QStringLiteral("15/03/2025")});
    int ripresi = 0;
    for (QProcess &p : postazioni) {
        // Up to ten minutes for each process. A program that could not be started also ends here,
        // with its error text.
        ASSERT_TRUE(p.waitForFinished(600000)) << p.errorString().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(uscita.startsWith(QStringLiteral("saved %1 ").arg(DocumentiPerPostazione))) << uscita.toStdString();
        // Fields count from 0, so this is the fourth word of the output. A missing or non-numeric
        // word adds 0.
        ripresi += uscita.section(u' ', 3, 3).toInt();
    }

    const vm::db::Database db = vm::db::Database::open(archivio.stato.programma.PercorsoArchivio);
    const auto valore = [&db](const char *sql) { return db.scalar(QString::fromLatin1(sql)).toLong(); };
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Testate"), 2 * DocumentiPerPostazione);
    // The type is left out on purpose, since the numbers must differ across the whole group.
    // Together with the minimum of 1 and the maximum of 400, 400 distinct numbers leave no gap.
    EXPECT_EQ(valore("SELECT COUNT(DISTINCT NroDoc) FROM Testate"), 2 * DocumentiPerPostazione) << "a number stored twice";
    EXPECT_EQ(valore("SELECT MIN(NroDoc) FROM Testate"), 1);
    EXPECT_EQ(valore("SELECT MAX(NroDoc) FROM Testate"), 2 * DocumentiPerPostazione) << "a number left out";
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Testate WHERE TipoDoc = 'Fattura'"), DocumentiPerPostazione);
    // Every document whole: its line and its instalment under its own number.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Righe r JOIN Testate t ON t.TipoDoc = r.TipoDoc AND t.NroDoc = r.NroDoc"),
              2 * DocumentiPerPostazione);
    // The join also compares amounts, so an instalment stored under the right number but with
    // another document's total would lower the count.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Pagamenti p JOIN Testate t ON t.TipoDoc = p.TipoDoc AND t.NroDoc = p.NroDoc "
                     "AND p.ImportoFattura = t.Totale"),
              2 * DocumentiPerPostazione);
    // Goes into the test report without being checked, because how often the processes collide
    // depends on timing.
    RecordProperty("NumbersRetaken", ripresi);
}

// Another workstation holds the archive's write lock and does not let it go: the operator is told
// within seconds, not after a minute, and nothing of the save stays.
class LockedElsewhere : public MotoreTest
{
};

TEST_F(LockedElsewhere, ASaveAndANewDocumentGiveUpWithinSeconds)
{
    // Applied to the save and to the new document separately, not to their sum.
    constexpr qint64 Limite = 10000; // ms
    motore.doc.TipoDoc = fattura;
    // NonRegistrato is the expected outcome here: the new document has been prepared but is not
    // stored yet.
    ASSERT_EQ(motore.Nuovo_Click(), EsitoCaricamento::NonRegistrato);
    motore.doc.RagSociale = QStringLiteral("Rossi Mario");
    motore.doc.RigheFatt = {riga(QStringLiteral("Camera"), QStringLiteral("1"), QStringLiteral("100,00"), QStringLiteral("10"))};
    motore.doc.DocumentoModificato = true;
    const QString percorso = archivio.stato.programma.PercorsoArchivio;
    archivio.db.close(); // every step opens the archive anew, as the program does

    Workstation altra(QStringLiteral("blocca"), percorso);
    // The answer is awaited before the clock starts, so the start-up of the other process is not
    // counted.
    ASSERT_EQ(altra.answer(), QStringLiteral("aperto"));
    QElapsedTimer orologio;
    orologio.start();
    // The expected message is queued before the call that shows it.
    dialoghi.attendi(Tipo::Messaggio, QStringLiteral("Il documento non è stato registrato."));
    EXPECT_FALSE(motore.Registra_Click().registrato);
    // restart returns the time passed and starts again from zero, so the second measurement covers
    // the new document alone.
    const qint64 registra = orologio.restart();
    EXPECT_LT(registra, Limite);
    EXPECT_GT(archivio.avvisi.busy, 0) << "the error routine's busy notice was up while it waited";

    // The failed save leaves unsaved content. With the flag cleared, the next step does not have
    // to ask whether to save it.
    motore.doc.DocumentoModificato = false;
    // The outcome is not compared, since what matters here is how soon the call returns.
    motore.Nuovo_Click();
    const qint64 nuovo = orologio.elapsed();
    EXPECT_LT(nuovo, Limite);
    RecordProperty("SaveGaveUpMs", int(registra));
    RecordProperty("NewGaveUpMs", int(nuovo));

    // The other process has to finish first, so that the counts read an archive nobody holds
    // locked.
    ASSERT_EQ(altra.close(), QStringLiteral("chiuso"));
    archivio.db = vm::db::Database::open(percorso);
    EXPECT_EQ(conta(QStringLiteral("Testate")), 0);
    EXPECT_EQ(conta(QStringLiteral("Righe")), 0);
    EXPECT_EQ(conta(QStringLiteral("Pagamenti")), 0);
}

} // namespace
