#pragma once

#include "db/DateTime.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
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
    std::int64_t toLong() const;
    double toDouble() const;
    QString toString() const;
    bool toBool() const;
    vm::DateTime toDate() const;
    QByteArray toBytes() const;

    bool operator==(const Value &other) const { return m_v == other.m_v; }

private:
    struct Bool {
        bool v;
        bool operator==(const Bool &) const = default;
    };
    std::variant<std::monostate, std::int64_t, double, QString, vm::DateTime, Bool, QByteArray> m_v;
};

// The bound values of a statement, in the order of its "?" marks.
using Params = std::vector<Value>;

} // namespace vm::db
