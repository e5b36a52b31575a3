#pragma once

// The boxes of an interval index as a raw query asks for them.

#include "RawArchive.h"

#include "db/IntervalIndex.h"

#include <cstdint>
#include <optional>
#include <string>

namespace bench {

// The ranges of a box on the index's entries `r`, their values added to `params`.
inline std::string boxCondition(const vm::db::IntervalIndex::Box &box, RawRow &params)
{
    std::string sql = "1";
    const auto bound = [&](const std::optional<std::int64_t> &v, const char *term) {
        if (v) {
            sql += term;
            params.push_back(RawArchive::integer(*v));
        }
    };
    bound(box.fromMin, " AND r.f0 >= ?");
    bound(box.fromMax, " AND r.f1 <= ?");
    bound(box.toMin, " AND r.t0 >= ?");
    bound(box.toMax, " AND r.t1 <= ?");
    return sql;
}

} // namespace bench
