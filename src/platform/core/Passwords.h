#pragma once

#include <QString>

#include <cstddef>

namespace vm::core {

// Stored passwords: Argon2id hash strings (libsodium). Archives from before hashing hold the
// password as typed; such a value still matches, exactly, and should then be stored hashed.
class Passwords
{
public:
    // What one hash costs: passes over the memory, and bytes of memory.
    struct Cost {
        unsigned long long operations;
        std::size_t memory;
    };
    // The program's cost: the library's interactive one, a fraction of a second per login.
    static Cost interactiveCost();
    // The least cost the library accepts; a hash made at it still verifies anywhere.
    static Cost cheapestCost();
    // The cost of new hashes and the one needsRehash compares with: the interactive cost unless
    // set. Only test programs set it (lower), so that their hashes take no time; the program
    // never does.
    static Cost cost();
    static void setCost(Cost cost);

    // A new salted Argon2id string ("$argon2id$..."); throws std::runtime_error when the
    // library cannot make one (out of memory).
    static QString hash(const QString &password);
    // A hash is checked as a hash; a legacy value matches only the very same text, case and
    // blanks included.
    static bool verify(const QString &stored, const QString &typed);
    static bool isHash(const QString &stored);
    // True for a legacy value, and for a hash made with weaker settings than today's.
    static bool needsRehash(const QString &stored);
};

} // namespace vm::core
