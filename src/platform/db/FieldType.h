#pragma once

namespace vm::db {

// The kinds of field an archive table can hold.
enum class FieldType {
    Long,       // 32-bit signed integer
    Integer,    // 16-bit signed integer
    Double,
    Date,       // vm::DateTime
    Text,       // at most `size` characters
    Memo,       // text of any length
    Boolean,    // -1 / 0
    LongBinary, // bytes
};

} // namespace vm::db
