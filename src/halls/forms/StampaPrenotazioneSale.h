#pragma once

class QWidget;

namespace vm::halls {

struct HallsContext;

// "Stampa" of the hall booking window: the sheet of the booking shown ("StampaPrenotazioneSale.rpt")
// in a preview window, on the report printer when it was found. Its lines go into this
// workstation's own rows of Stampa2; the template prints them under the stored booking's header,
// chosen by its index. In multi-company mode a company must be chosen, and its letterhead goes
// with the print.
class StampaPrenotazioneSale
{
public:
    static constexpr const char *Modello = "StampaPrenotazioneSale.rpt";

    // Anteprima_Click on the window: true when the sheet was printed.
    static bool Anteprima_Click(HallsContext &ctx, QWidget &finestra);
};

} // namespace vm::halls
