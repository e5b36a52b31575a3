#pragma once

#include <QByteArray>
#include <QString>

namespace vm::core {

// The folders the program works in, and the one place where paths are split and joined.
class Paths
{
public:
    // Points the program folder elsewhere (tests, portable installs).
    static constexpr const char *ProgramDirVariable = "VELMORA_PROGRAM_DIR";
    // Points the parent of the shared exchange folder elsewhere (tests).
    static constexpr const char *SharedDirVariable = "VELMORA_SHARED_DIR";
    static constexpr const char *SharedFolderName = "OrsekShared";

    // The writable program folder, created when missing: ~/.local/share/Velmora unless
    // VELMORA_PROGRAM_DIR names another. Empty when it cannot be created.
    static QString programFolder();
    // First start: copies into the program folder every file of the installed resources folder
    // (subfolders included) that is not there yet. A file the user placed there is never
    // overwritten. Copies are made writable by the user. False when a copy failed.
    static bool populateProgramFolder(const QString &resourcesDir);
    static bool populateFolder(const QString &resourcesDir, const QString &target);

    // The user's Documents and Desktop folders; empty when the system names none.
    static QString documentsFolder();
    static QString desktopFolder();

    // The exchange folder of the two programs, created with owner-only rights (0700) and held
    // to them. Empty when it cannot be created.
    static QString sharedFolder();

    // The companion program Quirendal, which Velmora starts for its print layouts: the one installed
    // beside the running program, else the one this build made. The file may not exist.
    static QString companionProgram();

    static QString join(const QString &folder, const QString &name);
    // The folder part of a path, without a trailing separator ("/" for a file in the root,
    // empty for a bare name).
    static QString folderOf(const QString &path);
    static QString fileName(const QString &path);

    // True when the path lies on a network file system (NFS, SMB/CIFS, sshfs, 9p...). A path that
    // does not exist yet is judged by its nearest existing parent.
    static bool isNetworkPath(const QString &path);
    // Whether a file-system type of the mount table ("nfs4", "cifs", "fuse.sshfs"...) is a
    // network one.
    static bool isNetworkFileSystemType(QString type);
    // A field of /proc/self/mountinfo, whose blanks and like bytes stand as "\ooo".
    static QString unescapedMountField(const QByteArray &field);
};

} // namespace vm::core
