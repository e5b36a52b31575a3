#include "db/ArchiveFile.h"

#include "db/Connection.h"
#include "db/Database.h"
#include "db/SqlFunctions.h"
#include "db/UseLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vm::db {

namespace {

constexpr qint64 kPiece = 1 << 20;
constexpr int kLockWaitMs = 5000; // a writer of another workstation finishes its commit meanwhile

// A connection of its own on an existing archive file.
std::unique_ptr<Connection> openOwn(const QString &path, bool readOnly)
{
    if (path.isEmpty() || !QFileInfo(path).absoluteDir().exists())
        throw makeError(err::BadPath, QStringLiteral("'%1' non è un percorso valido.").arg(path));
    if (!QFileInfo(path).isFile())
        throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(path));
    auto conn = std::make_unique<Connection>();
    conn->path = path;
    conn->shared = false;
    const int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &conn->db, flags, nullptr);
    if (rc != SQLITE_OK)
        conn->fail(rc);
    sqlite3_extended_result_codes(conn->db, 1);
    conn->watchRollbacks();
    sqlite3_busy_timeout(conn->db, kLockWaitMs);
    registerSqlFunctions(conn->db);
    Value catalogue;
    try {
        catalogue = conn->scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '_vm_fields'"));
    } catch (const DbError &e) {
        if (e.number() == err::Locked)
            throw;
        throw makeError(err::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(path));
    }
    if (catalogue.isNull())
        throw makeError(err::NotADatabase, QStringLiteral("Formato di database non riconosciuto: '%1'.").arg(path));
    return conn;
}

void checkNewTarget(const QString &target)
{
    if (target.isEmpty() || !QFileInfo(target).absoluteDir().exists())
        throw makeError(err::BadPath, QStringLiteral("'%1' non è un percorso valido.").arg(target));
    if (QFileInfo::exists(target))
        throw makeError(err::DatabaseExists, QStringLiteral("Il database '%1' esiste già.").arg(target));
}

[[noreturn]] void fileFailure(const QString &what, const QString &path)
{
    throw makeError(err::Generic, QStringLiteral("%1 '%2'.").arg(what, path));
}

// Waits until the file's bytes are on the disk.
void syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fileFailure(QStringLiteral("Impossibile aprire il file"), path);
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0)
        fileFailure(QStringLiteral("Impossibile scrivere su disco il file"), path);
}

void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // a file system that cannot sync a folder has nothing more to write
        ::close(fd);
    }
}

// A new file written in large pieces whose bytes go to the disk while the next ones are written, so
// that the wait for the disk at the end is short: the copy takes about as long as the slower of
// reading and writing, not their sum.
class DiskWriter
{
public:
    explicit DiskWriter(const QString &path) : m_file(path)
    {
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            fileFailure(QStringLiteral("Impossibile creare il file"), path);
    }

    void write(const char *data, qint64 length)
    {
        if (m_file.write(data, length) != length)
            fileFailure(QStringLiteral("Impossibile scrivere il file"), m_file.fileName());
        m_written += length;
        if (m_written - m_started >= kWriteBack) {
            m_file.flush();
            // The stretch just written starts on its way to the disk; the copy goes on meanwhile.
            ::sync_file_range(m_file.handle(), m_started, m_written - m_started, SYNC_FILE_RANGE_WRITE);
            m_started = m_written;
        }
    }
    void finish()
    {
        if (!m_file.flush() || ::fsync(m_file.handle()) != 0)
            fileFailure(QStringLiteral("Impossibile scrivere su disco il file"), m_file.fileName());
        m_file.close();
    }

private:
    static constexpr qint64 kWriteBack = 8 * kPiece;
    QFile m_file;
    qint64 m_written = 0;
    qint64 m_started = 0;
};

// Writes the pages the engine's own handle reads, so that no second handle is opened on the live
// file (closing one would drop the engine's locks on it).
void copyPages(Connection &conn, const QString &target, const ArchiveFile::Progress &progress)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(conn.db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        fileFailure(QStringLiteral("Impossibile leggere l'archivio"), conn.path);
    sqlite3_int64 size = 0;
    if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        fileFailure(QStringLiteral("Impossibile leggere l'archivio"), conn.path);
    DiskWriter out(target);
    QByteArray piece(int(kPiece), Qt::Uninitialized);
    for (qint64 done = 0; done < size;) {
        const int length = int(std::min<qint64>(kPiece, size - done));
        if (file->pMethods->xRead(file, piece.data(), length, done) != SQLITE_OK)
            fileFailure(QStringLiteral("Impossibile leggere l'archivio"), conn.path);
        out.write(piece.constData(), length);
        done += length;
        if (progress)
            progress(done, size);
    }
    out.finish();
}

void compactInto(Connection &conn, const QString &target, qint64 sourceSize, const ArchiveFile::Progress &progress)
{
    struct Watch {
        const ArchiveFile::Progress *progress;
        QString target;
        qint64 total;
    } watch{&progress, target, sourceSize};
    if (progress) {
        sqlite3_progress_handler(
            conn.db, 100000,
            [](void *p) {
                auto *w = static_cast<Watch *>(p);
                (*w->progress)(std::min(QFileInfo(w->target).size(), w->total), w->total);
                return 0;
            },
            &watch);
    }
    const auto detach = qScopeGuard([&conn] { sqlite3_progress_handler(conn.db, 0, nullptr, nullptr); });
    conn.exec(QStringLiteral("VACUUM INTO ?"), {QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())});
    if (progress)
        progress(sourceSize, sourceSize);
}

double freeShareOf(Connection &conn)
{
    const double pages = conn.scalar(QStringLiteral("PRAGMA page_count")).toDouble();
    const double free = conn.scalar(QStringLiteral("PRAGMA freelist_count")).toDouble();
    return pages > 0 ? free / pages : 0;
}

template <class Work>
void intoNewFile(const QString &target, Work &&work)
{
    checkNewTarget(target);
    try {
        work();
        syncFile(target);
    } catch (...) {
        QFile::remove(target); // no half copy stays behind
        throw;
    }
}

// The file that takes another's place takes its rights as well: the mode an administrator gave
// the archive of every workstation (0666 in a shared folder), and its owner and group where this
// user may give them (the group, when the user is in it). A mode that cannot be given is told
// before anything is replaced: the file in place would shut the other accounts out.
void keepRights(const QString &source, const QString &target)
{
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) != 0)
        return; // nothing in place: the new file keeps the rights it was made with
    const QByteArray file = QFile::encodeName(source);
    // Owner and group before the mode: a change of owner may clear bits of the mode.
    if (::chown(file.constData(), old.st_uid, old.st_gid) != 0 && ::chown(file.constData(), uid_t(-1), old.st_gid) != 0) {
        // the owner and group this user can give: its own
    }
    constexpr mode_t kRights = 0777;
    const mode_t mode = old.st_mode & kRights;
    struct stat now {};
    errno = 0;
    const bool given = ::chmod(file.constData(), mode) == 0 && ::stat(file.constData(), &now) == 0 && (now.st_mode & kRights) == mode;
    if (!given) {
        const int why = errno;
        throw makeError(err::Generic, QStringLiteral("Impossibile dare al nuovo file i permessi di '%1' (%2): %3. Il file non è stato "
                                                     "sostituito.")
                                          .arg(target, QString::number(mode, 8).rightJustified(4, u'0'),
                                               why ? QString::fromLocal8Bit(std::strerror(why))
                                                   : QStringLiteral("il file system non li conserva")));
    }
}

// The work that replaces the archive writes its new file beside it: a folder this user may not
// write is told as such before anything starts, not as an archive in use, which nobody has open.
std::shared_ptr<UseLock> holdForReplacing(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EROFS))
        throw makeError(err::ReadOnly, QStringLiteral("Impossibile sostituire l'archivio '%1': la cartella '%2' non consente la scrittura "
                                                      "a questo utente del sistema. L'archivio non è stato modificato.")
                                           .arg(path, QDir::toNativeSeparators(folder)));
    return UseLock::takeExclusive(path);
}

} // namespace

void ArchiveFile::snapshot(const QString &source, const QString &target, const Progress &progress)
{
    intoNewFile(target, [&] {
        // Read and write: a rollback a crash left pending is played back before anything is read.
        const std::unique_ptr<Connection> conn = openOwn(source, false);
        if (freeShareOf(*conn) >= 0.25) {
            compactInto(*conn, target, QFileInfo(source).size(), progress); // its own read transaction
            return;
        }
        // The read lock: taken by the first read of the transaction, held until its end.
        conn->exec(QStringLiteral("BEGIN"));
        conn->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        copyPages(*conn, target, progress);
        conn->exec(QStringLiteral("COMMIT"));
    });
}

void ArchiveFile::compactTo(const QString &source, const QString &target, const Progress &progress)
{
    intoNewFile(target, [&] {
        const std::unique_ptr<Connection> conn = openOwn(source, false);
        compactInto(*conn, target, QFileInfo(source).size(), progress);
    });
}

void ArchiveFile::copyBytes(const QString &source, const QString &target, const Progress &progress)
{
    intoNewFile(target, [&] {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(source));
        DiskWriter out(target);
        const qint64 size = in.size();
        for (qint64 done = 0; done < size;) {
            const QByteArray piece = in.read(kPiece);
            if (piece.isEmpty())
                fileFailure(QStringLiteral("Impossibile leggere il file"), source);
            out.write(piece.constData(), piece.size());
            done += piece.size();
            if (progress)
                progress(done, size);
        }
        out.finish();
    });
}

bool ArchiveFile::opensAsArchive(const QString &path)
{
    try {
        openOwn(path, true);
        return true;
    } catch (...) {
        return false;
    }
}

bool ArchiveFile::isSound(const QString &path)
{
    try {
        const std::unique_ptr<Connection> conn = openOwn(path, true);
        return conn->scalar(QStringLiteral("PRAGMA quick_check(1)")).toString() == QLatin1String("ok");
    } catch (...) {
        return false;
    }
}

void ArchiveFile::checkSound(const QString &path)
{
    // Read and write, as any opening: a rollback a crash left pending is played back first.
    const std::unique_ptr<Connection> conn = openOwn(path, false);
    if (conn->scalar(QStringLiteral("PRAGMA quick_check(1)")).toString() != QLatin1String("ok"))
        throw makeError(err::Generic, QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
}

void ArchiveFile::replace(const QString &source, const QString &target)
{
    if (!QFileInfo(source).isFile())
        throw makeError(err::FileNotFound, QStringLiteral("Impossibile trovare il file '%1'.").arg(source));
    const QString journal = target + QStringLiteral("-journal");
    if (QFileInfo::exists(journal) && QFileInfo::exists(target)) {
        try {
            openOwn(target, false)->scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
        } catch (...) {
            // A file that does not open as an archive has no rollback of ours to play back.
        }
        if (QFileInfo(journal).size() > 0 && QFileInfo::exists(target))
            throw makeError(err::FileInUse, QStringLiteral("L'archivio '%1' ha una scrittura in sospeso.").arg(target));
    }
    keepRights(source, target);
    syncFile(source);
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
        fileFailure(QStringLiteral("Impossibile sostituire il file"), target);
    QFile::remove(journal); // an empty leftover: it belonged to the file just replaced
    syncFolder(QFileInfo(target).absolutePath());
}

bool ArchiveFile::isOpenInThisProcess(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
        if (fd.symLinkTarget() == target)
            return true;
    }
    return false;
}

double ArchiveFile::freeShare(const QString &path)
{
    return freeShareOf(*openOwn(path, true));
}

ArchiveFile::Exclusive::Exclusive(const QString &path) : m_lock(holdForReplacing(path))
{
    // Held: no program takes its mark now. One that holds the file open without it (a copy of
    // this computer) or a connection of this program that ArchiveFile opened keeps it in use.
    if (isOpenInThisProcess(path) || Database::isFileInUseByOtherProcess(path)) {
        m_lock.reset();
        throw notAccessible(path);
    }
}

ArchiveFile::Exclusive::~Exclusive() = default;

} // namespace vm::db
