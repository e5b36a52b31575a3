#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace vm::shared {

class NetResource;

// A keyed collection of network resources, the key being each one's remote name (letter case
// ignored, as the old collections compared keys). Positions count from 1. The collection owns
// its resources.
class NetResources
{
public:
    NetResources();
    ~NetResources();
    NetResources(const NetResources &) = delete;
    NetResources &operator=(const NetResources &) = delete;

    // Adds the resource under its remote name; a second one with the same name is refused with
    // error 457.
    NetResource *Add(std::unique_ptr<NetResource> resource);
    // The resource at a position or under a key; nullptr when there is none.
    NetResource *Item(int position) const;
    NetResource *Item(const QString &key) const;
    int Count() const;
    // A missing position or key is refused with error 5.
    void Remove(int position);
    void Remove(const QString &key);

    // In the order of adding.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    int indexOf(const QString &key) const;

    std::vector<std::unique_ptr<NetResource>> m_items;
};

} // namespace vm::shared
