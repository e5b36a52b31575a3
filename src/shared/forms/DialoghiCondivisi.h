#pragma once

#include "shared/NumeroDigitato.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace vm::shared {

// The shared services that speak to the operator, as the forms call them.

// NormalizzaData with its message "La data non è corretta" shown through the dialog service.
QString NormalizzaData(QString &testo, vm::ui::Dialogs &dialogs);

// An amount, quantity or rate box read at the form's edge (LeggiNumeroDigitato). A text that is no
// number is refused: the message names the box, the focus goes back to it with the text selected,
// and the answer is false; the box keeps its text.
bool NumeroCorretto(QLineEdit *box, const QString &campo, vm::ui::Dialogs &dialogs);
// The same held against the field's rule (range, whole number, above zero): the refusal names the box
// and says what it takes.
bool NumeroCorretto(QLineEdit *box, const QString &campo, const RegolaNumero &regola, vm::ui::Dialogs &dialogs);

// The number of a box, read once at the form's edge with the field's rule; nothing, after the
// refusal above (message, focus back, text selected), when the box holds no number the field takes.
std::optional<double> LeggiNumeroBox(QLineEdit *box, const QString &campo, const RegolaNumero &regola,
                                     vm::ui::Dialogs &dialogs);
std::optional<double> LeggiNumeroBox(QComboBox *box, const QString &campo, const RegolaNumero &regola,
                                     vm::ui::Dialogs &dialogs);

// The amount of a line worked out while the operator types its quantity and unit price: their
// product, while both boxes read whole; nothing while either does not, so that no amount is shown
// from a number half typed ("1,234," on the way to "1.234,50" is no 1,234).
void MostraImportoRiga(const QLineEdit *qta, const QLineEdit *unitario, QLineEdit *importo);

// A "." typed in the box becomes a "," (the decimal key of the numeric pad); a pasted text is left
// to the reading, which refuses "12.5" rather than take it as another number.
void PuntoInVirgola(QLineEdit *box);
void PuntoInVirgola(QComboBox *box);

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
