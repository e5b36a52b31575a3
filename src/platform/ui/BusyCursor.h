#pragma once

namespace vm::ui {

// The hourglass while a long operation runs: shown when made, taken away when it goes out of
// scope, however the operation ends. Nested ones stack.
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace vm::ui
