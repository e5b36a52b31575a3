#pragma once

// The operator's mouse on a list grid of a form, for the widget tests.

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace vm::test {

// The centre of a cell, in the grid's viewport, with the grid scrolled to its top.
inline QPointF cellCentre(const ui::FlexGrid &grid, int row, int col)
{
    int top = 0, left = 0;
    for (int r = 0; r < row; ++r)
        top += grid.rowHeight(r);
    for (int c = 0; c < col; ++c)
        left += grid.colWidth(c);
    return {double(ui::Twips::toPixels(left + grid.colWidth(col) / 2)), double(ui::Twips::toPixels(top + grid.rowHeight(row) / 2))};
}

// A click on a cell: the left button pressed and released there.
inline void clickCell(ui::FlexGrid &grid, int row, int col)
{
    const QPointF at = cellCentre(grid, row, col);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(grid.viewport(), &event);
    }
}

} // namespace vm::test
