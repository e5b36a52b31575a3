#pragma once

struct sqlite3;

namespace vm::db {

// Registers the archive collation and the functions that the program's queries use on a
// connection: nz, val, int, year, month, day, hour, minute, second, datevalue,
// timevalue, mid, ucase, lcase, len, first, last, lastby(key, value) (the value of
// the row of the group's highest key), and LIKE under the archive's rules.
// ISNULL, LEFT and RIGHT are words of the engine's grammar: write "x IS NULL" and substr().
void registerSqlFunctions(sqlite3 *db);

// The name of the text collation every text column is declared with.
inline constexpr const char *kTextCollation = "VMTEXT";

} // namespace vm::db
