/*
 * Locates and creates the program's folders, fills the program folder from the installed
 * resources, splits and joins paths, and tells network file systems from local ones. Folder
 * lookups report failure as an empty string, which callers have to test before joining a name to
 * it. Network detection asks statfs first and reads the mount table only when that answer is
 * missing or says FUSE.
 */
#include "core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/statfs.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace vm::core {

namespace {

// An unset variable and one holding only blanks both come out empty, so callers need a single
// test.
QString fromEnvironment(const char *name)
{
    return qEnvironmentVariable(name).trimmed();
}

QString withoutTrailingSeparator(QString path)
{
    // The size test keeps the root "/" intact, while "/a//" becomes "/a".
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// Makes the path absolute against the current directory and creates missing parents too. An
// existing folder counts as success.
QString ensured(const QString &folder)
{
    if (folder.isEmpty())
        return {};
    const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!QDir().mkpath(absolute))
        return {};
    return withoutTrailingSeparator(absolute);
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    return withoutTrailingSeparator(QStandardPaths::writableLocation(location));
}

// File system magic numbers (statfs f_type) of network file systems.
constexpr std::array<std::uint32_t, 10> kNetworkMagic = {
    0x6969,     // nfs
    0x517B,     // smbfs
    0xFF534D42, // cifs
    0xFE534D42, // smb2/smb3
    0x73757245, // coda
    0x5346414F, // afs
    0x6B414653, // kafs
    0x564C,     // ncpfs
    0x01021997, // 9p
    0x00C36400, // ceph
};
// FUSE file systems share this one number, whether their data is local or remote, so the type name
// has to decide.
constexpr std::uint32_t kFuseMagic = 0x65735546;

// The type of the file system mounted at the longest mount point that holds the path.
std::optional<QString> mountType(const QString &canonicalPath)
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<QString> type;
    qsizetype bestLength = -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // The mount point is field 4, and the type follows a lone "-" that comes after a varying
        // number of optional fields. In "40 25 0:35 / /mnt/dati rw shared:1 - nfs4 srv:/dati rw"
        // the dash is field 7 and the type, nfs4, field 8. Lines without that shape, such as the
        // empty last one, are skipped.
        const qsizetype dash = fields.indexOf("-");
        if (fields.size() < 5 || dash < 5 || dash + 1 >= fields.size())
            continue;
        const QString point = Paths::unescapedMountField(fields[4]);
        // The added slash keeps "/mnt/dati" from claiming "/mnt/dati2/x".
        const bool holds = point == u"/" || canonicalPath == point
            || canonicalPath.startsWith(point + u'/');
        // A later mount on the same point hides the earlier one.
        if (holds && point.size() >= bestLength) {
            bestLength = point.size();
            type = QString::fromUtf8(fields[dash + 1]);
        }
    }
    return type;
}

// Climbs from the path to the first parent that exists, then resolves symbolic links, because
// mountType compares the result with real mount points.
QString nearestExisting(const QString &path)
{
    QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!info.exists()) {
        const QString parent = info.absolutePath();
        // The root is its own parent; without this stop the loop would not end.
        if (parent == info.absoluteFilePath())
            return {};
        info = QFileInfo(parent);
    }
    return info.canonicalFilePath();
}

} // namespace

QString Paths::programFolder()
{
    // The override is the program folder itself, with no name added. If it cannot be created the
    // result is empty, with no return to the standard location.
    const QString overridden = fromEnvironment(ProgramDirVariable);
    if (!overridden.isEmpty())
        return ensured(overridden);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return ensured(join(data, QStringLiteral("Velmora")));
}

bool Paths::populateProgramFolder(const QString &resourcesDir)
{
    const QString target = programFolder();
    return !target.isEmpty() && populateFolder(resourcesDir, target);
}

bool Paths::populateFolder(const QString &resourcesDir, const QString &target)
{
    const QDir source(resourcesDir);
    if (!source.exists() || !QDir().mkpath(target))
        return false;
    bool allCopied = true;
    // Hidden files are copied as well. Only files are listed, so an empty subfolder is not
    // recreated.
    QDirIterator it(resourcesDir, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path relative to the resources keeps the tree: "sub/a.txt" there lands in
        // "sub/a.txt" under the target.
        const QString to = join(target, source.relativeFilePath(from));
        if (QFileInfo::exists(to))
            continue; // the user's own copy wins
        // A failed file is recorded and the others still go ahead. Since existing files are
        // skipped, a later run tries only those still missing.
        if (!QDir().mkpath(folderOf(to)) || !QFile::copy(from, to)) {
            allCopied = false;
            continue;
        }
        // Installed resources are read-only; the program folder must stay writable.
        QFile::setPermissions(to, QFile::permissions(to) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return allCopied;
}

QString Paths::documentsFolder()
{
    return standardFolder(QStandardPaths::DocumentsLocation);
}

QString Paths::desktopFolder()
{
    return standardFolder(QStandardPaths::DesktopLocation);
}

// The override replaces only the parent; the folder name stays fixed. The folder is looked for
// again after a failed mkdir, because another process may have created it in between.
QString Paths::sharedFolder()
{
    QString parent = fromEnvironment(SharedDirVariable);
    if (parent.isEmpty())
        parent = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (parent.isEmpty() || !QDir().mkpath(parent))
        return {};
    const QString folder = join(parent, QString::fromLatin1(SharedFolderName));
    // Qt reports the current user's rights beside the owner's, so the exact comparison below needs
    // both sets.
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // Created with its rights in one step, so that it is never open to others, not even briefly.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
        return {};
    // A folder that was already there may have wider rights; it is narrowed, or refused if that
    // fails.
    if (QFile::permissions(folder) != ownerOnly && !QFile::setPermissions(folder, ownerOnly))
        return {};
    return folder;
}

QString Paths::companionProgram()
{
    const QString beside = join(QCoreApplication::applicationDirPath(), QStringLiteral("quirendal"));
#ifdef VM_COMPANION_PROGRAM
    // The build's path is used only when no regular file stands beside the program; a folder of
    // that name does not count.
    if (!QFileInfo(beside).isFile())
        return QStringLiteral(VM_COMPANION_PROGRAM);
#endif
    return beside;
}

// Puts exactly one slash between the parts: "/a/" and "/b" give "/a/b", "/" and "b" give "/b".
// With an empty folder the name comes back untouched, leading slash included.
QString Paths::join(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    QString tail = name;
    while (tail.startsWith(u'/'))
        tail.remove(0, 1);
    const QString head = withoutTrailingSeparator(folder);
    if (tail.isEmpty())
        return head;
    return head == u"/" ? head + tail : head + u'/' + tail;
}

QString Paths::folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return {};
    if (slash == 0)
        return QStringLiteral("/");
    return withoutTrailingSeparator(path.left(slash));
}

QString Paths::fileName(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the whole text is returned; a path ending in a
    // slash gives an empty name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

bool Paths::isNetworkPath(const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    const QString existing = nearestExisting(path);
    if (existing.isEmpty())
        return false;
    struct statfs info {};
    if (::statfs(QFile::encodeName(existing).constData(), &info) == 0) {
        // The width and sign of f_type vary by platform. Cut to 32 unsigned bits, a value such as
        // 0xFF534D42 matches the table even where it was read as negative.
        const auto magic = static_cast<std::uint32_t>(static_cast<unsigned long>(info.f_type));
        if (std::find(kNetworkMagic.begin(), kNetworkMagic.end(), magic) != kNetworkMagic.end())
            return true;
        // Any other number settles the answer as not network, without reading the mount table.
        if (magic != kFuseMagic)
            return false;
    }
    // FUSE (sshfs, rclone...) or no answer from statfs: the mount table names the type.
    const auto type = mountType(existing);
    return type && Paths::isNetworkFileSystemType(*type);
}

bool Paths::isNetworkFileSystemType(QString type)
{
    static const QStringList kTypes = {
        QStringLiteral("nfs"),   QStringLiteral("nfs4"),      QStringLiteral("cifs"),
        QStringLiteral("smb3"),  QStringLiteral("smbfs"),     QStringLiteral("ncpfs"),
        QStringLiteral("9p"),    QStringLiteral("afs"),       QStringLiteral("coda"),
        QStringLiteral("ceph"),  QStringLiteral("glusterfs"), QStringLiteral("lustre"),
        QStringLiteral("davfs"), QStringLiteral("davfs2"),    QStringLiteral("sshfs"),
        QStringLiteral("s3fs"),  QStringLiteral("rclone"),    QStringLiteral("gvfsd-fuse"),
    };
    // "fuse.sshfs" is looked up as "sshfs", while "fuseblk" has no dot and stays as it is.
    if (type.startsWith(QLatin1String("fuse.")))
        type.remove(0, 5);
    return kTypes.contains(type);
}

QString Paths::unescapedMountField(const QByteArray &field)
{
    QByteArray out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // In "a\040b" the three octal digits give 32, a blank, and the index moves past them. A
        // backslash without three octal digits after it is kept as text.
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    // Decoding waits until the bytes are complete, since one character of a name may span several
    // escapes.
    return QFile::decodeName(out);
}

} // namespace vm::core
