#pragma once

#include <QString>

namespace vm::shared {

class Avvisi;
class GestoreErrori;
struct StatoGlobale;

// The administrator password of the settings row (Configurazioni.Password), as the gate in front
// of the configuration, the room plan and the beach layout reads and checks it. The password is
// stored as an Argon2id hash; one that an older archive holds as typed matches only the very same
// text and is then stored hashed. The gate fails closed: when it cannot tell whether a password
// is set (no archive, no settings table, an unreadable row) nobody goes through.
class AdminGate
{
public:
    enum class Password {
        None,    // no settings row, or its Password empty: everybody goes through
        Set,     // the password must be given
        Unknown, // the archive could not tell: nobody goes through
    };

    AdminGate(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi);

    StatoGlobale &stato() const { return m_stato; }

    // Reads the first settings row. A row locked by another workstation is waited for with the
    // busy notice; any other failure answers Unknown.
    Password passwordStored() const;

    // "Conferma": whether the typed text is the stored password. A legacy or weaker stored value
    // that matches is replaced by a new hash. A password that cannot be read never matches.
    // The typed text is neither kept nor shown.
    bool conferma(const QString &typed) const;

private:
    StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    Avvisi &m_avvisi;
};

} // namespace vm::shared
