/*
 * These tests check the lookup of the program and shared folders, the first-start copy of
 * installed files, and the helpers that join, split and classify paths. Tests on the fixture work
 * inside a temporary data home with both override variables emptied; a test that wants an override
 * sets a further ScopedEnv, which unwinds before the fixture's own. The plain tests at the end
 * mostly compare strings and need no such environment.
 */
#include "core/Paths.h"

#include "core/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

using vm::core::Paths;
using vm::core::TextFile;

namespace {

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv
{
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object; string
    // literals and constants do.
    ScopedEnv(const char *name, const QString &value)
        : m_name(name)
    {
        // qgetenv gives an empty value both for an unset and for an empty variable, so the
        // separate question is what lets the destructor tell the two apart.
        if (qEnvironmentVariableIsSet(name))
            m_previous = qgetenv(name);
        qputenv(name, value.toLocal8Bit());
    }
    // Nested overrides of one variable end in reverse order, so an override made in a test body
    // gives way to the fixture's value, and that one to the value from outside.
    ~ScopedEnv()
    {
        if (m_previous)
            qputenv(m_name, *m_previous);
        else
            qunsetenv(m_name);
    }
    // A copy would put the old value back a second time, possibly after someone else had set a new
    // one.
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_previous;
};

// A failed stat gives 0, which cannot be mistaken for the 0700 the tests expect.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return 0;
    // Drops the file type bits: a folder's 040700 becomes 0700, while setuid, setgid and sticky
    // bits would still show.
    return info.st_mode & 07777;
}

// Every test runs with its own data home, so that nothing lands in the user's real folders.
class PathsTest : public ::testing::Test
{
protected:
    // Must stay the first member: dataHome is built from its path, and on the way out the
    // variables are put back before the folder is deleted.
    QTemporaryDir home;
    ScopedEnv dataHome{"XDG_DATA_HOME", home.filePath(QStringLiteral("data"))};
    // Emptied so that a value from the developer's own shell cannot decide the outcome; an empty
    // variable has to count as naming no folder.
    ScopedEnv noProgramDir{Paths::ProgramDirVariable, QString()};
    ScopedEnv noSharedDir{Paths::SharedDirVariable, QString()};
};

TEST_F(PathsTest, ProgramFolderIsPerUserUnlessTheVariableNamesOne)
{
    const QString standard = home.filePath(QStringLiteral("data/Velmora"));
    EXPECT_EQ(Paths::programFolder(), standard);
    // Nothing in the test creates this folder, so the lookup itself must have done so.
    EXPECT_TRUE(QFileInfo(standard).isDir());

    const QString elsewhere = home.filePath(QStringLiteral("altrove/Velmora"));
    // The variable ends in a slash and the answer must not. Its parent folder is missing too, so
    // two levels have to be created.
    const ScopedEnv overridden(Paths::ProgramDirVariable, elsewhere + u'/');
    EXPECT_EQ(Paths::programFolder(), elsewhere);
    EXPECT_TRUE(QFileInfo(elsewhere).isDir());
}

TEST_F(PathsTest, FirstStartCopiesMissingFilesAndKeepsTheUsers)
{
    const QString resources = home.filePath(QStringLiteral("installed"));
    ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/reports")));
    ASSERT_TRUE(TextFile::writeBytes(resources + QStringLiteral("/Fattura.rpt"), "installed"));
    ASSERT_TRUE(TextFile::writeBytes(resources + QStringLiteral("/reports/Ricevuta.rpt"), "installed"));
    // QFile::copy carries permissions over, so a read-only source shows whether the copy is made
    // writable for the user afterwards.
    ASSERT_TRUE(QFile::setPermissions(resources + QStringLiteral("/reports/Ricevuta.rpt"),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const QString program = home.filePath(QStringLiteral("program"));
    const ScopedEnv overridden(Paths::ProgramDirVariable, program);
    ASSERT_TRUE(QDir().mkpath(program));
    // One file is already there with other content and must survive; the one in the reports
    // subfolder is missing and must arrive.
    ASSERT_TRUE(TextFile::writeBytes(program + QStringLiteral("/Fattura.rpt"), "customised"));

    EXPECT_TRUE(Paths::populateProgramFolder(resources));
    EXPECT_EQ(TextFile::readBytes(program + QStringLiteral("/Fattura.rpt")), QByteArray("customised"));
    const QString copied = program + QStringLiteral("/reports/Ricevuta.rpt");
    EXPECT_EQ(TextFile::readBytes(copied), QByteArray("installed"));
    EXPECT_TRUE(QFileInfo(copied).isWritable());

    // A second start changes nothing the user has edited since.
    ASSERT_TRUE(TextFile::writeBytes(copied, "edited"));
    EXPECT_TRUE(Paths::populateProgramFolder(resources));
    EXPECT_EQ(TextFile::readBytes(copied), QByteArray("edited"));
}

TEST_F(PathsTest, SharedFolderIsOwnerOnly)
{
    const QString standard = Paths::sharedFolder();
    EXPECT_EQ(standard, home.filePath(QStringLiteral("data/OrsekShared")));
    EXPECT_EQ(modeOf(standard), mode_t(0700));

    // This variable names the parent, and OrsekShared is added to it, whereas the program variable
    // names the program folder itself.
    const QString parent = home.filePath(QStringLiteral("condivisa"));
    const ScopedEnv overridden(Paths::SharedDirVariable, parent);
    ASSERT_TRUE(QDir().mkpath(parent + QStringLiteral("/OrsekShared")));
    // Set by chmod because the mode mkpath gives depends on the umask. The folder already exists
    // with 0755, so the lookup must tighten it and not just create new ones correctly.
    ASSERT_EQ(::chmod(QFile::encodeName(parent + QStringLiteral("/OrsekShared")).constData(), 0755), 0);
    const QString shared = Paths::sharedFolder();
    EXPECT_EQ(shared, parent + QStringLiteral("/OrsekShared"));
    EXPECT_EQ(modeOf(shared), mode_t(0700));
}

TEST(Paths, JoinsAndSplits)
{
    // One slash ends up between the parts whether the folder, the name or neither brings it; an
    // empty folder adds none, so the name stays relative.
    const struct
    {
        QString folder;
        QString name;
        QString joined;
    } joins[] = {
        {QStringLiteral("/home/a"), QStringLiteral("Percorso.txt"), QStringLiteral("/home/a/Percorso.txt")},
        {QStringLiteral("/home/a/"), QStringLiteral("Percorso.txt"), QStringLiteral("/home/a/Percorso.txt")},
        {QStringLiteral("/"), QStringLiteral("tmp"), QStringLiteral("/tmp")},
        {QStringLiteral("/home/a"), QStringLiteral("/b.txt"), QStringLiteral("/home/a/b.txt")},
        {QString(), QStringLiteral("b.txt"), QStringLiteral("b.txt")},
    };
    for (const auto &c : joins)
        EXPECT_EQ(Paths::join(c.folder, c.name), c.joined) << c.folder.toStdString();

    // The root keeps its slash as a folder, a bare name has an empty folder, and a trailing slash
    // means an empty file name.
    const struct
    {
        QString path;
        QString folder;
        QString file;
    } splits[] = {
        {QStringLiteral("/home/a/Archivio.mdb"), QStringLiteral("/home/a"), QStringLiteral("Archivio.mdb")},
        {QStringLiteral("/Archivio.mdb"), QStringLiteral("/"), QStringLiteral("Archivio.mdb")},
        {QStringLiteral("Archivio.mdb"), QString(), QStringLiteral("Archivio.mdb")},
        {QStringLiteral("/home/a/"), QStringLiteral("/home/a"), QString()},
    };
    for (const auto &c : splits) {
        EXPECT_EQ(Paths::folderOf(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(Paths::fileName(c.path), c.file) << c.path.toStdString();
    }
}

TEST(Paths, LocalFolderIsNoNetworkPath)
{
    QTemporaryDir dir;
    EXPECT_FALSE(Paths::isNetworkPath(dir.path()));
    // None of these subfolders exist yet, so the answer cannot depend on the file itself being
    // there.
    EXPECT_FALSE(Paths::isNetworkPath(dir.filePath(QStringLiteral("non/ancora/Archivio.mdb"))));
    EXPECT_FALSE(Paths::isNetworkPath(QString()));
}

TEST(Paths, VelmoraFindsTheCompanionBesideItselfOrInThisBuild)
{
    const QString companion = Paths::companionProgram();
    // Only an absolute path and the last component are checked, so the test holds wherever the
    // companion is found.
    EXPECT_TRUE(QFileInfo(companion).isAbsolute()) << companion.toStdString();
    EXPECT_EQ(Paths::fileName(companion), QStringLiteral("quirendal"));
}

} // namespace
