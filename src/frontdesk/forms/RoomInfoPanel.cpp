/*
 * Keeps a dark frame fitted round a pale text label. Each caption goes through setCaption, which
 * sizes the label to its text before InfoCamera_Change sizes the frame from the label. The panel
 * starts hidden, and showing and placing it are left to its user.
 */
#include "frontdesk/forms/RoomInfoPanel.h"

#include "ui/Twips.h"

#include <QLabel>

namespace vm::frontdesk {

RoomInfoPanel::RoomInfoPanel(QWidget *parent) : QFrame(parent), m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("FrameInfoCamera"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    QPalette frame = palette();
    frame.setColor(QPalette::Window, QColor(41, 49, 52));
    setPalette(frame);

    m_label->setObjectName(QStringLiteral("InfoCamera"));
    m_label->setAutoFillBackground(true);
    m_label->setWordWrap(false);
    m_label->setTextFormat(Qt::PlainText);
    QPalette label = m_label->palette();
    label.setColor(QPalette::Window, QColor(249, 234, 198));
    label.setColor(QPalette::WindowText, QColor(0, 7, 57));
    m_label->setPalette(label);
    m_label->setFont(QFont(QStringLiteral("Arial"), 9));
    m_label->move(ui::Twips::point(30, 30));
    hide();
    setCaption(QString());
}

void RoomInfoPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    QString shown = caption;
    // The label breaks lines at LF alone, so CR is dropped from the shown text; caption() still
    // returns the text as given.
    shown.remove(QLatin1Char('\r'));
    m_label->setText(shown);
    m_label->adjustSize();
    InfoCamera_Change();
}

void RoomInfoPanel::InfoCamera_Change()
{
    // 60 twips is twice the label's offset of 30, so the margin is equal on opposite sides.
    const int border = ui::Twips::toPixels(60);
    resize(m_label->width() + border, m_label->height() + border);
}

} // namespace vm::frontdesk
