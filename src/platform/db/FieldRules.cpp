/*
 * Converts a value to the form a field stores, or throws DbError with the number of the rule it
 * breaks. conformToField picks the conversion by the field's type. Numbers go through asNumber,
 * which hands texts to numberFromText, and Long and Integer also pass through wholeNumber for
 * rounding and range.
 */
#include "db/FieldRules.h"

#include "db/DbError.h"
#include "db/TextRules.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace vm::db {

namespace {

// It does not return, so the switch cases that call it need no return or break after it.
[[noreturn]] void mismatch(const FieldInfo &field)
{
    throw DbError(err::TypeMismatch, QStringLiteral("Errore di conversione del tipo di dati nel campo '%1'.").arg(field.name));
}

// A text as a number: the whole text must be one, Italian style.
double numberFromText(const FieldInfo &field, const QString &text)
{
    // Points are accepted only between full groups of three digits: "1.234,5" matches, while "1.5"
    // is a mismatch and is not read as fifteen.
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d{1,3}(\\.\\d{3})+|\\d*)(,\\d*)?$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || t == u"," || !number.match(t).hasMatch()) {
        const QString upper = t.toUpper();
        // The words give the numbers a Boolean stands for, so "Vero" assigned to a Long field
        // becomes -1.
        if (upper == u"VERO" || upper == u"TRUE")
            return -1;
        if (upper == u"FALSO" || upper == u"FALSE")
            return 0;
        mismatch(field);
    }
    return TextRules::numberOfText(t);
}

double asNumber(const FieldInfo &field, const Value &value)
{
    switch (value.kind()) {
    case Value::Kind::Text: return numberFromText(field, value.toString());
    case Value::Kind::Binary: mismatch(field);
    default: return value.toDouble();
    }
}

std::int64_t wholeNumber(const FieldInfo &field, const Value &value, std::int64_t low, std::int64_t high)
{
    // Integers are compared as they are, because a double cannot hold every 64-bit value exactly.
    if (value.kind() == Value::Kind::Integer) {
        const std::int64_t v = value.toLong();
        if (v < low || v > high)
            throw DbError(err::NumericOverflow, QStringLiteral("Overflow del campo numerico '%1'.").arg(field.name));
        return v;
    }
    const double d = std::nearbyint(asNumber(field, value)); // half to even, as the old run time rounded
    // The range is tested after rounding: for an Integer field 32767.4 fits and 32767.5 overflows.
    // NaN and infinities must stop here, since converting them to an integer is undefined.
    if (!std::isfinite(d) || d < double(low) || d > double(high))
        throw DbError(err::NumericOverflow, QStringLiteral("Overflow del campo numerico '%1'.").arg(field.name));
    return std::int64_t(d);
}

} // namespace

Value conformToField(const FieldInfo &field, const Value &value)
{
    // Null passes whatever the field's type, before the rules on length and empty text are looked
    // at.
    if (value.isNull())
        return value;
    switch (field.type) {
    case FieldType::Long:
        return Value(static_cast<long long>(wholeNumber(field, value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    case FieldType::Integer:
        return Value(static_cast<long long>(wholeNumber(field, value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max())));
    case FieldType::Double: return Value(asNumber(field, value));
    case FieldType::Boolean:
        if (value.kind() == Value::Kind::Boolean)
            return value;
        return Value(asNumber(field, value) != 0);
    case FieldType::Date:
        switch (value.kind()) {
        case Value::Kind::Date: return value;
        case Value::Kind::Text: {
            const auto d = vm::DateTime::parse(value.toString());
            if (!d)
                mismatch(field);
            return Value(*d);
        }
        case Value::Kind::Binary: mismatch(field);
        // A number counts days from 30/12/1899, so 1.5 becomes noon of 31/12/1899.
        default: return Value(vm::DateTime::fromSerial(value.toDouble()));
        }
    case FieldType::Text:
    case FieldType::Memo: {
        if (value.kind() == Value::Kind::Binary)
            mismatch(field);
        QString text = value.toString();
        if (text.isEmpty() && !field.allowZeroLength)
            throw DbError(err::ZeroLengthString, QStringLiteral("Il campo '%1' non può essere una stringa di lunghezza zero.").arg(field.name));
        // The length is in UTF-16 units, as QString counts them. A size of 0 sets no limit, and
        // Memo is not measured.
        if (field.type == FieldType::Text && field.size > 0 && text.size() > field.size)
            throw DbError(err::FieldTooSmall,
                          QStringLiteral("Il campo '%1' è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere.")
                              .arg(field.name));
        return Value(std::move(text));
    }
    case FieldType::LongBinary:
        if (value.kind() == Value::Kind::Binary)
            return value;
        if (value.kind() == Value::Kind::Text)
            return Value(value.toBytes());
        mismatch(field);
    }
    return value;
}

} // namespace vm::db
