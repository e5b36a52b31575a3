/*
 * Builds a form font and, when Qt resolves another family, scales its size by 0.86: 10 points
 * become 8.6.
 */
#include "companion/forms/FontModulo.h"

#include <QFontInfo>

namespace vm::companion {

QFont FontModulo(double punti, bool grassetto, const QString &famiglia)
{
    QFont f(famiglia);
    f.setBold(grassetto);
    const bool sostituito = QFontInfo(f).family().compare(famiglia, Qt::CaseInsensitive) != 0;
    f.setPointSizeF(sostituito ? punti * 0.86 : punti);
    return f;
}

} // namespace vm::companion
