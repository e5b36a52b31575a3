#pragma once

#include "frontdesk/BookingHandOverTarget.h"

namespace vm::frontdesk {
class MainCommandForms;
}

namespace vm::bookings {

struct BookingsContext;

// How the program makes the booking form and the list of a room's bookings, and the room board's
// way into them. The context lives as long as the program's forms.
class BookingsForms
{
public:
    // The forms, known to the main window's commands as "F_Prenotazione" and "F_ListaPrenotazioni".
    static void registerIn(BookingsContext &context, frontdesk::MainCommandForms &commands);
};

// The room board's hand-over to F_Prenotazione and F_ListaPrenotazioni.
class BookingFormTarget : public frontdesk::BookingHandOverTarget
{
public:
    explicit BookingFormTarget(BookingsContext &context) : m_ctx(context) {}

    bool isBookingFormOpen() const override;
    void showBookingForm() override;
    void addRoomToBooking(const QString &nc, const QString &arrivo, const QString &partenza,
                          const QString &codiceTipologia) override;
    void showBookingsList(const QString &nroCamera, const QString &dal, const QString &al) override;
    void setAziendaSelezionata(const QString &codiceAzienda) override;

private:
    BookingsContext &m_ctx;
};

} // namespace vm::bookings
