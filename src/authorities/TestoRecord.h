#pragma once

#include <QString>

namespace vm::authorities {

// The text of a field of the fixed-width records that the authorities read (police and regional
// files): Windows-1252, one byte a character, cut to the field's width. A control character (a
// line break, a tab or a NUL pasted into a name or brought by an import, or a C1 control, U+0080
// to U+009F, that a mis-decoded letter leaves: "Ã" and U+0081 for "Á") is written as a blank, so
// that one guest's record stays one line of the file and holds no byte the code page leaves
// undefined.
class TestoRecord
{
public:
    // The value cut to `larghezza` characters, its control characters blanks; not padded.
    static QString testo(const QString &valore, int larghezza);
    // Whether the record would write the value otherwise than it stands: a control character
    // written as a blank, or a letter Windows-1252 cannot hold and that has no plain form
    // ("ИВАНОВ" would be "??????"). A letter written as its unaccented form ("Ł" as "L") is the
    // file's own rule and passes. The row check names such a field, so that the operator types
    // the document's Latin spelling.
    static bool haCaratteriNonValidi(const QString &valore);
};

} // namespace vm::authorities
