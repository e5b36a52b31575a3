#pragma once

#include "bookings/FatturatoPrenotazione.h"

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
// booking. A marked booking whose closing document is made (the main one too: what the merge
// adds to it is on no document) is merged only when the operator agreed, having been told of it;
// the main booking is then stored not settled (its Saldato cleared in the merge's write), so that
// what was merged is billed.
class RaggruppamentoPrenotazioni
{
public:
    enum class Esito { Raggruppata, NonTrovata, AltraPostazione, NumeroUsato, DataNonValida, CameraImpegnata, DateNonValide,
                       NessunaCamera, NonEseguita, Fatturata };
    // A marked booking: its key, the number the list shows for it, and the booking as the list read
    // it (none read: nothing to merge, as a booking changed).
    struct Marcata {
        std::int32_t indice = 0;
        QString numero;
        shared::RecordLetto letto;
    };
    // A marked booking found with its closing document made: as the question names it.
    struct Fatturata {
        std::int32_t indice = 0;
        QString numero; // as the list shows it
        bookings::FatturatoPrenotazione::Documento documento;

        bool operator==(const Fatturata &) const = default;
    };
    struct Risultato {
        Esito esito = Esito::NonEseguita;
        QString camera; // the room that clashes, or whose dates do not read
        // AltraPostazione: each marked booking changed since the list, in list order.
        QList<shared::AltraPostazione::Conflitto> conflitti;
        // Fatturata (nothing written) and Raggruppata: the marked bookings whose closing document
        // is made, in list order.
        QList<Fatturata> fatturate;
    };

    RaggruppamentoPrenotazioni(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, bookings::ServiziSky &sky);

    // TrovaIndicePrenotazioneMadre: the booking numbered `numero` with a booking date in the year of
    // `data` (dd/mm/yyyy); 0 when there is none.
    std::int32_t TrovaIndicePrenotazioneMadre(std::int32_t numero, const QString &data) const;
    // Whether any of the bookings has a guest row.
    bool conOspiti(const QList<Marcata> &prenotazioni) const;
    // The merge. `principale` is one of `prenotazioni`. `accettate`: the invoiced bookings the
    // operator agreed to merge (domandaFatturate); one found invoiced that is not among them merges
    // nothing and comes back as Fatturata.
    Risultato raggruppa(const QList<Marcata> &prenotazioni, std::int32_t principale, bool multiAzienda,
                        const QList<Fatturata> &accettate = {});

    // The save's refusal, in its own words ("" for none and for a failure already told); for
    // bookings changed since the list, the refusal naming each of them.
    static QString messaggio(const Risultato &r);
    // The bookings changed since the list, as the offer to reload them names them.
    static shared::AltraPostazione::Record cambiate(const QList<shared::AltraPostazione::Conflitto> &conflitti);
    // "Attenzione, la prenotazione N° 7 è già stata fatturata con Fattura n.ro 1 del 15/07/2025:
    // raggrupparla comunque?"; for several, each with its document in one question.
    static QString domandaFatturate(const QList<Fatturata> &fatturate);
    // What the refusal asks the operator to do first.
    static QString azione() { return QStringLiteral("raggrupparla"); }

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    bookings::ServiziSky &m_sky;
};

} // namespace vm::planning
