// The room board's booking by mouse: free rooms booked one at a time, several at once or added
// to an open booking; occupied rooms open their booking or the list of their bookings.

#include "frontdesk/forms/RoomBoard.h"

#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/forms/BookingHandOverBanner.h"
#include "frontdesk/forms/BookingHandOverPanel.h"

#include "shared/ControlloPermessi.h"
#include "ui/Twips.h"

#include <QFrame>

namespace vm::frontdesk {

namespace {

const QString kGiaSelezionata = QStringLiteral("Attenzione camera già selezionata!");
const QString kOccupata = QStringLiteral("Attenzione camera occupata!");
// The selection never outgrows the hand-over list, so no room chosen is ever dropped unseen.
const QString kTroppeCamere = QStringLiteral("Attenzione, si possono prenotare al massimo 100 camere alla volta!");
// The booking form reads the hand-over only when it loads: with the form already open the rooms
// or the booking handed over would be lost without a word.
const QString kSchedaAperta = QStringLiteral(
    "Attenzione, la scheda Prenotazione è già aperta: chiuderla prima di prenotare dal tabellone "
    "(per aggiungere una camera alla prenotazione aperta usare il pulsante \"+\").");

} // namespace

// Replaces the panel and, if there was one, the board's own frame. A frame handed in by the window
// is never deleted here: only the panel inside it goes. Passing nullptr makes a hidden frame owned
// by the board, so multi-room mode starts off.
void RoomBoard::setMultiRoomFrame(QFrame *frame)
{
    delete m_panel;
    delete m_ownFrame;
    if (!frame) {
        frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("FramePrenotazioneMultipla"));
        frame->setAutoFillBackground(true);
        QPalette back = frame->palette();
        // The Visual Basic value is in blue-green-red order, so FF C0 C0 there becomes red C0,
        // green C0, blue FF here.
        back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF)); // &HFFC0C0
        frame->setPalette(back);
        frame->hide();
        m_ownFrame = frame;
    }
    m_panel = new BookingHandOverPanel(frame, m_stato.programma.PercorsoProgramma);
    connect(m_panel, &BookingHandOverPanel::Prenotazione_Click, this, &RoomBoard::Prenotazione_Click);
    connect(m_panel, &BookingHandOverPanel::AnnullaPrenotazioneMultipla_Click, this,
            &RoomBoard::AnnullaPrenotazioneMultipla_Click);
    // The new panel knows nothing of earlier clicks, so it is given the rooms already chosen.
    m_panel->showSelection(m_selection);
    if (m_ownFrame) {
        // The own frame is a strip along the board's bottom edge, as wide as the board; 1665 twips
        // are 111 pixels at 15 twips to the pixel. A frame from the window keeps the place the
        // window gave it.
        m_ownFrame->setGeometry(0, height() - ui::Twips::toPixels(1665), width(), ui::Twips::toPixels(1665));
        m_panel->placeControls();
    }
}

bool RoomBoard::multiRoomMode() const
{
    // The mode has no flag of its own: it is on while the panel's frame is not hidden. isHidden
    // looks at the frame's own state, so the mode holds even while the window round it is not on
    // screen.
    return m_panel && m_panel->frame() && !m_panel->frame()->isHidden();
}

bool RoomBoard::mayBook() const
{
    return shared::ControlloPermessi(m_stato).consente(shared::ControlloPermessi::Area::Prenotazioni);
}

// Besides answering, this tells the operator why nothing will open. Callers ask before they fill
// the hand-over, and leave it unfilled when the answer is true.
bool RoomBoard::bookingFormBusy()
{
    if (!m_target->isBookingFormOpen())
        return false;
    m_dialogs.message(kSchedaAperta, ui::Buttons::Ok, ui::Icon::Critical);
    m_target->bringBookingFormForward(); // where the operator can close it
    return true;
}

void RoomBoard::Camera_Click(int index)
{
    // The mark comes before the permission check, so an operator who may not book still sees which
    // room was clicked.
    SegnaClick(index, 1);
    if (!mayBook())
        return;
    const QString room = CamereCelle(index);
    const OccupancyPeriod period = m_request.period;
    const QString arrivo = period.dal.toDateText();
    const QString partenza = period.al.toDateText();

    if (m_stato.consegne.ModalitaAggiuntaCamera) {
        setAggiuntaCamera(false);
        emit aggiuntaCameraTerminata();
        // The type is the room's own in the room plan.
        QString tipologia;
        // If the archive does not open, tipologia stays empty and the room is still passed on to
        // the booking.
        if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio))
            m_errori.step([&] { tipologia = OccupancyLoader(*db).tipologiaDellaCamera(room); });
        if (m_request.multiAzienda)
            m_target->setAziendaSelezionata(aziendaOf(index));
        m_target->addRoomToBooking(room, arrivo, partenza, tipologia);
        return;
    }

    // The duplicate test comes first: with a full list, a room chosen again for the same period is
    // reported as already selected, not as one too many. After either warning the method goes on
    // below with the selection unchanged.
    if (m_selection.alreadySelected(room, period.dal, period.al)) {
        m_dialogs.message(kGiaSelezionata, ui::Buttons::Ok, ui::Icon::Critical);
    } else if (m_selection.isFull()) {
        m_dialogs.message(kTroppeCamere, ui::Buttons::Ok, ui::Icon::Critical);
    } else {
        m_selection.append({room, arrivo, partenza});
        m_panel->showSelection(m_selection);
    }

    if (multiRoomMode()) {
        m_panel->setPrenotaActive(true);
        const QString azienda = aziendaOf(index);
        // The filter is moved to the clicked room's company before the signal, so a refresh made
        // by the window in answer already reads the right company.
        if (m_request.multiAzienda && m_request.codiceAzienda != azienda) {
            m_request.codiceAzienda = azienda;
            emit aziendaCambiata(azienda);
        }
    } else {
        if (!bookingFormBusy()) {
            // The order is fill, show, clear: the form takes the rooms from the hand-over as it
            // loads, so clearing earlier would leave it nothing to read.
            BookingHandOver::fill(m_stato, {{room, arrivo, partenza}});
            if (m_request.multiAzienda)
                m_target->setAziendaSelezionata(aziendaOf(index));
            m_target->showBookingForm();
        }
        // This also runs when the form was busy; otherwise the room appended above would stay in
        // the selection and be reported as already selected at the next click.
        AnnullaPrenotazioneMultipla_Click();
    }
    emit chiudiMenu();
}

void RoomBoard::CameraOccupata_Click(int index)
{
    SegnaClick(index, 1);
    // In add-room mode a click on an occupied room does no more than mark it.
    if (!mayBook() || m_stato.consegne.ModalitaAggiuntaCamera)
        return;
    if (multiRoomMode()) {
        m_dialogs.message(kOccupata, ui::Buttons::Ok, ui::Icon::Critical);
        return;
    }
    const QString room = CamereCelle(index);
    // What follows is the archive's answer now, not the picture drawn at the last refresh.
    if (PiuPrenotazioni(room, m_request.period)) {
        m_target->showBookingsList(room, m_request.period.dal.toDateText(), m_request.period.al.toDateText());
    } else if (!bookingFormBusy()) {
        m_stato.consegne.IndicePrenotazioneDaAprire = shared::StatoGlobale::Long(m_indicePrenotazioneCamera);
        m_indicePrenotazioneCamera = 0;
        if (m_request.multiAzienda)
            m_target->setAziendaSelezionata(aziendaOf(index));
        m_target->showBookingForm();
    }
    emit chiudiMenu();
}

bool RoomBoard::PiuPrenotazioni(const QString &nroCamera, const OccupancyPeriod &period)
{
    std::vector<std::int64_t> bookings;
    const auto db = m_errori.open(m_stato.programma.PercorsoArchivio);
    if (!db || !m_errori.step([&] { bookings = OccupancyLoader(*db).roomBookings(nroCamera, period); }))
        return false;
    // False does not mean exactly one booking: it also covers none and an archive that could not
    // be read. Only a single booking is stored: with 812 alone the result is false and 812 is
    // kept, with 812 and 815 it is true and nothing is kept.
    if (bookings.empty())
        return false;
    if (bookings.size() != 1)
        return true;
    m_indicePrenotazioneCamera = bookings.front();
    return false;
}

void RoomBoard::PrenotazioneMultipla_MouseUp(bool ticked)
{
    QFrame *frame = m_panel->frame();
    // Showing or hiding the frame is what switches multiRoomMode on or off.
    if (ticked) {
        frame->show();
        frame->raise();
        m_panel->DimensionaGrigliaPrenotazioneMultipla_Click();
    } else {
        frame->hide();
    }
    // Ticked or not, the selection is emptied, so rooms from an earlier round never carry over
    // into the next.
    AnnullaPrenotazioneMultipla_Click();
    emit chiudiMenu();
    emit ridimensiona();
}

void RoomBoard::Prenotazione_Click()
{
    if (bookingFormBusy())
        return; // the selection stays for when the form is closed
    // The rooms are copied into the shared hand-over before the form is shown, and cleared only
    // afterwards. Hiding the frame then ends the mode, and the two signals let the window untick
    // its box and lay itself out again.
    BookingHandOver::fill(m_stato, m_selection.rooms());
    m_target->showBookingForm();
    AnnullaPrenotazioneMultipla_Click();
    m_panel->frame()->hide();
    emit prenotazioneMultiplaTerminata();
    emit ridimensiona();
}

void RoomBoard::AnnullaPrenotazioneMultipla_Click()
{
    // The shared hand-over, the board's selection, the panel's list and its button are reset
    // together, so none of them shows rooms the others have dropped.
    BookingHandOver::clear(m_stato);
    m_selection.clear();
    m_panel->showSelection(m_selection);
    m_panel->setPrenotaActive(false);
}

void RoomBoard::setAggiuntaCamera(bool on)
{
    // Only the banner changes here; ModalitaAggiuntaCamera in the shared state is left to the
    // callers.
    m_banner->setVisible(on);
    if (on)
        m_banner->raise();
}

void RoomBoard::Command13_Click()
{
    setAggiuntaCamera(false);
    emit aggiuntaCameraTerminata();
    // The flag is lowered before the booking form comes back, so the next click on a free room
    // books it in the ordinary way.
    m_stato.consegne.ModalitaAggiuntaCamera = false;
    m_target->showBookingForm();
}

} // namespace vm::frontdesk
