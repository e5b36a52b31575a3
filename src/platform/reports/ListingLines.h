#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vm::reports {

// The text lines of a list printed as the window shows it ("Stampa Visualizzati"), which the
// template "StampaGenerica.rpt" prints one per row of the work table Stampa: the print date, an
// empty line, a rule, the title row, a rule, the data rows and a closing rule. Each shown column
// is laid into as many characters as the whole part of its width in twips divided by 105 and
// followed by "|"; a column of width 0 is hidden and left out. The lines are made for a
// fixed-pitch font.
class ListingLines
{
public:
    static constexpr int TwipsPerCharacter = 105;
    static constexpr int RuleLength = 141;
    static constexpr int CellLimit = 100; // a cell keeps at most its first 100 characters

    struct Column {
        int widthTwips = 0;
        bool rightAligned = false;
    };
    // What a list's print may set otherwise: the twips that make one character and the length of
    // its rules. Its right-aligned cells are amounts: one wider than its field fills it with "#".
    struct Layout {
        int twipsPerCharacter = TwipsPerCharacter;
        int ruleLength = RuleLength;
    };

    static int characters(int widthTwips);
    // The text in a field of `characters`: left-aligned, padded and cut on the right; right-aligned,
    // padded and cut on the left.
    static QString fit(const QString &text, int characters, bool rightAligned);
    // A right-aligned cell whose text is a number (an amount, a quantity): when it is wider than
    // its field, the field is filled with "#" rather than losing digits; anything else as fit.
    static QString fitAmount(const QString &text, int characters);
    // One row: the cells of the shown columns, each fitted and followed by "|". Cells are by column
    // index, hidden columns included; a missing cell is empty.
    static QString line(const QList<Column> &columns, const QStringList &cells);
    static QString rule() { return QString(RuleLength, u'-'); }
    // The whole listing; `rows` starts with the title row.
    static QStringList listing(const vm::DateTime &today, const QList<Column> &columns, const QList<QStringList> &rows);
    static QString line(const QList<Column> &columns, const QStringList &cells, const Layout &layout);
    static QStringList listing(const vm::DateTime &today, const QList<Column> &columns, const QList<QStringList> &rows,
                               const Layout &layout);
};

} // namespace vm::reports
