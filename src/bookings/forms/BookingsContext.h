#pragma once

#include "shared/forms/ContestoForm.h"

#include "bookings/ServiziSky.h"

#include <QString>

#include <functional>

namespace vm::authorities {
class ElencoProvince;
}

namespace vm::bookings {

// What the booking form, the list of a room's bookings and the deposits form work with: the
// program's forms, dialogs, shared state, error routine and messages, the multi-company switch and
// the company handed to the next form, the pay-TV link, the printers and report templates, and the
// forms of other areas they open or call back. The program makes one; each test its own.
struct BookingsContext : shared::ContestoForm {
    BookingsContext(ui::FormRegistry &forms_, ui::Dialogs &dialogs_, shared::StatoGlobale &stato_, shared::GestoreErrori &errori_,
                    shared::Avvisi &avvisi_)
        : ContestoForm(forms_, dialogs_, stato_, errori_, avvisi_)
    {
    }

    // Multi-company mode, as the settings row has it; none: off.
    std::function<bool()> multiAzienda;
    // The company a caller hands to the next form (AziendaSelezionata); none: kept here.
    QString *aziendaSelezionata = nullptr;
    // The hotel pay-TV link; none: no room has pay-TV.
    ServiziSky *sky = nullptr;

    // Forms of other areas that the booking form opens; none: their buttons stay disabled.
    std::function<void()> apriPlanning;                  // F_GraficoPresenze ("Planning")
    std::function<void()> apriTourOperator;              // F_TourOperator (label "Tour Operator")
    // F_Sveglie, with CampoFocusSveglie set, prefilled with a room, first and last day ("" for none).
    std::function<void(const QString &camera, const QString &dal, const QString &al)> apriSveglie;
    // Shows the main window, whose room board hands a room to the open booking ("+").
    std::function<void()> mostraAvvio;
    // DocumentoNew_E, shown not modally: it shows the document a booking has just stored and
    // handed over (RichiestaApriDocumento).
    std::function<void()> apriDocumento;
    // The hall and beach booking forms' refresh of their deposit total (calcolatotali,
    // calcolaAcconto), which the deposits form calls when it closes on one of their bookings.
    std::function<void()> calcolatotaliSale;
    std::function<void()> calcolaAccontoSpiaggia;
    // The guest record F_SchedaAnagrafica, loaded afresh on the guest handed over in
    // IndiceAnagraficaDaAprire; none: the guests tab does not open it.
    std::function<void()> apriSchedaAnagrafica;

    // The province table, for the ISTAT residence proposed from a province code; none: no
    // province is proposed.
    const authorities::ElencoProvince *province = nullptr;
    // The system beep; none: silent.
    std::function<void()> segnaleAcustico;

    bool MultiAzienda() const { return multiAzienda && multiAzienda(); }
    QString AziendaSelezionata() const { return aziendaSelezionata ? *aziendaSelezionata : m_azienda; }
    void setAziendaSelezionata(const QString &codice)
    {
        (aziendaSelezionata ? *aziendaSelezionata : m_azienda) = codice;
    }
    ServiziSky &Sky() { return sky ? *sky : m_skyAssente; }

private:
    QString m_azienda;
    ServiziSky m_skyAssente;
};

} // namespace vm::bookings
