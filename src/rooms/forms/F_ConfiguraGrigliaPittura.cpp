// The room plan editor's typing into cells and its two brushes: a room type's colour and a
// company, painted over a rectangle of cells with the mouse.
#include "rooms/forms/F_ConfiguraGriglia.h"

#include "rooms/ColoriCamere.h"
#include "rooms/forms/F_TipologiaCamere.h"
#include "rooms/forms/FormControls.h"
#include "rooms/forms/RoomsContext.h"

#include "ui/Colours.h"
#include "ui/FlexGrid.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace vm::rooms {

namespace {

// Lets the operator fill the room grid by typing and by dragging two brushes over it. The colour
// brush is the pair of NomeTipologiaSelezionata and m_coloreSelezionato, set by picking a room
// type, by the clearing command or by dropping the selection. The company brush is the text of
// CodiceAzienda. Griglia_MouseDown stores an anchor cell and Griglia_MouseUp applies both brushes
// from there to the end of the selection, so a press has to come before each release.
constexpr int KeyBackspace = 8;
constexpr int KeyEscape = 27;
constexpr int Grigio = 0x808080;

using controls::sfondo;

} // namespace

void F_ConfiguraGriglia::setColoreSelezionato(int colore)
{
    // The stored colour is what the mouse paints and the swatch is what the operator sees, so both
    // change together here.
    m_coloreSelezionato = colore;
    sfondo(*ColoreTipologiaSelezionata, colore);
}

void F_ConfiguraGriglia::Griglia_KeyPress(int keyAscii)
{
    // Typing appends to the end of the cell: code 53 on a cell holding "10" gives "105". The
    // position is read once and set again after the write, so the cursor stays on the cell typed
    // in.
    const int r = Griglia->row();
    const int c = Griglia->col();
    if (keyAscii == KeyBackspace)
        Griglia->setTextMatrix(r, c, QString()); // the whole cell
    else if (keyAscii != KeyEscape && keyAscii >= 32)
        Griglia->setTextMatrix(r, c, Griglia->textMatrix(r, c) + QChar(keyAscii));
    // Enter, Tab and the other control keys put no invisible character into a room number.
    Griglia->setRow(r);
    Griglia->setCol(c);
}

void F_ConfiguraGriglia::Griglia_MouseDown()
{
    m_ancoraRiga = Griglia->row();
    m_ancoraColonna = Griglia->col();
}

void F_ConfiguraGriglia::Griglia_MouseUp()
{
    // From the anchor to the end of the selection, dragged either way.
    const int r1 = std::min(m_ancoraRiga, Griglia->rowSel()), r2 = std::max(m_ancoraRiga, Griglia->rowSel());
    const int c1 = std::min(m_ancoraColonna, Griglia->colSel()), c2 = std::max(m_ancoraColonna, Griglia->colSel());
    const QString tipologia = NomeTipologiaSelezionata->text();
    // The clearing text passes this test, so clearing paints too, with the window colour that
    // Command1_Click selected. Only an empty name or NessunaTipologia leaves the colours alone.
    const bool tinta = !tipologia.isEmpty() && tipologia != QString::fromUtf8(NessunaTipologia);
    const QString azienda = multiAzienda() ? CodiceAzienda->currentText() : QString();
    for (int r = r1; r <= r2; ++r) {
        for (int c = c1; c <= c2; ++c) {
            if (tinta)
                Griglia->setCellBackColor(r, c, m_coloreSelezionato);
            const QString testo = Griglia->textMatrix(r, c);
            if (azienda.isEmpty() || testo.isEmpty())
                continue; // an empty cell gets no company
            // The cell is rebuilt from its room part instead of being appended to, and the
            // clearing text writes that part back without a company.
            const QString camera = StrutturaCamere::SezioneCameraAzienda(testo, QStringLiteral("NroCamera"), true);
            Griglia->setTextMatrix(r, c, azienda == QString::fromUtf8(PulisciGrigliaTesto)
                                             ? camera
                                             : camera + QString::fromUtf8(StrutturaCamere::Separatore) + azienda);
        }
    }
}

void F_ConfiguraGriglia::GrigliaTipologie_Click()
{
    // Column 1 carries both the name and, as its background, the colour of the type. A click with
    // no valid row keeps the current brush.
    const int r = GrigliaTipologie->row();
    if (r < 0 || r >= GrigliaTipologie->rows())
        return;
    NomeTipologiaSelezionata->setText(GrigliaTipologie->textMatrix(r, 1));
    setColoreSelezionato(GrigliaTipologie->cellBackColor(r, 1));
}

void F_ConfiguraGriglia::Command1_Click()
{
    NomeTipologiaSelezionata->setText(QString::fromUtf8(PulisciGrigliaTesto));
    setColoreSelezionato(ColoriCamere::SfondoFinestra);
}

void F_ConfiguraGriglia::AnnullaSelezione_Click()
{
    NomeTipologiaSelezionata->setText(QString::fromUtf8(NessunaTipologia));
    setColoreSelezionato(ColoriCamere::NessunColore);
}

void F_ConfiguraGriglia::CodiceAzienda_Change()
{
    // With the clearing text in force the box is hidden and the label shows the mode instead;
    // other text brings the box back.
    const bool rimozione = CodiceAzienda->currentText() == QString::fromUtf8(PulisciGrigliaTesto);
    sfondo(*CodiceAzienda, rimozione ? Grigio : ColoriCamere::Bianco);
    LabelDCA->setText(rimozione ? QString::fromUtf8(PulisciGrigliaTesto) : QStringLiteral("Codice Azienda:"));
    CodiceAzienda->setVisible(!rimozione);
}

void F_ConfiguraGriglia::Command4_Click()
{
    sfondo(*CodiceAzienda, ColoriCamere::Bianco);
    CodiceAzienda->setEditText(QString::fromUtf8(PulisciGrigliaTesto));
}

void F_ConfiguraGriglia::Command3_Click()
{
    CodiceAzienda->setEditText(QString());
}

void F_ConfiguraGriglia::Command2_Click()
{
    m_ctx.forms.show<F_TipologiaCamere>();
}

void F_ConfiguraGriglia::CaricaGestioneMultiAzienda_Click()
{
    if (m_ctx.apriGestioneMultiAzienda)
        m_ctx.apriGestioneMultiAzienda();
}

} // namespace vm::rooms
