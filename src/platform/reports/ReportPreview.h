#pragma once

#include "reports/ReportPage.h"

#include <QDialog>
#include <QMargins>
#include <QPageLayout>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace vm::reports {

// The preview window of a print: the laid-out pages, page by page, with zoom and a print button
// that sends them to the print's printer. Shown without waiting; errors of the print button are
// handed to whoever listens to printFailed (the forms show them through their dialog service).
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    // The print button's work: prints the pages, answers the printer used.
    using PrintAction = std::function<QString()>;

    // `title`: the print's name, the window's caption.
    ReportPreview(std::vector<ReportPage> pages, const QPageLayout &layout, const QString &title,
                  QWidget *parent = nullptr);
    ~ReportPreview() override;

    void setPrintAction(PrintAction action) { m_printAction = std::move(action); }
    int pageCount() const;
    int currentPage() const;

    // The room the window system's title bar and borders take around the window.
    static QMargins frameAllowance();
    // The window's place on a screen whose free area is `available`: its designed size, smaller
    // where the screen is, centred, whole on the screen with its title bar and borders.
    static QRect placeOn(const QRect &available);

public slots:
    void Stampa_Click();
    void Precedente_Click();
    void Successiva_Click();

signals:
    void printed(const QString &printerName);
    void printFailed(int number, const QString &description);

private:
    void paintPages(QPrinter *printer);
    void showPageNumber();

    std::vector<ReportPage> m_pages;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    PrintAction m_printAction;
};

} // namespace vm::reports
