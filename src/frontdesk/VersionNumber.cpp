/*
 * Splits versions at the dots and compares them number by number, so that the order is numeric and
 * not alphabetical.
 */
#include "frontdesk/VersionNumber.h"

#include <QList>

namespace vm::frontdesk::VersionNumber {

namespace {

QList<long long> partsOf(const QString &version)
{
    QList<long long> parts;
    for (const QString &piece : version.trimmed().split(QLatin1Char('.'))) {
        long long value = 0;
        // Reads leading ASCII digits only: "4b2" counts as 4, "beta" and an empty piece as 0.
        for (QChar c : piece) {
            if (!c.isDigit() || c.unicode() > 127)
                break;
            value = value * 10 + c.digitValue();
        }
        parts.append(value);
    }
    return parts;
}

} // namespace

int compare(const QString &a, const QString &b)
{
    const QList<long long> x = partsOf(a);
    const QList<long long> y = partsOf(b);
    // Runs to the longer list, so "4" and "4.0" compare as equal.
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const long long p = i < x.size() ? x[i] : 0;
        const long long q = i < y.size() ? y[i] : 0;
        if (p != q)
            return p < q ? -1 : 1;
    }
    return 0;
}

} // namespace vm::frontdesk::VersionNumber
