#pragma once

#include <functional>

namespace vm::db {
class Database;
}

namespace vm::switchboard {

// A write of the switchboard's import and charging: one transaction, tried again after pending
// events have run while another workstation holds the archive. Its failures go to no error
// routine and are shown to nobody: what could not be stored waits for the next cycle.
class ScritturaCentralino
{
public:
    static constexpr int Tentativi = 3;
    static constexpr double Pausa = 0.1; // seconds between two tries

    // True when the body ran to its end and its transaction was committed. A transaction already
    // open on the archive (another operation waiting for a lock) is never joined: false.
    static bool esegui(const vm::db::Database &db, const std::function<void()> &corpo);
};

} // namespace vm::switchboard
