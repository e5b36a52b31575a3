#pragma once

#include "db/FieldType.h"

#include <QString>
#include <QStringList>

namespace vm::db {

// One field of a table layout.
struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;                // Text only: the most characters it holds
    bool allowZeroLength = true; // Text and Memo: whether "" may be stored
    bool autoNumber = false;     // numbered by the database (Long)
};

// One index of a table layout: its own name and the fields, "DataDoc;NroDoc;TipoDoc".
struct IndexDef {
    QString name;
    QString fields;
    bool primary = false;
    bool unique = false;

    QStringList fieldList() const;
};

// A field as the archive's catalogue records it.
struct FieldInfo {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0;
    bool allowZeroLength = true;
    bool autoNumber = false;
    int ordinal = 0;
};

} // namespace vm::db
