#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace vm::db {
class Database;
}

namespace vm::beach {

// The booked-place lines of one place (article code and number, compared as texts) that meet a
// period, both ends included, the line written last first: what the picker of the bookings of a
// place lists. Failures throw db::DbError.
class SelezionePrenotazioneSpiaggia
{
public:
    struct Riga {
        std::int32_t indice = 0;
        std::int32_t prenotazione = 0; // IndicePrenotazioneAssociata
        QString numero, codiceArticolo;
        QString dal, al; // dd/mm/yyyy
    };
    static QList<Riga> righe(const vm::db::Database &db, const QString &codiceArticolo, const QString &numero, const vm::DateTime &dal,
                             const vm::DateTime &al);
};

} // namespace vm::beach
