#pragma once

#include "reports/TemplateElement.h"
#include "reports/TextFit.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace vm::reports {

// Text measures in millimetres, taken on a reference device of the resolution every print is
// drawn at, so that the layout needs no printer and agrees with what the printer and the PDF draw.
class TextMetrics
{
public:
    TextMetrics();

    static QFont font(const FontSpec &spec);

    double widthMm(const FontSpec &spec, const QString &text) const;
    // The height that text takes in a box widthMm wide, broken at words when wrap is set.
    double heightMm(const FontSpec &spec, double widthMm, const QString &text, bool wrap) const;
    // The text as it prints in its box by the rule of TextFit, the box's size in millimetres.
    TextFit::Result fit(const FontSpec &spec, const TextFit::Box &boxMm, const QString &text) const;

private:
    QImage m_reference;
};

} // namespace vm::reports
