#pragma once

#include "shared/forms/ContestoForm.h"

#include <QString>

#include <functional>

class QFrame;

namespace vm::halls {

class F_PrenotazioneSale;

// What the hall windows work with: the program's forms, dialogs, shared state, error routine and
// messages, the printers and report templates, the multi-company switch and the company handed to
// the next form, and the commands of the hall booking window whose forms live elsewhere. The
// program makes one; each test its own.
struct HallsContext : shared::ContestoForm {
    HallsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                 shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company the main window hands to the hall booking window (AziendaSelezionata); none:
    // kept here.
    QString *aziendaSelezionata = nullptr;

    // Commands of the hall booking window served by other windows; none: their buttons stay
    // disabled. Each reads the booking window's controls (by their names) as it needs.
    std::function<void()> apriPlanningSale;                          // "Planning": F_PlanningSale, not modal
    std::function<void(F_PrenotazioneSale &)> stampaPrenotazione;    // "Stampa" (Anteprima_Click)
    std::function<void(F_PrenotazioneSale &)> creaDocumento;         // "Crea Documento" (Command1_Click)
    // Fills the (empty, hidden) frame FrameCreaDoc of a new booking window with its controls.
    std::function<void(F_PrenotazioneSale &, QFrame &)> costruisciFrameCreaDoc;
    // CodiceAzienda_Click: the document types of FrameCreaDoc follow the company shown.
    std::function<void(F_PrenotazioneSale &)> codiceAziendaClick;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    void setAziendaSelezionata(const QString &codice) { (aziendaSelezionata ? *aziendaSelezionata : m_azienda) = codice; }

private:
    QString m_azienda;
};

} // namespace vm::halls
