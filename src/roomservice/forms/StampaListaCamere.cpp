/*
 * Chooses the report template and builds the record selection for the printed list of booked
 * rooms. The selection starts from two fixed terms and grows by the filters that are set.
 */
#include "roomservice/forms/StampaListaCamere.h"

namespace vm::roomservice {

QString StampaListaCamere::modello(bool dettagliata, bool frigobar)
{
    return QString::fromLatin1(dettagliata ? Dettagliata : frigobar ? Frigobar : Semplice);
}

std::vector<vm::reports::FilterTerm> StampaListaCamere::selezione(const CamerePrenotate::Filtri &filtri, const vm::DateTime &oggi)
{
    using vm::reports::CompareOp;
    const auto campo = [](const char *nome) { return vm::reports::FieldRef{QStringLiteral("TabellaMovimenti"), QString::fromLatin1(nome)}; };
    // The lines of closed bookings are left out, as in the list.
    std::vector<vm::reports::FilterTerm> termini{{campo("Tipo"), CompareOp::Equal, QString::fromLatin1(CamerePrenotate::TipoCamera)},
                                                 {campo("PrenotazioneChiusa"), CompareOp::Equal, 0}};
    // Both ends count: a stay from the 10th to the 12th is in progress on the 12th too. dateOnly()
    // drops the time of day, which would otherwise shut out a stay ending today.
    if (filtri.inCorso) {
        termini.push_back({campo("Dal"), CompareOp::LessEqual, oggi.dateOnly()});
        termini.push_back({campo("Al"), CompareOp::GreaterEqual, oggi.dateOnly()});
    }
    if (filtri.arrivo)
        termini.push_back({campo("Dal"), CompareOp::Equal, filtri.arrivo->dateOnly()});
    if (filtri.partenza)
        termini.push_back({campo("Al"), CompareOp::Equal, filtri.partenza->dateOnly()});
    return termini;
}

} // namespace vm::roomservice
