#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

namespace vm::planning {

// What the booking history and the arrivals form work with: the program's forms, dialogs, shared
// state, error routine and messages, the printers and report templates, the multi-company switch
// and the company the main window hands over, the main window's beach switch, and the booking
// forms they open. The program makes one; each test its own.
struct PlanningContext : shared::ContestoForm {
    PlanningContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                    shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands over (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;
    // The check mark of the main window's "Abilita Gestione Spiaggia"; none: beach management off.
    std::function<bool()> gestioneSpiaggia;

    // The booking forms, each shown (modeless) on the key left in its hand-over
    // (IndicePrenotazioneDaAprire, IndicePrenotazioneSalaDaAprire, IndicePrenotazioneSpiaggiaDaAprire),
    // which it reads only when it loads: the "aperta" one tells whether it is open already.
    // None: that kind of booking is not opened.
    std::function<bool()> prenotazioneAperta;
    std::function<void()> apriPrenotazione;
    std::function<bool()> prenotazioneSalaAperta;
    std::function<void()> apriPrenotazioneSala;
    std::function<bool()> prenotazioneSpiaggiaAperta;
    std::function<void()> apriPrenotazioneSpiaggia;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    void setAziendaSelezionata(const QString &codice) { (aziendaSelezionata ? *aziendaSelezionata : m_azienda) = codice; }
    bool GestioneSpiaggia() const { return gestioneSpiaggia && gestioneSpiaggia(); }

private:
    QString m_azienda;
};

} // namespace vm::planning
