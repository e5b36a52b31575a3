#pragma once

#include "tools/soak/ScrittureAltrove.h"

#include "documents/RighePagamenti.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::soak {

// What a command that bills a booking must bill: what the booking stores when the command runs,
// as the rules bill it, in cents. Read just before the command; after it, every document it made
// and every beach charge line it wrote is held against it, so that a document or a charge made of
// a copy of the booking older than what is stored shows.
//
// A room booking's closing document bills its room lines (per room; per person none), the guests'
// boards, its extras, less the discount and the deposits already invoiced; its deposits' document
// the deposits not yet invoiced. A hall booking's document bills its halls and extras less the
// discount; a beach booking's its priced lines less the discount; its charge to a room its total.
class Fatturabile
{
public:
    static Fatturabile leggi(const vm::db::Database &db, Area area, std::int32_t prenotazione);

    // After the command: a sentence for each document made and each beach charge line written that
    // bills otherwise (`addebiti`: the charges too, when their amount is not the operator's).
    void controlla(const vm::db::Database &db, bool addebiti, QStringList &violazioni) const;

private:
    struct Documento {
        documents::ChiaveDocumento chiave;
        QString testo; // "Fattura|15/07/2025|3"
    };
    static QList<Documento> documenti(const vm::db::Database &db);
    static QList<std::int64_t> lineeSpiaggia(const vm::db::Database &db);
    // What the document `d`, made of the booking, must total.
    std::int64_t atteso(const vm::db::Database &db, const documents::ChiaveDocumento &d) const;

    Area m_area = Area::Camere;
    std::int32_t m_prenotazione = 0;
    bool m_trovata = false;
    std::int64_t m_chiusura = 0; // a room booking's closing document; a hall or beach booking's document
    std::int64_t m_acconti = 0;  // a room booking's deposits' document
    std::int64_t m_totale = 0;   // a beach booking's charge to a room
    QStringList m_documentiPrima;
    QList<std::int64_t> m_lineePrima;
};

} // namespace vm::soak
