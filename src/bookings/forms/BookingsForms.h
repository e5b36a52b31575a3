#pragma once

#include "frontdesk/BookingHandOverTarget.h"

#include <QString>

#include <cstdint>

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

    // Opens the booking form on the booking `indice`. The form reads its key only when it loads:
    // when it is open already, it keeps its booking, the operator is asked to close it first and
    // nothing is left for a later opening. False then.
    static bool apriPrenotazione(BookingsContext &context, std::int32_t indice);
    static QString messaggioSchedaAperta();

    // Shows the tour operators; when they close, the booking form open at that moment (if any)
    // reloads its two tour-operator lists.
    static void apriTourOperator(BookingsContext &context);
};

// The room board's hand-over to F_Prenotazione and F_ListaPrenotazioni.
class BookingFormTarget : public frontdesk::BookingHandOverTarget
{
public:
    explicit BookingFormTarget(BookingsContext &context) : m_ctx(context) {}

    bool isBookingFormOpen() const override;
    void showBookingForm() override;
    void bringBookingFormForward() override;
    void addRoomToBooking(const QString &nc, const QString &arrivo, const QString &partenza,
                          const QString &codiceTipologia) override;
    void showBookingsList(const QString &nroCamera, const QString &dal, const QString &al) override;
    void setAziendaSelezionata(const QString &codiceAzienda) override;

private:
    BookingsContext &m_ctx;
};

} // namespace vm::bookings
