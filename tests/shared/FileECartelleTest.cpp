/*
 * Tries the file helpers on real files in temporary folders, comparing written files byte for
 * byte. StatoFile is expected to answer -999 for a missing file, 0 for a free one and -1 for an
 * archive open elsewhere, with FileInUso as the yes or no beside it. To have a file truly held,
 * the tests start other processes, wait until these have it open, ask, and then end them and ask
 * again.
 */
#include "shared/FileECartelle.h"

#include "core/Paths.h"
#include "db/Database.h"

#include "support/QtPrinters.h"
#include "support/Workstation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace vm::shared;

namespace {

// Opened without text mode, so the line ends CR LF stay visible to the comparisons. A file that
// cannot be opened reads as empty and fails the comparison.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ScriviIni, CreatesTheFileTheSectionAndTheKeyAndReplacesAValue)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("QLStampa.ini"));
    ScriviIni(ini, QStringLiteral("Stampa"), QStringLiteral("Documento"), QStringLiteral("Fattura"));
    EXPECT_EQ(contentOf(ini), QByteArray("[Stampa]\r\nDocumento=Fattura\r\n"));
    // Section and key are found whatever their case, and the spelling already in the file stays:
    // Documento keeps its name and gets the new value. Copie is then added to the same section.
    ScriviIni(ini, QStringLiteral("stampa"), QStringLiteral("DOCUMENTO"), QStringLiteral("Ricevuta"));
    ScriviIni(ini, QStringLiteral("Stampa"), QStringLiteral("Copie"), QStringLiteral("2"));
    EXPECT_EQ(contentOf(ini), QByteArray("[Stampa]\r\nDocumento=Ricevuta\r\nCopie=2\r\n"));
}

TEST(ScriviProgrammaInf, WritesTheThreeKeysAnew)
{
    QTemporaryDir dir;
    StatoGlobale stato;
    stato.programma.CartellaCondivisa = dir.path();
    stato.programma.PercorsoProgramma = QStringLiteral("/home/utente/.local/share/Velmora");
    const QString inf = dir.filePath(QStringLiteral("Programma.inf"));
    // An older file with a foreign section is laid down first; its absence from the result shows
    // the file is replaced, not merged.
    QFile old(inf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[Vecchio]\r\nChiave=1\r\n");
    old.close();

    ScriviProgrammaInf(stato, QStringLiteral("3.9.4"));
    EXPECT_EQ(contentOf(inf), QByteArray("[Programma]\r\nProgramma=Velmora\r\nVersione=3.9.4\r\n"
                                         "Percorso=/home/utente/.local/share/Velmora\r\n"));
}

TEST(StatoFile, MissingReadableAndHeldElsewhere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archivio.mdb"));
    EXPECT_EQ(StatoFile(path), -999);
    EXPECT_FALSE(FileInUso(path));
    EXPECT_FALSE(FileEsiste(path));
    EXPECT_TRUE(FileEsiste(dir.path()));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("dati");
    file.close();
    EXPECT_EQ(StatoFile(path), 0);
    EXPECT_FALSE(FileInUso(path));

    // Another program holds it open.
    QProcess holder;
    // tail -f keeps the file open for as long as it runs, which makes it a simple holder from
    // outside this process.
    holder.start(QStringLiteral("tail"), {QStringLiteral("-f"), path});
    ASSERT_TRUE(holder.waitForStarted());
    bool seen = false;
    // waitForStarted() tells that tail was launched, not that it has opened the file yet. The loop
    // therefore asks up to 50 times, 20 ms apart, about a second in all.
    for (int i = 0; i < 50 && !seen; ++i) {
        seen = FileInUso(path);
        if (!seen)
            QThread::msleep(20);
    }
    // The wait matters: the file counts as released once the process has really ended, and the 0
    // expected below depends on that.
    holder.kill();
    holder.waitForFinished();
    EXPECT_TRUE(seen);
    EXPECT_EQ(StatoFile(path), 0);
}

TEST(StatoFile, AnArchiveOpenOnAnotherWorkstationIsInUse)
{
    // The backup, the restore and the compaction ask this before they touch the archive; the
    // other workstation is seen only by the mark its program keeps beside the archive.
    QTemporaryDir dir;
    const QString archivio = dir.filePath(QStringLiteral("Archivio.mdb"));
    // Closed at once, so the test's own connection does not count as a user of the archive.
    vm::db::Database::create(archivio).close();
    EXPECT_EQ(StatoFile(archivio), 0);
    {
        Workstation altra(QStringLiteral("remoto"), archivio);
        // The answer is awaited before asking, otherwise StatoFile could run before the other
        // program has opened the archive.
        ASSERT_EQ(altra.answer(), QStringLiteral("aperto"));
        EXPECT_EQ(StatoFile(archivio), -1);
        EXPECT_TRUE(FileInUso(archivio));
        EXPECT_EQ(altra.close(), QStringLiteral("chiuso"));
        EXPECT_EQ(StatoFile(archivio), 0);
    }
    Workstation locale(QStringLiteral("apri"), archivio);
    ASSERT_EQ(locale.answer(), QStringLiteral("aperto"));
    EXPECT_TRUE(FileInUso(archivio));
    // Killed, not closed: the program gets no chance to tidy up, yet the archive must read as
    // free.
    locale.kill();
    EXPECT_FALSE(FileInUso(archivio)) << "a program that ended leaves no mark";
}

TEST(CartellaSpeciale, TheThreeNamesWithoutTrailingSeparator)
{
    QTemporaryDir home;
    // HOME is swapped just around the call and put back before the checks, so a failing
    // expectation cannot leave later tests with the temporary folder.
    const QByteArray previous = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    const QString documenti = CartellaSpeciale(QStringLiteral("CartellaDocumenti"));
    qputenv("HOME", previous);

    EXPECT_FALSE(documenti.isEmpty());
    EXPECT_FALSE(documenti.endsWith(u'/'));
    EXPECT_TRUE(documenti.startsWith(home.path()));
    EXPECT_FALSE(CartellaSpeciale(QStringLiteral("CartellaProgrammi")).isEmpty());
    EXPECT_FALSE(CartellaSpeciale(QStringLiteral("CartellaProgrammi")).endsWith(u'/'));
    EXPECT_EQ(CartellaSpeciale(QStringLiteral("Altro")), "");
}

} // namespace
