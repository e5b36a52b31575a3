#include "shared/ErroreEsecuzione.h"
#include "shared/NetResource.h"
#include "shared/NetResourceMounts.h"
#include "shared/NetResources.h"

#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using vm::shared::ErroreEsecuzione;
using vm::shared::NetResource;
using vm::shared::NetResourceMounts;
using vm::shared::NetResourceRecord;
using vm::shared::NetResources;
using vm::shared::NetResourceSource;

namespace {

// The type and source that matter come after the " - " of each line. The ext4 and proc lines must
// yield nothing, and the cifs and nfs4 lines name the same host, so four network mounts make three
// servers. The file holds \040, the mount table's octal form of a space.
const QByteArray kMountInfo =
    "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
    "30 22 0:40 / /mnt/archivi rw,relatime shared:20 - cifs //fileserver/Archivi rw,vers=3.0\n"
    "31 22 0:41 / /mnt/foto\\040spiaggia rw - nfs4 fileserver:/export/foto rw\n"
    "32 22 0:42 / /home/hotel/remoto rw - fuse.sshfs hotel@backup.example.it:/srv/copie rw\n"
    "33 22 0:43 / /proc rw - proc proc rw\n"
    "34 22 0:44 / /mnt/dav rw - davfs https://cloud.example.it/remote.php/webdav rw\n";

// Returns 0 when nothing is thrown, so an expected number also proves that the call failed. An
// exception of another type passes through and fails the test.
int errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ErroreEsecuzione &e) {
        return e.numero();
    }
    return 0;
}

// Counts the enumerations; fails the first `failures` of them.
class CountingSource : public NetResourceSource
{
public:
    // An empty optional means the reading failed, which is different from a list without entries.
    // Failed calls are counted too.
    std::optional<QList<NetResourceRecord>> enumerate(const NetResourceRecord &, Kind kind) const override
    {
        ++calls;
        if (failures > 0) {
            --failures;
            return std::nullopt;
        }
        // Either kind returns one share and one server, so a caller that must keep only shares has
        // something to leave out.
        NetResourceRecord share{2, 1, DisplayShare, 1, "", "//srv/dati", "", "cifs"};
        NetResourceRecord server{2, 1, DisplayServer, 2, "", "//srv/altro", "", "cifs"};
        if (kind == Kind::Printers) {
            share.remoteName = QStringLiteral("//srv/laser");
            server.remoteName = QStringLiteral("//srv/gruppo");
        }
        return QList<NetResourceRecord>{share, server};
    }
    // Mutable because enumerate is const.
    mutable int calls = 0;
    mutable int failures = 0;
};

TEST(NetResourceTest, TheNetworkIsTheMountedNetworkFileSystemsByServer)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("mountinfo")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kMountInfo);
    file.close();

    // The file is closed first, so its bytes are on disk when the source reads them.
    NetResource network(std::make_shared<NetResourceMounts>(file.fileName()));
    NetResources &servers = network.Children();
    ASSERT_EQ(servers.Count(), 3);
    QStringList names;
    for (const auto &server : servers)
        names << server->RemoteName() + u' ' + server->ResourceTypeName();
    EXPECT_EQ(names, QStringList({"//fileserver Server", "//backup.example.it Server", "//cloud.example.it Server"}));

    // The key is found whatever its case.
    NetResources &shares = servers.Item(QStringLiteral("//FILESERVER"))->Children();
    ASSERT_EQ(shares.Count(), 2);
    const NetResource &archivi = *shares.Item(1);
    EXPECT_EQ(archivi.RemoteName(), QStringLiteral("//fileserver/Archivi"));
    EXPECT_EQ(archivi.ShortName(), QStringLiteral("Archivi"));
    EXPECT_EQ(archivi.LocalName(), QStringLiteral("/mnt/archivi"));
    EXPECT_EQ(archivi.Provider(), QStringLiteral("cifs"));
    EXPECT_EQ(archivi.ResourceType(), 3);
    const NetResource &foto = *shares.Item(2);
    // An nfs source is rewritten in the // form, and its own text stays in Comment().
    EXPECT_EQ(foto.RemoteName(), QStringLiteral("//fileserver/export/foto"));
    EXPECT_EQ(foto.LocalName(), QStringLiteral("/mnt/foto spiaggia"));
    EXPECT_EQ(foto.Comment(), QStringLiteral("fileserver:/export/foto"));
    EXPECT_EQ(servers.Item(2)->Children().Item(1)->RemoteName(), QStringLiteral("//backup.example.it/srv/copie"));
    EXPECT_EQ(servers.Item(3)->Children().Item(1)->ShortName(), QStringLiteral("webdav"));
    EXPECT_EQ(shares.Item(1)->Children().Count(), 0) << "a share holds nothing more";

    // A mount table that can't be read gives an empty collection but leaves the children marked as
    // not loaded, so a later call can try again.
    NetResource unreadable(std::make_shared<NetResourceMounts>(dir.filePath(QStringLiteral("nessuno"))));
    EXPECT_EQ(unreadable.Children().Count(), 0);
    EXPECT_FALSE(unreadable.childrenLoaded());
}

TEST(NetResourceTest, ChildrenAreEnumeratedOnceAndAgainAfterAFailedOpening)
{
    auto source = std::make_shared<CountingSource>();
    source->failures = 1;
    NetResource root(source);
    // The first call fails and the second reads two records. The third answers from what was kept,
    // hence two enumerations for three calls.
    EXPECT_EQ(root.Children().Count(), 0);
    EXPECT_EQ(root.Children().Count(), 2);
    EXPECT_EQ(root.Children().Count(), 2);
    EXPECT_EQ(source->calls, 2);
}

TEST(NetResourceTest, PrintersAreTheSharedOnesAddedToTheChildren)
{
    auto source = std::make_shared<CountingSource>();
    NetResource server(source);
    EXPECT_EQ(errorOf([&] { server.AddPrinters(); }), 91) << "before the children were read";
    server.Children();
    server.AddPrinters();
    NetResources &children = server.Children();
    // Two children plus the one printer that is a share. The server among the printer records is
    // left out.
    ASSERT_EQ(children.Count(), 3);
    const NetResource &laser = *children.Item(QStringLiteral("//srv/laser"));
    EXPECT_EQ(laser.ResourceType(), 255);
    EXPECT_EQ(laser.ResourceTypeName(), QStringLiteral("Printer2"));
    EXPECT_EQ(children.Item(QStringLiteral("//srv/gruppo")), nullptr) << "only shares are printers";
    // Adding printers leaves the earlier children in place with their own type.
    EXPECT_EQ(children.Item(1)->ResourceTypeName(), QStringLiteral("Share"));
}

TEST(NetResourceTest, TypeNamesAndShortNames)
{
    // The position is the type number, from 0 to 12, and the last type has an empty name.
    const char *names[] = {"Generic", "Domain", "Server", "Share", "File", "Group", "Network", "Root",
                           "AdminShare", "Directory", "Tree", "NDSContainer", ""};
    for (std::uint32_t type = 0; type < std::size(names); ++type) {
        NetResource r;
        r.SetResource({0, 0, type, 0, {}, QStringLiteral("server"), {}, {}});
        EXPECT_EQ(r.ResourceTypeName(), QString::fromLatin1(names[type]));
        EXPECT_EQ(r.ResourceType(), int(type));
        EXPECT_EQ(r.ShortName(), QStringLiteral("server")) << "no separator: the whole name";
    }
    // Backslashes separate too: \\server\share is shortened to what follows the last one.
    NetResource windows;
    windows.SetResource({0, 0, 3, 0, {}, QStringLiteral("\\\\server\\share"), {}, {}});
    EXPECT_EQ(windows.ShortName(), QStringLiteral("share"));
}

TEST(NetResourceTest, TheCollectionIsKeyedByRemoteName)
{
    NetResources list;
    auto make = [](const char *name) {
        auto r = std::make_unique<NetResource>();
        r->SetResource({0, 0, 3, 0, {}, QString::fromLatin1(name), {}, {}});
        return r;
    };
    list.Add(make("//a/uno"));
    list.Add(make("//a/due"));
    // Keys ignore case, so this is a duplicate: it raises 457 and the list keeps its two entries.
    EXPECT_EQ(errorOf([&] { list.Add(make("//A/UNO")); }), 457);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2)->RemoteName(), QStringLiteral("//a/due"));
    // Positions run from 1 to Count(). Item answers null for a position or key not there, whereas
    // Remove raises 5.
    EXPECT_EQ(list.Item(3), nullptr);
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(QStringLiteral("//a/tre")), nullptr);
    EXPECT_EQ(errorOf([&] { list.Remove(QStringLiteral("//a/tre")); }), 5);
    EXPECT_EQ(errorOf([&] { list.Remove(3); }), 5);
    list.Remove(1);
    // Removing the first entry moves the second to position 1.
    EXPECT_EQ(list.Item(1)->RemoteName(), QStringLiteral("//a/due"));
    list.Remove(QStringLiteral("//A/DUE"));
    EXPECT_EQ(list.Count(), 0);
}

} // namespace
