/*
 * Models one node of the network tree, whose children are created from the records of a source.
 * Children() fills the list on demand through addEntries(), and AddPrinters() later appends to
 * that same list. Each child gets the same source, so it can be expanded in its turn.
 */
#include "shared/NetResource.h"

#include "shared/ErroreEsecuzione.h"
#include "shared/NetResources.h"

#include "db/DbError.h"

namespace vm::shared {

NetResource::NetResource(std::shared_ptr<const NetResourceSource> source) : m_source(std::move(source)) {}

NetResource::~NetResource() = default;

NetResources &NetResource::Children()
{
    if (!m_loaded) {
        // The list must exist before addEntries() adds to it, and is returned even if the
        // enumeration fails. A retry builds a new list, so a reference obtained from a failed read
        // must not be kept.
        m_children = std::make_unique<NetResources>();
        m_loaded = addEntries(NetResourceSource::Kind::Disks, false);
    }
    return *m_children;
}

bool NetResource::addEntries(NetResourceSource::Kind kind, bool printers)
{
    const auto entries = m_source->enumerate(m_record, kind);
    if (!entries)
        return false;
    for (const NetResourceRecord &entry : *entries) {
        // When printers are asked for, entries that are not shares are dropped; disk entries are
        // all kept.
        if (printers && entry.displayType != NetResourceSource::DisplayShare)
            continue;
        auto child = std::make_unique<NetResource>(m_source);
        child->SetResource(entry);
        child->SetPrinter(printers);
        m_children->Add(std::move(child));
    }
    return true;
}

void NetResource::AddPrinters()
{
    // Tests the list and not m_loaded, so a first read that failed is enough to get past this
    // check.
    if (!m_children)
        throw ErroreEsecuzione(vm::db::err::ObjectNotSet,
                               QStringLiteral("Variabile oggetto o variabile del blocco With non impostata"));
    addEntries(NetResourceSource::Kind::Printers, true);
}

int NetResource::ResourceType() const
{
    return m_printer ? PrinterType : int(m_record.displayType);
}

QString NetResource::ResourceTypeName() const
{
    static const char *const kNames[] = {"Generic", "Domain", "Server",    "Share", "File",        "Group",
                                         "Network", "Root",   "AdminShare", "Directory", "Tree", "NDSContainer"};
    if (m_printer)
        return QStringLiteral("Printer2");
    // The display type is the index into the names: 3 gives "Share", and 12 or more gives an empty
    // string.
    return m_record.displayType < std::size(kNames) ? QString::fromLatin1(kNames[m_record.displayType]) : QString();
}

QString NetResource::ShortName() const
{
    const QString &name = m_record.remoteName;
    // Either kind of slash counts. In "//host/share" the last one is at 6, which leaves "share"; a
    // name ending in a slash gives an empty string.
    const qsizetype last = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    return last < 0 ? name : name.mid(last + 1);
}

} // namespace vm::shared
