#pragma once

#include "db/Schema.h"
#include "db/Value.h"

namespace vm::db {

// Brings a value to what a field holds, as the old engine did when a value was assigned to a
// field: numbers round to whole ones for Long and Integer, texts read as numbers or dates, and
// the field's rules hold (3163 a text too long, 3315 an empty text where the field forbids it,
// 3349 a number out of range, 3421 a value that is not of the field's kind).
Value conformToField(const FieldInfo &field, const Value &value);

} // namespace vm::db
