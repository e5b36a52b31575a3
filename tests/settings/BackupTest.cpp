/*
 * Checks the life of the archive file: daily backup, clean-up of old backups, restore, compaction
 * and the purge of old data. The tests work on files in a temporary folder and judge the outcome
 * by listing folders and reopening databases, besides looking at returned values. Backup, clean-up
 * and restore list share one naming rule, the day written as the file name, while unfinished work
 * carries a name ending in .nuovo until it is renamed into place. Several tests make a step fail
 * on purpose and then check that the earlier file still opens with its data.
 */
#include "settings/BackupArchivio.h"
#include "settings/CancellazioneDati.h"
#include "settings/CompattazioneArchivio.h"
#include "settings/PuliziaBackup.h"
#include "settings/RipristinoBackup.h"

#include "settings/SettingsTestSupport.h"
#include "support/Workstation.h"

#include "db/ArchiveFile.h"
#include "db/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSysInfo>

#include <gtest/gtest.h>

using vm::DateTime;
using vm::db::ArchiveFile;
using vm::db::Value;
using namespace vm::settings;

namespace vm::settings {

// The step's name, in test names and printed values.
inline const char *nomePasso(CompattazioneArchivio::Passo passo)
{
    // There is no default label, so a compiler can warn when a new step is added without a name
    // here.
    switch (passo) {
    case CompattazioneArchivio::Passo::Compattazione: return "Compattazione";
    case CompattazioneArchivio::Passo::Verifica: return "Verifica";
    case CompattazioneArchivio::Passo::Sostituzione: return "Sostituzione";
    }
    // Reached only by a value outside the enumeration. GoogleTest accepts just letters, digits and
    // underscores in test names, so a step that takes part in the suite needs a case of its own
    // above.
    return "?";
}

// GoogleTest finds PrintTo through the namespace of the argument's type, so it has to stand in
// vm::settings and not in the unnamed namespace below.
inline void PrintTo(CompattazioneArchivio::Passo passo, std::ostream *os)
{
    *os << nomePasso(passo);
}

} // namespace vm::settings

namespace {

class BackupTest : public test::SettingsArchive
{
protected:
    // Takes a path, so the same reading serves the archive in use, a backup and the safety copy.
    QString ragSociale(const QString &archivio) const
    {
        return vm::db::Database::openSeparate(archivio)
            .scalar(QStringLiteral("SELECT RagSociale FROM Configurazioni"))
            .toString();
    }
    QString cartella(const QString &nome) const { return dir.filePath(nome); }
    // Sorted by name, so a test can compare the whole folder with an exact list.
    QStringList file(const QString &nome) const { return QDir(cartella(nome)).entryList(QDir::Files, QDir::Name); }
    // ASSERT_TRUE leaves only this function, which is why it returns void: if the file cannot be
    // opened the failure is recorded, but the calling test goes on. An existing file is
    // overwritten.
    void crea(const QString &percorso, const QByteArray &contenuto = "x") const
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    const QString &archivioPercorso() const { return stato.programma.PercorsoArchivio; }
};

TEST_F(BackupTest, ABackupIsNamedByItsDayOpensAndHoldsTheData)
{
    // The name is day, month and two-digit year, each padded to two digits: 5 March 2025 gives
    // 050325.
    EXPECT_EQ(BackupArchivio::NomeFileBackup(DateTime::fromDate(2025, 3, 5)), QStringLiteral("050325.mdb"));
    EXPECT_EQ(BackupArchivio::NomeFileBackup(DateTime::fromDate(2024, 12, 31)), QStringLiteral("311224.mdb"));
    impostazioni({{"RagSociale", "Albergo Prima"}});
    // A folder given without its final separator still receives the file, inside it.
    const QString backup = cartella(QStringLiteral("Backup"));
    const auto primo = BackupArchivio::esegui(archivioPercorso(), backup, QStringLiteral("050325.mdb"));
    ASSERT_TRUE(primo.eseguito) << primo.motivo.toStdString();
    EXPECT_EQ(primo.percorso, cartella(QStringLiteral("Backup/050325.mdb")));
    EXPECT_TRUE(ArchiveFile::isSound(primo.percorso));
    EXPECT_EQ(ragSociale(primo.percorso), QStringLiteral("Albergo Prima"));

    // The same day again: one file, the later one, and no work file beside it.
    impostazioni({{"RagSociale", "Albergo Dopo"}});
    // The folder now ends with a separator, unlike in the first call, and must lead to the same
    // file. The listing below would also show a leftover work file.
    ASSERT_TRUE(BackupArchivio::esegui(archivioPercorso(), backup + u'/', QStringLiteral("050325.mdb")).eseguito);
    EXPECT_EQ(file(QStringLiteral("Backup")), QStringList{QStringLiteral("050325.mdb")});
    EXPECT_EQ(ragSociale(primo.percorso), QStringLiteral("Albergo Dopo"));
}

TEST_F(BackupTest, ABackupThatCannotBeMadeLeavesTheEarlierFileOfTheDay)
{
    impostazioni({{"RagSociale", "Albergo Prima"}});
    const QString backup = cartella(QStringLiteral("Backup"));
    ASSERT_TRUE(BackupArchivio::esegui(archivioPercorso(), backup, QStringLiteral("050325.mdb")).eseguito);
    // The archive is gone meanwhile: nothing replaces the day's file.
    const QString archivio = archivioPercorso();
    ASSERT_TRUE(QFile::rename(archivio, archivio + QStringLiteral(".via")));
    // The source is missing, so the call must fail with a reason and leave yesterday's or today's
    // finished file alone. The name checked below still reads Albergo Prima, so the file was not
    // emptied or half replaced.
    const auto fallito = BackupArchivio::esegui(archivio, backup, QStringLiteral("050325.mdb"));
    EXPECT_FALSE(fallito.eseguito);
    EXPECT_FALSE(fallito.motivo.isEmpty());
    EXPECT_EQ(file(QStringLiteral("Backup")), QStringList{QStringLiteral("050325.mdb")});
    EXPECT_EQ(ragSociale(cartella(QStringLiteral("Backup/050325.mdb"))), QStringLiteral("Albergo Prima"));
    // A folder whose parent is missing receives nothing.
    QFile::rename(archivio + QStringLiteral(".via"), archivio);
    // The archive is back in its place, so the missing parent folder is what makes this call fail.
    // The parent must not be created along the way either.
    EXPECT_FALSE(BackupArchivio::esegui(archivio, cartella(QStringLiteral("Manca/Backup")), QStringLiteral("050325.mdb")).eseguito);
    EXPECT_FALSE(QFileInfo::exists(cartella(QStringLiteral("Manca"))));
}

TEST_F(BackupTest, AnArchiveWithMuchFreeSpaceIsBackedUpCompacted)
{
    {
        // The scope closes this connection before the backup starts.
        const vm::db::Database db = archivio();
        vm::db::Transaction t(db);
        for (int i = 0; i < 3000; ++i)
            db.execute(QStringLiteral("INSERT INTO Variabili (Nomevar, ValoreStringa) VALUES (?, ?)"),
                       {QStringLiteral("v%1").arg(i), QString(200, u'x')});
        t.commit();
        // Deleting the rows frees their pages inside the file but does not shrink it, which gives
        // the free space this test needs.
        db.execute(QStringLiteral("DELETE FROM Variabili"));
    }
    // Guards the premise: without at least a quarter of the file free, the size check below would
    // prove nothing.
    ASSERT_GE(ArchiveFile::freeShare(archivioPercorso()), 0.25);
    const auto r = BackupArchivio::esegui(archivioPercorso(), cartella(QStringLiteral("Backup")), QStringLiteral("010125.mdb"));
    ASSERT_TRUE(r.eseguito) << r.motivo.toStdString();
    // With a quarter or more of the pages free, a compacted copy must come out below three
    // quarters of the archive's size.
    EXPECT_LT(QFileInfo(r.percorso).size(), QFileInfo(archivioPercorso()).size() * 3 / 4);
    EXPECT_TRUE(ArchiveFile::isSound(r.percorso));
}

TEST_F(BackupTest, EveryBackupIsCompactedAlsoWithLittleFreeSpace)
{
    {
        const vm::db::Database db = archivio();
        vm::db::Transaction t(db);
        // The numbers are padded to four digits so that comparing names as text follows their
        // numeric order; unpadded, v100 would come before v50. The first round of the loop below
        // deletes names under v0050, that is v0000 to v0049, and the second those under v0100.
        for (int i = 0; i < 3000; ++i)
            db.execute(QStringLiteral("INSERT INTO Variabili (Nomevar, ValoreStringa) VALUES (?, ?)"),
                       {QStringLiteral("v%1").arg(i, 4, 10, QLatin1Char('0')), QString(200, u'x')});
        t.commit();
        // The first rows go, fifty at a time, until about one page in twenty is free.
        for (int via = 0; ArchiveFile::freeShare(archivioPercorso()) < 0.04 && via < 3000; via += 50)
            db.execute(QStringLiteral("DELETE FROM Variabili WHERE Nomevar < ?"),
                       {QStringLiteral("v%1").arg(via + 50, 4, 10, QLatin1Char('0'))});
    }
    const double libere = ArchiveFile::freeShare(archivioPercorso());
    // The two bounds keep the free share between 4 and 10 per cent, well under the quarter of the
    // previous test, so compaction cannot be explained by a large amount of free space.
    ASSERT_GE(libere, 0.04);
    ASSERT_LE(libere, 0.10);
    // Counted before the backup, to show at the end that compacting lost no rows.
    const qint64 restanti = archivio().scalar(QStringLiteral("SELECT count(*) FROM Variabili")).toLong();
    const auto r = BackupArchivio::esegui(archivioPercorso(), cartella(QStringLiteral("Backup")), QStringLiteral("010125.mdb"));
    ASSERT_TRUE(r.eseguito) << r.motivo.toStdString();
    EXPECT_LT(QFileInfo(r.percorso).size(), QFileInfo(archivioPercorso()).size());
    // An exact comparison is right here: with no free pages the share is zero, not a rounded
    // fraction.
    EXPECT_EQ(ArchiveFile::freeShare(r.percorso), 0.0);
    EXPECT_TRUE(ArchiveFile::isSound(r.percorso));
    EXPECT_EQ(vm::db::Database::openSeparate(r.percorso).scalar(QStringLiteral("SELECT count(*) FROM Variabili")).toLong(),
              restanti);
}

TEST(PuliziaBackupTest, TheBackupDayOfAName)
{
    // Six digits are read as day, month and a year of this century, so 24 gives 2024 and 35 gives
    // 2035. Eight digits carry the full year, as in 31121999. The extension may be .mdb or .ldb.
    EXPECT_EQ(PuliziaBackup::giornoBackup(QStringLiteral("311224.mdb")), DateTime::fromDate(2024, 12, 31));
    EXPECT_EQ(PuliziaBackup::giornoBackup(QStringLiteral("010135.ldb")), DateTime::fromDate(2035, 1, 1));
    EXPECT_EQ(PuliziaBackup::giornoBackup(QStringLiteral("31121999.mdb")), DateTime::fromDate(1999, 12, 31));
    EXPECT_FALSE(PuliziaBackup::giornoBackup(QStringLiteral("Archivio.mdb")));
    EXPECT_FALSE(PuliziaBackup::giornoBackup(QStringLiteral("310224.mdb"))); // no 31 February
    // A name with nothing before the extension has no day, and neither has one made of letters.
    EXPECT_FALSE(PuliziaBackup::giornoBackup(QStringLiteral(".mdb")));
}

TEST_F(BackupTest, TheCleanUpKeepsTheNewestDaysAndTouchesNoOtherFile)
{
    // 30 backups of distinct days from 2028 to 2031, one day with its lock file, and a stranger.
    QDir().mkpath(cartella(QStringLiteral("Backup")));
    QStringList nomi;
    for (int i = 0; i < 30; ++i) {
        // Steps of 40 days make the order of names differ from the order of days: 8 November 2028
        // gives 081128, which sorts before 110728 of 11 July though it is later. A clean-up that
        // went by name would delete the wrong files.
        const DateTime giorno = DateTime::fromDate(2028, 6, 1).addDays(i * 40);
        nomi << BackupArchivio::NomeFileBackup(giorno);
        crea(cartella(QStringLiteral("Backup/") + nomi.last()));
    }
    // Dropping the four characters of .mdb gives the lock file the same day as the oldest backup,
    // so the two must go together.
    crea(cartella(QStringLiteral("Backup/") + nomi.first().chopped(4) + QStringLiteral(".ldb")));
    crea(cartella(QStringLiteral("Backup/note.mdb")));
    // Zero to keep means that nothing is deleted, not that everything is.
    EXPECT_EQ(PuliziaBackup::pulisci(cartella(QStringLiteral("Backup")), 0), QStringList());
    const QStringList cancellati = PuliziaBackup::pulisci(cartella(QStringLiteral("Backup")), 25);
    EXPECT_EQ(cancellati.size(), 6); // the 5 oldest days, the oldest with its .ldb
    const QStringList restano = file(QStringLiteral("Backup"));
    // There were 30 backups, one lock file and note.mdb, 32 files in all; less the 6 deleted, 26
    // remain.
    EXPECT_EQ(restano.size(), 26);
    EXPECT_TRUE(restano.contains(QStringLiteral("note.mdb")));
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(restano.contains(nomi.at(i)), i >= 5) << nomi.at(i).toStdString();

    // 20 to keep, 20 backups and a stranger: nothing goes.
    QStringList venti;
    for (int i = 0; i < 20; ++i)
        venti << BackupArchivio::NomeFileBackup(DateTime::fromDate(2025, 1, 1).addDays(i));
    // daCancellare works on a list of names without touching a folder. The stranger does not count
    // towards the 20, otherwise one backup would be chosen.
    EXPECT_EQ(PuliziaBackup::daCancellare(venti + QStringList{QStringLiteral("note.txt")}, 20), QStringList());
}

// A backup or a restore killed before its rename leaves its work file, as large as the archive,
// and the work file's journal. The next backup into the folder (the next restore beside the
// archive) removes those whose process is gone, and never the work of a process still running or
// of another computer sharing the folder.
TEST_F(BackupTest, TheWorkOfARunKilledBeforeItsRenameIsRemovedByTheNextOne)
{
    QProcess finito, vivo;
    finito.start(QStringLiteral("true"));
    ASSERT_TRUE(finito.waitForStarted());
    // The number has to be read while QProcess still holds it, since processId returns 0 once the
    // program has ended. After waitForFinished it stands for a process that is gone.
    const QString morto = QString::number(finito.processId());
    ASSERT_TRUE(finito.waitForFinished());
    // Stays alive during the test, so its number stands for a run still at work.
    vivo.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(vivo.waitForStarted());
    const QString inVita = QString::number(vivo.processId());
    // Ends the sleeping process on every way out, also when an ASSERT leaves the test early.
    const auto fine = qScopeGuard([&vivo] {
        vivo.kill();
        vivo.waitForFinished();
    });
    const QString questo = QSysInfo::machineHostName();
    // Half of the archive's bytes give the leftovers the look of a copy cut short.
    QByteArray mezzoArchivio;
    {
        QFile f(archivioPercorso());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        mezzoArchivio = f.read(f.size() / 2);
    }
    const QString backup = cartella(QStringLiteral("Backup"));
    QDir().mkpath(backup);
    // A work file is named after its target, then the process number, then @ and the computer
    // where given, then .nuovo, with -journal added for its journal. A name without a computer is
    // judged by the processes of this one.
    const QStringList interrotti{
        QStringLiteral("050325.mdb.") + morto + QStringLiteral(".nuovo"), // as earlier versions named it
        QStringLiteral("050325.mdb.") + morto + QStringLiteral(".nuovo-journal"),
        QStringLiteral("040325.mdb.") + morto + u'@' + questo + QStringLiteral(".nuovo"),
        QStringLiteral("040325.mdb.") + morto + u'@' + questo + QStringLiteral(".nuovo-journal"),
    };
    // Kept for different reasons: a process still running, with and without the computer's name;
    // this program's own number; a dead number that belongs to another computer; a finished
    // backup; and two names that hold no process number.
    const QStringList daTenere{
        QStringLiteral("030325.mdb.") + inVita + QStringLiteral(".nuovo"),
        QStringLiteral("030325.mdb.") + inVita + u'@' + questo + QStringLiteral(".nuovo"),
        QStringLiteral("020325.mdb.") + QString::number(QCoreApplication::applicationPid()) + QStringLiteral(".nuovo"),
        QStringLiteral("020325.mdb.") + morto + QStringLiteral("@altro-computer.nuovo"),
        QStringLiteral("010325.mdb"),
        QStringLiteral("note.nuovo"),
        QStringLiteral("010325.mdb.abc.nuovo"),
    };
    for (const QString &nome : interrotti + daTenere)
        crea(cartella(QStringLiteral("Backup/") + nome), mezzoArchivio);

    // The target is a day that none of the leftovers carry, which shows that the clearing covers
    // the whole folder and not just work on the same file name.
    const auto fatto = BackupArchivio::esegui(archivioPercorso(), backup, QStringLiteral("060325.mdb"));
    ASSERT_TRUE(fatto.eseguito) << fatto.motivo.toStdString();
    // Sorted because file() lists by name. The new backup is the one addition, and the four
    // interrupted files are missing from the list.
    QStringList attesi = daTenere + QStringList{QStringLiteral("060325.mdb")};
    attesi.sort();
    EXPECT_EQ(file(QStringLiteral("Backup")), attesi);

    // A restore killed before its renames left work beside the archive and the safety copy.
    const QString programma = stato.programma.PercorsoProgramma;
    // One name has the computer and the other has not, so both forms are tried in the places where
    // a restore does its work.
    const QString lasciati[] = {archivioPercorso() + u'.' + morto + QStringLiteral(".nuovo"),
                                RipristinoBackup::copiaDiSicurezza(programma) + u'.' + morto + u'@' + questo
                                    + QStringLiteral(".nuovo")};
    for (const QString &percorso : lasciati)
        crea(percorso, mezzoArchivio);
    RipristinoBackup::ripristina(fatto.percorso, archivioPercorso(), programma);
    for (const QString &percorso : lasciati)
        EXPECT_FALSE(QFileInfo::exists(percorso)) << percorso.toStdString();
    // Counts the whole folder, so work left under some other name would show up too.
    EXPECT_EQ(QDir(cartella(QStringLiteral("Archivi"))).entryList(QDir::Files).size(), 2);
}

TEST_F(BackupTest, ADamagedBackupIsRefusedAndTheArchiveStaysAsItWas)
{
    impostazioni({{"RagSociale", "Archivio in uso"}});
    const QString programma = stato.programma.PercorsoProgramma;
    QDir().mkpath(cartella(QStringLiteral("Backup")));
    const QString buono = cartella(QStringLiteral("Backup/010125.mdb"));
    ASSERT_TRUE(QFile::copy(archivioPercorso(), buono));
    // A copy with its pages overwritten half way, and one that is no archive at all.
    const QString guasto = cartella(QStringLiteral("Backup/020125.mdb"));
    ASSERT_TRUE(QFile::copy(buono, guasto));
    {
        QFile f(guasto);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Only 8192 bytes from the middle are overwritten. The start of the file stays intact, so
        // looking at the header alone would not reveal the damage; the contents have to be
        // checked.
        f.seek(f.size() / 2);
        f.write(QByteArray(8192, '\xA5'));
    }
    const QString estraneo = cartella(QStringLiteral("Backup/030125.mdb"));
    crea(estraneo, QByteArray(4096, 'z'));
    for (const QString &backup : {guasto, estraneo}) {
        try {
            RipristinoBackup::ripristina(backup, archivioPercorso(), programma);
            // Reached only when no exception was thrown, so a damaged file that is accepted fails
            // the test.
            ADD_FAILURE() << "restored " << backup.toStdString();
        } catch (const vm::db::DbError &e) {
            // Damaged pages and a file that is no archive are reported with the same error number.
            EXPECT_EQ(e.number(), vm::db::err::NotADatabase);
        }
        EXPECT_EQ(ragSociale(archivioPercorso()), QStringLiteral("Archivio in uso"));
        // The refusal comes without a safety copy being left, since nothing was replaced.
        EXPECT_FALSE(QFileInfo::exists(RipristinoBackup::copiaDiSicurezza(programma)));
    }
    EXPECT_EQ(QDir(cartella(QStringLiteral("Archivi"))).entryList(QDir::Files).size(), 2); // no work file left
}

TEST_F(BackupTest, ARestorePutsTheBackupInPlaceAndKeepsTheArchiveItReplaced)
{
    impostazioni({{"RagSociale", "Dal backup"}});
    const QString backup = BackupArchivio::esegui(archivioPercorso(), cartella(QStringLiteral("Backup")),
                                                  QStringLiteral("311224.mdb"))
                               .percorso;
    // Changes the name after the backup was made, so that the restored archive and the one it
    // replaced can be told apart.
    impostazioni({{"RagSociale", "Di oggi"}});
    qint64 ultimo = 0;
    RipristinoBackup::ripristina(backup, archivioPercorso(), stato.programma.PercorsoProgramma,
                                 [&ultimo](qint64 fatto, qint64 totale) {
                                     EXPECT_LE(fatto, totale);
                                     ultimo = fatto;
                                 });
    // ultimo holds the last report only, so this checks where the progress ends and not how many
    // reports there were.
    EXPECT_EQ(ultimo, 1000);
    EXPECT_EQ(ragSociale(archivioPercorso()), QStringLiteral("Dal backup"));
    EXPECT_EQ(ragSociale(RipristinoBackup::copiaDiSicurezza(stato.programma.PercorsoProgramma)), QStringLiteral("Di oggi"));

    // No archive at its place: the backup goes there all the same.
    QFile::remove(archivioPercorso());
    // There is nothing to set aside this time, and the missing archive must not stop the restore.
    RipristinoBackup::ripristina(backup, archivioPercorso(), stato.programma.PercorsoProgramma);
    EXPECT_EQ(ragSociale(archivioPercorso()), QStringLiteral("Dal backup"));
}

TEST_F(BackupTest, NoWorkstationOpensTheArchiveFromTheRestoresTestToTheBackupInItsPlace)
{
    const QString backup = BackupArchivio::esegui(archivioPercorso(), cartella(QStringLiteral("Backup")),
                                                  QStringLiteral("311224.mdb"))
                               .percorso;
    // The extra table exists in the backup alone, so seeing it later proves that the archive
    // opened is the restored one.
    vm::db::Database::openSeparate(backup).createTable(
        QStringLiteral("Ripristinata"), vm::db::FieldDef{QStringLiteral("Indice"), vm::db::FieldType::Long, 0, true, true});
    // Another workstation's program tries to open the archive at every stretch of the work.
    QStringList durante;
    // The progress callback runs inside the restore, which makes it the moment to try opening the
    // archive from outside.
    RipristinoBackup::ripristina(backup, archivioPercorso(), stato.programma.PercorsoProgramma, [&](qint64, qint64) {
        durante << Workstation::run(QStringLiteral("tabelle"), archivioPercorso());
    });
    // Without this check the loop below would pass even if the callback had never run.
    ASSERT_FALSE(durante.isEmpty());
    for (const QString &risposta : durante)
        EXPECT_TRUE(risposta.startsWith(QStringLiteral("errore 3051 "))) << risposta.toStdString();
    // The reply is split at spaces so that the table is matched as a whole name and not as part of
    // a longer one.
    EXPECT_TRUE(Workstation::run(QStringLiteral("tabelle"), archivioPercorso()).split(u' ').contains(QStringLiteral("Ripristinata")))
        << "once the restore has ended, it opens the archive restored";
}

TEST(RipristinoBackupTest, TheListShowsTheNewestFirst)
{
    QTemporaryDir d;
    // A folder with no backups and a folder that does not exist give the same answer, an empty
    // optional, so the caller has a single case to handle.
    EXPECT_FALSE(RipristinoBackup::elenco(d.path())); // empty folder
    EXPECT_FALSE(RipristinoBackup::elenco(d.filePath(QStringLiteral("manca"))));
    // The files are created empty: the list is made from names and does not need archives that
    // open.
    for (const char *nome : {"311224.mdb", "010125.mdb", "Archivio.mdb", "150330.mdb", "note.txt"}) {
        QFile f(d.filePath(QString::fromLatin1(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto voci = RipristinoBackup::elenco(d.path());
    ASSERT_TRUE(voci);
    QStringList nomi;
    for (const auto &v : *voci)
        nomi << v.nome + u'|' + v.data;
    // Sorted by day and not by name: 010125 stands before 311224 because 1 January 2025 is later
    // than 31 December 2024. An .mdb whose name is no day is still offered, last and without a
    // date, while note.txt is left out.
    EXPECT_EQ(nomi, (QStringList{"150330.mdb|15/03/2030", "010125.mdb|01/01/2025", "311224.mdb|31/12/2024", "Archivio.mdb|"}));
}

// BackupTest is already a fixture, so the parameter is added through WithParamInterface.
class CompattazioneInterrotta : public BackupTest, public ::testing::WithParamInterface<CompattazioneArchivio::Passo>
{
};

TEST_P(CompattazioneInterrotta, LeavesAWorkingArchiveAndNoWorkFile)
{
    impostazioni({{"RagSociale", "Albergo Compatto"}});
    const QString percorso = archivioPercorso();
    // The callback is told of the steps as they are reached and throws at the one under test, in
    // the place of a failure there. The error must reach the caller and not be swallowed by the
    // clean-up.
    EXPECT_THROW(CompattazioneArchivio::esegui(percorso, {},
                                               [](CompattazioneArchivio::Passo p) {
                                                   if (p == GetParam())
                                                       throw vm::db::DbError(vm::db::err::Generic, QStringLiteral("guasto"));
                                               }),
                 vm::db::DbError);
    EXPECT_TRUE(ArchiveFile::isSound(percorso));
    EXPECT_EQ(ragSociale(percorso), QStringLiteral("Albergo Compatto"));
    // The work file must be gone after a failure at any of the three steps; left behind, it would
    // take up space beside the archive.
    EXPECT_FALSE(QFileInfo::exists(CompattazioneArchivio::fileDiLavoro(percorso)));
}

// Runs the test once for each step, with nomePasso giving the readable ending of the test's name.
INSTANTIATE_TEST_SUITE_P(OgniPasso, CompattazioneInterrotta,
                         ::testing::Values(CompattazioneArchivio::Passo::Compattazione,
                                           CompattazioneArchivio::Passo::Verifica,
                                           CompattazioneArchivio::Passo::Sostituzione),
                         [](const auto &entry) { return std::string(nomePasso(entry.param)); });

TEST_F(BackupTest, ACompactionAfterAStoppedRunCompactsInPlace)
{
    impostazioni({{"RagSociale", "Albergo Compatto"}});
    const QString percorso = archivioPercorso();
    // Puts unusable contents where the compaction writes its own file, so the run has to replace
    // them and cannot build on them.
    crea(CompattazioneArchivio::fileDiLavoro(percorso), "resto di un'ottimizzazione interrotta");
    {
        const vm::db::Database db = archivio();
        vm::db::Transaction t(db);
        for (int i = 0; i < 2000; ++i)
            db.execute(QStringLiteral("INSERT INTO Variabili (Nomevar, ValoreStringa) VALUES (?, ?)"),
                       {QStringLiteral("v%1").arg(i), QString(200, u'x')});
        t.commit();
        db.execute(QStringLiteral("DELETE FROM Variabili"));
    }
    // Measured after the delete, while the file still holds the freed pages, so that a smaller
    // size afterwards can only come from the compaction.
    const qint64 prima = QFileInfo(percorso).size();
    CompattazioneArchivio::esegui(percorso);
    EXPECT_LT(QFileInfo(percorso).size(), prima);
    EXPECT_EQ(ragSociale(percorso), QStringLiteral("Albergo Compatto"));
    EXPECT_FALSE(QFileInfo::exists(CompattazioneArchivio::fileDiLavoro(percorso)));
}

TEST_F(BackupTest, ThePurgeCountsTheRowsItReallyDeletes)
{
    const DateTime giorno = DateTime::fromDate(2024, 3, 1);
    // Adds a booking and returns the Indice it received, found again through its number. The
    // numbers must therefore differ within the test.
    const auto prenotazione = [this](int numero, DateTime data) {
        aggiungi(QStringLiteral("TabellaPrenotazioni"), {{"NumeroPrenotazione", numero}, {"DataPrenotazione", data}});
        return scalar(QStringLiteral("SELECT Indice FROM TabellaPrenotazioni WHERE NumeroPrenotazione = ?"), {numero}).toLong();
    };
    // Booked before the day, for a stay after it: two guests and three lines go with it.
    const auto vecchia = prenotazione(1, DateTime::fromDateTime(2024, 2, 29, 18, 30));
    for (int i = 0; i < 2; ++i)
        aggiungi(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"), {{"IndicePrenotazioneAssociata", vecchia}});
    for (int i = 0; i < 3; ++i)
        aggiungi(QStringLiteral("TabellaMovimenti"),
                 {{"IndicePrenotazioneAssociata", vecchia}, {"Dal", DateTime::fromDate(2024, 7, 1)}});
    // Booked on the day itself, and with no date: they stay with their rows.
    const auto nuova = prenotazione(2, giorno);
    aggiungi(QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", nuova}});
    prenotazione(3, DateTime());
    // Writes NULL explicitly, so the booking has no date whatever an empty DateTime is stored as.
    // A missing date must not count as an old one.
    archivio().execute(QStringLiteral("UPDATE TabellaPrenotazioni SET DataPrenotazione = NULL WHERE NumeroPrenotazione = 3"));
    // Far older than the limit, yet it stays: the purge does not cover this table.
    aggiungi(QStringLiteral("TabellaPrenotazioniSale"), {{"DataPrenotazione", DateTime::fromDate(2020, 1, 1)}});

    vm::db::Transaction t(archivio());
    // One booking, two guests and three lines make 6, so the count includes the dependent rows and
    // not just the bookings.
    EXPECT_EQ(CancellazioneDati::cancella(archivio(), giorno), 6);
    t.commit();
    EXPECT_EQ(righe(QStringLiteral("TabellaPrenotazioni")), 2);
    EXPECT_EQ(righe(QStringLiteral("TabellaMovimenti")), 1);
    EXPECT_EQ(righe(QStringLiteral("TabellaAnagraficheAssociatePrenotazioni")), 0);
    EXPECT_EQ(righe(QStringLiteral("TabellaPrenotazioniSale")), 1);
}

TEST_F(BackupTest, ThePurgeTakesDocumentsByTheirOwnDate)
{
    const DateTime giorno = DateTime::fromDate(2024, 3, 1);
    aggiungi(QStringLiteral("Testate"), {{"DataDoc", DateTime::fromDate(2024, 2, 28)}, {"NroDoc", 1}});
    aggiungi(QStringLiteral("Righe"), {{"DataDoc", DateTime::fromDate(2024, 2, 28)}, {"NroDoc", 1}});
    aggiungi(QStringLiteral("Pagamenti"), {{"DataDoc", DateTime::fromDate(2024, 2, 28)}, {"NroDoc", 1}});
    aggiungi(QStringLiteral("Testate"), {{"DataDoc", giorno}, {"NroDoc", 2}});
    // Nine in the morning of the limit day is not before it, so this line stays with its header.
    aggiungi(QStringLiteral("Righe"), {{"DataDoc", DateTime::fromDateTime(2024, 3, 1, 9, 0)}, {"NroDoc", 2}});
    // One row each from Testate, Righe and Pagamenti, chosen by its own DataDoc.
    EXPECT_EQ(CancellazioneDati::cancella(archivio(), giorno), 3);
    EXPECT_EQ(righe(QStringLiteral("Testate")), 1);
    EXPECT_EQ(righe(QStringLiteral("Righe")), 1);
    // A day that does not exist is refused, not moved on into March.
    EXPECT_EQ(CancellazioneDati::leggiData(QStringLiteral("31/02/2020")), std::nullopt);
    // Read as day, month, year: 1 March and not 3 January.
    EXPECT_EQ(CancellazioneDati::leggiData(QStringLiteral("01/03/2024")), giorno);
    EXPECT_EQ(CancellazioneDati::leggiData(QString()), std::nullopt);
}

} // namespace
