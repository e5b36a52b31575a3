#pragma once

// Internal to the data-access layer: the mark that a program has an archive open.

#include <QByteArray>
#include <QString>

#include <memory>

#include <sys/types.h>

namespace vm::db {

// A program that has an archive open holds a shared record lock on a companion file beside it
// ("Archivio.mdb-lock"), for as long as it has the archive open; the lock goes with the program
// when it ends or fails, and the last program to close the archive removes the file. Record locks
// on a shared folder go through its file server, so the programs of every workstation see each
// other's marks, where open files are seen only by the computer that opened them. In a folder
// where the file cannot be made no mark is held; a mark's file that is there but that this user
// may not read refuses the opening as an archive in use. The file is made readable and writable
// by every user who may write the archive, whatever the umask of the program that makes it. It
// is never reached through a symbolic link. A program that replaces the archive (a restore) holds the file's write lock instead, with
// one byte written into it, for as long as the work lasts: meanwhile nobody else takes a mark.
// The mark's file can be deleted or replaced under a program that holds it: the program holds a
// shared lock on one byte of the archive itself as well (ArchiveByte, which SQLite never locks),
// on a lock of its open file, not of the process, so that SQLite closing its own descriptors of
// the archive never drops it; a restore finds it there.
class UseLock
{
public:
    ~UseLock();
    UseLock(const UseLock &) = delete;
    UseLock &operator=(const UseLock &) = delete;

    // Marks the archive at `archivePath` as open by this program until the result is released:
    // where no mark can be held, the result holds none. Throws 3051 while a program, this one
    // included, holds the archive for itself alone, or when the mark's file cannot be read.
    static std::shared_ptr<UseLock> take(const QString &archivePath);
    // Holds the archive for this program alone until the result is released. Throws 3051 when a
    // program, this one included, has it open or holds it. In a folder without record locks the
    // result holds nothing.
    static std::shared_ptr<UseLock> takeExclusive(const QString &archivePath);
    // Whether a program other than this one, on any computer, holds its mark on the archive.
    static bool heldElsewhere(const QString &archivePath);
    static QString fileFor(const QString &archivePath);
    // The byte of the archive that every program holding a mark holds a shared lock on.
    static constexpr off_t ArchiveByte = 0x40001000;

private:
    UseLock(int fd, dev_t device, ino_t inode, const QByteArray &file, bool exclusive, int archiveFd = -1)
        : m_fd(fd), m_device(device), m_inode(inode), m_file(file), m_exclusive(exclusive), m_archiveFd(archiveFd)
    {
    }
    // The mark this program holds on that file, if any (the caller holds the marks' mutex).
    static std::shared_ptr<UseLock> findOwn(dev_t device, ino_t inode);

    int m_fd;
    dev_t m_device;
    ino_t m_inode;
    QByteArray m_file;
    bool m_exclusive;
    int m_archiveFd; // the archive, with the shared lock on ArchiveByte; -1 where none could be held
};

} // namespace vm::db
