#pragma once

#include "db/DateTime.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::roomservice {

// The booked rooms list of the front desk: every room line of every open room booking, the
// bookings entered last first, narrowed at will to the bookings in progress on a day, to those
// arriving on a day and to those leaving on a day. Closed bookings never appear.
class CamerePrenotate
{
public:
    static constexpr const char *TipoCamera = "PrenotazioneCamera";

    // The filters ticked, with their days; a day that is no date adds no condition.
    struct Filtri {
        bool inCorso = false;
        std::optional<vm::DateTime> arrivo;
        std::optional<vm::DateTime> partenza;
    };

    // One room line, as the list shows it (days dd/mm/yyyy).
    struct Riga {
        std::int32_t indice = 0;
        std::int32_t indicePrenotazione = 0;
        std::int32_t indiceRiga = 0;
        QString nroCamera;
        QString codiceTipologia;
        QString dal;
        QString al;
    };

    // The rows of the filters on `oggi` (the workstation's day). Throws the archive's errors.
    static QList<Riga> righe(const vm::db::Database &archivio, const Filtri &filtri, const vm::DateTime &oggi);
};

} // namespace vm::roomservice
