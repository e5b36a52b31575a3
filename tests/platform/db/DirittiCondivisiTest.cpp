// The rights of the files every workstation shares: the archive an administrator made 0666 in a
// shared folder keeps them when another file takes its place, and the in-use mark can be used by
// every account that writes the archive, whatever the umask of the program that made it. The
// tests run as the administrator in CI, who reads and writes whatever the modes say: the modes
// themselves are checked, and the second program is an ordinary user where the test can start
// one (vm_test_workstation leaves the administrator's account for an ordinary one).
#include "ArchiveFixture.h"

#include "support/Workstation.h"

#include "db/ArchiveFile.h"
#include "db/UseLock.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

using namespace vm::db;

namespace {

mode_t modeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 0777;
}

uid_t ownerOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_uid;
}

constexpr uid_t kNobody = 65534;

class DirittiCondivisi : public ArchiveFixture
{
protected:
    // The shared folder as the administrator leaves it: every account enters and writes it, and
    // the archive is 0666.
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        db.close();
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0666), 0);
        // The administrator gives the archive to an ordinary account, as he may.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), kNobody, kNobody), 0);
        }
    }
};

TEST_F(DirittiCondivisi, TheFileThatReplacesTheArchiveKeepsItsModeAndOwner)
{
    ASSERT_EQ(Workstation::run(QStringLiteral("scrivi"), path()), QStringLiteral("ok")) << "another account writes it";
    const uid_t owner = ownerOf(path());

    // A new file made with this program's umask takes the archive's place.
    const mode_t umaskWas = ::umask(022);
    Database::create(path(QStringLiteral("nuovo.mdb"))).close();
    ::umask(umaskWas);
    ASSERT_EQ(modeOf(path(QStringLiteral("nuovo.mdb"))), mode_t(0644));
    ArchiveFile::replace(path(QStringLiteral("nuovo.mdb")), path());

    EXPECT_EQ(modeOf(path()), mode_t(0666));
    EXPECT_EQ(ownerOf(path()), owner);
    EXPECT_EQ(Workstation::run(QStringLiteral("scrivi"), path()), QStringLiteral("ok")) << "it still writes it";
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nuovo.mdb"))));
}

TEST_F(DirittiCondivisi, TheMarkIsMadeForEveryAccountWhateverTheUmaskOfItsMaker)
{
    const QString mark = UseLock::fileFor(path());
    Workstation riservata(QStringLiteral("riservato"), path());
    ASSERT_EQ(riservata.answer(), QStringLiteral("aperto"));
    ASSERT_TRUE(QFileInfo::exists(mark));
    EXPECT_EQ(modeOf(mark), mode_t(0666)) << "the umask 077 of its maker took nothing away";

    // A second account opens the archive with its own mark on that file; the first closes.
    Workstation seconda(QStringLiteral("utente"), path());
    ASSERT_EQ(seconda.answer(), QStringLiteral("aperto"));
    EXPECT_EQ(riservata.close(), QStringLiteral("chiuso"));
    ASSERT_TRUE(QFileInfo::exists(mark)) << "the second account's mark holds the file";

    // A restore of this account finds the archive in use and replaces nothing.
    EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), err::FileInUse);
    EXPECT_EQ(seconda.close(), QStringLiteral("chiuso"));
    EXPECT_FALSE(QFileInfo::exists(mark)) << "the last to close the archive takes the file away";
    EXPECT_EQ(errorOf([&] { ArchiveFile::Exclusive hold(path()); }), 0);
}

TEST_F(DirittiCondivisi, AMarkThatCannotBeReadRefusesTheOpeningAsInUse)
{
    // A mark's file this account may not read (one an older program made for its user alone):
    // whether another program holds the archive cannot be told, so it does not open unmarked.
    const QString mark = UseLock::fileFor(path());
    {
        QFile f(mark);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(mark).constData(), 0), 0);
    EXPECT_TRUE(Workstation::run(QStringLiteral("leggi"), path()).startsWith(QStringLiteral("errore 3051 ")));
    EXPECT_TRUE(Workstation::run(QStringLiteral("scrivi"), path()).startsWith(QStringLiteral("errore 3051 ")));
    EXPECT_TRUE(QFileInfo::exists(mark));

    // A mark's file this account made, with too few rights, is given them again.
    ASSERT_EQ(::chmod(QFile::encodeName(mark).constData(), 0600), 0);
    {
        const Database mine = Database::open(path());
        EXPECT_EQ(modeOf(mark), mode_t(0666));
        EXPECT_EQ(Workstation::run(QStringLiteral("leggi"), path()), QStringLiteral("ok"));
    }
}

} // namespace
