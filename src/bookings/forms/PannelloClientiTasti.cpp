// The guest panel's keyboard: Enter moves along the panel's fixed order down to the place of issue
// of the document, where it enters the guest; boxes put the caret at the end of their text or
// select it, and their leaving normalises or checks what was typed; pick lists take no typing.
#include "bookings/forms/PannelloClienti.h"

#include "bookings/CampiScheda.h"
#include "bookings/OpzioniScheda.h"
#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Prenotazione.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/TastiAnagrafica.h"
#include "shared/StatoGlobale.h"
#include "shared/Variabili.h"
#include "shared/forms/F_Calendario.h"

#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

namespace vm::bookings {

using guests::CampiModulo;

// Fills m_invio, which gives each box the action Enter runs in it, and puts the filter on the
// boxes. The simple steps come from a list of pairs; boxes whose next step depends on the panel's
// state get their own action.
void PannelloClienti::connectTasti()
{
    // Makes the action for a fixed step: the target is captured when the table is built and moved
    // to when Enter is pressed.
    const auto vai = [](QWidget *prossimo) { return [prossimo] { CampiModulo::avanti(prossimo); }; };
    // The shared guest order comes first and the booking's own steps are added to it. A later
    // entry for the same box takes the place of an earlier one.
    guests::PassiInvio ordine = guests::invioAnagrafica(*this);
    ordine.insert(ordine.end(), {
        {Nazione, ResidenzaIstat},      {ResidenzaIstat, Piva},
        {CapoGruppoFamiglia, NroCameraCliente},
        {NroCameraCliente, DataArrivo}, {DataArrivo, DataPartenza},
        {CamereOccupate, TipoTurismo},  {TipoTurismo, MezzoDiTrasporto},
        {MezzoDiTrasporto, TipoTrattamento}, {TipoTrattamento, CodiceAnagrafica},
    });
    for (const auto &[da, a] : ordine)
        m_invio.insert(da, vai(a));
    m_invio.insert(LuogoDocumento, [this] { Command4_Click(); });
    // Visibility is tested at the key press, not when the table is built, so the step follows the
    // panel as it is shown then.
    m_invio.insert(TipoDiAlloggiato, [this] {
        CampiModulo::avanti(CapoGruppoFamiglia->isVisible() ? static_cast<QWidget *>(CapoGruppoFamiglia) : NroCameraCliente);
    });
    // Goes to the first of these boxes that is visible: with CamereOccupate hidden and TipoTurismo
    // shown, Enter goes to TipoTurismo; with both hidden, to TipoTrattamento.
    m_invio.insert(DataPartenza, [this] {
        if (CamereOccupate->isVisible())
            CampiModulo::avanti(CamereOccupate);
        else if (TipoTurismo->isVisible())
            CampiModulo::avanti(TipoTurismo);
        else
            CampiModulo::avanti(TipoTrattamento);
    });
    // An empty code skips the search, and the focus moves on in either case.
    m_invio.insert(CodiceAnagrafica, [this] {
        if (!CodiceAnagrafica->text().isEmpty())
            CercaAnagrafica();
        CampiModulo::avanti(RagSociale);
    });

    // Enter reaches m_invio only through this filter, so a box added to the order has to be
    // watched too. Some boxes here are watched for other keys or for focus alone.
    for (QObject *o : std::initializer_list<QObject *>{
             CodiceAnagrafica, RagSociale, Cognome, Nome, Indirizzo, Nazione, ResidenzaIstat, Piva, CodiceFiscale, Cellulare,
             Telefono, Fax, Email, Web, NoteCliente, DataNascita, LuogoNascita, ProvinciaDiNascita, StatoDiNascita, Cittadinanza,
             TipoDocumento, NroDocumento, DataDocumento, LuogoDocumento, TipoDiAlloggiato, CapoGruppoFamiglia, NroCameraCliente,
             DataArrivo, DataPartenza, CamereOccupate, TipoTurismo, MezzoDiTrasporto, TipoTrattamento, ListinoTrattamenti,
             PrezzoTrattamento, NroArrivo, TipoStampaSchedaNotifica})
        o->installEventFilter(this);
}

// Sends each event to its handler. True means the event ends here and the box never sees it; false
// lets the box do its own work as well.
bool PannelloClienti::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return tasto(watched, event);
    case QEvent::KeyRelease:
        // Handled on release because the press has changed the text by then.
        if (watched == CodiceFiscale)
            CodiceFiscale_KeyUp();
        else if (watched == NroArrivo)
            NroArrivo_KeyUp();
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Opening or closing a box's own drop-down list, or another window coming and going,
        // neither enters nor leaves it.
        if (const auto motivo = static_cast<QFocusEvent *>(event)->reason();
            motivo == Qt::PopupFocusReason || motivo == Qt::ActiveWindowFocusReason)
            return false;
        return focus(watched, event);
    case QEvent::MouseButtonRelease:
        // MouseUp: after the click has set the switch, when the button is let go over it.
        if (m_rilascio.contains(watched)) {
            const auto *m = static_cast<QMouseEvent *>(event);
            // Letting go outside the box does nothing, as with an ordinary click. The filter runs
            // before the box handles the release, so the zero timer puts the action off until the
            // event loop is reached again.
            if (m->button() == Qt::LeftButton && static_cast<QWidget *>(watched)->rect().contains(m->position().toPoint()))
                QTimer::singleShot(0, this, m_rilascio.value(watched));
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == DataNascita || watched == DataDocumento) {
            m_ctx.forms.showModal<shared::F_Calendario>();
            // Read once the calendar has been shown; an empty date leaves the box's text alone.
            // The double click is consumed either way, so the box does not select a word.
            const QString scelta = m_ctx.stato.consegne.DataSelezionata;
            if (!scelta.isEmpty())
                static_cast<QLineEdit *>(watched)->setText(scelta);
            return true;
        }
        return false;
    default:
        return false;
    }
}

// Returns true for a key that must not reach its box. Enter is looked up first, so it still moves
// on from boxes that swallow nearly every other key.
bool PannelloClienti::tasto(QObject *watched, QEvent *event)
{
    const auto *k = static_cast<QKeyEvent *>(event);
    const bool invio = CampiModulo::eInvio(event);
    if (invio && m_invio.contains(watched)) {
        m_invio.value(watched)();
        return true;
    }
    // The decimal point becomes a comma at the caret: typing 12.5 gives 12,5.
    if (watched == PrezzoTrattamento && k->text() == QLatin1String(".")) {
        PrezzoTrattamento->insert(QStringLiteral(","));
        return true;
    }
    // Tab and Backtab are let through the blocks below; otherwise the keyboard could not leave
    // those boxes with them.
    const bool navigazione = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
    if (watched == CapoGruppoFamiglia && !navigazione) {
        // Delete or Backspace empties the whole box rather than one character, and other keys are
        // dropped.
        if (k->key() == Qt::Key_Delete || k->key() == Qt::Key_Backspace)
            CampiModulo::impostaTesto(CapoGruppoFamiglia, QString());
        return true;
    }
    // One Backspace empties the room and both dates of the stay together.
    if (watched == NroCameraCliente && k->key() == Qt::Key_Backspace) {
        for (QComboBox *c : {NroCameraCliente, DataArrivo, DataPartenza})
            c->setEditText(QString());
        return true;
    }
    // A room is picked from the list: a character typed in the box opens it, to pick from.
    if (watched == NroCameraCliente && !navigazione && !k->text().isEmpty() && k->text().at(0).isPrint()) {
        // With an empty list there is nothing to open, but the character is still dropped.
        if (NroCameraCliente->count() > 0)
            NroCameraCliente->showPopup();
        return true;
    }
    // These lists are chosen from with the mouse only.
    if ((watched == ListinoTrattamenti || watched == TipoStampaSchedaNotifica) && !navigazione)
        return true;
    return false;
}

// Mostly returns false, because a box needs its own focus event for its caret and frame. True
// comes from the branches that have dealt with the event themselves.
bool PannelloClienti::focus(QObject *watched, QEvent *event)
{
    const bool entra = event->type() == QEvent::FocusIn;
    if (watched == RagSociale || watched == Cognome || watched == Nome) {
        // RagSociale is left out of the trimming and keeps its outer spaces here.
        if (!entra && watched != RagSociale)
            CampiModulo::togliSpaziEsterni(static_cast<QComboBox *>(watched));
        // The existence check runs only while IndiceCliente reads as 0; with any other index,
        // leaving a name does not start it.
        if (!entra && CampiScheda::numero(IndiceCliente->currentText()) == 0)
            ControllaEsistenzaAnagrafica();
        return false;
    }
    if (watched == DataNascita || watched == DataDocumento) {
        if (entra)
            return CampiModulo::focusSelezionaTutto(watched, event);
        Data_LostFocus(static_cast<QWidget *>(watched));
        return false;
    }
    if (watched == DataArrivo || watched == DataPartenza) {
        auto *data = static_cast<QComboBox *>(watched);
        if (entra) {
            // Kept for the comparison on leaving. Opening the drop-down list is not counted as
            // entering again, so this stays the text from before the pick.
            m_dataAllIngresso = data->currentText();
            return false;
        }
        // Runs before the comparison, so what is compared is the text as this call leaves it.
        // Typing the same date again does not price the board again.
        Data_LostFocus(data);
        // A date typed changes the stay as a pick from the list or the calendar does: the board is
        // priced again for the nights the guest stays.
        if (data->currentText() != m_dataAllIngresso)
            m_scheda.CalcolaTrattamento();
        return false;
    }
    if (watched == ResidenzaIstat) {
        entra ? ResidenzaIstat_GotFocus() : ResidenzaIstat_LostFocus();
        return false;
    }
    if (watched == TipoDiAlloggiato && !entra) {
        // The choice is stored each time the box is left, changed or not.
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileStringa(QString::fromLatin1(OpzioniScheda::TipoDiAlloggiato), TipoDiAlloggiato->currentText());
        return false;
    }
    if (watched == TipoTrattamento && !entra) {
        shared::Variabili(m_ctx.stato, m_ctx.errori)
            .ScriviVariabileStringa(QString::fromLatin1(OpzioniScheda::TipoTrattamento), TipoTrattamento->currentText());
        return false;
    }
    if (watched == Piva && !entra) {
        Piva_LostFocus();
        return false;
    }
    if (watched == CamereOccupate && !entra) {
        CamereOccupate_LostFocus();
        return false;
    }
    if (watched == NroArrivo && !entra) {
        NroArrivo->setStyleSheet(QString());
        return false;
    }
    if (watched == PrezzoTrattamento && entra)
        return CampiModulo::focusSelezionaTutto(watched, event);
    if (watched == NoteCliente && entra) {
        // Calling event() directly passes by the filter, so this does not come back here. The box
        // handles the focus first, then the caret is moved; returning true keeps the event from
        // being delivered twice. The cast is needed because event() is public in QObject but
        // protected in the text box.
        static_cast<QObject *>(NoteCliente)->event(event);
        NoteCliente->moveCursor(QTextCursor::End);
        return true;
    }
    if (entra && guests::cursoreInFondoAnagrafica(*this, watched))
        return CampiModulo::focusConCursoreInFondo(watched, event);
    return false;
}

} // namespace vm::bookings
