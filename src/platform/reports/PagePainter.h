#pragma once

#include "reports/ReportPage.h"

class QPainter;

namespace vm::reports {

// Draws laid-out pages on any painter: printer, PDF writer, preview. The painter's device is taken
// to show the whole sheet from its top left corner.
class PagePainter
{
public:
    static void paint(QPainter &painter, const ReportPage &page);
};

} // namespace vm::reports
