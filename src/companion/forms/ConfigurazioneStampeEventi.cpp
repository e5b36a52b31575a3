// The events of the canvas's controls, turned into the designer's handlers: pointer positions in
// twips, a click as a press and a release on one control, a drag's release as a drop on whatever
// lies under the pointer.
#include "companion/forms/ConfigurazioneStampe.h"

#include "companion/forms/GeometriaTwips.h"

#include "ui/Twips.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTimer>

namespace vm::companion {

namespace {

double twipsDelPunto(double pixels)
{
    return pixels * ui::Twips::PerPixel;
}

} // namespace

void ConfigurazioneStampe::iniziaTrascinamento(QWidget *sorgente, const QSizeF &twips)
{
    m_trascinato = sorgente;
    m_misuraTraccia = QSizeF(twips.width() / ui::Twips::PerPixel, twips.height() / ui::Twips::PerPixel);
}

void ConfigurazioneStampe::fineTrascinamento()
{
    m_trascinato = nullptr;
    if (m_traccia)
        m_traccia->hide();
}

void ConfigurazioneStampe::muoviTraccia(const QPointF &qui, const QPointF &presa)
{
    // The outline of what is dragged follows the pointer.
    if (!m_traccia)
        m_traccia = new QRubberBand(QRubberBand::Rectangle, this);
    m_traccia->setGeometry(QRect((qui - presa).toPoint(), m_misuraTraccia.toSize()));
    m_traccia->show();
    m_traccia->raise();
}

void ConfigurazioneStampe::rilascia(const QPointF &qui)
{
    fineTrascinamento();
    for (QWidget *t = childAt(qui.toPoint()); t && t != this; t = t->parentWidget()) {
        const QPointF p = t->mapFrom(this, qui);
        const double X = twipsDelPunto(p.x());
        const double Y = twipsDelPunto(p.y());
        const QString nomeSezione = sezioneDelControllo(t->parentWidget());
        if (!nomeSezione.isEmpty() && casellePer(nomeSezione)->indexOf(t) > 0) {
            Campo_DragDrop(nomeSezione, casellePer(nomeSezione)->indexOf(t), X, Y);
            return;
        }
        if (t == LIntestazione || t == LCorpo || t == LPiePagina) {
            Sezione_DragDrop(nomeSezione, X, Y); // a caption's point is its section's point
            return;
        }
        if (t == ImmagineIntestazioneST || t == ImmagineCorpoST || t == ImmaginePiePaginaST) {
            Immagine_DragDrop(nomeSezione, X, Y);
            return;
        }
        if (!sezioneDelControllo(t).isEmpty()) {
            Sezione_DragDrop(sezioneDelControllo(t), X, Y);
            return;
        }
        if (t == CorpoTotST) {
            // The blue band of the body's total height lies under the body row and is the body's:
            // a drop there is a drop on the body, at the same point of the page.
            const QPointF nelCorpo = CorpoST->mapFrom(this, qui);
            Sezione_DragDrop(Sezioni::Corpo, twipsDelPunto(nelCorpo.x()), twipsDelPunto(nelCorpo.y()));
            return;
        }
    }
    // Dropped anywhere else: nothing moves.
}

bool ConfigurazioneStampe::mouseSuCanvas(QWidget *w, QMouseEvent *e)
{
    const QEvent::Type tipo = e->type();
    const bool premuto = e->buttons() != Qt::NoButton;
    const double X = twipsDelPunto(e->position().x());
    const double Y = twipsDelPunto(e->position().y());
    const bool pressione = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick;
    const bool rilascio = tipo == QEvent::MouseButtonRelease;

    // The pointer's place in the form, from the control that has the event: the screen's
    // coordinates are not used, since the window system may know the window's place on the
    // screen later than the pointer's (a window manager's frame just drawn around it).
    if (m_trascinato && !isAncestorOf(w))
        return false;
    if (tipo == QEvent::MouseMove && m_trascinato) {
        muoviTraccia(w->mapTo(this, e->position()),
                     m_trascinato == ListaIntestazione->viewport() || m_trascinato == ListCampiSpeciali->viewport()
                         ? QPointF(m_misuraTraccia.width() / 2, m_misuraTraccia.height() / 2)
                         : QPointF(PuntoMouseX / ui::Twips::PerPixel, PuntoMouseY / ui::Twips::PerPixel));
        return true;
    }
    if (rilascio && m_trascinato) {
        rilascia(w->mapTo(this, e->position()));
        m_premuto = nullptr;
        return true;
    }

    const QString inSezione = sezioneDelControllo(w->parentWidget());
    if (!inSezione.isEmpty() && casellePer(inSezione)->indexOf(w) > 0) {
        const int n = casellePer(inSezione)->indexOf(w);
        if (pressione) {
            w->setFocus(Qt::MouseFocusReason);
            Campo_MouseDown(inSezione, n, X, Y);
        } else if (tipo == QEvent::MouseMove) {
            Campo_MouseMove(inSezione, n, premuto, X);
        } else if (rilascio) {
            Campo_MouseUp(inSezione, n);
        }
        return true;
    }

    // Sections, captions, pictures and the body's total height: a click is a press and a release
    // on the same control.
    const bool click = rilascio && m_premuto == w;
    if (pressione)
        m_premuto = w;
    if (rilascio)
        m_premuto = nullptr;
    const QString sezioneSua = sezioneDelControllo(w);
    if (!sezioneSua.isEmpty()) {
        if (tipo == QEvent::MouseMove)
            Sezione_MouseMove(sezioneSua, premuto, Y);
        if (rilascio)
            Sezione_MouseUp(sezioneSua, Y);
        if (click)
            Sezione_Click(sezioneSua);
        return true;
    }
    if (w == LIntestazione || w == LCorpo || w == LPiePagina) {
        if (tipo == QEvent::MouseMove)
            altezzaConIlMouse(inSezione, premuto, Y);
        if (click)
            Etichetta_Click(inSezione);
        return true;
    }
    if (w == ImmagineIntestazioneST || w == ImmagineCorpoST || w == ImmaginePiePaginaST) {
        if (tipo == QEvent::MouseMove)
            Immagine_MouseMove(inSezione, premuto, Y);
        if (click)
            Immagine_Click(inSezione);
        return true;
    }
    if (w == CorpoTotST) {
        if (tipo == QEvent::MouseMove)
            CorpoTotST_MouseMove(premuto, Y);
        if (rilascio)
            CorpoTotST_MouseUp(Y);
        if (click)
            CorpoTotST_Click();
        return true;
    }
    if (w == ListaIntestazione->viewport() || w == ListCampiSpeciali->viewport()) {
        if (pressione) {
            auto *elenco = static_cast<QListWidget *>(w->parentWidget());
            // The entry under the pointer is chosen before the press is handled.
            if (QListWidgetItem *voce = elenco->itemAt(e->position().toPoint()))
                elenco->setCurrentItem(voce);
            if (elenco == ListaIntestazione)
                ListaIntestazione_MouseDown(X, Y);
            else
                ListCampiSpeciali_MouseDown(X, Y);
            return true;
        }
        return false;
    }
    return false;
}

bool ConfigurazioneStampe::tastoSuCanvas(QWidget *w, QKeyEvent *e)
{
    const QString inSezione = sezioneDelControllo(w->parentWidget());
    if (!inSezione.isEmpty() && casellePer(inSezione)->indexOf(w) > 0) {
        if (e->type() == QEvent::KeyPress && e->key() == Qt::Key_Delete) {
            RimuoviCampo_Click();
            return true;
        }
        // Header and footer boxes take what is typed as the field's text; body boxes refuse it.
        if (e->type() == QEvent::KeyRelease)
            CampiStampa[size_t(casellePer(inSezione)->indexOf(w))].NomeCampo = static_cast<QLineEdit *>(w)->text();
        return false;
    }
    const bool altezza = w == H_IntestazioneST || w == H_CorpoST || w == HTot_CorpoST || w == H_PiePaginaST;
    if (e->type() == QEvent::KeyPress && altezza && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        PosizizionaSezioni_Click();
        return true;
    }
    if (e->type() == QEvent::KeyRelease && (w == Immagine_Left || w == Immagine_Top || w == Immagine_Height || w == Immagine_Width))
        PosizizionaSezioni_Click();
    return false;
}

void ConfigurazioneStampe::fuocoSuCanvas(QWidget *w, QFocusEvent *e)
{
    const QString inSezione = sezioneDelControllo(w->parentWidget());
    const bool casella = !inSezione.isEmpty() && casellePer(inSezione)->indexOf(w) > 0;
    const bool altezza = w == H_IntestazioneST || w == H_CorpoST || w == HTot_CorpoST || w == H_PiePaginaST;
    if (e->type() == QEvent::FocusOut && casella) {
        auto *box = static_cast<QLineEdit *>(w);
        box->deselect();
        box->setCursorPosition(0);
    } else if (e->type() == QEvent::FocusOut && altezza && e->reason() != Qt::PopupFocusReason) {
        PosizizionaSezioni_Click();
    } else if (e->type() == QEvent::FocusIn && (altezza || w == SelDX || w == SelDY || w == SelLunghezza)) {
        QTimer::singleShot(0, w, [box = static_cast<QLineEdit *>(w)] { box->selectAll(); });
    }
}

} // namespace vm::companion
