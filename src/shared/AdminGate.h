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
//
// A settings row locked by another workstation is waited for with the busy notice; when the lock
// lasts, the operator is told why and chooses to wait on or to give up. Giving up only leaves the
// gate shut: a lock never ends the program.
class AdminGate
{
public:
    enum class Password {
        None,     // no settings row, or its Password empty: everybody goes through
        Set,      // the password must be given
        Unknown,  // the archive could not tell: nobody goes through
        Occupato, // locked by another workstation, and the operator gave up waiting
    };
    enum class Verifica {
        Giusta,
        Errata,   // or it could not be read: a wrong password
        Occupato, // locked by another workstation, and the operator gave up waiting
    };

    AdminGate(StatoGlobale &stato, GestoreErrori &errori, Avvisi &avvisi);

    StatoGlobale &stato() const { return m_stato; }

    // How long a locked settings row is waited for before the operator is asked (about three
    // seconds, as the error routine's bound).
    void setAttesaMassima(int millisecondi) { m_attesaMassima = millisecondi; }

    // Reads the first settings row.
    Password passwordStored() const;

    // "Conferma": whether the typed text is the stored password. A legacy or weaker stored value
    // that matches is replaced by a new hash. A password that cannot be read never matches.
    // The typed text is neither kept nor shown.
    Verifica conferma(const QString &typed) const;

    // The question asked when the lock lasts: OK waits on, Annulla gives up.
    static QString archivioOccupatoText();

private:
    struct Lettura {
        Password stato = Password::Unknown;
        QString valore;
    };
    // Failures other than a lock go to the error routine when `routine`, else they answer Unknown.
    Lettura leggi(bool routine) const;

    StatoGlobale &m_stato;
    GestoreErrori &m_errori;
    Avvisi &m_avvisi;
    int m_attesaMassima = 3000;
};

} // namespace vm::shared
