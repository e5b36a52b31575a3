/*
 * Fills, extends, sizes and colours list grids whose row 0 holds the titles, so record r of a list
 * sits in grid row r + 1. The functions keep no state of their own: the highlighted row and its
 * former colour belong to the caller and must be passed again at each click.
 */
#include "guests/forms/GrigliaElenco.h"

#include "ui/FlexGrid.h"

namespace vm::guests {

void GrigliaElenco::riempi(vm::ui::FlexGrid *griglia, const QStringList &titoli, const QList<QStringList> &righe)
{
    // isHidden() tells whether the grid itself was hidden, even while its window is not yet on
    // screen, so a grid hidden on purpose stays hidden after filling.
    const bool visibile = !griglia->isHidden();
    griglia->hide();
    griglia->setRedraw(false);
    griglia->clear();
    griglia->setRows(1);
    griglia->setFixedRows(1);
    griglia->setFixedCols(0);
    griglia->setCols(int(titoli.size()));
    griglia->setRows(int(righe.size()) + 1);
    for (int c = 0; c < titoli.size(); ++c)
        griglia->setTextMatrix(0, c, titoli[c]);
    // value(c) gives an empty text where a row has fewer cells than there are titles.
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < titoli.size(); ++c)
            griglia->setTextMatrix(r + 1, c, righe[r].value(c));
    griglia->setRedraw(true);
    griglia->setVisible(visibile);
}

void GrigliaElenco::aggiungi(vm::ui::FlexGrid *griglia, const QList<QStringList> &righe)
{
    if (righe.isEmpty())
        return;
    // The old row count is the index of the first new row: with a title and two records it is 3.
    const int da = griglia->rows();
    griglia->setRedraw(false);
    griglia->setRows(da + int(righe.size()));
    for (int r = 0; r < righe.size(); ++r)
        for (int c = 0; c < griglia->cols(); ++c)
            griglia->setTextMatrix(da + r, c, righe[r].value(c));
    griglia->setRedraw(true);
}

void GrigliaElenco::larghezze(vm::ui::FlexGrid *griglia, const QList<int> &twips)
{
    for (int c = 0; c < twips.size() && c < griglia->cols(); ++c)
        griglia->setColWidth(c, twips[c]);
}

void GrigliaElenco::coloraRiga(vm::ui::FlexGrid *griglia, int riga, int colore)
{
    // Row 0 is refused so that the titles never take a record's colour.
    if (riga < 1 || riga >= griglia->rows())
        return;
    for (int c = 0; c < griglia->cols(); ++c)
        griglia->setCellBackColor(riga, c, colore);
}

bool GrigliaElenco::rigaDati(const vm::ui::FlexGrid *griglia)
{
    return griglia->row() >= 1 && griglia->row() < griglia->rows();
}

bool GrigliaElenco::evidenzia(vm::ui::FlexGrid *griglia, vm::shared::StatoGlobale::Griglia &righe, int &ricordato, int evidenza)
{
    if (!rigaDati(griglia))
        return false;
    const int corrente = griglia->row();
    righe.RigaCorrenteGriglia = corrente;
    if (corrente == righe.RigaPrecedenteGriglia && corrente >= 2)
        return false;
    // The colour must be read before painting, or the highlight itself would be remembered. Going
    // from row 3 to row 5, row 5's colour is read, row 3 gets back the remembered one, and row 5
    // is painted.
    const int colore = griglia->cellBackColor(corrente, griglia->col());
    // A row beyond this list (the pair is shared by every list) is not there to paint back.
    if (righe.RigaPrecedenteGriglia >= 1 && righe.RigaPrecedenteGriglia < griglia->rows())
        coloraRiga(griglia, righe.RigaPrecedenteGriglia, ricordato);
    coloraRiga(griglia, corrente, evidenza);
    righe.RigaPrecedenteGriglia = corrente;
    ricordato = colore;
    return true;
}

} // namespace vm::guests
