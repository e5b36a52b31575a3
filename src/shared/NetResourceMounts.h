#pragma once

#include "shared/NetResourceSource.h"

#include <QString>

namespace vm::shared {

// The network as this workstation sees it through its mount table (/proc/self/mountinfo): the
// whole network holds one server per host of a mounted network file system (NFS, SMB/CIFS,
// sshfs, WebDAV...), and each server the shares mounted from it. A share's remote name is
// "//host/path", its local name the mount point, its provider the file system type and its
// comment the source as mounted. No printers are enumerated.
class NetResourceMounts : public NetResourceSource
{
public:
    explicit NetResourceMounts(QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"));

    std::optional<QList<NetResourceRecord>> enumerate(const NetResourceRecord &parent, Kind kind) const override;

    // The shares of a mount table's text, in its order.
    static QList<NetResourceRecord> sharesOf(const QByteArray &mountInfo);

private:
    QString m_path;
};

} // namespace vm::shared
