#pragma once

#include "reports/Printers.h"
#include "reports/ReportEngine.h"
#include "reports/ReportError.h"

#include "db/Database.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

// The error number a statement throws (ReportError or DbError), 0 when it throws none.
int errorOf(const std::function<void()> &statement);

// A new archive in a temporary folder, an empty program folder beside it, and the installed
// templates of the source tree as the resources folder.
class ReportFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    QString path(const QString &name) const { return dir.filePath(name); }
    QString programFolder() const { return dir.filePath(QStringLiteral("programma")); }
    static QString resourcesFolder();

    // An engine over the program folder and the installed templates, with no installed printer
    // and a fixed print time (31/12/2024 10:30).
    vm::reports::ReportEngine engine() const;
    void writeTemplate(const QString &name, const QString &text) const;

    // The print work table as the archive creation makes it, and its lines in order.
    void createStampa() const;
    void fillStampa(const QStringList &lines) const;

    // The text of a PDF as `pdftotext -layout` gives it, and its number of pages.
    static QString pdfText(const QString &pdf);
    static int pdfPages(const QString &pdf);

    QTemporaryDir dir;
    vm::db::Database db;
};
