#include "support/QtPrinters.h"
#include "support/TestPictures.h"
#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/Form.h"
#include "ui/Twips.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace vm::ui;

namespace {

// A list form as the program lays them out: a title, then a grid with a title row, a hidden key
// column, highlighted and bold cells. The picture is saved as grid.png among the tests' pictures,
// to be looked at; the checks run on it.
TEST(GridScreenshot, ListFormRendersReadably)
{
    Form form;
    form.setObjectName("F_ElencoClienti");
    form.setWindowTitle("Elenco Clienti");
    form.resize(Twips::size(7800, 2900));
    auto *title = new QLabel("ELENCO CLIENTI", &form);
    title->setGeometry(Twips::rect(120, 60, 4000, 300));
    auto *grid = new FlexGrid(&form);
    grid->setObjectName("RigheArt");
    grid->setGeometry(Twips::rect(120, 420, 7560, 2340));
    grid->setFixedCols(0);
    grid->setCols(5);
    grid->setRows(1);
    const int widths[] = {0, 2400, 1500, 1500, 1800};
    const char *titles[] = {"Indice", "Cliente", "Arrivo", "Partenza", "Saldo"};
    for (int c = 0; c < 5; ++c) {
        grid->setColWidth(c, widths[c]);
        grid->setTextMatrix(0, c, titles[c]);
    }
    grid->setColAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    const char *rows[][5] = {{"1", "Rossi Mario", "10/05/2025", "12/05/2025", "1.234,50"},
                             {"2", "Bianchi S.r.l.", "11/05/2025", "18/05/2025", "0,00"},
                             {"3", "Verdi Anna", "20/06/2025", "27/06/2025", "-75,00"},
                             {"4", "Hotel Tour Operator", "01/07/2025", "15/07/2025", "12.000,00"}};
    for (const auto &row : rows)
        grid->addItem(QStringList{row[0], row[1], row[2], row[3], row[4]}.join('\t'));
    const int highlight = 16761024; // the lists' clicked-row colour, 0xFFC0C0
    for (int c = 0; c < 5; ++c)
        grid->setCellBackColor(2, c, highlight);
    grid->setCellFontBold(4, 1, true);
    grid->setCellForeColor(3, 4, Colours::rgb(192, 0, 0));
    grid->setCellBackColor(4, 4, Colours::rgb(255, 255, 0));
    grid->setRow(1);
    grid->setCol(1);

    const QImage image = form.grab().toImage();
    vm::test::TestPictures::save(image, QStringLiteral("grid.png"));

    // Cells are where their twips put them: the hidden column takes no room.
    const QPoint gridOrigin = grid->mapTo(&form, grid->viewport()->pos());
    const int rowPixels = Twips::toPixels(grid->rowHeight(0));
    auto pixel = [&](int x, int row) { return image.pixel(gridOrigin + QPoint(x, rowPixels * row + 2)); };
    EXPECT_EQ(pixel(Twips::toPixels(2400) - 4, 2), Colours::toQColor(highlight).rgb());
    EXPECT_EQ(pixel(Twips::toPixels(2400 + 1500 + 1500) + 4, 4), qRgb(255, 255, 0));
    EXPECT_EQ(pixel(4, 0), Colours::toQColor(Colours::ButtonFace).rgb());
    EXPECT_EQ(pixel(Twips::toPixels(7200) + 10, 1), Colours::toQColor(Colours::AppWorkspace).rgb());
}

} // namespace
