// A restore or an "Ottimizzazione Archivio" on an archive the administrator shares with every
// account (0666 in a 0777 folder): the file that takes its place keeps its mode and owner, and a
// program of another account goes on writing it. In CI the tests run as the administrator, who
// writes whatever the modes say: the modes are checked, and the other program is an ordinary
// account where the test can start one.
#include "settings/BackupArchivio.h"
#include "settings/CompattazioneArchivio.h"
#include "settings/RipristinoBackup.h"

#include "settings/SettingsTestSupport.h"
#include "support/Workstation.h"

#include <QDir>
#include <QFile>

#include "db/DbError.h"

#include <functional>

#include <cstdio>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace vm::settings;

struct Lavoro {
    const char *nome;
    std::function<void(const QString &archivio, const QString &cartellaBackup, const QString &programma)> esegui;
};

const Lavoro kLavori[] = {
    {"Ripristino",
     [](const QString &archivio, const QString &cartellaBackup, const QString &programma) {
         const QString backup = BackupArchivio::esegui(archivio, cartellaBackup, QStringLiteral("311224.mdb")).percorso;
         RipristinoBackup::ripristina(backup, archivio, programma);
     }},
    {"Ottimizzazione", [](const QString &archivio, const QString &, const QString &) { CompattazioneArchivio::esegui(archivio); }},
};

class DirittiArchivio : public test::SettingsArchive, public ::testing::WithParamInterface<Lavoro>
{
protected:
    static struct stat info(const QString &percorso)
    {
        struct stat s {};
        EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &s), 0) << percorso.toStdString();
        return s;
    }
};

TEST_P(DirittiArchivio, TheArchiveThatTakesItsPlaceKeepsItsRights)
{
    const QString archivio = stato.programma.PercorsoArchivio;
    for (const QString &cartella : {dir.path(), dir.filePath(QStringLiteral("Archivi"))})
        ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(archivio).constData(), 0666), 0);
    if (::geteuid() == 0) {
        // The administrator gives the archive to an ordinary account, as he may.
        ASSERT_EQ(::chown(QFile::encodeName(archivio).constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(Workstation::run(QStringLiteral("scrivi"), archivio), QStringLiteral("ok")) << "another account writes it";
    const struct stat prima = info(archivio);

    const mode_t umaskPrima = ::umask(022); // the administrator's program makes its files 0644
    GetParam().esegui(archivio, dir.filePath(QStringLiteral("Backup")), stato.programma.PercorsoProgramma);
    ::umask(umaskPrima);

    const struct stat dopo = info(archivio);
    EXPECT_NE(dopo.st_ino, prima.st_ino) << "another file took the archive's place";
    EXPECT_EQ(dopo.st_mode & 0777, mode_t(0666));
    EXPECT_EQ(dopo.st_uid, prima.st_uid);
    EXPECT_EQ(dopo.st_gid, prima.st_gid);
    EXPECT_EQ(Workstation::run(QStringLiteral("scrivi"), archivio), QStringLiteral("ok")) << "and it still writes it";
}

// The same work run by an ordinary account on an archive it may write (0666) in a folder it may
// not write (0555): nothing is replaced, and the reason told is the folder, not an archive in use
// (3051, which the forms show as "L'ARCHIVIO RISULTA OCCUPATO"), since nobody has it open.
TEST_P(DirittiArchivio, AFolderThatCannotBeWrittenIsToldAsSuchAndNothingIsReplaced)
{
    const QString archivio = stato.programma.PercorsoArchivio;
    const QString cartella = dir.filePath(QStringLiteral("Archivi"));
    for (const QString &c : {dir.path(), stato.programma.PercorsoProgramma})
        ASSERT_EQ(::chmod(QFile::encodeName(c).constData(), 0777), 0);
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Backup")));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath(QStringLiteral("Backup"))).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(archivio).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0555), 0);
    const QByteArray prima = [&] {
        QFile f(archivio);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    // In a process of its own (the program started again), as the ordinary account 65534 when the
    // tests run as the administrator, who writes whatever the modes say.
    const std::string stile = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::geteuid() == 0
                && (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0))
                std::_Exit(9);
            int numero = 0;
            QString testo;
            try {
                GetParam().esegui(archivio, dir.filePath(QStringLiteral("Backup")), stato.programma.PercorsoProgramma);
            } catch (const vm::db::DbError &e) {
                numero = e.number();
                testo = e.description();
            }
            QFile f(archivio);
            const bool intatto = f.open(QIODevice::ReadOnly) && f.readAll() == prima;
            std::fprintf(stderr, "errore %d %s; archivio %s\n", numero, testo.toUtf8().constData(), intatto ? "intatto" : "cambiato");
            std::_Exit(!intatto ? 3 : numero == 0 ? 2 : numero == vm::db::err::FileInUse ? 1 : !testo.contains(cartella) ? 4 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "exit 1: told as an archive in use (3051); 2: went through; 3: the archive changed; 4: the folder not named";
    GTEST_FLAG_SET(death_test_style, stile);
    ::chmod(QFile::encodeName(cartella).constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Lavori, DirittiArchivio, ::testing::ValuesIn(kLavori),
                         [](const auto &entry) { return std::string(entry.param.nome); });

} // namespace
