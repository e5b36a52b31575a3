#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QFontMetricsF;
class QPaintDevice;

namespace vm::reports {

// How a printed text keeps the whole of itself inside its box, whatever the box's width: a
// template's element, or a cell of a print drawn straight on the page. An amount (a number set
// right in its column) wider than its box is filled with "#" across the box, so that the line
// keeps its length and no figure prints without some of its digits; any other text (a number
// that names something among them) takes a smaller type, and goes on to the next line where the
// box is tall enough for it.
class TextFit
{
public:
    struct Box {
        QSizeF size;           // in the device's units; a height of 0 or less: the box grows with its text
        Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
        bool wrap = false;     // the text breaks at words already
        bool mayBreak = true;  // a line may go on to the next (not in listings whose columns are blanks)
        bool amounts = true;   // a number set right is an amount (not in a chart's labels)
        // The text shows texts of the archive alone (no number, sum or number format): a number
        // in it names something (a document's number, a room, a code) unless it is written as an
        // amount, with its decimals or its thousands ("1.234,50", "12,5", "1.234").
        bool textsOnly = false;
    };
    struct Result {
        QString text;
        double pointSize = 0;
        bool wrap = false;
    };

    // The text as it prints in the box: `device` gives the units of the box and measures the text.
    static Result fit(const QFont &font, const QPaintDevice *device, const Box &box, const QString &text);

    // Whether a text is an amount: set right in its column and reading as an Italian number,
    // a "€" and blanks aside ("1.234,50", "- 12,00", "€ 7,50", "2147483647"); of texts alone
    // (Box::textsOnly), only a number written as an amount ("12345" names a document).
    static bool isAmount(const QString &text, Qt::Alignment align, bool textsOnly = false);
    // The "#"s that fill a width.
    static QString hashes(const QFontMetricsF &metrics, double width);
    // The text broken at words into the lines it takes in that width, for a painter that cannot
    // break it itself.
    static QStringList lines(const QFont &font, const QPaintDevice *device, double width, const QString &text);

    // A cell of a chart drawn on a printed page (the planning): its font set so that its text fits
    // the cell's text area. A chart's cells hold names and labels (a floor, a room, a day), no
    // amounts: a number takes a smaller type like any text. `flags` are the drawText flags, a
    // word wrap added where the text goes on to a second line.
    static void fitChartCell(QFont &font, QString &text, int &flags, const QRectF &area, const QPaintDevice &device);
};

} // namespace vm::reports
