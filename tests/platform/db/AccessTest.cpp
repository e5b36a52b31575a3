// What an ordinary user meets at an archive that the permissions keep out: the "not accessible"
// error 3051, never "file not found". The attempts run in a second program, as an ordinary user
// when the tests run as the administrator, whom no permission stops.
#include "ArchiveFixture.h"

#include "support/QtPrinters.h"
#include "support/Workstation.h"

#include <QFile>

using namespace vm::db;

namespace {

// One attempt: the permissions of the folder and the archive, the command the second program runs
// there, and the error it must report.
struct AccessCase {
    const char *name;
    QFileDevice::Permissions folder;
    // When false no archive is made, and the archive permissions below go unused.
    bool archiveThere;
    QFileDevice::Permissions archive;
    const char *command;
    const char *target; // the file the command works on, in the folder
    int error;          // 0: it succeeds
};

constexpr auto kAll = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                      | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                      | QFileDevice::ExeOther;
constexpr auto kReadable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
// On a folder the execute bits give the right to enter. Without write bits no file can be created
// in it, even by its owner if that is an ordinary user.
constexpr auto kEnterable = kReadable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
constexpr auto kReadWrite = kReadable | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
constexpr QFileDevice::Permissions kNone;

// A folder that cannot be entered gives the same error as an unreadable file, while a missing file
// in an enterable folder is reported as not found. In the case that fails to write, the archive
// itself is writable and only the folder is not, so the file's own permissions do not decide
// alone.
const AccessCase accessCases[] = {
    {"AFileThatCannotBeRead", kEnterable, true, kNone, "leggi", "Archivio.mdb", err::FileInUse},
    {"AFolderThatCannotBeEntered", kNone, true, kReadable, "leggi", "Archivio.mdb", err::FileInUse},
    {"ANewArchiveInAReadOnlyFolder", kEnterable, false, kNone, "crea", "Nuovo.mdb", err::FileInUse},
    {"ACompactedCopyInAReadOnlyFolder", kEnterable, true, kReadable, "compatta", "Copia.mdb", err::FileInUse},
    {"AMissingFile", kEnterable, false, kNone, "leggi", "Archivio.mdb", err::FileNotFound},
    {"AnArchiveInAReadOnlyFolderIsRead", kEnterable, true, kReadWrite, "leggi", "Archivio.mdb", 0},
    {"AnArchiveInAReadOnlyFolderIsNotWritten", kEnterable, true, kReadWrite, "scrivi", "Archivio.mdb", err::ReadOnly},
    {"AnArchiveThatMayBeWritten", kAll, true, kReadWrite, "scrivi", "Archivio.mdb", 0},
};

void PrintTo(const AccessCase &c, std::ostream *os)
{
    *os << c.name;
}

class Access : public ArchiveFixture, public ::testing::WithParamInterface<AccessCase>
{
protected:
    // Permissions are narrowed last, after the folder and archive exist, since creating them needs
    // the rights being taken away.
    void SetUp() override
    {
        ArchiveFixture::SetUp();
        db.close();
        // QTemporaryDir makes its folder private to the owner. An ordinary user must be able to
        // pass through it, or each attempt would fail here and not at the folder under test.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), kEnterable | QFileDevice::WriteOwner));
        folder = dir.filePath(QStringLiteral("Archivi"));
        ASSERT_TRUE(QDir().mkdir(folder));
        if (GetParam().archiveThere) {
            // Closed at once, so that a refusal comes from the permissions and not from a
            // connection this process still holds.
            Database::create(QDir(folder).filePath(QStringLiteral("Archivio.mdb"))).close();
            ASSERT_TRUE(QFile::setPermissions(QDir(folder).filePath(QStringLiteral("Archivio.mdb")), GetParam().archive));
        }
        ASSERT_TRUE(QFile::setPermissions(folder, GetParam().folder));
    }
    // Gives the rights back so that the temporary folder can be removed with its contents.
    void TearDown() override { QFile::setPermissions(folder, kAll); }

    QString folder;
};

TEST_P(Access, AnOrdinaryUserIsToldTheRightError)
{
    const AccessCase &c = GetParam();
    // For compatta this is the copy to be made; the source is always Archivio.mdb in the same
    // folder.
    const QString target = QDir(folder).filePath(QString::fromLatin1(c.target));
    const QString answer = QString::fromLatin1(c.command) == u"compatta"
                               ? Workstation::run(QStringLiteral("compatta"), QDir(folder).filePath(QStringLiteral("Archivio.mdb")), target)
                               : Workstation::run(QString::fromLatin1(c.command), target);
    if (c.error == 0) {
        EXPECT_EQ(answer, QStringLiteral("ok"));
        return;
    }
    // The space after the number keeps a longer number with the same beginning from matching.
    EXPECT_TRUE(answer.startsWith(QStringLiteral("errore %1 ").arg(c.error))) << answer.toStdString();
    // Here the full message is compared, including the path of the target; for the other errors
    // the number is enough.
    if (c.error == err::FileInUse) {
        EXPECT_EQ(answer, QStringLiteral("errore 3051 Impossibile aprire il file '%1'. Il file è già aperto in modo esclusivo da un altro "
                                         "utente oppure non si dispone dell'autorizzazione per accedervi.")
                              .arg(target));
    }
}

// The case name becomes part of the test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, Access, ::testing::ValuesIn(accessCases), [](const auto &c) { return std::string(c.param.name); });

} // namespace
