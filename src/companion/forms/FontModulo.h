#pragma once

#include <QFont>
#include <QString>

namespace vm::companion {

// A font of Quirendal's forms, which were drawn for Arial: a wider font that stands in for a
// missing one is set a little smaller, so that every caption keeps to its control.
QFont FontModulo(double punti, bool grassetto = false, const QString &famiglia = QStringLiteral("Arial"));

} // namespace vm::companion
