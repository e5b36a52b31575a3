/*
 * Collects a table's description in one TableLayout, call by call, and hands out a copy of it at
 * build(). Each adding method appends to its own list and returns the same builder, which is what
 * lets the calls be chained. Field calls all end in field(), so the order of the calls is the
 * order of the columns. Names are stored as given: nothing here checks that an index names a
 * declared field or that a name is used once.
 */
#include "archive/LayoutBuilder.h"

namespace vm::archive {

using db::FieldDef;
using db::FieldType;
using db::IndexDef;

LayoutBuilder::LayoutBuilder(const QString &table, const QString &logLine)
{
    m_layout.name = table;
    m_layout.logLine = logLine;
}

// checkLine("Pasti Sale") gives "Controllo Tabella Pasti Sale Effettuato"; the spaces around the
// words come from the two literals.
QString LayoutBuilder::checkLine(const QString &words)
{
    return QStringLiteral("Controllo Tabella ") + words + QStringLiteral(" Effettuato");
}

LayoutBuilder &LayoutBuilder::counter(const QString &name)
{
    return field(FieldDef{name, FieldType::Long, 0, true, true});
}

LayoutBuilder &LayoutBuilder::longs(std::initializer_list<const char *> names) { return many(names, FieldType::Long); }
LayoutBuilder &LayoutBuilder::integers(std::initializer_list<const char *> names) { return many(names, FieldType::Integer); }
LayoutBuilder &LayoutBuilder::doubles(std::initializer_list<const char *> names) { return many(names, FieldType::Double); }
LayoutBuilder &LayoutBuilder::dates(std::initializer_list<const char *> names) { return many(names, FieldType::Date); }
LayoutBuilder &LayoutBuilder::booleans(std::initializer_list<const char *> names) { return many(names, FieldType::Boolean); }
LayoutBuilder &LayoutBuilder::memos(std::initializer_list<const char *> names) { return many(names, FieldType::Memo); }
LayoutBuilder &LayoutBuilder::binaries(std::initializer_list<const char *> names) { return many(names, FieldType::LongBinary); }

LayoutBuilder &LayoutBuilder::texts(int size, std::initializer_list<const char *> names)
{
    return many(names, FieldType::Text, size);
}

LayoutBuilder &LayoutBuilder::requiredText(const QString &name, int size)
{
    return field(FieldDef{name, FieldType::Text, size, false, false});
}

LayoutBuilder &LayoutBuilder::field(const FieldDef &field)
{
    m_layout.fields.push_back(field);
    return *this;
}

LayoutBuilder &LayoutBuilder::index(const QString &name, const QString &fields, IndexKind kind)
{
    // Primary sets both flags, Unique only the second and Plain neither, so a primary index is
    // also a unique one.
    m_layout.indexes.push_back(IndexDef{name, fields, kind == IndexKind::Primary, kind != IndexKind::Plain});
    return *this;
}

// The field name is fixed, so the table must also declare "Indice", as the layouts do with
// counter().
LayoutBuilder &LayoutBuilder::primaryKey()
{
    return index(QStringLiteral("PrimaryKey"), QStringLiteral("Indice"), IndexKind::Primary);
}

LayoutBuilder &LayoutBuilder::interval(const db::IntervalIndexDef &interval)
{
    m_layout.intervals.push_back(interval);
    return *this;
}

LayoutBuilder &LayoutBuilder::count(const db::CountIndexDef &count)
{
    m_layout.counts.push_back(count);
    return *this;
}

LayoutBuilder &LayoutBuilder::dropped(const QString &index)
{
    m_layout.droppedIndexes.push_back(index);
    return *this;
}

LayoutBuilder &LayoutBuilder::numberIndex(const QString &field)
{
    m_layout.numberIndexes.push_back(field);
    return *this;
}

LayoutBuilder &LayoutBuilder::many(std::initializer_list<const char *> names, FieldType type, int size)
{
    // The names keep their order in the list, and the one size goes to each of them; it stays 0
    // for the types that pass none.
    for (const char *name : names)
        field(FieldDef{QString::fromUtf8(name), type, size, true, false});
    return *this;
}

} // namespace vm::archive
