/*
 * Handles the events of a document panel's type and date boxes on behalf of the form whose event
 * filter receives them. Typing in the type box is swallowed, while a date left or picked from the
 * calendar ends in proponi, so the proposed number follows the date. The result is what the form's
 * filter should return: true stops the event there.
 */
#include "bookings/forms/EventiPannelloDocumento.h"

#include "shared/Conversioni.h"
#include "shared/StatoGlobale.h"
#include "shared/forms/ContestoForm.h"
#include "shared/forms/F_Calendario.h"

#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace vm::bookings {

bool eventiPannelloDocumento(shared::ContestoForm &ctx, QComboBox *tipo, QLineEdit *data, QObject *watched, QEvent *event,
                             const std::function<void()> &proponi)
{
    const QEvent::Type evento = event->type();
    if ((watched == tipo || watched == tipo->lineEdit()) && evento == QEvent::KeyPress) {
        // Only a listed type: every typed key is dropped.
        const auto *tasto = static_cast<QKeyEvent *>(event);
        // Arrow keys carry no text and pass, so the list can still be walked with them. Backspace
        // and Delete are named because they must be stopped whatever text they carry.
        return !tasto->text().isEmpty() || tasto->key() == Qt::Key_Backspace || tasto->key() == Qt::Key_Delete;
    }
    if (watched == data && evento == QEvent::FocusOut) {
        // The date is put right first, so proponi works on the corrected text. The event is not
        // taken: the box still needs it to finish losing the focus.
        sistemaDataLasciata(ctx, data);
        proponi();
    }
    if (watched == data && evento == QEvent::MouseButtonDblClick) {
        ctx.forms.showModal<shared::F_Calendario>();
        // The calendar hands its date over through the shared state; when that is empty the box
        // keeps its text and no number is proposed. The double click is taken in both cases.
        const QString scelta = ctx.stato.consegne.DataSelezionata;
        if (!scelta.isEmpty()) {
            data->setText(scelta);
            proponi();
        }
        return true;
    }
    return false;
}

void sistemaDataLasciata(shared::ContestoForm &ctx, QLineEdit *data)
{
    QString testo = data->text();
    shared::NormalizzaData(testo, ctx.avvisi);
    if (testo != data->text())
        data->setText(testo);
}

} // namespace vm::bookings
