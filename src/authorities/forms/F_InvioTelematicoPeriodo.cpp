// The period of the police export list: the two date boxes with their arrows, the date picker and
// the typed dates, the list options and the company combo that takes no typing.
#include "authorities/forms/F_InvioTelematico.h"

#include "authorities/forms/ControlliModulo.h"

#include "shared/StatoGlobale.h"
#include "shared/forms/DialoghiCondivisi.h"
#include "shared/forms/F_Calendario.h"

#include "core/Clock.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace vm::authorities {

// Works on the day number, so month and year ends need no special care: one day after 31 January
// is 1 February.
bool F_InvioTelematico::sposta(QLineEdit *box, int giorni)
{
    // A box without a day starts from today.
    const vm::DateTime giorno = vm::DateTime::parse(box->text()).value_or(core::Clock::today());
    box->setText(vm::DateTime::fromDays(giorno.dayNumber() + giorni).toDateText());
    return true;
}

// Moving the start back cannot carry it past the end, so the other box is not looked at.
void F_InvioTelematico::Command9_Click()
{
    sposta(Dal, -1);
    Aggiorna_Click();
}

void F_InvioTelematico::Command8_Click()
{
    sposta(Dal, 1);
    const auto dal = vm::DateTime::parse(Dal->text());
    const auto al = vm::DateTime::parse(Al->text());
    // The start has passed the end, so the end follows it: with both on the 10th, one click sets
    // both to the 11th. If the end holds no valid date it is left as it is.
    if (dal && al && dal->dayNumber() > al->dayNumber())
        Al->setText(Dal->text());
    Aggiorna_Click();
}

void F_InvioTelematico::Command4_Click()
{
    sposta(Al, -1);
    const auto dal = vm::DateTime::parse(Dal->text());
    const auto al = vm::DateTime::parse(Al->text());
    // The mirror of Command8_Click: an end moved before the start pulls the start back with it, so
    // the period never turns round.
    if (dal && al && al->dayNumber() < dal->dayNumber())
        Dal->setText(Al->text());
    Aggiorna_Click();
}

void F_InvioTelematico::Command1_Click()
{
    sposta(Al, 1);
    Aggiorna_Click();
}

// Handles the double click and Return on the date boxes, the tidying of typed dates, the keys of
// the company combo and the choice of the list option. What is not consumed goes on to ui::Form.
bool F_InvioTelematico::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    const bool data = box && (box == Dal || box == Al);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (data) {
            // The list is refreshed only if a date was picked, but the double click is consumed
            // either way, so the box does not also select its text.
            if (ControlliModulo::scegliData(m_ctx.forms, m_ctx.stato, box))
                Aggiorna_Click();
            return true;
        }
        break;
    case QEvent::FocusOut:
        // A popup taking the focus, such as the box's context menu, is not leaving the box. After
        // Form_Unload has closed the database, the date is no longer examined either.
        if (data && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && m_db.isOpen()) {
            QString testo = box->text();
            shared::NormalizzaData(testo, m_ctx.dialogs);
            if (testo != box->text())
                box->setText(testo);
        }
        break;
    case QEvent::KeyPress: {
        if (ControlliModulo::tastoScartato(CodiceAzienda, watched, event))
            return true; // picked from the list only
        const int tasto = static_cast<QKeyEvent *>(event)->key();
        // Return in the first box moves to the second, and the focus change has the first date
        // normalised; in the second box it refreshes the list.
        if (data && (tasto == Qt::Key_Return || tasto == Qt::Key_Enter)) {
            if (box == Dal)
                Al->setFocus(Qt::TabFocusReason);
            else
                Aggiorna_Click();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == SoloDaInviare || watched == Tutti) {
            auto *opzione = static_cast<QRadioButton *>(watched);
            // The base class sees the release first and its answer is returned, so the button
            // still gets its normal handling. The option is checked here already because the
            // refresh reads it at once; a release outside the button changes nothing.
            const bool esito = ui::Form::eventFilter(watched, event);
            if (opzione->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
                opzione->setChecked(true);
                Aggiorna_Click();
            }
            return esito;
        }
        break;
    default:
        break;
    }
    return ui::Form::eventFilter(watched, event);
}

} // namespace vm::authorities
