#pragma once

#include "shared/NetResourceSource.h"

#include <QString>

#include <memory>

namespace vm::shared {

class NetResources;

// One resource of the network (a server, a share, a shared printer), with its children read
// from the network the first time they are asked for. No window of the program shows them.
class NetResource
{
public:
    static constexpr int PrinterType = 255;

    // A new resource stands for the whole network until SetResource gives it a record.
    explicit NetResource(std::shared_ptr<const NetResourceSource> source = NetResourceSource::system());
    ~NetResource();
    NetResource(const NetResource &) = delete;
    NetResource &operator=(const NetResource &) = delete;

    // The disk resources below this one, enumerated on the first read and kept; when the
    // enumeration cannot be opened they stay empty and the next read tries again.
    NetResources &Children();
    QString Comment() const { return m_record.comment; }
    QString LocalName() const { return m_record.localName; }
    QString Provider() const { return m_record.provider; }
    QString RemoteName() const { return m_record.remoteName; }
    // 255 for a printer, otherwise the display type.
    int ResourceType() const;
    // "Printer2" for a printer, otherwise the name of the display type ("Server", "Share"...).
    QString ResourceTypeName() const;
    // The remote name after its last separator; the whole name when it has none.
    QString ShortName() const;

    // Adds the printers that this resource shares to its children (marked as printers). Error 91
    // when the children were never read.
    void AddPrinters();
    void SetResource(const NetResourceRecord &record) { m_record = record; }
    void SetPrinter(bool printer) { m_printer = printer; }

    bool childrenLoaded() const { return m_loaded; }
    const NetResourceRecord &record() const { return m_record; }

private:
    // New resources for the entries below this one; false when the enumeration did not open.
    bool addEntries(NetResourceSource::Kind kind, bool printers);

    std::shared_ptr<const NetResourceSource> m_source;
    NetResourceRecord m_record;
    bool m_printer = false;
    bool m_loaded = false;
    std::unique_ptr<NetResources> m_children;
};

} // namespace vm::shared
