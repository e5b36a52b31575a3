/*
 * Carries a print request from template to output: the template is read, its fields and the
 * request's selection become a query, and the rows and settings are laid out into pages. Those
 * pages go to a preview window, a printer or a PDF file. The pages are complete before a target is
 * opened, so a failure in the template, the selection or the archive leaves no half-made job
 * behind. The preview gets its own print action, which opens a target only when it is used.
 */
#include "reports/ReportEngine.h"

#include "reports/Catalogue.h"
#include "reports/PagePainter.h"
#include "reports/PrintTarget.h"
#include "reports/ReportError.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPreview.h"
#include "reports/ReportQuery.h"
#include "reports/ReportRows.h"
#include "reports/SettingsRow.h"
#include "reports/TemplateReader.h"
#include "reports/TextMetrics.h"

namespace vm::reports {

namespace {

const QString SettingsTable = QStringLiteral("Configurazioni");

// Every page, once per copy when the target cannot make copies itself, in one job.
void paintAll(PrintTarget &target, const std::vector<ReportPage> &pages, int copies)
{
    // Two pages in three copies make one PDF of six pages; a printer is sent the two pages once
    // and repeats them by its copy count.
    const int repeats = target.isPdf() ? std::max(1, copies) : 1;
    bool first = true;
    for (int copy = 0; copy < repeats; ++copy) {
        for (const ReportPage &page : pages) {
            // The first painter() call already opens a page, so newPage() belongs only between
            // pages.
            if (!first)
                target.newPage();
            first = false;
            PagePainter::paint(target.painter(), page);
        }
    }
    target.finish();
}

} // namespace

ReportEngine::ReportEngine(const TemplateLocator &locator, const Printers &printers)
    : m_locator(locator), m_printers(printers)
{
}

ReportTemplate ReportEngine::loadTemplate(const QString &templateName) const
{
    return TemplateReader::readFile(m_locator.locate(templateName));
}

std::vector<ReportPage> ReportEngine::layout(const ReportRequest &request) const
{
    return layout(request, loadTemplate(request.templateName));
}

std::vector<ReportPage> ReportEngine::layout(const ReportRequest &request, const ReportTemplate &tpl) const
{
    const Selection selection =
        Selection::both(Selection::fromFormula(request.formula), Selection::fromFilter(request.filter));
    const QStringList sourceTables = tpl.source.tables();
    const auto inSource = [&sourceTables](const FieldRef &f) { return sourceTables.contains(f.table, Qt::CaseInsensitive); };

    QList<FieldRef> sourceFields;
    bool needsSettings = false;
    // The fields used decide what is read. The sources are checked first, so a template that lists
    // the settings table among them gets it as ordinary rows; otherwise it is read apart, and only
    // when a field needs it.
    for (const FieldRef &f : tpl.fields()) {
        if (inSource(f))
            sourceFields.append(f);
        else if (f.table.compare(SettingsTable, Qt::CaseInsensitive) == 0)
            needsSettings = true;
        else
            throw ReportError(ReportError::TemplateError,
                              QStringLiteral("Il modello %1 usa la tabella %2, che non è tra le sue origini.")
                                  .arg(tpl.name, f.table));
    }
    // With no rows to choose from, the selection would be ignored without a word; the error tells
    // the caller.
    if (sourceTables.isEmpty() && !selection.selectsAll())
        throw ReportError(ReportError::FormulaError,
                          QStringLiteral("Il modello %1 non legge tabelle: la selezione non si applica.").arg(tpl.name));

    // An open connection in the request is used as it is. A template without any archive field
    // prints with no archive opened.
    db::Database db = request.database;
    if (!db.isOpen() && (!sourceTables.isEmpty() || needsSettings))
        db = db::Database::open(request.archivePath);

    ReportRows rows;
    if (!sourceTables.isEmpty()) {
        const Catalogue catalogue = Catalogue::read(db, sourceTables);
        rows = ReportRows::load(db, ReportQuery::build(tpl.source, sourceFields, selection, catalogue));
    }
    SettingsRow settings;
    if (needsSettings)
        settings = SettingsRow::read(db);
    // Laid over after the read, so that the read cannot replace it; it also applies when no
    // settings were read.
    if (request.letterhead)
        settings.overlay(*request.letterhead);

    const TextMetrics metrics;
    // Taken once, so every page shows the same date and time.
    const QDateTime printed = m_clock ? m_clock() : QDateTime::currentDateTime();
    return ReportLayout(tpl, rows, request.parameters, settings, printed, metrics).pages();
}

ReportResult ReportEngine::print(const ReportRequest &request, QWidget *previewParent) const
{
    const ReportTemplate tpl = loadTemplate(request.templateName);
    // The template is loaded once and passed on, because the public layout() would read its file
    // again.
    const std::vector<ReportPage> pages = layout(request, tpl);
    if (request.destination != ReportRequest::Destination::Preview)
        return printPages(request, tpl, pages);

    ReportResult result;
    result.pageCount = int(pages.size());
    auto *preview = new ReportPreview(pages, tpl.pageLayout(), tpl.printName(), previewParent);
    // The preview's print button prints what it shows to the request's printer.
    const Printers printers = m_printers;
    PrintTarget::Options options;
    options.layout = tpl.pageLayout();
    options.jobName = tpl.name;
    options.pdfPath = request.pdfPath;
    const QString printerName = request.printerName;
    // The action can run long after print() has returned, so it captures copies and neither `this`
    // nor the request.
    preview->setPrintAction([printers, printerName, options, pages]() {
        auto target = PrintTarget::open(printers, printerName, options);
        paintAll(*target, pages, 1);
        return target->printerName();
    });
    preview->show();
    // Held by a QPointer, which turns null once the window is deleted.
    result.preview = preview;
    return result;
}

ReportResult ReportEngine::printPages(const ReportRequest &request, const ReportTemplate &tpl,
                                      const std::vector<ReportPage> &pages) const
{
    PrintTarget::Options options;
    options.layout = tpl.pageLayout();
    options.jobName = tpl.name;
    options.copies = request.copies;
    options.pdfPath = request.pdfPath;
    std::unique_ptr<PrintTarget> target;
    if (request.destination == ReportRequest::Destination::PdfFile) {
        // The PDF printer makes up a name when none is given; a print straight to a file must name
        // it.
        if (request.pdfPath.isEmpty())
            throw ReportError(ReportError::OutputFailed, QStringLiteral("Nessun file PDF indicato per la stampa."));
        target = PrintTarget::pdf(request.pdfPath, options);
    } else {
        target = PrintTarget::open(m_printers, request.printerName, options);
    }
    // The count is also in the options, for the printer. paintAll() uses this one for a PDF alone,
    // so the two never multiply.
    paintAll(*target, pages, request.copies);
    ReportResult result;
    result.pageCount = int(pages.size());
    result.printerName = target->printerName();
    result.pdfPath = target->pdfPath();
    return result;
}

} // namespace vm::reports
