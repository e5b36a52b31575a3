#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace vm::db {

class UseLock;

// The archive as a file: copies taken through the engine, so that no write of another
// workstation is half in them, and the replacement of one file by another that leaves, at any
// moment, either the old file or the whole new one at its place. Every call works on connections
// of its own, closed before it returns, and may run on any thread. Failures throw DbError.
class ArchiveFile
{
public:
    // How much of the work is done, in bytes, as the work goes on.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    // A copy of the archive at `source` into the new file `target` (3204 when it exists, 3044 when
    // its folder does not), taken under the engine's read lock: writers of other workstations
    // wait, and none is half in the copy. The copy is the file's pages as they are, or a compacted
    // copy when a quarter of them or more are free. On disk when this returns; on failure no
    // `target` is left. 3024 no source, 3343 not an archive, 3260 a writer outlasted the wait.
    static void snapshot(const QString &source, const QString &target, const Progress &progress = {});
    // A compacted copy of the archive into the new file `target`, as `snapshot` leaves it.
    static void compactTo(const QString &source, const QString &target, const Progress &progress = {});
    // A file's bytes, whatever they hold, into the new file `target`, on disk when this returns.
    static void copyBytes(const QString &source, const QString &target, const Progress &progress = {});

    // Whether the file opens as an archive of this program.
    static bool opensAsArchive(const QString &path);
    // Whether it does and every page of it reads back sound (the engine's own check, which reads
    // the whole file).
    static bool isSound(const QString &path);
    // The same check, for a work that is about to write into the archive (an upgrade): throws
    // the engine's failure, or 3000 "database disk image is malformed" for a page that does not
    // read back sound; nothing is written.
    static void checkSound(const QString &path);

    // Puts the file `source` at the place of `target` in one step (both in one folder): the old
    // target stays whole until the new one is in place. A rollback left pending beside the target
    // by a crash is played back into the old file first, so that it never reaches the new one.
    // The new file keeps the old one's mode, and its owner and group where the system lets this
    // user give them; a mode that cannot be given throws 3000 and replaces nothing.
    static void replace(const QString &source, const QString &target);

    // Whether a connection of this program holds the file open (a file replaced under it would
    // take its later writes with it).
    static bool isOpenInThisProcess(const QString &path);

    // The share of the archive's pages that are free, 0 to 1.
    static double freeShare(const QString &path);

    // The archive held for this program alone, from the test that no program has it open to the
    // end of the work that replaces its file: while the hold lives, an opening of the archive by
    // any program of any workstation, this one included, fails with 3051 (which the error routine
    // retries), so that none goes on writing to the file replaced. Throws 3051 when a program of
    // any workstation, a connection of this one, or another process of this computer has the
    // archive open.
    class Exclusive
    {
    public:
        explicit Exclusive(const QString &path);
        ~Exclusive();
        Exclusive(const Exclusive &) = delete;
        Exclusive &operator=(const Exclusive &) = delete;

    private:
        std::shared_ptr<UseLock> m_lock;
    };
};

} // namespace vm::db
