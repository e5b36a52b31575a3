#include "db/UseLock.h"

#include "db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThread>

#include <algorithm>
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
    auto &all = marks();
    all.erase(std::remove_if(all.begin(), all.end(), [](const std::weak_ptr<UseLock> &m) { return m.expired(); }), all.end());
    // The last program to close an archive removes the file; one that opened the file just then
    // finds its lock on a file that is no longer there, and starts again.
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        struct stat existing {};
        if (::stat(file.constData(), &existing) == 0) {
            if (auto own = findOwn(existing.st_dev, existing.st_ino))
                return own;
        }
        // Everyone may read the file, which is all that a shared lock needs.
        int fd = openRetrying(file, O_RDWR | O_CREAT, 0666);
        if (fd == -1)
            fd = openRetrying(file, O_RDONLY);
        struct stat opened {};
        if (fd == -1 || ::fstat(fd, &opened) != 0) {
            if (fd != -1)
                ::close(fd);
            return nullptr;
        }
        if (auto own = findOwn(opened.st_dev, opened.st_ino)) {
            // The same file by another name: closing this descriptor dropped the other's lock.
            ::close(fd);
            setLock(own->m_fd, F_RDLCK);
            return own;
        }
        const int failure = setLock(fd, F_RDLCK);
        if (failure == EAGAIN || failure == EACCES) {
            // A program is removing the file as it closes the archive: a moment.
            ::close(fd);
            QThread::msleep(2);
            continue;
        }
        if (failure != 0) { // a folder without record locks: no mark can be held there
            ::close(fd);
            return nullptr;
        }
        struct stat now {};
        if (::stat(file.constData(), &now) != 0 || !sameFile(now, opened.st_dev, opened.st_ino)) {
            ::close(fd);
            continue;
        }
        std::shared_ptr<UseLock> mark(new UseLock(fd, opened.st_dev, opened.st_ino, file));
        all.push_back(mark);
        return mark;
    }
    return nullptr;
}

UseLock::~UseLock()
{
    QMutexLocker locker(&marksMutex);
    // A mark of the same file taken anew while this one was ending keeps the file, and gets its
    // lock back after the close below.
    const std::shared_ptr<UseLock> other = findOwn(m_device, m_inode);
    if (!other && setLock(m_fd, F_WRLCK) == 0) {
        // No program has the archive open any more: its mark's file goes with the last one.
        struct stat now {};
        if (::stat(m_file.constData(), &now) == 0 && sameFile(now, m_device, m_inode))
            ::unlink(m_file.constData());
    }
    ::close(m_fd);
    if (other)
        setLock(other->m_fd, F_RDLCK);
}

bool UseLock::heldElsewhere(const QString &archivePath)
{
    const QByteArray file = QFile::encodeName(fileFor(archivePath));
    QMutexLocker locker(&marksMutex);
    struct stat existing {};
    if (::stat(file.constData(), &existing) != 0)
        return false;
    // This program's own locks never stand in the way of its test, and its own descriptor must
    // not be closed, since that would drop its mark.
    const std::shared_ptr<UseLock> own = findOwn(existing.st_dev, existing.st_ino);
    const int fd = own ? own->m_fd : openRetrying(file, O_RDONLY);
    if (fd == -1)
        return false;
    flock probe = wholeFile(F_WRLCK);
    int rc;
    do {
        rc = ::fcntl(fd, F_GETLK, &probe);
    } while (rc == -1 && errno == EINTR);
    if (!own)
        ::close(fd);
    return rc == 0 && probe.l_type != F_UNLCK;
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
