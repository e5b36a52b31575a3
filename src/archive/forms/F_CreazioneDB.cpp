/*
 * Shows the window that creates or upgrades the archives and logs the run line by line. The caller
 * sets paths and services with setArchive before the run starts. CreaDB_Click then runs an
 * ArchiveBuilder, whose progress callback writes each line into the riga field; the change of that
 * text calls riga_Change, which numbers the line and adds it to the Help grid. The text field is
 * thus the link between builder and log, and m_count is both the line's number and its row in the
 * grid.
 */
#include "archive/forms/F_CreazioneDB.h"

#include "archive/ArchiveBuilder.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vm::archive {

using ui::Twips;

namespace {

// Once the run is over, the log shows its last lines.
constexpr int kLinesShownAtTheEnd = 9;

} // namespace

F_CreazioneDB::F_CreazioneDB(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("F_CreazioneDB"));
    setWindowTitle(QStringLiteral("CreazioneDB"));

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));

    Label1 = new QLabel(QStringLiteral("CREAZIONE ARCHIVI"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips::rect(120, 240, 6720, 375));
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    CreaDB = new QPushButton(QStringLiteral("Creazione Archivio"), Frame1);
    CreaDB->setObjectName(QStringLiteral("CreaDB"));
    CreaDB->setGeometry(Twips::rect(2280, 720, 2400, 495));

    riga = new QLineEdit(Frame1);
    riga->setObjectName(QStringLiteral("riga"));
    riga->setGeometry(Twips::rect(120, 1380, 6240, 315));

    Help = new ui::FlexGrid(Frame1);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setRows(1);
    Help->setCols(1);
    Help->setFixedRows(0);
    Help->setFixedCols(0);
    // Room for the fifteen newest lines of the log, whatever height the font gives a row.
    const int gridHeight = Twips::toPixels(VisibleLines * Help->rowHeight(0)) + 2 * Help->frameWidth() + 4;
    Help->setGeometry(Twips::toPixels(120), Twips::toPixels(1860), Twips::toPixels(6720), gridHeight);
    // Frame and window take their heights from the grid, so the grid must have its geometry first.
    Frame1->setGeometry(Twips::toPixels(120), Twips::toPixels(60), Twips::toPixels(6960), Help->geometry().bottom() + Twips::toPixels(240));
    setFixedSize(Twips::toPixels(7200), Frame1->geometry().bottom() + Twips::toPixels(120));

    // The lambda drops the result that CreaDB_Click returns; code that calls the method directly
    // receives it.
    connect(CreaDB, &QPushButton::clicked, this, [this] { CreaDB_Click(); });
    connect(riga, &QLineEdit::textChanged, this, &F_CreazioneDB::riga_Change);
}

void F_CreazioneDB::setArchive(ArchivePaths paths, ArchiveServices services)
{
    m_paths = std::move(paths);
    m_services = std::move(services);
}

void F_CreazioneDB::Form_Load()
{
    centreOnScreen();
    Help->setColWidth(0, Twips::fromPixels(riga->width()));
    // Numbering starts at 1 after this, since riga_Change counts up before it uses the number.
    m_count = 0;
}

ArchiveBuildResult F_CreazioneDB::CreaDB_Click()
{
    ArchiveBuilder builder(m_paths, m_services);
    builder.setProgress([this](const QString &line) { riga->setText(line); });
    ArchiveBuildResult result = builder.run();
    // With 60 rows in the grid the top row becomes 51, leaving rows 51 to 59 as the last nine.
    if (Help->rows() > kLinesShownAtTheEnd)
        Help->setTopRow(Help->rows() - kLinesShownAtTheEnd);
    // The result is a local value, so it can still be returned once the form is unloaded.
    unloadForm();
    return result;
}

void F_CreazioneDB::riga_Change()
{
    const QString line = riga->text();
    // The builder's end marker also arrives through the text field, but it is a signal and gets
    // neither a number nor a row.
    if (line == ArchiveBuilder::EndMarker)
        return;
    ++m_count;
    // The grid starts with one empty row, row 0, so the first line goes in at row 1 as "n.1 ...".
    // QLineEdit signals only a real change of text, so a line equal to the one before it is not
    // logged again.
    Help->addItem(QStringLiteral("n.%1 %2").arg(m_count).arg(line), m_count);
    // Keeps the newest line in view: when the rows first exceed VisibleLines by one, the top row
    // moves from 0 to 1.
    if (Help->rows() > VisibleLines)
        Help->setTopRow(Help->rows() - VisibleLines);
}

} // namespace vm::archive
