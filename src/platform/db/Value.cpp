#include "db/Value.h"

#include "db/TextRules.h"

#include <cmath>
#include <memory>

namespace vm::db {

std::int64_t Value::longOfOther() const
{
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Integer: return std::get<std::int64_t>(m_v);
    case Kind::Double: return std::int64_t(std::nearbyint(std::get<double>(m_v)));
    case Kind::Boolean: return std::get<Bool>(m_v).v ? -1 : 0;
    case Kind::Date: return std::get<vm::DateTime>(m_v).dayNumber();
    case Kind::Text: return std::int64_t(std::nearbyint(TextRules::numberOfText(std::get<QString>(m_v))));
    case Kind::Binary: return 0;
    }
    return 0;
}

double Value::doubleOfOther() const
{
    switch (kind()) {
    case Kind::Null: return 0;
    case Kind::Integer: return double(std::get<std::int64_t>(m_v));
    case Kind::Double: return std::get<double>(m_v);
    case Kind::Boolean: return std::get<Bool>(m_v).v ? -1 : 0;
    case Kind::Date: return std::get<vm::DateTime>(m_v).serial();
    case Kind::Text: return TextRules::numberOfText(std::get<QString>(m_v));
    case Kind::Binary: return 0;
    }
    return 0;
}

QString Value::textOfOther() const
{
    switch (kind()) {
    case Kind::Null: return QString();
    case Kind::Integer: return QString::number(std::get<std::int64_t>(m_v));
    case Kind::Double: return TextRules::textOfNumber(std::get<double>(m_v));
    case Kind::Boolean: return std::get<Bool>(m_v).v ? QStringLiteral("Vero") : QStringLiteral("Falso");
    case Kind::Date: return std::get<vm::DateTime>(m_v).toText();
    case Kind::Text: return std::get<QString>(m_v);
    case Kind::Binary: return QString::fromLatin1(std::get<QByteArray>(m_v));
    }
    return QString();
}

bool Value::toBool() const
{
    switch (kind()) {
    case Kind::Null: return false;
    case Kind::Boolean: return std::get<Bool>(m_v).v;
    case Kind::Text: return TextRules::boolOfText(std::get<QString>(m_v));
    default: return toDouble() != 0;
    }
}

vm::DateTime Value::toDate() const
{
    switch (kind()) {
    case Kind::Date: return std::get<vm::DateTime>(m_v);
    case Kind::Integer:
    case Kind::Double: return vm::DateTime::fromSerial(toDouble());
    case Kind::Text: return vm::DateTime::parse(std::get<QString>(m_v)).value_or(vm::DateTime());
    default: return vm::DateTime();
    }
}

QByteArray Value::toBytes() const
{
    switch (kind()) {
    case Kind::Binary: return std::get<QByteArray>(m_v);
    case Kind::Text: return std::get<QString>(m_v).toUtf8();
    default: return QByteArray();
    }
}

void Value::endAll(Value *begin, Value *end) noexcept
{
    // The last text met of the storage `shared`, and how many before it held that storage too.
    Value *last = nullptr;
    QArrayData *shared = nullptr;
    int before = 0;
    const auto endShared = [&] {
        if (!last)
            return;
        // Never the last hold: `last` keeps one, and its end gives that back as any text's does.
        if (before > 0)
            shared->ref_.fetchAndSubOrdered(before);
        std::destroy_at(last);
        last = nullptr;
        before = 0;
    };
    for (Value *v = begin; v != end; ++v) {
        switch (v->m_v.index()) {
        case 3: {
            QArrayData *d = std::get_if<3>(&v->m_v)->data_ptr().d_ptr();
            if (!d)
                continue; // characters of the program's, held by nobody
            if (d == shared) {
                ++before;
                last = v;
                continue;
            }
            endShared();
            shared = d;
            last = v;
            continue;
        }
        case 6: std::destroy_at(v); continue;
        default: continue;
        }
    }
    endShared();
}

} // namespace vm::db
