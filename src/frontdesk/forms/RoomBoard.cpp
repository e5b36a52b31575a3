/*
 * Shows the rooms of the chosen floor and period as a grid of cells and reacts to the mouse over
 * them. The setters only store what to show and how; refresh() then works out the geometry, loads
 * a snapshot of the occupancy from the archive and draws one cell per room, reusing cells between
 * calls. Cells report the mouse by index, and the handlers turn that into hover, pressed and
 * clicked states, the selected-room signal and a floating information panel. Indexes start at 1,
 * and 0 stands for no cell in the hovered, marked and panel fields.
 */
#include "frontdesk/forms/RoomBoard.h"

#include "frontdesk/OccupancyLoader.h"
#include "frontdesk/RoomCellLook.h"
#include "frontdesk/RoomInfoPanelText.h"
#include "frontdesk/forms/BookingHandOverBanner.h"
#include "frontdesk/forms/BookingHandOverPanel.h"
#include "frontdesk/forms/RoomInfoPanel.h"

#include "core/ItalianFormat.h"
#include "ui/Twips.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace vm::frontdesk {

RoomBoard::RoomBoard(shared::StatoGlobale &stato, shared::GestoreErrori &errori, ui::Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), m_stato(stato), m_errori(errori), m_dialogs(dialogs), m_banner(new BookingHandOverBanner(this))
{
    setObjectName(QStringLiteral("RoomBoard"));
    setMouseTracking(true);
    // A one-day period stands in until setPeriod is called, so the request has dates from the
    // start.
    m_request.period = {vm::DateTime::fromDate(2000, 1, 1), vm::DateTime::fromDate(2000, 1, 2)};
    m_timerInfoCamera.setSingleShot(true);
    m_timerInfoCamera.setInterval(200);
    connect(&m_timerInfoCamera, &QTimer::timeout, this, &RoomBoard::hideInfoPanel);
    connect(m_banner, &BookingHandOverBanner::Command13_Click, this, &RoomBoard::Command13_Click);
    setMultiRoomFrame(nullptr);
}

RoomBoard::~RoomBoard()
{
    delete m_info; // it lives on the window, not on the board
}

// Times of day are dropped, and the new period shows only at the next refresh().
void RoomBoard::setPeriod(const vm::DateTime &dal, const vm::DateTime &al)
{
    m_request.period = {dal.dateOnly(), al.dateOnly()};
}

void RoomBoard::setFloor(const QString &nroPiano)
{
    m_request.nroPiano = nroPiano;
}

void RoomBoard::setCompanyFilter(bool multiAzienda, const QString &codiceAzienda)
{
    m_request.multiAzienda = multiAzienda;
    m_request.codiceAzienda = codiceAzienda;
}

void RoomBoard::setDoorStyle(RoomBoardStyle style)
{
    m_style = style;
    // No picture has a side of -1, so the next picture() call fetches the set again in the new
    // style.
    m_pictureSide = -1;
}

void RoomBoard::setPictureSource(PictureSource source)
{
    m_pictureSource = std::move(source);
    m_pictureSide = -1;
}

void RoomBoard::setBand(int topTwips, int bottomTwips)
{
    m_band = {topTwips, bottomTwips};
}

void RoomBoard::setBookingTarget(BookingHandOverTarget *target)
{
    // A null target becomes m_noTarget, so m_target keeps pointing to an object.
    m_target = target ? target : &m_noTarget;
}

QString RoomBoard::refreshCaption(double seconds)
{
    return QStringLiteral("        (Refresh: ") + core::ItalianFormat::formatNumber(seconds, 2, false) + QStringLiteral(" s)");
}

// Cells above m_drawn may remain hidden from a larger grid; they give an empty number instead of
// the room they showed before.
QString RoomBoard::CamereCelle(int index) const
{
    return index >= 1 && index <= m_drawn && m_cells.value(index) ? m_cells[index].look().numero : QString();
}

int RoomBoard::cellOf(const QString &nroCamera) const
{
    for (int i = 1; i <= m_drawn; ++i)
        if (m_cells[i].look().numero == nroCamera)
            return i;
    return 0;
}

QString RoomBoard::aziendaOf(int index) const
{
    return m_cells.value(index) ? m_cells[index].look().codiceAzienda : QString();
}

RoomCell *RoomBoard::makeCell(int index)
{
    auto *c = new RoomCell(index, this);
    // The state is read at the click, not when the cell is made, because a later refresh() can
    // give the same cell another room.
    connect(c, &RoomCell::clicked, this, [this](int i) {
        if (m_cells[i].look().state == OccupancyState::Libera)
            Camera_Click(i);
        else
            CameraOccupata_Click(i);
    });
    connect(c, &RoomCell::pressed, this, &RoomBoard::Camera_MouseDown);
    connect(c, &RoomCell::released, this, &RoomBoard::Camera_MouseUp);
    connect(c, &RoomCell::moved, this, &RoomBoard::Camera_MouseMove);
    m_cells.set(index, c);
    return c;
}

// The pictures of all three states are kept for one side length. A different side replaces the
// whole set, so redrawing at an unchanged size does not call the source again. Without a source
// the pixmap is null.
QPixmap RoomBoard::picture(OccupancyState state, int side)
{
    if (!m_pictureSource)
        return {};
    if (side != m_pictureSide) {
        for (OccupancyState s : {OccupancyState::Libera, OccupancyState::Occupata, OccupancyState::PiuPrenotazioni})
            m_pictures[int(s)] = m_pictureSource(m_style, s, side);
        m_pictureSide = side;
    }
    return m_pictures[int(state)];
}

void RoomBoard::refresh()
{
    QElapsedTimer elapsed;
    elapsed.start();

    // The hovered and panel indexes are reset with the cells they referred to. The marked index is
    // kept, so that SegnaClick at the end can mark the new cell in its place.
    if (m_stato.richieste.GrigliaDaRicreare) {
        for (int i : m_cells.indexes())
            delete m_cells.value(i);
        m_cells = {};
        m_hovered = 0;
        m_cellaInfoCamera = 0;
    }

    // A zero is raised to 1 in the shared configuration itself, so the geometry and the request
    // work with the same row and column counts.
    auto &config = m_stato.configurazione;
    if (config.RigheCamere == 0)
        config.RigheCamere = 1;
    if (config.ColonneCamere == 0)
        config.ColonneCamere = 1;
    const int bandTop = m_band ? m_band->first : 100;
    const int bandBottom = m_band ? m_band->second : ui::Twips::fromPixels(height());
    m_geometry = RoomBoardGeometry::compute(ui::Twips::fromPixels(width()), bandBottom, bandTop, config.RigheCamere,
                                            config.ColonneCamere, 0);
    m_request.righe = config.RigheCamere;
    m_request.colonne = config.ColonneCamere;

    // If the archive does not open, the snapshot stays empty but for the period: every cell is
    // hidden and the counters are not announced.
    OccupancySnapshot snapshot;
    snapshot.period = m_request.period;
    bool loaded = false;
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio))
        loaded = m_errori.step([&] { snapshot = OccupancyLoader(*db).load(m_request); });
    m_snapshot = std::move(snapshot);

    // A window too low for any cell shows no room; the counters still follow the period.
    const std::vector<OccupancyRoom> none;
    const std::vector<OccupancyRoom> &rooms = m_geometry.fits() ? m_snapshot.rooms : none;
    const double side = ui::Twips::toPixelsF(m_geometry.latoImmagine);
    const int sidePx = std::max(1, qRound(side));
    for (size_t n = 0; n < rooms.size(); ++n) {
        const OccupancyRoom &room = rooms[n];
        // The first room, at position 0, goes to cell 1.
        const int index = int(n) + 1;
        RoomCell *c = m_cells.value(index);
        if (!c)
            c = makeCell(index);
        const double cx = ui::Twips::toPixelsF(m_geometry.centreX(room.x));
        const double cy = ui::Twips::toPixelsF(m_geometry.centreY(room.y));
        const RoomCellLook look = RoomCellLook::of(room, m_request.period, m_style, m_request.multiAzienda);
        // The picture is centred on its grid point: a centre at 100 px and a side of 40 px put its
        // left edge at 80.
        c->draw(look, m_style, m_geometry.dimensioneCarattere,
                QRect(qRound(cx - sidePx / 2.0), qRound(cy - sidePx / 2.0), sidePx, sidePx), picture(room.state, sidePx));
        c->setHovered(index == m_hovered);
        c->show();
    }
    m_drawn = int(rooms.size());
    // Surplus cells are hidden, not deleted, and serve again when a later refresh has more rooms.
    for (int i : m_cells.indexes()) {
        if (i > m_drawn) {
            m_cells[i].hide();
            m_cells[i].setHovered(false);
        }
    }

    // State 2 puts the existing mark back, which cells just rebuilt would lack.
    SegnaClick(0, 2);
    m_stato.richieste.GrigliaDaRicreare = false;
    if (loaded)
        emit countersChanged(m_snapshot.counters.camereDisponibiliText(), m_snapshot.counters.personePresentiText());
    emit refreshed(elapsed.nsecsElapsed() / 1e9);
}

// Only state 1 uses indice. With cell 3 marked, a call with (5, 1) unmarks 3 and marks 5; state 0
// then clears 5. The index is stored even when that cell does not exist yet.
void RoomBoard::SegnaClick(int indice, int stato)
{
    RoomCell *marked = m_cells.value(m_cellaSegnata);
    switch (stato) {
    case 0:
        if (marked)
            marked->setMarked(false);
        m_cellaSegnata = 0;
        break;
    case 1:
        if (marked)
            marked->setMarked(false);
        m_cellaSegnata = indice;
        if (RoomCell *c = m_cells.value(indice))
            c->setMarked(true);
        break;
    case 2:
        if (marked)
            marked->setMarked(true);
        break;
    default: break;
    }
}

void RoomBoard::Camera_MouseDown(int index)
{
    if (RoomCell *c = m_cells.value(index))
        c->setPressed(true);
}

void RoomBoard::Camera_MouseUp(int index)
{
    if (RoomCell *c = m_cells.value(index))
        c->setPressed(false);
}

void RoomBoard::Camera_MouseMove(int index)
{
    RoomCell *c = m_cells.value(index);
    if (!c)
        return;
    // Moves arrive continually; the selected room is announced only when the pointer enters
    // another cell.
    if (m_hovered != index) {
        if (RoomCell *old = m_cells.value(m_hovered))
            old->setHovered(false);
        m_hovered = index;
        c->setHovered(true);
        emit cameraSelezionata(CamereCelle(index));
    }
    const OccupancyState state = c->look().state;
    if (state == OccupancyState::Libera) {
        startInfoTimer();
        return;
    }
    if (!m_informazioniCamera)
        return;
    // While the panel already shows this room, further moves do not read the archive again.
    if (index == m_cellaInfoCamera && m_info && m_info->isVisible())
        return;
    m_cellaInfoCamera = index;
    // The panel belongs to the top-level window, so it is made anew if the board now sits in
    // another one.
    if (!m_info || m_info->parentWidget() != window()) {
        delete m_info;
        m_info = new RoomInfoPanel(window());
    }
    m_info->hide();
    m_info->setCaption(QString());
    const bool several = state == OccupancyState::PiuPrenotazioni;
    QString caption;
    if (const auto db = m_errori.open(m_stato.programma.PercorsoArchivio)) {
        m_errori.step([&] {
            caption = RoomInfoPanelText::load(*db, CamereCelle(index), m_request.period,
                                              several ? RoomInfoPanelText::Layout::Multipla : RoomInfoPanelText::Layout::Singola,
                                              m_stato.varie.OrdinaPerCliente);
        });
    }
    // The text goes in before the placing, which reads the label's height and the panel's width.
    m_info->setCaption(caption);
    placeInfoPanel(*c, several);
    m_info->show();
    m_info->raise();
    // A hide still pending from a free room or a gap would otherwise close the panel just opened.
    m_timerInfoCamera.stop();
}

// Below the room in the upper half of the window, above it in the lower half; right edges lined
// up where the panel would run past the window.
void RoomBoard::placeInfoPanel(const RoomCell &cell, bool several)
{
    QWidget *host = m_info->parentWidget();
    const QRect image = cell.pictureGeometry();
    const QPoint topLeft = mapTo(host, image.topLeft());
    // The gaps are in twips: at 15 twips per pixel, 50 becomes 3 px and 80 becomes 5 px.
    const int twip = ui::Twips::PerPixel;
    int top;
    if (host->height() / 2 > topLeft.y())
        top = topLeft.y() + image.height() + qRound((several ? 20.0 : 50.0) / twip);
    else
        top = topLeft.y() - m_info->label()->height() - qRound((several ? 50.0 : 80.0) / twip);
    int left = topLeft.x();
    // In a window 1000 px wide, a 200 px panel for a 40 px picture at 900 would end at 1100, so it
    // starts at 740 and both end at 940.
    if (left + m_info->width() >= host->width())
        left = topLeft.x() + image.width() - m_info->width();
    m_info->move(left, top);
}

void RoomBoard::clearHover()
{
    if (RoomCell *old = m_cells.value(m_hovered)) {
        old->setHovered(false);
        old->setPressed(false);
    }
    // The empty selection is sent once, not at every move over the bare board.
    if (m_hovered != 0) {
        m_hovered = 0;
        emit cameraSelezionata(QString());
    }
    startInfoTimer();
}

// Started, not started again: the panel goes 200 ms after the pointer left the booked room.
void RoomBoard::startInfoTimer()
{
    // Restarting at each move would keep the panel open for as long as the pointer moved.
    if (!m_timerInfoCamera.isActive())
        m_timerInfoCamera.start();
}

void RoomBoard::hideInfoPanel()
{
    m_timerInfoCamera.stop();
    if (m_info)
        m_info->hide();
}

void RoomBoard::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    clearHover();
}

void RoomBoard::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The board's own frame stays a strip 1665 twips high along the bottom edge, 111 px at 15
    // twips per pixel. The cells are not laid out here; they follow the new size at the next
    // refresh().
    if (m_ownFrame) {
        m_ownFrame->setGeometry(0, height() - ui::Twips::toPixels(1665), width(), ui::Twips::toPixels(1665));
        m_panel->placeControls();
    }
}

} // namespace vm::frontdesk
