// Two workstations saving new invoices of one numbering group at the same time, each in a process
// of its own on the same archive file.
#include "DocumentsTestArchive.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using vm::documents::test::DocumentsTestArchive;

namespace {

constexpr int DocumentiPerPostazione = 200;

TEST(TwoWorkstations, NewInvoicesOfOneGroupNeverShareANumber)
{
    DocumentsTestArchive archivio;
    const vm::archive::LockRetry noRetry(0, {});
    vm::archive::TableProcedure(archivio.db, noRetry).apply(*vm::archive::TableCatalogue::find(QStringLiteral("Righe")));
    archivio.gruppo(QStringLiteral("Fatturazione"), 0, QStringLiteral("Fattura"));
    archivio.gruppo(QStringLiteral("Fatturazione"), 1, QStringLiteral("Fattura Accompagnatoria"));
    archivio.db.close();

    const QString programma = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("documenti_postazione"));
    QProcess postazioni[2];
    const QString tipi[2] = {QStringLiteral("Fattura"), QStringLiteral("Fattura Accompagnatoria")};
    for (int i = 0; i < 2; ++i)
        postazioni[i].start(programma, {archivio.stato.programma.PercorsoArchivio, tipi[i], QString::number(DocumentiPerPostazione),
                                        QStringLiteral("15/03/2025")});
    int ripresi = 0;
    for (QProcess &p : postazioni) {
        ASSERT_TRUE(p.waitForFinished(600000)) << p.errorString().toStdString();
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QString uscita = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(uscita.startsWith(QStringLiteral("saved %1 ").arg(DocumentiPerPostazione))) << uscita.toStdString();
        ripresi += uscita.section(u' ', 3, 3).toInt();
    }

    const vm::db::Database db = vm::db::Database::open(archivio.stato.programma.PercorsoArchivio);
    const auto valore = [&db](const char *sql) { return db.scalar(QString::fromLatin1(sql)).toLong(); };
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Testate"), 2 * DocumentiPerPostazione);
    EXPECT_EQ(valore("SELECT COUNT(DISTINCT NroDoc) FROM Testate"), 2 * DocumentiPerPostazione) << "a number stored twice";
    EXPECT_EQ(valore("SELECT MIN(NroDoc) FROM Testate"), 1);
    EXPECT_EQ(valore("SELECT MAX(NroDoc) FROM Testate"), 2 * DocumentiPerPostazione) << "a number left out";
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Testate WHERE TipoDoc = 'Fattura'"), DocumentiPerPostazione);
    // Every document whole: its line and its instalment under its own number.
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Righe r JOIN Testate t ON t.TipoDoc = r.TipoDoc AND t.NroDoc = r.NroDoc"),
              2 * DocumentiPerPostazione);
    EXPECT_EQ(valore("SELECT COUNT(*) FROM Pagamenti p JOIN Testate t ON t.TipoDoc = p.TipoDoc AND t.NroDoc = p.NroDoc "
                     "AND p.ImportoFattura = t.Totale"),
              2 * DocumentiPerPostazione);
    RecordProperty("NumbersRetaken", ripresi);
}

} // namespace
