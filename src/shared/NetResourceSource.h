#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vm::shared {

// One network resource as the network enumeration describes it.
struct NetResourceRecord {
    std::uint32_t scope = 0;
    std::uint32_t type = 0;
    std::uint32_t displayType = 0;
    std::uint32_t usage = 0;
    QString localName;
    QString remoteName;
    QString comment;
    QString provider;
};

// Where the resources of the network come from: the disk resources below a resource, or the
// printers it shares. An empty record stands for the whole network.
class NetResourceSource
{
public:
    enum class Kind { Disks, Printers };

    // Windows' numbers, which the resource classes keep.
    static constexpr std::uint32_t ScopeGlobalNet = 2;
    static constexpr std::uint32_t TypeDisk = 1;
    static constexpr std::uint32_t TypePrint = 2;
    static constexpr std::uint32_t DisplayServer = 2;
    static constexpr std::uint32_t DisplayShare = 3;
    static constexpr std::uint32_t UsageConnectable = 1;
    static constexpr std::uint32_t UsageContainer = 2;

    virtual ~NetResourceSource() = default;

    // The entries below `parent`; nullopt when the enumeration cannot be opened.
    virtual std::optional<QList<NetResourceRecord>> enumerate(const NetResourceRecord &parent, Kind kind) const = 0;

    // This workstation's network: the network file systems it has mounted.
    static std::shared_ptr<const NetResourceSource> system();
};

} // namespace vm::shared
