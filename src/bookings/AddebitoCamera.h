#pragma once

#include "documents/RighePagamenti.h"

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::bookings {

// A charge put on the bill of a room from another area (a restaurant meal, a beach booking, a
// telephone call, a pay-TV event): an extra of the room booking, and the booking's stored Totale
// kept equal to its lines, so that the booking history and the statistics read what the booking
// form shows. Every charge of every area is written here, inside the caller's transaction, so the
// line and the total are written together or not at all.
//
// A booking whose closing document is made (invoiced in full, perhaps paid) takes a charge only
// when the operator agreed to it, or when no operator is there to ask (an unattended import): the
// charge is then on no document, so the booking is left not settled (its Saldato cleared in the
// same write), to be billed again.
class AddebitoCamera
{
public:
    struct Riga {
        std::int32_t prenotazione = 0;   // the room booking
        std::optional<vm::DateTime> data; // the day of the charge; none: a line without a day
        QString tipoAccessorio;          // "Telefono", "Eventi Sky", "Ristorante", "Spiaggia"
        QString descrizione;
        double importo = 0;
        double iva = 0;
        QString nroCamera;
        // The calls and the pay-TV events write 0, the restaurant and the beach leave it empty.
        std::optional<std::int32_t> indiceAccessorio = 0;
    };

    // What a charge does to a booking whose closing document is made.
    enum class SeFatturata {
        Rifiuta,  // nothing is written: the operator is asked first (domandaFatturata)
        Addebita, // charged, and the booking left not settled
    };

    struct Esito {
        std::int32_t riga = 0;  // the Indice of the line written; 0: none written
        bool fatturata = false; // the booking's closing document is made
        QString numeroPrenotazione; // the room booking's number, as the question names it
        // Saldato as it was before the charge cleared it; NULL when the charge left it alone.
        vm::db::Value saldatoPrima;
    };

    // Whether the room booking is stored and open: a charge goes only on a bill that will be made,
    // so a booking deleted or closed (at another workstation too) since it was picked takes none.
    static bool aperta(const vm::db::Database &db, std::int32_t prenotazione);
    static QString messaggioNonAperta()
    {
        return QStringLiteral("Attenzione, la prenotazione della camera non esiste più o è stata chiusa: nulla è stato addebitato.");
    }

    // The booking's closing document, when made: the document its reference names (the reference
    // each document made from the booking leaves on it), stored, and billing more than deposits.
    // A deposits' document bills nothing but deposit lines (known by their texts); a closing one
    // bills the rooms or the boards and the extras, with empty lines between them. None for a
    // booking not stored.
    static std::optional<documents::ChiaveDocumento> documentoDiChiusura(const vm::db::Database &db, std::int32_t prenotazione);
    // "Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: addebitare comunque?"
    static QString domandaFatturata(const QString &numeroPrenotazione);

    // Adds the extra (kind "Accessori", no price-list row, quantity 1) and brings the booking's
    // total in line. The caller has checked that the booking is open. A booking whose closing
    // document is made is refused (nothing written) or charged and left not settled, as asked.
    static Esito aggiungi(const vm::db::Database &db, const Riga &riga, SeFatturata seFatturata);
    // A charge taken back before its own write was kept (its area's mark could not be stored): its
    // line `riga` of kind `tipoAccessorio` deleted, the booking's settled mark as it was before the
    // charge, the total in line again.
    static void annulla(const vm::db::Database &db, std::int32_t riga, const QString &tipoAccessorio, const Esito &esito);

    // A charge an operator makes: `scrivi(seFatturata)` makes it in one write and answers the
    // number of the room booking it found invoiced in full, having written nothing ("" otherwise);
    // then `chiedi(domanda)` asks the operator, and Yes (true) makes it again, charging it.
    template <typename Scrivi, typename Chiedi>
    static void chiedendoSeFatturata(Scrivi &&scrivi, Chiedi &&chiedi)
    {
        const QString numero = scrivi(SeFatturata::Rifiuta);
        if (!numero.isEmpty() && chiedi(domandaFatturata(numero)))
            scrivi(SeFatturata::Addebita);
    }

    // Writes into the booking's header the total the booking form computes from its stored lines:
    // the amounts of every line (rooms and extras), less the discount, plus the guests' board
    // totals, to the cent; 0 when no line has an amount. Call it after any line of the booking was
    // added or taken away by a charge.
    static void allineaTotale(const vm::db::Database &db, std::int32_t prenotazione);
    // That total, without writing it; nothing for a booking not stored.
    static std::optional<double> totale(const vm::db::Database &db, std::int32_t prenotazione);
};

} // namespace vm::bookings
