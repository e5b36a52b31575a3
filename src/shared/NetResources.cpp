/*
 * Resources stay in a vector in the order of adding, and a key is found by scanning their remote
 * names. Callers' positions are one above the vector's index, so a removal moves each later
 * resource down one position.
 */
#include "shared/NetResources.h"

#include "shared/ErroreEsecuzione.h"
#include "shared/NetResource.h"

namespace vm::shared {

namespace {

constexpr int KeyInUse = 457;

[[noreturn]] void invalidArgument()
{
    throw ErroreEsecuzione(ErroreEsecuzione::ChiamataNonValida, QStringLiteral("Chiamata di routine o argomento non validi"));
}

} // namespace

// Defined here because destroying the owned pointers needs the complete NetResource, which the
// header only declares.
NetResources::NetResources() = default;
NetResources::~NetResources() = default;

int NetResources::indexOf(const QString &key) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->RemoteName().compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

NetResource *NetResources::Add(std::unique_ptr<NetResource> resource)
{
    // The name is read at once, so a null resource must not be passed.
    if (indexOf(resource->RemoteName()) >= 0)
        throw ErroreEsecuzione(KeyInUse, QStringLiteral("Questa chiave è già associata a un elemento dell'insieme"));
    m_items.push_back(std::move(resource));
    // Stays valid as the vector grows, since only the owning pointers move.
    return m_items.back().get();
}

NetResource *NetResources::Item(int position) const
{
    return position >= 1 && position <= Count() ? m_items[size_t(position - 1)].get() : nullptr;
}

NetResource *NetResources::Item(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : m_items[size_t(i)].get();
}

int NetResources::Count() const
{
    return int(m_items.size());
}

void NetResources::Remove(int position)
{
    if (position < 1 || position > Count())
        invalidArgument();
    m_items.erase(m_items.begin() + (position - 1));
}

void NetResources::Remove(const QString &key)
{
    const int i = indexOf(key);
    if (i < 0)
        invalidArgument();
    m_items.erase(m_items.begin() + i);
}

} // namespace vm::shared
