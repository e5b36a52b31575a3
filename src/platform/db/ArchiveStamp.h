#pragma once

#include <cstdint>

namespace vm::db {

// Where an archive stands as one connection sees it (Database::stamp). Two equal stamps of a
// connection tell that nothing was written to the archive in between, by it or by any other
// connection, that no transaction was taken back and that no table changed its columns: what was
// read at the first reads the same at the second. A stamp of no connection equals no stamp taken.
struct ArchiveStamp {
    std::uint64_t connection = 0;
    std::int64_t otherWrites = -1;
    std::int64_t ownChanges = -1;
    std::int64_t forgotten = -1;
    bool operator==(const ArchiveStamp &) const = default;
};

} // namespace vm::db
