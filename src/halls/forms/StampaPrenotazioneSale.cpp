/*
 * Prints the sheet of the booking shown in the window given. The booking is read once from the
 * controls, and that one reading supplies the index, the lines and the company, so the three agree
 * with each other.
 */
#include "halls/forms/StampaPrenotazioneSale.h"

#include "halls/StampaPrenotazioneSaleRighe.h"
#include "halls/forms/DocumentoPrenotazioneSaleLettura.h"
#include "halls/forms/HallsContext.h"

#include "bookings/forms/StampaSchedaPrenotazione.h"

#include "rooms/forms/FormControls.h"

#include "ui/Dialogs.h"

namespace vm::halls {

bool StampaPrenotazioneSale::Anteprima_Click(HallsContext &ctx, QWidget &finestra)
{
    const SchedaPrenotazioneSale scheda = DocumentoPrenotazioneSaleLettura::leggi(finestra);
    // Checked before any line is prepared; the focus then goes to the box to fill, and false tells
    // the caller that nothing was printed.
    if (ctx.MultiAzienda() && scheda.codiceAzienda.isEmpty()) {
        ctx.dialogs.message(QStringLiteral("ATTENZIONE! Selezionare Azienda"), vm::ui::Buttons::Ok, vm::ui::Icon::Information);
        rooms::controls::focusTo(finestra, QStringLiteral("CodiceAzienda"));
        return false;
    }
    bookings::StampaSchedaPrenotazione stampa(ctx, ctx.MultiAzienda(), QString::fromLatin1(Modello),
                                              QStringLiteral("tabellaprenotazionisale"));
    return stampa.stampa(scheda.indice, StampaPrenotazioneSaleRighe::PreparaStampa(scheda), scheda.codiceAzienda, false, &finestra);
}

} // namespace vm::halls
