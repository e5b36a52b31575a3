#pragma once

#include "shared/forms/ContestoForm.h"

namespace vm::restaurant {

// What the restaurant's forms work with: the program's forms, dialogs, shared state, error routine
// and messages, and the printers. The program makes one; each test its own.
struct RestaurantContext : shared::ContestoForm {
    using ContestoForm::ContestoForm;
};

} // namespace vm::restaurant
