#pragma once

#include <QString>

namespace vm::frontdesk {

// The room board's way into the booking form F_Prenotazione and the list of a room's bookings
// F_ListaPrenotazioni. The board fills the shared hand-over (ElencoPrenotazioneMultipla,
// IndicePrenotazioneDaAprire) before it calls showBookingForm and empties the list after it. This
// default does nothing: the program plugs the real forms in with a subclass.
class BookingHandOverTarget
{
public:
    virtual ~BookingHandOverTarget() = default;

    // Whether F_Prenotazione is loaded: showing it then only brings it forward and it reads no
    // hand-over, so the board says so instead of handing over.
    virtual bool isBookingFormOpen() const { return false; }
    // Shows F_Prenotazione modeless; when it was not loaded its load reads the hand-over.
    virtual void showBookingForm() {}
    // Brings the open F_Prenotazione forward, restored if minimised, after it refused a hand-over.
    virtual void bringBookingFormForward() {}
    // Add-room mode: NC, Arrivo, Partenza and the text of CodiceTipologia of the open form take
    // these; then TrovaPrezzoCamera, PrezzoCamera emptied when "PREZZI A PERSONA" is chosen, the
    // form shown and the focus on ">>" (Command7).
    virtual void addRoomToBooking(const QString & /*nc*/, const QString & /*arrivo*/, const QString & /*partenza*/,
                                  const QString & /*codiceTipologia*/)
    {
    }
    // Shows F_ListaPrenotazioni with NroCamera, Dal and Al set and runs its Aggiorna_Click.
    virtual void showBookingsList(const QString & /*nroCamera*/, const QString & /*dal*/, const QString & /*al*/) {}
    // The company handed to the booking form in multi-company mode (AziendaSelezionata).
    virtual void setAziendaSelezionata(const QString & /*codiceAzienda*/) {}
};

} // namespace vm::frontdesk
