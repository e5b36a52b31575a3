// Editing on the canvas: a press on a field box selects it and starts moving it, its right edge
// changes its width, a section's bottom edge its height; a drop places the dragged box, or inserts
// the dragged list entry, where the pointer is.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/GeometriaTwips.h"
#include "companion/forms/NumeroMostrato.h"

#include "companion/Misure.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace vm::companion {

namespace {

// Within this many twips of an edge the pointer changes a size.
constexpr double kBordo = 100;

} // namespace

// Matches the three section frames themselves by pointer, so a control lying inside a section
// gives an empty string. To learn which section holds a control, callers pass its parent instead.
QString ConfigurazioneStampe::sezioneDelControllo(const QWidget *w) const
{
    for (const QString &nome : {Sezioni::Intestazione, Sezioni::Corpo, Sezioni::PiePagina}) {
        if (w == sezione(nome))
            return nome;
    }
    return QString();
}

// For the body this is the height of one row. The total height has its own box, HTot_CorpoST,
// written by the CorpoTotST handlers. An unknown name gives null.
QLineEdit *ConfigurazioneStampe::altezzaDi(const QString &nome) const
{
    if (nome == Sezioni::Intestazione)
        return H_IntestazioneST;
    if (nome == Sezioni::Corpo)
        return H_CorpoST;
    if (nome == Sezioni::PiePagina)
        return H_PiePaginaST;
    return nullptr;
}

// ---- Field boxes ----------------------------------------------------------------------------

void ConfigurazioneStampe::Campo_MouseDown(const QString &nomeSezione, int index, double X, double Y)
{
    QLineEdit *box = casellePer(nomeSezione) ? casellePer(nomeSezione)->value(index) : nullptr;
    if (!box)
        return;
    // The pointer shape set by the last hover decides what the press means. Near the right edge it
    // starts a width change: no drag begins, so mouseSuCanvas keeps sending the moves to
    // Campo_MouseMove instead of drawing the outline.
    if (puntatoreDi(box) == Puntatore::Orizzontale) {
        IndiceCampoSelezionato = index;
        return;
    }
    EvidenziaFrame(nomeSezione);
    // The grab point, measured from the box's own corner. The outline is drawn back by it, and
    // rilascioSuSezione subtracts it from the drop point.
    PuntoMouseX = X;
    PuntoMouseY = Y;
    iniziaTrascinamento(box, twipsDi(box).size());
    IndiceCampoSelezionato = index;
    RimuoviCampo->setEnabled(true);
    ColoraCampoSelezionato(index);
    LeggiParametriCampo(index);
}

// Works in two phases joined by the pointer shape: moves without a button choose the shape, moves
// with a button obey it. A box 1701 twips wide turns to the horizontal shape once X passes 1601.
void ConfigurazioneStampe::Campo_MouseMove(const QString &nomeSezione, int index, bool premuto, double X)
{
    QLineEdit *box = casellePer(nomeSezione) ? casellePer(nomeSezione)->value(index) : nullptr;
    if (!box)
        return;
    QRectF g = twipsDi(box);
    if (!premuto) {
        poniPuntatore(box, g.width() - X < kBordo ? Puntatore::Orizzontale : Puntatore::Freccia);
    } else if (puntatoreDi(box) == Puntatore::Orizzontale && X > 0) {
        // X counts from the box's left edge, which stays put, so it is the new width as it stands.
        // Points at or left of that edge are ignored, which keeps the width above zero.
        g.setWidth(X);
        poniTwips(box, g);
        CampiStampa[size_t(index)].Lunghezza = X;
        LeggiParametriCampo(index);
    }
}

// Ends a width change. The release of a dragged box does not come here, since mouseSuCanvas hands
// it to rilascia first.
void ConfigurazioneStampe::Campo_MouseUp(const QString &nomeSezione, int index)
{
    QLineEdit *box = casellePer(nomeSezione) ? casellePer(nomeSezione)->value(index) : nullptr;
    if (!box || puntatoreDi(box) != Puntatore::Orizzontale)
        return;
    poniPuntatore(box, Puntatore::Freccia);
    const int allineamento = CampiStampa[size_t(index)].Allineamento;
    box->setAlignment(allineamento == 1 ? Qt::AlignRight : allineamento == 2 ? Qt::AlignHCenter : Qt::AlignLeft);
    LeggiParametriCampo(index);
}

void ConfigurazioneStampe::Campo_DragDrop(const QString &nomeSezione, int index, double X, double Y)
{
    QLineEdit *box = casellePer(nomeSezione) ? casellePer(nomeSezione)->value(index) : nullptr;
    if (!box)
        return;
    // The drop point is relative to the box under the pointer and becomes a section point here:
    // 100, 50 on a box at 2000, 300 is 2100, 350. A short drag that ends on the dragged box itself
    // works the same way.
    const QRectF g = twipsDi(box);
    rilascioSuSezione(nomeSezione, g.left() + X, g.top() + Y);
}

// ---- Sections, their captions, pictures and the body's total height ------------------------

void ConfigurazioneStampe::Sezione_MouseMove(const QString &nomeSezione, bool premuto, double Y)
{
    // A list entry dropped off the canvas stops counting once the pointer crosses a section.
    if (!premuto)
        TrascinaNuovoCampo = false;
    altezzaConIlMouse(nomeSezione, premuto, Y);
}

void ConfigurazioneStampe::Sezione_MouseUp(const QString &nomeSezione, double Y)
{
    QFrame *s = sezione(nomeSezione);
    if (!s || puntatoreDi(s) != Puntatore::Verticale)
        return;
    poniPuntatore(s, Puntatore::Freccia);
    mostraNumero(altezzaDi(nomeSezione), Y / TwipsPerMillimetro);
    // The layout takes its heights from the boxes, so the new number must be in its box before
    // this call.
    PosizizionaSezioni_Click();
}

void ConfigurazioneStampe::Sezione_DragDrop(const QString &nomeSezione, double X, double Y)
{
    rilascioSuSezione(nomeSezione, X, Y);
}

void ConfigurazioneStampe::Etichetta_Click(const QString &nomeSezione)
{
    EvidenziaFrame(nomeSezione);
}

void ConfigurazioneStampe::Immagine_Click(const QString &nomeSezione)
{
    Sezione_Click(nomeSezione);
}

void ConfigurazioneStampe::Immagine_MouseMove(const QString &nomeSezione, bool premuto, double Y)
{
    if (!premuto)
        TrascinaNuovoCampo = false;
    // The pointer's Y starts at the picture's top, which can lie far above the section. Adding
    // that offset gives the height within the section.
    altezzaConIlMouse(nomeSezione, premuto, Y + topImmagine(nomeSezione));
}

void ConfigurazioneStampe::Immagine_DragDrop(const QString &nomeSezione, double X, double Y)
{
    rilascioSuSezione(nomeSezione, X + millimetri(Immagine_Left) * TwipsPerMillimetro, Y + topImmagine(nomeSezione));
}

// Gives the same offsets PosizizionaSezioni_Click uses to place the pictures. With the picture's
// top at 0, a header of 50 mm and a whole body of 30 mm, it is 0 for the header, -50 mm for the
// body and -80 mm for the footer, returned in twips.
double ConfigurazioneStampe::topImmagine(const QString &nomeSezione) const
{
    double top = millimetri(Immagine_Top);
    if (nomeSezione != Sezioni::Intestazione)
        top -= millimetri(H_IntestazioneST);
    if (nomeSezione == Sezioni::PiePagina)
        top -= millimetri(HTot_CorpoST);
    return top * TwipsPerMillimetro;
}

// Shared by sections, captions and pictures; y must already be measured from the section's top.
// The shape is kept on the section frame, even when the event came from a caption or picture.
void ConfigurazioneStampe::altezzaConIlMouse(const QString &nomeSezione, bool premuto, double y)
{
    QFrame *s = sezione(nomeSezione);
    if (!s)
        return;
    QRectF g = twipsDi(s);
    if (!premuto) {
        poniPuntatore(s, g.height() - y < kBordo ? Puntatore::Verticale : Puntatore::Freccia);
    } else if (puntatoreDi(s) == Puntatore::Verticale && y > 0) {
        g.setHeight(y);
        poniTwips(s, g);
        mostraNumero(altezzaDi(nomeSezione), y / TwipsPerMillimetro);
        PosizizionaSezioni_Click();
    }
}

void ConfigurazioneStampe::CorpoTotST_Click()
{
    // Index 0 stands for no field: a later drop that is not a new list entry then moves nothing.
    IndiceCampoSelezionato = 0;
    ColoraCampoSelezionato(0);
}

void ConfigurazioneStampe::CorpoTotST_MouseMove(bool premuto, double Y)
{
    QRectF g = twipsDi(CorpoTotST);
    if (!premuto) {
        poniPuntatore(CorpoTotST, g.height() - Y < kBordo ? Puntatore::Verticale : Puntatore::Freccia);
    } else if (puntatoreDi(CorpoTotST) == Puntatore::Verticale && Y > 0) {
        g.setHeight(Y);
        poniTwips(CorpoTotST, g);
        mostraNumero(HTot_CorpoST, Y / TwipsPerMillimetro);
        // The layout also enforces the minimum: with rows of 6 mm, dragging the total down to 4 mm
        // puts it back to 6.
        PosizizionaSezioni_Click();
    }
}

void ConfigurazioneStampe::CorpoTotST_MouseUp(double Y)
{
    if (puntatoreDi(CorpoTotST) != Puntatore::Verticale)
        return;
    poniPuntatore(CorpoTotST, Puntatore::Freccia);
    mostraNumero(HTot_CorpoST, Y / TwipsPerMillimetro);
    PosizizionaSezioni_Click();
}

// ---- The drop ------------------------------------------------------------------------------

void ConfigurazioneStampe::rilascioSuSezione(const QString &nomeSezione, double Px, double Py)
{
    fineTrascinamento();
    if (TrascinaNuovoCampo) {
        TrascinaNuovoCampo = false;
        // For a new entry these members carry the drop point in the section, no longer a grab
        // point. They and the section are set before the insert handler, which takes no arguments.
        PuntoMouseX = Px;
        PuntoMouseY = Py;
        FrameSelezionato = nomeSezione;
        const int selezionato = IndiceCampoSelezionato;
        InserisciCampoAnteprima_Click();
        // A changed selection is the sign that a field was inserted. If it is unchanged, the
        // previously selected box must not be moved.
        if (IndiceCampoSelezionato != selezionato)
            tieniNellaSezione(nomeSezione, IndiceCampoSelezionato);
        return;
    }
    const int m = IndiceCampoSelezionato;
    if (m == 0 || !Sezioni::valida(nomeSezione))
        return;
    // Must come before the lookup below, which searches for the box among those of the target
    // section.
    if (FrameSelezionato != nomeSezione || CampiStampa[size_t(m)].SezioneST != nomeSezione)
        SpostaCampo(nomeSezione);
    QLineEdit *box = casellePer(nomeSezione)->value(m);
    if (!box)
        return;
    // The point where the box was grabbed lands on the drop point.
    QRectF g = twipsDi(box);
    // Grabbed 200, 100 from its corner and dropped at 3000, 900, the box goes to 2800, 800.
    g.moveTo(Px - PuntoMouseX, Py - PuntoMouseY);
    poniTwips(box, g);
    CampiStampa[size_t(m)].x = g.left();
    // A field's y is its box's bottom edge, while x is the left one: top 800 and height 255 store
    // 1055.
    CampiStampa[size_t(m)].y = g.top() + g.height();
    tieniNellaSezione(nomeSezione, m);
    ColoraCampoSelezionato(m);
}

void ConfigurazioneStampe::tieniNellaSezione(const QString &nomeSezione, int n)
{
    // A box dropped by an edge would lie partly off its section, cut off where the page shows it
    // and printed off the page (a field centred across a point by the left edge starts 13 mm to
    // its left): it is moved in, as far as it fits.
    QLineEdit *box = casellePer(nomeSezione) ? casellePer(nomeSezione)->value(n) : nullptr;
    QFrame *s = sezione(nomeSezione);
    if (!box || !s)
        return;
    const QSizeF spazio = twipsDi(s).size();
    QRectF g = twipsDi(box);
    // The limit at 0 is applied last, so a box larger than its section starts at the left or top
    // edge and overhangs the other side. In a section 11340 wide, a box of 1701 dropped at 10000
    // moves back to 9639.
    g.moveLeft(std::max(0.0, std::min(g.left(), spazio.width() - g.width())));
    g.moveTop(std::max(0.0, std::min(g.top(), spazio.height() - g.height())));
    poniTwips(box, g);
    // The stored position is written again because the limits may have moved the box.
    CampiStampa[size_t(n)].x = g.left();
    CampiStampa[size_t(n)].y = g.top() + g.height();
    LeggiParametriCampo(n);
}

} // namespace vm::companion
