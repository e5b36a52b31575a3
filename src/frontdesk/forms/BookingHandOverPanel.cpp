/*
 * Fills a frame that it is given with a grid of chosen rooms and two buttons. The selection itself
 * is kept elsewhere: showSelection copies it into the grid each time it is called, and clicks on
 * the buttons leave as signals. Whether "Prenota" is active is remembered only in the button's
 * enabled state, which prenotaActive reads back.
 */
#include "frontdesk/forms/BookingHandOverPanel.h"

#include "ui/FlexGrid.h"
#include "ui/PulsanteGrafico.h"
#include "ui/PulsantePrenota.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QPushButton>

namespace vm::frontdesk {

namespace {

constexpr int kRoomColumnWidth = 1200;
constexpr int kPrenotaActive = 0x80FFFF; // &H80FFFF

} // namespace

BookingHandOverPanel::BookingHandOverPanel(QFrame *frame, const QString &programFolder)
    : QObject(frame), m_frame(frame), m_programFolder(programFolder), m_griglia(new ui::FlexGrid(frame)),
      m_prenota(new ui::PulsanteGrafico(QStringLiteral("Prenota"), frame)), m_annulla(new QPushButton(QStringLiteral("Annulla"), frame))
{
    m_griglia->setObjectName(QStringLiteral("Griglia"));
    m_griglia->setRows(3);
    m_griglia->setFixedRows(0);
    m_griglia->setCols(1);
    m_griglia->setFixedCols(1);
    m_prenota->setObjectName(QStringLiteral("Prenotazione"));
    m_annulla->setObjectName(QStringLiteral("AnnullaPrenotazioneMultipla"));
    connect(m_prenota, &QPushButton::clicked, this, &BookingHandOverPanel::Prenotazione_Click);
    connect(m_annulla, &QPushButton::clicked, this, &BookingHandOverPanel::AnnullaPrenotazioneMultipla_Click);
    for (QWidget *w : {static_cast<QWidget *>(m_griglia), static_cast<QWidget *>(m_prenota), static_cast<QWidget *>(m_annulla)})
        w->show();
    setPrenotaActive(false);
    DimensionaGrigliaPrenotazioneMultipla_Click();
}

BookingHandOverPanel::~BookingHandOverPanel()
{
    // Made before its controls, the panel goes first when the frame goes: they follow it.
    delete m_griglia;
    // Deleting a child widget takes it off its parent's list, so the frame does not delete it a
    // second time.
    delete m_prenota;
    delete m_annulla;
}

void BookingHandOverPanel::showSelection(const BookingHandOver &selection)
{
    // Column 0 is kept for the labels: two rooms make three columns, an empty selection leaves
    // one.
    m_griglia->setCols(int(selection.rooms().size()) + 1);
    if (selection.isEmpty())
        m_griglia->clear();
    int col = 1;
    for (const BookingHandOver::Room &room : selection.rooms()) {
        m_griglia->setTextMatrix(0, col, room.nroCamera);
        m_griglia->setTextMatrix(1, col, room.arrivo);
        m_griglia->setTextMatrix(2, col, room.partenza);
        ++col;
    }
    DimensionaGrigliaPrenotazioneMultipla_Click();
}

void BookingHandOverPanel::setPrenotaActive(bool active)
{
    ui::PulsantePrenota::imposta(m_prenota, active, kPrenotaActive, m_programFolder);
}

bool BookingHandOverPanel::prenotaActive() const
{
    return m_prenota->isEnabled();
}

void BookingHandOverPanel::DimensionaGrigliaPrenotazioneMultipla_Click()
{
    m_griglia->hide();
    // The labels are written only while column 0 stands alone, which is the case at construction
    // and after showSelection has cleared an empty grid. Columns added later leave them in place.
    if (m_griglia->cols() == 1) {
        m_griglia->setTextMatrix(0, 0, QStringLiteral("N° Camera"));
        m_griglia->setTextMatrix(1, 0, QStringLiteral("Arrivo"));
        m_griglia->setTextMatrix(2, 0, QStringLiteral("Partenza"));
    }
    for (int col = 1; col < m_griglia->cols(); ++col)
        m_griglia->setColWidth(col, kRoomColumnWidth);
    m_griglia->show();
}

void BookingHandOverPanel::placeControls()
{
    const int w = ui::Twips::fromPixels(m_frame->width());
    // "Annulla" keeps 90 twips from the right edge but never starts left of 4740. In a frame 10000
    // wide it starts at 9110, "Prenota" at 7910, and the grid runs from 90 to 7895, a gap of 15.
    // Below a width of 5630 the lower bound applies and the grid stays 3435 wide.
    const int annullaLeft = std::max(w - 90 - 800, 4740);
    m_griglia->setGeometry(ui::Twips::rect(90, 360, annullaLeft - 1200 - 90 - 15, 1155));
    m_prenota->setGeometry(ui::Twips::rect(annullaLeft - 1200, 360, 1200, 1155));
    m_annulla->setGeometry(ui::Twips::rect(annullaLeft, 360, 800, 1155));
}

} // namespace vm::frontdesk
