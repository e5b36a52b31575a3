#pragma once

#include "db/DateTime.h"

#include <QString>

#include <array>
#include <vector>

namespace vm::planning {

// The rooms collected on the occupancy chart by dragging, each with its arrival and departure,
// to be handed to a new room booking (at most 100, the rows of the hand-over list).
class PlanningSelezione
{
public:
    static constexpr int Massimo = 100;

    struct Voce {
        QString nroCamera;
        QString dal; // dd/mm/yyyy
        QString al;
    };
    using Elenco = std::array<std::array<QString, 3>, 101>;

    const std::vector<Voce> &voci() const { return m_voci; }
    bool vuota() const { return m_voci.empty(); }
    bool piena() const { return int(m_voci.size()) >= Massimo; }

    // Whether the room already has a stay in the selection that shares a night with dal..al
    // (a stay may begin on the day another ends).
    bool CameraGiaSelezionata(const QString &nroCamera, const vm::DateTime &dal, const vm::DateTime &al) const;
    void aggiungi(Voce voce) { m_voci.push_back(std::move(voce)); }
    void svuota() { m_voci.clear(); }

    // Rows 1 to n of the hand-over list, every other row emptied.
    void consegna(Elenco &elenco) const;

private:
    std::vector<Voce> m_voci;
};

// The pages of the chart's printout: bands of 55 rooms, the first with the two heading rows.
struct PlanningBanda {
    int primaRiga = 0;
    int righe = 0;
};
std::vector<PlanningBanda> PlanningBande(int righeGriglia);

} // namespace vm::planning
