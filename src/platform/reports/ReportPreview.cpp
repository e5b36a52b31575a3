/*
 * Shows laid-out pages in a dialog by painting them through a print preview widget. The widget
 * asks for a painting with paintRequested, paintPages draws the stored pages on the printer it is
 * handed, and previewChanged refreshes the page label. The paging and zoom buttons act on the
 * view, while the print button runs the action set by the caller and tells the outcome by signal.
 */
#include "reports/ReportPreview.h"

#include "reports/PagePainter.h"
#include "reports/ReportError.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vm::reports {

namespace {

// A page's width at a readable size, and a page's height where the screen has it.
constexpr QSize PreviewDesignedSize(900, 1000);

} // namespace

ReportPreview::ReportPreview(std::vector<ReportPage> pages, const QPageLayout &layout, const QString &title,
                             QWidget *parent)
    : QDialog(parent), m_pages(std::move(pages)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("ReportPreview"));
    // Closing the window deletes it, so it has to be created with new, and a pointer kept to it is
    // dead after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    // Page items are measured from the sheet's corner; without full page mode the painter's origin
    // would be the corner of the printable area.
    m_printer->setFullPage(true);
    m_printer->setPageLayout(layout);

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName(QStringLiteral("Anteprima"));
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);

    const auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    QPushButton *print = button("Stampa", QStringLiteral("Stampa"));
    QPushButton *previous = button("Precedente", QStringLiteral("<"));
    QPushButton *next = button("Successiva", QStringLiteral(">"));
    QPushButton *zoomIn = button("ZoomPiu", QStringLiteral("Zoom +"));
    QPushButton *zoomOut = button("ZoomMeno", QStringLiteral("Zoom -"));
    QPushButton *fit = button("Adatta", QStringLiteral("Pagina intera"));
    QPushButton *close = button("Chiudi", QStringLiteral("Chiudi"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("NumeroPagina"));
    // Room for the page number whole before the first one is known.
    m_pageLabel->setMinimumWidth(m_pageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Pagina 999 di 999")));

    connect(print, &QPushButton::clicked, this, &ReportPreview::Stampa_Click);
    connect(previous, &QPushButton::clicked, this, &ReportPreview::Precedente_Click);
    connect(next, &QPushButton::clicked, this, &ReportPreview::Successiva_Click);
    connect(zoomIn, &QPushButton::clicked, m_view, [this] { m_view->zoomIn(); });
    connect(zoomOut, &QPushButton::clicked, m_view, [this] { m_view->zoomOut(); });
    connect(fit, &QPushButton::clicked, m_view, &QPrintPreviewWidget::fitInView);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto *bar = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(print), static_cast<QWidget *>(previous), static_cast<QWidget *>(m_pageLabel),
                       static_cast<QWidget *>(next), static_cast<QWidget *>(zoomIn), static_cast<QWidget *>(zoomOut),
                       static_cast<QWidget *>(fit)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(close);
    auto *layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(bar);
    layoutBox->addWidget(m_view, 1);
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(placeOn(screen->availableGeometry()));
    else
        resize(PreviewDesignedSize);
    m_view->fitToWidth();
}

QMargins ReportPreview::frameAllowance()
{
    // Left, top, right, bottom in pixels: the larger top value leaves room for the title bar.
    return {8, 32, 8, 8};
}

QRect ReportPreview::placeOn(const QRect &available)
{
    // A free area of 1920 x 1040 at (0, 0) leaves a room of 1904 x 1000 from (8, 32), and the
    // window gets 900 x 1000 at (510, 32). With a height of 768 the room is 728 high, and so is
    // the window.
    const QRect room = available.marginsRemoved(frameAllowance());
    QRect place(QPoint(0, 0), PreviewDesignedSize.boundedTo(room.size()));
    place.moveCenter(room.center());
    return place;
}

// Left to the usual order, m_printer would go with the members, before the base class deletes the
// child widgets. Deleting the view by hand also takes it off the parent's list of children, so it
// is not deleted twice.
ReportPreview::~ReportPreview()
{
    // The view paints through the printer: it goes first.
    delete m_view;
}

int ReportPreview::pageCount() const
{
    // The view knows its number of pages only after they have been painted, so the preview is made
    // anew first. This runs paintPages and, through previewChanged, showPageNumber.
    m_view->updatePreview();
    return m_view->pageCount();
}

int ReportPreview::currentPage() const
{
    return m_view->currentPage();
}

void ReportPreview::paintPages(QPrinter *printer)
{
    QPainter painter(printer);
    for (size_t i = 0; i < m_pages.size(); ++i) {
        // The painter starts on a first page already; a newPage before it would put an empty sheet
        // in front.
        if (i > 0)
            printer->newPage();
        PagePainter::paint(painter, m_pages[i]);
    }
}

void ReportPreview::showPageNumber()
{
    m_pageLabel->setText(QStringLiteral("Pagina %1 di %2").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

void ReportPreview::Stampa_Click()
{
    // With no action set the button does nothing and neither signal is sent.
    if (!m_printAction)
        return;
    try {
        // The action runs to its end before printed is emitted, since its answer is the signal's
        // argument; a ReportError on the way leads to printFailed instead.
        emit printed(m_printAction());
    } catch (const ReportError &e) {
        emit printFailed(e.number(), e.description());
    }
}

void ReportPreview::Precedente_Click()
{
    // On page 1 this stays at 1; the label is then written at once, without waiting for
    // previewChanged.
    m_view->setCurrentPage(std::max(1, m_view->currentPage() - 1));
    showPageNumber();
}

void ReportPreview::Successiva_Click()
{
    m_view->setCurrentPage(std::min(m_view->pageCount(), m_view->currentPage() + 1));
    showPageNumber();
}

} // namespace vm::reports
