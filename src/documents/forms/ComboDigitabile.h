#pragma once

class QComboBox;

namespace vm::documents {

// Makes a combo box one that the operator may also type into as the forms were designed: what is
// typed stays as typed (no completion, no change of letter case), and only picking an entry from
// the list raises the combo's click (activated), never leaving the box or pressing Enter.
void rendiComboDigitabile(QComboBox &combo);

} // namespace vm::documents
