#pragma once

#include "halls/PrenotazioneSala.h"

#include "shared/AltraPostazione.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vm {
class DateTime;
}

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::halls {

// The stored hall bookings as the booking window reads them: numbers, headers, the rows of its
// three grids, the totals of the lines, browsing, and the deletion of a booking with everything
// that belongs to it. Failures go to the shared error routine.
class PrenotazioniSale
{
public:
    static constexpr const char *MessaggioNumeroUsato = "Il numero di prenotazione è già utilizzato: utilizzarne uno libero";

    PrenotazioniSale(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The highest number above 0 of the bookings dated in `anno`, plus one; 1 for none.
    std::int32_t CalcolaNumeroPrenotazione(int anno) const;
    // True when another booking of the year of `data` holds `numero`; a booking that keeps its own
    // stored number never does.
    bool numeroUsato(std::int32_t indice, std::int32_t numero, const vm::DateTime &data) const;
    // The same on an open archive; throws on a failure.
    static bool numeroUsatoIn(const vm::db::Database &db, std::int32_t indice, std::int32_t numero, const vm::DateTime &data);

    // The booking whole in one reading: its header and every row of its grids and deposits.
    shared::RecordLetto leggi(std::int32_t indice) const;
    // The booking's deposits read again into `letto` (after the deposits window): the rest of the
    // reading stays of its moment.
    void rileggiAcconti(shared::RecordLetto &letto) const;
    // The customer's registry card as stored now (nothing read for no key, or a card not stored).
    shared::RigheCaricate schedaCliente(std::int32_t indiceCliente) const;
    // The header row of the booking as read, and the header the window shows from it (nothing
    // when there is no such booking).
    struct TestataLetta {
        shared::RigheCaricate letta;
        std::optional<TestataSala> testata;
    };
    TestataLetta carica(std::int32_t indice) const;
    // The rows of the three grids as read, and the grids' data rows made from them, in the order
    // of IndiceRiga (extras only of `tipoSel` when it is set), in the grids' columns and formats;
    // nothing for a booking not saved yet (0).
    RigheGriglia righeSale(std::int32_t indice) const;
    RigheGriglia righeAccessori(std::int32_t indice, const QString &tipoSel) const;
    RigheGriglia riferimenti(std::int32_t indice) const;
    // The sum of the amounts of the booking's stored extras that a type filter on `tipoSel` hides
    // (0 without a filter): they stay stored, and count in the booking's total.
    double accessoriNascosti(std::int32_t indice, const QString &tipoSel) const;
    // The types of the booking's stored extras, each once, ascending.
    QStringList tipiAccessori(std::int32_t indice) const;

    // Sums of Dare (deposits) and Avere (charges) over all the booking's lines; nothing when the
    // booking has no lines.
    struct Somme {
        std::optional<double> dare;
        std::optional<double> avere;
    };
    Somme somme(std::int32_t indice) const;

    // The next (or previous) booking by Indice; from a new booking (0) both give the highest.
    std::optional<std::int32_t> scorri(std::int32_t indice, bool avanti) const;
    bool esiste(std::int32_t indice) const;

    // Deletes the booking, its lines (hall rows, extras, deposits) and contacts in one operation.
    bool cancella(std::int32_t indice);
    // The same for a booking the window loaded (`caricata`, and the header as it shows it): when
    // anything of it changed or was added elsewhere since, nothing is deleted and `conflitto`
    // names the booking. False when nothing was deleted.
    bool cancella(const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                  std::optional<shared::AltraPostazione::Conflitto> &conflitto);

    // The capacity of a hall type; 0 when there is none. Whether the hall type exists.
    std::int32_t CercaNumeroPersoneSala(const QString &codice) const;
    bool EsistenzaSala(const QString &codice) const;

    // Formats of the grids: a number as the program writes it ("3,5", "" for none).
    static QString testoNumero(double valore);

private:
    bool cancella(std::int32_t indice, const shared::RecordLetto &caricata, const shared::RigaRecord &mostrata,
                  std::optional<shared::AltraPostazione::Conflitto> &conflitto);
    RigheGriglia leggiGriglia(std::int32_t indice, int parte, const QString &tipoSel = QString()) const;

    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::halls
