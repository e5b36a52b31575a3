#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
class RigaRecord;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {

class RigheAnagrafiche;

// The arrival numbers of the guests: a progressive number within the calendar year of today (and,
// in multi-company mode, within the company), stored with the guest row in NroArrivo; 0 means none.
// A proposal reserves nothing. Failures go to the shared error routine.
class NumeriArrivo
{
public:
    static constexpr const char *DomandaPrecedente =
        "Attenzione al cliente è già associato un numero di arrivo, reimpostare il numero precedentemente associato?";
    static constexpr const char *MessaggioArrivato =
        "Attenzione operazione non possibile in quanto al cliente è già stato associato un N° di Arrivo!";

    NumeriArrivo(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // CalcolaNroArrivo: one more than the larger of the highest number of the year stored by the
    // other bookings (of the company `azienda`, when one is given) and the highest number of this
    // booking's guest list. `prenotazione` is the booking's Indice, 0 for one not saved yet.
    std::int32_t prossimo(std::int32_t prenotazione, const std::optional<QString> &azienda, const RigheAnagrafiche &righe) const;
    // ControllaEsistenzaNroArrivo: whether a stored guest row of the year, of any booking or
    // company, holds the number. One that cannot be looked up counts as taken.
    bool usato(std::int32_t numero) const;

    // A number handed out before the save that another workstation stored meanwhile for another
    // guest, and the guest it was handed to.
    struct Preso {
        std::int32_t numero = 0;
        QString ospite;
    };
    // Inside the booking save's write, on its connection: the first guest of `adesso` (the guests
    // as the save writes them) whose arrival number the save gives anew (a guest added, or one whose
    // number is not the one it had in `caricate`, the guests as loaded) while a stored guest row of
    // today's year, of the company `azienda` when one is given, holds it. The rows of `caricate`
    // are the save's own (written or taken out by it) and hold nothing against it; a row of the
    // booking added elsewhere since the load does. Nothing when every such number is free.
    static std::optional<Preso> preso(const vm::db::Database &db, const QList<shared::RigaRecord> &caricate,
                                      const QList<shared::RigaRecord> &adesso, const std::optional<QString> &azienda);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::bookings
