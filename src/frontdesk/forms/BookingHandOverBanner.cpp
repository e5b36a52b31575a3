/*
 * Draws a coloured strip with a box, a prompt and a closing button, and places the three afresh at
 * each resize. The constructor sets colours, texts and height and leaves the strip hidden, so
 * showing it is up to its owner. A click on the button is passed on as the signal Command13_Click;
 * the strip does not hide itself.
 */
#include "frontdesk/forms/BookingHandOverBanner.h"

#include "ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace vm::frontdesk {

BookingHandOverBanner::BookingHandOverBanner(QWidget *parent)
    : QFrame(parent), m_shape6(new QFrame(this)),
      m_label3(new QLabel(QStringLiteral("SELEZIONARE LA CAMERA DA AGGIUNGERE ALLA PRENOTAZIONE"), this)),
      m_command13(new QPushButton(QStringLiteral("CHIUDI"), this))
{
    setObjectName(QStringLiteral("FrameAggiungiCamera"));
    setAutoFillBackground(true);
    QPalette back = palette();
    // The design's colours are written blue, green, red: &HFFC0C0 is red C0, green C0, blue FF
    // here.
    back.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF)); // &HFFC0C0
    setPalette(back);
    m_shape6->setObjectName(QStringLiteral("Shape6"));
    m_shape6->setAutoFillBackground(true);
    QPalette box = m_shape6->palette();
    box.setColor(QPalette::Window, QColor(0x80, 0x80, 0xFF)); // &HFF8080
    m_shape6->setPalette(box);
    m_label3->setObjectName(QStringLiteral("Label3"));
    QPalette text = m_label3->palette();
    text.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80)); // &H80FFFF
    m_label3->setPalette(text);
    QFont bold = m_label3->font();
    bold.setBold(true);
    m_label3->setFont(bold);
    m_command13->setObjectName(QStringLiteral("Command13"));
    connect(m_command13, &QPushButton::clicked, this, &BookingHandOverBanner::Command13_Click);
    resize(width(), ui::Twips::toPixels(HeightTwips));
    hide();
}

void BookingHandOverBanner::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The sums are in twips: at w = 10000 the box spans 60 to 9900 and the button 8745 to 9810,
    // which leaves 90 between their right edges.
    const int w = ui::Twips::fromPixels(width());
    const int buttonWidth = 1065;
    const int shapeWidth = w - 160;
    m_shape6->setGeometry(ui::Twips::rect(60, 180, shapeWidth, 1005));
    m_label3->setGeometry(ui::Twips::rect(120, 540, shapeWidth - buttonWidth, 405));
    m_command13->setGeometry(ui::Twips::rect(w - buttonWidth - 190, 240, buttonWidth, 885));
}

} // namespace vm::frontdesk
