/*
 * Creates and checks password strings through libsodium and falls back to plain comparison for
 * stored values without the Argon2id prefix. verify decides on a match, and needsRehash tells
 * whether the stored value is due for a new string from hash. One process-wide cost is shared by
 * hash and needsRehash, so changing it affects both.
 */
#include "core/Passwords.h"

#include <sodium.h>

#include <stdexcept>

namespace vm::core {

namespace {

void ensureSodium()
{
    // The static runs sodium_init once per process; it answers 1 when the library was already
    // initialised, hence the test for >= 0.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium could not be initialised");
}

// The library reads a hash string as a C string of at most crypto_pwhash_STRBYTES bytes.
bool wellSized(const QString &stored)
{
    // The library's size counts the closing zero, so a string of exactly that length is already
    // too long.
    return stored.size() < qsizetype(crypto_pwhash_STRBYTES);
}

Passwords::Cost &currentCost()
{
    static Passwords::Cost cost = Passwords::interactiveCost();
    return cost;
}

} // namespace

Passwords::Cost Passwords::interactiveCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

Passwords::Cost Passwords::cheapestCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

Passwords::Cost Passwords::cost()
{
    return currentCost();
}

void Passwords::setCost(Cost cost)
{
    currentCost() = cost;
}

QString Passwords::hash(const QString &password)
{
    ensureSodium();
    const QByteArray bytes = password.toUtf8();
    const Cost c = cost();
    char out[crypto_pwhash_STRBYTES] = {};
    // The output string carries its own salt and cost, so verify needs no other settings to check
    // it.
    if (crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), c.operations,
                              c.memory, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("password hash could not be computed");
    return QString::fromLatin1(out);
}

bool Passwords::isHash(const QString &stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool Passwords::verify(const QString &stored, const QString &typed)
{
    if (!isHash(stored))
        return stored == typed;
    // An overlong string is refused before it reaches the library's C-string reader.
    if (!wellSized(stored))
        return false;
    ensureSodium();
    const QByteArray hashed = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hashed.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size()))
        == 0;
}

bool Passwords::needsRehash(const QString &stored)
{
    if (!isHash(stored))
        return true;
    if (!wellSized(stored))
        return true;
    ensureSodium();
    const QByteArray hashed = stored.toLatin1();
    const Cost c = cost();
    // The library answers 1 when either setting differs from the current cost, higher or lower,
    // and -1 for a string it cannot parse; both count as due.
    return crypto_pwhash_str_needs_rehash(hashed.constData(), c.operations, c.memory) != 0;
}

} // namespace vm::core
