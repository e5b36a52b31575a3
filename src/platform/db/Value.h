#pragma once

#include "db/DateTime.h"

#include <QByteArray>
#include <QString>

#include <bit>
#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

namespace vm::db {

// One field value as the archive gives it. NULL is kept apart from 0 and from the empty text.
class Value
{
public:
    enum class Kind { Null, Integer, Double, Text, Date, Boolean, Binary };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : m_v(std::int64_t(v)) {}
    Value(long v) : m_v(std::int64_t(v)) {}
    Value(long long v) : m_v(std::int64_t(v)) {}
    Value(double v) : m_v(v) {}
    Value(bool v) : m_v(Bool{v}) {}
    Value(const QString &v) : m_v(v) {}
    Value(QString &&v) : m_v(std::move(v)) {}
    Value(const char *v) : m_v(QString::fromUtf8(v)) {}
    Value(const vm::DateTime &v) : m_v(v) {}
    Value(const QByteArray &v) : m_v(v) {} // binary

    Kind kind() const { return Kind(m_v.index()); }
    bool isNull() const { return m_v.index() == 0; }

    // Reads as the old engine's values read: NULL gives 0, "" or a null date; a boolean is -1/0
    // as a number and "Vero"/"Falso" as text; a text read as a number takes its leading number.
    std::int64_t toLong() const { return m_v.index() == 1 ? *std::get_if<1>(&m_v) : longOfOther(); }
    double toDouble() const { return m_v.index() == 2 ? *std::get_if<2>(&m_v) : doubleOfOther(); }
    QString toString() const { return m_v.index() == 3 ? *std::get_if<3>(&m_v) : textOfOther(); }
    bool toBool() const;
    vm::DateTime toDate() const;
    QByteArray toBytes() const;

    // Of one kind and equal. Whole numbers, reals and texts are compared in place; the other kinds
    // as the general comparison compares them.
    bool operator==(const Value &other) const
    {
        if (m_v.index() != other.m_v.index())
            return false;
        switch (m_v.index()) {
        case 0: return true;
        case 1: return *std::get_if<1>(&m_v) == *std::get_if<1>(&other.m_v);
        case 2: return *std::get_if<2>(&m_v) == *std::get_if<2>(&other.m_v);
        case 3: return sameText(*std::get_if<3>(&m_v), *std::get_if<3>(&other.m_v));
        default: return m_v == other.m_v;
        }
    }
    // The same as ==, a real to the bit besides (0 is not -0; a NaN is itself): one value read
    // twice, as the archive gave it both times.
    bool sameAs(const Value &other) const
    {
        if (m_v.index() == 2 && other.m_v.index() == 2)
            return std::bit_cast<std::uint64_t>(*std::get_if<2>(&m_v)) == std::bit_cast<std::uint64_t>(*std::get_if<2>(&other.m_v));
        return *this == other;
    }

    // Ends the values made from `begin` to `end` whose places are let go whole: those that hold
    // nothing to let go (NULL, numbers, dates, booleans) are left as they are, and the texts that
    // share one storage (a reading's) give their holds on it back together, at the last of them.
    static void endAll(Value *begin, Value *end) noexcept;

private:
    std::int64_t longOfOther() const;
    double doubleOfOther() const;
    QString textOfOther() const;
    // Texts that share their characters are equal without looking at them.
    static bool sameText(const QString &a, const QString &b)
    {
        return a.size() == b.size() && (a.constData() == b.constData() || a == b);
    }
    struct Bool {
        bool v;
        bool operator==(const Bool &) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, QString, vm::DateTime, Bool, QByteArray> m_v;
};

static_assert(std::is_trivially_destructible_v<vm::DateTime>, "a date holds nothing to let go");

// The bound values of a statement, in the order of its "?" marks.
using Params = std::vector<Value>;

} // namespace vm::db
