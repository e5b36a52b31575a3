#pragma once

#include <QString>

namespace vm::shared {

// The write operations open in the program, and the waits that run pending events while they are
// open (the error routine's lock waits, its diagnostics box).
//
// Everything that opens the same archive shares one connection, so work started by an event that
// runs during such a wait (a timer tick, a click) would find the waiting operation's transaction
// open and silently become part of it: told it succeeded, then rolled back with it, or rolling it
// back with a failure of its own. An operation is therefore marked with the event depth it runs
// at (the thread's event loop level and the number of waits under way): a write on an archive in
// a transaction is part of the open operation only when it comes from that operation's own body,
// at the same depth.
class OperazioniAperte
{
public:
    // Marks a write operation on the archive at `percorso` for as long as it lives.
    class Operazione
    {
    public:
        explicit Operazione(const QString &percorso);
        ~Operazione();
        Operazione(const Operazione &) = delete;
        Operazione &operator=(const Operazione &) = delete;
    };

    // Marks a wait that runs pending events for as long as it lives.
    class Attesa
    {
    public:
        Attesa();
        ~Attesa();
        Attesa(const Attesa &) = delete;
        Attesa &operator=(const Attesa &) = delete;
    };

    // Whether any write operation is open.
    static bool inCorso();
    // Whether a write now on the archive at `percorso`, found inside a transaction, comes from the
    // body of the open operation that holds that transaction. A transaction that no operation marks
    // (its caller holds it itself) is joined only outside every wait.
    static bool parteDellAperta(const QString &percorso);
};

} // namespace vm::shared
