/*
 * Checks how the state of a folder is reduced to a few kinds of error. errore looks at a real
 * path, here inside a temporary folder, while erroreDiSistema translates a system error number, so
 * failures that are hard to stage, such as a lost network drive, are tested without causing them.
 */
#include "shared/LetturaCartella.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

namespace LetturaCartella = vm::shared::LetturaCartella;

namespace {

TEST(LetturaCartella, FoldersThatAreThereMissingOrNoFolders)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file.txt")));
    // An empty file is enough: a path that exists but is no folder must answer like a missing one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Sottocartella")));

    EXPECT_EQ(LetturaCartella::errore(dir.path()), LetturaCartella::Leggibile);
    EXPECT_EQ(LetturaCartella::errore(dir.filePath(QStringLiteral("Sottocartella"))), LetturaCartella::Leggibile);
    EXPECT_EQ(LetturaCartella::errore(dir.filePath(QStringLiteral("Manca"))), LetturaCartella::PercorsoNonTrovato);
    EXPECT_EQ(LetturaCartella::errore(dir.filePath(QStringLiteral("Manca/Anche"))), LetturaCartella::PercorsoNonTrovato);
    EXPECT_EQ(LetturaCartella::errore(file.fileName()), LetturaCartella::PercorsoNonTrovato);
    EXPECT_EQ(LetturaCartella::errore(QString()), LetturaCartella::PercorsoNonTrovato);
}

TEST(LetturaCartella, SystemFailuresByKind)
{
    const struct {
        // Cannot be called errno, which is a macro.
        int errnoValue;
        int errore;
    } cases[] = {
        {0, LetturaCartella::Leggibile},
        {ENOENT, LetturaCartella::PercorsoNonTrovato},
        {ENOTDIR, LetturaCartella::PercorsoNonTrovato},
        {EHOSTDOWN, LetturaCartella::PerifericaNonDisponibile},
        {ENOTCONN, LetturaCartella::PerifericaNonDisponibile},
        {ETIMEDOUT, LetturaCartella::PerifericaNonDisponibile},
        {ESTALE, LetturaCartella::PerifericaNonDisponibile},
        {ENETUNREACH, LetturaCartella::PerifericaNonDisponibile},
        {EIO, LetturaCartella::PerifericaNonDisponibile},
        {EACCES, LetturaCartella::ErroreDiAccesso},
        {EPERM, LetturaCartella::ErroreDiAccesso},
        {EMFILE, LetturaCartella::ErroreDiAccesso},
    };
    // Missing paths, devices or networks that do not answer, and refusals each share one result.
    // EMFILE, too many open files, falls among the access errors although no permission is
    // involved. The number is printed because a failed comparison would not show which row it was.
    for (const auto &c : cases)
        EXPECT_EQ(LetturaCartella::erroreDiSistema(c.errnoValue), c.errore) << c.errnoValue;
}

} // namespace
