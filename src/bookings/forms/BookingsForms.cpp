/*
 * Ties the booking forms to the program: it registers how each form is made, opens a booking by
 * its key, and carries the room board's requests into the forms. Nothing is passed to a form's
 * constructor but the context; a booking's key travels through the shared hand-over field, which
 * has to be filled before the form loads. The room board's calls instead write straight into the
 * boxes of a form already loaded and then run its own handlers. Forms are looked up afresh in the
 * registry at each call, so no pointer to one is kept here.
 */
#include "bookings/forms/BookingsForms.h"

#include "bookings/forms/BookingsContext.h"
#include "bookings/forms/F_Acconti.h"
#include "bookings/forms/F_ListaPrenotazioni.h"
#include "bookings/forms/F_Prenotazione.h"

#include "frontdesk/forms/MainCommandForms.h"
#include "guests/forms/F_TourOperator.h"
#include "shared/forms/F_Calendario.h"
#include "shared/forms/F_SelezioneStampante.h"
#include "ui/Dialogs.h"
#include "ui/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vm::bookings {

// The factories and commands keep a reference to ctx, not a copy, so ctx must outlive them. What
// they read from it, such as the printers, is read when a form is made, not at registration.
void BookingsForms::registerIn(BookingsContext &ctx, frontdesk::MainCommandForms &commands)
{
    ctx.forms.setFactory<F_Prenotazione>(std::function<F_Prenotazione *()>([&ctx] { return new F_Prenotazione(ctx); }));
    ctx.forms.setFactory<F_ListaPrenotazioni>(
        std::function<F_ListaPrenotazioni *()>([&ctx] { return new F_ListaPrenotazioni(ctx); }));
    ctx.forms.setFactory<F_Acconti>(std::function<F_Acconti *()>([&ctx] { return new F_Acconti(ctx); }));
    // The date picker and the printer chooser the booking form opens, on the program's state.
    ctx.forms.setFactory<shared::F_Calendario>(
        std::function<shared::F_Calendario *()>([&ctx] { return new shared::F_Calendario(ctx.stato); }));
    ctx.forms.setFactory<shared::F_SelezioneStampante>(std::function<shared::F_SelezioneStampante *()>([&ctx] {
        return new shared::F_SelezioneStampante(ctx.stato, ctx.errori, ctx.avvisi, ctx.stampanti());
    }));
    commands.add(QStringLiteral("F_Prenotazione"), [&ctx](const auto &) { ctx.forms.show<F_Prenotazione>(); });
    commands.add(QStringLiteral("F_ListaPrenotazioni"), [&ctx](const auto &) { ctx.forms.show<F_ListaPrenotazioni>(); });
}

bool BookingsForms::apriPrenotazione(BookingsContext &ctx, std::int32_t indice)
{
    auto &consegna = ctx.stato.consegne.IndicePrenotazioneDaAprire;
    if (ctx.forms.isLoaded<F_Prenotazione>()) {
        // Zeroed because the open form will not read the key again; a key left here would be
        // picked up by a later opening.
        consegna = 0;
        ctx.dialogs.message(messaggioSchedaAperta(), vm::ui::Buttons::Ok, vm::ui::Icon::Critical);
        ctx.forms.show<F_Prenotazione>();
        return false;
    }
    // The key is handed over before show, since the form reads it while loading.
    consegna = indice;
    ctx.forms.show<F_Prenotazione>();
    return true;
}

QString BookingsForms::messaggioSchedaAperta()
{
    return QStringLiteral("Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di aprire un'altra prenotazione.");
}

void BookingsForms::apriTourOperator(BookingsContext &ctx)
{
    auto &elenco = ctx.forms.show<guests::F_TourOperator>();
    // Once per opening of the list: the booking form is looked for when the list closes.
    if (elenco.property("vm_ricaricaPrenotazione").toBool())
        return;
    // The mark sits on the list form itself, so showing the same instance twice does not connect
    // twice and reload the lists twice. The list is also the connection's context object, so the
    // connection ends with it.
    elenco.setProperty("vm_ricaricaPrenotazione", true);
    QObject::connect(&elenco, &guests::F_TourOperator::chiuso, &elenco, [&ctx] {
        if (auto *scheda = ctx.forms.find<F_Prenotazione>())
            scheda->CaricaTourOperator();
    });
}

bool BookingFormTarget::isBookingFormOpen() const
{
    return m_ctx.forms.isLoaded<F_Prenotazione>();
}

void BookingFormTarget::showBookingForm()
{
    m_ctx.forms.show<F_Prenotazione>();
}

// Unlike showBookingForm, this works only on a form already there: with none open it does nothing
// rather than start a new booking.
void BookingFormTarget::bringBookingFormForward()
{
    if (F_Prenotazione *scheda = m_ctx.forms.find<F_Prenotazione>())
        m_ctx.forms.show(scheda);
}

void BookingFormTarget::addRoomToBooking(const QString &nc, const QString &arrivo, const QString &partenza,
                                         const QString &codiceTipologia)
{
    F_Prenotazione *scheda = m_ctx.forms.find<F_Prenotazione>();
    if (!scheda)
        return; // the add-room mode belongs to an open booking
    scheda->NC->setText(nc);
    scheda->Arrivo->setText(arrivo);
    scheda->Partenza->setText(partenza);
    scheda->CodiceTipologia->setEditText(codiceTipologia);
    // Room, dates and type are all in place before the price is looked up. With prices per person
    // the room price is emptied afterwards, so that nothing the lookup put there remains.
    scheda->TrovaPrezzoCamera();
    if (scheda->PrezziAPersona->isChecked())
        scheda->PrezzoCamera->clear();
    m_ctx.forms.show<F_Prenotazione>();
    scheda->Command7->setFocus();
}

void BookingFormTarget::showBookingsList(const QString &nroCamera, const QString &dal, const QString &al)
{
    // The form is shown first because its boxes are needed to receive the filter; the list is then
    // run explicitly, once all three boxes hold the new values.
    F_ListaPrenotazioni &lista = m_ctx.forms.show<F_ListaPrenotazioni>();
    lista.NroCamera->setText(nroCamera);
    lista.Dal->setText(dal);
    lista.Al->setText(al);
    lista.Aggiorna_Click();
}

void BookingFormTarget::setAziendaSelezionata(const QString &codiceAzienda)
{
    m_ctx.setAziendaSelezionata(codiceAzienda);
}

} // namespace vm::bookings
