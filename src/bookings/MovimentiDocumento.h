#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::bookings {

// What the documents of a room booking read of the stored booking: its deposits with their
// invoiced mark (F/R), its extras and its guests with their boards; and what they write with the
// document: the document's reference in the booking. Only reads and writes on the connection
// given: the callers decide on transactions.
class MovimentiDocumento
{
public:
    struct Acconto {
        std::int32_t indice = 0;
        std::optional<vm::DateTime> data;
        QString descrizione;
        double dare = 0; // an empty amount counts 0
        bool fatturato = false;

        bool operator==(const Acconto &) const = default;
    };

    struct Accessorio {
        QString tipo; // TipoAccessorio
        QString descrizione;
        double qta = 0;
        double avere = 0; // quantity times unit price, VAT included
        double iva = 0;
    };

    struct Ospite {
        QString ragSociale;
        QString tipoTrattamento;
        double prezzoTrattamento = 0;
        double totalePrezzoTrattamento = 0;
        std::optional<vm::DateTime> arrivo;
        std::optional<vm::DateTime> partenza;
    };

    // The booking's deposits by day, the earliest first (deposits of one day as they were entered).
    static QList<Acconto> acconti(const vm::db::Database &db, std::int32_t prenotazione);
    // The booking's extras as they were entered.
    static QList<Accessorio> accessori(const vm::db::Database &db, std::int32_t prenotazione);
    // The booking's stored guests in the order of its guest list.
    static QList<Ospite> ospiti(const vm::db::Database &db, std::int32_t prenotazione);

    // CalcolaTotaleAcconto: the deposits not invoiced yet; CalcolaTotaleAccontoSaldato: those
    // already invoiced.
    static double CalcolaTotaleAcconto(const QList<Acconto> &acconti);
    static double CalcolaTotaleAccontoSaldato(const QList<Acconto> &acconti);

    // The document's type, number and date as the booking's reference to its last document;
    // false when the booking is no longer stored.
    static bool SalvaRiferimentoInPrenotazione(const vm::db::Database &db, std::int32_t prenotazione, const QString &tipo,
                                               const QString &numero, const vm::DateTime &data);
};

} // namespace vm::bookings
