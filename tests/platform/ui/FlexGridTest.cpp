/*
 * Checks the grid from four sides: the cells, colours and selection that code sets and reads back,
 * painting to an image, mouse events sent to its viewport, and filling from a database query.
 * Sizes are given in twips, 15 to the pixel on screen and 1440 to the inch, and most positions in
 * these tests are worked out from that. The painting tests read single pixels of a QImage whose
 * resolution is set first. The fill tests share a fixture that builds a small database anew for
 * each of them.
 */
#include "support/QtPrinters.h"
#include "db/Database.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <tuple>

using namespace vm::ui;
using vm::db::Database;
using vm::db::FieldDef;
using vm::db::FieldType;

namespace {

TEST(FlexGridColours, CellColoursReadBackExactly)
{
    FlexGrid grid;
    grid.setRows(4);
    grid.setCols(3);
    // Black is 0, so a cell set to 0 must read back as black and not as a cell without a colour.
    // The last entry is a system colour, which has to come back as its own number too.
    const int colours[] = {12615680, 16761024, 0, 16777215, 13160660, Colours::WindowBackground};
    for (int colour : colours) {
        grid.setCellBackColor(2, 1, colour);
        grid.setCellForeColor(2, 2, colour);
        EXPECT_EQ(grid.cellBackColor(2, 1), colour);
        EXPECT_EQ(grid.cellForeColor(2, 2), colour);
    }
    // A cell with no colour of its own reads the grid's: a system colour, never an RGB number.
    EXPECT_EQ(grid.cellBackColor(3, 1), Colours::WindowBackground);
    // Row 0 is a fixed row, so its cells fall back to the button colour and not to the window
    // background.
    EXPECT_EQ(grid.cellBackColor(0, 1), Colours::ButtonFace);
    EXPECT_NE(grid.cellBackColor(3, 1), Colours::toWindowsRgb(Colours::toQColor(Colours::WindowBackground)));
    // Outside the grid: nothing is written, nothing fails.
    grid.setCellBackColor(9, 9, 255);
    grid.setTextMatrix(9, 9, "x");
    EXPECT_EQ(grid.textMatrix(9, 9), "");
}

TEST(FlexGridLayout, ZeroWidthHidesAColumn)
{
    FlexGrid grid;
    grid.setCols(4);
    grid.setRows(3);
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, 900);
    grid.setTextMatrix(1, 1, "nascosto");
    grid.setCellBackColor(1, 1, Colours::rgb(255, 0, 0));
    grid.setColWidth(1, 0);
    EXPECT_EQ(grid.colWidth(1), 0);
    // Three columns of 900 are counted; the closed one adds nothing, though its text and colour
    // are still set.
    EXPECT_EQ(grid.totalWidthTwips(), 2700);

    // Drawn at 15 twips to the pixel: no red at all, and column 2 begins where column 1 would have.
    QImage image(180, 60, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter painter(&image);
    grid.setCellBackColor(1, 2, Colours::rgb(0, 0, 255));
    grid.paintTo(painter, QPointF(0, 0));
    // The painter has to be finished before the pixels of the image are read.
    painter.end();
    bool red = false;
    // The whole image is searched, so even a one-pixel strip of the hidden column would be found.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            red = red || image.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_FALSE(red);
    // 900 twips are 60 pixels. Column 0 takes 0 to 59 and column 1 nothing, so x = 70 lies in
    // column 2, and y is 5 pixels below the title row.
    EXPECT_EQ(image.pixelColor(Twips::toPixels(900) + 10, Twips::toPixels(grid.rowHeight(0)) + 5), QColor(0, 0, 255));
}

class FlexGridPrint : public ::testing::TestWithParam<int> {};

TEST_P(FlexGridPrint, PaintsAtItsTwipsSizeOnAnyDevice)
{
    const int dpi = GetParam();
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, 1440); // an inch
    for (int r = 0; r < 3; ++r)
        grid.setRowHeight(r, 720);
    grid.setCellBackColor(2, 2, Colours::rgb(0, 128, 0));
    QImage page(4 * dpi, 3 * dpi, QImage::Format_RGB32);
    // QImage stores its resolution in dots per metre, as a whole number. For 96 dpi, 96 / 0.0254
    // is 3779.5, and adding 0.5 before the cut gives 3780.
    page.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    page.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    page.fill(Qt::white);
    QPainter painter(&page);
    grid.paintTo(painter, QPointF(720, 360)); // half an inch in, a quarter down
    painter.end();
    const int inch = dpi;
    // The green cell spans 2.5..3.5 inches across and 1.25..1.75 down.
    EXPECT_EQ(page.pixel(inch * 5 / 2 + 3, inch * 3 / 2), qRgb(0, 128, 0));
    // The sample is a sixteenth of an inch inside the right edge, 6 pixels at 96 dpi and 37 at
    // 600. A fixed number of pixels could land on the grid line at high resolution.
    EXPECT_EQ(page.pixel(inch * 7 / 2 - inch / 16, inch * 3 / 2), qRgb(0, 128, 0)); // grid lines scale too
    EXPECT_EQ(page.pixel(inch * 7 / 2 + 3, inch * 3 / 2), qRgb(255, 255, 255));
    // This point is above and to the left of the origin given to paintTo, so it must stay the
    // white of the page.
    EXPECT_EQ(page.pixel(inch / 4, inch / 8), qRgb(255, 255, 255));
}

// The suffix makes names such as 300dpi, as GoogleTest allows only letters, digits and underscores
// there.
INSTANTIATE_TEST_SUITE_P(Resolutions, FlexGridPrint, ::testing::Values(96, 300, 600),
                         [](const auto &entry) { return std::to_string(entry.param) + "dpi"; });

TEST(FlexGridLayout, SelectionMovesWithCodeAndSignals)
{
    FlexGrid grid;
    grid.setRows(5);
    grid.setCols(4);
    int selChange = 0;
    int rowColChange = 0;
    QObject::connect(&grid, &FlexGrid::selChange, [&] { ++selChange; });
    QObject::connect(&grid, &FlexGrid::rowColChange, [&] { ++rowColChange; });
    grid.setRow(3);
    grid.setCol(2);
    grid.setRowSel(4);
    grid.setColSel(3);
    EXPECT_EQ((std::array{grid.row(), grid.col(), grid.rowSel(), grid.colSel()}), (std::array{3, 2, 4, 3}));
    // Each of the four setters reports a selection change, but only setRow and setCol move the
    // current cell, hence two rowColChange.
    EXPECT_EQ(selChange, 4);
    EXPECT_EQ(rowColChange, 2);
    grid.setRow(1); // collapses the row selection onto it
    EXPECT_EQ(grid.rowSel(), 1);
    grid.setRows(2); // the current row follows the rows that are left
    EXPECT_EQ(grid.row(), 1);
    // Tabs part the cells of the new row, which goes to the end as row 2. The next call inserts at
    // row 1 and pushes it down to row 3, where "d" is read.
    grid.addItem("a\tb\tc\td");
    grid.addItem("x\ty", 1);
    EXPECT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 1), "y");
    EXPECT_EQ(grid.textMatrix(3, 3), "d");
}

TEST(FlexGridLayout, MouseSelectsTheCellUnderThePointer)
{
    FlexGrid grid;
    grid.resize(400, 200);
    grid.setRows(6);
    grid.setCols(4);
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, 1500); // 100 pixels
    // With column 1 closed, column 2 begins at 100 pixels, so a press at x = 150 must skip the
    // hidden column and give 2, not 1.
    grid.setColWidth(1, 0);
    QList<QPointF> downs;
    int clicks = 0;
    QObject::connect(&grid, &FlexGrid::mouseDown, [&](Qt::MouseButton, Qt::KeyboardModifiers, QPointF twips) {
        downs << twips;
    });
    QObject::connect(&grid, &FlexGrid::click, [&] { ++clicks; });
    const int rowPixels = Twips::toPixels(grid.rowHeight(0));
    const QPointF point(150, rowPixels * 2 + 3); // third row, second visible column (column 2)
    QMouseEvent press(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, point, point, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // A scroll area takes mouse events through its viewport, and positions are relative to that.
    // The click is counted once for the press and release together.
    QCoreApplication::sendEvent(grid.viewport(), &press);
    QCoreApplication::sendEvent(grid.viewport(), &release);
    EXPECT_EQ(grid.mouseRow(), 2);
    EXPECT_EQ(grid.mouseCol(), 2);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 2);
    EXPECT_EQ(downs, QList<QPointF>{point * 15}); // twips
    EXPECT_EQ(clicks, 1);
}

// With AllowUserResizing the operator drags a column's right edge in the title row: the column
// takes the width it is dragged to, and the drag is neither a click nor a move of the current cell.
TEST(FlexGridMouse, ColumnsAreResizedByDraggingTheirEdgeInTheTitleRowOnlyWhenAllowed)
{
    FlexGrid grid;
    grid.resize(500, 200);
    grid.setRows(4);
    grid.setCols(4);
    for (int c = 0; c < 4; ++c)
        grid.setColWidth(c, 1500); // 100 pixels
    int clicks = 0;
    QObject::connect(&grid, &FlexGrid::click, [&] { ++clicks; });
    // Presses at da, then moves to a and releases there. All positions are in viewport pixels.
    const auto trascina = [&grid](QPointF da, QPointF a) {
        for (auto [tipo, punto, tasti] : {std::tuple{QEvent::MouseButtonPress, da, Qt::MouseButtons(Qt::LeftButton)},
                                          std::tuple{QEvent::MouseMove, a, Qt::MouseButtons(Qt::LeftButton)},
                                          std::tuple{QEvent::MouseButtonRelease, a, Qt::MouseButtons(Qt::NoButton)}}) {
            // In Qt a move has no button of its own and shows the held ones in the button mask,
            // while a release names its button but no longer has it in the mask.
            QMouseEvent e(tipo, punto, punto, tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, tasti, Qt::NoModifier);
            QCoreApplication::sendEvent(grid.viewport(), &e);
        }
    };
    const double titolo = Twips::toPixels(grid.rowHeight(0)) / 2.0;
    const double riga2 = Twips::toPixels(grid.rowHeight(0)) * 2.5;

    trascina({200, titolo}, {230, titolo}); // the edge between columns 1 and 2, not allowed
    EXPECT_EQ(grid.colWidth(1), 1500);

    grid.setAllowUserResizing(true);
    const int riga = grid.row();
    // The same drag as before, now allowed: 30 pixels are 450 twips, so column 1 goes from 1500 to
    // 1950.
    trascina({200, titolo}, {230, titolo});
    EXPECT_EQ(grid.colWidth(1), 1500 + 30 * 15);
    EXPECT_EQ(clicks, 1) << "only the first drag, which selected, was a click";
    EXPECT_EQ(grid.row(), riga);
    trascina({330, titolo}, {100, titolo}); // column 1 now ends at 230 pixels; dragged past its start: closed
    // Column 2 begins at 230 pixels and its edge was dragged to 100. The width stops at 0 instead
    // of going negative.
    EXPECT_EQ(grid.colWidth(2), 0);
    trascina({400, riga2}, {450, riga2}); // an edge below the title row selects as ever
    EXPECT_EQ(grid.colWidth(3), 1500);
    EXPECT_EQ(clicks, 2);

    grid.setAllowUserResizing(false);
    trascina({330, titolo}, {360, titolo});
    EXPECT_EQ(grid.colWidth(1), 1950);
}

class FlexGridFill : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a
        // database that was not made.
        ASSERT_TRUE(dir.isValid());
        db = Database::create(dir.filePath("Archivio.mdb"));
        db.createTable("TabellaAnagrafiche", FieldDef{"Indice", FieldType::Long, 0, true, true});
        db.appendField("TabellaAnagrafiche", FieldDef{"RagSociale", FieldType::Text, 50});
        db.appendField("TabellaAnagrafiche", FieldDef{"DataNascita", FieldType::Date});
        db.appendField("TabellaAnagrafiche", FieldDef{"Saldo", FieldType::Double});
        // Indice is left out and the database numbers the rows itself, so ordering by Indice gives
        // the order of insertion: Rossi, Bianchi, Verdi.
        const char *insert = "INSERT INTO TabellaAnagrafiche (RagSociale, DataNascita, Saldo) VALUES (?, ?, ?)";
        db.execute(insert, {"Rossi", vm::DateTime::fromDate(1970, 3, 5), 1234.5});
        db.execute(insert, {"Bianchi", vm::DateTime::fromDate(1982, 12, 31), 0.25});
        db.execute(insert, {"Verdi", vm::DateTime::fromDate(2001, 1, 9), -7.0});
    }

    // The folder is declared before the database so that it is destroyed after it: the database
    // object is gone before its files are removed.
    QTemporaryDir dir;
    Database db;
};

TEST_F(FlexGridFill, HeaderAndColumnsInSelectListOrder)
{
    FlexGrid grid;
    // Without a fixed column the first field of the query lands in column 0; with one it would
    // start in column 1.
    grid.setFixedCols(0);
    grid.setColWidth(0, 0); // widths stay across a fill
    grid.fillFromSql(db, "SELECT Indice, Saldo, RagSociale, DataNascita FROM TabellaAnagrafiche "
                         "WHERE Saldo < ? ORDER BY RagSociale", {1000});
    // The title row plus two records: Rossi has 1234.5 and is left out by the limit of 1000.
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.cols(), 4);
    const QStringList header{grid.textMatrix(0, 0), grid.textMatrix(0, 1), grid.textMatrix(0, 2), grid.textMatrix(0, 3)};
    EXPECT_EQ(header, (QStringList{"Indice", "Saldo", "RagSociale", "DataNascita"}));
    // Cells hold display text, with a decimal comma and dates as day/month/year, so -7.0 becomes
    // "-7".
    EXPECT_EQ(grid.textMatrix(1, 1), "0,25");
    EXPECT_EQ(grid.textMatrix(1, 2), "Bianchi");
    EXPECT_EQ(grid.textMatrix(1, 3), "31/12/1982");
    EXPECT_EQ(grid.textMatrix(2, 1), "-7");
    EXPECT_EQ(grid.textMatrix(2, 2), "Verdi");
    EXPECT_EQ(grid.textMatrix(2, 3), "09/01/2001");
    EXPECT_EQ(grid.colWidth(0), 0);
    // After a fill the current row is the first one with data, not the title row.
    EXPECT_EQ(grid.row(), 1);
}

TEST_F(FlexGridFill, FixedColumnStaysEmptyAndAnEmptyQueryLeavesTheHeader)
{
    FlexGrid grid; // one fixed row, one fixed column
    grid.fillFromSql(db, "SELECT RagSociale FROM TabellaAnagrafiche ORDER BY Indice");
    // One fixed column plus the single field of the query.
    ASSERT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.textMatrix(0, 1), "RagSociale");
    EXPECT_EQ(grid.textMatrix(1, 0), "");
    EXPECT_EQ(grid.textMatrix(1, 1), "Rossi");
    EXPECT_EQ(grid.textMatrix(3, 1), "Verdi");

    grid.setCellBackColor(2, 1, 16761024);
    grid.fillFromSql(db, "SELECT RagSociale FROM TabellaAnagrafiche WHERE RagSociale = ?", {"Nessuno"});
    // The grid shrinks from four rows to its title row, and the coloured row 2 goes with the rest.
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.textMatrix(0, 1), "RagSociale");
}

} // namespace
