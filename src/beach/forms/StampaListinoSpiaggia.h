#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::beach {

// The lines the beach price list prints of its grid: the print date, the reference year, a rule,
// the title row and a rule, the rows and a closing rule. Each shown column takes the whole part
// of its width in twips divided by 105 characters and "|"; the columns of width 0 are left out;
// the price and the rate stand on the right, and one wider than its column fills it with "#".
class StampaListinoSpiaggia
{
public:
    // `celle` starts with the title row; `larghezze` are the columns' widths in twips.
    static QStringList righe(const vm::DateTime &oggi, const QString &anno, const QList<int> &larghezze, const QList<QStringList> &celle);
    // The widths the print takes its characters from: the designed entry fields' plus 20 twips
    // (columns of 6, 6, 24, 10, 10, 12, 9, 3 and 9 characters), whatever room the screen gives the
    // grid's columns so that a name shows whole.
    static QList<int> larghezzeStampa();
};

} // namespace vm::beach
