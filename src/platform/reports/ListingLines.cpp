#include "reports/ListingLines.h"

#include "core/ItalianFormat.h"

#include <algorithm>

namespace vm::reports {

int ListingLines::characters(int widthTwips)
{
    return std::max(0, widthTwips / TwipsPerCharacter);
}

QString ListingLines::fit(const QString &text, int characters, bool rightAligned)
{
    // The cell is first set in a field of CellLimit characters; the line takes its part of it.
    const QString cell = text.left(CellLimit);
    const int width = std::min(std::max(characters, 0), int(CellLimit));
    if (rightAligned)
        return cell.rightJustified(CellLimit, u' ').right(width);
    return cell.leftJustified(CellLimit, u' ').left(width);
}

QString ListingLines::fitAmount(const QString &text, int characters)
{
    const int width = std::min(std::max(characters, 0), int(CellLimit));
    if (text.size() > width && vm::core::ItalianFormat::parseNumber(text))
        return QString(width, u'#');
    return fit(text, characters, true);
}

QString ListingLines::line(const QList<Column> &columns, const QStringList &cells)
{
    QString out;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const Column &column = columns.at(c);
        if (column.widthTwips == 0)
            continue;
        out += fit(cells.value(c), characters(column.widthTwips), column.rightAligned);
        out += u'|';
    }
    return out;
}

QStringList ListingLines::listing(const vm::DateTime &today, const QList<Column> &columns, const QList<QStringList> &rows)
{
    QStringList out;
    out << QStringLiteral("Data di Stampa: ") + today.toDateText() << QString() << rule();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        out << line(columns, rows.at(r));
        if (r == 0)
            out << rule();
    }
    out << rule();
    return out;
}

QString ListingLines::line(const QList<Column> &columns, const QStringList &cells, const Layout &layout)
{
    QString out;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        const Column &column = columns.at(c);
        if (column.widthTwips == 0)
            continue;
        const int n = std::max(0, column.widthTwips / std::max(1, layout.twipsPerCharacter));
        out += column.rightAligned ? fitAmount(cells.value(c), n) : fit(cells.value(c), n, false);
        out += u'|';
    }
    return out;
}

QStringList ListingLines::listing(const vm::DateTime &today, const QList<Column> &columns, const QList<QStringList> &rows,
                                  const Layout &layout)
{
    const QString rule(layout.ruleLength, u'-');
    QStringList out;
    out << QStringLiteral("Data di Stampa: ") + today.toDateText() << QString() << rule;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        out << line(columns, rows.at(r), layout);
        if (r == 0)
            out << rule;
    }
    out << rule;
    return out;
}

} // namespace vm::reports
