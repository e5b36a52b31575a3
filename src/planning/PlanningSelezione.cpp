/*
 * Checks and hands over the stays collected on the chart, and splits the chart's rows into printed
 * pages. Stays are held as texts and read as dates when compared.
 */
#include "planning/PlanningSelezione.h"

#include "planning/PlanningOccupazione.h"
#include "shared/Conversioni.h"

namespace vm::planning {

bool PlanningSelezione::CameraGiaSelezionata(const QString &nroCamera, const vm::DateTime &dal, const vm::DateTime &al) const
{
    const QString camera = PlanningOccupazione::chiave(nroCamera);
    for (const Voce &v : m_voci) {
        if (PlanningOccupazione::chiave(v.nroCamera) != camera)
            continue;
        // An entry with a date that cannot be read clashes with nothing.
        const auto arrivo = shared::LeggiData(v.dal), partenza = shared::LeggiData(v.al);
        if (arrivo && partenza && al.dayNumber() > arrivo->dayNumber() && dal.dayNumber() < partenza->dayNumber())
            return true;
    }
    return false;
}

void PlanningSelezione::consegna(Elenco &elenco) const
{
    // Row 0 is left untouched, and entries beyond the list's last row are not copied.
    for (size_t i = 1; i < elenco.size(); ++i) {
        if (i <= m_voci.size())
            elenco[i] = {m_voci[i - 1].nroCamera, m_voci[i - 1].dal, m_voci[i - 1].al};
        else
            elenco[i] = {};
    }
}

std::vector<PlanningBanda> PlanningBande(int righeGriglia)
{
    if (righeGriglia < 2)
        return {};
    if (righeGriglia <= 55)
        return {{0, righeGriglia}};
    std::vector<PlanningBanda> bande;
    // For 120 rows the bands are 0 to 56 (57 rows, headings included), 57 to 111 (55 rows) and 112
    // to 119 (8 rows).
    for (int k = 0; 55 * k + 2 < righeGriglia; ++k) {
        const int prima = k == 0 ? 0 : 55 * k + 2;
        const int fine = std::min(righeGriglia, 55 * k + 57);
        bande.push_back({prima, fine - prima});
    }
    return bande;
}

} // namespace vm::planning
