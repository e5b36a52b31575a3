#pragma once

// Internal to the data-access layer: what a write of some fields runs, kept with the schema for a
// table and each list of names, and found again by the names without joining or hashing them.

#include "db/Connection.h"

#include <memory>
#include <vector>

namespace vm::db {

// The plans kept under one name of the connection's schemaKept, the latest last. A plan holds
// `info` (the table's description it was worked out from), `fields` (the names as given, held so
// that their characters stay theirs) and `fieldOf` (one for each value).
template <typename Plan>
struct KeptPlans {
    static constexpr std::size_t kLimit = 16;
    std::vector<std::shared_ptr<const Plan>> plans;

    // The plan kept for these names and values, worked out from `info`; none if not kept.
    static std::shared_ptr<const Plan> find(const Connection &c, const QString &name, const std::shared_ptr<const TableInfo> &info,
                                            const QStringList &fields, std::size_t values)
    {
        const auto found = c.schemaKept.constFind(name);
        if (found == c.schemaKept.cend())
            return nullptr;
        for (const std::shared_ptr<const Plan> &plan : static_cast<const KeptPlans *>(found->get())->plans)
            if (plan->info == info && plan->fieldOf.size() == values && sameNames(plan->fields, fields))
                return plan;
        return nullptr;
    }

    // Keeps `plan` beside the latest of those kept from the same description.
    static void keep(Connection &c, const QString &name, std::shared_ptr<const Plan> plan)
    {
        auto made = std::make_shared<KeptPlans>();
        if (const auto found = c.schemaKept.constFind(name); found != c.schemaKept.cend()) {
            const auto &before = static_cast<const KeptPlans *>(found->get())->plans;
            for (std::size_t i = before.size() + 1 > kLimit ? before.size() + 1 - kLimit : 0; i < before.size(); ++i)
                if (before[i]->info == plan->info)
                    made->plans.push_back(before[i]);
        }
        made->plans.push_back(std::move(plan));
        c.schemaKept.insert(name, std::move(made));
    }
};

} // namespace vm::db
