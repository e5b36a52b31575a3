/*
 * Presents mounted network file systems as a two-level tree of servers and shares. enumerate()
 * reads the mount table afresh at each call, sharesOf() turns its lines into share records, and
 * the servers are then derived from the remote names of those records. Both levels cut the server
 * out of the name in the same way, which is what ties a share to its server.
 */
#include "shared/NetResourceMounts.h"

#include "core/Paths.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace vm::shared {

namespace {

struct Origin {
    QString host;
    QString path;
};

// The host and the path of a mount source: "//host/share", "scheme://host/path",
// "[user@]host:path".
Origin originOf(const QString &source)
{
    // "//srv/docs/a" gives the host srv and the path "/docs/a".
    static const QRegularExpression smb(QStringLiteral(R"(^//([^/]+)(/.*)?$)"));
    // The user part is dropped, and brackets let a host contain colons: "user@srv:/home" gives srv
    // and "/home", "[fe80::1]:/data" gives "[fe80::1]" and "/data".
    static const QRegularExpression hostPath(QStringLiteral(R"(^(?:[^@/]+@)?(\[[^\]]+\]|[^:/]+):(.*)$)"));
    if (const auto m = smb.match(source); m.hasMatch())
        return {m.captured(1), m.captured(2)};
    if (source.contains(QLatin1String("://"))) {
        const QUrl url(source);
        if (!url.host().isEmpty())
            return {url.host(), url.path()};
    }
    if (const auto m = hostPath.match(source); m.hasMatch())
        return {m.captured(1), m.captured(2)};
    // A source of no known form becomes the host as it stands, so its mount is still listed.
    return {source, QString()};
}

QString serverName(const QString &host)
{
    return QStringLiteral("//") + host;
}

} // namespace

NetResourceMounts::NetResourceMounts(QString mountInfoPath) : m_path(std::move(mountInfoPath)) {}

QList<NetResourceRecord> NetResourceMounts::sharesOf(const QByteArray &mountInfo)
{
    QList<NetResourceRecord> shares;
    for (const QByteArray &line : mountInfo.split('\n')) {
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const QList<QByteArray> fields = line.split(' ');
        // The number of optional fields varies, so type and source are found from the dash. In "36
        // 35 0:40 / /mnt/docs rw shared:1 - cifs //srv/docs rw" it is field 7, the type field 8
        // and the source field 9.
        const qsizetype dash = fields.indexOf("-");
        // Keeps the reads of fields 4, dash + 1 and dash + 2 in range, and skips the empty piece
        // after the last newline.
        if (dash < 5 || dash + 2 >= fields.size())
            continue;
        const QString type = QString::fromUtf8(fields[dash + 1]);
        if (!core::Paths::isNetworkFileSystemType(type))
            continue;
        // Unescaped only after the split, because the table writes a space inside a name as an
        // escape and a real space would break the fields apart.
        const QString source = core::Paths::unescapedMountField(fields[dash + 2]);
        const Origin origin = originOf(source);
        QString path = origin.path;
        // Leading slashes go so that exactly one joins host and path; a bare "/" leaves just
        // "//srv".
        while (path.startsWith(u'/'))
            path.remove(0, 1);
        NetResourceRecord share;
        share.scope = ScopeGlobalNet;
        share.type = TypeDisk;
        share.displayType = DisplayShare;
        share.usage = UsageConnectable;
        share.localName = core::Paths::unescapedMountField(fields[4]);
        share.remoteName = serverName(origin.host) + (path.isEmpty() ? QString() : u'/' + path);
        share.comment = source;
        share.provider = type;
        shares.append(share);
    }
    return shares;
}

std::optional<QList<NetResourceRecord>> NetResourceMounts::enumerate(const NetResourceRecord &parent, Kind kind) const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<NetResourceRecord> shares = sharesOf(file.readAll());
    QList<NetResourceRecord> found;
    // Checked after the table has been read, so an unreadable table gives nullopt for printers
    // too, and not an empty list.
    if (kind == Kind::Printers)
        return found;
    if (parent.remoteName.isEmpty()) {
        // The whole network: one server for each host, in the order first mounted.
        QStringList servers;
        for (const NetResourceRecord &share : shares) {
            // The first three pieces between slashes are two empty ones and the host, so
            // "//srv/docs/a" gives "//srv".
            const QString server = share.remoteName.section(u'/', 0, 2);
            // Hosts that differ only in letter case are one server, which keeps the spelling and
            // the provider of the first mount.
            if (servers.contains(server, Qt::CaseInsensitive))
                continue;
            servers << server;
            NetResourceRecord record;
            record.scope = ScopeGlobalNet;
            record.type = TypeDisk;
            record.displayType = DisplayServer;
            record.usage = UsageContainer;
            record.remoteName = server;
            record.provider = share.provider;
            found.append(record);
        }
    } else if (parent.displayType == DisplayServer) {
        for (const NetResourceRecord &share : shares) {
            if (share.remoteName.section(u'/', 0, 2).compare(parent.remoteName, Qt::CaseInsensitive) == 0)
                found.append(share);
        }
    }
    // A parent that is neither the whole network nor a server gives an empty list: a successful
    // answer with nothing below it.
    return found;
}

std::shared_ptr<const NetResourceSource> NetResourceSource::system()
{
    // Created at the first call and shared by all later callers.
    static const auto mounts = std::make_shared<const NetResourceMounts>();
    return mounts;
}

} // namespace vm::shared
