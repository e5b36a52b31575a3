/*
 * Checks, on widgets that are never shown, how ComandiListino carries rows between a FlexGrid and
 * the fields of a form. Rows are laid below a title row and read back as cells, columns take their
 * width from the fields, and the cells of a row are put into those fields. Column 0 is the key: it
 * is hidden and goes to its own line edit, while the other columns pair with the fields in order.
 */
#include "rooms/forms/ComandiListino.h"

#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

using vm::rooms::ComandiListino;
using vm::ui::FlexGrid;
using vm::ui::Twips;

namespace {

// The rows a price list reads, laid into the grid and read back from it as a row click reads them.
struct CasoGriglia {
    // Also used as the name of the generated test, so it must be unique and hold only letters,
    // digits and underscores.
    const char *nome;
    QList<QStringList> righe;
    int colonne;
    QList<QStringList> lette; // every row as celleRiga gives it, from row 1
};

class ComandiListinoGriglia : public ::testing::TestWithParam<CasoGriglia>
{
};

TEST_P(ComandiListinoGriglia, TheRowsReadAreTheRowsShownBelowTheTitle)
{
    const CasoGriglia &caso = GetParam();
    QWidget finestra;
    // Owned by finestra, which deletes its children, so the test must not delete it.
    auto *griglia = new FlexGrid(&finestra);
    griglia->setCols(caso.colonne);
    ComandiListino::impostaGriglia(*griglia);
    // Filling the grid is expected to clear this title, so titles have to be written after
    // riempiGriglia, not before.
    griglia->setTextMatrix(0, 1, QStringLiteral("Titolo"));
    ComandiListino::riempiGriglia(*griglia, caso.righe, caso.colonne);

    // The title row stays even when there are no rows to show.
    EXPECT_EQ(griglia->rows(), 1 + caso.lette.size());
    EXPECT_EQ(griglia->cols(), caso.colonne);
    EXPECT_EQ(griglia->fixedRows(), 1);
    EXPECT_EQ(griglia->textMatrix(0, 1), QString()) << "the title row is written by the columns' set-up";
    for (int r = 0; r < caso.lette.size(); ++r)
        EXPECT_EQ(ComandiListino::celleRiga(*griglia, r + 1, caso.colonne), caso.lette.at(r)) << r;
}

// The column count decides the length of every row read back: "corta" has two cells in four
// columns and gains two empty ones, while "lunga" has four cells in three columns and loses
// "oltre".
INSTANTIATE_TEST_SUITE_P(
    Righe, ComandiListinoGriglia,
    ::testing::Values(CasoGriglia{"vuota", {}, 5, {}},
                      CasoGriglia{"intere",
                                  {{"1", "Extra", "Culla", "10,00", "10"}, {"2", "Extra", "Letto", "20,00", "22"}},
                                  5,
                                  {{"1", "Extra", "Culla", "10,00", "10"}, {"2", "Extra", "Letto", "20,00", "22"}}},
                      CasoGriglia{"corta", {{"3", "Base"}}, 4, {{"3", "Base", "", ""}}},
                      CasoGriglia{"lunga", {{"4", "Base", "Doppia", "oltre"}}, 3, {{"4", "Base", "Doppia"}}}),
    [](const ::testing::TestParamInfo<CasoGriglia> &parametro) { return std::string(parametro.param.nome); });

TEST(ComandiListino, EachColumnIsItsFieldsWidthAndTwentyTwipsTheKeyHidden)
{
    QWidget finestra;
    auto *griglia = new FlexGrid(&finestra);
    griglia->setCols(3);
    auto *listino = new QComboBox(&finestra);
    // A fixed width is known at once, without showing the window or running a layout.
    listino->setFixedWidth(80);
    auto *prezzo = new QLineEdit(&finestra);
    prezzo->setFixedWidth(50);
    // One entry per grid column. The null pointer marks the key, which has no field and so gets
    // width 0.
    const QWidget *campi[] = {nullptr, listino, prezzo};
    const QString titoli[] = {QString(), QStringLiteral("Listino"), QStringLiteral("Prezzo")};
    ComandiListino::dimensionaColonne(*griglia, campi, titoli);

    EXPECT_EQ(griglia->colWidth(0), 0);
    // The 20 is added after the conversion, so it is twips and not pixels.
    EXPECT_EQ(griglia->colWidth(1), Twips::fromPixels(80) + 20);
    EXPECT_EQ(griglia->colWidth(2), Twips::fromPixels(50) + 20);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(griglia->textMatrix(0, c), titoli[c]) << c;
}

TEST(ComandiListino, ARowsCellsGoToTheKeyAndToTheFieldsInOrder)
{
    QWidget finestra;
    auto *indice = new QLineEdit(&finestra);
    auto *listino = new QComboBox(&finestra);
    // The list has no items, and a combo box that is not editable ignores a text it does not
    // contain.
    listino->setEditable(true);
    auto *prezzo = new QLineEdit(&finestra);
    auto *giorni = new QComboBox(&finestra);
    giorni->setEditable(true);
    // Old content, to show that it is replaced.
    prezzo->setText(QStringLiteral("vecchio"));

    // The cells are shown as text, unchanged: "07" keeps its zero and "1.234,50" its separators.
    ComandiListino::mostraCelle({QStringLiteral("12"), QStringLiteral("Alta"), QStringLiteral("1.234,50"), QStringLiteral("07")}, *indice,
                                {listino, prezzo, giorni});
    EXPECT_EQ(indice->text(), QStringLiteral("12"));
    EXPECT_EQ(listino->currentText(), QStringLiteral("Alta"));
    EXPECT_EQ(prezzo->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(giorni->currentText(), QStringLiteral("07"));

    // A row shorter than the fields empties the fields it has no cell for.
    ComandiListino::mostraCelle({QStringLiteral("5"), QStringLiteral("Bassa")}, *indice, {listino, prezzo, giorni});
    EXPECT_EQ(indice->text(), QStringLiteral("5"));
    EXPECT_EQ(listino->currentText(), QStringLiteral("Bassa"));
    EXPECT_EQ(prezzo->text(), QString());
    EXPECT_EQ(giorni->currentText(), QString());
}

} // namespace
