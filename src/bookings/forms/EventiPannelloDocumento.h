#pragma once

#include <functional>

class QComboBox;
class QEvent;
class QLineEdit;
class QObject;

namespace vm::shared {
struct ContestoForm;
}

namespace vm::bookings {

// The boxes of a booking's panel that creates its invoice or receipt: the type is chosen from its
// list, never typed; the date is put right when left and a double click offers the calendar;
// `proponi` runs whenever the date may have changed (it proposes the number again). True: the
// event is taken.
bool eventiPannelloDocumento(shared::ContestoForm &ctx, QComboBox *tipo, QLineEdit *data, QObject *watched, QEvent *event,
                             const std::function<void()> &proponi);

// A date box left: its text put right (NormalizzaData), the box rewritten only when it changed.
void sistemaDataLasciata(shared::ContestoForm &ctx, QLineEdit *data);

} // namespace vm::bookings
