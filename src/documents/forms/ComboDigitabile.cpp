#include "documents/forms/ComboDigitabile.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::documents {

void rendiComboDigitabile(QComboBox &combo)
{
    combo.setEditable(true);
    combo.setInsertPolicy(QComboBox::NoInsert);
    combo.setCompleter(nullptr);
    // The box picks the entry equal to the text when the editing ends and reports it as activated.
    QObject::disconnect(combo.lineEdit(), SIGNAL(editingFinished()), &combo, nullptr);
}

} // namespace vm::documents
