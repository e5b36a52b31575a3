#pragma once

#include "db/Value.h"

#include <QString>

namespace vm::planning {

// The three kinds of bookings of the booking history, each on its own header table.
enum class TipoStorico { Camere, Sale, Spiaggia };

// The selection of the booking history as the operator leaves it: the period on the booking date
// (a text that is no date drops its end), the state (the whole text, case ignored), open or
// closed room bookings and, in multi-company mode, the company of the room bookings.
struct FiltriStorico {
    enum class Apertura { Tutte, SoloAperte, SoloChiuse };

    QString dal;
    QString al;
    QString stato;
    Apertura apertura = Apertura::Tutte;
    QString codiceAzienda;
    bool multiAzienda = false;

    // The header table of a kind.
    static QString tabella(TipoStorico tipo);

    struct Condizione {
        QString testo; // " AND ..." terms, each bound
        vm::db::Params parametri;
    };
    // The terms that a list and its totals share: for the rooms all of them, for halls and beach
    // the period and the state only.
    Condizione condizione(TipoStorico tipo) const;
};

} // namespace vm::planning
