#pragma once

#include "bookings/AddebitoCamera.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordLetto.h"

#include "db/DateTime.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::db {
class Database;
}

namespace vm::beach {

struct RigaSpiaggia;

// A beach booking put on the bill of a room: the room lines of the open room bookings in house on
// the booking's date (arrival and departure days included), and the charge, which in one
// transaction adds the extra "Spiaggia" to the room booking, raises its total, and stores the beach
// booking's reference "Addebitato a ..." and its settled flag (a No leaves the flag as it was).
// Read again inside the transaction: a beach booking changed or deleted since the form loaded it is
// not charged, nor one billed by a document or charged with its line still on the room booking
// (the guest never pays twice), nor a room booking deleted or closed since it was picked (the line
// would be on no bill). A charge whose line was taken off the room booking may be made again. The
// line is named from the booking as stored, as every later save keeps naming it, so that the
// charge is found whatever the booking's number or date become. A room booking invoiced in full is
// refused for the operator's question, or charged and left not settled.
class AddebitoPrenotazioneSpiaggia
{
public:
    // A room line that can be charged, with the names of its room's arrived guests.
    struct Camera {
        std::int32_t prenotazione = 0; // the room booking
        QString nroCamera;
        QString testo; // "Camera N° 101  Dal 14/07/2024 al 21/07/2024"
        QStringList ospiti;
        bool operator==(const Camera &) const = default;
    };

    struct Addebito {
        std::int32_t spiaggia = 0; // the beach booking
        // Both as the form shows them; the line is named from the booking as stored, which the
        // comparison with `letto` holds equal to them.
        QString numeroPrenotazione;
        QString dataPrenotazione;
        Camera camera;
        double importo = 0;
        bool saldata = false;
        // The booking as the form loaded it (RecordPrenotazioneSpiaggia::dichiarato): charged only
        // while it is stored as loaded. A caller that loaded nothing, or another booking, has
        // nothing to charge.
        shared::RecordLetto letto{};
        bookings::AddebitoCamera::SeFatturata seFatturata = bookings::AddebitoCamera::SeFatturata::Addebita;
    };

    enum class Esito { Addebitato, PrenotazioneAssente, GiaRiferita, CameraNonAperta, NonEseguito };

    // What the charge did; nothing is written where either refusal is given (esito NonEseguito).
    struct Risultato {
        Esito esito = Esito::NonEseguito;
        QString riferimento; // for GiaRiferita, the stored reference that refused the charge
        // The booking changed or deleted since the form loaded it.
        std::optional<shared::AltraPostazione::Stato> altraPostazione;
        // The room booking invoiced in full, left for the operator's question: its number.
        QString fatturata;
    };

    static QString messaggioPrenotazioneAssente()
    {
        return QStringLiteral("Attenzione, la prenotazione della spiaggia non esiste più: nulla è stato addebitato.");
    }

    AddebitoPrenotazioneSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The room lines covering `data`, by the room number's value and then its text.
    static QList<Camera> camere(const vm::db::Database &db, const vm::DateTime &data);
    // "Prenotazione N° 12 del 15/07/2024".
    static QString descrizione(const QString &numero, const QString &data);
    static QString riferimento(const Camera &camera) { return QStringLiteral("Addebitato a ") + camera.testo; }

    // The stored reference that keeps the booking from being charged: a document's, or a charge's
    // whose line still stands on a room booking; "" when the booking may be charged.
    static QString riferimentoBloccante(const vm::db::Database &db, std::int32_t spiaggia);
    // The text of the booking's charge line as its stored number and date give it; empty for a
    // booking not stored.
    static QString lineaAddebito(const vm::db::Database &db, std::int32_t spiaggia);
    // After a save that changed the booking's number or date (`prima`: the line's text before it),
    // its charge line on the room is named as the booking now is, so that it is still found.
    static void rinominaLinea(const vm::db::Database &db, std::int32_t spiaggia, const QString &prima);

    // The charge is at the configured beach rate (IvaSpiaggia). The rates of the booking's lines
    // that differ from it, in ascending order, each once; and the question that names both
    // before such a charge: a charge never bills another rate than its lines without a word.
    static QList<double> aliquoteDiverse(const QList<RigaSpiaggia> &righe, double configurata);
    static QString domandaAliquota(double configurata, const QList<double> &righe);

    // The charge of the booking as `addebito.letto` read it, in one transaction.
    Risultato addebitaLetta(const Addebito &addebito, const vm::DateTime &oggi);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
