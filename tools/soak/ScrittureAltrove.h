#pragma once

#include <QString>

namespace vm::soak {

// What another desk writes between the operator's moves (PostazioneConcorrente.h), as its windows write
// it through the program's own rules.
enum class Scrittura {
    Ristorante,      // a guest's dinner booked at the restaurant and charged to the room
    RistoranteSu,    // a restaurant booking of the list charged to a room in house
    RistoranteTolto, // a restaurant booking's charge taken back
    SpiaggiaInCamera, // a beach booking charged to a room in house
    Chiamata,        // a telephone call imported and charged to the room
    EventoSky,       // a pay-TV event charged to the room
    Acconto,         // a deposit added
    AccontoTolto,    // a deposit deleted
    Documento,       // a document made from the booking
    Ospite,          // a guest (a hall booking's contact, a beach booking's customer) added
    OspiteTolto,     // one taken out
    Servizio,        // a hall booking's extra added
    PrezzoCamera,    // a room booking's first room line repriced
    Nota,            // the booking's note changed
    Chiusura,        // a room booking closed
    Cancellazione,   // the booking deleted
};

// The kind of booking a write is about.
enum class Area { Camere, Sale, Spiaggia };

struct PesoScrittura {
    Scrittura scrittura;
    Area area;
    int peso; // how often, against the others
};

// A stored row that a form shows: its table and key (a document: "Tipo|dd/mm/yyyy|n"). Never a
// booking's header: the form may show it as it stood before another workstation changed it.
struct RigaMostrata {
    QString tabella;
    QString chiave;
};

} // namespace vm::soak
