#pragma once

#include "archive/TableLayout.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

namespace vm::archive {

// Writes a table layout down as it reads in the table's description: fields in column order,
// then indexes. Texts and memos accept the empty text unless told otherwise.
class LayoutBuilder
{
public:
    enum class IndexKind { Plain, Unique, Primary };

    LayoutBuilder(const QString &table, const QString &logLine);

    // "Controllo Tabella " + words + " Effettuato", the usual creation log line.
    static QString checkLine(const QString &words);

    LayoutBuilder &counter(const QString &name); // Long numbered by the database
    LayoutBuilder &longs(std::initializer_list<const char *> names);
    LayoutBuilder &integers(std::initializer_list<const char *> names);
    LayoutBuilder &doubles(std::initializer_list<const char *> names);
    LayoutBuilder &dates(std::initializer_list<const char *> names);
    LayoutBuilder &booleans(std::initializer_list<const char *> names);
    LayoutBuilder &memos(std::initializer_list<const char *> names);
    LayoutBuilder &texts(int size, std::initializer_list<const char *> names);
    LayoutBuilder &binaries(std::initializer_list<const char *> names);
    // A text key that refuses the empty text.
    LayoutBuilder &requiredText(const QString &name, int size);
    LayoutBuilder &field(const db::FieldDef &field);

    LayoutBuilder &index(const QString &name, const QString &fields, IndexKind kind);
    // "PrimaryKey" on "Indice", primary and unique: the index of nearly every table.
    LayoutBuilder &primaryKey();
    // An interval index on two date fields (db::IntervalIndex).
    LayoutBuilder &interval(const db::IntervalIndexDef &interval);
    // A count of rows by key and day (db::CountIndex).
    LayoutBuilder &count(const db::CountIndexDef &count);
    // An index of an earlier version, removed where found.
    LayoutBuilder &dropped(const QString &index);
    // An index on the number a text field begins with (db::NumberIndex).
    LayoutBuilder &numberIndex(const QString &field);

    TableLayout build() const { return m_layout; }

private:
    LayoutBuilder &many(std::initializer_list<const char *> names, db::FieldType type, int size = 0);

    TableLayout m_layout;
};

} // namespace vm::archive
