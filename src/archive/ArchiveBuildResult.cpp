/*
 * Searches the failures a run has recorded for a step name, where an empty item matches whatever
 * failed within it.
 */
#include "archive/ArchiveBuildResult.h"

namespace vm::archive {

bool ArchiveBuildResult::failed(const QString &step, const QString &item) const
{
    for (const Failure &f : failures) {
        if (f.step == step && (item.isEmpty() || f.item == item))
            return true;
    }
    return false;
}

} // namespace vm::archive
