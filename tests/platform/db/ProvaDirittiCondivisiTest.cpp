// The in-use mark of a workstation of another computer (its record lock alone) whose file is
// deleted, or replaced by another file, while that workstation has the archive open: a restore
// or a compaction must not take the archive as free and replace it under that workstation.
#include "ArchiveFixture.h"

#include "support/Workstation.h"

#include "db/ArchiveFile.h"
#include "db/UseLock.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace vm::db;

namespace {

class ProvaDirittiCondivisi : public ArchiveFixture
{
};

TEST_F(ProvaDirittiCondivisi, AWorkstationWhoseMarkFileWentStillHoldsTheArchive)
{
    db.close();
    const QString mark = UseLock::fileFor(path());
    const struct {
        const char *nome;
        std::function<void()> cambio;
    } casi[] = {
        {"mark deleted", [&] { ASSERT_TRUE(QFile::remove(mark)); }},
        {"mark replaced by another file",
         [&] {
             const QString altro = path(QStringLiteral("altro-lock"));
             QFile f(altro);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.close();
             ASSERT_EQ(::rename(QFile::encodeName(altro).constData(), QFile::encodeName(mark).constData()), 0);
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        Workstation altrove(QStringLiteral("remoto"), path());
        ASSERT_EQ(altrove.answer(), QStringLiteral("aperto"));
        ASSERT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse) << "seen while its mark is there";

        c.cambio();
        EXPECT_TRUE(Database::isFileInUseByOtherProcess(path())) << "the workstation still has the archive open";
        EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse)
            << "a restore would replace the archive under the workstation";
        EXPECT_EQ(altrove.close(), QStringLiteral("chiuso"));
        QFile::remove(mark);
    }
}

} // namespace
