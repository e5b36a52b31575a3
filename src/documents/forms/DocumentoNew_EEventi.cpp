// The focus, key and mouse events of the document form's controls that their widgets do not
// signal: got and lost focus, Enter to the next field, keys a box refuses or rewrites, key
// releases, double clicks and clicks on labels.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/DestinazioniDocumento.h"

#include "guests/forms/RicercaComune.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace vm::documents {

namespace {

// A change of the active window (a message box, another form, the combo's own list) is no
// move of the operator within the form.
bool fuocoVero(const QEvent *event)
{
    // The cast holds only for focus events; eventFilter tests the type before it calls this.
    const Qt::FocusReason ragione = static_cast<const QFocusEvent *>(event)->reason();
    return ragione != Qt::ActiveWindowFocusReason && ragione != Qt::PopupFocusReason;
}

// Return on the main keyboard and Enter on the keypad are two different keys in Qt.
bool invio(const QKeyEvent *tasto)
{
    return tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter;
}

// A "." typed in an amount becomes a ",".
bool virgola(QLineEdit *box, const QKeyEvent *tasto)
{
    // Returns true when it has put the comma in itself, so that the caller can swallow the "." and
    // the box does not receive both.
    if (tasto->text() != QLatin1String("."))
        return false;
    box->insert(QStringLiteral(","));
    return true;
}

} // namespace

// Offers the event to the panels one after the other. The first that returns true consumes it, and
// neither the later panels nor the widget sees it; otherwise it goes on to the base form and the
// widget.
bool DocumentoNew_E::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type tipo = event->type();
    // Focus changes that come from a window or popup match neither flag, so the panels can react
    // to FocusIn and FocusOut by type alone.
    const bool entra = tipo == QEvent::FocusIn && fuocoVero(event);
    const bool esce = tipo == QEvent::FocusOut && fuocoVero(event);
    // Only these event types reach the panels. A handler for another type has no effect until the
    // type is added here.
    if (entra || esce || tipo == QEvent::KeyPress || tipo == QEvent::KeyRelease || tipo == QEvent::MouseButtonPress
        || tipo == QEvent::MouseButtonDblClick || tipo == QEvent::MouseMove || tipo == QEvent::Enter) {
        if (eventoChiave(watched, event) || eventoCliente(watched, event) || eventoPagamento(watched, event)
            || eventoTrasporto(watched, event) || eventoCorpo(watched, event))
            return true;
    }
    return vm::ui::Form::eventFilter(watched, event);
}

// Handles the key, the reference boxes and the buttons around them. It returns false throughout,
// so each widget still processes the event after the handler has run.
bool DocumentoNew_E::eventoChiave(QObject *w, QEvent *e)
{
    // The key pointer is read only after the type has been found to be a key press or release,
    // which keeps the null of other events from being used.
    const QEvent::Type tipo = e->type();
    const auto *tasto = dynamic_cast<const QKeyEvent *>(e); // null for the other events
    if (w == TipoDoc) {
        if (tipo == QEvent::FocusIn)
            TipoDoc_GotFocus();
        else if (tipo == QEvent::FocusOut)
            TipoDoc_LostFocus();
        else if (tipo == QEvent::KeyPress)
            TipoDoc_KeyDown(tasto->key());
    } else if (w == DataDoc) {
        // Enter leads from the date to the number and from there to RagSociale. setFocus gives a
        // reason that fuocoVero accepts, so the lost-focus handler of the box being left runs as
        // it does with Tab.
        if (tipo == QEvent::FocusIn)
            DataDoc_GotFocus();
        else if (tipo == QEvent::FocusOut)
            DataDoc_LostFocus();
        else if (tipo == QEvent::MouseButtonDblClick)
            DataDoc_DblClick();
        else if (tipo == QEvent::KeyPress && invio(tasto))
            NroDoc->setFocus();
    } else if (w == NroDoc) {
        if (tipo == QEvent::FocusIn)
            NroDoc_GotFocus();
        else if (tipo == QEvent::FocusOut)
            NroDoc_LostFocus();
        else if (tipo == QEvent::KeyPress && invio(tasto))
            RagSociale->setFocus();
    } else if (w == NumeroCopie && tipo == QEvent::FocusOut) {
        NumeroCopie_LostFocus();
    } else if (w == Picture1 && tipo == QEvent::MouseButtonPress) {
        Picture1_Click();
    } else if (w == RifTipoDoc) {
        // The move waits for the key's release, when the combo has already dealt with the press.
        if (tipo == QEvent::FocusOut)
            RifTipoDoc_LostFocus();
        else if (tipo == QEvent::KeyRelease && invio(tasto))
            RifDataDoc->setFocus();
    } else if (w == RifDataDoc) {
        // Enter goes on through the reference boxes and ends at the Registra button.
        if (tipo == QEvent::FocusOut)
            RifDataDoc_LostFocus();
        else if (tipo == QEvent::MouseButtonDblClick)
            scegliData(RifDataDoc);
        else if (tipo == QEvent::KeyPress && invio(tasto))
            RifNroDoc->setFocus();
    } else if (w == RifNroDoc) {
        if (tipo == QEvent::FocusOut)
            RifNroDoc_LostFocus();
        else if (tipo == QEvent::KeyPress && invio(tasto))
            Registra->setFocus();
    } else if (w == NewData && tipo == QEvent::MouseButtonDblClick) {
        NewData_DblClick();
    } else if (w == Command7 && tipo == QEvent::MouseMove) {
        // Without a pressed button, Qt sends mouse moves only to widgets that have mouse tracking
        // on.
        Command7_MouseMove();
    } else if ((w == LeggiDaNro || w == giu || w == su) && (tipo == QEvent::MouseMove || tipo == QEvent::Enter)) {
        // The tooltips follow the key shown.
        LeggiDaNro->setToolTip(QStringLiteral("Carica il documento n.ro ") + NroDoc->text());
        giu->setToolTip(QStringLiteral("Vai a ") + TipoDoc->currentText() + QStringLiteral(" precedente"));
        su->setToolTip(QStringLiteral("Vai a ") + TipoDoc->currentText() + QStringLiteral(" successiva"));
    }
    return false;
}

// Handles the customer and bank boxes. Enter in a box of the chain is consumed after moving the
// focus, unlike in eventoChiave, so the box itself does not receive the key.
bool DocumentoNew_E::eventoCliente(QObject *w, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    const auto *tasto = dynamic_cast<const QKeyEvent *>(e); // null for the other events
    const bool conInvio = tipo == QEvent::KeyPress && invio(tasto);
    // Enter leads along the header: each box to the next.
    const std::pair<QObject *, QWidget *> catena[] = {{RagSociale, Indirizzo}, {Indirizzo, Cap},  {Piva, CodFis},
                                                      {CodFis, Annotazioni},   {Annotazioni, Pagamento}, {Banca, Cab},
                                                      {Cab, abi},              {abi, Cin},        {Cin, NroCC},
                                                      {NroCC, Iban},           {Iban, Agenzia},   {ScontoPerc, ScontoPerc2},
                                                      {ScontoPerc2, RigheFatt}};
    if (conInvio) {
        // Each pair is the box left and the box entered. From Piva the way is CodFis, Annotazioni,
        // Pagamento; eventoPagamento takes it on to Banca, and the chain resumes there until
        // Agenzia.
        for (const auto &[da, a] : catena)
            if (w == da) {
                a->setFocus();
                return true;
            }
        if (w == Agenzia) {
            // isVisibleTo asks whether the box would show together with the form, so the answer
            // also holds while the form itself is not on screen.
            if (ScontoPerc->isVisibleTo(this))
                ScontoPerc->setFocus();
            else
                RigheFatt->setFocus();
            return true;
        }
    }
    // Entering this box puts away the proposed municipalities, whichever way the operator came to
    // it.
    if (w == Piva) {
        if (tipo == QEvent::FocusIn)
            m_comune->COMUNE_NascondiProposti();
        else if (tipo == QEvent::KeyRelease)
            Piva_KeyUp();
        else if (tipo == QEvent::FocusOut)
            Piva_LostFocus();
    } else if (w == CodFis) {
        if (tipo == QEvent::KeyRelease)
            CodFis_KeyUp();
        else if (tipo == QEvent::FocusOut)
            CodFis_LostFocus();
    } else if (w == SNcomuni && tipo == QEvent::MouseButtonPress) {
        SNcomuni_Click();
    } else if ((w == m_comune->CapV || w == m_comune->CittaV || w == m_comune->ProvinciaV) && tipo == QEvent::MouseButtonPress) {
        // A click on any of the three proposal lists confirms the choice. The focus then goes to
        // Piva, whose FocusIn branch above hides the lists, and the click is consumed.
        m_comune->COMUNE_ConfermaSelezionato();
        Piva->setFocus();
        return true;
    } else if ((w == ScontoPerc || w == ScontoPerc2) && tipo == QEvent::KeyRelease && !conInvio) {
        // One handler serves both discount boxes and is told which; the cast is valid because the
        // comparison has already identified the widget.
        ScontoPerc_KeyUp(static_cast<QLineEdit *>(w));
    } else if ((w == ScontoPerc || w == ScontoPerc2) && tipo == QEvent::FocusOut) {
        ScontoPerc_LostFocus(static_cast<QLineEdit *>(w));
    }
    return false;
}

// Handles payment, paid amount and goods discount. The return value matters here: true keeps a key
// from reaching its box.
bool DocumentoNew_E::eventoPagamento(QObject *w, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    const auto *tasto = dynamic_cast<const QKeyEvent *>(e); // null for the other events
    if (w == Label7 && tipo == QEvent::MouseButtonPress) {
        Label7_Click();
    } else if (w == Pagamento) {
        if (tipo == QEvent::FocusOut)
            Pagamento_LostFocus();
        if (tipo == QEvent::KeyPress && invio(tasto)) {
            // A blank payment, spaces included, skips the bank boxes and goes straight to the
            // lines.
            if (Pagamento->currentText().trimmed().isEmpty())
                RigheFatt->setFocus();
            else
                Banca->setFocus();
            return true;
        }
    } else if (w == TotalePagato) {
        if (tipo == QEvent::FocusIn) {
            if (Pagato->isChecked())
                colora(TotalePagato, Grigio);
            TotalePagato->selectAll();
        } else if (tipo == QEvent::FocusOut) {
            // Runs on every real departure from the box, whether or not the document is marked as
            // paid.
            TotalePagato_LostFocus();
        } else if (tipo == QEvent::KeyPress && !tasto->text().isEmpty()) {
            // The amount of a paid document is the total: nothing is typed into it.
            if (Pagato->isChecked())
                return true;
            // True only for ".", already entered as ","; other characters go on to the box as
            // typed.
            return virgola(TotalePagato, tasto);
        }
    } else if (w == ScontoMerceDes && tipo == QEvent::KeyPress && invio(tasto)) {
        ScontoMerceVal->setFocus();
        return true;
    } else if (w == ScontoMerceVal) {
        // Tested before the general key press below, because Enter carries a text too and would
        // otherwise be taken for a typed character.
        if (tipo == QEvent::KeyPress && invio(tasto)) {
            Registra->setFocus();
            return true;
        }
        if (tipo == QEvent::KeyPress && !tasto->text().isEmpty()) {
            return virgola(ScontoMerceVal, tasto);
        }
        if (tipo == QEvent::KeyRelease)
            ScontoMerceVal_KeyUp();
        else if (tipo == QEvent::FocusOut)
            ScontoMerceVal_LostFocus();
    }
    return false;
}

// Handles the transport panel. Only a "." in the number of packages or the weight is consumed; the
// other events go on to their widgets.
bool DocumentoNew_E::eventoTrasporto(QObject *w, QEvent *e)
{
    const QEvent::Type tipo = e->type();
    const auto *tasto = dynamic_cast<const QKeyEvent *>(e); // null for the other events
    // Leaving the combo runs the same code as choosing from it, so a typed value is treated like a
    // chosen one.
    if (w == BoTrasportoaMezzo && tipo == QEvent::FocusOut) {
        BoTrasportoaMezzo_Click();
    } else if (w == BoDataTrasporto) {
        if (tipo == QEvent::FocusIn)
            BoDataTrasporto_GotFocus();
        else if (tipo == QEvent::FocusOut)
            BoDataTrasporto_LostFocus();
        else if (tipo == QEvent::MouseButtonDblClick)
            BoDataTrasporto_DblClick();
    } else if (w == BoOraTrasporto && tipo == QEvent::FocusIn) {
        BoOraTrasporto_GotFocus();
    } else if ((w == BoNrColli || w == BoPeso) && tipo == QEvent::KeyPress) {
        // The type has been checked as a key press, so the key pointer is not null here.
        return virgola(static_cast<QLineEdit *>(w), tasto);
    } else if (w == BoDestRagSociale || w == BoDestIndirizzo) {
        auto *combo = static_cast<QComboBox *>(w);
        // Compared on entry, while the combo still shows what it held before the operator changes
        // it. On leaving, the text is stored back without surrounding spaces.
        if (tipo == QEvent::FocusIn)
            SelezioneDestinazione = combo->currentText() == DestinazioniDocumento::PromptSelezione();
        else if (tipo == QEvent::FocusOut)
            testo(combo, combo->currentText().trimmed());
    }
    return false;
}

} // namespace vm::documents
