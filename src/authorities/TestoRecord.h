#pragma once

#include <QString>

namespace vm::authorities {

// The text of a field of the fixed-width records that the authorities read (police and regional
// files): Windows-1252, one byte a character, cut to the field's width. A control character (a
// line break, a tab or a NUL pasted into a name or brought by an import) is written as a blank,
// so that one guest's record stays one line of the file.
class TestoRecord
{
public:
    // The value cut to `larghezza` characters, its control characters blanks; not padded.
    static QString testo(const QString &valore, int larghezza);
    // Whether the value holds a character that the record writes as a blank in its place.
    static bool haCaratteriDiControllo(const QString &valore);
};

} // namespace vm::authorities
