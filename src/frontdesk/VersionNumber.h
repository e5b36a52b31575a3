#pragma once

#include <QString>

namespace vm::frontdesk {

// Program and archive versions ("3.9.4") compared part by part as numbers: "3.10.0" is newer
// than "3.9.4", "4.0" newer than "3.9.4". A missing part counts 0; what is not a digit ends a part.
namespace VersionNumber {

int compare(const QString &a, const QString &b);
inline bool isNewer(const QString &candidate, const QString &current) { return compare(candidate, current) > 0; }

} // namespace VersionNumber

} // namespace vm::frontdesk
