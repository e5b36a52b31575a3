#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::planning {

// What a cell of the occupancy chart tells: the open room line that occupies a half-day of a
// room, the booking's number, date and rooms, whether guests of a booking have arrived in a room
// and the booking's guests in a room.
class PlanningRicerche
{
public:
    enum class Meta { Mattina, Pomeriggio }; // "Partenza", "Arrivo"

    // The booking of the open room line of the room that covers that half of the day: the
    // afternoon of Dal..Al-1, the morning of Dal+1..Al; 0 for none.
    static std::int32_t TrovaIndicePrenotazione(const db::Database &db, const QString &nroCamera, const vm::DateTime &giorno, Meta meta);

    struct DatiPrenotazione {
        QString numero;
        QString data; // dd/mm/yyyy
    };
    static std::optional<DatiPrenotazione> CaricaDatiPrenotazione(const db::Database &db, std::int32_t indice);
    // "Camera N°" and the room, for each open room line of the booking.
    static QStringList CaricaAltreCamereAssociate(const db::Database &db, std::int32_t indice);
    static bool PersoneArrivate(const db::Database &db, std::int32_t indice, const QString &nroCamera);

    // The guests of the booking in the room, for the information grid: Indice, booking, arrival
    // number ("" for 0), board, name, arrival and departure day.
    static QList<QStringList> OspitiCamera(const db::Database &db, std::int32_t indice, const QString &nroCamera);
};

} // namespace vm::planning
