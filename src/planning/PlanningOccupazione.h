#pragma once

#include "db/Database.h"
#include "db/DateTime.h"

#include <QSet>
#include <QString>

#include <vector>

namespace vm::planning {

// The booking bars of the occupancy chart: the open room lines of the rooms shown that reach
// into the period, each with its colour and whether guests of its booking have arrived in its
// room. The colour alternates along all open room lines in room-then-arrival order, drawn or not,
// so that two stays that meet on a change-over day stay apart; a line's colour is therefore its
// position among all of them, which is counted here without reading the lines far from the
// period one by one.
class PlanningOccupazione
{
public:
    struct Barra {
        QString nroCamera;
        vm::DateTime dal;
        vm::DateTime al;
        std::int32_t prenotazione = 0;
        int colore = 0; // 255 or 174
        bool arrivati = false;
    };

    // `camere`: the rooms shown, by the archive's text rules (letter case and trailing blanks aside).
    static std::vector<Barra> barre(const db::Database &db, const vm::DateTime &dataInizio, const vm::DateTime &dataFine,
                                    const QStringList &camere);

    // The key under which a room number compares as the archive compares texts.
    static QString chiave(const QString &nroCamera);
};

} // namespace vm::planning
