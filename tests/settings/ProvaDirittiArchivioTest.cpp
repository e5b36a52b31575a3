// A restore or an "Ottimizzazione Archivio" run by an ordinary account on an archive it may write
// (0666) in a folder it may not write (0555): nothing is replaced, and the reason told is not
// "in use" (3051, which the forms show as "L'ARCHIVIO RISULTA OCCUPATO" / "il DataBase risulta
// occupato"), since no program has the archive open.
#include "settings/BackupArchivio.h"
#include "settings/CompattazioneArchivio.h"
#include "settings/RipristinoBackup.h"

#include "settings/SettingsTestSupport.h"

#include "db/DbError.h"

#include <QFile>

#include <functional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace vm::settings;

struct LavoroProva {
    const char *nome;
    std::function<void(const QString &archivio, const QString &backup, const QString &programma)> esegui;
};

const LavoroProva kLavoriProva[] = {
    {"Ripristino", [](const QString &archivio, const QString &backup, const QString &programma) {
         RipristinoBackup::ripristina(backup, archivio, programma);
     }},
    {"Ottimizzazione", [](const QString &archivio, const QString &, const QString &) { CompattazioneArchivio::esegui(archivio); }},
};

void PrintTo(const LavoroProva &lavoro, std::ostream *os)
{
    *os << lavoro.nome;
}

// The work run by the ordinary account 65534 in a child process: the error number it threw
// (0 none), or -1 when the account could not be taken.
int comeUtenteComune(const std::function<void()> &lavoro)
{
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
            ::_exit(255);
        int numero = 0;
        try {
            lavoro();
        } catch (const vm::db::DbError &e) {
            numero = e.number();
        } catch (...) {
            numero = 1;
        }
        ::_exit(numero == 0 ? 0 : numero == vm::db::err::FileInUse ? 51 : numero % 250 + 1);
    }
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) == 255)
        return -1;
    return WEXITSTATUS(stato) == 51 ? vm::db::err::FileInUse : WEXITSTATUS(stato);
}

class ProvaDirittiArchivio : public test::SettingsArchive, public ::testing::WithParamInterface<LavoroProva>
{
};

TEST_P(ProvaDirittiArchivio, AFolderThatCannotBeWrittenIsNoArchiveInUse)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs a second account";
    const QString archivio = stato.programma.PercorsoArchivio;
    const QString backup = BackupArchivio::esegui(archivio, dir.filePath(QStringLiteral("Backup")), QStringLiteral("311224.mdb")).percorso;
    const QString cartella = dir.filePath(QStringLiteral("Archivi"));
    for (const QString &c : {dir.path(), stato.programma.PercorsoProgramma, dir.filePath(QStringLiteral("Backup"))})
        ASSERT_EQ(::chmod(QFile::encodeName(c).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(archivio).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(backup).constData(), 0666), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0555), 0);
    const QByteArray prima = [&] {
        QFile f(archivio);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();

    const int errore = comeUtenteComune([&] { GetParam().esegui(archivio, backup, stato.programma.PercorsoProgramma); });
    ::chmod(QFile::encodeName(cartella).constData(), 0755);

    ASSERT_NE(errore, -1) << "the ordinary account could not be taken";
    EXPECT_NE(errore, 0) << "the work went through in a folder it may not write";
    EXPECT_NE(errore, vm::db::err::FileInUse) << "told as an archive in use, which nobody has open";
    QFile f(archivio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == prima) << "the archive was changed";
}

INSTANTIATE_TEST_SUITE_P(Lavori, ProvaDirittiArchivio, ::testing::ValuesIn(kLavoriProva),
                         [](const auto &entry) { return std::string(entry.param.nome); });

} // namespace
