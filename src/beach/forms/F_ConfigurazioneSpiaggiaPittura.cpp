// The beach layout editor's brush and painting: cells take the brush colour as the current cell
// moves; a drag paints a rectangle of sectors, or one place whose number is then typed.
#include "beach/forms/F_ConfigurazioneSpiaggia.h"

#include "rooms/forms/FormControls.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"

#include <QLabel>

namespace vm::beach {

namespace {

constexpr int KeyBackspace = 8;
constexpr int KeyEscape = 27;

} // namespace

// The name, code, colour and swatch change together here. An empty name means no brush, whatever
// the colour passed with it.
void F_ConfigurazioneSpiaggia::setPennello(const QString &nome, const QString &codice, int colore)
{
    NomeSettoreSelezionato->setText(nome);
    CodiceSettore->setText(codice);
    m_colorePennello = colore;
    rooms::controls::sfondo(*ColoreSettoreSelezionato, colore);
}

void F_ConfigurazioneSpiaggia::dipingi(vm::ui::FlexGrid &griglia, int riga, int colonna, int colore)
{
    griglia.setCellBackColor(riga, colonna, colore);
    griglia.setCellForeColor(riga, colonna, vm::ui::Colours::readableTextOn(colore));
}

bool F_ConfigurazioneSpiaggia::pennelloScelto() const
{
    // The eraser has a name too, so it counts as a brush and paints like the others.
    return !NomeSettoreSelezionato->text().isEmpty();
}

void F_ConfigurazioneSpiaggia::GrigliaSettori_Click()
{
    const int r = GrigliaSettori->row();
    if (r < 0 || r >= GrigliaSettori->rows())
        return;
    const bool articoli = strato() == StrutturaSpiaggia::Strato::Articoli;
    const int nome = articoli ? 2 : 1;
    setPennello(GrigliaSettori->textMatrix(r, nome), articoli ? GrigliaSettori->textMatrix(r, 1) : QString(),
                GrigliaSettori->cellBackColor(r, nome));
}

// Only the brush is dropped; cells already painted stay as they are.
void F_ConfigurazioneSpiaggia::AnnullaSelezione_Click()
{
    setPennello(QString(), QString(), NessunPennello);
}

void F_ConfigurazioneSpiaggia::Command3_Click()
{
    // Clears nothing at once: it picks a brush in the window's background colour, and cells are
    // then erased by painting over them.
    setPennello(QString::fromUtf8(Gomma), QString(), vm::ui::Colours::WindowBackground);
}

void F_ConfigurazioneSpiaggia::Griglia_MouseDown()
{
    // Kept for Griglia_MouseUp(), which paints the sector rectangle from this cell to the end of
    // the selection.
    m_ancoraRiga = Griglia->row();
    m_ancoraColonna = Griglia->col();
}

void F_ConfigurazioneSpiaggia::Griglia_SelChange()
{
    if (!pennelloScelto() || Griglia->rows() == 0 || Griglia->cols() == 0)
        return;
    // Paints one cell per move, so cells passed over in a sector drag may be missed until the
    // release fills the rectangle.
    dipingi(*Griglia, Griglia->row(), Griglia->col(), m_colorePennello);
}

void F_ConfigurazioneSpiaggia::Griglia_MouseUp()
{
    if (!pennelloScelto() || Griglia->rows() == 0 || Griglia->cols() == 0)
        return;
    if (strato() == StrutturaSpiaggia::Strato::Articoli) {
        // A place is numbered after it is painted.
        dipingi(*Griglia, Griglia->row(), Griglia->col(), m_colorePennello);
        // Painting over a numbered place drops its number, with the eraser as with any article
        // colour.
        Griglia->setTextMatrix(Griglia->row(), Griglia->col(), QString());
        return;
    }
    // The drag may run either way, so the step points from the anchor to the end: from row 5 to
    // row 2 it is -1 and rows 5, 4, 3, 2 are painted. A step away from the end would never meet
    // the exit test.
    const int passoRiga = Griglia->rowSel() >= m_ancoraRiga ? 1 : -1;
    const int passoColonna = Griglia->colSel() >= m_ancoraColonna ? 1 : -1;
    // The exit test comes after the painting, so the last row and column are included and a single
    // cell is painted once.
    for (int r = m_ancoraRiga;; r += passoRiga) {
        for (int c = m_ancoraColonna;; c += passoColonna) {
            dipingi(*Griglia, r, c, m_colorePennello);
            if (c == Griglia->colSel())
                break;
        }
        if (r == Griglia->rowSel())
            break;
    }
}

void F_ConfigurazioneSpiaggia::Griglia_KeyPress(int keyAscii)
{
    // Only places carry numbers. No brush is needed to type one, as the cell's own colour decides
    // below.
    if (strato() != StrutturaSpiaggia::Strato::Articoli || Griglia->rows() == 0 || Griglia->cols() == 0)
        return;
    const int r = Griglia->row(), c = Griglia->col();
    if (Griglia->cellBackColor(r, c) == vm::ui::Colours::WindowBackground)
        return; // an unpainted cell holds no place
    // Backspace empties the whole number, not just its last character, while typing appends: 1
    // then 2 gives "12", and Backspace then leaves nothing.
    if (keyAscii == KeyBackspace)
        Griglia->setTextMatrix(r, c, QString());
    else if (keyAscii != KeyEscape && keyAscii >= 32)
        Griglia->setTextMatrix(r, c, Griglia->textMatrix(r, c) + QChar(keyAscii));
    // Enter, Tab and the other control keys put no invisible character into a place number.
    Griglia->setRow(r);
    Griglia->setCol(c);
}

} // namespace vm::beach
