// The restaurant form's keys and box events: Enter from box to box, Backspace in the choice boxes, the
// date boxes' double clicks and leaving, the state lists and the name search on focus, and the
// refusals of the charge check box before it changes.
#include "restaurant/forms/F_PrenotazioniRistorante.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"
#include "ui/FormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace vm::restaurant {

// Routes the keys, clicks and focus changes of the form's boxes to the methods that act on them.
// eventFilter sees each event before the box does: returning true consumes it, while the rest goes
// on to the base form and then to the box. Key presses pass through tastoInserito, which handles
// Backspace in the choice boxes and Enter as a step to the next box. Leaving a date box puts its
// text in order, and a readable day then reloads what depends on it.
bool F_PrenotazioniRistorante::tastoInserito(QObject *watched, int tasto)
{
    const bool invio = tasto == Qt::Key_Return || tasto == Qt::Key_Enter;
    // The meal and kind boxes take no typing, but Backspace takes characters away: so a choice is
    // emptied again.
    if (tasto == Qt::Key_Backspace) {
        // The key may arrive at the combo box or at its inner line edit, so both are compared.
        for (QComboBox *box : {Tipo, TipoPrenotazione, TipoRic, TipoPrenotazioneRic})
            if (watched == box || watched == box->lineEdit()) {
                // Removes the selected text, or else the character before the cursor; the event is
                // then consumed, so the box does not handle the same key again.
                box->lineEdit()->backspace();
                return true;
            }
    }
    if (!invio)
        return false;
    // Enter reloads the day and the focus stays here. An unreadable date is passed over silently,
    // since the refresh would answer it with a message.
    if (watched == Data) {
        if (shared::LeggiData(Data->text()))
            AggiornaPrenotazioniAutomatiche_Click();
        return true;
    }
    // No return here: after the lookup the table below still moves the focus on to RagSociale.
    if (watched == CodiceAnagrafica && !CodiceAnagrafica->text().isEmpty())
        CercaAnagrafica();
    // Each pair is the object that receives Enter and the box that follows. RagSociale and Stato
    // are watched through their line edits, Tipo and TipoPrenotazione as the combo boxes
    // themselves.
    const std::pair<QObject *, QWidget *> seguenti[] = {
        {CodiceAnagrafica, RagSociale}, {RagSociale->lineEdit(), NroPersone}, {NroPersone, Tipo}, {Tipo, Ora},
        {Ora, TipoPrenotazione},        {TipoPrenotazione, Stato},            {Stato->lineEdit(), NroCamera},
        {NroCamera, Prezzo},            {Prezzo, Registra},                   {DataRiferimento, AlberoPrenotazioni}};
    for (const auto &[da, a] : seguenti)
        if (da == watched) {
            a->setFocus(Qt::TabFocusReason);
            // Only a line edit gets its text selected, so that typing replaces it; for a combo
            // box, the tree or the button the cast gives null.
            if (auto *box = qobject_cast<QLineEdit *>(a))
                box->selectAll();
            return true;
        }
    return false;
}

bool F_PrenotazioniRistorante::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *tasto = static_cast<QKeyEvent *>(event);
        if (watched == AlberoPrenotazioni && tasto->key() == Qt::Key_Escape) {
            CaricaAlbero_Click();
            return true;
        }
        if (tastoInserito(watched, tasto->key()))
            return true;
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == Data) {
            Data_DblClick();
            return true;
        }
        if (watched == Dal || watched == Al) {
            Periodo_DblClick(static_cast<QLineEdit *>(watched));
            return true;
        }
        if (watched == DataRiferimento) {
            m_ctx.forms.showModal<shared::F_Calendario>();
            if (!m_ctx.stato.consegne.DataSelezionata.isEmpty()) {
                DataRiferimento->setText(m_ctx.stato.consegne.DataSelezionata);
                CaricaAlbero_Click();
            }
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // A false answer swallows the press, so the check box never starts the click that would
        // change it.
        if (watched == CheckAddebitaConto && !CheckAddebitaConto_MouseDown())
            return true;
        break;
    case QEvent::KeyRelease:
        // Qt toggles a check box when Space is released, so the keyboard is stopped here rather
        // than at the press. The question is asked only when the box is off and about to be
        // ticked.
        if (watched == CheckAddebitaConto && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
            && !CheckAddebitaConto->isChecked() && !CheckAddebitaConto_MouseDown())
            return true;
        break;
    case QEvent::MouseButtonRelease:
        // The filter runs before the box handles the release; the zero timer lets the box change
        // its state first.
        if (watched == SoloArrivati)
            QTimer::singleShot(0, this, [this] { SoloArrivati_MouseUp(); });
        break;
    // The selection in DataRiferimento is deferred as well, so that it comes after the box's own
    // handling of the focus.
    case QEvent::FocusIn:
        if (watched == Stato->lineEdit() || watched == Stato)
            ListaStati(Stato);
        else if (watched == StatoRic->lineEdit() || watched == StatoRic)
            ListaStati(StatoRic);
        else if (watched == RagSociale->lineEdit() || watched == RagSociale)
            RagSociale_Change();
        else if (watched == DataRiferimento)
            QTimer::singleShot(0, DataRiferimento, &QLineEdit::selectAll);
        break;
    case QEvent::FocusOut: {
        // A popup, a message box or another window taking the focus is no leaving of the box.
        if (const auto reason = static_cast<QFocusEvent *>(event)->reason();
            reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (watched == Data)
            Data_LostFocus();
        else if (watched == Dal || watched == Al)
            Periodo_LostFocus(static_cast<QLineEdit *>(watched));
        else if (watched == Ora)
            Ora_LostFocus();
        else if (watched == DataRiferimento) {
            QString testo = DataRiferimento->text();
            shared::NormalizzaData(testo, m_ctx.dialogs);
            if (testo != DataRiferimento->text())
                DataRiferimento->setText(testo);
            // A text that is still no date leaves the tree as it was.
            if (shared::LeggiData(testo))
                CaricaAlbero_Click();
        }
        break;
    }
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace vm::restaurant
