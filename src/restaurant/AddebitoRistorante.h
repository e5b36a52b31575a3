#pragma once

#include "restaurant/PrenotazioneRistorante.h"

#include "bookings/AddebitoCamera.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::restaurant {

// A restaurant booking charged to a room: an extra of kind "Ristorante" on the room booking
// ("Ristorazione: " and the meal, 1 at the amount, the restaurant's VAT), whose Indice the
// booking keeps in IndiceMovimentoCreato beside the room booking and the room. The room
// booking's stored total follows its lines, the charge's and its taking back. Every function runs
// inside the caller's transaction: the line, the total and the link are written together, or
// neither.
class AddebitoRistorante
{
public:
    using SeFatturata = bookings::AddebitoCamera::SeFatturata;

    struct Addebito {
        std::int32_t prenotazioneCamera = 0;
        QString nroCamera;
        std::optional<vm::DateTime> data; // none: the line without a date
        QString tipo;                     // the meal
        double importo = 0;
        double iva = 0;
        // The day, the meal and the amount of the booking as stored, not as given above: the
        // operator saved or dropped, at the charge's question, the changes the entry showed.
        bool comeRegistrata = false;
        // The amount typed in the frame over the one it proposed: charged as typed, as stored or not.
        bool importoDigitato = false;
        // The booking as the form's list read it (RegistrazionePrenotazione::dichiarato): charged
        // only while it is stored as read. A caller that read nothing, or another booking, has
        // nothing to charge.
        shared::RecordLetto letta{};
        // A room booking whose closing document is made: refused for the operator's question, or
        // charged and left not settled.
        SeFatturata seFatturata = SeFatturata::Addebita;
    };

    enum class Esito { Addebitata, NonTrovata, GiaAddebitata, CameraNonAperta, PrezzoZero };

    // What a charge of a booking read did; nothing is written where either refusal is given.
    struct Risultato {
        Esito esito = Esito::NonTrovata; // when neither refusal below
        // The booking changed or deleted since the list read it.
        std::optional<shared::AltraPostazione::Stato> altraPostazione;
        // The room booking invoiced in full, left for the operator's question: its number.
        QString fatturata;
        bookings::AddebitoCamera::Esito camera; // what the charge did on the room booking
    };

    // Charges the booking `indice`, as `addebito.letta` read it: changed, deleted or charged
    // since that reading (or no reading of it at all), nothing is written and the clash comes back.
    // A booking charged meanwhile (its charge line stands on a room booking), or a room booking
    // deleted or closed since it was picked, is left as it is, and nothing is written; so is a
    // booking stored at a price of 0 charged as stored. A charge whose line was taken off the room
    // booking elsewhere may be made again.
    static Risultato addebitaLetta(const vm::db::Database &db, std::int32_t indice, const Addebito &addebito);
    // Takes back the charge of booking `indice` as `letta` read it: its charge fields reset to 0,
    // "" and 0, and its own charge line deleted when it is still there; no line but that one is
    // ever deleted. Changed or deleted since the reading (or no reading of it), nothing is written
    // and the clash comes back. A line on a room booking whose closing document is made is what
    // that document billed: refused for the operator's question (the booking's number in
    // `fatturata`, nothing written), or taken back and the booking left not settled.
    static std::optional<shared::AltraPostazione::Stato> cancellaAddebitoLetta(const vm::db::Database &db, std::int32_t indice,
                                                                                const shared::RecordLetto &letta,
                                                                                SeFatturata seFatturata = SeFatturata::Addebita,
                                                                                QString *fatturata = nullptr);
    // "Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: togliere comunque l'addebito?"
    static QString domandaTogliere(const QString &numeroPrenotazione);
    // "Attenzione, la prenotazione N° 1 è già stata fatturata a saldo: modificare comunque l'addebito?"
    static QString domandaModificare(const QString &numeroPrenotazione);
    // The charge line `linea` of a room booking whose closing document is made, or marked settled
    // with no document (paid at the desk): with Rifiuta, the booking's number (nothing written);
    // with Addebita, the booking left not settled and "".
    // "" too for a line on a booking not invoiced in full, or no restaurant line.
    static QString fatturataASaldo(const vm::db::Database &db, std::int64_t linea, SeFatturata seFatturata);
    // The charge line the booking points at, when it still exists.
    static std::optional<std::int32_t> movimentoAddebitato(const vm::db::Database &db, std::int32_t indice);
    // The charge line `linea` deleted, when it is a restaurant charge, and its room booking's total
    // in line again.
    static void togliLinea(const vm::db::Database &db, std::int64_t linea);

    // A charged booking as stored before a save: its charge line and what of the booking it bills.
    struct LineaAddebitata {
        std::int64_t linea = 0;
        vm::db::Value data;
        QString tipo;
        double prezzo = 0;
    };
    // The booking `indice` when its charge line stands.
    static std::optional<LineaAddebitata> lineaAddebitata(const vm::db::Database &db, std::int32_t indice);
    // Whether the save of `dati` over the booking as `prima` found it changes what its line bills.
    static bool cambiaLinea(const LineaAddebitata &prima, const DatiPrenotazione &dati);
    // The line brought in step with the booking saved: the day, the meal and the amount that the
    // save changed (an amount typed in the frame stays while the price stands), the room booking's
    // total in line again.
    static void allineaLinea(const vm::db::Database &db, const LineaAddebitata &prima, const DatiPrenotazione &dati);

    // One room in house on a day: an open room line whose stay covers it (both ends included),
    // with its arrived guests.
    struct CameraInCasa {
        std::int32_t prenotazione = 0;
        QString nroCamera;
        QStringList ospiti;
    };
    // By the room number's value, then its text.
    static QList<CameraInCasa> camereInCasa(const vm::db::Database &db, const vm::DateTime &giorno);

    static QString descrizione(const QString &tipo) { return QStringLiteral("Ristorazione: ") + tipo; }
};

} // namespace vm::restaurant
