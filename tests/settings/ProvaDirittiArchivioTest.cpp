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

#include <cstdio>

#include <grp.h>
#include <sys/stat.h>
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

    // The work run by the ordinary account 65534, in a process of its own (the program started
    // again): it says what came of it and how the archive stands.
    const std::string stile = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)
                std::_Exit(9);
            int numero = 0;
            QString testo;
            try {
                GetParam().esegui(archivio, backup, stato.programma.PercorsoProgramma);
            } catch (const vm::db::DbError &e) {
                numero = e.number();
                testo = e.description();
            }
            QFile f(archivio);
            const bool intatto = f.open(QIODevice::ReadOnly) && f.readAll() == prima;
            std::fprintf(stderr, "errore %d %s; archivio %s\n", numero, testo.toUtf8().constData(), intatto ? "intatto" : "cambiato");
            std::_Exit(!intatto ? 3 : numero == 0 ? 2 : numero == vm::db::err::FileInUse ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "")
        << "exit 1: told as an archive in use (3051), which nobody has open; 2: went through; 3: the archive changed";
    GTEST_FLAG_SET(death_test_style, stile);
    ::chmod(QFile::encodeName(cartella).constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Lavori, ProvaDirittiArchivio, ::testing::ValuesIn(kLavoriProva),
                         [](const auto &entry) { return std::string(entry.param.nome); });

} // namespace
