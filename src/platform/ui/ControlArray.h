#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <map>
#include <stdexcept>
#include <string>

namespace vm::ui {

// A control array: widgets that share a name and are told apart by an index (giorno(1) ...
// giorno(42)). Indexes need not be contiguous; the forms' handlers receive the index.
template <class T>
class ControlArray
{
public:
    void set(int index, T *control) { m_items[index] = control; }
    void remove(int index) { m_items.erase(index); }
    bool contains(int index) const
    {
        const auto it = m_items.find(index);
        return it != m_items.end() && it->second;
    }
    // nullptr for an index that has no control.
    T *value(int index) const
    {
        const auto it = m_items.find(index);
        return it == m_items.end() ? nullptr : it->second.data();
    }
    // The control at the index; an index without one is a fault of the form (std::out_of_range).
    T &operator[](int index) const
    {
        T *control = value(index);
        if (!control)
            throw std::out_of_range("ControlArray: no control at index " + std::to_string(index));
        return *control;
    }
    int indexOf(const QObject *control) const
    {
        for (const auto &[index, item] : m_items)
            if (item.data() == control)
                return index;
        return -1;
    }
    QList<int> indexes() const
    {
        QList<int> result;
        for (const auto &[index, item] : m_items)
            if (item)
                result << index;
        return result;
    }
    int count() const { return int(indexes().size()); }
    int lowerBound() const { return indexes().value(0, 0); }
    int upperBound() const { return indexes().isEmpty() ? -1 : indexes().last(); }

    // Connects a signal of every control present now to a handler that takes the index:
    // days.connectEach(&QPushButton::clicked, this, [this](int i) { giorno_Click(i); }).
    template <class Signal, class Handler>
    void connectEach(Signal signal, const QObject *context, Handler handler) const
    {
        for (const auto &[index, item] : m_items)
            if (item)
                QObject::connect(item.data(), signal, context, [handler, i = index] { handler(i); });
    }

private:
    std::map<int, QPointer<T>> m_items;
};

} // namespace vm::ui
