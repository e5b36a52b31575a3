#pragma once

#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QString>

class QLineEdit;

namespace vm::shared {

// The shared services that speak to the operator, as the forms call them.

// NormalizzaData with its message "La data non è corretta" shown through the dialog service.
QString NormalizzaData(QString &testo, vm::ui::Dialogs &dialogs);

// An amount, quantity or rate box read at the form's edge (LeggiNumeroDigitato). A text that is no
// number is refused: the message names the box, the focus goes back to it with the text selected,
// and the answer is false; the box keeps its text.
bool NumeroCorretto(QLineEdit *box, const QString &campo, vm::ui::Dialogs &dialogs);

// The folder dialog "Seleziona una cartella:", opened on the start folder (where the system
// chooses when it is empty): the chosen folder as chosen, or "" when cancelled.
QString ScegliCartella(const QString &cartellaIniziale, vm::ui::Dialogs &dialogs);
// The same from no start folder, the answer ending in a separator ("" when cancelled).
QString SfogliaCartella(vm::ui::Dialogs &dialogs);

// Shows the timed notice MessaggioBox: kind "Conferma", "Informazione", "Errore", "Domanda" or
// "InputBox" (compared exactly; any other arranges nothing), the text, the closing time in
// milliseconds (0: until clicked), and modale 1 to wait for it to close (any other value returns
// at once).
void MostraMessaggio(vm::ui::FormRegistry &forms, const QString &tipo, const QString &testo, int millisecondi,
                     int modale);

} // namespace vm::shared
