// The beach booking form's line entry from the keys: the place's days proposed as the boxes get
// the focus, Enter along the entry order down to ">>", Escape in the grid, the decimal comma, the
// sector chosen from its list only.
#include "beach/forms/F_PrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"
#include "shared/Conversioni.h"
#include "shared/NumeroDigitato.h"
#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <algorithm>

namespace vm::beach {

using bookings::CampiScheda;

// Returns true when the key has been dealt with and must not reach the widget. Focus events return
// false, so the widget still does its own part.
bool F_PrenotazioneSpiaggia::eventiRighe(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // The selected tab chooses the place whose days are proposed, its number capped at
        // MassimoPosti before it is used as an index. A date already readable in the box is kept.
        const PostoPrenotazioneSpiaggia &posto = ElencoArticoliPrenotati[std::size_t(std::min(tabSelezionato(), PrenotazioneSpiaggia::MassimoPosti))];
        if (watched == DalAttrezzatura && !CampiScheda::data(DalAttrezzatura->text()))
            DalAttrezzatura->setText(posto.dal);
        else if (watched == AlAttrezzatura && !CampiScheda::data(AlAttrezzatura->text()))
            AlAttrezzatura->setText(posto.al);
        else if (watched == Qta && shared::LeggiNumeroDigitato(Qta->text()) == 0.0) {
            // setText does not count as typing, so the total has to be worked out here.
            Qta->setText(QStringLiteral("1"));
            CalcolaPrezzo();
        }
        // Queued so that it runs after the event now in progress: a mouse press that gave the
        // focus would otherwise place the cursor and undo the selection.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }
    if (event->type() == QEvent::FocusOut && (watched == DalAttrezzatura || watched == AlAttrezzatura)) {
        auto *box = static_cast<QLineEdit *>(watched);
        QString testo = box->text();
        shared::NormalizzaData(testo, m_ctx.avvisi);
        box->setText(testo);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *tasto = static_cast<QKeyEvent *>(event);
    if (watched == RigheArt && tasto->key() == Qt::Key_Escape) {
        Command3_Click();
        return true;
    }
    // The rate takes the "." -> "," key rule as the amounts do.
    if ((watched == Qta || watched == PrezzoUnitario || watched == Prezzo || watched == Iva) && tasto->text() == QStringLiteral(".")) {
        // insert replaces the selected text, as typing would. Returning true below keeps the "."
        // itself out of the box.
        static_cast<QLineEdit *>(watched)->insert(QStringLiteral(","));
        if (watched == Qta || watched == PrezzoUnitario)
            CalcolaPrezzo();
        return true;
    }
    if (watched == Settore && tasto->key() == Qt::Key_Backspace) {
        // One Backspace empties the whole sector, since a partly deleted name would not be one
        // from the list.
        Settore->setEditText(QString());
        return true;
    }
    // Keys that carry no text, such as the arrows, still pass, so the list can be moved through
    // from the keyboard.
    if (watched == Settore && !tasto->text().isEmpty() && tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter
        && tasto->key() != Qt::Key_Tab)
        return true; // a sector comes only from the list
    if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter)
        return false;
    // Each box hands the focus to the next, and Iva ends in Ins_Click. From the description, Enter
    // skips the sector when one is already there or the list is empty; from the code,
    // Codice_KeyPress moves the focus itself.
    if (watched == DalAttrezzatura || watched == AlAttrezzatura) {
        auto *box = static_cast<QLineEdit *>(watched);
        QString testo = box->text();
        shared::NormalizzaData(testo, m_ctx.avvisi);
        box->setText(testo);
        (watched == DalAttrezzatura ? static_cast<QWidget *>(AlAttrezzatura) : static_cast<QWidget *>(Listino))->setFocus();
    } else if (watched == Listino)
        Codice->setFocus();
    else if (watched == Codice)
        Codice_KeyPress();
    else if (watched == Descrizione)
        (!Settore->currentText().isEmpty() || Settore->count() == 0 ? static_cast<QWidget *>(Qta) : static_cast<QWidget *>(Settore))->setFocus();
    else if (watched == Settore)
        Qta->setFocus();
    else if (watched == Qta)
        PrezzoUnitario->setFocus();
    else if (watched == PrezzoUnitario)
        Prezzo->setFocus();
    else if (watched == Prezzo)
        Iva->setFocus();
    else if (watched == Iva)
        Ins_Click();
    else
        return false;
    return true;
}

} // namespace vm::beach
