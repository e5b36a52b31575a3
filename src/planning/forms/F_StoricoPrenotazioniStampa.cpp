// "Stampa Visualizzati" and "S" of the booking history.
#include "planning/forms/F_StoricoPrenotazioni.h"

#include "planning/forms/PlanningContext.h"
#include "planning/forms/StoricoArriviControlli.h"

#include "settings/MultiAzienda.h"
#include "settings/forms/IntestazioneStampa.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "shared/forms/StampaVisualizzati.h"

#include "core/Clock.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QTabWidget>

#include <optional>

namespace vm::planning {

// Reads the grid, not the archive, so the print follows the last refresh and ignores filters
// changed since then.
QStringList F_StoricoPrenotazioni::righeStampa(TipoStorico tipo) const
{
    // 105 twips a character; the rooms' wider list has a longer rule.
    return StoricoArriviControlli::righeStampa(*griglia(tipo), StoricoElenchi::colonneImporti(tipo), 105,
                                               tipo == TipoStorico::Camere ? 145 : 141, vm::core::Clock::today());
}

// Prints the list of the tab shown; any index other than 1 and 2 counts as the rooms. In
// multi-company mode the rooms need a company and the print stops without one, while halls and
// beach go on without a company letterhead.
void F_StoricoPrenotazioni::Command5_Click()
{
    const TipoStorico tipo = SSTab1->currentIndex() == 1   ? TipoStorico::Sale
                             : SSTab1->currentIndex() == 2 ? TipoStorico::Spiaggia
                                                           : TipoStorico::Camere;
    const QString codice = CodiceAzienda->currentText();
    const bool perAzienda = m_ctx.MultiAzienda() && !codice.isEmpty();
    if (tipo == TipoStorico::Camere && m_ctx.MultiAzienda() && codice.isEmpty()) {
        m_ctx.dialogs.message(QStringLiteral("ATTENZIONE! Selezionare Azienda"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        CodiceAzienda->setFocus();
        return;
    }
    shared::StampaVisualizzati stampa(m_ctx.stato, m_ctx.errori, m_ctx.dialogs, m_ctx.reportEngine());
    stampa.setModello(tipo == TipoStorico::Camere ? QStringLiteral("StampaGenericaPiccola.rpt") : QStringLiteral("StampaGenerica.rpt"));
    // Filled only when printing for a company, so it also records whether there is something to
    // restore at the end.
    std::optional<settings::MultiAzienda> azienda;
    if (perAzienda) {
        azienda.emplace(m_ctx.stato, m_ctx.errori, m_ctx.avvisi);
        // The company's data must be set before the letterhead is taken from the same object.
        azienda->ImpostaDatiAzienda(codice);
        stampa.setIntestazione(settings::IntestazioneStampa::letterhead(*azienda));
    }
    stampa.stampa(righeStampa(tipo), false, this);
    // Pairs with ImpostaDatiAzienda and comes after the print. A return added between the two
    // would leave the company's data unrestored.
    if (azienda)
        azienda->RipristinaBackupConfigurazione();
}

void F_StoricoPrenotazioni::Command17_Click()
{
    m_ctx.forms.showModal<shared::F_SelezioneStampante>();
}

} // namespace vm::planning
