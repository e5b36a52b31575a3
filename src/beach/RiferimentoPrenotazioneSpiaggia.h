#pragma once

#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::beach {

// What a stored beach booking was turned into: its reference (a document, "Fattura del 16/12/2026
// n.ro 12", or a charge to a room, "Addebitato a Camera N° 101  Dal ... al ...") and its settled
// flag. Written inside the caller's transaction: Yes to "Impostare la prenotazione della spiaggia
// come saldata?" settles the booking, No leaves the flag as it was (a settled booking stays
// settled). A booking already charged or billed is not charged to a room again, and a document
// made for it is asked first.
class RiferimentoPrenotazioneSpiaggia
{
public:
    static constexpr const char *PrefissoAddebito = "Addebitato a ";

    // The stored reference of the booking, "" for none (or no such booking).
    static QString letto(const vm::db::Database &db, std::int32_t indice);
    static void registra(const vm::db::Database &db, std::int32_t indice, const QString &riferimento, bool saldata);

    static bool addebitata(const QString &riferimento) { return riferimento.startsWith(QLatin1String(PrefissoAddebito)); }
    // The refusal of a second charge, naming what the booking became.
    static QString messaggioGiaRiferita(const QString &riferimento);
    // The question before a document replaces the reference of a booking charged or billed.
    static QString domandaDocumento(const QString &riferimento);
};

} // namespace vm::beach
