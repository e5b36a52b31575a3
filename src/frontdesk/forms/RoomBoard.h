#pragma once

#include "frontdesk/BookingHandOver.h"
#include "frontdesk/BookingHandOverTarget.h"
#include "frontdesk/OccupancyRequest.h"
#include "frontdesk/OccupancySnapshot.h"
#include "frontdesk/RoomBoardGeometry.h"
#include "frontdesk/RoomBoardStyle.h"
#include "frontdesk/forms/BookingHandOverPanel.h"
#include "frontdesk/forms/RoomCell.h"
#include "frontdesk/forms/RoomInfoPanel.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "ui/ControlArray.h"
#include "ui/Dialogs.h"

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

class QFrame;

namespace vm::frontdesk {

class BookingHandOverBanner;

// The room board: every room of one floor drawn for the board's period as free, occupied or
// with several bookings, in its place on the grid of the room plan. A refresh reads the floor
// in a few queries (OccupancyLoader) and redraws the cells; the mouse books free rooms (one,
// several at once, or one added to an open booking), opens the bookings of occupied rooms, names
// the room under the pointer and shows its information panel. The window places it, sets its
// floor, period, company filter and style, and calls refresh.
class RoomBoard : public QWidget
{
    Q_OBJECT

public:
    // A picture of a style and state at a side in pixels; a null one is painted by the board.
    using PictureSource = std::function<QPixmap(RoomBoardStyle, OccupancyState, int side)>;

    RoomBoard(shared::StatoGlobale &stato, shared::GestoreErrori &errori, ui::Dialogs &dialogs, QWidget *parent = nullptr);
    ~RoomBoard() override;

    // What the board shows, read at the next refresh.
    void setPeriod(const vm::DateTime &dal, const vm::DateTime &al);
    OccupancyPeriod period() const { return m_request.period; }
    void setFloor(const QString &nroPiano); // the text of NroPiano
    QString floor() const { return m_request.nroPiano; }
    void setCompanyFilter(bool multiAzienda, const QString &codiceAzienda);
    void setDoorStyle(RoomBoardStyle style);
    RoomBoardStyle doorStyle() const { return m_style; }
    void setPictureSource(PictureSource source);
    // The band the cells fill, in twips inside the board: from the toolbar's bottom + 100 (below
    // the calendar strip while it is shown) down to 1500 twips above the window's bottom edge.
    // Without one: from 100 to the board's own bottom.
    void setBand(int topTwips, int bottomTwips);
    void setBookingTarget(BookingHandOverTarget *target); // nullptr: one that does nothing

    // Aggiorna_Click's work on the board: geometry, the floor's rooms read and drawn (the cells
    // made anew when GrigliaDaRicreare asks, then the request cleared), the counters, the click
    // mark put back. Emits refreshed and countersChanged.
    void refresh();
    const OccupancySnapshot &snapshot() const { return m_snapshot; }
    const RoomBoardGeometry &geometry() const { return m_geometry; }

    // The cells: index 1 .. cellCount(), in the room plan's order; CamereCelle(i) is the room of
    // cell i ("" for none).
    int cellCount() const { return m_drawn; }
    RoomCell *cell(int index) const { return m_cells.value(index); }
    QString CamereCelle(int index) const;
    int cellOf(const QString &nroCamera) const; // 0 when the room is not drawn

    // The mouse on a cell: each cell calls these itself; the window may call them too.
    void Camera_Click(int index);
    void CameraOccupata_Click(int index);
    void CameraPiuPrenotazioni_Click(int index) { CameraOccupata_Click(index); }
    void Camera_MouseDown(int index);
    void Camera_MouseUp(int index);
    void Camera_MouseMove(int index);
    // The click mark of a cell's number: 0 clears it, 1 marks the cell, 2 marks again after a redraw.
    void SegnaClick(int indice, int stato);
    int cellaSegnata() const { return m_cellaSegnata; }
    // PiuPrenotazioni: more than one open line of the room meets the period; with exactly one,
    // its booking is kept for the click that follows.
    bool PiuPrenotazioni(const QString &nroCamera, const OccupancyPeriod &period);

    // The multi-room mode: the window's "P.M." box released (ticked or not).
    void PrenotazioneMultipla_MouseUp(bool ticked);
    bool multiRoomMode() const;
    const BookingHandOver &selection() const { return m_selection; }
    // The multi-room frame the board fills with its grid and buttons: the window's
    // FramePrenotazioneMultipla, or without one a frame of the board's own.
    void setMultiRoomFrame(QFrame *frame);
    BookingHandOverPanel *multiRoomPanel() const { return m_panel.data(); }
    void Prenotazione_Click();
    void AnnullaPrenotazioneMultipla_Click();

    // The add-room banner FrameAggiungiCamera (the window places it over its toolbar).
    BookingHandOverBanner *addRoomBanner() const { return m_banner; }
    void Command13_Click();

    // The information panel and its toggle " INF.".
    void setInformazioniCamera(bool on) { m_informazioniCamera = on; }
    RoomInfoPanel *infoPanel() const { return m_info; }

public slots:
    // The mouse left the rooms for the window's background: hover frame and highlight off, the
    // room name emptied, the panel hidden 200 ms later.
    void clearHover();
    // TimerInfoCamera: hides the panel after 200 ms; the window starts it for its background.
    void startInfoTimer();
    void hideInfoPanel();
    // The add-room mode started or ended: the banner shows or hides.
    void setAggiuntaCamera(bool on);

signals:
    // How long the refresh took, for the caption of "Refresh" (refreshCaption).
    void refreshed(double seconds);
    void countersChanged(const QString &camereDisponibili, const QString &personePresenti);
    // NumCameraSel: the room the pointer came onto ("" when it left the rooms); the calendar
    // strip shows it while "CAL." is ticked.
    void cameraSelezionata(const QString &nroCamera);
    // Requests to the window: ChiudiMenu, Ridimensiona, untick "P.M.", and end the add-room
    // mode (AbilitaDisabilita "disabilita aggiuntacamere").
    void chiudiMenu();
    void ridimensiona();
    void prenotazioneMultiplaTerminata();
    void aggiuntaCameraTerminata();
    // A room of another company was chosen in multi-room mode: the window shows that company in
    // its combo and refreshes.
    void aziendaCambiata(const QString &codiceAzienda);

public:
    // "        (Refresh: 0,37 s)": the caption of the menu entry after a refresh.
    static QString refreshCaption(double seconds);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    RoomCell *makeCell(int index);
    QPixmap picture(OccupancyState state, int side);
    void placeInfoPanel(const RoomCell &cell, bool several);
    bool mayBook() const;
    bool bookingFormBusy();
    void handOverAndShow(const std::vector<BookingHandOver::Room> &rooms);
    QString aziendaOf(int index) const;

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    ui::Dialogs &m_dialogs;
    BookingHandOverTarget m_noTarget;
    BookingHandOverTarget *m_target = &m_noTarget;

    OccupancyRequest m_request;
    RoomBoardStyle m_style = RoomBoardStyle::PorteModerne;
    std::optional<std::pair<int, int>> m_band;
    RoomBoardGeometry m_geometry;
    OccupancySnapshot m_snapshot;
    PictureSource m_pictureSource;
    QPixmap m_pictures[3];
    int m_pictureSide = -1;

    ui::ControlArray<RoomCell> m_cells;
    int m_drawn = 0;
    int m_cellaSegnata = 0;
    int m_cellaInfoCamera = 0;
    int m_hovered = 0;
    std::int64_t m_indicePrenotazioneCamera = 0;

    BookingHandOver m_selection;
    QPointer<BookingHandOverPanel> m_panel; // a child of the multi-room frame
    QPointer<QFrame> m_ownFrame;
    BookingHandOverBanner *m_banner = nullptr;
    QPointer<RoomInfoPanel> m_info;
    bool m_informazioniCamera = false;
    QTimer m_timerInfoCamera;
};

} // namespace vm::frontdesk
