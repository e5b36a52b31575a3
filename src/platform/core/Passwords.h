#pragma once

#include <QString>

namespace vm::core {

// Stored passwords: Argon2id hash strings (libsodium). Archives from before hashing hold the
// password as typed; such a value still matches, exactly, and should then be stored hashed.
class Passwords
{
public:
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
