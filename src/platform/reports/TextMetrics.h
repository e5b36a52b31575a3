#pragma once

#include "reports/TemplateElement.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace vm::reports {

// Text measures in millimetres, taken on a 1200 dpi reference device so that the layout needs no
// printer and agrees with what the printer and the PDF draw.
class TextMetrics
{
public:
    TextMetrics();

    static QFont font(const FontSpec &spec);

    double widthMm(const FontSpec &spec, const QString &text) const;
    // The height that text takes in a box widthMm wide, broken at words when wrap is set.
    double heightMm(const FontSpec &spec, double widthMm, const QString &text, bool wrap) const;

private:
    QImage m_reference;
};

} // namespace vm::reports
