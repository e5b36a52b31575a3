#pragma once

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::bookings {
class ServiziSky;
}

namespace vm::planning {

// The merge of open room bookings into a main one: every line (rooms, extras, deposits) and every
// guest of the others moves to the main booking, the others' guests lose the holder mark, their
// headers go, and the main booking is stored again as the booking form stores it in silent mode
// (loaded whole, its totals over all its lines and guests, guests without a name dropped, the
// deposits left as moved). All of it is one operation: the save's checks (number, date, rooms
// taken by open bookings outside the merge, at least one room) are made on the merged booking
// before it is stored, and a refusal or a failure leaves every booking as it was. Inside the same
// operation every marked booking, the main one included, is compared whole with what the list read
// of it when it was shown: one that another workstation changed, added to (a charge, a deposit, a
// guest), invoiced, closed, merged or deleted since refuses the whole merge, naming each such
// booking. A booking the list showed already invoiced is merged as the list showed it.
class RaggruppamentoPrenotazioni
{
public:
    enum class Esito { Raggruppata, NonTrovata, AltraPostazione, NumeroUsato, DataNonValida, CameraImpegnata, DateNonValide,
                       NessunaCamera, NonEseguita };
    // A marked booking: its key, the number the list shows for it, and the booking as the list read
    // it (none read: nothing to merge, as a booking changed).
    struct Marcata {
        std::int32_t indice = 0;
        QString numero;
        shared::RecordLetto letto;
    };
    struct Risultato {
        Esito esito = Esito::NonEseguita;
        QString camera; // the room that clashes, or whose dates do not read
        // AltraPostazione: each marked booking changed since the list, in list order.
        QList<shared::AltraPostazione::Conflitto> conflitti;
    };

    RaggruppamentoPrenotazioni(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, bookings::ServiziSky &sky);

    // TrovaIndicePrenotazioneMadre: the booking numbered `numero` with a booking date in the year of
    // `data` (dd/mm/yyyy); 0 when there is none.
    std::int32_t TrovaIndicePrenotazioneMadre(std::int32_t numero, const QString &data) const;
    // Whether any of the bookings has a guest row.
    bool conOspiti(const QList<Marcata> &prenotazioni) const;
    // The merge. `principale` is one of `prenotazioni`.
    Risultato raggruppa(const QList<Marcata> &prenotazioni, std::int32_t principale, bool multiAzienda);

    // The save's refusal, in its own words ("" for none and for a failure already told); for
    // bookings changed since the list, the refusal naming each of them.
    static QString messaggio(const Risultato &r);
    // The bookings changed since the list, as the offer to reload them names them.
    static shared::AltraPostazione::Record cambiate(const QList<shared::AltraPostazione::Conflitto> &conflitti);
    // What the refusal asks the operator to do first.
    static QString azione() { return QStringLiteral("raggrupparla"); }

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    bookings::ServiziSky &m_sky;
};

} // namespace vm::planning
