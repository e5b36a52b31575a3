#pragma once

#include "reports/Printers.h"
#include "reports/ReportPage.h"
#include "reports/ReportRequest.h"
#include "reports/ReportTemplate.h"
#include "reports/TemplateLocator.h"

#include <QDateTime>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace vm::reports {

class PrintTarget;
class ReportPreview;

// What a print did.
struct ReportResult {
    int pageCount = 0;
    QString printerName;              // the printer used (the PDF printer for a PDF file)
    QString pdfPath;                  // the PDF file written, if any
    QPointer<ReportPreview> preview;  // the preview window shown, if any
};

// The report layer in place of the old report control: finds the template, reads its rows under
// the request's selection, lays the pages out and sends them to the preview, a printer or a PDF.
// Template, selection and printer failures are ReportError; archive failures are db::DbError.
class ReportEngine
{
public:
    ReportEngine(const TemplateLocator &locator, const Printers &printers);

    // The time printed as {#date} and {#time}; the current time unless set.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    ReportTemplate loadTemplate(const QString &templateName) const;
    // The pages the request prints, laid out and not drawn.
    std::vector<ReportPage> layout(const ReportRequest &request) const;
    // Prints the request. The preview window is shown without waiting and deletes itself on close.
    ReportResult print(const ReportRequest &request, QWidget *previewParent = nullptr) const;

    const Printers &printers() const { return m_printers; }
    const TemplateLocator &locator() const { return m_locator; }

private:
    std::vector<ReportPage> layout(const ReportRequest &request, const ReportTemplate &tpl) const;
    ReportResult printPages(const ReportRequest &request, const ReportTemplate &tpl,
                            const std::vector<ReportPage> &pages) const;

    TemplateLocator m_locator;
    Printers m_printers;
    std::function<QDateTime()> m_clock;
};

} // namespace vm::reports
