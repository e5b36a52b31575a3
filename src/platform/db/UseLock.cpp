#include "db/UseLock.h"

#include "db/Connection.h"
#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <optional>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vm::db {

namespace {

// Record locks belong to the process, and closing any descriptor of a file drops all of the
// process's locks on it: the program keeps one descriptor per companion file, found here.
QMutex marksMutex;
std::vector<std::weak_ptr<UseLock>> &marks()
{
    static std::vector<std::weak_ptr<UseLock>> all;
    return all;
}

flock wholeFile(short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end of the file, however long
    return lock;
}

int setLock(int fd, short type)
{
    flock lock = wholeFile(type);
    int rc;
    do {
        rc = ::fcntl(fd, F_SETLK, &lock);
    } while (rc == -1 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

int openRetrying(const QByteArray &file, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(file.constData(), flags | O_CLOEXEC, mode);
    } while (fd == -1 && errno == EINTR);
    return fd;
}

bool sameFile(const struct stat &a, dev_t device, ino_t inode) { return a.st_dev == device && a.st_ino == inode; }

// Whether the file opened is still the one at its name: the last program to close the archive may
// have removed it meanwhile.
bool stillAt(const QByteArray &file, const struct stat &opened)
{
    struct stat now {};
    return ::lstat(file.constData(), &now) == 0 && sameFile(now, opened.st_dev, opened.st_ino);
}

// The flags every opening of a mark's file takes: never through a symbolic link put at its place,
// never waiting on something that is no file.
constexpr int kMarkFlags = O_NOFOLLOW | O_NONBLOCK;

// A program that holds the mark's write lock for a while (a restore) leaves a byte in the file;
// the last program to close the archive holds it only for the moment of removing the file.
bool heldAlone(int fd)
{
    struct stat info {};
    return ::fstat(fd, &info) == 0 && info.st_size > 0;
}

// Who may use the mark's file: every class of user that may write the archive reads and writes
// it, one that may only read the archive reads it (a shared lock needs no more), and its owner
// both; whatever the umask of the program that makes it. Nothing when there is no archive to
// take the rights from.
std::optional<mode_t> markMode(const QString &archivePath, struct stat &archive)
{
    if (::stat(QFile::encodeName(archivePath).constData(), &archive) != 0)
        return std::nullopt;
    mode_t mode = S_IRUSR | S_IWUSR;
    for (const int shift : {6, 3, 0}) {
        const mode_t bits = (archive.st_mode >> shift) & 07;
        if (bits & 02)
            mode |= mode_t(06) << shift;
        else if (bits & 04)
            mode |= mode_t(04) << shift;
    }
    return mode;
}

// The mark's file as the archive's users may use it: the mode above, and the archive's group
// where this user may give it. Only its owner can change them: a file made by another user's
// program keeps what that program gave it.
void giveMarkRights(int fd, const struct stat &opened, const QString &archivePath)
{
    struct stat archive {};
    const std::optional<mode_t> mode = markMode(archivePath, archive);
    if (!mode || opened.st_uid != ::geteuid())
        return;
    if (opened.st_gid != archive.st_gid && ::fchown(fd, uid_t(-1), archive.st_gid) != 0) {
        // a group this user is not in: the file keeps the user's own
    }
    if ((opened.st_mode & 0777) != *mode && ::fchmod(fd, *mode) != 0) {
        // a file system that keeps no modes: nothing more to give
    }
}

// Whether an opening refused by the file's rights met a mark's file that is there (one this user
// may not read), rather than a folder where no file can be made.
bool markUnreadable(const QByteArray &file)
{
    struct stat existing {};
    return errno == EACCES && ::lstat(file.constData(), &existing) == 0 && S_ISREG(existing.st_mode);
}

// The lock of one open file (not of the process) on the archive's mark byte.
flock archiveByte(short type)
{
    flock lock{};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = UseLock::ArchiveByte;
    lock.l_len = 1;
    lock.l_pid = 0; // required of open file locks
    return lock;
}

int ofdControl(int fd, int command, flock &lock)
{
    int rc;
    do {
        rc = ::fcntl(fd, command, &lock);
    } while (rc == -1 && errno == EINTR);
    return rc;
}

// The archive opened with the shared lock on its mark byte; -1 where none can be held (no file
// yet, a folder without record locks).
int holdArchiveByte(const QString &archivePath)
{
    const int fd = openRetrying(QFile::encodeName(archivePath), O_RDONLY | O_NONBLOCK);
    if (fd == -1)
        return -1;
    flock lock = archiveByte(F_RDLCK);
    if (ofdControl(fd, F_OFD_SETLK, lock) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether a program holds the archive's mark byte, seen through `fd` (whose own lock does not
// count), or through a descriptor opened for the test when `fd` is -1.
bool archiveByteHeld(const QString &archivePath, int fd)
{
    const int probeFd = fd != -1 ? fd : openRetrying(QFile::encodeName(archivePath), O_RDONLY | O_NONBLOCK);
    if (probeFd == -1)
        return false;
    flock probe = archiveByte(F_WRLCK);
    const bool held = ofdControl(probeFd, F_OFD_GETLK, probe) == 0 && probe.l_type != F_UNLCK;
    if (fd == -1)
        ::close(probeFd);
    return held;
}

void forget(std::vector<std::weak_ptr<UseLock>> &all)
{
    all.erase(std::remove_if(all.begin(), all.end(), [](const std::weak_ptr<UseLock> &m) { return m.expired(); }), all.end());
}

} // namespace

std::shared_ptr<UseLock> UseLock::findOwn(dev_t device, ino_t inode)
{
    for (const auto &weak : marks()) {
        if (auto mark = weak.lock(); mark && mark->m_device == device && mark->m_inode == inode)
            return mark;
    }
    return nullptr;
}

QString UseLock::fileFor(const QString &archivePath) { return archivePath + QStringLiteral("-lock"); }

std::shared_ptr<UseLock> UseLock::take(const QString &archivePath)
{
    const QByteArray file = QFile::encodeName(fileFor(archivePath));
    QMutexLocker locker(&marksMutex);
    forget(marks());
    const auto own = [&archivePath](std::shared_ptr<UseLock> mark) {
        if (mark->m_exclusive)
            throw notAccessible(archivePath);
        return mark;
    };
    // The last program to close an archive removes the file; one that opened the file just then
    // finds its lock on a file that is no longer there, and starts again.
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat existing {};
        if (::lstat(file.constData(), &existing) == 0) {
            if (auto mark = findOwn(existing.st_dev, existing.st_ino))
                return own(mark);
        }
        // Every user of the archive may use the file, whatever this program's umask.
        int fd = openRetrying(file, O_RDWR | O_CREAT | kMarkFlags, 0666);
        if (fd == -1 && errno != ELOOP)
            fd = openRetrying(file, O_RDONLY | kMarkFlags);
        if (fd == -1 && markUnreadable(file)) {
            // A mark this user cannot read hides whether the archive is held: never opened
            // unmarked, since a restore would then go through under this program. One being made
            // gets its rights in a moment.
            if (attempt + 1 == kAttempts)
                throw notAccessible(archivePath);
            QThread::msleep(2);
            continue;
        }
        struct stat opened {};
        if (fd == -1 || ::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            if (fd != -1)
                ::close(fd);
            return nullptr;
        }
        giveMarkRights(fd, opened, archivePath);
        if (auto mark = findOwn(opened.st_dev, opened.st_ino)) {
            // The same file by another name: closing this descriptor dropped the other's lock.
            ::close(fd);
            setLock(mark->m_fd, mark->m_exclusive ? F_WRLCK : F_RDLCK);
            return own(mark);
        }
        const int failure = setLock(fd, F_RDLCK);
        if (failure == EAGAIN || failure == EACCES) {
            // A program replacing the archive holds it alone; or one is removing the file as it
            // closes the archive: a moment.
            const bool alone = heldAlone(fd);
            ::close(fd);
            if (alone)
                throw notAccessible(archivePath);
            QThread::msleep(2);
            continue;
        }
        if (failure != 0) { // a folder without record locks: no mark can be held there
            ::close(fd);
            return nullptr;
        }
        if (!stillAt(file, opened)) {
            ::close(fd);
            continue;
        }
        std::shared_ptr<UseLock> mark(new UseLock(fd, opened.st_dev, opened.st_ino, file, false, holdArchiveByte(archivePath)));
        marks().push_back(mark);
        return mark;
    }
    return nullptr;
}

std::shared_ptr<UseLock> UseLock::takeExclusive(const QString &archivePath)
{
    const QByteArray file = QFile::encodeName(fileFor(archivePath));
    QMutexLocker locker(&marksMutex);
    forget(marks());
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat existing {};
        if (::lstat(file.constData(), &existing) == 0 && findOwn(existing.st_dev, existing.st_ino))
            throw notAccessible(archivePath); // a connection of this program has the archive open
        const int fd = openRetrying(file, O_RDWR | O_CREAT | kMarkFlags, 0666);
        if (fd == -1) {
            // A file another user's program left as it ended abruptly: nobody holds it, it goes.
            const int reader = errno == EACCES ? openRetrying(file, O_RDONLY | kMarkFlags) : -1;
            flock probe = wholeFile(F_WRLCK);
            const bool unheld = reader != -1 && ::fcntl(reader, F_GETLK, &probe) == 0 && probe.l_type == F_UNLCK;
            if (reader != -1)
                ::close(reader);
            if (unheld && ::unlink(file.constData()) == 0)
                continue;
            throw notAccessible(archivePath);
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            throw notAccessible(archivePath);
        }
        giveMarkRights(fd, opened, archivePath);
        const int failure = setLock(fd, F_WRLCK);
        if (failure == EAGAIN || failure == EACCES) {
            // Another program has the archive open, or holds it alone; or the last one to close
            // it is removing the file: a moment.
            flock probe = wholeFile(F_WRLCK);
            const bool removing = ::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_RDLCK && !heldAlone(fd);
            ::close(fd);
            if (!removing)
                throw notAccessible(archivePath);
            QThread::msleep(2);
            continue;
        }
        if (failure != 0) { // a folder without record locks: nothing can be held there
            ::close(fd);
            return nullptr;
        }
        if (!stillAt(file, opened)) {
            ::close(fd);
            continue;
        }
        // A program whose mark's file was deleted or replaced since it took it still holds the
        // archive's byte.
        if (archiveByteHeld(archivePath, -1) || ::pwrite(fd, "x", 1, 0) != 1) {
            ::close(fd);
            throw notAccessible(archivePath);
        }
        std::shared_ptr<UseLock> mark(new UseLock(fd, opened.st_dev, opened.st_ino, file, true));
        marks().push_back(mark);
        return mark;
    }
    throw notAccessible(archivePath);
}

UseLock::~UseLock()
{
    QMutexLocker locker(&marksMutex);
    // A mark of the same file taken anew while this one was ending keeps the file, and gets its
    // lock back after the close below.
    const std::shared_ptr<UseLock> other = findOwn(m_device, m_inode);
    if (!other && (m_exclusive || setLock(m_fd, F_WRLCK) == 0)) {
        // No program has the archive open any more: its mark's file goes with the last one. The
        // byte of a hold goes first, so that a program that opened the file meanwhile waits for
        // the new one rather than take the archive as held.
        if (m_exclusive && ::ftruncate(m_fd, 0) != 0) {
            // the file goes all the same
        }
        struct stat now {};
        if (::lstat(m_file.constData(), &now) == 0 && sameFile(now, m_device, m_inode))
            ::unlink(m_file.constData());
    }
    ::close(m_fd);
    if (m_archiveFd != -1)
        ::close(m_archiveFd);
    if (other)
        setLock(other->m_fd, other->m_exclusive ? F_WRLCK : F_RDLCK);
}

bool UseLock::heldElsewhere(const QString &archivePath)
{
    const QByteArray file = QFile::encodeName(fileFor(archivePath));
    QMutexLocker locker(&marksMutex);
    // This program's own locks never stand in the way of its test, and its own descriptors must
    // not be closed, since that would drop its locks (SQLite's too, for the archive's).
    std::shared_ptr<UseLock> own;
    struct stat existing {};
    if (::lstat(file.constData(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        own = findOwn(existing.st_dev, existing.st_ino);
        const int fd = own ? own->m_fd : openRetrying(file, O_RDONLY | kMarkFlags);
        if (fd != -1) {
            flock probe = wholeFile(F_WRLCK);
            int rc;
            do {
                rc = ::fcntl(fd, F_GETLK, &probe);
            } while (rc == -1 && errno == EINTR);
            if (!own)
                ::close(fd);
            if (rc == 0 && probe.l_type != F_UNLCK)
                return true;
        }
    }
    // A mark whose file went, or was replaced, under the program holding it.
    if (!own) {
        for (const auto &weak : marks()) {
            if (auto mark = weak.lock(); mark && mark->m_file == file)
                own = mark;
        }
    }
    if (own && own->m_archiveFd == -1)
        return false; // no descriptor of the archive of this program may be closed for the test
    return archiveByteHeld(archivePath, own ? own->m_archiveFd : -1);
}

bool Database::isFileInUseByOtherProcess(const QString &path)
{
    if (UseLock::heldElsewhere(path))
        return true;
    // A program of this computer that holds the file open without the mark (a copy under way).
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QString self = QString::number(::getpid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit())
            continue;
        const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
        for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == target)
                return true;
        }
    }
    return false;
}

} // namespace vm::db
