#pragma once

#include "tools/soak/RegistroAltraPostazione.h"
#include "tools/soak/Scenario.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QProcess;

namespace vm::soak {

struct Banco;

// Another desk on the sequence's archive. Between the operator's moves, now and then, it does one
// of the writes the scenario names (charges to the rooms from the restaurant, the beach, the
// switchboard and the pay-TV, deposits, documents, guests, notes, room prices, closing and
// deleting bookings), on the scenario's bookings, half the time on the one the form shows. It
// writes through the program's own rules in a program of its own (SecondaPostazione.h), so on a
// connection of its own. A booking it changed it often bills too, from the window it changed it
// in: its document or its charge to a room, at once or after the operator's next move; every
// document and charge it makes must bill what the booking stored when it ran (Fatturabile.h).
//
// It keeps what it wrote (RegistroAltraPostazione), and after every move checks the archive:
// nothing it wrote is lost, changed or doubled unless the operator had the right to (the form had
// loaded it, or a question named it), nothing it deleted comes back, no booking it deleted is
// stored again under a new key, the stored totals are their lines'; a move refused because of
// another workstation wrote nothing and told no "Operazione Effettuata!"; a save tells what
// became of it.
class PostazioneConcorrente
{
public:
    // `percento`: the moves after which it writes, in a hundred (0: it never does).
    explicit PostazioneConcorrente(int percento);
    ~PostazioneConcorrente();
    PostazioneConcorrente(const PostazioneConcorrente &) = delete;
    PostazioneConcorrente &operator=(const PostazioneConcorrente &) = delete;

    bool accesa() const { return m_percento > 0; }

    // A sequence begins: the form open on the bench.
    void inizia(Banco &banco, const Scenario &scenario);
    // Between two moves: now and then one write; what it did, for the sequence's log ("" for nothing).
    QString forse(Caso &caso, const Scenario &scenario);
    // The operator's move is about to begin.
    void prima(const Scenario &scenario);
    void controlla(const Passo &passo, const Scenario &scenario, QStringList &violazioni);

    // The run's figures.
    struct Conti {
        int scritture = 0;   // written
        int rifiutate = 0;   // refused by the rules (a booking closed or gone…)
        int nulla = 0;       // nothing to do
        int fallite = 0;     // failed (the archive)
        int rifiutiVisti = 0; // operator's moves refused because of what it wrote
    };
    const Conti &conti() const { return m_conti; }

private:
    // The request for a write, its values drawn; empty when the archive offers it nothing to do.
    QStringList richiesta(Caso &caso, const PesoScrittura &voce, const Scenario::Mostrata &mostrata);
    // A booking of the area: half the time the one shown, if any.
    std::int32_t prenotazione(Caso &caso, Area area, const Scenario::Mostrata &mostrata) const;
    // A room of an open booking, and a day of its stay: "prenotazione|camera|dd/mm/yyyy".
    QStringList cameraInCasa(Caso &caso, const Scenario::Mostrata &mostrata) const;
    QString risposta(const QStringList &richiesta);
    // One request written, its outcome counted and checked (a document or a charge against what the
    // booking stored when it ran); its line for the sequence's log.
    QString scrivi(const QStringList &richiesta);
    // A document or a charge of the booking (`finestra`: from the window kept open on it).
    QStringList fatturazione(Caso &caso, Area area, std::int32_t prenotazione, bool finestra) const;
    void controllaTotali(QStringList &violazioni) const;

    int m_percento;
    std::unique_ptr<QProcess> m_processo;
    Banco *m_banco = nullptr;
    RegistroAltraPostazione m_registro;
    Istantanea m_ora;   // the archive after the last write or move
    Istantanea m_prima; // the archive when the move began
    Scenario::Mostrata m_mostrataPrima;
    int m_numero = 0; // makes every text and amount it writes its own
    QStringList m_pendenti; // what went wrong with its last write, told at the next check
    bool m_fatto = false;   // its last request was done
    std::optional<QStringList> m_daFatturare; // a billing of a booking it changed, for a later turn
    int m_turniDaFatturare = 0;               // the operator's moves before it
    Conti m_conti;
};

} // namespace vm::soak
