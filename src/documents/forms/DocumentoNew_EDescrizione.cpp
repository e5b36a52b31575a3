// Long descriptions: the description of a line and its continuation rows gathered into one box
// over the grid, and laid out again into rows of at most 64 characters when the box is left.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/DescrizioneLunga.h"

#include "ui/Twips.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace vm::documents {

using vm::ui::Twips;

namespace {

// Copies the texts of a grid row into a line record, the form in which
// DescrizioneLunga::Continuazione judges whether the row continues the one above.
RigaFatt riga(const vm::ui::FlexGrid &g, int r)
{
    RigaFatt celle;
    for (int c = 0; c < NumeroColonne; ++c)
        celle[std::size_t(c)] = g.textMatrix(r, c);
    return celle;
}

} // namespace

// Opens the long description on the current line. A line must exist and be current before the box
// gets the focus, because BoxDescrizioneLunga_GotFocus starts from the grid's current row.
void DocumentoNew_E::agg_descrizione_Click()
{
    pmeno->setGeometry(agg_descrizione->geometry());
    pmeno->show();
    pmeno->raise();
    if (RigheFatt->rows() < 2)
        AggiungiRiga_Click();
    if (RigheFatt->row() < 1)
        RigheFatt->setRow(1);
    BoxDescrizioneLunga->show();
    BoxDescrizioneLunga->raise();
    agg_descrizione->hide();
    BoxDescrizioneLunga->setFocus();
    // Without a window system the focus may not arrive: the box is filled all the same, once.
    if (!BoxDescrizioneLunga->property("Aperta").toBool())
        BoxDescrizioneLunga_GotFocus();
}

// Gathers the block of rows around the current one into the box. "Aperta" makes this happen once
// per opening; a second run would take the already shortened grid as its source.
void DocumentoNew_E::BoxDescrizioneLunga_GotFocus()
{
    if (BoxDescrizioneLunga->property("Aperta").toBool())
        return;
    BoxDescrizioneLunga->setProperty("Aperta", true);
    // Markers are part of the cell text, so they must go before descriptions are read, or they
    // would end up inside the box.
    for (int r = 1; r < RigheFatt->rows(); ++r)
        for (int col = 1; col < NumeroColonne; ++col)
            togliMarca(r, col);
    // The operator's position, kept before the block is gathered and put back by
    // BoxDescrizioneLunga_LostFocus.
    RigaDescrizioneLunga = RigheFatt->row();
    ColonnaDescrizioneLunga = RigheFatt->col();
    PrimaRigaDescrizioneLunga = RigheFatt->topRow();
    // Up from the current row to the block's first row, counting the text before the caret.
    int prima = RigaDescrizioneLunga;
    qsizetype cursore = 0;
    for (;; --prima) {
        // The 1 stands for the line break between rows. With the caret's row of 5 characters below
        // a first row of 10, the sum is 6 + 11 = 17; less the final 1, the caret goes to 16, the
        // end of the second row's text.
        cursore += RigheFatt->textMatrix(prima, ColDescrizione).size() + 1;
        if (!DescrizioneLunga::Continuazione(riga(*RigheFatt, prima)) || prima <= 1)
            break;
    }
    ColoreCellaDescrizioneLunga = RigheFatt->cellBackColor(prima, ColDescrizione);
    for (int col = ColCodArt; col <= ColTotale; ++col)
        RigheFatt->setCellBackColor(prima, col, 0xC0FFFF);
    QStringList testo{RigheFatt->textMatrix(prima, ColDescrizione)};
    // The continuation rows leave the grid: they live in the box until it is left.
    while (prima + 1 < RigheFatt->rows() && DescrizioneLunga::Continuazione(riga(*RigheFatt, prima + 1))) {
        testo << RigheFatt->textMatrix(prima + 1, ColDescrizione);
        // After a removal the next row slides up into the same index, so the loop tests prima + 1
        // again without advancing.
        if (RigheFatt->rows() > 2)
            RigheFatt->removeItem(prima + 1);
        else
            break;
    }
    // The block's first row becomes current, since InserisciDescrizioneLunga writes back from the
    // current row.
    RigheFatt->setRow(prima);
    RigheFatt->setCol(ColDescrizione);
    BoxDescrizioneLunga->setPlainText(testo.join(u'\n') + u'\n');
    QTextCursor c = BoxDescrizioneLunga->textCursor();
    c.setPosition(int(std::max<qsizetype>(0, cursore - 1)));
    BoxDescrizioneLunga->setTextCursor(c);
    // Over the first row's description, below the titles.
    const int alto = std::max(0, prima - RigheFatt->topRow() + 1);
    if (prima < RigheFatt->topRow())
        RigheFatt->setTopRow(prima);
    // Widths and heights are twips until converted. With the first row at 3 and the top row at 1,
    // the box starts 3 title heights below the grid's top, each row being counted as tall as row
    // 0.
    BoxDescrizioneLunga->setGeometry(RigheFatt->x() + Twips::toPixels(RigheFatt->colWidth(ColCodArt) + 25),
                                     RigheFatt->y() + Twips::toPixels(alto * RigheFatt->rowHeight(0) + 20),
                                     Twips::toPixels(RigheFatt->colWidth(ColDescrizione)), Twips::toPixels(1785));
    Frame1->setTitle(QStringLiteral("ESC o F12 per Uscire dall'immissione della descrizione"));
}

void DocumentoNew_E::BoxDescrizioneLunga_LostFocus()
{
    if (!BoxDescrizioneLunga->property("Aperta").toBool())
        return;
    // Cleared before the box is hidden and the grid is touched, so that a further loss of focus
    // caused by these steps returns at once.
    BoxDescrizioneLunga->setProperty("Aperta", false);
    Frame1->setTitle(QString());
    agg_descrizione->show();
    BoxDescrizioneLunga->hide();
    InserisciDescrizioneLunga(BoxDescrizioneLunga->toPlainText());
    // InserisciDescrizioneLunga has returned to the block's first row, the one that was coloured
    // on opening.
    for (int col = ColCodArt; col <= ColTotale; ++col)
        RigheFatt->setCellBackColor(RigheFatt->row(), col, ColoreCellaDescrizioneLunga);
    // The text may now take fewer rows than before, so the old row is limited to the last one
    // there is.
    RigheFatt->setRow(RigaDescrizioneLunga < RigheFatt->rows() ? RigaDescrizioneLunga : RigheFatt->rows() - 1);
    if (PrimaRigaDescrizioneLunga < RigheFatt->rows())
        RigheFatt->setTopRow(PrimaRigaDescrizioneLunga);
    RigheFatt->setCol(ColonnaDescrizioneLunga);
}

// Lays the text out from the current row downwards, adding a row for each further piece. With 5
// grid rows, the block at row 2 and three pieces, rows 3 and 4 are inserted and the old rows 3 and
// 4 become 5 and 6.
void DocumentoNew_E::InserisciDescrizioneLunga(const QString &testo)
{
    const int riga = RigheFatt->row();
    const int colonna = RigheFatt->col();
    // Keeps InserisciRiga_Click from asking at each row; it must be switched on again after the
    // loop for the operator's own insertions.
    ChiediPosizioneRiga = false;
    const QStringList righe = DescrizioneLunga::Righe(testo);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        RigheFatt->setTextMatrix(RigheFatt->row(), ColDescrizione, righe[i]);
        if (i + 1 == righe.size())
            break;
        // Below the last row there is nothing to insert before, so the row is appended instead.
        if (RigheFatt->row() == RigheFatt->rows() - 1) {
            AggiungiRiga_Click();
        } else {
            RigheFatt->setRow(RigheFatt->row() + 1);
            InserisciRiga_Click();
        }
        RigheFatt->setCol(ColDescrizione);
    }
    ChiediPosizioneRiga = true;
    RigheFatt->setRow(riga);
    RigheFatt->setCol(colonna);
    // Same distance as in scorriFinoA: row 20 puts row 5 at the top, rows below 16 go back to the
    // grid's start.
    RigheFatt->setTopRow(riga < 16 ? 1 : riga - 15);
}

} // namespace vm::documents
