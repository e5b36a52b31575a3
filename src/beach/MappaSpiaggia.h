#pragma once

#include "db/DateTime.h"
#include "db/Value.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::beach {

// Where the beach map puts the layout's cells on the form, in twips: square cells, the centre of
// cell (X, Y) at X × cella + sinistra across and Y × cella + alto down.
struct GeometriaMappa {
    static constexpr double Alto = 2850;

    double cella = 0;
    double sinistra = 0;
    double alto = Alto;

    // A tall beach (righe × 1.4 ≥ colonne) fills the height below the period bar, centred across;
    // a wide one fills the width, one cell in from the left edge.
    static GeometriaMappa calcola(int righe, int colonne, double larghezzaForm, double altezzaForm);
};

// A place of the layout as the map draws it for a period.
struct PostoMappa {
    QString codiceArticolo;
    QString numero;
    int x = 0;
    int y = 0;
    bool occupato = false;
    QString pagamento;    // "Saldato", "Acconto", "Non Saldato", or "" (no dot)
    QString immagine;     // the picture's file name in the beach pictures folder; "" for an unknown type
    double larghezza = 0; // the picture's size counted in cells
    double altezza = 0;
};

// One button of the five-month calendar of a place.
struct GiornoCalendario {
    bool visibile = true;
    QString testo;   // the month's name in capitals, or the day
    int colore = 0;  // back colour of a day
    bool grassetto = false;
};

// The beach map's reading of the archive: the places of the layout with their occupancy and the
// payment state of the booking that occupies them in a period, a place's booking lines in a
// period, and a place's calendar. A period includes both its days. It only reads.
class MappaSpiaggia
{
public:
    static constexpr int GiorniCalendario = 160;

    static constexpr int Rosso = 0x0000FF;       // &HFF a day booked by the day
    static constexpr int RossoChiaro = 0x8080FF; // &H8080FF a day of a period or season
    static constexpr int VerdeScuro = 0x00C000;  // &HC000 a free Sunday
    static constexpr int Verde = 0x00FF00;       // &HFF00 a free day

    struct Occupazione {
        int righe = 0;                 // the booking lines of the place in the period
        std::int32_t prenotazione = 0; // their booking when there is exactly one
    };

    MappaSpiaggia(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // Every place of the layout (a cell with an article code) in the table's order, occupied when
    // a place line meets dal..al; the payment state only when `pagamenti`.
    std::vector<PostoMappa> Leggi(const vm::DateTime &dal, const vm::DateTime &al, bool pagamenti) const;
    Occupazione ArticoloOccupato(const QString &codice, const QString &numero, const vm::DateTime &dal,
                                 const vm::DateTime &al) const;
    // The payment state of a booking: Saldato 1 "Saldato"; Saldato 0 with deposits "Acconto",
    // without "Non Saldato"; anything else (an empty field) "".
    static QString statoPagamento(const vm::db::Value &saldato, const vm::db::Value &totaleAcconto);

    // The calendar of the place from the month of `oggi` moved by `spostamento` (kept within
    // January..August of that year), five months of 32 buttons: the month's name, then days 1..31
    // (a day the month has not is hidden). A day is coloured by the first line of the place (of any
    // kind) that holds it, and bold within the map's period dal..al.
    std::array<GiornoCalendario, GiorniCalendario> Calendario(const QString &codice, const QString &numero,
                                                              const vm::DateTime &oggi, int spostamento,
                                                              const vm::DateTime &dal, const vm::DateTime &al) const;

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::beach
