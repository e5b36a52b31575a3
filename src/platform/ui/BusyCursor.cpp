/*
 * Sets Qt's application-wide override cursor on construction and restores the previous one on
 * destruction.
 */
#include "ui/BusyCursor.h"

#include <QApplication>
#include <QCursor>

namespace vm::ui {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace vm::ui
